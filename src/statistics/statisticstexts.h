#pragma once

#include <QDate>
#include <QString>
#include <QVector>

struct Confusion;
struct DayPoint;
struct TextDayPoint;

// How the statistics window words its figures. Data (names, typed text) is
// always shown as it is, in plain text.
namespace StatisticsTexts {

// A key as printed on the keyboard: "g" -> "G"; a key that types nothing
// reads "（无字符）", the space bar "空格".
QString keyText(const QString &typed);

// A radical's name as the window shows it; the identification key's items
// ("f识别码") read "识别码" in the language in force.
QString radicalText(const QString &item);

// The radical a mix-up inside an entry stood for: "丆", "识别码", or of a
// word, with its character: "国的囗".
QString blamedText(const Confusion &confusion);

// "王 (G) → F: 7 次" for a radical. For an entry of a character set, which key
// of its code was missed and what was pressed instead, with the entry's code
// when it is known: "的 rqyy：第2键 q → w：3 次"; with the radical the key
// stood for when that is known: "首 uthf：第2键 丆 T → R：3 次".
QString confusionText(const Confusion &confusion, const QString &code = QString());

// "87.5%", or a dash when there was nothing to judge.
QString accuracyText(int answers, int right);

// A share 0..1 as "87.5%", or a dash for a negative share (nothing judged).
QString shareText(double share);

// Typing speed, "42.5", or a dash when nothing was timed (a negative speed).
QString perMinuteText(double perMinute);

// "850 ms", or a dash when nothing was timed.
QString medianText(int medianMs);

QString streakText(int days);
// What 今日复习 holds for today: items due by the end of the day.
QString dueText(int count);

// What the daily chart shows, for a screen reader: the span and how many
// days were practised, then one line per day practised ("5月6日：正确率
// 37.5%，中位反应 505 ms，8 次"). Only the latest 30 days get a line; a
// sentence sums up the earlier ones. Dates carry the year when the span
// crosses one. points: ascending, one per day practised, within from..to.
QString dailySummary(const QVector<DayPoint> &points, const QDate &from, const QDate &to);

// What the chart of texts shows, for a screen reader, as dailySummary
// does for answers: "5月6日：42.5 字/分，正确率 97.0%，2 遍".
QString textDailySummary(const QVector<TextDayPoint> &points, const QDate &from, const QDate &to);

// A name for the exported file that any file system accepts.
QString exportFileName(const QString &library, const QDate &day);

} // namespace StatisticsTexts
