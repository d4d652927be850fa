#include "app/appsettings.h"

#include <QFileInfo>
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
