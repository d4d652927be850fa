#include "practice/revirform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizeGrip>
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

// The counters and the captions are named by their own text. The picture
// is named by its radical once one is shown.
void RevirForm::nameForScreenReaders(QDialog *window)
{
    if (auto *grip = window->findChild<QSizeGrip *>())
        grip->setAccessibleName(tr("调整窗口大小"));
    mywidget->setAccessibleName(tr("练习区"));
    groupBox->setAccessibleName(tr("练习"));
    label->setAccessibleName(tr("字根图片"));
    bmlabel->setAccessibleName(tr("编码提示"));
    lineEdit->setAccessibleName(tr("编码输入框"));
    lineEdit->setAccessibleDescription(tr("按下图中字根的编码键，每按一键立即判断"));
    // On Linux a combo box is named by its current entry and labelled by
    // its buddy; elsewhere the name says what it chooses.
    comboBox->setAccessibleName(tr("练习内容"));
    label_2->setBuddy(comboBox);
    checkBox->setAccessibleName(tr("编码提示"));
    checkBox->setAccessibleDescription(tr("显示这个字根应按的键"));
    pushButton->setAccessibleName(tr("下一个"));
    pushButton->setAccessibleDescription(tr("跳过这个字根，显示下一个"));
    pushButton_2->setAccessibleName(tr("乱序"));
    pushButton_2->setAccessibleDescription(tr("重新打乱顺序，从第一个字根开始"));
    pushButton_3->setAccessibleName(tr("保存进度"));
    pushButton_3->setAccessibleDescription(tr("记住顺序和位置，以后选择上次进度接着练习"));
}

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

    nameForScreenReaders(window);
    // The field keeps no text, so the editing menu would offer nothing; a
    // right click or the Menu key there opens the window's menu instead.
    lineEdit->setContextMenuPolicy(Qt::NoContextMenu);

    QMetaObject::connectSlotsByName(window);
}
