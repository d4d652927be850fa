// The floor for the start-up figure: a bare dialog of the main window's size,
// shown and painted once, with nothing of the program linked in.

#include "quitafterfirstpaint.h"

#include <QApplication>
#include <QDialog>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QDialog window;
    window.setFixedSize(734, 335);
    QuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
