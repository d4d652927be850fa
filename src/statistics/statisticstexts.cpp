/*
 * Turns practice figures into the translated wording shown in tables, lists and the chart's spoken
 * summary. The small functions each format one figure, with a dash or a phrase where there is
 * none, and the longer ones put their lines together from them, so a figure reads the same
 * wherever it appears. Nothing is stored between calls apart from fixed constants, and each text
 * is translated when asked for, so a call after a change of language gives the new one.
 */
#include "statistics/statisticstexts.h"

#include "library/itemname.h"

#include "record/recordtypes.h"
#include "statistics/textprogress.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace StatisticsTexts {

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("StatisticsTexts", source);
}

const QString kDash = QStringLiteral("—");

// Days that get a line of their own in the chart's summary: a month, which
// is all the chart shows by default and about as much as one listens to.
constexpr int kListedDays = 30;

QString dayText(const QDate &day, bool withYear)
{
    const QString month = QString::number(day.month());
    const QString dayOfMonth = QString::number(day.day());
    // Passing all the values to one arg call fills the placeholders in a single pass. The
    // functions below do the same, which matters where a value is a name or a typed key: a percent
    // sign and digit inside it are not taken for a placeholder.
    return withYear ? tr("%1年%2月%3日").arg(QString::number(day.year()), month, dayOfMonth)
                    : tr("%1月%2日").arg(month, dayOfMonth);
}

} // namespace

QString radicalText(const QString &item)
{
    return ItemName::isIdentification(item) ? tr("识别码") : ItemName::radicalOf(item);
}

QString blamedText(const Confusion &confusion)
{
    const QString radical = radicalText(confusion.blamed);
    const QString entry = ItemName::radicalOf(confusion.item);
    // Counts whole code points, so a rare character stored as a surrogate pair is one character
    // and blamedCharacter indexes correctly. For 中国 with index 1 the character is 国.
    const QVector<uint> characters = entry.toUcs4();
    // An entry of one character needs no hint as to which one is meant, and an index out of range
    // falls back to the radical alone.
    if (characters.size() < 2 || confusion.blamedCharacter < 0 || confusion.blamedCharacter >= characters.size())
        return radical;
    const uint character = characters.at(confusion.blamedCharacter);
    //: A radical of one character of a word: "国的囗" (the 囗 of 国)
    return tr("%1的%2").arg(QString::fromUcs4(&character, 1), radical);
}

QString keyText(const QString &typed)
{
    // No character and a space would both be invisible in a line of text, so they are spelled out
    // in words.
    if (typed.isEmpty())
        return tr("（无字符）");
    if (typed == QLatin1String(" "))
        return tr("空格");
    return typed.toUpper();
}

QString confusionText(const Confusion &confusion, const QString &code)
{
    // Three forms follow: a radical with its key, an entry with a blamed radical, and an entry
    // where only the position of the key is known.
    if (!ItemName::isEntry(confusion.item)) {
        return tr("%1 (%2) → %3: %4 次")
            .arg(ItemName::radicalOf(confusion.item), keyText(confusion.expected), keyText(confusion.typed),
                 QString::number(confusion.count));
    }
    // Keys read as the code is written, in small letters, beside it.
    const auto key = [](const QString &typed) {
        // Only the two cases keyText puts into words go through it; its capitals would not match
        // the small letters of the code.
        return typed.isEmpty() || typed == QLatin1String(" ") ? keyText(typed) : typed;
    };
    // Without a code the entry stands alone, with no trailing space.
    const QString entry = code.isEmpty() ? ItemName::radicalOf(confusion.item)
                                         : ItemName::radicalOf(confusion.item) + QLatin1Char(' ') + code;
    if (!confusion.blamed.isEmpty()) {
        // The keys of a radical read as printed on the keyboard, as in its own lines.
        return tr("%1：第%2键 %3 %4 → %5：%6 次")
            .arg(entry, QString::number(confusion.position + 1), blamedText(confusion), keyText(confusion.expected),
                 keyText(confusion.typed), QString::number(confusion.count));
    }
    // position counts from 0 and is shown from 1, so a stored 1 reads as the second key.
    return tr("%1：第%2键 %3 → %4：%5 次")
        .arg(entry, QString::number(confusion.position + 1), key(confusion.expected), key(confusion.typed),
             QString::number(confusion.count));
}

QString accuracyText(int answers, int right)
{
    // The cast avoids integer division: 2 right of 3 gives 66.7%, not 0. No answers passes -1,
    // which shareText shows as a dash.
    return shareText(answers > 0 ? double(right) / answers : -1.0);
}

QString shareText(double share)
{
    if (share < 0)
        return kDash;
    return QString::number(100.0 * share, 'f', 1) + QLatin1Char('%');
}

QString perMinuteText(double perMinute)
{
    return perMinute < 0 ? kDash : QString::number(perMinute, 'f', 1);
}

QString medianText(int medianMs)
{
    return medianMs < 0 ? kDash : QString::number(medianMs) + QLatin1String(" ms");
}

QString streakText(int days)
{
    return tr("连续练习 %1 天").arg(days);
}

QString dueText(int count)
{
    return tr("今日待复习 %1 个").arg(count);
}

QString dailySummary(const QVector<DayPoint> &points, const QDate &from, const QDate &to)
{
    // The year is named only when the span crosses into another one; then every date in the
    // summary carries it.
    const bool withYear = from.year() != to.year();
    const QString span = tr("%1至%2").arg(dayText(from, withYear), dayText(to, withYear));
    if (points.isEmpty())
        return tr("%1：这段时间没有练习").arg(span);

    QStringList lines{tr("%1：练习 %2 天").arg(span, QString::number(points.size()))};
    // Points must be in ascending order, as the split goes by position. With 45 points the first
    // 15 share one line and the last 30 are listed; with 30 or fewer this is 0 and the shared line
    // is left out.
    const int firstListed = std::max(0, int(points.size()) - kListedDays);
    if (firstListed > 0) {
        // Daily medians do not add up to a median, so the earlier days give
        // only their answers and accuracy.
        int answers = 0;
        int right = 0;
        // Sums the counts rather than averaging daily shares, so busy days weigh more: 1 of 1 and
        // 5 of 9 make 6 of 10, or 60.0%, where the mean of the two shares would be 77.8%.
        for (int i = 0; i < firstListed; ++i) {
            answers += points.at(i).answers;
            right += points.at(i).right;
        }
        lines << tr("更早的 %1 天：正确率 %2，%3 次")
                     .arg(QString::number(firstListed), accuracyText(answers, right), QString::number(answers));
    }
    for (int i = firstListed; i < points.size(); ++i) {
        const DayPoint &point = points.at(i);
        lines << tr("%1：正确率 %2，中位反应 %3，%4 次")
                     .arg(dayText(point.day, withYear), accuracyText(point.answers, point.right),
                          medianText(point.medianMs), QString::number(point.answers));
    }
    return lines.join(QLatin1Char('\n'));
}

QString textDailySummary(const QVector<TextDayPoint> &points, const QDate &from, const QDate &to)
{
    const bool withYear = from.year() != to.year();
    const QString span = tr("%1至%2").arg(dayText(from, withYear), dayText(to, withYear));
    if (points.isEmpty())
        return tr("%1：这段时间没有打文章").arg(span);

    QStringList lines{tr("%1：打文章 %2 天").arg(span, QString::number(points.size()))};
    const int firstListed = std::max(0, int(points.size()) - kListedDays);
    if (firstListed > 0) {
        // One TextDayPoint collects the totals of the earlier days, so their speed comes from all
        // characters and all time together and not from an average of daily speeds. The key
        // figures are not summed, and the line gives no accuracy.
        TextDayPoint earlier;
        for (int i = 0; i < firstListed; ++i) {
            earlier.runs += points.at(i).runs;
            earlier.characters += points.at(i).characters;
            earlier.ms += points.at(i).ms;
        }
        lines << tr("更早的 %1 天：%2 字/分，%3 遍")
                     .arg(QString::number(firstListed), perMinuteText(earlier.charactersPerMinute()),
                          QString::number(earlier.runs));
    }
    for (int i = firstListed; i < points.size(); ++i) {
        const TextDayPoint &point = points.at(i);
        // A day without key figures shows a dash for its accuracy, matching the gap the chart
        // leaves there.
        lines << tr("%1：%2 字/分，正确率 %3，%4 遍")
                     .arg(dayText(point.day, withYear), perMinuteText(point.charactersPerMinute()),
                          shareText(point.hasKeys() ? point.accuracy() : -1.0), QString::number(point.runs));
    }
    return lines.join(QLatin1Char('\n'));
}

QString exportFileName(const QString &library, const QDate &day)
{
    QString safe = library;
    for (QChar &c : safe) {
        // Replaces control characters and those that Windows forbids in file names or that
        // separate paths: "a/b:c" becomes "a_b_c". The result is a bare name, with no folder.
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    return tr("练习记录-%1-%2.csv").arg(safe, day.toString(QStringLiteral("yyyyMMdd")));
}

} // namespace StatisticsTexts
