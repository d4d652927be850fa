// The program's own start-up, ended by its first paint.

#include "settings/appsettings.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "library/librarycatalogue.h"
#include "mainwindow/mainwindow.h"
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
    const Settings settings = Startup::prepare(app);

    MainWindow window(LibraryCatalogue::installed(), settings);
    QuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
