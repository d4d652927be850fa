#include "dialogs/frmmessagebox3.h"

#include "dialogs/dialogform.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>

struct FrmMessageBox3Form
{
    DialogForm frame;
    QLabel *labInfo = nullptr;

    void setupUi(QDialog *dialog)
    {
        frame = DialogForm::build(dialog, QSize(328, 326), QT_TRANSLATE_NOOP("frmMessageBox3", "提示"));

        // Just below the picture, which the dialog paints itself.
        labInfo = new QLabel(frame.groupBox);
        labInfo->setObjectName(QStringLiteral("labInfo"));
        labInfo->setGeometry(80, 250, 171, 31);
        labInfo->setWordWrap(true);
        // The QR code is painted, not a widget: the dialog says what it is.
        dialog->setAccessibleDescription(frmMessageBox3::tr("赞助二维码"));
    }
};

frmMessageBox3::frmMessageBox3(QWidget *parent)
    : FramelessDialog(parent)
    , form(std::make_unique<FrmMessageBox3Form>())
{
    form->setupUi(this);
    initDialogFrame(form->frame.title);
}

frmMessageBox3::~frmMessageBox3() = default;

void frmMessageBox3::setMessage(const QString &text, int mode)
{
    QLabel *title = form->frame.title.lab_Title;
    if (mode == Thanks)
        title->setText(tr("扫描二维码完成赞助(感谢支持！)"));
    form->labInfo->setText(text);
    // An empty caption would be an unnamed stop for a screen reader.
    form->labInfo->setVisible(!text.isEmpty());
    setWindowTitle(title->text());
}

void frmMessageBox3::paintEvent(QPaintEvent *)
{
    // Read anew on each paint: the window is shown once and briefly, so
    // keeping the picture would buy nothing. A picture of another size is
    // stretched to the rectangle.
    QPainter painter(this);
    painter.drawImage(QRectF(40, 40, 248, 245), QImage(QStringLiteral(":/image/zanzhu.png")));
}
