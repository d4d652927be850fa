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
    const QString settingsFolder = QFileInfo(AppSettings::filePath()).path();
    SingleInstance instance(settingsFolder);
    if (!instance.claim()) {
        // A first copy that was not reached cannot come to the front: the
        // learner hears why nothing opens, in their language and skin.
        if (!instance.firstCopyAnswered()) {
            Startup::prepare(app);
            Startup::tellFirstCopyDoesNotAnswer();
        }
        return 0;
    }

    const Settings settings = Startup::prepare(app);

    MainWindow window(LibraryCatalogue::installed(), settings);
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, &MainWindow::bringToFront);
    window.show();
    return app.exec();
}
