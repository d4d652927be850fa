#include "dialogs/dialogform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QString translated(const QDialog *dialog, const char *source)
{
    return QCoreApplication::translate(dialog->metaObject()->className(), source);
}

QPushButton *formButton(QWidget *parent, const char *objectName, const QString &iconPath, const QString &text)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(20, 20));
    button->setText(text);
    return button;
}

} // namespace

DialogForm DialogForm::build(QDialog *dialog, const QSize &size, const char *caption, int outerMargin)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(dialog->metaObject()->className()));
    dialog->resize(size);

    DialogForm form;
    form.verticalLayout = new QVBoxLayout(dialog);
    form.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    form.verticalLayout->setSpacing(0);
    form.verticalLayout->setContentsMargins(outerMargin, outerMargin, outerMargin, outerMargin);

    form.title = TitleBar::build(dialog, TitleBar::Kind::Dialog);
    form.verticalLayout->addWidget(form.title.widget_title);

    form.widget_main = new QWidget(dialog);
    form.widget_main->setObjectName(QStringLiteral("widget_main"));
    form.widget_main->setStyleSheet(QStringLiteral("font: 11pt \"微软雅黑\";"));
    form.verticalLayout->addWidget(form.widget_main);

    form.verticalLayout_2 = new QVBoxLayout(form.widget_main);
    form.verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    form.verticalLayout_2->setSpacing(5);
    form.verticalLayout_2->setContentsMargins(5, 5, 5, 5);

    form.groupBox = new QGroupBox(form.widget_main);
    form.groupBox->setObjectName(QStringLiteral("groupBox"));
    form.verticalLayout_2->addWidget(form.groupBox);
    form.caption = caption;
    form.retranslate(dialog);
    return form;
}

void DialogForm::retranslate(QDialog *dialog) const
{
    const QString shown = translated(dialog, caption);
    dialog->setWindowTitle(shown);
    title.lab_Title->setText(shown);
    title.retranslate();
    widget_main->setAccessibleName(QCoreApplication::translate("DialogForm", "内容"));
    groupBox->setAccessibleName(shown);
}

DialogButtons DialogButtons::build(const QDialog *, QWidget *buttonParent, QHBoxLayout *row)
{
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    DialogButtons buttons;
    buttons.btnOk = formButton(buttonParent, "btnOk", QStringLiteral(":/image/update.png"),
                               QCoreApplication::translate("DialogForm", "确定(&O)"));
    buttons.btnCancel = formButton(buttonParent, "btnCancel", QStringLiteral(":/image/close.png"),
                                   QCoreApplication::translate("DialogForm", "取消(&C)"));
    row->addWidget(buttons.btnOk);
    row->addWidget(buttons.btnCancel);
    return buttons;
}
