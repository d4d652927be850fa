#pragma once

#include "library/coursefile.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The set chooser's entries in the order a course teaches them: 今日复习,
// then the course's stages grouped as the course groups them, then the
// learner's own sets and the program's, then the texts in a group of their
// own. Without a course the library's own order, the texts still grouped.
namespace CourseChooser {

struct Entry
{
    // The set's stored name; empty for a group's heading.
    QString set;
    // A heading's group name (字根, 字, 词, 文章); empty for a set.
    QString heading;
    bool inForce = false; // the stage the course is at
    bool met = false;     // a stage whose goal is met
};

// setNames: the library's sets in its own order (RadicalLibrary::setNames);
// met: of each stage; inForce: the stage's index, or -1.
QVector<Entry> entries(const QStringList &setNames, const std::function<bool(const QString &)> &isText,
                       const CourseFile &course, const QVector<bool> &met, int inForce);

} // namespace CourseChooser
