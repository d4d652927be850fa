#pragma once

#include <QDate>
#include <QString>

struct Confusion;

// How the statistics window words its figures. Data (names, typed text) is
// always shown as it is, in plain text.
namespace StatisticsTexts {

// A key as printed on the keyboard: "g" -> "G"; a key that types nothing
// reads "（无字符）", the space bar "空格".
QString keyText(const QString &typed);

// "王 (G) → F: 7 次"
QString confusionText(const Confusion &confusion);

// "87.5%", or a dash when there was nothing to judge.
QString accuracyText(int answers, int right);

// "850 ms", or a dash when nothing was timed.
QString medianText(int medianMs);

QString streakText(int days);

// A name for the exported file that any file system accepts.
QString exportFileName(const QString &library, const QDate &day);

} // namespace StatisticsTexts
