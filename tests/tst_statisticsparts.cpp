/*
 * Checks the pieces the statistics are shown with: the Chinese texts, the daily chart and the
 * model of the radical table. The text tests are rows of input and exact output. The chart is
 * tested at two levels, first by the runs of points it joins into lines, then by rendering it and
 * counting coloured stretches in the image. The days are built from one fixed date by small
 * helpers, so the expected dates do not depend on when the tests run.
 */
#include "record/recordtypes.h"
#include "statistics/dailychart.h"
#include "statistics/radicaltablemodel.h"
#include "statistics/statisticstexts.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QtTest>

// QVector of a custom type has to be known to the meta-type system before it can be a test column
// and be fetched by a row.
Q_DECLARE_METATYPE(QVector<DayPoint>)
Q_DECLARE_METATYPE(QVector<DailyChart::Run>)

namespace {

// Dates in the expected texts count from here: 29 days earlier is 4月7日, 39 days later 6月14日.
const QDate kMonday(2024, 5, 6);

// Days given as offsets from kMonday; a negative median leaves the day untimed.
QVector<DayPoint> daysAt(const QVector<QPair<int, int>> &offsetAndMedian)
{
    // Answers and right stay at 8 and 3, so accuracy is 37.5 % on each day and only the median
    // differs between points.
    QVector<DayPoint> points;
    for (const auto &day : offsetAndMedian) {
        DayPoint point;
        point.day = kMonday.addDays(day.first);
        point.answers = 8;
        point.right = 3;
        point.medianMs = day.second;
        points << point;
    }
    return points;
}

DayPoint dayPoint(const QDate &day, int answers, int right, int medianMs)
{
    DayPoint point;
    point.day = day;
    point.answers = answers;
    point.right = right;
    point.medianMs = medianMs;
    return point;
}

// How many separate stretches of columns hold a pixel of the colour, below
// the legend. Gaps narrower than a day (the dashes of a line) do not count.
int stretchesOf(const QImage &image, QRgb colour)
{
    // Counted in image columns. A gap shorter than this is bridged, so a dashed line still counts
    // as one stretch.
    constexpr int kNarrowestGap = 15;
    // The tolerance of 60 per channel takes in the blended pixels at the edge of a line. Colours
    // passed to this helper have to lie further apart than the tolerance allows, or one line would
    // be counted as the other.
    const auto near = [colour](QRgb pixel) {
        return qAbs(qRed(pixel) - qRed(colour)) < 60 && qAbs(qGreen(pixel) - qGreen(colour)) < 60
               && qAbs(qBlue(pixel) - qBlue(colour)) < 60;
    };
    int stretches = 0;
    // Starts as if a full gap had just passed, so that a line beginning in the very first column
    // is counted.
    int emptyColumns = kNarrowestGap;
    for (int x = 0; x < image.width(); ++x) {
        bool found = false;
        // The top eighth is skipped because the legend there may show the same colours. In an
        // image 220 pixels high the scan starts at row 27.
        for (int y = image.height() / 8; y < image.height() && !found; ++y)
            found = near(image.pixel(x, y));
        if (found && emptyColumns >= kNarrowestGap)
            ++stretches;
        // A column with the colour resets the count, so a new stretch begins only after 15 empty
        // columns in a row.
        emptyColumns = found ? 0 : emptyColumns + 1;
    }
    return stretches;
}

} // namespace

class tst_StatisticsParts : public QObject
{
    Q_OBJECT

private slots:
    void keysReadAsOnTheKeyboard_data();
    void keysReadAsOnTheKeyboard();
    void confusionLine_data();
    void confusionLine();
    void figures_data();
    void figures();
    void speed_data();
    void speed();
    void chartSummaryReadsTheDays_data();
    void chartSummaryReadsTheDays();
    void chartSummaryListsTheLatestMonth();
    void exportNameSuitsAnyFileSystem_data();
    void exportNameSuitsAnyFileSystem();
    void linesBreakWhereAValueIsMissing_data();
    void linesBreakWhereAValueIsMissing();
    void timeAxisEndsOnARoundNumber_data();
    void timeAxisEndsOnARoundNumber();
    void chartDrawsGapsAsGaps_data();
    void chartDrawsGapsAsGaps();
    void chartShowsKeyboardFocus();
    void unpractisedItemsJoinOnce();
    void tableShowsAnEntrysCode_data();
    void tableShowsAnEntrysCode();
};

void tst_StatisticsParts::keysReadAsOnTheKeyboard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter") << "f" << "F";
    QTest::newRow("capital") << "F" << "F";
    QTest::newRow("punctuation") << "<" << "<";
    // Nothing typed and a space would both be invisible in a line of text, so each is given a
    // word.
    QTest::newRow("nothing typed") << "" << "（无字符）";
    QTest::newRow("space") << " " << "空格";
}

void tst_StatisticsParts::keysReadAsOnTheKeyboard()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(StatisticsTexts::keyText(typed), shown);
}

// An item with a slash is an entry of a set and shows its code and the key's number; one without
// is a radical and shows its key. The position counts from zero and the text from one, so position
// 1 reads as 第2键.
void tst_StatisticsParts::confusionLine_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("code"); // what the code lookup gives
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("blamed"); // the radical the key stood for
    QTest::addColumn<int>("character");  // of a word: the blamed radical's character

    QTest::newRow("letter") << "g王.png" << 0 << "g" << "f" << 7 << "" << "王 (G) → F: 7 次" << QString() << 0;
    QTest::newRow("nothing typed") << "g王.png" << 0 << "g" << "" << 1 << "" << "王 (G) → （无字符）: 1 次" << QString() << 0;
    // Names holding markers of QString::arg stay as they are.
    QTest::newRow("arg markers") << "g%2.png" << 0 << "g" << "%1" << 12 << "" << "%2 (G) → %1: 12 次" << QString() << 0;
    // The lookup gives a code here, but the item has no slash, so the code must not appear in the
    // line.
    QTest::newRow("a radical's line keeps its key") << "g王.png" << 0 << "g" << "f" << 7 << "ggll" << "王 (G) → F: 7 次"
        << QString() << 0;
    // With no blamed radical the keys of an entry stay in lower case. The rows further down name
    // one and expect capitals.
    QTest::newRow("an entry's key") << "常用字500/的" << 1 << "q" << "w" << 3 << "rqyy" << "的 rqyy：第2键 q → w：3 次"
        << QString() << 0;
    QTest::newRow("an entry's key that typed nothing")
        << "常用词/中国" << 0 << "k" << "" << 1 << "khlg" << "中国 khlg：第1键 k → （无字符）：1 次" << QString() << 0;
    QTest::newRow("an entry's code unknown") << "常用字500/的" << 3 << "y" << " " << 2 << "" << "的：第4键 y → 空格：2 次"
        << QString() << 0;
    QTest::newRow("arg markers in an entry") << "集/%1%2" << 0 << "a" << "%3" << 1 << "%4" << "%1%2 %4：第1键 a → %3：1 次"
        << QString() << 0;
    // With the radical the key stood for, its keys read as on the keyboard.
    QTest::newRow("a radical of a character") << "常用字500/首" << 1 << "t" << "r" << 3 << "uthf"
                                              << "首 uthf：第2键 丆 T → R：3 次" << "t丆.png" << 0;
    // The 识别码 has an item name without .png, and it is still divided into its key f and the rest.
    QTest::newRow("the identification key") << "常用字500/首" << 3 << "f" << "d" << 1 << ""
                                            << "首：第4键 识别码 F → D：1 次" << "f识别码" << 0;
    QTest::newRow("a radical of a word's second character") << "常用词/中国" << 2 << "l" << "k" << 2 << "khlg"
                                                            << "中国 khlg：第3键 国的囗 L → K：2 次" << "l囗.png" << 1;
    QTest::newRow("a radical of a word's first character") << "常用词/中国" << 1 << "h" << "" << 1 << "khlg"
                                                           << "中国 khlg：第2键 中的丨 H → （无字符）：1 次" << "h丨.png" << 0;
    // 𠀀 takes two QChars, so character 1 is 中 although it stands at index 2 of the string.
    // Counting by QChar would pick half of the surrogate pair.
    QTest::newRow("a word outside the basic plane") << "集/𠀀中" << 1 << "b" << "c" << 1 << ""
                                                    << "𠀀中：第2键 中的口 B → C：1 次" << "b口.png" << 1;
    QTest::newRow("arg markers in a blamed radical") << "集/%1" << 0 << "a" << "%3" << 1 << ""
                                                     << "%1：第1键 1的%2 A → %3：1 次" << "a%2.png" << 1;
}

void tst_StatisticsParts::confusionLine()
{
    QFETCH(QString, item);
    QFETCH(int, position);
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(int, count);
    QFETCH(QString, code);
    QFETCH(QString, line);
    QFETCH(QString, blamed);
    QFETCH(int, character);
    // The members of Confusion come in another order than the columns. Count and position are both
    // int, so exchanging them would compile and show up only as wrong numbers.
    QCOMPARE(StatisticsTexts::confusionText(Confusion{item, expected, typed, count, position, blamed, character}, code),
             line);
}

// A median of -1 means untimed and shows a dash, while 0 is a real time and shows 0 ms. With no
// answers accuracy is a dash too, as there is nothing to divide by; 3 of 7 is 42.857 and rounds to
// 42.9%.
void tst_StatisticsParts::figures_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("medianMs");
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("median");

    QTest::newRow("nothing yet") << 0 << 0 << -1 << "—" << "—";
    QTest::newRow("some right") << 8 << 3 << 505 << "37.5%" << "505 ms";
    QTest::newRow("rounded") << 7 << 3 << 1005 << "42.9%" << "1005 ms";
    QTest::newRow("all right, untimed") << 3 << 3 << -1 << "100.0%" << "—";
    QTest::newRow("none right") << 3 << 0 << 0 << "0.0%" << "0 ms";
}

void tst_StatisticsParts::figures()
{
    QFETCH(int, answers);
    QFETCH(int, right);
    QFETCH(int, medianMs);
    QFETCH(QString, accuracy);
    QFETCH(QString, median);
    QCOMPARE(StatisticsTexts::accuracyText(answers, right), accuracy);
    QCOMPARE(StatisticsTexts::medianText(medianMs), median);
}

void tst_StatisticsParts::speed_data()
{
    QTest::addColumn<double>("perMinute");
    QTest::addColumn<QString>("shown");

    QTest::newRow("nothing timed") << -1.0 << "—";
    // Three items in 7200 ms make 25 a minute; the five in 4200 ms below make 71.43, shown with
    // one decimal. A negative speed means that nothing was timed.
    QTest::newRow("rounded") << 3 * 60000.0 / 7200 << "25.0";
    QTest::newRow("fast") << 5 * 60000.0 / 4200 << "71.4";
}

void tst_StatisticsParts::speed()
{
    QFETCH(double, perMinute);
    QFETCH(QString, shown);
    QCOMPARE(StatisticsTexts::perMinuteText(perMinute), shown);
}

void tst_StatisticsParts::chartSummaryReadsTheDays_data()
{
    QTest::addColumn<QVector<DayPoint>>("points");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("summary");

    QTest::newRow("nothing practised") << QVector<DayPoint>() << kMonday.addDays(-29) << kMonday
                                       << "4月7日至5月6日：这段时间没有练习";
    // The range is named in full although practice happened on two days of it. A day without times
    // keeps its line, with a dash for the median.
    QTest::newRow("days practised, one untimed")
        << QVector<DayPoint>{dayPoint(kMonday, 8, 3, 505), dayPoint(kMonday.addDays(2), 2, 0, -1)}
        << kMonday.addDays(-27) << kMonday.addDays(2)
        << "4月9日至5月8日：练习 2 天\n"
           "5月6日：正确率 37.5%，中位反应 505 ms，8 次\n"
           "5月8日：正确率 0.0%，中位反应 —，2 次";
    // Without the year the last days of December would read as coming after January.
    QTest::newRow("across a year's end")
        << QVector<DayPoint>{dayPoint(QDate(2023, 12, 31), 120, 112, 475), dayPoint(QDate(2024, 1, 2), 7, 7, 1005)}
        << QDate(2023, 12, 4) << QDate(2024, 1, 2)
        << "2023年12月4日至2024年1月2日：练习 2 天\n"
           "2023年12月31日：正确率 93.3%，中位反应 475 ms，120 次\n"
           "2024年1月2日：正确率 100.0%，中位反应 1005 ms，7 次";
}

void tst_StatisticsParts::chartSummaryReadsTheDays()
{
    QFETCH(QVector<DayPoint>, points);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, summary);
    QCOMPARE(StatisticsTexts::dailySummary(points, from, to), summary);
}

void tst_StatisticsParts::chartSummaryListsTheLatestMonth()
{
    // Forty days in a row; the first ten are summed up in one sentence.
    QVector<DayPoint> points;
    // The older ten days differ in both counts, 3 of 4 instead of 9 of 10, so a day put in the
    // wrong group would change the summary. The median is 500 plus the day's index, which makes
    // each listed day recognisable.
    for (int day = 0; day < 40; ++day)
        points << dayPoint(kMonday.addDays(day), day < 10 ? 4 : 10, day < 10 ? 3 : 9, 500 + day);
    const QStringList lines =
        StatisticsTexts::dailySummary(points, kMonday, kMonday.addDays(39)).split(QLatin1Char('\n'));

    // One heading, one sentence for the older days and thirty single days make 32 lines.
    QCOMPARE(lines.size(), 32);
    QCOMPARE(lines.at(0), QStringLiteral("5月6日至6月14日：练习 40 天"));
    // Ten days of 3 right out of 4 add up to 30 of 40, hence 75.0% and 40 answers.
    QCOMPARE(lines.at(1), QStringLiteral("更早的 10 天：正确率 75.0%，40 次"));
    // The first day listed by itself is index 10: 5月16日 with 510 ms.
    QCOMPARE(lines.at(2), QStringLiteral("5月16日：正确率 90.0%，中位反应 510 ms，10 次"));
    QCOMPARE(lines.at(31), QStringLiteral("6月14日：正确率 90.0%，中位反应 539 ms，10 次"));
}

void tst_StatisticsParts::exportNameSuitsAnyFileSystem_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "五笔86" << "练习记录-五笔86-20240506.csv";
    // Each of the nine characters becomes one underscore, and neighbours are not joined: the
    // question mark and quote after e leave two.
    QTest::newRow("separators and quotes") << "a/b\\c:d*e?\"f<g>h|i" << "练习记录-a_b_c_d_e__f_g_h_i-20240506.csv";
    // The surrogate pair has to survive whole; replacing its halves one by one would damage the
    // name.
    QTest::newRow("outside the BMP") << "𠀀库" << "练习记录-𠀀库-20240506.csv";
}

void tst_StatisticsParts::exportNameSuitsAnyFileSystem()
{
    QFETCH(QString, library);
    QFETCH(QString, name);
    QCOMPARE(StatisticsTexts::exportFileName(library, kMonday), name);
}

// A run is a pair of first and last index into the points, both included, so a single day is {0,
// 0}.
void tst_StatisticsParts::linesBreakWhereAValueIsMissing_data()
{
    QTest::addColumn<QVector<DayPoint>>("points");
    QTest::addColumn<QVector<DailyChart::Run>>("accuracy");
    QTest::addColumn<QVector<DailyChart::Run>>("median");

    using Runs = QVector<DailyChart::Run>;
    QTest::newRow("no days") << QVector<DayPoint>() << Runs() << Runs();
    QTest::newRow("one day") << daysAt({{0, 500}}) << Runs{{0, 0}} << Runs{{0, 0}};
    QTest::newRow("a week in a row") << daysAt({{0, 500}, {1, 400}, {2, 300}, {3, 600}, {4, 500}, {5, 500}, {6, 450}})
                                     << Runs{{0, 6}} << Runs{{0, 6}};
    // Days 0, 1, 3 and 4 are points 0 to 3. The second run is therefore {2, 3}, counted by index
    // and not by day.
    QTest::newRow("a day missed") << daysAt({{0, 500}, {1, 400}, {3, 600}, {4, 500}}) << Runs{{0, 1}, {2, 3}}
                                  << Runs{{0, 1}, {2, 3}};
    // The untimed day has answers, so accuracy runs through it as {0, 2}. The median is left with
    // two single points on either side.
    QTest::newRow("an untimed day breaks the time only")
        << daysAt({{0, 500}, {1, -1}, {2, 600}}) << Runs{{0, 2}} << Runs{{0, 0}, {2, 2}};
    QTest::newRow("across a month's end") << daysAt({{-7, 500}, {-6, 500}}) << Runs{{0, 1}} << Runs{{0, 1}};
}

void tst_StatisticsParts::linesBreakWhereAValueIsMissing()
{
    QFETCH(QVector<DayPoint>, points);
    QFETCH(QVector<DailyChart::Run>, accuracy);
    QFETCH(QVector<DailyChart::Run>, median);
    QCOMPARE(DailyChart::runs(points, DailyChart::Series::Accuracy), accuracy);
    QCOMPARE(DailyChart::runs(points, DailyChart::Series::Median), median);
}

// The top is rounded up and does not fall below 100, so even an untimed chart has an axis with
// some height. A value that is already round stays, as 60000 does, while 1005 goes up to 1200.
void tst_StatisticsParts::timeAxisEndsOnARoundNumber_data()
{
    QTest::addColumn<int>("maxMs");
    QTest::addColumn<int>("top");

    QTest::newRow("nothing timed") << -1 << 100;
    QTest::newRow("very fast") << 37 << 100;
    QTest::newRow("just under a second") << 985 << 1000;
    QTest::newRow("just over a second") << 1005 << 1200;
    QTest::newRow("two and a half seconds") << 2450 << 3000;
    QTest::newRow("a minute") << 60000 << 60000;
}

void tst_StatisticsParts::timeAxisEndsOnARoundNumber()
{
    QFETCH(int, maxMs);
    QFETCH(int, top);
    QCOMPARE(DailyChart::timeAxisTop(maxMs), top);
}

void tst_StatisticsParts::chartDrawsGapsAsGaps_data()
{
    QTest::addColumn<QVector<DayPoint>>("points");
    QTest::addColumn<int>("accuracyStretches");
    QTest::addColumn<int>("medianStretches");

    QTest::newRow("every day") << daysAt({{0, 500}, {1, 800}, {2, 600}, {3, 900}, {4, 700}}) << 1 << 1;
    QTest::newRow("middle day missed") << daysAt({{0, 500}, {1, 800}, {3, 900}, {4, 700}}) << 2 << 2;
    // Lone days have no neighbour to be joined to, so three stretches also show that a single
    // point is drawn visibly.
    QTest::newRow("every other day") << daysAt({{0, 500}, {2, 600}, {4, 700}}) << 3 << 3;
    // Accuracy keeps one stretch across the untimed day and the median falls into two, which is
    // the drawn form of the runs tested above.
    QTest::newRow("middle day untimed") << daysAt({{0, 500}, {1, 800}, {2, -1}, {3, 900}, {4, 700}}) << 1 << 2;
}

void tst_StatisticsParts::chartDrawsGapsAsGaps()
{
    QFETCH(QVector<DayPoint>, points);
    QFETCH(int, accuracyStretches);
    QFETCH(int, medianStretches);

    // The two lines take their colours from the palette.
    const QRgb accuracyColour = qRgb(230, 0, 0);
    // Red and green differ by far more than the helper's tolerance, so a pixel cannot match both
    // lines.
    const QRgb medianColour = qRgb(0, 170, 0);
    DailyChart chart;
    QPalette palette = chart.palette();
    palette.setColor(QPalette::Highlight, accuracyColour);
    palette.setColor(QPalette::LinkVisited, medianColour);
    chart.setPalette(palette);
    // Five days over 400 columns leave a missed day much wider than the 15 columns the helper
    // bridges. A much smaller chart could hide the gap.
    chart.resize(400, 220);
    chart.setDays(points, kMonday, kMonday.addDays(4));

    // Grabbing renders the widget into a pixmap, so this test needs no window on the screen.
    const QImage image = chart.grab().toImage();
    QCOMPARE(stretchesOf(image, accuracyColour), accuracyStretches);
    QCOMPARE(stretchesOf(image, medianColour), medianStretches);
}

void tst_StatisticsParts::chartShowsKeyboardFocus()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *before = new QPushButton(QStringLiteral("前"), &window);
    auto *chart = new DailyChart(&window);
    layout->addWidget(before);
    layout->addWidget(chart);
    // The days are set before the first picture is taken, so new data cannot be what makes the two
    // pictures differ.
    chart->setDays(daysAt({{0, 500}, {1, 800}}), kMonday, kMonday.addDays(4));
    window.show();
    // Keyboard focus is settled only once the window is active. Without the wait the Tab key could
    // be sent before there is a focus to move.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    // Taken while the button has the focus, as the picture to compare with.
    const QImage unfocused = chart->grab().toImage();

    // Tab reaches the chart, which a screen reader then reads, and the eye
    // sees where the keyboard is.
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chart);
    QVERIFY(chart->grab().toImage() != unfocused);
}

void tst_StatisticsParts::unpractisedItemsJoinOnce()
{
    RadicalStats practised;
    practised.item = QStringLiteral("g王.png");
    practised.attempts = 3;
    practised.right = 2;

    // The list repeats f土.png and also names the practised g王.png. The practised row must keep its
    // figures and come first, and the other item must be added once.
    const QVector<RadicalStats> rows = RadicalTableModel::withUnpractised(
        {practised}, {QStringLiteral("f土.png"), QStringLiteral("g王.png"), QStringLiteral("f土.png")});
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).item, QStringLiteral("g王.png"));
    QCOMPARE(rows.at(0).attempts, 3);
    QCOMPARE(rows.at(1).item, QStringLiteral("f土.png"));
    QCOMPARE(rows.at(1).attempts, 0);
    // An invalid date marks an item that has not been answered yet.
    QVERIFY(!rows.at(1).last.isValid());
}

// Entries show the code that the lookup gives, radicals the first letter of their name as a
// capital. An entry the lookup does not know has an empty key cell, and a radical needs no lookup,
// so one from old answers still shows its key.
void tst_StatisticsParts::tableShowsAnEntrysCode_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("key");

    QTest::newRow("an entry") << "常用字500/的" << "的" << "rqyy";
    QTest::newRow("a word") << "常用词/中国" << "中国" << "khlg";
    QTest::newRow("an entry no longer in the library") << "常用字500/了" << "了" << "";
    QTest::newRow("a radical keeps its key") << "g王.png" << "王" << "G";
    QTest::newRow("a radical the library has dropped, from old answers") << "o业.png" << "业" << "O";
    QTest::newRow("the identification key of F") << "f识别码" << "识别码" << "F";
}

void tst_StatisticsParts::tableShowsAnEntrysCode()
{
    QFETCH(QString, item);
    QFETCH(QString, shown);
    QFETCH(QString, key);

    RadicalTableModel model;
    model.setCodeLookup([](const QString &entry) {
        if (entry == QStringLiteral("常用字500/的"))
            return QStringLiteral("rqyy");
        if (entry == QStringLiteral("常用词/中国"))
            return QStringLiteral("khlg");
        // An item without a slash is a radical, for which the model should not ask. If it did and
        // used the answer, this text would turn up in the key cell and fail the comparison.
        return entry.contains(QLatin1Char('/')) ? QString() : QStringLiteral("wrong: asked for a radical");
    });
    RadicalStats row;
    row.item = item;
    model.setRadicals({row});
    QCOMPARE(model.index(0, RadicalTableModel::RadicalColumn).data().toString(), shown);
    QCOMPARE(model.index(0, RadicalTableModel::KeyColumn).data().toString(), key);
}

// The chart and its window are widgets, so the tests need a full QApplication.
QTEST_MAIN(tst_StatisticsParts)
#include "tst_statisticsparts.moc"
