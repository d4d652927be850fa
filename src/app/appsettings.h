#pragma once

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

    static inline const QString appTitle = QStringLiteral("Kerudo");
    static inline const QString appVersion = QStringLiteral("v0.1");
    static inline const QString appDate = QStringLiteral("2016-03-27");
    static inline const QString appUrl = QStringLiteral(KERUDO_APP_URL);

    // Relative to the working directory, so each folder a user starts the
    // program from keeps its own settings.
    static QString filePath();

    // Reads the file when it exists; keys missing from it read as empty, 0 or false.
    static void load();
    // Writes all nine keys at once.
    static void save();
    // Puts every remembered value back to its built-in value.
    static void restoreDefaults();
};
