// The second floor for the start-up figure: the bare dialog of floor_main.cpp
// with one label of the main window's own Chinese words. Drawing them makes
// Qt find, load and shape a CJK font through fontconfig's fallback, as the
// program's form does; nothing of the program is linked in.

#include "quitafterfirstpaint.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QDialog window;
    window.setFixedSize(734, 335);
    // The captions and buttons of the practice form on one line.
    QLabel label(QStringLiteral("练习内容: 编码提示: 下一个 乱序 字根数: 当前字根: 进度: 保存进度"), &window);
    label.move(10, 160);
    QuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
