#include "mainwindow/mainwindowform.h"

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
    return QCoreApplication::translate("MainWindowForm", source);
}

template<typename Widget>
Widget *place(QWidget *parent, const char *objectName, const QRect &geometry)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(objectName));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

// The counters and the captions are named by their own text. The picture
// is named by its radical once one is shown.
void MainWindowForm::nameForScreenReaders(QDialog *window)
{
    if (auto *grip = window->findChild<QSizeGrip *>())
        grip->setAccessibleName(tr("调整窗口大小"));
    practiceArea->setAccessibleName(tr("练习区"));
    practiceBox->setAccessibleName(tr("练习"));
    picture->setAccessibleName(tr("字根图片"));
    hint->setAccessibleName(tr("编码提示"));
    typedCode->setAccessibleName(tr("已输入的编码"));
    split->setAccessibleName(tr("拆分"));
    codeField->setAccessibleName(tr("编码输入框"));
    codeField->setAccessibleDescription(tr("按下图中字根的编码键，每按一键立即判断"));
    // On Linux a combo box is named by its current entry and labelled by
    // its buddy; elsewhere the name says what it chooses.
    setChooser->setAccessibleName(tr("练习内容"));
    setCaption->setBuddy(setChooser);
    hintSwitch->setAccessibleName(tr("编码提示"));
    hintSwitch->setAccessibleDescription(tr("显示这个字根应按的键"));
    nextButton->setAccessibleName(tr("下一个"));
    nextButton->setAccessibleDescription(tr("跳过这个字根，显示下一个"));
    shuffleButton->setAccessibleName(tr("乱序"));
    shuffleButton->setAccessibleDescription(tr("重新打乱顺序，从第一个字根开始"));
    saveButton->setAccessibleName(tr("保存进度"));
    saveButton->setAccessibleDescription(tr("记住顺序和位置，以后选择上次进度接着练习"));
}

void MainWindowForm::setupUi(QDialog *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("mainWindow"));
    window->resize(734, 335);
    window->setSizeGripEnabled(true);
    window->setWindowTitle(QStringLiteral("Kerudo"));

    verticalLayout = new QVBoxLayout(window);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    title = TitleBar::build(window, TitleBar::Kind::MainWindow);
    verticalLayout->addWidget(title.widget_title);

    practiceArea = new QWidget(window);
    practiceArea->setObjectName(QStringLiteral("mywidget"));
    verticalLayout->addWidget(practiceArea);

    practiceBox = new QGroupBox(practiceArea);
    practiceBox->setObjectName(QStringLiteral("groupBox"));
    practiceBox->setGeometry(10, 0, 711, 281);

    hint = place<QLabel>(practiceBox, "bmlabel", {290, 160, 61, 28});
    picture = place<QLabel>(practiceBox, "label", radicalArea);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    typedCode = place<QLabel>(practiceBox, "typedCode", typedCodeArea);
    typedCode->setAlignment(Qt::AlignCenter);
    // Large enough to read the keys at a glance while typing; a font rather
    // than a style sheet of its own, which would cost every start-up.
    QFont large = typedCode->font();
    large.setPointSize(15);
    typedCode->setFont(large);
    split = place<QLabel>(practiceBox, "splitLabel", splitArea);
    split->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    split->setTextFormat(Qt::RichText);
    QFont readable = split->font();
    readable.setPointSize(12);
    split->setFont(readable);
    codeField = place<QLineEdit>(practiceBox, "lineEdit", {360, 160, 81, 28});
    itemCount = place<QLabel>(practiceBox, "zglabel", {10, 220, 151, 28});
    nextButton = place<QPushButton>(practiceBox, "pushButton", {470, 160, 75, 28});
    position = place<QLabel>(practiceBox, "dqlabel", {210, 220, 131, 28});
    shuffleButton = place<QPushButton>(practiceBox, "pushButton_2", {570, 160, 75, 28});
    setChooser = place<QComboBox>(practiceBox, "comboBox", {80, 160, 111, 28});
    setCaption = place<QLabel>(practiceBox, "label_2", {10, 160, 61, 28});
    progress = place<QLabel>(practiceBox, "jdlabel", {360, 220, 101, 28});
    saveButton = place<QPushButton>(practiceBox, "pushButton_3", {470, 220, 75, 28});
    hintSwitch = place<QCheckBox>(practiceBox, "checkBox", {210, 160, 81, 28});
    // The group box has no layout: the labels keep their rectangles, and a
    // fixed size spares them asking it for one at every setText()
    // (QWidget::updateGeometry). The picture moves between two places.
    for (QLabel *label : {hint, typedCode, split, itemCount, position, setCaption, progress})
        label->setFixedSize(label->size());

    retranslateUi(window);
    orderFocus();
}

void MainWindowForm::retranslateUi(QDialog *window)
{
    title.retranslate();
    itemCount->setText(tr("字根数:"));
    nextButton->setText(tr("下一个"));
    position->setText(tr("当前字根:"));
    shuffleButton->setText(tr("乱序"));
    setCaption->setText(tr("练习内容:"));
    progress->setText(tr("进度:"));
    saveButton->setText(tr("保存进度"));
    hintSwitch->setText(tr("编码提示:"));
    nameForScreenReaders(window);
}

// Tab goes through the controls as the eye reads them, left to right, the
// bottom row last; the window opens with the keyboard in the code field.
void MainWindowForm::orderFocus()
{
    QWidget::setTabOrder(setChooser, hintSwitch);
    QWidget::setTabOrder(hintSwitch, codeField);
    QWidget::setTabOrder(codeField, nextButton);
    QWidget::setTabOrder(nextButton, shuffleButton);
    QWidget::setTabOrder(shuffleButton, saveButton);
    codeField->setFocus();
}
