#pragma once

#include "frame/framelessdialog.h"
#include "record/recordexport.h"

#include <QDate>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class AnswerRecord;
class ExportProgressDialog;
class RecordExportJob;
class RecordStatistics;
struct StatisticsForm;

// "练习统计": how practice has gone in the library in force, from the
// record. It stays open beside the practice and follows new answers, asking
// the record again at most every 200 ms however fast the keys come.
class StatisticsWindow final : public FramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(StatisticsWindow)

public:
    explicit StatisticsWindow(AnswerRecord *record, QWidget *parent = nullptr);
    ~StatisticsWindow() override;

    // The library in force; shows its figures at once. Until it is called
    // the window shows an empty library.
    void setLibrary(const QString &library);
    QString library() const { return currentLibrary; }

    // The pictures of the library, so radicals never answered are listed too.
    void setLibraryItems(const QStringList &items);

    // Where the table and the keys pressed instead find the code of an entry
    // of a character set ("常用字500/的" -> "rqyy"); a radical's key is in its name.
    void setCodeLookup(std::function<QString(const QString &item)> codeOf);

    // Where "today" comes from; the local date unless a test pins it.
    // Best called before setLibrary, which then asks the record once.
    void setToday(std::function<QDate()> today);

    // Starts writing the library's record as CSV to path on a thread of its
    // own, with its progress in a dialog that can cancel it; says so when the
    // export is cancelled or fails. One export at a time: false while another
    // one runs.
    bool exportTo(const QString &path);
    bool isExporting() const { return exportJob != nullptr; }

public slots:
    // Asks the record again and shows what it says.
    void refresh();
    // Lets the user pick a file, then exports.
    void exportRecord();
    // Clears the library's record once the user confirms.
    void clearRecord();

signals:
    // After every refresh.
    void refreshed();
    // When an export has ended, after its message was read.
    void exportFinished(RecordExport::Outcome outcome);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void recordChanged(const QString &library);
    void refreshWhenDue();
    void showChart();
    void showRadicals(const RecordStatistics &statistics);
    void showTexts(const RecordStatistics &statistics);
    QString chooseExportPath();
    void exportEnded(RecordExport::Outcome outcome, const QString &error);

    std::unique_ptr<StatisticsForm> form;
    AnswerRecord *record;
    QString currentLibrary;
    QStringList libraryItems;
    std::function<QDate()> today;
    QTimer refreshTimer;
    std::unique_ptr<RecordExportJob> exportJob;
    // Without a parent: the frameless flags would make it a child widget.
    std::unique_ptr<ExportProgressDialog> exportProgress;
    // Set while the figures may be behind the record; shown windows catch up.
    bool stale = true;
};
