/*
 * Walks a Toolhelp snapshot of this process's modules and collects their file names; a failed
 * snapshot gives an empty list.
 */
#include "loadedlibraries.h"

#include <windows.h>
#include <tlhelp32.h>

QStringList loadedLibraries()
{
    QStringList names;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
    if (snapshot == INVALID_HANDLE_VALUE)
        return names;
    MODULEENTRY32W module;
    // Module32FirstW fails unless dwSize holds the structure's size beforehand.
    module.dwSize = sizeof(module);
    for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module))
        names << QString::fromWCharArray(module.szModule);
    CloseHandle(snapshot);
    return names;
}
