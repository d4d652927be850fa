#pragma once

#include <QMap>
#include <QPoint>
#include <QString>

// What one radical library remembers of its practice. Each field is stored
// under the key named beside it.
struct LibraryProgress
{
    static inline const QString defaultSet = QStringLiteral("全部字根");

    QString practisedSet = defaultSet; // Pra: the set chosen in the set chooser
    QString collection;                // Wro (radicals) + WroEntries (entries): the wrong-answer collection, as a name list
    QString savedOrder;                // Sitem (radicals) + SitemAll: the saved practice order, as a name list
    QString savedSet;                  // Spra: the set the saved progress belongs to
    int savedPosition = 0;             // Snum: the index of the next item of the saved order
    // Course: the furthest stage of the library's course the learner reached,
    // by its set name; empty before the course has moved on. Earlier
    // releases skip the key.
    QString courseStage;
    // Missed: the set 可省键词, the words and short codes a text held where
    // more keys than the shortest way were taken, as a name list of entries.
    // Earlier releases skip the key.
    QString missedWays;

    bool operator==(const LibraryProgress &other) const
    {
        return practisedSet == other.practisedSet && collection == other.collection
            && savedOrder == other.savedOrder && savedSet == other.savedSet && savedPosition == other.savedPosition
            && courseStage == other.courseStage && missedWays == other.missedWays;
    }
    bool operator!=(const LibraryProgress &other) const { return !(*this == other); }
    bool isUntouched() const { return *this == LibraryProgress(); }
};

// How running text is practised, stored in [Texts] under the keys beside
// each. A file from a release before them holds none and gets these.
struct TextPracticeSettings
{
    static constexpr int defaultSegmentLength = 100;
    static constexpr int shortestSegment = 10;
    static constexpr int longestSegment = 100000;

    int segmentLength = defaultSegmentLength; // SegmentLength: characters a segment; 0 the whole text
    // GoalSpeed (字/分) and GoalAccuracy (键准, %): a segment is typed again
    // until both are met; 0 sets no goal.
    int goalSpeed = 0;
    int goalAccuracy = 0;
};

// Everything Kerudo remembers between runs, as one value: the practice
// controller holds it, AppSettings reads and writes it.
struct Settings
{
    static inline const QString defaultSkin = QStringLiteral("silvery");
    static inline const QString defaultLibrary = QStringLiteral("五笔86");

    QString skin = defaultSkin; // Style
    // X, Y: the main window's top-left corner; the origin centres it.
    QPoint windowPosition;
    bool hintShown = true; // Bm
    // [Sound]/On: a short sound for a wrong key. Off until the learner turns
    // it on; a file without it, as every earlier release wrote, means off.
    bool soundOn = false;
    // Lib: the radical library in force. A file from a release without
    // libraries names none, and loads as empty.
    QString library = defaultLibrary;
    // Lang: the language the learner chose, zh_CN, zh_TW or en; empty
    // follows the system's locale. Releases before it ignore the key.
    QString language;
    // The library in force's progress, stored in [AppConfig] as ever.
    LibraryProgress progress;
    // Every other library's, each under [Libraries]/<name>/.
    QMap<QString, LibraryProgress> otherLibraries;
    // Where the user last moved each companion window, by its name; one the
    // user never moved is absent.
    QMap<QString, QPoint> companionPlaces;
    TextPracticeSettings texts;

    // Makes library the one in force: the progress of the library in force
    // goes to otherLibraries (unless it is untouched), library's comes out of
    // it or starts afresh.
    void switchLibrary(const QString &library);
};
