#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// One judged key press, or a radical skipped with "下一个".
struct Answer
{
    enum class Kind { Right, Wrong, Skip };

    QDateTime when; // UTC
    QString library;
    QString set;
    QString item;     // the picture's file name, e.g. "g王.png"
    QString expected; // its code
    QString typed;    // what was pressed; empty for a key that types nothing
    Kind kind = Kind::Right;
    int reactionMs = -1; // -1: not timed (focus lost, idle too long, or skipped)
};

// Answers and accuracy over some span; skips are not answers.
struct Totals
{
    int answers = 0;
    int right = 0;
    int medianMs = -1;

    double accuracy() const { return answers > 0 ? double(right) / answers : 0.0; }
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

// How one radical has gone so far.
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

    double accuracy() const { return attempts > 0 ? double(right) / attempts : 0.0; }
};

// A key pressed instead of the right one, and how often.
struct Confusion
{
    QString item;
    QString expected;
    QString typed;
    int count = 0;
};
