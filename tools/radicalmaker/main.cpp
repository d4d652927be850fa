#include "radicalmaker/drawingplatform.h"
#include "radicalmaker/radicalmakercommand.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    // Fonts need a GUI application, even for drawing into images.
    RadicalMaker::chooseDrawingPlatform();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("kerudo-radicals"));
    QGuiApplication::setApplicationVersion(QStringLiteral(KERUDO_VERSION));
    return RadicalMaker::run(QGuiApplication::arguments());
}
