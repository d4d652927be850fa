#include "app/singleinstance.h"
#include "app/startup.h"
#include "library/librarycatalogue.h"
#include "mainwindow/mainwindow.h"
#include "settings/appsettings.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    Startup::beforeApplication();
    QApplication app(argc, argv);
    Startup::enterWorkingFolder();

    // A second copy in the same folder would overwrite the first one's
    // collection: it hands over to the first and leaves without writing.
    SingleInstance instance(QFileInfo(AppSettings::filePath()).path());
    if (!instance.claim())
        return 0;

    const Settings settings = Startup::prepare(app);

    MainWindow window(LibraryCatalogue::installed(), settings);
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, &MainWindow::bringToFront);
    window.show();
    return app.exec();
}
