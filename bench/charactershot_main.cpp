// Shows a character set of a bundled library beside the radical map, the
// keys of the entry's code numbered, and saves what the screen shows:
//   bench_charactershot LIBRARY-FOLDER LIBRARY SET OUTPUT.png [ENTRY KEYS]
// Run it on a real X server (scripts/lib/xvfb.sh) for the screen's own
// pixels. The README's picture of character practice is made with it, and
// that of a split (ENTRY 国, KEYS 1: the hint on, 国 with its split, the map
// marking its radicals).

#include "app/startup.h"
#include "frame/skin.h"
#include "mainwindow/mainwindow.h"
#include "map/radicalmapwindow.h"
#include "library/itemname.h"
#include "practice/practicecontroller.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5 && args.size() != 7) {
        std::fprintf(stderr, "usage: bench_charactershot LIBRARY-FOLDER LIBRARY SET OUTPUT.png [ENTRY KEYS]\n");
        return 2;
    }
    // The settings and the record of this picture stay out of the user's.
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    Startup::prepare(app);
    Skin::applySkin(QStringLiteral("silvery"));

    Settings settings;
    settings.library = args.at(2);
    settings.progress.practisedSet = args.at(3);
    settings.windowPosition = QPoint(20, 20);
    MainWindow window(LibraryCatalogue(args.at(1), QString(), QString()), settings, [] { return 11u; });
    window.show();
    window.showRadicalMap();
    RadicalMapWindow *map = window.findChild<RadicalMapWindow *>();
    if (!map) {
        std::fprintf(stderr, "bench_charactershot: the radical map did not open\n");
        return 1;
    }
    map->move(window.frameGeometry().left(), window.frameGeometry().bottom() + 12);
    // The entry asked for, skipping those before it.
    PracticeController &controller = window.controller();
    if (args.size() == 7) {
        for (int skipped = 0; skipped < controller.session().count()
             && ItemName::radicalOf(controller.session().item()) != args.at(5);
             ++skipped)
            controller.skip();
    }
    QTest::qWait(300);
    // Keys of the code typed (two unless asked), so the picture shows the typing too.
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    const QString code = controller.session().code();
    const int keys = args.size() == 7 ? args.at(6).toInt() : 2;
    for (int key = 0; key < keys && key < code.size() - 1; ++key)
        QTest::keyClicks(field, code.mid(key, 1));
    QTest::qWait(300);

    const QRect both = window.frameGeometry().united(map->frameGeometry()).adjusted(-10, -10, 10, 10);
    const QPixmap shot = window.screen()->grabWindow(0, both.x(), both.y(), both.width(), both.height());
    if (!shot.save(args.at(4))) {
        std::fprintf(stderr, "bench_charactershot: cannot write %s\n", qPrintable(args.at(4)));
        return 1;
    }
    return 0;
}
