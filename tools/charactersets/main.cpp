#include "charactersets/charsetcommand.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kerudo-charset"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KERUDO_VERSION));
    return CharacterSets::run(QCoreApplication::arguments());
}
