#pragma once

#include "library/characterset.h"
#include "practice/textsegments.h"
#include "practice/textsession.h"
#include "record/recordtypes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class CodeTable;
class TextFile;
struct TextPracticeSettings;

// A text open for practice: its typing session, the run under way from its
// first key to its end or to leaving it, and the characters a finished run
// leaves to practise. Plain code: the controller records and tells what
// this keeps.
//
// The text is typed in segments of so many characters: the session holds
// one segment at a time, a run is a run through a segment, and a segment
// can be typed again (重打) as often as the learner likes, each time an
// attempt more, until the goal is met.
class TextPractice final
{
public:
    // name: the text's set name; offset: the place in the whole text to go
    // on from; segmentLength: characters a segment.
    TextPractice(QString name, const TextFile &file, CodeTable codes, int offset, int segmentLength);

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
    // After a finished run: the words and short codes of the places that
    // took more keys than the shortest way, each once, until forgotten
    // (once they are collected).
    const QStringList &missedItems() const { return m_missedItems; }
    void forgetMissedItems() { m_missedItems.clear(); }

    // The segment being typed (from 0), how many there are, and how many
    // times this one was begun.
    int segment() const { return m_segment; }
    int segmentCount() const { return m_segments.count(); }
    int attempts() const { return m_attempts; }
    bool isLastSegment() const { return m_segment + 1 >= m_segments.count(); }
    // The place reached in the whole text, as saved progress keeps it.
    int placeInText() const;
    // 重打: the segment from its start again, an attempt more.
    void restartSegment();
    // The next segment, or the first after the last; its first attempt.
    void nextSegment();
    // Back to the text's first segment (乱序).
    void startOver();
    // Cuts the text anew into segments of length, going on at the place reached.
    void setSegmentLength(int length);
    // Whether the segment's run reached the goal: 速度 and 键准 at least
    // as the settings ask (no goal is always reached).
    bool goalMet(const TextPracticeSettings &goal) const;
    // The result line of the segment's run, once it is finished.
    QString resultLine(const QString &library) const;

private:
    void loadSegment(int segment, int offset);

    QString m_name;
    QString m_text;
    CodeTable m_codes;
    TextSegments m_segments;
    int m_segment = 0;
    int m_attempts = 1;
    TextSession m_session;
    QVector<CharacterSet::Problem> m_problems;
    int m_problemCount = 0;
    QDateTime m_runStart; // invalid until the run's first key
    QStringList m_hardItems;
    QStringList m_missedItems;
};
