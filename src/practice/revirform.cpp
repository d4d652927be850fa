#include "practice/revirform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("revir", source);
}

template<typename Widget>
Widget *place(QWidget *parent, const char *objectName, const QRect &geometry, const QString &text = {})
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(objectName));
    widget->setGeometry(geometry);
    if constexpr (!std::is_same_v<Widget, QComboBox>)
        widget->setText(text);
    return widget;
}

} // namespace

void RevirForm::setupUi(QDialog *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("revir"));
    window->resize(734, 335);
    window->setSizeGripEnabled(true);
    window->setWindowTitle(QStringLiteral("Kerudo"));

    verticalLayout = new QVBoxLayout(window);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    title = TitleBar::build(window, TitleBar::Kind::MainWindow);
    verticalLayout->addWidget(title.widget_title);

    mywidget = new QWidget(window);
    mywidget->setObjectName(QStringLiteral("mywidget"));
    mywidget->setStyleSheet(QStringLiteral("font: 10pt \"微软雅黑\";"));
    verticalLayout->addWidget(mywidget);

    groupBox = new QGroupBox(mywidget);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(10, 0, 711, 281);

    bmlabel = place<QLabel>(groupBox, "bmlabel", {290, 160, 61, 28});
    label = place<QLabel>(groupBox, "label", {300, 20, 100, 100});
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lineEdit = place<QLineEdit>(groupBox, "lineEdit", {360, 160, 81, 28});
    zglabel = place<QLabel>(groupBox, "zglabel", {10, 220, 151, 28}, tr("字根数:"));
    pushButton = place<QPushButton>(groupBox, "pushButton", {470, 160, 75, 28}, tr("下一个"));
    dqlabel = place<QLabel>(groupBox, "dqlabel", {210, 220, 131, 28}, tr("当前字根:"));
    pushButton_2 = place<QPushButton>(groupBox, "pushButton_2", {570, 160, 75, 28}, tr("乱序"));
    comboBox = place<QComboBox>(groupBox, "comboBox", {80, 160, 111, 28});
    label_2 = place<QLabel>(groupBox, "label_2", {10, 160, 61, 28}, tr("练习内容:"));
    jdlabel = place<QLabel>(groupBox, "jdlabel", {360, 220, 101, 28}, tr("进度:"));
    pushButton_3 = place<QPushButton>(groupBox, "pushButton_3", {470, 220, 75, 28}, tr("保存进度"));
    checkBox = place<QCheckBox>(groupBox, "checkBox", {210, 160, 81, 28}, tr("编码提示:"));

    QMetaObject::connectSlotsByName(window);
}
