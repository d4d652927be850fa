#include "app/appsettings.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <array>
#include <variant>

namespace {

const QString kGroup = QStringLiteral("AppConfig");
const QString kLibraryKey = QStringLiteral("Lib");
const QString kLibrariesGroup = QStringLiteral("Libraries");
const QString kFormatKey = QStringLiteral("Format");

struct Key
{
    const char *name;
    std::variant<QString *, int *, bool *> value;
};

// One table for reading and writing, so the two cannot drift apart.
// The order is the order of the keys in the file.
const std::array<Key, 9> kKeys{{
    {"Style", &AppSettings::Style},
    {"X", &AppSettings::X},
    {"Y", &AppSettings::Y},
    {"Pra", &AppSettings::Pra},
    {"Wro", &AppSettings::Wro},
    {"Sitem", &AppSettings::Sitem},
    {"Spra", &AppSettings::Spra},
    {"Snum", &AppSettings::Snum},
    {"Bm", &AppSettings::Bm},
}};

struct ReadFrom
{
    const QVariant &stored;
    void operator()(QString *text) const { *text = stored.toString(); }
    void operator()(int *number) const { *number = stored.toInt(); }
    void operator()(bool *flag) const { *flag = stored.toBool(); }
};

// A writer killed between creating its lock file and writing its name into
// it leaves a lock that names no owner, which QSettings honours until it is
// 30 s old. Removing it takes a native lock first, so a lock that a live
// writer holds stays.
void removeOwnerlessLock(const QString &settingsPath)
{
    const QString lockPath = settingsPath + QStringLiteral(".lock");
    if (!QFileInfo::exists(lockPath))
        return;
    QLockFile lock(lockPath);
    qint64 owner = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&owner, &host, &application))
        lock.removeStaleLockFile();
}

// The libraries not in force, one sub-group each, under [Libraries].
void readOtherLibraries(QSettings &file)
{
    AppSettings::otherLibraries.clear();
    file.beginGroup(kLibrariesGroup);
    for (const QString &library : file.childGroups()) {
        file.beginGroup(library);
        AppSettings::LibraryProgress progress;
        progress.Pra = file.value(QStringLiteral("Pra")).toString();
        progress.Wro = file.value(QStringLiteral("Wro")).toString();
        progress.Sitem = file.value(QStringLiteral("Sitem")).toString();
        progress.Spra = file.value(QStringLiteral("Spra")).toString();
        progress.Snum = file.value(QStringLiteral("Snum")).toInt();
        file.endGroup();
        if (library != AppSettings::Lib)
            AppSettings::otherLibraries.insert(library, progress);
    }
    file.endGroup();
}

void writeOtherLibraries(QSettings &file)
{
    file.remove(kLibrariesGroup);
    if (AppSettings::otherLibraries.isEmpty())
        return;
    file.beginGroup(kLibrariesGroup);
    file.setValue(kFormatKey, AppSettings::librariesFormat);
    for (auto library = AppSettings::otherLibraries.cbegin(); library != AppSettings::otherLibraries.cend(); ++library) {
        file.beginGroup(library.key());
        file.setValue(QStringLiteral("Pra"), library->Pra);
        file.setValue(QStringLiteral("Wro"), library->Wro);
        file.setValue(QStringLiteral("Sitem"), library->Sitem);
        file.setValue(QStringLiteral("Spra"), library->Spra);
        file.setValue(QStringLiteral("Snum"), library->Snum);
        file.endGroup();
    }
    file.endGroup();
}

} // namespace

QString AppSettings::filePath()
{
    return QStringLiteral("CONFIG/settings.ini");
}

void AppSettings::load()
{
    if (!QFileInfo::exists(filePath()))
        return;
    QSettings file(filePath(), QSettings::IniFormat);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // A file written by a Qt 6 build holds its text as UTF-8 rather than
    // as \x escapes; escapes read the same with this codec.
    file.setIniCodec("UTF-8");
#endif
    file.beginGroup(kGroup);
    for (const Key &key : kKeys)
        std::visit(ReadFrom{file.value(QLatin1String(key.name))}, key.value);
    Lib = file.value(kLibraryKey).toString();
    file.endGroup();
    readOtherLibraries(file);
}

bool AppSettings::save()
{
    removeOwnerlessLock(filePath());
    QSettings file(filePath(), QSettings::IniFormat);
    file.beginGroup(kGroup);
    for (const Key &key : kKeys)
        std::visit([&](auto *value) { file.setValue(QLatin1String(key.name), *value); }, key.value);
    file.setValue(kLibraryKey, Lib);
    file.endGroup();
    writeOtherLibraries(file);
    // QSettings writes lazily and keeps quiet about failures: sync now and ask.
    file.sync();
    return file.status() == QSettings::NoError;
}

void AppSettings::switchLibrary(const QString &library)
{
    if (library == Lib)
        return;
    // A library left as it started needs no entry of its own.
    const LibraryProgress leaving{Pra, Wro, Sitem, Spra, Snum};
    if (leaving.isUntouched())
        otherLibraries.remove(Lib);
    else
        otherLibraries.insert(Lib, leaving);
    const LibraryProgress chosen = otherLibraries.take(library);
    Pra = chosen.Pra;
    Wro = chosen.Wro;
    Sitem = chosen.Sitem;
    Spra = chosen.Spra;
    Snum = chosen.Snum;
    Lib = library;
}

void AppSettings::restoreDefaults()
{
    Style = defaultStyle;
    X = 0;
    Y = 0;
    Pra = defaultPra;
    Wro.clear();
    Sitem.clear();
    Spra.clear();
    Snum = 0;
    Bm = true;
    Lib = defaultLib;
    otherLibraries.clear();
}
