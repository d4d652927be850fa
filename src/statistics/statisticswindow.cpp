#include "statistics/statisticswindow.h"

#include "dialogs/dialogform.h"
#include "dialogs/frmmessagebox.h"
#include "frame/captions.h"
#include "library/shownnames.h"
#include "record/answerrecord.h"
#include "record/recordexportjob.h"
#include "record/recordstatistics.h"
#include "record/reviewschedule.h"
#include "statistics/confusionlist.h"
#include "statistics/dailychart.h"
#include "statistics/exportprogressdialog.h"
#include "statistics/radicaltablemodel.h"
#include "statistics/statisticstexts.h"
#include "statistics/textprogress.h"
#include "statistics/texttablemodel.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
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

// New answers are shown after this long, so a fast typist costs one query
// per pause rather than one per key.
constexpr int kRefreshDelayMs = 200;

// An export done sooner than this shows no progress at all, rather than a
// dialog that flashes up and vanishes.
constexpr int kExportProgressDelayMs = 300;

// The earliest day "全部" asks for; the record holds nothing older.
const QDate kFirstDay(2000, 1, 1);

QLabel *plainLabel(QWidget *parent, const char *objectName, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A read-only table of whole rows, sorted by a click on its header.
QTableView *sortedTable(QWidget *parent, const char *name, QAbstractItemModel *model, int column,
                        Qt::SortOrder order)
{
    auto *table = new QTableView(parent);
    table->setObjectName(QLatin1String(name));
    table->setModel(model);
    table->setSortingEnabled(true);
    table->sortByColumn(column, order);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab goes on to the next control, as everywhere else; the arrow
    // keys move inside the table.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QPushButton *button(QWidget *parent, const char *objectName)
{
    auto *pushButton = new QPushButton(parent);
    pushButton->setObjectName(QLatin1String(objectName));
    pushButton->setCursor(Qt::PointingHandCursor);
    return pushButton;
}

// One row of the figures: its caption, then answers, accuracy and median of
// the keys, then the speed and accuracy of whole entries of character sets.
struct TotalsRow
{
    QLabel *answers = nullptr;
    QLabel *accuracy = nullptr;
    QLabel *median = nullptr;
    QLabel *charactersPerMinute = nullptr;
    QLabel *entryAccuracy = nullptr;

    void show(const Totals &totals, const EntryTotals &entries) const
    {
        answers->setText(QString::number(totals.answers));
        accuracy->setText(StatisticsTexts::accuracyText(totals.answers, totals.right));
        median->setText(StatisticsTexts::medianText(totals.medianMs));
        charactersPerMinute->setText(StatisticsTexts::perMinuteText(entries.charactersPerMinute()));
        entryAccuracy->setText(StatisticsTexts::accuracyText(entries.completed, entries.clean));
    }
};

} // namespace

struct StatisticsForm
{
    DialogForm frame;
    QLabel *labNotRecording = nullptr;
    QLabel *labLibrary = nullptr;
    TotalsRow today;
    TotalsRow allTime;
    // The captions and figures of whole entries, shown only for a library
    // whose character sets were practised.
    QList<QLabel *> entryFigures;
    QLabel *labStreak = nullptr;
    QLabel *labDue = nullptr;
    QRadioButton *rbtnLast30 = nullptr;
    QRadioButton *rbtnAllDays = nullptr;
    // Answers on one page, texts on the other; the range is theirs alike.
    QTabWidget *tabs = nullptr;
    DailyChart *chart = nullptr;
    DailyChart *textChart = nullptr;
    TextTableModel *textModel = nullptr;
    QTableView *tableTexts = nullptr;
    QLabel *labNoTexts = nullptr;
    QWidget *textFigures = nullptr;
    RadicalTableModel *radicalModel = nullptr;
    QSortFilterProxyModel *radicalSorter = nullptr;
    QTableView *tableRadicals = nullptr;
    ConfusionList *listConfusions = nullptr;
    QPushButton *btnExport = nullptr;
    QPushButton *btnClear = nullptr;

    void setupUi(StatisticsWindow *window)
    {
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
        auto *rangeGroup = new QButtonGroup(range);
        rangeGroup->addButton(rbtnLast30);
        rangeGroup->addButton(rbtnAllDays);
        rangeRow->addWidget(rbtnLast30);
        rangeRow->addWidget(rbtnAllDays);
        tabs->setCornerWidget(range, Qt::TopRightCorner);
        rbtnLast30->setChecked(true);
        // Tab stops at the chosen range alone, the arrow keys choose the
        // other. Qt does this itself only once a range had the focus, and
        // here the tabs come first.
        const auto tabStopAtChosen = [this] {
            for (QRadioButton *choice : {rbtnLast30, rbtnAllDays})
                choice->setFocusPolicy(choice->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        };
        tabStopAtChosen();
        QObject::connect(rbtnLast30, &QRadioButton::toggled, window, tabStopAtChosen);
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

    void retranslateUi(StatisticsWindow *window)
    {
        frame.retranslate(window);
        frame.title.btnMenu_Close->setAccessibleName(StatisticsWindow::tr("关闭练习统计"));
        tableRadicals->horizontalHeader()->setAccessibleName(StatisticsWindow::tr("表头，点击按该列排序"));
        tableTexts->horizontalHeader()->setAccessibleName(StatisticsWindow::tr("表头，点击按该列排序"));
        tabs->setTabText(0, StatisticsWindow::tr("答题"));
        tabs->setTabText(1, StatisticsWindow::tr("文章"));
        Captions::apply(window, "StatisticsWindow", {
            {"tabsFigures", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "答题或文章的统计")},
            // Qt names the tab bar's scroll buttons once, in the language it
            // started in; two tabs never scroll, but a screen reader finds them.
            {"ScrollLeftButton", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "向左滚动")},
            {"ScrollRightButton", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "向右滚动")},
            {"labTextChart", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "打文章的每日速度与正确率")},
            {"textChart", "accessibleName", QT_TRANSLATE_NOOP("StatisticsWindow", "打文章的每日速度与正确率图")},
            {"labTexts", "text", QT_TRANSLATE_NOOP("StatisticsWindow", "各篇文章")},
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

private:
    QGridLayout *totalsGrid(QWidget *box)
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
        today = {plainLabel(box, "labTodayAnswers"), plainLabel(box, "labTodayAccuracy"),
                 plainLabel(box, "labTodayMedian"), plainLabel(box, "labTodayCharactersPerMinute"),
                 plainLabel(box, "labTodayEntryAccuracy")};
        allTime = {plainLabel(box, "labAllAnswers"), plainLabel(box, "labAllAccuracy"), plainLabel(box, "labAllMedian"),
                   plainLabel(box, "labAllCharactersPerMinute"), plainLabel(box, "labAllEntryAccuracy")};
        entryFigures = {perMinuteCaption, entryAccuracyCaption};
        int row = 1;
        for (const TotalsRow &figures : {today, allTime}) {
            int column = 1;
            for (QLabel *figure :
                 {figures.answers, figures.accuracy, figures.median, figures.charactersPerMinute, figures.entryAccuracy})
                grid->addWidget(figure, row, column++, Qt::AlignRight);
            entryFigures << figures.charactersPerMinute << figures.entryAccuracy;
            ++row;
        }
        labStreak = plainLabel(box, "labStreak");
        grid->addWidget(labStreak, 1, 7, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
        labDue = plainLabel(box, "labDue");
        grid->addWidget(labDue, 0, 7, Qt::AlignLeft);
        grid->setColumnMinimumWidth(6, 24);
        grid->setColumnStretch(8, 1);
        return grid;
    }

    QWidget *answersPage(StatisticsWindow *window)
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
        lists->addWidget(radicalTable(window, page), 1, 0);
        listConfusions = new ConfusionList(page);
        listConfusions->setObjectName(QStringLiteral("listConfusions"));
        lists->addWidget(listConfusions, 1, 1);
        lists->setColumnStretch(0, 5);
        lists->setColumnStretch(1, 3);
        layout->addLayout(lists, 3);
        return page;
    }

    QWidget *textsPage()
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
        auto *figures = new QVBoxLayout(textFigures);
        figures->setContentsMargins(0, 0, 0, 0);
        figures->addWidget(plainLabel(textFigures, "labTextChart"));
        textChart = new DailyChart(textFigures);
        textChart->setObjectName(QStringLiteral("textChart"));
        figures->addWidget(textChart, 2);
        figures->addWidget(plainLabel(textFigures, "labTexts"));
        textModel = new TextTableModel(page);
        auto *sorter = new QSortFilterProxyModel(page);
        sorter->setSourceModel(textModel);
        sorter->setSortRole(TextTableModel::SortRole);
        tableTexts = sortedTable(textFigures, "tableTexts", sorter, TextTableModel::LastColumn, Qt::DescendingOrder);
        figures->addWidget(tableTexts, 3);
        layout->addWidget(textFigures, 1);
        return page;
    }

    QTableView *radicalTable(StatisticsWindow *window, QWidget *box)
    {
        radicalModel = new RadicalTableModel(window);
        radicalSorter = new QSortFilterProxyModel(window);
        radicalSorter->setSourceModel(radicalModel);
        radicalSorter->setSortRole(RadicalTableModel::SortRole);
        tableRadicals = sortedTable(box, "tableRadicals", radicalSorter, RadicalTableModel::AccuracyColumn,
                                    Qt::AscendingOrder);
        return tableRadicals;
    }

};

StatisticsWindow::StatisticsWindow(AnswerRecord *answerRecord, QWidget *parent)
    : FramelessDialog(parent)
    , form(std::make_unique<StatisticsForm>())
    , record(answerRecord)
    , today([] { return QDate::currentDate(); })
{
    form->setupUi(this);
    initDialogFrame(form->frame.title);
    // A window of its own beside the practice, not a dialog over it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setModal(false);

    refreshTimer.setSingleShot(true);
    refreshTimer.setInterval(kRefreshDelayMs);
    connect(&refreshTimer, &QTimer::timeout, this, &StatisticsWindow::refreshWhenDue);
    connect(record, &AnswerRecord::answerAdded, this, &StatisticsWindow::recordChanged);
    connect(record, &AnswerRecord::textRunAdded, this, &StatisticsWindow::recordChanged);
    connect(form->rbtnLast30, &QRadioButton::toggled, this, &StatisticsWindow::showChart);
    connect(form->btnExport, &QPushButton::clicked, this, &StatisticsWindow::exportRecord);
    connect(form->btnClear, &QPushButton::clicked, this, &StatisticsWindow::clearRecord);
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::changeEvent(QEvent *event)
{
    FramelessDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    form->retranslateUi(this);
    form->radicalModel->retranslate();
    form->textModel->retranslate();
    refresh();
}

void StatisticsWindow::setLibrary(const QString &library)
{
    currentLibrary = library;
    refresh();
}

void StatisticsWindow::setLibraryItems(const QStringList &items)
{
    libraryItems = items;
    showRadicals(RecordStatistics(*record));
}

void StatisticsWindow::setCodeLookup(std::function<QString(const QString &item)> codeOf)
{
    form->radicalModel->setCodeLookup(codeOf);
    form->listConfusions->setCodeLookup(std::move(codeOf));
}

void StatisticsWindow::setToday(std::function<QDate()> todayProvider)
{
    today = std::move(todayProvider);
    if (!currentLibrary.isEmpty())
        refresh();
}

void StatisticsWindow::refresh()
{
    refreshTimer.stop();
    stale = false;
    const RecordStatistics statistics(*record);
    const QDate day = today();

    form->labNotRecording->setVisible(!record->isRecording());
    if (!record->isRecording()) {
        const QString why = record->problem();
        // The record's own sentence says why and that answers are lost.
        form->labNotRecording->setText(why.isEmpty() ? tr("答题不会被记录。") : why);
    }
    form->labLibrary->setText(tr("字根库：%1").arg(ShownNames::library(currentLibrary)));

    const EntryTotals entriesAllTime = statistics.entriesAllTime(currentLibrary);
    form->today.show(statistics.today(currentLibrary, day), statistics.entriesToday(currentLibrary, day));
    form->allTime.show(statistics.allTime(currentLibrary), entriesAllTime);
    // A library of radicals alone has no entries to speak of.
    for (QLabel *label : std::as_const(form->entryFigures))
        label->setVisible(entriesAllTime.completed > 0);
    form->labStreak->setText(StatisticsTexts::streakText(statistics.streakDays(currentLibrary, day)));
    showChart();
    showRadicals(statistics);
    showTexts(statistics);
    form->listConfusions->setConfusions(statistics.confusions(currentLibrary));
    emit refreshed();
}

void StatisticsWindow::showRadicals(const RecordStatistics &statistics)
{
    const QVector<RadicalStats> radicals = statistics.radicals(currentLibrary);
    form->radicalModel->setRadicals(RadicalTableModel::withUnpractised(radicals, libraryItems));
    // Radicals still in the library and every entry, as 今日复习 counts them
    // but for an entry whose line was removed.
    const auto inLibrary = [this](const QString &item) { return isEntryItem(item) || libraryItems.contains(item); };
    const QDateTime endOfToday(today().addDays(1), QTime(0, 0));
    form->labDue->setText(StatisticsTexts::dueText(ReviewSchedule().dueCount(radicals, inLibrary, endOfToday)));
}

void StatisticsWindow::showChart()
{
    const RecordStatistics statistics(*record);
    const QVector<TextRun> runs = statistics.textRuns(currentLibrary);
    const QDate last = today();
    if (form->rbtnLast30->isChecked()) {
        const QDate first = last.addDays(-29);
        form->chart->setDays(statistics.daily(currentLibrary, first, last), first, last);
        form->textChart->setTextDays(TextProgress::daily(runs, currentLibrary, first, last), first, last);
        return;
    }
    const QVector<DayPoint> points = statistics.daily(currentLibrary, kFirstDay, last);
    form->chart->setDays(points, points.isEmpty() ? last : points.first().day, last);
    const QVector<TextDayPoint> textPoints = TextProgress::daily(runs, currentLibrary, kFirstDay, last);
    form->textChart->setTextDays(textPoints, textPoints.isEmpty() ? last : textPoints.first().day, last);
}

void StatisticsWindow::showTexts(const RecordStatistics &statistics)
{
    const QVector<TextProgressRow> texts = TextProgress::texts(statistics.textRuns(currentLibrary), currentLibrary);
    form->textModel->setTexts(texts);
    form->labNoTexts->setVisible(texts.isEmpty());
    form->textFigures->setVisible(!texts.isEmpty());
}

void StatisticsWindow::recordChanged(const QString &library)
{
    if (library == currentLibrary && !refreshTimer.isActive())
        refreshTimer.start();
}

void StatisticsWindow::refreshWhenDue()
{
    // A hidden window waits until it is shown again.
    if (isVisible())
        refresh();
    else
        stale = true;
}

void StatisticsWindow::showEvent(QShowEvent *event)
{
    FramelessDialog::showEvent(event);
    if (stale)
        refresh();
}

QString StatisticsWindow::chooseExportPath()
{
    const QString suggested = QDir::home().filePath(StatisticsTexts::exportFileName(currentLibrary, today()));
    return QFileDialog::getSaveFileName(this, tr("导出练习记录"), suggested, tr("CSV 文件 (*.csv)"));
}

void StatisticsWindow::exportRecord()
{
    const QString path = chooseExportPath();
    if (!path.isEmpty())
        exportTo(path);
}

bool StatisticsWindow::exportTo(const QString &path)
{
    if (exportJob)
        return false;
    exportJob = std::make_unique<RecordExportJob>(*record, currentLibrary, path);
    exportProgress = std::make_unique<ExportProgressDialog>(path);
    connect(exportJob.get(), &RecordExportJob::progressed, exportProgress.get(), &ExportProgressDialog::showProgress);
    connect(exportJob.get(), &RecordExportJob::finished, this, &StatisticsWindow::exportEnded);
    connect(exportProgress.get(), &QDialog::rejected, exportJob.get(), &RecordExportJob::cancel);
    QTimer::singleShot(kExportProgressDelayMs, exportProgress.get(), &QWidget::show);
    form->btnExport->setEnabled(false);
    exportJob->start();
    return true;
}

void StatisticsWindow::exportEnded(RecordExport::Outcome outcome, const QString &error)
{
    // The job is in the middle of its signal: it goes once that is over.
    exportJob.release()->deleteLater();
    exportProgress.reset();
    form->btnExport->setEnabled(true);
    // The reason goes on a line of its own: the box takes text as rich text
    // only when its first line looks like markup.
    // The boxes have no parent: their frameless flags would make them a
    // child widget inside this window.
    if (outcome == RecordExport::Outcome::Cancelled) {
        frmMessageBox box;
        box.setMessage(tr("导出已取消，没有写入任何文件。"), frmMessageBox::Information);
        box.exec();
    } else if (outcome == RecordExport::Outcome::Failed) {
        frmMessageBox box;
        box.setMessage(tr("导出失败。") + QLatin1Char('\n') + error, frmMessageBox::Error);
        box.exec();
    }
    emit exportFinished(outcome);
}

void StatisticsWindow::clearRecord()
{
    frmMessageBox confirm;
    confirm.setMessage(tr("确定要清除本字根库的全部练习记录吗？"), frmMessageBox::Question);
    if (confirm.exec() != 1)
        return;
    if (!record->clear(currentLibrary)) {
        frmMessageBox failed;
        failed.setMessage(tr("清除失败：练习记录无法写入。"), frmMessageBox::Error);
        failed.exec();
    }
    refresh();
}
