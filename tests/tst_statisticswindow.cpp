/*
 * Tests the practice statistics window from the outside: a test writes answers or text runs to a
 * real record file in a temporary folder, opens a StatisticsWindow on it and reads the figures
 * from child widgets found by object name. RecordFixture owns that record and can write a small
 * fixed history whose totals can be worked out by hand. windowOn pins the library and the date, so
 * that day-based figures such as the streak do not depend on when the tests run. Data mostly goes
 * in before the window is made, because a window that is not shown does not refresh itself. The
 * fixture has to outlive the window, which is given a pointer to its record.
 */
#include "modaldriver.h"
#include "record/answerrecord.h"
#include "record/recordstatistics.h"
#include "statistics/statisticswindow.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "statistics/dailychart.h"

#include <algorithm>
#include <memory>

namespace {

const QString kLibrary = QStringLiteral("五笔86");
const QString kOtherLibrary = QStringLiteral("仓颉");
// The expected dates, date ranges and streaks further down are worked out from this day. Moving it
// means recalculating them: kToday - 29 is 11 April and, 2024 being a leap year, kToday - 100 is
// 31 January.
const QDate kToday(2024, 5, 10);

// A record in a temporary folder, and answers written to it at local times.
class RecordFixture
{
public:
    RecordFixture()
    {
        // QVERIFY and QCOMPARE expand to a plain return on failure, which a constructor and the
        // void helpers below allow. In a function that returns a value they would not compile.
        QVERIFY(dir.isValid());
        QCOMPARE(record.open(dir.filePath(QStringLiteral("record.sqlite"))), AnswerRecord::OpenResult::Opened);
    }
    Q_DISABLE_COPY(RecordFixture)

    void add(const QString &library, const QDate &day, const QTime &time, const QString &item, const QString &typed,
             Answer::Kind kind, int reactionMs = -1)
    {
        // An item is named by its key, the radical and a file extension, so item.left(1) is the
        // key expected: "g王.png" expects "g". Times are given as local time and stored as UTC, so
        // the day an answer counts for depends on the window turning them back to local time. A
        // reactionMs of -1, the default, stands for an answer without a measured time; such an
        // answer counts towards accuracy but not towards the median.
        Answer answer;
        answer.when = QDateTime(day, time).toUTC();
        answer.library = library;
        answer.set = QStringLiteral("全部字根");
        answer.item = item;
        answer.expected = item.left(1);
        answer.typed = typed;
        answer.kind = kind;
        answer.reactionMs = reactionMs;
        QVERIFY(record.add(answer));
    }

    void right(const QDate &day, const QTime &time, const QString &item, int reactionMs = -1)
    {
        // Typing the item's first character is what makes the answer right, as add() expects that
        // same character. wrong() takes the typed key from the caller and leaves the reaction time
        // at -1, so medians in these tests come from right answers.
        add(kLibrary, day, time, item, item.left(1), Answer::Kind::Right, reactionMs);
    }
    void wrong(const QDate &day, const QTime &time, const QString &item, const QString &typed)
    {
        add(kLibrary, day, time, item, typed, Answer::Kind::Wrong);
    }

    // Four days of practice up to kToday, with kToday - 3 missed:
    //   大 d: 2 answers, 2 right (905 ms), last 10:07 today
    //   王 g: 7 answers, 3 right (505, 805, 1005 ms), last 10:06 today
    //   土 f: 5 answers, 3 right (405, 605, 705 ms), last 10:05 today
    // Pressed instead: 王 f three times, 土 d twice, 王 nothing once.
    void addPractice()
    {
        // The totals that the tests expect follow from these lines. Today has one skip, five wrong
        // and three right answers, and the skip is not counted: 3 of 8 is 37.5%, and the median of
        // 405, 505 and 905 is 505 ms. Over the whole history it is 8 right of 14, or 57.1%, and
        // the seven measured times from 405 to 1005 have 705 in the middle. Changing a line here
        // changes expectations in many tests.
        const QString wang = QStringLiteral("g王.png");
        const QString tu = QStringLiteral("f土.png");
        const QString da = QStringLiteral("d大.png");
        right(kToday.addDays(-4), QTime(20, 0), da);
        right(kToday.addDays(-2), QTime(9, 0), wang, 805);
        wrong(kToday.addDays(-2), QTime(9, 1), wang, QStringLiteral("f"));
        right(kToday.addDays(-1), QTime(9, 0), tu, 605);
        right(kToday.addDays(-1), QTime(9, 1), wang, 1005);
        right(kToday.addDays(-1), QTime(9, 2), tu, 705);
        // A skip is stored with nothing typed but is left out of the answer counts and of the list
        // of confusions. The wrong answer at 10:02 also has nothing typed, yet it does count and
        // is listed as a key without a character.
        add(kLibrary, kToday, QTime(9, 59), wang, QString(), Answer::Kind::Skip);
        wrong(kToday, QTime(10, 0), wang, QStringLiteral("f"));
        wrong(kToday, QTime(10, 1), wang, QStringLiteral("f"));
        wrong(kToday, QTime(10, 2), wang, QString());
        wrong(kToday, QTime(10, 3), tu, QStringLiteral("d"));
        wrong(kToday, QTime(10, 4), tu, QStringLiteral("d"));
        right(kToday, QTime(10, 5), tu, 405);
        right(kToday, QTime(10, 6), wang, 505);
        right(kToday, QTime(10, 7), da, 905);
        // Another library's answers count nowhere here.
        add(kOtherLibrary, kToday, QTime(11, 0), QStringLiteral("a日.png"), QStringLiteral("b"), Answer::Kind::Wrong);
        add(kOtherLibrary, kToday, QTime(11, 1), QStringLiteral("a日.png"), QStringLiteral("a"), Answer::Kind::Right, 305);
    }

    // The keys of an entry of a character set, a second apart, each taking
    // keyMs: "r q y y", or "k h g!l l g" with g pressed where l was expected.
    void entry(const QDate &day, const QTime &time, const QString &item, const QString &keys, int keyMs)
    {
        // Every token becomes one stored answer. The position moves on after a right key and stays
        // after a wrong one, so "k h g!l l g" gives positions 0, 1, 2, 2, 3: the slip and its
        // correction share position 2, which the window shows as the third key.
        const QStringList tokens = keys.split(QLatin1Char(' '));
        bool clean = true;
        int position = 0;
        for (int i = 0; i < tokens.size(); ++i) {
            Answer answer;
            answer.when = QDateTime(day, time.addSecs(i)).toUTC();
            answer.library = kLibrary;
            answer.set = item.section(QLatin1Char('/'), 0, 0);
            answer.item = item;
            answer.position = position;
            answer.reactionMs = keyMs;
            // A token without "!" yields itself from both calls, so typed equals expected and the
            // answer is right. "g!l" yields "g" as typed and "l" as expected.
            answer.typed = tokens[i].section(QLatin1Char('!'), 0, 0);
            answer.expected = tokens[i].section(QLatin1Char('!'), -1);
            answer.kind = answer.typed == answer.expected ? Answer::Kind::Right : Answer::Kind::Wrong;
            if (answer.kind == Answer::Kind::Wrong)
                clean = false;
            else
                ++position;
            // The last token alone completes the entry, which is what makes it count as one whole
            // entry. Once a key was wrong, clean stays false for the remaining keys, so the
            // completing answer carries the verdict on the entire entry. entryMs covers all
            // tokens, slips included: five keys of 500 ms make 2500 ms.
            answer.completesEntry = i == tokens.size() - 1;
            answer.entryClean = clean;
            answer.entryMs = keyMs * int(tokens.size());
            QVERIFY(record.add(answer));
        }
    }

    // 的 clean today in 2 s; 中国 yesterday in 2.5 s with g pressed for its third key l.
    void addEntries()
    {
        entry(kToday, QTime(11, 0), QStringLiteral("常用字500/的"), QStringLiteral("r q y y"), 500);
        entry(kToday.addDays(-1), QTime(11, 0), QStringLiteral("常用词/中国"), QStringLiteral("k h g!l l g"), 500);
    }

    // A run through text that ended at a local time after typing characters
    // in ms; the keys right and wrong.
    void textRun(const QString &library, const QDate &day, const QTime &ended, const QString &text, int characters,
                 qint64 ms, int right, int wrong, bool finished)
    {
        TextRun run;
        // The start is derived from the end, so the span between the two equals ms. done and total
        // are filled in as if half of the text had been typed, whatever finished says; the tests
        // look at characters, ms, the key counts and finished.
        run.ended = QDateTime(day, ended).toUTC();
        run.started = run.ended.addMSecs(-ms);
        run.library = library;
        run.text = text;
        run.characters = characters;
        run.done = characters;
        run.total = 2 * characters;
        run.rightKeys = right;
        run.wrongKeys = wrong;
        run.ms = ms;
        run.finished = finished;
        QVERIFY(record.addTextRun(run));
    }

    // 静夜思 twice (yesterday 30 字/分, today 60 字/分 to its end), 登高 once
    // two days ago; 仓颉's run counts nowhere here.
    void addTextRuns()
    {
        // Speeds are characters times 60000 / ms: 40 in 60 s is 40 a minute, 15 in 30 s is 30, and
        // 20 in 20 s is 60. Accuracy is right keys out of right and wrong together: 38 of 40 is
        // 95.0%, 78 of 80 is 97.5%.
        textRun(kLibrary, kToday.addDays(-2), QTime(20, 0), QStringLiteral("登高.text"), 40, 60000, 38, 2, false);
        textRun(kLibrary, kToday.addDays(-1), QTime(9, 0), QStringLiteral("静夜思.text"), 15, 30000, 60, 4, false);
        textRun(kLibrary, kToday, QTime(9, 0), QStringLiteral("静夜思.text"), 20, 20000, 78, 2, true);
        textRun(kOtherLibrary, kToday, QTime(10, 0), QStringLiteral("將進酒.text"), 90, 60000, 90, 0, true);
    }

    // The folder is declared before the record, so the record is destroyed first and the folder is
    // removed after it. The other way round, the folder would be removed while the database in it
    // might still be open.
    QTemporaryDir dir;
    AnswerRecord record;
};

QString labelText(const QWidget &window, const char *name)
{
    // A missing label gives a text that names it instead of a null pointer, so the QCOMPARE that
    // called this fails with the name of the label in its message.
    const auto *label = window.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QStringList column(const QAbstractItemModel &model, int column)
{
    // Reads through the view's model, so the rows come in the order the user sees after sorting.
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

QStringList objectNames(const QList<QWidget *> &widgets)
{
    QStringList names;
    // A null entry is kept as "<nothing>" so that the list keeps its length and a comparison shows
    // at which step no widget had the focus.
    for (const QWidget *widget : widgets)
        names << (widget ? widget->objectName() : QStringLiteral("<nothing>"));
    return names;
}

// A window on the record, with today pinned and the library chosen.
std::unique_ptr<StatisticsWindow> windowOn(AnswerRecord &record, const QDate &today = kToday)
{
    // The window gets a pointer to the record, so the caller's record must live longer than the
    // returned window; tests do this by declaring the fixture first. The lambda copies the date
    // because the window can ask for it again on later refreshes, when the reference parameter is
    // long gone.
    auto window = std::make_unique<StatisticsWindow>(&record);
    window->setToday([today] { return today; });
    window->setLibrary(kLibrary);
    return window;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row and reads its values with QFETCH. Tests
// share no state here: each builds its own record, so they can be reordered or run alone.
class tst_StatisticsWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensBesideThePracticeWindow();
    void showsTodayAllTimeAndStreak_data();
    void showsTodayAllTimeAndStreak();
    void showsEntrySpeedForCharacterSets_data();
    void showsEntrySpeedForCharacterSets();
    void listsEntriesWithTheirCodes();
    void chartSpansLastMonthOrEveryDay();
    void tableSortsByEachColumn_data();
    void tableSortsByEachColumn();
    void tableShowsEachRadicalsFigures();
    void confusionsMostFrequentFirst();
    void followsNewAnswersOfItsLibrary();
    void hiddenWindowCatchesUpWhenShown();
    void exportWritesTheLibrarysRecord();
    void failedExportIsReported();
    void cancelledExportIsReported();
    void clearsOnlyAfterConfirmation_data();
    void clearsOnlyAfterConfirmation();
    void saysWhenAnswersAreNotRecorded_data();
    void saysWhenAnswersAreNotRecorded();
    void showsNamesExactly();
    void everyControlHasAChineseName();
    void tabLeavesTheTable_data();
    void tabLeavesTheTable();
    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void chartReadsOutItsDays();
    void arrowKeysChooseTheRange();
    void listsTheTextsTyped();
    void saysSoWhenNoTextWasTyped();
    void followsNewRunsThroughTexts();
};

void tst_StatisticsWindow::opensBesideThePracticeWindow()
{
    RecordFixture fixture;
    QWidget practice;
    practice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&practice));

    // The window is a stack object with a stack parent, so it has to be declared after practice.
    // It is then destroyed first and takes itself off the parent's list of children; in the
    // opposite order the parent would delete an object it does not own.
    StatisticsWindow window(&fixture.record, &practice);
    window.setLibrary(kLibrary);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A window of its own, not a widget inside the practice window, and the
    // practice window still takes input.
    QVERIFY(window.isWindow());
    // Without a frame the system draws no title, so the title has to be set twice: as the window
    // title for the task bar and as the text of lab_Title inside the window. Both are compared
    // below.
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("练习统计"));
    QCOMPARE(labelText(window, "lab_Title"), QStringLiteral("练习统计"));
}

void tst_StatisticsWindow::showsTodayAllTimeAndStreak_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("todayFigures");
    QTest::addColumn<QString>("streak");

    // The history has answers on kToday, the day before and the day before that, with a gap at
    // kToday - 3, hence a streak of 3. One day later the streak still stands, because that day is
    // not over and can still be practised. Two days later a whole day has passed without an answer
    // and the streak is 0. With no answers on the pinned day, accuracy and median show a dash, not
    // zero.
    QTest::newRow("practised today") << kToday << QStringList{"8", "37.5%", "505 ms"} << "连续练习 3 天";
    QTest::newRow("not yet today") << kToday.addDays(1) << QStringList{"0", "—", "—"} << "连续练习 3 天";
    QTest::newRow("a day missed") << kToday.addDays(2) << QStringList{"0", "—", "—"} << "连续练习 0 天";
}

void tst_StatisticsWindow::showsTodayAllTimeAndStreak()
{
    QFETCH(QDate, today);
    QFETCH(QStringList, todayFigures);
    QFETCH(QString, streak);

    RecordFixture fixture;
    fixture.addPractice();
    const auto window = windowOn(fixture.record, today);

    QCOMPARE(labelText(*window, "labTodayAnswers"), todayFigures.at(0));
    QCOMPARE(labelText(*window, "labTodayAccuracy"), todayFigures.at(1));
    QCOMPARE(labelText(*window, "labTodayMedian"), todayFigures.at(2));
    // The all-time figures are the same in each row, since moving the pinned day changes neither
    // the number of answers nor their times.
    QCOMPARE(labelText(*window, "labAllAnswers"), QStringLiteral("14"));
    QCOMPARE(labelText(*window, "labAllAccuracy"), QStringLiteral("57.1%"));
    QCOMPARE(labelText(*window, "labAllMedian"), QStringLiteral("705 ms"));
    QCOMPARE(labelText(*window, "labStreak"), streak);
}

void tst_StatisticsWindow::showsEntrySpeedForCharacterSets_data()
{
    QTest::addColumn<bool>("entries");
    QTest::addColumn<QStringList>("figures"); // today's 字/分 and 整词正确率, then all time's

    QTest::newRow("radicals only") << false << QStringList();
    // Today 的 in 2 s; all time also 中国, two characters in 2.5 s, with a slip.
    QTest::newRow("with character sets") << true << QStringList{"30.0", "100.0%", "40.0", "50.0%"};
}

void tst_StatisticsWindow::showsEntrySpeedForCharacterSets()
{
    QFETCH(bool, entries);
    QFETCH(QStringList, figures);

    RecordFixture fixture;
    fixture.addPractice();
    if (entries)
        fixture.addEntries();
    const auto window = windowOn(fixture.record);

    const char *const names[] = {"labCharactersPerMinuteCaption", "labEntryAccuracyCaption",
                                 "labTodayCharactersPerMinute", "labTodayEntryAccuracy",
                                 "labAllCharactersPerMinute", "labAllEntryAccuracy"};
    for (const char *name : names) {
        const auto *label = window->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        // isVisibleTo asks whether the label would be visible if the window were shown, so this
        // works on a window that is never shown. isVisible() would be false for all of them. The
        // label's name is the failure message because the loop would otherwise not tell which one
        // failed.
        QVERIFY2(label->isVisibleTo(window.get()) == entries, name);
    }
    if (entries) {
        QCOMPARE(labelText(*window, "labCharactersPerMinuteCaption"), QStringLiteral("字/分"));
        QCOMPARE(labelText(*window, "labEntryAccuracyCaption"), QStringLiteral("整词正确率"));
        // The extra parentheses are needed: braces do not shield commas from the preprocessor, so
        // QCOMPARE would otherwise see too many arguments. The same goes for the other lists
        // written inside QCOMPARE.
        QCOMPARE((QStringList{labelText(*window, "labTodayCharactersPerMinute"),
                              labelText(*window, "labTodayEntryAccuracy"),
                              labelText(*window, "labAllCharactersPerMinute"),
                              labelText(*window, "labAllEntryAccuracy")}),
                 figures);
    }
    // Another library of radicals alone hides them again.
    window->setLibrary(kOtherLibrary);
    // The other library's answers come from add(), which completes no entry, so there is no entry
    // speed to show. Calling setLibrary on the open window must take the labels away again, not
    // just leave them with old figures.
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("labAllCharactersPerMinute"))->isVisibleTo(window.get()));
}

void tst_StatisticsWindow::listsEntriesWithTheirCodes()
{
    RecordFixture fixture;
    fixture.addPractice();
    fixture.addEntries();
    const auto window = windowOn(fixture.record);
    window->setCodeLookup([](const QString &item) {
        return item == QStringLiteral("常用字500/的") ? QStringLiteral("rqyy")
             : item == QStringLiteral("常用词/中国") ? QStringLiteral("khlg")
                                                     : QString();
    });
    auto *table = window->findChild<QTableView *>(QStringLiteral("tableRadicals"));
    // Sorting by name puts 中 (U+4E2D), 土 (U+571F), 大 (U+5927), 王 (U+738B) and 的 (U+7684) in the
    // order of their code points, which mixes entries and radicals in one table. Radicals show
    // their key in upper case as code, entries show what the lookup returned.
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);

    QStringList shown;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        shown << table->model()->index(row, 0).data().toString() + QLatin1Char(' ')
                     + table->model()->index(row, 1).data().toString() + QLatin1Char(' ')
                     + table->model()->index(row, 2).data().toString() + QLatin1Char(' ')
                     + table->model()->index(row, 3).data().toString();
    }
    // Entries count whole entries: 中国 once, with a slip.
    QCOMPARE(shown, (QStringList{"中国 khlg 1 0.0%", "土 F 5 60.0%", "大 D 2 100.0%", "王 G 7 42.9%",
                                 "的 rqyy 1 100.0%"}));

    const auto *list = window->findChild<QListView *>(QStringLiteral("listConfusions"));
    // The slip in 中国 is reported by its place in the code: it was stored at position 2, shown as
    // key 3, with l expected and g pressed. A radical has a single key, so its line names just
    // that key.
    QCOMPARE(column(*list->model(), 0),
             (QStringList{"王 (G) → F: 3 次", "土 (F) → D: 2 次", "王 (G) → （无字符）: 1 次",
                          "中国 khlg：第3键 l → g：1 次"}));
}

void tst_StatisticsWindow::chartSpansLastMonthOrEveryDay()
{
    RecordFixture fixture;
    fixture.addPractice();
    fixture.right(kToday.addDays(-100), QTime(8, 0), QStringLiteral("g王.png"), 1505);
    const auto window = windowOn(fixture.record);
    const auto *chart = window->findChild<DailyChart *>(QStringLiteral("dailyChart"));
    QVERIFY(chart);

    // The range includes both ends, so 30 days start at kToday - 29. Points exist for days with
    // answers, not for the gaps between them: kToday - 4, - 2, - 1 and kToday make 4, and the
    // answer 100 days back becomes the fifth once the range covers it.
    QCOMPARE(chart->from(), kToday.addDays(-29));
    QCOMPARE(chart->to(), kToday);
    QCOMPARE(chart->points().size(), 4);

    window->findChild<QRadioButton *>(QStringLiteral("rbtnAllDays"))->click();
    QCOMPARE(chart->from(), kToday.addDays(-100));
    QCOMPARE(chart->to(), kToday);
    QCOMPARE(chart->points().size(), 5);
    QCOMPARE(chart->points().first().medianMs, 1505);

    // The choice holds when new answers come in.
    window->refresh();
    QCOMPARE(chart->from(), kToday.addDays(-100));

    window->findChild<QRadioButton *>(QStringLiteral("rbtnLast30"))->click();
    QCOMPARE(chart->from(), kToday.addDays(-29));
    QCOMPARE(chart->points().size(), 4);
}

void tst_StatisticsWindow::tableSortsByEachColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");

    // 言 was never answered; it comes from the library's item list.
    QTest::newRow("radical") << 0 << QStringList{"土", "大", "王", "言"};
    QTest::newRow("key") << 1 << QStringList{"大", "土", "王", "言"};
    QTest::newRow("attempts") << 2 << QStringList{"言", "大", "土", "王"};
    QTest::newRow("accuracy") << 3 << QStringList{"言", "王", "土", "大"};
    QTest::newRow("median") << 4 << QStringList{"言", "土", "王", "大"};
    QTest::newRow("last practised") << 5 << QStringList{"言", "土", "王", "大"};
}

void tst_StatisticsWindow::tableSortsByEachColumn()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);

    RecordFixture fixture;
    fixture.addPractice();
    const auto window = windowOn(fixture.record);
    window->setLibraryItems({"d大.png", "f土.png", "g王.png", "y言.png"});
    auto *table = window->findChild<QTableView *>(QStringLiteral("tableRadicals"));
    QVERIFY(table);
    QVERIFY(table->isSortingEnabled());

    // What a click on the header does.
    table->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    // The leading :: is needed because QFETCH declared a local int named column, which hides the
    // helper function of that name.
    QCOMPARE(::column(*table->model(), 0), ascending);
    table->horizontalHeader()->setSortIndicator(column, Qt::DescendingOrder);
    // Exact reversal is a valid expectation because the columns hold no equal values. With ties, a
    // stable sort would keep equal rows in the same order both ways.
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(::column(*table->model(), 0), descending);

    // A refresh keeps the order the user chose.
    window->refresh();
    QCOMPARE(::column(*table->model(), 0), descending);
}

void tst_StatisticsWindow::tableShowsEachRadicalsFigures()
{
    RecordFixture fixture;
    fixture.addPractice();
    const auto window = windowOn(fixture.record);
    // Just the item that was not answered is passed in. The other three rows come from the record,
    // so the table is the union of both. Sorted by attempts, descending, 王 with 7 is row 0 and 言
    // with 0 is row 3, which the loop below relies on.
    window->setLibraryItems({"y言.png"});
    auto *table = window->findChild<QTableView *>(QStringLiteral("tableRadicals"));
    table->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);

    QStringList headers;
    for (int section = 0; section < table->model()->columnCount(); ++section)
        headers << table->model()->headerData(section, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"字根", "编码", "次数", "正确率", "中位反应", "上次练习"}));

    QStringList wang;
    QStringList never;
    for (int section = 0; section < table->model()->columnCount(); ++section) {
        wang << table->model()->index(0, section).data().toString();
        never << table->model()->index(3, section).data().toString();
    }
    // 王 has 3 right of 7, with times of 505, 805 and 1005 ms. Its skipped answer at 9:59 is not in
    // the 7. The last time is shown in local time, the way the fixture was given it.
    QCOMPARE(wang, (QStringList{"王", "G", "7", "42.9%", "805 ms", "2024-05-10 10:06"}));
    QCOMPARE(never, (QStringList{"言", "Y", "0", "—", "—", "从未练习"}));
}

void tst_StatisticsWindow::confusionsMostFrequentFirst()
{
    RecordFixture fixture;
    fixture.addPractice();
    const auto window = windowOn(fixture.record);
    auto *list = window->findChild<QListView *>(QStringLiteral("listConfusions"));
    QVERIFY(list);

    QCOMPARE(column(*list->model(), 0),
             (QStringList{"王 (G) → F: 3 次", "土 (F) → D: 2 次", "王 (G) → （无字符）: 1 次"}));
    // Each bar is as long as its count against the most frequent one.
    QStringList shares;
    // The model hands the share to whatever paints the bar under Qt::UserRole + 1. It is the count
    // divided by the largest count: 3/3, 2/3 and 1/3. Rounding to two digits allows comparing them
    // as text.
    for (int row = 0; row < list->model()->rowCount(); ++row)
        shares << QString::number(list->model()->index(row, 0).data(Qt::UserRole + 1).toDouble(), 'f', 2);
    QCOMPARE(shares, (QStringList{"1.00", "0.67", "0.33"}));
}

void tst_StatisticsWindow::followsNewAnswersOfItsLibrary()
{
    RecordFixture fixture;
    fixture.addPractice();
    // The pinned day is the real one here, because the answers below are stamped with the current
    // time and have to count as today's. The practice from kToday still counts in the all-time
    // figure, hence 14 + 20 = 34.
    const auto window = windowOn(fixture.record, QDate::currentDate());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The spy is made after the window is shown, so refreshes from opening it are not counted.
    // wait(400) returns false when no signal came in that time, which is how the test proves that
    // nothing happened.
    QSignalSpy refreshes(window.get(), &StatisticsWindow::refreshed);
    QVERIFY(refreshes.isValid());

    // Another library's answers leave the window alone.
    fixture.add(kOtherLibrary, QDate::currentDate(), QTime::currentTime(), QStringLiteral("a日.png"),
                QStringLiteral("a"), Answer::Kind::Right, 300);
    QVERIFY(!refreshes.wait(400));

    // A burst of answers costs one refresh that shows them all.
    for (int i = 0; i < 20; ++i) {
        // i % 4 == 0 holds for 5 of the 20 values, so 15 are right, or 75.0%. The loop does not
        // return to the event loop between answers; they reach the window as one burst.
        Answer answer;
        answer.when = QDateTime::currentDateTimeUtc();
        answer.library = kLibrary;
        answer.item = QStringLiteral("g王.png");
        answer.expected = QStringLiteral("g");
        answer.typed = i % 4 == 0 ? QStringLiteral("f") : QStringLiteral("g");
        answer.kind = i % 4 == 0 ? Answer::Kind::Wrong : Answer::Kind::Right;
        answer.reactionMs = 500;
        QVERIFY(fixture.record.add(answer));
    }
    QVERIFY(refreshes.wait(2000));
    QCOMPARE(labelText(*window, "labTodayAnswers"), QStringLiteral("20"));
    QCOMPARE(labelText(*window, "labTodayAccuracy"), QStringLiteral("75.0%"));
    QCOMPARE(labelText(*window, "labAllAnswers"), QStringLiteral("34"));
    // One more wait after the refresh catches a late second one. The count of 1 also covers the
    // other library's answer from the start of the test.
    QVERIFY(!refreshes.wait(400));
    QCOMPARE(refreshes.count(), 1);
}

void tst_StatisticsWindow::hiddenWindowCatchesUpWhenShown()
{
    RecordFixture fixture;
    const auto window = windowOn(fixture.record);
    // Made after windowOn, so a refresh during setup does not count. The window has not been
    // shown, so a new answer must leave both the signal count and the label as they were.
    QSignalSpy refreshes(window.get(), &StatisticsWindow::refreshed);
    QVERIFY(refreshes.isValid());

    fixture.right(kToday, QTime(12, 0), QStringLiteral("g王.png"), 505);
    QVERIFY(!refreshes.wait(400));
    QCOMPARE(labelText(*window, "labTodayAnswers"), QStringLiteral("0"));

    window->show();
    // There is no wait between show() and this line, so the refresh has to happen within show()
    // itself. The user then does not see old figures first.
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(labelText(*window, "labTodayAnswers"), QStringLiteral("1"));
}

void tst_StatisticsWindow::exportWritesTheLibrarysRecord()
{
    RecordFixture fixture;
    fixture.addPractice();
    const auto window = windowOn(fixture.record);
    const QString path = fixture.dir.filePath(QStringLiteral("导出.csv"));
    QSignalSpy finished(window.get(), &StatisticsWindow::exportFinished);
    QVERIFY(finished.isValid());

    QVERIFY(window->exportTo(path));
    // exportTo returns true once the export has started; the result comes later as the first
    // argument of exportFinished. Reading the file before that signal could meet a file that is
    // not yet complete.
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).value<RecordExport::Outcome>(), RecordExport::Outcome::Written);
    QVERIFY(!window->isExporting());
    QFile file(path);
    QVERIFY(file.open(QFile::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(content.mid(3)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A header, then the library's 15 answers with the skip; nothing of the other library.
    QCOMPARE(lines.size(), 16);
    QVERIFY(lines.at(1).contains(QStringLiteral("大")));
    QVERIFY(!content.contains(kOtherLibrary.toUtf8()));
}

void tst_StatisticsWindow::failedExportIsReported()
{
    RecordFixture fixture;
    fixture.addPractice();
    const auto window = windowOn(fixture.record);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString path = fixture.dir.filePath(QStringLiteral("没有的文件夹/导出.csv"));
    QSignalSpy finished(window.get(), &StatisticsWindow::exportFinished);

    // The driver has to exist before the export starts, so that it is in place when the message
    // box opens. It is given one step, leaving by btnOk, and notes what it saw in sightings.
    // Starting the export still succeeds: the folder that does not exist is reported through the
    // signal and the box, not by the return value.
    ModalDriver driver({ModalDriver::leaveBy(Exit::click("btnOk"))});
    QVERIFY(window->exportTo(path));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).value<RecordExport::Outcome>(), RecordExport::Outcome::Failed);
    QCOMPARE(driver.sightings.size(), 1);
    QCOMPARE(driver.sightings.at(0).titleBar, QStringLiteral("错误"));
    QVERIFY2(driver.sightings.at(0).message.startsWith(QStringLiteral("导出失败。")),
             qPrintable(driver.sightings.at(0).message));
    QVERIFY(!QFile::exists(path));
}

void tst_StatisticsWindow::cancelledExportIsReported()
{
    RecordFixture fixture;
    // Enough answers that the export is still running when 取消 is clicked.
    QVector<Answer> many;
    for (int i = 0; i < 50000; ++i) {
        Answer answer;
        // Ten answers share a second, so the 50000 span 5000 seconds from 8:00. addAll stores them
        // in one call.
        answer.when = QDateTime(kToday, QTime(8, 0)).toUTC().addSecs(i / 10);
        answer.library = kLibrary;
        answer.set = QStringLiteral("全部字根");
        answer.item = QStringLiteral("g王.png");
        answer.expected = answer.typed = QStringLiteral("g");
        answer.reactionMs = 400;
        many << answer;
    }
    QVERIFY(fixture.record.addAll(many));
    const auto window = windowOn(fixture.record);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString path = fixture.dir.filePath(QStringLiteral("导出.csv"));
    const QByteArray earlier("an earlier export\r\n");
    {
        // The inner scope closes the file, which flushes it, before the export is given the same
        // path. Its content is compared at the end to show that a cancelled export leaves an
        // existing file as it was.
        QFile file(path);
        QVERIFY(file.open(QFile::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
    }
    auto *exportButton = window->findChild<QPushButton *>(QStringLiteral("btnExport"));
    QVERIFY(exportButton);
    QSignalSpy finished(window.get(), &StatisticsWindow::exportFinished);

    ModalDriver driver({ModalDriver::leaveBy(Exit::click("btnOk"))});
    QVERIFY(window->exportTo(path));
    QVERIFY(window->isExporting());
    QVERIFY(!exportButton->isEnabled());
    // While one export runs, a second is refused with false, and the file it named must not
    // appear.
    QVERIFY(!window->exportTo(fixture.dir.filePath(QStringLiteral("second.csv"))));
    QWidget *progress = nullptr;
    // The progress dialog is a window of its own, so it is looked up among the application's
    // top-level widgets by object name. From exportTo to the click on its button the test does not
    // go back to the event loop itself.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("ExportProgressDialog"))
            progress = widget;
    QVERIFY(progress);
    auto *cancel = progress->findChild<QPushButton *>(QStringLiteral("btnCancel"));
    QVERIFY(cancel);
    cancel->click();

    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).value<RecordExport::Outcome>(), RecordExport::Outcome::Cancelled);
    QCOMPARE(driver.sightings.size(), 1);
    QCOMPARE(driver.sightings.at(0).titleBar, QStringLiteral("提示"));
    QVERIFY2(driver.sightings.at(0).message.startsWith(QStringLiteral("导出已取消")),
             qPrintable(driver.sightings.at(0).message));
    QFile file(path);
    QVERIFY(file.open(QFile::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    // filter() keeps names that contain ".csv" anywhere, and hidden files are listed too. A
    // partial file left beside the target would therefore show up even with a further suffix,
    // while the record's own database is left out.
    QCOMPARE(QDir(fixture.dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".csv")),
             QStringList{QStringLiteral("导出.csv")});
    QVERIFY(exportButton->isEnabled());
    QVERIFY(!QFile::exists(fixture.dir.filePath(QStringLiteral("second.csv"))));
}

void tst_StatisticsWindow::clearsOnlyAfterConfirmation_data()
{
    QTest::addColumn<Exit>("exit");
    QTest::addColumn<bool>("cleared");

    // Four ways to leave the question, of which btnOk alone clears. Escape and the close button in
    // the title bar have to count as a no.
    QTest::newRow("yes") << Exit::click("btnOk") << true;
    QTest::newRow("no") << Exit::click("btnCancel") << false;
    QTest::newRow("escape") << Exit::press(Qt::Key_Escape) << false;
    QTest::newRow("title-bar close") << Exit::click("btnMenu_Close") << false;
}

void tst_StatisticsWindow::clearsOnlyAfterConfirmation()
{
    QFETCH(Exit, exit);
    QFETCH(bool, cleared);

    RecordFixture fixture;
    fixture.addPractice();
    const auto window = windowOn(fixture.record);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    ModalDriver driver({ModalDriver::leaveBy(exit)});
    // The driver is made first because the click opens the question and comes back after it was
    // closed. That is why sightings can be checked on the next line without waiting.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btnClear")), Qt::LeftButton);
    QCOMPARE(driver.sightings.size(), 1);
    QCOMPARE(driver.sightings.at(0).className, QStringLiteral("frmMessageBox"));
    QCOMPARE(driver.sightings.at(0).titleBar, QStringLiteral("询问"));

    // Reading the record directly shows that the answers are gone from storage, not just from the
    // labels. The 2 answers of the other library must survive a clear, as it applies to the
    // library on display.
    const RecordStatistics statistics(fixture.record);
    QCOMPARE(statistics.allTime(kLibrary).answers, cleared ? 0 : 14);
    QCOMPARE(labelText(*window, "labAllAnswers"), cleared ? QStringLiteral("0") : QStringLiteral("14"));
    QCOMPARE(window->findChild<QListView *>(QStringLiteral("listConfusions"))->model()->rowCount(), cleared ? 0 : 3);
    QCOMPARE(statistics.allTime(kOtherLibrary).answers, 2);
}

void tst_StatisticsWindow::saysWhenAnswersAreNotRecorded_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("recording");

    QTest::newRow("recording") << "record.sqlite" << true;
    // The place decides how the record ends up: opened normally, not opened at all, or asked to
    // open in a "folder" that is really a regular file, where no database can be created.
    QTest::newRow("never opened") << "" << false;
    QTest::newRow("folder is a file") << "a-file/record.sqlite" << false;
}

void tst_StatisticsWindow::saysWhenAnswersAreNotRecorded()
{
    QFETCH(QString, place);
    QFETCH(bool, recording);

    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("a-file")));
    QVERIFY(blocker.open(QFile::WriteOnly));
    blocker.close();
    AnswerRecord record;
    if (!place.isEmpty())
        record.open(dir.filePath(place));
    QCOMPARE(record.isRecording(), recording);

    const auto window = windowOn(record);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const auto *notice = window->findChild<QLabel *>(QStringLiteral("labNotRecording"));
    QVERIFY(notice);
    // isVisible() is right here, unlike in tests that do not show their window, because the window
    // is on screen by now.
    QCOMPARE(notice->isVisible(), !recording);
    if (!recording) {
        QVERIFY(!notice->text().isEmpty());
        QVERIFY2(notice->text().contains(QStringLiteral("不会被记录")), qPrintable(notice->text()));
        QCOMPARE(notice->textFormat(), Qt::PlainText);
    }
    // The window still works on what there is.
    QCOMPARE(labelText(*window, "labAllAnswers"), QStringLiteral("0"));
}

void tst_StatisticsWindow::showsNamesExactly()
{
    RecordFixture fixture;
    // The names hold markup, quotes, a pipe, an ampersand and a character outside the basic plane,
    // which takes two UTF-16 units. A label that guessed its format would render <b> as bold;
    // plain text shows it as typed.
    const QString library = QStringLiteral("<b>库</b> \"引号\" | & 𠀀");
    const QString item = QStringLiteral("g<i>&\"|𠀀.png");
    fixture.add(library, kToday, QTime(9, 0), item, QStringLiteral("<"), Answer::Kind::Wrong);
    fixture.add(library, kToday, QTime(9, 1), item, QStringLiteral("g"), Answer::Kind::Right, 505);

    StatisticsWindow window(&fixture.record);
    window.setToday([] { return kToday; });
    window.setLibrary(library);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto *libraryLabel = window.findChild<QLabel *>(QStringLiteral("labLibrary"));
    QCOMPARE(libraryLabel->text(), QStringLiteral("字根库：") + library);
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->objectName() != QLatin1String("lab_Title") && label->objectName() != QLatin1String("lab_Ico"))
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }
    const auto *table = window.findChild<QTableView *>(QStringLiteral("tableRadicals"));
    // The display drops the leading key and the extension from the item, even when the radical's
    // part looks like markup. The tooltip keeps the full item name.
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("<i>&\"|𠀀"));
    QCOMPARE(table->model()->index(0, 0).data(Qt::ToolTipRole).toString(), item);
    const auto *list = window.findChild<QListView *>(QStringLiteral("listConfusions"));
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("<i>&\"|𠀀 (G) → <: 1 次"));
    QCOMPARE(labelText(window, "labAllAnswers"), QStringLiteral("2"));
}

void tst_StatisticsWindow::everyControlHasAChineseName()
{
    RecordFixture fixture;
    const auto window = windowOn(fixture.record);
    QList<QWidget *> controls;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(window.get()))
            controls << button;
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
        if (view->isVisibleTo(window.get()))
            controls << view;
    // The chart is neither a button nor an item view, so the two loops miss it and it is added by
    // name. The minimum of 6 keeps the test from passing on a nearly empty list.
    controls << window->findChild<DailyChart *>(QStringLiteral("dailyChart"));
    QVERIFY(controls.size() >= 6);

    // The range is the block of CJK unified ideographs. One such character anywhere in the
    // accessible name is enough.
    const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    for (const QWidget *control : controls)
        QVERIFY2(chinese.match(control->accessibleName()).hasMatch(),
                 qPrintable(QLatin1String(control->metaObject()->className()) + QLatin1Char(' ') + control->objectName()));
}

void tst_StatisticsWindow::tabLeavesTheTable_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("next");

    // The modifiers travel through the table as int and are turned back into Qt::KeyboardModifiers
    // in the test.
    QTest::newRow("Tab: on to the keys pressed instead") << int(Qt::NoModifier) << "listConfusions";
    QTest::newRow("Shift+Tab: back to the chart") << int(Qt::ShiftModifier) << "dailyChart";
}

void tst_StatisticsWindow::tabLeavesTheTable()
{
    QFETCH(int, modifiers);
    QFETCH(QString, next);

    RecordFixture fixture;
    fixture.addPractice();
    const auto window = windowOn(fixture.record);
    window->show();
    // Focus needs an active window, so exposed is not enough here: QApplication::focusWidget() is
    // null while no window of the application is active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *table = window->findChild<QTableView *>(QStringLiteral("tableRadicals"));
    QVERIFY(table);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));

    // The arrow keys move inside the table, Tab out of it.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 1);
    QCOMPARE(QApplication::focusWidget(), table);
    // QTableView by default uses Tab to walk from cell to cell, which would trap a keyboard user
    // in the table; this test holds that behaviour off. Qt treats Key_Tab with Shift as a step
    // backwards, so one key serves both rows.
    QTest::keyClick(table, Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
}

void tst_StatisticsWindow::tabFollowsTheScreen_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");

    // Of the two range buttons only the chosen one is a stop; the arrow keys
    // choose the other.
    const QStringList answers{"qt_tabwidget_tabbar", "rbtnLast30", "dailyChart", "tableRadicals", "listConfusions",
                              "btnExport", "btnClear"};
    const QStringList texts{"qt_tabwidget_tabbar", "rbtnLast30", "textChart", "tableTextDays", "tableTexts", "btnExport", "btnClear"};
    QTest::newRow("answers, Tab") << true << 0 << answers;
    QTest::newRow("answers, Shift+Tab") << false << 0 << answers;
    QTest::newRow("texts, Tab") << true << 1 << texts;
    QTest::newRow("texts, Shift+Tab") << false << 1 << texts;
}

void tst_StatisticsWindow::tabFollowsTheScreen()
{
    QFETCH(bool, forward);
    QFETCH(int, page);
    QFETCH(QStringList, order);

    RecordFixture fixture;
    fixture.addPractice();
    // The runs are needed for the second page: without them it shows a sentence in place of its
    // chart and tables, and those would not be stops.
    fixture.addTextRuns();
    const auto window = windowOn(fixture.record);
    window->findChild<QTabWidget *>(QStringLiteral("tabsFigures"))->setCurrentIndex(page);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // What the keyboard can reach, as the eye reads it: row by row, and
    // left to right within a row.
    QList<QWidget *> stops;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // A widget with a proxy hands its focus on: the tabs to their bar.
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0
            && !widget->focusProxy())
            stops << widget;
    }
    // Positions are mapped to the window because pos() is relative to the parent, and the widgets
    // have different parents. Two widgets count as one row when their top edges are equal.
    const auto place = [&window](const QWidget *widget) { return widget->mapTo(window.get(), QPoint(0, 0)); };
    std::sort(stops.begin(), stops.end(), [&place](const QWidget *a, const QWidget *b) {
        const QPoint atA = place(a);
        const QPoint atB = place(b);
        return atA.y() != atB.y() ? atA.y() < atB.y() : atA.x() < atB.x();
    });
    QCOMPARE(objectNames(stops), order);

    // A round from the first stop meets every stop once, in that order.
    QList<QWidget *> expected = stops;
    // Going backwards also starts at the first stop, so that one stays in place and the rest is
    // reversed: the tab bar, then btnClear, btnExport and so on up to rbtnLast30.
    if (!forward)
        std::reverse(expected.begin() + 1, expected.end());
    stops.first()->setFocus(Qt::TabFocusReason);
    QList<QWidget *> met;
    // The round ends when the focus is back at the first stop. If it gets stuck elsewhere, the
    // size check ends the loop after one stop too many, with 7 stops at 8, and the comparison
    // below fails on the longer list.
    do {
        met << QApplication::focusWidget();
        QVERIFY(met.last());
        QTest::keyClick(met.last(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
    } while (QApplication::focusWidget() != stops.first() && met.size() <= stops.size());
    QCOMPARE(objectNames(met), objectNames(expected));
}

void tst_StatisticsWindow::chartReadsOutItsDays()
{
    RecordFixture fixture;
    fixture.addPractice();
    fixture.right(kToday.addDays(-100), QTime(8, 0), QStringLiteral("g王.png"), 1505);
    const auto window = windowOn(fixture.record);
    auto *chart = window->findChild<DailyChart *>(QStringLiteral("dailyChart"));
    QVERIFY(chart);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(chart);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Chart);
    // The text is asked for again on each call, so later checks see the current description and
    // not a copy from the start.
    const auto lines = [face] { return face->text(QAccessible::Description).split(QLatin1Char('\n')); };

    // What the chart shows of the last 30 days, with the words of the window.
    QCOMPARE(lines(), (QStringList{"4月11日至5月10日：练习 4 天",
                                   "5月6日：正确率 100.0%，中位反应 —，1 次",
                                   "5月8日：正确率 50.0%，中位反应 805 ms，2 次",
                                   "5月9日：正确率 100.0%，中位反应 705 ms，3 次",
                                   "5月10日：正确率 37.5%，中位反应 505 ms，8 次"}));

    // The description follows the chart.
    window->findChild<QRadioButton *>(QStringLiteral("rbtnAllDays"))->click();
    QCOMPARE(lines().first(), QStringLiteral("1月31日至5月10日：练习 5 天"));
    QCOMPARE(lines().at(1), QStringLiteral("1月31日：正确率 100.0%，中位反应 1505 ms，1 次"));
    // The window is hidden and does not follow the record, hence the explicit refresh(). The added
    // answer is wrong and untimed: 3 right of 9 is 33.3%, while the median stays at 505 ms.
    fixture.wrong(kToday, QTime(11, 0), QStringLiteral("g王.png"), QStringLiteral("f"));
    window->refresh();
    QCOMPARE(lines().last(), QStringLiteral("5月10日：正确率 33.3%，中位反应 505 ms，9 次"));
}

void tst_StatisticsWindow::arrowKeysChooseTheRange()
{
    RecordFixture fixture;
    fixture.addPractice();
    const auto window = windowOn(fixture.record);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *last30 = window->findChild<QRadioButton *>(QStringLiteral("rbtnLast30"));
    auto *allDays = window->findChild<QRadioButton *>(QStringLiteral("rbtnAllDays"));
    last30->setFocus(Qt::TabFocusReason);

    // The other range is no Tab stop, yet the arrow keys reach it, and the
    // Tab stop follows the choice.
    QTest::keyClick(last30, Qt::Key_Right);
    QVERIFY(allDays->isChecked());
    QCOMPARE(QApplication::focusWidget(), allDays);
    // The Tab stop moves with the checked button, so the pair takes one stop in the round that
    // tabFollowsTheScreen walks.
    QVERIFY((allDays->focusPolicy() & Qt::TabFocus) != 0);
    QVERIFY((last30->focusPolicy() & Qt::TabFocus) == 0);
    QTest::keyClick(allDays, Qt::Key_Left);
    QVERIFY(last30->isChecked());
    QCOMPARE(QApplication::focusWidget(), last30);
}

void tst_StatisticsWindow::listsTheTextsTyped()
{
    RecordFixture fixture;
    fixture.addPractice();
    fixture.addTextRuns();
    const auto window = windowOn(fixture.record);
    // The page has to be chosen first. isVisibleTo is false for widgets on a page that is not
    // current, whatever their own state.
    window->findChild<QTabWidget *>(QStringLiteral("tabsFigures"))->setCurrentIndex(1);

    const auto *table = window->findChild<QTableView *>(QStringLiteral("tableTexts"));
    QVERIFY(table);
    QVERIFY(table->isVisibleTo(window.get()));
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("labNoTexts"))->isVisibleTo(window.get()));
    // The latest typed first, by name; runs, finished, best, latest, accuracy.
    QCOMPARE(column(*table->model(), 0), (QStringList{"静夜思", "登高"}));
    QCOMPARE(column(*table->model(), 1), (QStringList{"2", "1"}));
    QCOMPARE(column(*table->model(), 2), (QStringList{"1", "0"}));
    QCOMPARE(column(*table->model(), 3), (QStringList{"60.0", "40.0"}));
    QCOMPARE(column(*table->model(), 4), (QStringList{"60.0", "40.0"}));
    // Accuracy belongs to the latest run: 78 of 80 keys is 97.5%. Both runs of 静夜思 taken together
    // would give 138 of 144, or 95.8%.
    QCOMPARE(column(*table->model(), 5), (QStringList{"97.5%", "95.0%"}));
    QCOMPARE(column(*table->model(), 6).first(), QStringLiteral("2024-05-10 09:00"));

    // The chart of texts has a point for each day typed; the answers' chart is unchanged.
    const auto *chart = window->findChild<DailyChart *>(QStringLiteral("textChart"));
    QVERIFY(chart);
    // Three runs on three days make three points. A run through a text adds no answers, so the
    // other chart keeps its 4.
    QCOMPARE(chart->textPoints().size(), 3);
    QCOMPARE(chart->textPoints().last().charactersPerMinute(), 60.0);
    QCOMPARE(chart->accessibleDescription().split(QLatin1Char('\n')).last(),
             QStringLiteral("5月10日：60.0 字/分，正确率 97.5%，1 遍"));
    QCOMPARE(window->findChild<DailyChart *>(QStringLiteral("dailyChart"))->points().size(), 4);

    window->findChild<QRadioButton *>(QStringLiteral("rbtnAllDays"))->click();
    // The text chart's full range starts at the first day with a text, two days ago, not at the
    // first answer four days ago.
    QCOMPARE(chart->from(), kToday.addDays(-2));
}

void tst_StatisticsWindow::saysSoWhenNoTextWasTyped()
{
    RecordFixture fixture;
    fixture.addPractice();
    // Only another library's texts were typed.
    fixture.textRun(kOtherLibrary, kToday, QTime(10, 0), QStringLiteral("將進酒.text"), 90, 60000, 90, 0, true);
    const auto window = windowOn(fixture.record);
    window->findChild<QTabWidget *>(QStringLiteral("tabsFigures"))->setCurrentIndex(1);

    const auto *sentence = window->findChild<QLabel *>(QStringLiteral("labNoTexts"));
    QVERIFY(sentence);
    QVERIFY(sentence->isVisibleTo(window.get()));
    QVERIFY(sentence->text().startsWith(QStringLiteral("还没有练过文章")));
    QVERIFY(!window->findChild<QTableView *>(QStringLiteral("tableTexts"))->isVisibleTo(window.get()));
    QVERIFY(!window->findChild<DailyChart *>(QStringLiteral("textChart"))->isVisibleTo(window.get()));
}

void tst_StatisticsWindow::followsNewRunsThroughTexts()
{
    RecordFixture fixture;
    const auto window = windowOn(fixture.record);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const auto *table = window->findChild<QTableView *>(QStringLiteral("tableTexts"));
    QCOMPARE(table->model()->rowCount(), 0);

    // A run ends without a key pressed after it: the run itself brings the window up to date.
    fixture.textRun(kLibrary, kToday, QTime(9, 0), QStringLiteral("静夜思.text"), 20, 20000, 20, 0, true);
    // The window refreshes some time after the run is stored, so the row count is polled instead
    // of compared once. It has to be shown for this, as a hidden window waits until it is shown.
    QTRY_COMPARE(table->model()->rowCount(), 1);
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("labNoTexts"))->isVisibleTo(window.get()));
}

// QTEST_MAIN supplies main() with a QApplication, which the widgets need. The include after it
// brings in the code moc makes for the Q_OBJECT class; it is needed because that class is defined
// in a .cpp file, and it has to come after the class.
QTEST_MAIN(tst_StatisticsWindow)
#include "tst_statisticswindow.moc"
