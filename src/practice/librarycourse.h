#pragma once

#include "library/coursefile.h"
#include "practice/courseprogress.h"

#include <QString>

class AnswerRecord;
class RadicalLibrary;

// The course of the library in force and where the learner is on it: the
// stage in force is the first whose goal is not met, from the furthest one
// the learner reached on (a stage chosen by hand moves the course on).
class LibraryCourse final
{
public:
    LibraryCourse() = default;
    // Reads 课程.course of library's folder, if it has one.
    explicit LibraryCourse(const RadicalLibrary &library);

    const CourseFile &file() const { return m_file; }
    bool isEmpty() const { return m_file.isEmpty(); }

    // Measured from the record as it stands; with no record, from nothing,
    // without reading the stages' items.
    CourseProgress progress(const RadicalLibrary &library, const AnswerRecord *record,
                            const QString &libraryName) const;

    // The stage in force, given how far the learner is and the furthest
    // stage reached (a set name, empty for none); -1 without a course, the
    // last stage when every goal is met.
    int stageInForce(const CourseProgress &progress, const QString &reached) const;

private:
    CourseFile m_file;
    // Each stage's items, read on first use: a set of thousands of lines is
    // not read anew at every measure.
    mutable QVector<QStringList> m_items;
    mutable bool m_itemsRead = false;
};
