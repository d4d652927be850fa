#pragma once

#include <QString>

// The counters and the hint, as the main window shows them.
namespace PracticeTexts {

QString itemCount(int count);          // 字根数:3个
QString position(int position);        // 当前字根:第1个
QString progress(double percent);      // 进度:33.33%
QString hint(const QString &code);     // the code in bold red, escaped for rich text

// What a screen reader says for the picture of an item: its radical
// ("a日.png" says "日"); "字根图片" when that leaves nothing.
QString pictureName(const QString &item);
// Told after a wrong key: "答错了：按了 f"; a key that types nothing visible
// (Shift, Tab, Space) is left unnamed.
QString wrongAnswerDescription(const QString &typed);

// Told once when the record was found damaged and moved to movedTo.
QString recordMovedAside(const QString &movedTo);
// Told once when the record was written by a newer Kerudo.
QString recordFromNewerRelease();

QString itemCountCaption();
QString positionCaption();
QString progressCaption();

} // namespace PracticeTexts
