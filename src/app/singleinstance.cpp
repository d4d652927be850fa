#include "app/singleinstance.h"
#include "app/ownerlock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace {

// The first copy may still be starting when a second one asks.
constexpr int kAskForMs = 3000;

// On Unix the runtime folder is private to the user and a tmpfs.
QString lockFolder()
{
#ifdef Q_OS_UNIX
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
#endif
    return QDir::tempPath();
}

} // namespace

SingleInstance::SingleInstance(const QString &settingsFolder, QObject *parent)
    : QObject(parent)
{
    // Claiming writes nothing into the settings folder.
    lockPath = lockPathFor(settingsFolder);
    activatePath = QDir(lockFolder()).filePath(keyFor(settingsFolder)) + QStringLiteral(".activate");
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        if (watcher.files().contains(activatePath))
            emit activationRequested();
        else
            watch(); // removed, say by a cleaner of the folder: made again
    });
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::keyFor(const QString &settingsFolder)
{
    const QString absolute = QDir::cleanPath(QFileInfo(settingsFolder).absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("kerudo-") + QString::fromLatin1(hash);
}

QString SingleInstance::lockPathFor(const QString &settingsFolder)
{
    return QDir(lockFolder()).filePath(keyFor(settingsFolder)) + QStringLiteral(".lock");
}

bool SingleInstance::claim()
{
    // The lock of a copy that died is free again.
    lock = std::make_unique<OwnerLock>(lockPath);
    if (lock->tryLock()) {
        watch();
        return true;
    }
    answered = askFirstCopyToActivate();
    return false;
}

// The file is made anew, so that one a copy that died left behind is ours.
void SingleInstance::watch()
{
    QFile activate(activatePath);
    if (!activate.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    activate.close();
    watcher.addPath(activatePath);
}

bool SingleInstance::askFirstCopyToActivate() const
{
    QElapsedTimer asking;
    asking.start();
    while (asking.elapsed() < kAskForMs) {
        // Only the first copy makes the file; writing changes it in place,
        // where the first copy's watch stays.
        QFile activate(activatePath);
        if (activate.exists() && activate.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && activate.write("activate\n") > 0)
            return true;
        QThread::msleep(50);
    }
    return false;
}
