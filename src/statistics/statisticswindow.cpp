#include "statistics/statisticswindow.h"

#include "dialogs/frmmessagebox.h"
#include "library/shownnames.h"
#include "record/answerrecord.h"
#include "record/recordexportjob.h"
#include "record/recordstatistics.h"
#include "record/reviewschedule.h"
#include "statistics/confusionlist.h"
#include "statistics/dailychart.h"
#include "statistics/exportprogressdialog.h"
#include "statistics/radicaltablemodel.h"
#include "statistics/statisticsform.h"
#include "statistics/statisticstexts.h"
#include "statistics/textprogress.h"
#include "statistics/textdaytablemodel.h"
#include "statistics/texttablemodel.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// New answers are shown after this long, so a fast typist costs one query
// per pause rather than one per key.
constexpr int kRefreshDelayMs = 200;

// An export done sooner than this shows no progress at all, rather than a
// dialog that flashes up and vanishes.
constexpr int kExportProgressDelayMs = 300;

// The earliest day "全部" asks for; the record holds nothing older.
const QDate kFirstDay(2000, 1, 1);

} // namespace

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
    form->textDayModel->retranslate();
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
    form->labDue->setText(StatisticsTexts::dueText(
        ReviewSchedule().dueCount(radicals, inLibrary, ReviewSchedule::endOfDay(today()))));
}

void StatisticsWindow::showChart()
{
    const RecordStatistics statistics(*record);
    const QVector<TextRun> runs = statistics.textRuns(currentLibrary);
    const QDate last = today();
    if (form->rbtnLast30->isChecked()) {
        const QDate first = last.addDays(-29);
        form->chart->setDays(statistics.daily(currentLibrary, first, last), first, last);
        const QVector<TextDayPoint> textPoints = TextProgress::daily(runs, currentLibrary, first, last);
        form->textChart->setTextDays(textPoints, first, last);
        form->textDayModel->setDays(textPoints);
        return;
    }
    const QVector<DayPoint> points = statistics.daily(currentLibrary, kFirstDay, last);
    form->chart->setDays(points, points.isEmpty() ? last : points.first().day, last);
    const QVector<TextDayPoint> textPoints = TextProgress::daily(runs, currentLibrary, kFirstDay, last);
    form->textChart->setTextDays(textPoints, textPoints.isEmpty() ? last : textPoints.first().day, last);
    form->textDayModel->setDays(textPoints);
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
