#pragma once

#include "library/characterset.h"
#include "practice/textsession.h"
#include "settings/settings.h"

#include <QString>
#include <QVector>

// The counters and the hint, as the main window shows them.
namespace PracticeTexts {

// The counters; a character set counts its entries (字词数, 当前字词).
QString itemCount(int count, bool entries = false); // 字根数:3个
QString position(int position, bool entries = false); // 当前字根:第1个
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

// The keys of code typed so far, each blank one a "_": "q v _ _".
QString typedCode(const QString &typed, const QString &code);
// The same for a screen reader.
QString typedCodeName(const QString &typed, const QString &code);

// Why an entry is left out: the characters no installed font draws.
QString undrawable(const QString &characters);
// Told once for a character set with lines that cannot be practised: the
// file, then each line with its number and reason (the first few).
// count is the number of such lines, of which problems lists the first.
QString setProblems(const QString &file, const QVector<CharacterSet::Problem> &problems, int count);

// Texts. What a text file holds that cannot be typed, told once, as for a
// character set: the file, then each problem (the first few).
QString textProblems(const QString &file, const QVector<CharacterSet::Problem> &problems, int count);
// The characters the library has no code for, passed over.
QString uncodedCharacters(const QString &characters);
QString nothingToType();
// The live figures under the text: 速度, 击键, 码长 against 理论码长.
QString textFigures(const TextSession::Figures &figures);
// The second line of them: 键准, 错字, 打词率, time and how far.
// The places that took more keys than the shortest way, with the word or
// short code that was there: "可以少按键的地方：明月 jeee，的 r␣".
QString missedSummary(const QVector<TextSession::Missed> &missed);
// Under it, while they can be collected: where the button puts them.
QString collectMissed();
// What the summary of a finished segment adds: which segment and attempt,
// the goal met or missed and what follows, and the result line.
QString segmentSummary(int segment, int count, int attempts, const TextPracticeSettings &goal, bool met,
                       const QString &resultLine);
QString textCounts(const TextSession::Figures &figures);
// "1:05"; "1:02:05" past an hour.
QString duration(qint64 ms);
// How many of the slowest characters the summary names.
constexpr int slowestShown = 5;
// The summary at the end of a text.
QString textSummary(const QString &text, const TextSession::Figures &figures,
                    const QVector<TextSession::Hard> &wrong, const QVector<TextSession::Hard> &slowest);
QString practiseHardCharacters();

// Shown in the picture's place when 今日复习 holds nothing more for today.
QString reviewDone();

QString itemCountCaption();
QString positionCaption();
QString progressCaption();

} // namespace PracticeTexts
