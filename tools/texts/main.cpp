/*
 * Hands the command line to Texts::run, whose return value becomes the exit status of the process.
 */
#include "texts/textscommand.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kerudo-texts"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KERUDO_VERSION));
    return Texts::run(QCoreApplication::arguments());
}
