#include "splits/splitscommand.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kerudo-splits"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KERUDO_VERSION));
    return Splits::run(QCoreApplication::arguments());
}
