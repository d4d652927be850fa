#include "app/ownerlock.h"

#include <QDir>

#include <windows.h>

// A file opened without sharing cannot be opened again, by this process or
// another, until its handle is closed, which the system does when the
// process ends.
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
    const QString native = QDir::toNativeSeparators(path);
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), GENERIC_READ | GENERIC_WRITE,
        0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    handle = reinterpret_cast<qintptr>(file);
    return true;
}

void OwnerLock::release()
{
    if (handle == -1)
        return;
    CloseHandle(reinterpret_cast<HANDLE>(handle));
    handle = -1;
}
