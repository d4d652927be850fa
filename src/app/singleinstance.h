#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <memory>

class OwnerLock;

// One running Kerudo per settings folder: two copies writing one settings
// file would each overwrite the other's collection. The first copy holds a
// lock keyed by the folder and watches a file beside it; a later one writes
// to that file to ask the first to come to the front, and then leaves.
// Copies started in other folders never meet.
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

    // After a claim that failed: whether the first copy was reached. When
    // it was not (it does not answer, or what holds the lock is no copy of
    // the program), its window cannot come to the front, and the learner
    // must be told rather than left without a word.
    bool firstCopyAnswered() const { return answered; }

    // The name of the lock and of the file watched: derived from the folder,
    // so it never carries the folder's own characters.
    static QString keyFor(const QString &settingsFolder);
    // Where the lock of the folder lies.
    static QString lockPathFor(const QString &settingsFolder);

signals:
    // A later copy asked for the window.
    void activationRequested();

private:
    bool askFirstCopyToActivate() const;
    void watch();

    QString lockPath;
    QString activatePath;
    std::unique_ptr<OwnerLock> lock;
    QFileSystemWatcher watcher;
    bool answered = false;
};
