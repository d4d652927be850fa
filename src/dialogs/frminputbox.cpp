#include "dialogs/frminputbox.h"

#include "dialogs/dialogform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

struct FrmInputBoxForm
{
    DialogForm frame;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QLabel *labInfo = nullptr;
    QLineEdit *txtValue = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    DialogButtons buttons;

    void setupUi(QDialog *dialog)
    {
        frame = DialogForm::build(dialog, QSize(339, 152), QT_TRANSLATE_NOOP("frmInputBox", "输入框"));
        QGroupBox *groupBox = frame.groupBox;

        verticalLayout_3 = new QVBoxLayout(groupBox);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));

        labInfo = new QLabel(groupBox);
        labInfo->setObjectName(QStringLiteral("labInfo"));
        labInfo->setWordWrap(true);
        labInfo->setText(frmInputBox::tr("请输入:"));
        verticalLayout_3->addWidget(labInfo);

        txtValue = new QLineEdit(groupBox);
        txtValue->setObjectName(QStringLiteral("txtValue"));
        verticalLayout_3->addWidget(txtValue);
        // Screen readers name the field by the question above it.
        labInfo->setBuddy(txtValue);

        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        verticalLayout_3->addLayout(horizontalLayout_3);
        buttons = DialogButtons::build(dialog, groupBox, horizontalLayout_3);

        QWidget::setTabOrder(txtValue, buttons.btnOk);
        QWidget::setTabOrder(buttons.btnOk, buttons.btnCancel);

        QMetaObject::connectSlotsByName(dialog);
    }
};

frmInputBox::frmInputBox(QWidget *parent)
    : FramelessDialog(parent)
    , form(std::make_unique<FrmInputBoxForm>())
{
    form->setupUi(this);
    initDialogFrame(form->frame.title);
    connect(form->buttons.btnCancel, &QPushButton::clicked, this, &QWidget::close);
}

frmInputBox::~frmInputBox() = default;

void frmInputBox::setMessage(const QString &text)
{
    form->labInfo->setText(text);
    // The window title stays "输入框"; only the title bar asks the question.
    form->frame.title.lab_Title->setText(tr("是否保存当前内容？"));
    form->buttons.btnOk->setText(tr("是(&Y)"));
    form->buttons.btnCancel->setText(tr("否(&N)"));
}

void frmInputBox::on_btnOk_clicked()
{
    confirmedValue = form->txtValue->text();
    done(1);
    close();
}
