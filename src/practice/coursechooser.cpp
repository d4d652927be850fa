/*
 * Builds the chooser's list in one pass over the course's stages and one over the library's sets.
 * The first pass lists the stages' sets under group headings and remembers them; the second sorts
 * the remaining sets into own sets, program sets and texts, so that no set of a stage appears
 * twice.
 */
#include "practice/coursechooser.h"

#include "library/programsets.h"

#include <QSet>

namespace CourseChooser {

QVector<Entry> entries(const QStringList &setNames, const std::function<bool(const QString &)> &isText,
                       const CourseFile &course, const QVector<bool> &met, int inForce)
{
    QVector<Entry> listed;
    const QSet<QString> present(setNames.cbegin(), setNames.cend());
    if (present.contains(ProgramSets::review))
        listed.append({ProgramSets::review, {}, false, false});
    QSet<QString> inCourse;
    // Held back until the texts are listed at the end; a library without texts never shows it.
    Entry textsHeading{{}, CourseFile::textsStage, false, false};
    QString group;
    for (int i = 0; i < course.stages().size(); ++i) {
        const CourseFile::Stage &stage = course.stages().at(i);
        const bool stageMet = met.value(i);
        if (stage.group == CourseFile::Group::Texts) {
            textsHeading.inForce = i == inForce;
            textsHeading.met = stageMet;
            continue;
        }
        if (!present.contains(stage.set))
            continue;
        const QString name = CourseFile::groupName(stage.group);
        // Sets the library lacks were skipped above, so a heading always has a set under it.
        if (name != group) {
            listed.append({{}, name, false, false});
            group = name;
        }
        listed.append({stage.set, {}, i == inForce, stageMet});
        inCourse.insert(stage.set);
    }
    QStringList texts;
    QVector<Entry> programSets;
    for (const QString &set : setNames) {
        if (set == ProgramSets::review || inCourse.contains(set))
            continue;
        if (isText(set))
            texts << set;
        else if (ProgramSets::isMadeByProgram(set))
            programSets.append({set, {}, false, false});
        else
            listed.append({set, {}, false, false});
    }
    listed += programSets;
    if (!texts.isEmpty()) {
        listed.append(textsHeading);
        for (const QString &text : texts)
            listed.append({text, {}, false, false});
    }
    return listed;
}

} // namespace CourseChooser
