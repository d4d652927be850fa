// The third floor for the start-up figure: the practice form's own widgets,
// at their places and with their words, in the toolkit's own style. No skin,
// no icon font, no title bar buttons, no picture, nothing of the program
// linked in: what Qt itself charges to build, lay out and paint this form.

#include "quitafterfirstpaint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

template<typename Widget>
Widget *place(QWidget *parent, const QRect &geometry, const QString &text = {})
{
    auto *widget = new Widget(parent);
    widget->setGeometry(geometry);
    widget->setText(text);
    return widget;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QDialog window;
    window.setFixedSize(734, 335);
    place<QLabel>(&window, {10, 0, 200, 30}, QStringLiteral("Kerudo"));

    auto *box = new QGroupBox(&window);
    box->setGeometry(10, 36, 711, 281);
    place<QLabel>(box, {10, 160, 61, 28}, QStringLiteral("练习内容:"));
    auto *sets = new QComboBox(box);
    sets->setGeometry(80, 160, 111, 28);
    sets->addItems({QStringLiteral("全部字根"), QStringLiteral("横区"), QStringLiteral("错字收集")});
    place<QCheckBox>(box, {210, 160, 81, 28}, QStringLiteral("编码提示:"));
    place<QLabel>(box, {290, 160, 61, 28});
    place<QLabel>(box, {290, 122, 100, 30});
    auto *code = place<QLineEdit>(box, {360, 160, 81, 28});
    place<QPushButton>(box, {470, 160, 75, 28}, QStringLiteral("下一个"));
    place<QPushButton>(box, {570, 160, 75, 28}, QStringLiteral("乱序"));
    place<QLabel>(box, {10, 220, 151, 28}, QStringLiteral("字根数:368个"));
    place<QLabel>(box, {210, 220, 131, 28}, QStringLiteral("当前字根:第1个"));
    place<QLabel>(box, {360, 220, 101, 28}, QStringLiteral("进度:0.00%"));
    place<QPushButton>(box, {470, 220, 75, 28}, QStringLiteral("保存进度"));
    code->setFocus();

    QuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
