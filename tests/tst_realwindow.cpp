// The main window on a real X server: where it opens, and dragging it by its
// title bar with mouse events that come in through the window system.

#include "fixture.h"
#include "mainwindow/mainwindow.h"
#include "practice/practicecontroller.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

const QSize kWindowSize(734, 335);

// What the X server shows at rect, as plain RGB.
QImage screenPixels(const QRect &rect)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// True once the screen shows the window's own pixels at its top-left corner
// topLeft: the window system really put it there.
bool screenShowsWindowAt(QWidget &window, const QPoint &topLeft)
{
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return !drawn.isNull() && screenPixels(QRect(topLeft, window.size())) == drawn;
}

// Settings remembering the main window at position.
Settings placedAt(const QPoint &position)
{
    Settings settings;
    settings.windowPosition = position;
    return settings;
}

} // namespace

class tst_RealWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensWhereRemembered_data();
    void opensWhereRemembered();
    void dragByTheTitleBarMovesAndRemembers();
};

void tst_RealWindow::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // Room to open anywhere the rows below ask, and to be dragged.
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    QVERIFY2(desktop.width() >= 1024 && desktop.height() >= 700,
             qPrintable(QStringLiteral("desktop too small: %1x%2").arg(desktop.width()).arg(desktop.height())));
}

void tst_RealWindow::opensWhereRemembered_data()
{
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<bool>("centred");

    QTest::newRow("nothing saved") << QPoint(0, 0) << true;
    QTest::newRow("left edge, 120 down") << QPoint(0, 120) << false;
}

void tst_RealWindow::opensWhereRemembered()
{
    QFETCH(QPoint, saved);
    QFETCH(bool, centred);
    Fixture fixture;
    fixture.addSet(QStringLiteral("全部字根"), {QStringLiteral("a1.png")});

    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), placedAt(saved), [] { return 0u; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    const QPoint expected = centred ? QPoint(desktop.width() / 2 - kWindowSize.width() / 2,
                                             desktop.height() / 2 - kWindowSize.height() / 2)
                                    : saved;
    QCOMPARE(window.size(), kWindowSize);
    QTRY_COMPARE(window.frameGeometry().topLeft(), expected);
    QCOMPARE(window.pos(), expected);
    QTRY_VERIFY(screenShowsWindowAt(window, expected));
    QVERIFY2(!fixture.settingsExist(), "opening the window wrote the settings");
}

void tst_RealWindow::dragByTheTitleBarMovesAndRemembers()
{
    Fixture fixture;
    fixture.addSet(QStringLiteral("全部字根"), {QStringLiteral("a1.png")});

    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), placedAt(QPoint(200, 150)), [] { return 0u; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.pos(), QPoint(200, 150));

    QWindow *const handle = window.windowHandle();
    QVERIFY(handle);
    auto *const title = window.findChild<QLabel *>(QStringLiteral("lab_Title"));
    QVERIFY(title);
    const QPoint grab = title->mapTo(&window, QPoint(20, 10));
    const QPoint grabOnScreen = handle->mapToGlobal(grab);

    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grab);
    QVERIFY(window.isDragging());

    // Several steps, each aimed at a point on the screen; the window follows
    // the pointer, so the point under it stays the grabbed one.
    const QPoint step(35, 28);
    for (int i = 1; i <= 4; ++i) {
        QTest::mouseMove(handle, handle->mapFromGlobal(grabOnScreen + i * step));
        const QPoint reached = QPoint(200, 150) + i * step;
        QTRY_COMPARE(window.pos(), reached);
        // Every step is remembered at once.
        QCOMPARE(window.controller().settings().windowPosition, reached);
        QCOMPARE(fixture.stored(QStringLiteral("X")).toInt(), reached.x());
        QCOMPARE(fixture.stored(QStringLiteral("Y")).toInt(), reached.y());
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, handle->mapFromGlobal(grabOnScreen + 4 * step));
    QVERIFY(!window.isDragging());

    const QPoint dropped = QPoint(200, 150) + 4 * step;
    QTRY_COMPARE(handle->framePosition(), dropped);
    QTRY_VERIFY(screenShowsWindowAt(window, dropped));

    // After the release, moving the pointer moves nothing.
    QTest::mouseMove(handle, grab + QPoint(50, 0));
    QCOMPARE(window.pos(), dropped);
    QCOMPARE(fixture.stored(QStringLiteral("X")).toInt(), dropped.x());
    QCOMPARE(fixture.stored(QStringLiteral("Y")).toInt(), dropped.y());
}

QTEST_MAIN(tst_RealWindow)
#include "tst_realwindow.moc"
