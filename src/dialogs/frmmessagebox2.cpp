#include "dialogs/frmmessagebox2.h"

#include "dialogs/dialogform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

struct FrmMessageBox2Form
{
    DialogForm frame;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QLabel *labInfo = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    DialogButtons buttons;

    void setupUi(QDialog *dialog)
    {
        // The only dialog whose border lies flush with its title bar.
        frame = DialogForm::build(dialog, QSize(418, 181), QT_TRANSLATE_NOOP("frmMessageBox2", "提示"), 0);
        QGroupBox *groupBox = frame.groupBox;

        verticalLayout_3 = new QVBoxLayout(groupBox);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));

        labInfo = new QLabel(groupBox);
        labInfo->setObjectName(QStringLiteral("labInfo"));
        labInfo->setWordWrap(true);
        verticalLayout_3->addWidget(labInfo);

        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        verticalLayout_3->addLayout(horizontalLayout_3);
        buttons = DialogButtons::build(dialog, groupBox, horizontalLayout_3);
    }
};

frmMessageBox2::frmMessageBox2(QWidget *parent)
    : FramelessDialog(parent)
    , form(std::make_unique<FrmMessageBox2Form>())
{
    form->setupUi(this);
    initDialogFrame(form->frame.title);
    connect(form->buttons.btnOk, &QPushButton::clicked, this, &frmMessageBox2::confirm);
    connect(form->buttons.btnCancel, &QPushButton::clicked, this, &QWidget::close);
}

frmMessageBox2::~frmMessageBox2() = default;

void frmMessageBox2::setMessage(const QString &text, int mode)
{
    QLabel *title = form->frame.title.lab_Title;
    switch (mode) {
    case SponsorRequest:
        form->buttons.btnOk->setText(tr("赞助(&O)"));
        title->setText(tr("您的鼓励是作者最大的动力"));
        break;
    case Download:
        form->buttons.btnCancel->hide();
        title->setText(tr("下载地址"));
        break;
    case About:
        form->buttons.btnCancel->hide();
        title->setText(tr("关于"));
        break;
    default:
        break;
    }
    form->labInfo->setOpenExternalLinks(true);
    form->labInfo->setText(text);
    // The taskbar shows the same words as the title bar.
    setWindowTitle(title->text());
}

void frmMessageBox2::confirm()
{
    done(1);
    close();
}
