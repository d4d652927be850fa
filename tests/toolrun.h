#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the built tool that KERUDO_TEST_TOOL names in a temporary working
// folder; Kerudo's data folder lies inside it too, as data/kerudo: the tool
// takes it from XDG_DATA_HOME on Linux and from APPDATA on Windows (as
// data/Kerudo there, one folder with data/kerudo, for Windows' file names
// ignore case).
class ToolRun
{
public:
    void addFile(const QString &name, const QByteArray &content) const
    {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QFile::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    bool run(const QStringList &arguments)
    {
        QProcess tool;
        tool.setWorkingDirectory(dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("APPDATA"), QDir::toNativeSeparators(dir.filePath(QStringLiteral("data"))));
        tool.setProcessEnvironment(environment);
        // As text: the tool's lines end in CRLF on Windows.
        tool.start(QStringLiteral(KERUDO_TEST_TOOL), arguments, QIODevice::ReadOnly | QIODevice::Text);
        if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
            return false;
        exitCode = tool.exitCode();
        out = QString::fromUtf8(tool.readAllStandardOutput());
        err = QString::fromUtf8(tool.readAllStandardError());
        return true;
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }

    QByteArray read(const QString &relative) const
    {
        QFile file(path(relative));
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    int exitCode = -1;
    QString out;
    QString err;

private:
    QTemporaryDir dir;
};
