#pragma once

#include "settings/settingswriter.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QVariantMap>

// The settings file as it is on disk at this moment. QSettings keeps parsed
// files in a process-wide cache keyed by path, so reading the same path
// again may answer from memory; the bytes are read into a copy at a path
// that was never used before.
struct SettingsOnDisk
{
    bool exists = false;
    QSettings::Status status = QSettings::AccessError;
    QVariantMap values; // the keys of the group AppConfig

    // Once this process's own writes handed to the writer's thread are done.
    static SettingsOnDisk read(const QString &path)
    {
        SettingsWriter::instance().flush();
        SettingsOnDisk onDisk;
        QFile file(path);
        if (!file.open(QFile::ReadOnly))
            return onDisk;
        onDisk.exists = true;
        QTemporaryFile copy(QStringLiteral("%1/robust-read-XXXXXX.ini").arg(QDir::tempPath()));
        if (!copy.open() || copy.write(file.readAll()) < 0 || !copy.flush())
            return onDisk;
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("AppConfig"));
        for (const QString &key : settings.childKeys())
            onDisk.values.insert(key, settings.value(key));
        onDisk.status = settings.status();
        return onDisk;
    }

    static const QStringList &keyNames()
    {
        static const QStringList names{QStringLiteral("Style"), QStringLiteral("X"),     QStringLiteral("Y"),
                                       QStringLiteral("Pra"),   QStringLiteral("Wro"),   QStringLiteral("Sitem"),
                                       QStringLiteral("Spra"),  QStringLiteral("Snum"), QStringLiteral("Bm")};
        return names;
    }
};
