#include "dialogs/frmmessagebox.h"

#include "dialogs/dialogform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QString iconSheet(const char *picture)
{
    return QStringLiteral("border-image: url(:/image/%1);").arg(QLatin1String(picture));
}

} // namespace

struct FrmMessageBoxForm
{
    DialogForm frame;
    QLabel *labIcoMain = nullptr;
    QLabel *labInfo = nullptr;
    QWidget *layoutWidget = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    DialogButtons buttons;

    void setupUi(QDialog *dialog)
    {
        frame = DialogForm::build(dialog, QSize(303, 143), QT_TRANSLATE_NOOP("frmMessageBox", "提示"));
        QGroupBox *groupBox = frame.groupBox;

        labIcoMain = new QLabel(groupBox);
        labIcoMain->setObjectName(QStringLiteral("labIcoMain"));
        labIcoMain->setGeometry(10, 10, 45, 45);
        labIcoMain->setStyleSheet(iconSheet("info.png"));
        labIcoMain->setAccessibleName(frmMessageBox::tr("提示图标"));

        labInfo = new QLabel(groupBox);
        labInfo->setObjectName(QStringLiteral("labInfo"));
        labInfo->setGeometry(70, 10, 211, 41);
        labInfo->setWordWrap(true);
        labInfo->setText(frmMessageBox::tr("确定要删除吗?"));

        layoutWidget = new QWidget(groupBox);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setAccessibleName(frmMessageBox::tr("按钮"));
        layoutWidget->setGeometry(10, 60, 271, 34);
        horizontalLayout_3 = new QHBoxLayout(layoutWidget);
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
        buttons = DialogButtons::build(dialog, layoutWidget, horizontalLayout_3);
    }
};

frmMessageBox::frmMessageBox(QWidget *parent)
    : FramelessDialog(parent)
    , form(std::make_unique<FrmMessageBoxForm>())
{
    form->setupUi(this);
    initDialogFrame(form->frame.title);
    connect(form->buttons.btnOk, &QPushButton::clicked, this, &frmMessageBox::confirm);
    connect(form->buttons.btnCancel, &QPushButton::clicked, this, &QWidget::close);
}

frmMessageBox::~frmMessageBox() = default;

void frmMessageBox::setMessage(const QString &text, int mode)
{
    QLabel *title = form->frame.title.lab_Title;
    switch (mode) {
    case Information:
        form->labIcoMain->setStyleSheet(iconSheet("info.png"));
        form->labIcoMain->setAccessibleName(tr("提示图标"));
        form->buttons.btnCancel->hide();
        title->setText(tr("提示"));
        break;
    case Question:
        form->labIcoMain->setStyleSheet(iconSheet("question.png"));
        form->labIcoMain->setAccessibleName(tr("询问图标"));
        form->buttons.btnOk->setText(tr("是(&Y)"));
        form->buttons.btnCancel->setText(tr("否(&N)"));
        title->setText(tr("询问"));
        break;
    case Error:
        form->labIcoMain->setStyleSheet(iconSheet("error.png"));
        form->labIcoMain->setAccessibleName(tr("错误图标"));
        form->buttons.btnCancel->hide();
        title->setText(tr("错误"));
        break;
    default:
        break;
    }
    form->labInfo->setText(text);
    fitMessage();
    // The taskbar shows the same word as the title bar.
    setWindowTitle(title->text());
}

void frmMessageBox::fitMessage()
{
    // A message longer than the box was made for, such as the lines of a
    // set that cannot be practised, makes the box taller rather than being
    // cut off; the buttons move down with it.
    QLabel *info = form->labInfo;
    // Measured in the font the style sheets give it, not the one it has
    // before it is first shown.
    info->ensurePolished();
    const int needed = info->heightForWidth(info->width());
    const int taller = needed - info->height();
    if (taller <= 0)
        return;
    info->resize(info->width(), needed);
    form->layoutWidget->move(form->layoutWidget->x(), form->layoutWidget->y() + taller);
    resize(width(), height() + taller);
}

void frmMessageBox::confirm()
{
    done(1);
    close();
}
