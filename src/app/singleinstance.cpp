#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace {

constexpr int kConnectTimeoutMs = 500;
// The first copy may still be starting when a second one asks.
constexpr int kAskForMs = 3000;
const QByteArray kActivate = QByteArrayLiteral("activate\n");

} // namespace

SingleInstance::SingleInstance(const QString &settingsFolder, QObject *parent)
    : QObject(parent)
    , key(keyFor(settingsFolder))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::keyFor(const QString &settingsFolder)
{
    const QString absolute = QDir::cleanPath(QFileInfo(settingsFolder).absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("kerudo-") + QString::fromLatin1(hash);
}

bool SingleInstance::claim()
{
    // The lock lives in the temporary folder so that claiming writes nothing
    // into the settings folder; QLockFile takes over the lock of a copy that
    // died.
    lock = std::make_unique<QLockFile>(QDir::temp().filePath(key + QStringLiteral(".lock")));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        listen();
        return true;
    }
    askFirstCopyToActivate();
    return false;
}

void SingleInstance::listen()
{
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left behind by a copy that died would refuse the name; we hold
    // the lock, so nobody else is using it.
    QLocalServer::removeServer(key);
    if (!server->listen(key))
        return;
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->readAll().contains(kActivate.trimmed()))
                    emit activationRequested();
                peer->disconnectFromServer();
            });
        }
    });
}

bool SingleInstance::askFirstCopyToActivate() const
{
    QElapsedTimer asking;
    asking.start();
    while (asking.elapsed() < kAskForMs) {
        QLocalSocket socket;
        socket.connectToServer(key);
        if (socket.waitForConnected(kConnectTimeoutMs)) {
            socket.write(kActivate);
            socket.waitForBytesWritten(kConnectTimeoutMs);
            socket.waitForDisconnected(kConnectTimeoutMs);
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}
