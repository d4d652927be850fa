#pragma once

#include "library/codetable.h"
#include "practice/practicesession.h"
#include "practice/shortestway.h"
#include "practice/textfigures.h"
#include "record/recordtypes.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// Typing through a text, character by character, with the library's table
// of codes. Plain code: the controller records what it says and the view
// shows it.
//
// Only characters the table has a code for are typed. Everything else is
// passed over and shown as it stands: punctuation, digits, Latin letters,
// blanks, line ends, and characters the table has no code for (which
// uncoded() names, each once). Where the table has a word for the next
// characters, the word's code types them all at once.
class TextSession final
{
public:
    // How a place in the text stands.
    enum class Mark : quint8 {
        Passed,  // nothing to type: shown as it is
        Pending, // to be typed, or typed in an earlier run
        Right,   // typed without a wrong key
        Wrong,   // typed after a wrong key
        Skipped, // passed with 下一个
    };

    // What one key press did, and the answer to record for it.
    struct Press
    {
        PracticeSession::Verdict verdict = PracticeSession::Verdict::NothingToJudge;
        Answer answer; // without time, library and set
        int characters = 0; // characters the key completed
    };

    // The figures of this run (since the text was opened, restarted or resumed).
    using Figures = TextFigures;

    // A place where the learner took more keys than the shortest way: the
    // unit of the way that was there (a word, or a shorter code), for the
    // summary and to practise.
    struct Missed
    {
        int offset = 0;
        QString text; // the way's unit, e.g. "明月"
        QString code; // its code, e.g. "jeee"; a short code ends with a blank
        QString item; // the record's name for it
        int keys = 0;    // the right keys the learner took for what they typed there
        int wayKeys = 0; // the keys of the way's unit
    };

    // How one character went, for the summary.
    struct Hard
    {
        QString character;
        QString item; // the record's name for it
        int averageMs = -1;
    };

    void load(QString text, CodeTable table);
    // Back to the first character; the figures start anew.
    void restart();
    // Goes on at offset (a place in text(), as place() says): the characters
    // before it count as done. A place outside the text starts afresh.
    void resumeAt(int offset);

    const QString &text() const { return m_text; }
    const QVector<Mark> &marks() const { return m_marks; }
    // The characters with no code in the table, each once, in text order;
    // letters only, not punctuation or digits.
    const QString &uncoded() const { return m_uncoded; }
    bool hasTypable() const { return m_total > 0; }
    bool isFinished() const { return m_pos >= int(m_text.size()); }

    // The offset of the character to type now; text().size() at the end.
    int place() const { return m_pos; }
    // The characters the keys typed so far are heading for: the current
    // character, or a word that starts with it.
    int markedLength() const;
    QString character() const { return m_text.mid(m_pos, m_charLength); }
    // The current character's codes, the hint first, and its record item.
    QStringList codes() const;
    QString code() const { return codes().value(0); }
    QString item() const;
    const QString &typed() const { return m_typed; }
    // The code the keys typed so far follow: the character's, or a word's.
    QString codeBeingTyped() const;
    // The record's item of what that code types: the character's, or the word's.
    QString itemBeingTyped() const;

    Press press(const QString &key, int reactionMs);
    // Passes the current character with 下一个.
    Answer pass();

    const Figures &figures() const { return m_figures; }
    // The way to type the text with the fewest keys, planned when it was loaded.
    const ShortestWay &way() const { return m_way; }
    const CodeTable &table() const { return m_table; }
    // Characters that took a wrong key in this run, in text order.
    QVector<Hard> wrongCharacters() const;
    // The places of this run where more keys than the shortest way were taken, in text order.
    const QVector<Missed> &missed() const { return m_missed; }
    // The slowest characters of this run by their average time, at most count.
    QVector<Hard> slowestCharacters(int count) const;

private:
    struct Candidate
    {
        int length = 0; // UTF-16 code units
        const CodeTable::Entry *entry = nullptr;
    };

    int lengthAt(int offset) const;
    void moveTo(int offset);
    void findCandidates();
    // The candidate whose codes hold code exactly; -1 when none.
    int completedBy(const QString &code) const;
    bool continues(const QString &code) const;
    int followed() const;
    Press complete(int candidate, Answer answer);
    // Notes the place when what the keys typed there (length characters)
    // took more keys than the shortest way.
    void noteMissed(int length);

    QString m_text;
    CodeTable m_table;
    ShortestWay m_way;
    QVector<Mark> m_marks;
    QString m_uncoded;
    int m_total = 0;
    int m_pos = 0;
    int m_charLength = 0;
    QVector<Candidate> m_candidates; // [0] the character itself, then words, longest first
    QString m_typed;
    bool m_clean = true;
    int m_entryMs = 0;
    int m_entryRightKeys = 0; // right keys, the space among them, since the place was reached
    QVector<Missed> m_missed;
    Figures m_figures;
    struct Timing
    {
        QString item;
        qint64 ms = 0;
        int count = 0;
        bool wrong = false;
        int first = 0; // where it was first typed, for the order of the summary
    };
    QHash<QString, Timing> m_timings; // by character
};
