// The program's own start-up, ended by its first paint.

#include "app/appsettings.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "practice/revir.h"
#include "quitafterfirstpaint.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    Startup::beforeApplication();
    QApplication app(argc, argv);
    SingleInstance instance(QFileInfo(AppSettings::filePath()).path());
    if (!instance.claim())
        return 0;
    Startup::prepare(app);

    revir window;
    QuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
