#pragma once

#include <QMap>
#include <QString>

// The values Kerudo remembers between runs, plus its product constants.
// Every change is followed by save(), which rewrites the whole file at once;
// nothing is written at exit.
class AppSettings final
{
public:
    AppSettings() = delete;

    static inline const QString defaultStyle = QStringLiteral("silvery");
    static inline const QString defaultPra = QStringLiteral("全部字根");

    static inline QString Style = defaultStyle;
    static inline int X = 0;
    static inline int Y = 0;
    static inline QString Pra = defaultPra;
    static inline QString Wro;
    static inline QString Sitem;
    static inline QString Spra;
    static inline int Snum = 0;
    static inline bool Bm = true;

    // The radical library in force. Pra, Wro, Sitem, Spra and Snum above are
    // that library's; every other library keeps its own in otherLibraries.
    // A file from a release without libraries holds no Lib: it loads as empty.
    static inline const QString defaultLib = QStringLiteral("五笔86");
    static inline QString Lib = defaultLib;

    // What one library remembers of its practice.
    struct LibraryProgress
    {
        QString Pra = AppSettings::defaultPra;
        QString Wro;
        QString Sitem;
        QString Spra;
        int Snum = 0;

        bool operator==(const LibraryProgress &other) const
        {
            return Pra == other.Pra && Wro == other.Wro && Sitem == other.Sitem && Spra == other.Spra
                && Snum == other.Snum;
        }
        bool isUntouched() const { return *this == LibraryProgress(); }
    };
    static inline QMap<QString, LibraryProgress> otherLibraries;
    // The version of the per-library part of the file.
    static constexpr int librariesFormat = 1;

    static inline const QString appTitle = QStringLiteral("Kerudo");
    static inline const QString appVersion = QStringLiteral("v0.1");
    static inline const QString appDate = QStringLiteral("2016-03-27");
    static inline const QString appUrl = QStringLiteral(KERUDO_APP_URL);

    // Relative to the working directory, so each folder a user starts the
    // program from keeps its own settings.
    static QString filePath();

    // Reads the file when it exists; keys missing from it read as empty, 0 or false.
    static void load();
    // Writes every key at once. False when the file could not be written:
    // the values stay in memory and the next save tries the whole file again.
    static bool save();

    // Makes library the one in force: the progress of the library in force
    // goes to otherLibraries, library's comes out of it (or starts afresh).
    static void switchLibrary(const QString &library);
    // Puts every remembered value back to its built-in value.
    static void restoreDefaults();
};
