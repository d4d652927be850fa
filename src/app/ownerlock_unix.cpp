#include "app/ownerlock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// flock belongs to the open file: a second open of the file, in this process
// or another, cannot take it while the first is open.
OwnerLock::OwnerLock(const QString &path)
    : path(path)
{
}

OwnerLock::~OwnerLock()
{
    release();
}

bool OwnerLock::tryLock()
{
    if (handle != -1)
        return true;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd == -1)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    handle = fd;
    return true;
}

void OwnerLock::release()
{
    if (handle == -1)
        return;
    ::close(int(handle));
    handle = -1;
}
