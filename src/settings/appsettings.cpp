#include "settings/appsettings.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <array>

namespace AppSettings {

namespace {

const QString kGroup = QStringLiteral("AppConfig");
const QString kLibrariesGroup = QStringLiteral("Libraries");
const QString kWindowsGroup = QStringLiteral("Windows");
// A group of its own, which earlier releases skip and keep as it is.
const QString kSoundGroup = QStringLiteral("Sound");
const QString kSoundOnKey = QStringLiteral("On");
const QString kTextsGroup = QStringLiteral("Texts");
const QString kFormatKey = QStringLiteral("Format");

// The keys of one library's progress, the same in [AppConfig] and under
// [Libraries]: one table for reading and writing, so the two cannot drift
// apart. The order is the order of the keys in the file.
struct TextKey
{
    const char *name;
    QString LibraryProgress::*field;
};
const std::array<TextKey, 4> kProgressTexts{{
    {"Pra", &LibraryProgress::practisedSet},
    {"Wro", &LibraryProgress::collection},
    {"Sitem", &LibraryProgress::savedOrder},
    {"Spra", &LibraryProgress::savedSet},
}};
const char *const kSavedPositionKey = "Snum";
// Written only once the course has moved on, so a file of a learner without
// a course holds the keys it always held.
const QString kCourseStageKey = QStringLiteral("Course");
// 可省键词, written only once it holds something, like Course.
const QString kMissedWaysKey = QStringLiteral("Missed");

// Entries of character sets ("常用字500/的") are kept apart from the radicals
// in the collection and the saved order: Wro and Sitem hold only pictures'
// names, which every release reads, and the entries go under keys that
// earlier releases skip.
const QString kCollectedEntriesKey = QStringLiteral("WroEntries");
// The whole saved order, while it holds entries; Sitem then holds its radicals.
const QString kWholeSavedOrderKey = QStringLiteral("SitemAll");

struct SplitNames
{
    QString radicals;
    QString entries;
};

// Splits a stored name list ("a|b|") into radicals and entries, each still
// stored the same way. Joined once: appending to a growing string name by
// name would copy it whole each time, and a collection may hold thousands.
SplitNames splitByKind(const QString &stored)
{
    QStringList radicals;
    QStringList entries;
    for (const QString &name : stored.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        (name.contains(QLatin1Char('/')) ? entries : radicals).append(name);
    const auto join = [](const QStringList &names) {
        return names.isEmpty() ? QString() : names.join(QLatin1Char('|')) + QLatin1Char('|');
    };
    return {join(radicals), join(entries)};
}

LibraryProgress readProgress(const QSettings &file)
{
    LibraryProgress progress;
    for (const TextKey &key : kProgressTexts)
        progress.*key.field = file.value(QLatin1String(key.name)).toString();
    progress.savedPosition = file.value(QLatin1String(kSavedPositionKey)).toInt();
    progress.courseStage = file.value(kCourseStageKey).toString();
    progress.missedWays = file.value(kMissedWaysKey).toString();
    const QString collectedEntries = file.value(kCollectedEntriesKey).toString();
    if (!collectedEntries.isEmpty() && !progress.collection.isEmpty() && !progress.collection.endsWith(QLatin1Char('|')))
        progress.collection += QLatin1Char('|');
    progress.collection += collectedEntries;
    // A release without character sets that saved progress since left
    // SitemAll behind, stale: its Sitem is then the one to trust.
    const QString wholeOrder = file.value(kWholeSavedOrderKey).toString();
    if (!wholeOrder.isEmpty() && splitByKind(wholeOrder).radicals == progress.savedOrder)
        progress.savedOrder = wholeOrder;
    return progress;
}

void setOrRemove(QSettings &file, const QString &key, const QString &value)
{
    if (value.isEmpty())
        file.remove(key);
    else
        file.setValue(key, value);
}

void writeProgress(QSettings &file, const LibraryProgress &progress)
{
    const SplitNames collection = splitByKind(progress.collection);
    const SplitNames savedOrder = splitByKind(progress.savedOrder);
    LibraryProgress stored = progress;
    stored.collection = collection.radicals;
    stored.savedOrder = savedOrder.radicals;
    for (const TextKey &key : kProgressTexts)
        file.setValue(QLatin1String(key.name), stored.*key.field);
    file.setValue(QLatin1String(kSavedPositionKey), progress.savedPosition);
    setOrRemove(file, kCollectedEntriesKey, collection.entries);
    setOrRemove(file, kCourseStageKey, progress.courseStage);
    setOrRemove(file, kMissedWaysKey, progress.missedWays);
    setOrRemove(file, kWholeSavedOrderKey, savedOrder.entries.isEmpty() ? QString() : progress.savedOrder);
}

// A writer killed while it held the lock leaves the lock file behind.
// QSettings honours it until it is 30 s old when it names no owner (killed
// between creating it and writing its name into it) or names a living
// process of the writer's name: the systems give a dead process's id to
// later ones, and Wine's server gives the same small ids again. A living
// writer holds its lock file natively (an advisory lock on Linux, a file
// open without delete sharing on Windows), and QLockFile removes a lock
// only where it can take that hold itself: a living writer's lock stays.
void removeUnheldLock(const QString &settingsPath)
{
    const QString lockPath = settingsPath + QStringLiteral(".lock");
    if (QFileInfo::exists(lockPath))
        QLockFile(lockPath).removeStaleLockFile();
}

// The libraries not in force, one sub-group each, under [Libraries].
void readOtherLibraries(QSettings &file, Settings &settings)
{
    file.beginGroup(kLibrariesGroup);
    for (const QString &library : file.childGroups()) {
        file.beginGroup(library);
        const LibraryProgress progress = readProgress(file);
        file.endGroup();
        if (library != settings.library)
            settings.otherLibraries.insert(library, progress);
    }
    file.endGroup();
}

void writeOtherLibraries(QSettings &file, const Settings &settings)
{
    file.remove(kLibrariesGroup);
    if (settings.otherLibraries.isEmpty())
        return;
    file.beginGroup(kLibrariesGroup);
    file.setValue(kFormatKey, librariesFormat);
    for (auto library = settings.otherLibraries.cbegin(); library != settings.otherLibraries.cend(); ++library) {
        file.beginGroup(library.key());
        writeProgress(file, *library);
        file.endGroup();
    }
    file.endGroup();
}

// Where the user moved the companion windows, one sub-group each, under
// [Windows]. A place that is not two numbers is no place.
void readCompanionPlaces(QSettings &file, Settings &settings)
{
    file.beginGroup(kWindowsGroup);
    for (const QString &window : file.childGroups()) {
        file.beginGroup(window);
        bool xRead = false;
        bool yRead = false;
        const QPoint place(file.value(QStringLiteral("X")).toInt(&xRead), file.value(QStringLiteral("Y")).toInt(&yRead));
        file.endGroup();
        if (xRead && yRead)
            settings.companionPlaces.insert(window, place);
    }
    file.endGroup();
}

void writeCompanionPlaces(QSettings &file, const Settings &settings)
{
    file.remove(kWindowsGroup);
    if (settings.companionPlaces.isEmpty())
        return;
    file.beginGroup(kWindowsGroup);
    file.setValue(kFormatKey, windowsFormat);
    for (auto place = settings.companionPlaces.cbegin(); place != settings.companionPlaces.cend(); ++place) {
        file.beginGroup(place.key());
        file.setValue(QStringLiteral("X"), place->x());
        file.setValue(QStringLiteral("Y"), place->y());
        file.endGroup();
    }
    file.endGroup();
}

// A value out of its range, or none, keeps the default.
int boundedValue(QSettings &file, const QString &key, int lowest, int highest, int fallback)
{
    bool ok = false;
    const int value = file.value(key).toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}

void readTextPractice(QSettings &file, TextPracticeSettings &texts)
{
    file.beginGroup(kTextsGroup);
    texts.segmentLength = boundedValue(file, QStringLiteral("SegmentLength"), 0, TextPracticeSettings::longestSegment,
                                       TextPracticeSettings::defaultSegmentLength);
    if (texts.segmentLength > 0 && texts.segmentLength < TextPracticeSettings::shortestSegment)
        texts.segmentLength = TextPracticeSettings::defaultSegmentLength;
    texts.goalSpeed = boundedValue(file, QStringLiteral("GoalSpeed"), 0, 1000, 0);
    texts.goalAccuracy = boundedValue(file, QStringLiteral("GoalAccuracy"), 0, 100, 0);
    file.endGroup();
}

void writeTextPractice(QSettings &file, const TextPracticeSettings &texts)
{
    // The defaults are what a file without the part says.
    file.remove(kTextsGroup);
    const TextPracticeSettings defaults;
    if (texts.segmentLength == defaults.segmentLength && texts.goalSpeed == defaults.goalSpeed
        && texts.goalAccuracy == defaults.goalAccuracy)
        return;
    file.beginGroup(kTextsGroup);
    file.setValue(kFormatKey, textsFormat);
    file.setValue(QStringLiteral("SegmentLength"), texts.segmentLength);
    file.setValue(QStringLiteral("GoalSpeed"), texts.goalSpeed);
    file.setValue(QStringLiteral("GoalAccuracy"), texts.goalAccuracy);
    file.endGroup();
}

} // namespace

QString filePath()
{
    return QStringLiteral("CONFIG/settings.ini");
}

Settings load()
{
    Settings settings;
    if (!QFileInfo::exists(filePath()))
        return settings;
    QSettings file(filePath(), QSettings::IniFormat);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // A file written by a Qt 6 build holds its text as UTF-8 rather than
    // as \x escapes; escapes read the same with this codec.
    file.setIniCodec("UTF-8");
#endif
    file.beginGroup(kGroup);
    settings.skin = file.value(QStringLiteral("Style")).toString();
    settings.windowPosition = QPoint(file.value(QStringLiteral("X")).toInt(), file.value(QStringLiteral("Y")).toInt());
    settings.progress = readProgress(file);
    settings.hintShown = file.value(QStringLiteral("Bm")).toBool();
    settings.library = file.value(QStringLiteral("Lib")).toString();
    settings.language = file.value(QStringLiteral("Lang")).toString();
    file.endGroup();
    readOtherLibraries(file, settings);
    readCompanionPlaces(file, settings);
    // Only a clear yes turns the sound on.
    settings.soundOn = file.value(kSoundGroup + QLatin1Char('/') + kSoundOnKey).toString() == QLatin1String("true");
    readTextPractice(file, settings.texts);
    return settings;
}

bool save(const Settings &settings, const QString &path)
{
    removeUnheldLock(path);
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(kGroup);
    file.setValue(QStringLiteral("Style"), settings.skin);
    file.setValue(QStringLiteral("X"), settings.windowPosition.x());
    file.setValue(QStringLiteral("Y"), settings.windowPosition.y());
    writeProgress(file, settings.progress);
    file.setValue(QStringLiteral("Bm"), settings.hintShown);
    file.setValue(QStringLiteral("Lib"), settings.library);
    // Written only once chosen: a file that never had it follows the locale.
    if (settings.language.isEmpty())
        file.remove(QStringLiteral("Lang"));
    else
        file.setValue(QStringLiteral("Lang"), settings.language);
    file.endGroup();
    writeOtherLibraries(file, settings);
    writeCompanionPlaces(file, settings);
    // Off is what a file without the part says.
    file.remove(kSoundGroup);
    if (settings.soundOn) {
        file.beginGroup(kSoundGroup);
        file.setValue(kFormatKey, soundFormat);
        file.setValue(kSoundOnKey, true);
        file.endGroup();
    }
    writeTextPractice(file, settings.texts);
    // QSettings writes lazily and keeps quiet about failures: sync now and ask.
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace AppSettings
