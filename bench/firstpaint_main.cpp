// The program's own start-up, ended by its first paint.

#include "app/startup.h"
#include "practice/revir.h"
#include "quitafterfirstpaint.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::prepare(app);

    revir window;
    QuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
