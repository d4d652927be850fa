// Writes a small radical library for the start-up benchmark when the drawn
// sample library is not there: makelibrary <library root> [pictures per set]

#include "benchlibrary.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: bench_makelibrary <library root> [pictures per set]\n");
        return 2;
    }
    const int count = arguments.size() > 2 ? arguments.at(2).toInt() : 25;
    const QString root = arguments.at(1);
    for (const QString &set : {QStringLiteral("全部字根"), QStringLiteral("哲理类"), QStringLiteral("笔画类")}) {
        if (!BenchLibrary::writeSet(root, set, count))
            return 1;
    }
    return 0;
}
