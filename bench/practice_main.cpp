// The practice benchmarks: key presses, the settings write, loading a set,
// dragging the window. Names on the command line pick some of them:
//   bench_practice [judging] [write] [loading] [dragging] [library] [characters]
// Runs on the offscreen platform unless another one is asked for.

#include "practicebenches.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList picked = QCoreApplication::arguments().mid(1);
    const auto wanted = [&picked](const char *name) { return picked.isEmpty() || picked.contains(QLatin1String(name)); };

    if (wanted("judging")) {
        std::printf("== judging: key press to next picture painted\n");
        for (int size : {10, 1000, 10000})
            PracticeBenches::judging(size);
    }
    if (wanted("write")) {
        std::printf("== settings write\n");
        PracticeBenches::settingsWrite();
    }
    if (wanted("loading")) {
        std::printf("== loading\n");
        PracticeBenches::loading(10000);
    }
    if (wanted("dragging")) {
        std::printf("== dragging\n");
        PracticeBenches::dragging();
    }
    if (wanted("library")) {
        std::printf("== library\n");
        PracticeBenches::librarySwitch(1000);
    }
    if (wanted("characters")) {
        std::printf("== characters\n");
        PracticeBenches::characters();
    }
    return 0;
}
