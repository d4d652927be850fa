#pragma once

#include <QString>

// The counters and the hint, as the main window shows them.
namespace PracticeTexts {

QString itemCount(int count);          // 字根数:3个
QString position(int position);        // 当前字根:第1个
QString progress(double percent);      // 进度:33.33%
QString hint(const QString &code);     // the code in bold red, escaped for rich text

QString itemCountCaption();
QString positionCaption();
QString progressCaption();

} // namespace PracticeTexts
