#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// An entry of a character set is named "<set>/<entry>"; no picture's file
// name holds a '/'. ItemName says the same for the layers above, but the
// record sits beside the library and cannot ask it.
inline bool isEntryItem(const QString &item)
{
    return item.contains(QLatin1Char('/'));
}

// One judged key press, or an item skipped with "下一个".
struct Answer
{
    enum class Kind { Right, Wrong, Skip };

    QDateTime when; // UTC
    QString library;
    QString set;
    // The picture's file name, e.g. "g王.png", or an entry of a character
    // set, "常用字500/的" (ItemName tells them apart).
    QString item;
    QString expected; // the key expected at position
    QString typed;    // what was pressed; empty for a key that types nothing
    Kind kind = Kind::Right;
    int reactionMs = -1; // -1: not timed (focus lost, idle too long, or skipped)
    // The place of the key in the item's code, from 0: a radical's code is
    // one key; an entry's code takes several, each judged on its own.
    int position = 0;
    // Set on the right key that completes an entry, which also counts the
    // entry as a whole.
    bool completesEntry = false;
    bool entryClean = false; // the entry was typed without a wrong key
    int entryMs = -1;        // from the entry's appearance to its last key; -1 when not timed
    // A wrong key of an entry whose split is known also counts against the
    // radical it stood for: that radical's item ("d丆.png"), or the
    // identification key's ("f识别码"). Empty when nothing is blamed.
    QString blamed;
    int blamedCharacter = 0; // of a word: which of its characters the radical is from
};

// Answers and accuracy over some span; skips are not answers.
struct Totals
{
    int answers = 0;
    int right = 0;
    int medianMs = -1;

    double accuracy() const { return answers > 0 ? double(right) / answers : 0.0; }
};

// Whole entries of character sets over some span: how many were completed,
// how many of those without a wrong key, and the typing time of the timed ones.
struct EntryTotals
{
    int completed = 0;
    int clean = 0;
    int timed = 0;
    qint64 timedCharacters = 0; // an entry of a word set holds several
    qint64 timedMs = 0;

    double accuracy() const { return completed > 0 ? double(clean) / completed : 0.0; }
    // -1 when no entry was timed.
    double entriesPerMinute() const { return timedMs > 0 ? timed * 60000.0 / timedMs : -1.0; }
    double charactersPerMinute() const { return timedMs > 0 ? timedCharacters * 60000.0 / timedMs : -1.0; }
};

// One local calendar day on which the learner practised.
struct DayPoint
{
    QDate day;
    int answers = 0;
    int right = 0;
    int medianMs = -1;

    double accuracy() const { return answers > 0 ? double(right) / answers : 0.0; }
};

// How one radical has gone so far. For an entry of a character set the
// figures count whole entries: an attempt is a completed entry, right a clean
// one, and recentMs follows the time to type the entry; medianMs stays the
// median of its right keys.
struct RadicalStats
{
    QString item;
    int attempts = 0;
    int right = 0;
    int medianMs = -1;
    QDateTime last; // UTC; invalid when never practised
    // The latest answers, which the learner model weighs most: bit 0 is the
    // newest, set when it was right; recentCount of the 16 bits are in use.
    quint16 recentOutcomes = 0;
    int recentCount = 0;
    int recentMs = -1; // moving average of the timed right answers, -1 when none
    // When it comes back for review, counted from last (ReviewSchedule); 0
    // in rows written before intervals were kept.
    qint64 intervalSecs = 0;
    // How much a recalled review lengthens the interval (ReviewSchedule); 0
    // in rows written before it was kept.
    double reviewGrowth = 0.0;
    // UTC; invalid when never wrong, or answered before it was kept.
    QDateTime lastWrong;

    double accuracy() const { return attempts > 0 ? double(right) / attempts : 0.0; }
};

// A key pressed instead of the right one, and how often.
struct Confusion
{
    QString item;
    QString expected;
    QString typed;
    int count = 0;
    int position = 0; // of the expected key in the item's code
    // The radical the key stood for, as the latest of these answers knew it
    // (Answer::blamed); empty when none did.
    QString blamed;
    int blamedCharacter = 0;
};

// One run through a text, from its opening (or restart, or resumed place)
// to its end or to leaving it: its figures stay in the record.
struct TextRun
{
    QDateTime started; // UTC
    QDateTime ended;   // UTC
    QString library;
    QString text;       // its set name, "静夜思.text"
    int characters = 0; // typed in this run
    int done = 0;       // typed or passed, from the text's start
    int total = 0;      // characters to type in the text
    int rightKeys = 0;
    int wrongKeys = 0;
    qint64 ms = 0; // timed typing only
    bool finished = false;
    // Since record version 7; 0 in runs kept before.
    int wordCharacters = 0;  // typed as part of a word
    int wrongCharacters = 0; // took a wrong key
    int shortestKeys = 0;    // the fewest keys from where the run began, and their characters
    int shortestCharacters = 0;

    double charactersPerMinute() const { return ms > 0 ? characters * 60000.0 / double(ms) : 0.0; }
    double accuracy() const
    {
        return rightKeys + wrongKeys > 0 ? double(rightKeys) / double(rightKeys + wrongKeys) : 0.0;
    }
};
