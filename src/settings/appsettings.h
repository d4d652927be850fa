#pragma once

#include "settings/settings.h"

// The settings file: CONFIG/settings.ini under the folder the program runs
// in, Qt's INI format. Every change rewrites the whole file at once, through
// SettingsWriter on a thread of its own; what is pending is written at exit.
namespace AppSettings {

// The version of the [Libraries] part of the file.
constexpr int librariesFormat = 1;
// The version of the [Windows] part of the file.
constexpr int windowsFormat = 1;
// The version of the [Sound] part of the file.
constexpr int soundFormat = 1;
// The version of the [Texts] part: how running text is practised.
constexpr int textsFormat = 1;

// Relative to the working directory, so each folder a user starts the
// program from keeps its own settings.
QString filePath();

// What the file holds; the built-in values when there is no file. Keys
// missing from an existing file read as empty, 0 or false.
Settings load();

// Writes every key at once, into path (the settings file by default). False
// when the file could not be written: the caller keeps its values, and the
// next save tries the whole file again. SettingsWriter calls it off the
// window's thread.
bool save(const Settings &settings, const QString &path = filePath());

} // namespace AppSettings
