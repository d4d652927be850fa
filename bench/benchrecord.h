#pragma once

#include <QDate>
#include <QStringList>

class AnswerRecord;

// A learner's record as it grows over months of practice: a hundred Wubi
// radicals, most days practised, accuracy and speed improving, wrong keys
// mostly the same few neighbours. Always the same for the same arguments.
namespace BenchRecord {

const QString &library();

// The picture names of the library, "g王.png" and so on.
QStringList items();

// Adds answers spread over days ending on lastDay; returns false if the
// record refused them.
bool fill(AnswerRecord &record, int answers, int days, const QDate &lastDay);

} // namespace BenchRecord
