#pragma once

#include <QSqlDatabase>

// The record's tables and their versions. PRAGMA user_version holds the
// version; each step from one version to the next is one function.
namespace RecordSchema {

constexpr int currentVersion = 7;
// PRAGMA application_id, so another program's database is told apart from ours.
constexpr int applicationId = 0x4b52444f; // "KRDO"

enum class Outcome {
    Ready,   // at currentVersion and ours
    Newer,   // ours, from a release newer than this program; nothing was written
    Foreign, // not a record of ours, or damaged
    Failed,  // could not be read or written
};

// Creates the tables in a new file or migrates an older record.
Outcome prepare(QSqlDatabase &db);

// Only reads, so db may be a read-only connection.
bool isFromNewerRelease(QSqlDatabase &db);

// True when an SQLite error code says the file is not a usable database.
bool isDamage(const QString &nativeErrorCode);

} // namespace RecordSchema
