/*
 * Builds and updates the small window that shows how far an export has come. The constructor
 * creates the widgets through ExportProgressForm, then sets up the frame around them and ties the
 * cancel button to reject. After that showProgress is the only input; the dialog neither writes
 * anything itself nor closes when the total is reached.
 */
#include "statistics/exportprogressdialog.h"

#include "dialogs/dialogform.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The bar counts in thousandths, so a record of any size fits its int range.
constexpr int kSteps = 1000;

} // namespace

struct ExportProgressForm
{
    // Must be built first: the other widgets and the button row are placed in its group box.
    DialogForm frame;
    QLabel *labFile = nullptr;
    QProgressBar *progressExport = nullptr;
    QLabel *labCount = nullptr;
    DialogButtons buttons;

    // The texts go through ExportProgressDialog::tr because this plain struct has no translation
    // context of its own.
    void setupUi(ExportProgressDialog *dialog, const QString &fileName)
    {
        frame = DialogForm::build(dialog, QSize(400, 170), QT_TRANSLATE_NOOP("ExportProgressDialog", "导出练习记录"));
        auto *layout = new QVBoxLayout(frame.groupBox);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(8);

        labFile = new QLabel(frame.groupBox);
        labFile->setObjectName(QStringLiteral("labFile"));
        // Plain text keeps a file name that looks like markup from being rendered as such.
        labFile->setTextFormat(Qt::PlainText);
        labFile->setText(ExportProgressDialog::tr("正在导出到 %1").arg(QFileInfo(fileName).fileName()));
        labFile->setToolTip(QDir::toNativeSeparators(fileName));
        layout->addWidget(labFile);

        progressExport = new QProgressBar(frame.groupBox);
        progressExport->setObjectName(QStringLiteral("progressExport"));
        progressExport->setAccessibleName(ExportProgressDialog::tr("导出进度"));
        progressExport->setRange(0, kSteps);
        progressExport->setValue(0);
        layout->addWidget(progressExport);

        labCount = new QLabel(frame.groupBox);
        labCount->setObjectName(QStringLiteral("labCount"));
        labCount->setTextFormat(Qt::PlainText);
        layout->addWidget(labCount);

        auto *row = new QHBoxLayout;
        buttons = DialogButtons::build(dialog, frame.groupBox, row);
        // Nothing to confirm: the export ends by itself.
        buttons.btnOk->hide();
        buttons.btnCancel->setAccessibleName(ExportProgressDialog::tr("取消导出"));
        layout->addLayout(row);
    }
};

ExportProgressDialog::ExportProgressDialog(const QString &fileName, QWidget *parent)
    : FramelessDialog(parent)
    , form(std::make_unique<ExportProgressForm>())
{
    // Fills form->frame, whose title is used by the lines below, so it has to run before them.
    form->setupUi(this, fileName);
    initDialogFrame(form->frame.title);
    form->frame.title.btnMenu_Close->setAccessibleName(tr("取消导出"));
    setModal(false);
    connect(form->buttons.btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defaulted here, where ExportProgressForm is complete; the unique_ptr could not delete it from
// the header's forward declaration.
ExportProgressDialog::~ExportProgressDialog() = default;

void ExportProgressDialog::showProgress(qint64 written, qint64 total)
{
    // Multiplies in 64 bits before dividing, since written / total alone would stay 0 until the
    // end: 250 of 2000 gives 125 thousandths. An export of nothing shows a full bar instead of
    // dividing by zero.
    form->progressExport->setValue(total > 0 ? int(written * kSteps / total) : kSteps);
    const QLocale locale;
    form->labCount->setText(tr("%1 / %2 条").arg(locale.toString(written), locale.toString(total)));
}
