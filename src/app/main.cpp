#include "app/startup.h"
#include "practice/revir.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::prepare(app);

    revir window;
    window.show();
    return app.exec();
}
