#pragma once

#include <QString>

// Radical libraries of any size for the benchmarks: every picture is the same
// small PNG, named after one of the 25 letter keys and a running number.
namespace BenchLibrary {

// Writes count pictures into root/setName, creating the folders.
bool writeSet(const QString &root, const QString &setName, int count);

// The name of picture number n: its key, then the number.
QString itemName(int n);

} // namespace BenchLibrary
