#include "radicalmaker/radicalmakercommand.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    // Fonts need a GUI application, but the tool draws into images only, so
    // it runs in builds and on servers without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("kerudo-radicals"));
    QGuiApplication::setApplicationVersion(QStringLiteral(KERUDO_VERSION));
    return RadicalMaker::run(QGuiApplication::arguments());
}
