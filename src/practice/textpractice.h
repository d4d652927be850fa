#pragma once

#include "library/characterset.h"
#include "practice/textsession.h"
#include "record/recordtypes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class CodeTable;
class TextFile;

// A text open for practice: its typing session, the run under way from its
// first key to its end or to leaving it, and the characters a finished run
// leaves to practise. Plain code: the controller records and tells what
// this keeps.
class TextPractice final
{
public:
    // name: the text's set name; offset: the place to go on from.
    TextPractice(QString name, const TextFile &file, CodeTable codes, int offset);

    const QString &name() const { return m_name; }
    TextSession &session() { return m_session; }
    const TextSession &session() const { return m_session; }

    // What the learner is told when the text opens: the file's own
    // problems, the characters without a code, a text with nothing to type.
    const QVector<CharacterSet::Problem> &problems() const { return m_problems; }
    int problemCount() const { return m_problemCount; }

    // A run begins with its first judged key, also after a restart.
    void keyJudgedAt(const QDateTime &when);
    // The figures of the run under way, which ends with them; none when no
    // key was judged since it began. A finished run leaves its hard
    // characters.
    std::optional<TextRun> endRun(const QDateTime &when, const QString &library, bool finished);
    // After a finished run: the characters that took a wrong key, then the
    // slowest, each once.
    const QStringList &hardItems() const { return m_hardItems; }

private:
    QString m_name;
    TextSession m_session;
    QVector<CharacterSet::Problem> m_problems;
    int m_problemCount = 0;
    QDateTime m_runStart; // invalid until the run's first key
    QStringList m_hardItems;
};
