#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// One running Kerudo per settings folder: two copies writing one settings
// file would each overwrite the other's collection. The first copy holds a
// lock keyed by the folder and listens for later ones, which ask it to come
// to the front and then leave. Copies started in other folders never meet.
class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SingleInstance)

public:
    // settingsFolder need not exist: the key is its absolute path.
    explicit SingleInstance(const QString &settingsFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True for the first copy in the folder. False for a later one, which has
    // asked the first to come to the front and should exit.
    bool claim();

    // The name the first copy listens on: derived from the folder, so it
    // never carries the folder's own characters.
    static QString keyFor(const QString &settingsFolder);

signals:
    // A later copy asked for the window.
    void activationRequested();

private:
    bool askFirstCopyToActivate() const;
    void listen();

    QString key;
    std::unique_ptr<QLockFile> lock;
    QLocalServer *server = nullptr;
};
