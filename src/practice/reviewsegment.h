#pragma once

#include <QSet>
#include <QString>
#include <QVector>

// Running text as review: of a library's texts cut into segments, the
// segment that holds the most of the characters the learner has due or
// finds hard, counting each place they stand.
namespace ReviewSegment {

struct Text
{
    QString name; // its set name, "静夜思.text"
    QString text;
};

struct Choice
{
    QString name; // empty when no segment holds any of the characters
    int offset = 0; // where the segment starts in the text
    int hits = 0;   // the places of the characters in it
};

// Ties go to the text listed first, then to the earlier segment.
Choice best(const QVector<Text> &texts, const QSet<QString> &characters, int segmentLength);

} // namespace ReviewSegment
