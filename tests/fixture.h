#pragma once

#include "settings/appsettings.h"
#include "settings/settingswriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// A temporary working folder holding a radical library "字根" and, once
// written, the settings file "CONFIG/settings.ini". The process works in it
// while the fixture lives.
class Fixture
{
public:
    Fixture()
        : previousDir(QDir::currentPath())
    {
        QDir(dir.path()).mkdir(QStringLiteral("字根"));
        QDir::setCurrent(dir.path());
    }
    ~Fixture()
    {
        // Nothing still on its way into the folder about to go.
        SettingsWriter::instance().flush();
        QDir::setCurrent(previousDir);
    }
    Q_DISABLE_COPY(Fixture)

    QString path() const { return dir.path(); }

    // Whether the file system holds a file of this name: Windows' does not
    // when it has | < > " : * or ?, which Linux allows.
    static bool systemHolds(const QString &name)
    {
        QTemporaryDir probe;
        QFile file(probe.filePath(name));
        return file.open(QIODevice::WriteOnly);
    }

    QString libraryRoot() const { return dir.filePath(QStringLiteral("字根")); }
    QString settingsPath() const { return dir.filePath(QStringLiteral("CONFIG/settings.ini")); }

    // A set folder holding one small picture per name.
    void addSet(const QString &name, const QStringList &items) const
    {
        QDir(libraryRoot()).mkpath(name);
        for (const QString &item : items)
            addPicture(name, item);
    }

    void addPicture(const QString &set, const QString &item, QColor colour = Qt::darkBlue) const
    {
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(colour);
        const QString file = libraryRoot() + QLatin1Char('/') + set + QLatin1Char('/') + item;
        // Always PNG data: the readers recognise a picture by its content.
        QVERIFY2(picture.save(file, "png"), qPrintable(file));
    }

    void addFile(const QString &relativePath, const QByteArray &content = {}) const
    {
        QFile file(dir.filePath(relativePath));
        QDir().mkpath(QFileInfo(file).absolutePath());
        QVERIFY(file.open(QFile::WriteOnly));
        file.write(content);
    }

    // Every read of the file first waits for the writes handed over to the
    // writer's thread, as the program's end does.
    bool settingsExist() const
    {
        SettingsWriter::instance().flush();
        return QFile::exists(settingsPath());
    }

    // What the settings file on disk says now.
    QVariant stored(const QString &key) const
    {
        SettingsWriter::instance().flush();
        QSettings file(settingsPath(), QSettings::IniFormat);
        return file.value(QStringLiteral("AppConfig/") + key);
    }

    QByteArray settingsBytes() const
    {
        SettingsWriter::instance().flush();
        QFile file(settingsPath());
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeSettings(const QByteArray &content) const { addFile(QStringLiteral("CONFIG/settings.ini"), content); }
    void writeSettings(const Settings &settings) const { QVERIFY(AppSettings::save(settings)); }
    // What a program started now would remember.
    Settings storedSettings() const
    {
        SettingsWriter::instance().flush();
        return AppSettings::load();
    }

private:
    QTemporaryDir dir;
    QString previousDir;
};
