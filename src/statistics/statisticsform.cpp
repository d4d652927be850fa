/*
 * Builds the widgets of the practice statistics window and fills in their captions, while the
 * figures themselves arrive later from outside. setupUi lays out a dialog frame from top to
 * bottom: a warning, the library line, a grid of totals, two tabs and a row of buttons. Widgets
 * are made without words; each caption is tied to its widget by object name or tab index, and
 * retranslateUi supplies them all in one pass, at the end of setupUi and again whenever it is
 * called. Both tabs put sorting proxies between their models and tables, so a row number in a view
 * is not a row number in the model.
 */
#include "statistics/statisticsform.h"

#include "frame/captions.h"
#include "record/recordtypes.h"
#include "statistics/confusionlist.h"
#include "statistics/dailychart.h"
#include "statistics/radicaltablemodel.h"
#include "statistics/statisticstexts.h"
#include "statistics/statisticswindow.h"
#include "statistics/textdaytablemodel.h"
#include "statistics/texttablemodel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The object name is what the caption table in retranslateUi finds the label by, so a rename has
// to be made in both places. A caption label is created empty and stays blank if the two differ.
QLabel *plainLabel(QWidget *parent, const char *objectName, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    // Without this Qt guesses the format from the text, and a name or figure that looks like
    // markup would be rendered instead of shown as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A read-only table of whole rows of model, sorted by a click on its
// header by the model's sortRole.
QTableView *sortedTable(QWidget *parent, const char *name, QAbstractItemModel *model, int sortRole, int column,
                        Qt::SortOrder order)
{
    // The table belongs to parent and the proxy to the table, but model stays with whatever owner
    // the caller gave it. A view does not take ownership of its model.
    auto *table = new QTableView(parent);
    table->setObjectName(QLatin1String(name));
    auto *sorter = new QSortFilterProxyModel(table);
    // The source model keeps its own row order. An index taken from the table is a proxy index and
    // needs mapToSource before it is used on model.
    sorter->setSourceModel(model);
    // Comparing the displayed words would put "10" before "9"; this role is expected to hold raw
    // values that compare as numbers or dates.
    sorter->setSortRole(sortRole);
    table->setModel(sorter);
    // Enabling sorting sorts at once by whatever column the header currently marks, so the wanted
    // starting order is set after it, not before.
    table->setSortingEnabled(true);
    table->sortByColumn(column, order);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab goes on to the next control, as everywhere else; the arrow
    // keys move inside the table.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    // Widths follow the contents, which also means the user cannot drag them; the last column
    // takes up the width that is left.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Created without text, like the labels: retranslateUi supplies the words by object name.
QPushButton *button(QWidget *parent, const char *objectName)
{
    auto *pushButton = new QPushButton(parent);
    pushButton->setObjectName(QLatin1String(objectName));
    pushButton->setCursor(Qt::PointingHandCursor);
    return pushButton;
}

} // namespace

// Can be const because only the labels pointed to change, not the row itself. Both accuracy
// figures pass the total first and the successes second: 8 entries completed with 6 of them clean
// goes in as (8, 6). Swapping the two would turn the share upside down.
void TotalsRow::show(const Totals &totals, const EntryTotals &entries) const
{
    answers->setText(QString::number(totals.answers));
    accuracy->setText(StatisticsTexts::accuracyText(totals.answers, totals.right));
    median->setText(StatisticsTexts::medianText(totals.medianMs));
    charactersPerMinute->setText(StatisticsTexts::perMinuteText(entries.charactersPerMinute()));
    entryAccuracy->setText(StatisticsTexts::accuracyText(entries.completed, entries.clean));
}

// Creation order matters in two ways: it fixes the order from top to bottom and the default Tab
// order, and every widget that retranslateUi dereferences must exist before the call at the end.
// tableRadicals comes from answersPage and tableTexts from textsPage, so both pages have to be
// built by then.
void StatisticsForm::setupUi(StatisticsWindow *window)
{
    // The title is passed as the untranslated literal, only marked for the translation tools;
    // frame.retranslate puts it into the language in force.
    frame = DialogForm::build(window, QSize(920, 700), QT_TRANSLATE_NOOP("StatisticsWindow", "练习统计"));
    QGroupBox *box = frame.groupBox;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);

    labNotRecording = plainLabel(box, "labNotRecording");
    labNotRecording->setWordWrap(true);
    QFont warning = labNotRecording->font();
    warning.setBold(true);
    labNotRecording->setFont(warning);
    // Hidden explicitly, so showing the window does not reveal it; it takes no room in the layout
    // until something shows it.
    labNotRecording->hide();
    layout->addWidget(labNotRecording);

    labLibrary = plainLabel(box, "labLibrary");
    layout->addWidget(labLibrary);

    layout->addLayout(totalsGrid(box));

    tabs = new QTabWidget(box);
    tabs->setObjectName(QStringLiteral("tabsFigures"));
    tabs->setUsesScrollButtons(false);
    auto *range = new QWidget(tabs);
    auto *rangeRow = new QHBoxLayout(range);
    rangeRow->setContentsMargins(0, 0, 0, 2);
    rbtnLast30 = new QRadioButton(range);
    rbtnLast30->setObjectName(QStringLiteral("rbtnLast30"));
    rbtnAllDays = new QRadioButton(range);
    rbtnAllDays->setObjectName(QStringLiteral("rbtnAllDays"));
    // The group makes the two choices exclusive, so checking one unchecks the other. The focus
    // handling below relies on that.
    auto *rangeGroup = new QButtonGroup(range);
    rangeGroup->addButton(rbtnLast30);
    rangeGroup->addButton(rbtnAllDays);
    rangeRow->addWidget(rbtnLast30);
    rangeRow->addWidget(rbtnAllDays);
    // A corner widget sits beside the tab bar, not on a page, so the range stays in view whichever
    // tab is open.
    tabs->setCornerWidget(range, Qt::TopRightCorner);
    // Checked before the connection below exists, so this change does not reach tabStopAtChosen;
    // that is why it is then called once by hand.
    rbtnLast30->setChecked(true);
    // Tab stops at the chosen range alone, the arrow keys choose the
    // other. Qt does this itself only once a range had the focus, and
    // here the tabs come first.
    const auto tabStopAtChosen = [this] {
        // ClickFocus leaves the unchosen button usable with the mouse but takes it out of the Tab
        // chain. The lambda captures this, so the form must live as long as rbtnLast30 can emit.
        for (QRadioButton *choice : {rbtnLast30, rbtnAllDays})
            choice->setFocusPolicy(choice->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    tabStopAtChosen();
    // One connection covers both buttons: in an exclusive pair, rbtnLast30 toggles on every change
    // of range, whichever button was pressed.
    QObject::connect(rbtnLast30, &QRadioButton::toggled, window, tabStopAtChosen);
    // The pages are created without a parent and addTab takes them over. Answers must stay at
    // index 0 and texts at index 1, because retranslateUi sets the titles by index.
    tabs->addTab(answersPage(window), QString());
    tabs->addTab(textsPage(), QString());
    layout->addWidget(tabs, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnExport = button(box, "btnExport");
    btnClear = button(box, "btnClear");
    buttons->addWidget(btnExport);
    buttons->addWidget(btnClear);
    layout->addLayout(buttons);
    retranslateUi(window);
}

// Needs setupUi to have built everything, and may run again after a change of language since it
// only overwrites captions. Texts that depend on data, such as labLibrary, labStreak and the
// figures, are not set here, and labDue gets only its tooltip.
void StatisticsForm::retranslateUi(StatisticsWindow *window)
{
    frame.retranslate(window);
    frame.title.btnMenu_Close->setAccessibleName(StatisticsWindow::tr("关闭练习统计"));
    // The headers are given no object name in this form, so they are reached through their tables
    // instead of through the list below.
    tableRadicals->horizontalHeader()->setAccessibleName(StatisticsWindow::tr("表头，点击按该列排序"));
    tableTexts->horizontalHeader()->setAccessibleName(StatisticsWindow::tr("表头，点击按该列排序"));
    tabs->setTabText(0, StatisticsWindow::tr("答题"));
    tabs->setTabText(1, StatisticsWindow::tr("文章"));
    // Each row gives an object name, a property and the source text. QT_TRANSLATE_NOOP only marks
    // the literal for extraction and returns it unchanged, so its context must be the same
    // "StatisticsWindow" that is passed here, or the translation is not found. One widget may have
    // several rows, as rbtnLast30 has for text and accessibleName.
    Captions::apply(window, "StatisticsWindow", {
        {"tabsFigures", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "答题或文章的统计")},
        // Qt names the tab bar's scroll buttons once, in the language it
        // started in; two tabs never scroll, but a screen reader finds them.
        {"ScrollLeftButton", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "向左滚动")},
        {"ScrollRightButton", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "向右滚动")},
        {"labTextChart", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "打文章的每日速度与正确率")},
        {"textChart", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "打文章的每日速度与正确率图")},
        {"labTexts", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "各篇文章")},
        {"labTextDays", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "每日击键与码长")},
        {"tableTexts", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "各篇文章的统计，点击表头排序")},
        {"labNoTexts", "text",
         QT_TRANSLATE_NOOP("StatisticsWindow", "还没有练过文章。在“练习内容”里选一篇文章来打，这里就会有它的速度。")},
        {"labChart", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "每日正确率与中位反应")},
        {"rbtnLast30", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "近30天")},
        {"rbtnLast30", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "图表显示近30天")},
        {"rbtnAllDays", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "全部")},
        {"rbtnAllDays", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "图表显示全部日期")},
        {"dailyChart", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "每日正确率与中位反应时间图")},
        {"labRadicals", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "各字根")},
        {"labConfusions", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "按错的键")},
        {"listConfusions", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "按错的键，最常见的在前")},
        {"btnExport", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "导出…")},
        {"btnExport", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "把练习记录导出为 CSV 文件")},
        {"btnClear", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "清除记录")},
        {"btnClear", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "清除本字根库的练习记录")},
        {"labAnswersCaption", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "答题")},
        {"labAccuracyCaption", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "正确率")},
        {"labMedianCaption", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "中位反应")},
        {"labCharactersPerMinuteCaption", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "字/分")},
        {"labCharactersPerMinuteCaption", "toolTip",
         QT_TRANSLATE_NOOP("StatisticsWindow", "每分钟打出的字数，按打完的字词计")},
        {"labEntryAccuracyCaption", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "整词正确率")},
        {"labEntryAccuracyCaption", "toolTip",
         QT_TRANSLATE_NOOP("StatisticsWindow", "没有按错一个键就打完的字词所占的比例")},
        {"labTodayCaption", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "今天")},
        {"labAllTimeCaption", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "全部")},
        {"labDue", "toolTip", QT_TRANSLATE_NOOP("StatisticsWindow", "选“今日复习”练习它们")},
        {"tableRadicals", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "各字根的统计，点击表头排序")},
    });
}

// Row 0 holds the captions, row 1 today and row 2 all time. Column 0 names the rows, 1 to 5 hold
// the figures, 6 is a gap, 7 holds the due and streak lines, and 8 is empty.
QGridLayout *StatisticsForm::totalsGrid(QWidget *box)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->addWidget(plainLabel(box, "labAnswersCaption"), 0, 1, Qt::AlignRight);
    grid->addWidget(plainLabel(box, "labAccuracyCaption"), 0, 2, Qt::AlignRight);
    grid->addWidget(plainLabel(box, "labMedianCaption"), 0, 3, Qt::AlignRight);
    QLabel *perMinuteCaption = plainLabel(box, "labCharactersPerMinuteCaption");
    QLabel *entryAccuracyCaption = plainLabel(box, "labEntryAccuracyCaption");
    grid->addWidget(perMinuteCaption, 0, 4, Qt::AlignRight);
    grid->addWidget(entryAccuracyCaption, 0, 5, Qt::AlignRight);
    grid->addWidget(plainLabel(box, "labTodayCaption"), 1, 0);
    grid->addWidget(plainLabel(box, "labAllTimeCaption"), 2, 0);
    // Filled by position: answers, accuracy, median, characters per minute, entry accuracy. The
    // order has to match the fields of TotalsRow, or a figure lands under another's caption.
    today = {plainLabel(box, "labTodayAnswers"), plainLabel(box, "labTodayAccuracy"),
             plainLabel(box, "labTodayMedian"), plainLabel(box, "labTodayCharactersPerMinute"),
             plainLabel(box, "labTodayEntryAccuracy")};
    allTime = {plainLabel(box, "labAllAnswers"), plainLabel(box, "labAllAccuracy"), plainLabel(box, "labAllMedian"),
               plainLabel(box, "labAllCharactersPerMinute"), plainLabel(box, "labAllEntryAccuracy")};
    // Gathers the labels that concern whole entries so they can be handled as one group: these two
    // captions, then two figures from each pass of the loop, six in all. Assigning here starts the
    // list afresh.
    entryFigures = {perMinuteCaption, entryAccuracyCaption};
    int row = 1;
    // The braces copy both rows, but a copy holds the same label pointers, so the real labels are
    // placed. Columns run from 1 to 5 in the order of the captions above.
    for (const TotalsRow &figures : {today, allTime}) {
        int column = 1;
        for (QLabel *figure :
             {figures.answers, figures.accuracy, figures.median, figures.charactersPerMinute, figures.entryAccuracy})
            grid->addWidget(figure, row, column++, Qt::AlignRight);
        entryFigures << figures.charactersPerMinute << figures.entryAccuracy;
        ++row;
    }
    labStreak = plainLabel(box, "labStreak");
    // Spans rows 1 and 2, centred beside both lines of figures, which leaves row 0 of this column
    // to labDue.
    grid->addWidget(labStreak, 1, 7, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    labDue = plainLabel(box, "labDue");
    grid->addWidget(labDue, 0, 7, Qt::AlignLeft);
    grid->setColumnMinimumWidth(6, 24);
    // The empty last column takes all spare width, so the figures stay together at the left when
    // the window is widened.
    grid->setColumnStretch(8, 1);
    return grid;
}

// The window parameter serves only as the owner of radicalModel; the widgets belong to the page,
// which setupUi hands to the tabs.
QWidget *StatisticsForm::answersPage(QWidget *window)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(plainLabel(page, "labChart"));
    chart = new DailyChart(page);
    chart->setObjectName(QStringLiteral("dailyChart"));
    layout->addWidget(chart, 2);

    auto *lists = new QGridLayout;
    lists->addWidget(plainLabel(page, "labRadicals"), 0, 0);
    lists->addWidget(plainLabel(page, "labConfusions"), 0, 1);
    radicalModel = new RadicalTableModel(window);
    // Ascending accuracy puts the weakest radicals at the top when the window opens.
    tableRadicals = sortedTable(page, "tableRadicals", radicalModel, RadicalTableModel::SortRole,
                                RadicalTableModel::AccuracyColumn, Qt::AscendingOrder);
    lists->addWidget(tableRadicals, 1, 0);
    // Needs no model or proxy from here, as the list keeps a ConfusionModel of its own.
    listConfusions = new ConfusionList(page);
    listConfusions->setObjectName(QStringLiteral("listConfusions"));
    lists->addWidget(listConfusions, 1, 1);
    lists->setColumnStretch(0, 5);
    lists->setColumnStretch(1, 3);
    // Spare height is shared 2 to 3 between the chart and the lists.
    layout->addLayout(lists, 3);
    return page;
}

// Builds two alternatives for the same space: a sentence for when no text has been practised, and
// the figures. Both have stretch 1, so whichever is visible alone fills the page. Neither is
// hidden here; that is left to the code that knows the data.
QWidget *StatisticsForm::textsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    labNoTexts = plainLabel(page, "labNoTexts");
    labNoTexts->setWordWrap(true);
    labNoTexts->setAlignment(Qt::AlignCenter);
    layout->addWidget(labNoTexts, 1);

    // The figures hide while there are none, leaving the sentence alone.
    textFigures = new QWidget(page);
    // The chart, both tables and their captions share this one parent, so hiding textFigures hides
    // them together. Its margins are zero because the page already has its own.
    auto *figures = new QVBoxLayout(textFigures);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->addWidget(plainLabel(textFigures, "labTextChart"));
    textChart = new DailyChart(textFigures);
    textChart->setObjectName(QStringLiteral("textChart"));
    figures->addWidget(textChart, 2);
    figures->addWidget(plainLabel(textFigures, "labTextDays"));
    // Owned by the page, unlike radicalModel, which the window owns; either way the model goes
    // when the window does.
    textDayModel = new TextDayTableModel(page);
    // Descending by day, so the latest day is on top.
    tableTextDays = sortedTable(textFigures, "tableTextDays", textDayModel, TextDayTableModel::SortRole,
                                TextDayTableModel::DayColumn, Qt::DescendingOrder);
    figures->addWidget(tableTextDays, 2);
    figures->addWidget(plainLabel(textFigures, "labTexts"));
    textModel = new TextTableModel(page);
    tableTexts = sortedTable(textFigures, "tableTexts", textModel, TextTableModel::SortRole, TextTableModel::LastColumn,
                             Qt::DescendingOrder);
    figures->addWidget(tableTexts, 3);
    layout->addWidget(textFigures, 1);
    return page;
}
