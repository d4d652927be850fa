#include "app/appsettings.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <array>
#include <variant>

namespace {

const QString kGroup = QStringLiteral("AppConfig");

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
    file.beginGroup(kGroup);
    for (const Key &key : kKeys)
        std::visit(ReadFrom{file.value(QLatin1String(key.name))}, key.value);
    file.endGroup();
}

void AppSettings::save()
{
    removeOwnerlessLock(filePath());
    QSettings file(filePath(), QSettings::IniFormat);
    file.beginGroup(kGroup);
    for (const Key &key : kKeys)
        std::visit([&](auto *value) { file.setValue(QLatin1String(key.name), *value); }, key.value);
    file.endGroup();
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
}
