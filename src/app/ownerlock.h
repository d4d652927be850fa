#pragma once

#include <QString>
#include <QtGlobal>

// A lock on a file that the system itself holds for the process that took it
// and lets go of when that process ends, however it ends. A process id
// written into the file would not do: after a crash the id may be given to
// another process, even another copy of the program, and the dead owner
// would seem alive. ownerlock_unix.cpp and ownerlock_win.cpp take it.
class OwnerLock final
{
    Q_DISABLE_COPY(OwnerLock)

public:
    explicit OwnerLock(const QString &path);
    ~OwnerLock();

    // True when this process now holds the lock; false while another holds
    // it, or when the file cannot be made.
    bool tryLock();

private:
    void release();

    QString path;
    qintptr handle = -1;
};
