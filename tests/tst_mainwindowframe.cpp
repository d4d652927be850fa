/*
 * Checks where the main window appears and how it is dragged, since without a system frame it has
 * to do both itself. The settings carry the remembered position in, and a drag carries the new one
 * back into the settings and the stored file. Drags are played as a press, moves and a release in
 * global coordinates through sendMouse, and the press has to come first because a move acts only
 * on a drag in progress.
 */
#include "fixture.h"
#include "frame/placement.h"
#include "mainwindow/mainwindow.h"
#include "practice/practicecontroller.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// QTest's mouse helpers carry no buttons on moves, so drags are sent by hand.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    // The local position is worked out anew for every event. The window moves between events, so
    // the same global point falls on a different local one.
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The main window on the fixture's empty library, remembered at position.
Settings placedAt(const QPoint &position)
{
    Settings settings;
    settings.windowPosition = position;
    return settings;
}

} // namespace

class tst_MainWindowFrame : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void withoutAScreenTheWindowStaysAtTheOrigin();
    void dragMovesAndRemembers();
    void dragStartsOnlyWithTheLeftButton();
    void releaseEndsTheDrag();
    void buttonsStartNoDrag();
    void closeButtonClosesTheWindow();
};

// The origin stands for nothing remembered and leads to the centre. One zero coordinate is a real
// position, and so is one partly outside the desktop; both are used as they are.
void tst_MainWindowFrame::placement_data()
{
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<bool>("centred");

    QTest::newRow("first run") << QPoint(0, 0) << true;
    QTest::newRow("only Y saved") << QPoint(0, 120) << false;
    QTest::newRow("only X saved") << QPoint(15, 0) << false;
    QTest::newRow("partly off the left and top") << QPoint(-200, -10) << false;
}

void tst_MainWindowFrame::placement()
{
    QFETCH(QPoint, saved);
    QFETCH(bool, centred);
    Fixture fixture;
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), placedAt(saved));

    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    // The halves are rounded down separately: on a desktop of 1920 by 1080 the result is 960 - 367
    // = 593 and 540 - 167 = 373.
    const QPoint middle(desktop.width() / 2 - 734 / 2, desktop.height() / 2 - 335 / 2);
    QCOMPARE(window.pos(), centred ? middle : saved);
    QCOMPARE(Placement::centredOnDesktop(QSize(734, 335)), middle);
}

void tst_MainWindowFrame::withoutAScreenTheWindowStaysAtTheOrigin()
{
    // Where the toolkit reports no screen there is nothing to centre on.
    QCOMPARE(Placement::centredOnDesktop(nullptr, QSize(734, 335)), QPoint(0, 0));
}

void tst_MainWindowFrame::dragMovesAndRemembers()
{
    Fixture fixture;
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), placedAt(QPoint(100, 50)));
    window.show();
    auto *title = window.findChild<QLabel *>(QStringLiteral("lab_Title"));
    // The grab point is fixed once, before the window moves. Mapping it again after a move would
    // give another global point and spoil the sums below.
    const QPoint grab = title->mapToGlobal(QPoint(20, 10));

    sendMouse(title, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    // The press went to the label in the title bar, yet the window as a whole starts to drag.
    QVERIFY(window.isDragging());
    // A press alone changes no position, so nothing may be written yet.
    QVERIFY(!fixture.settingsExist());

    sendMouse(&window, QEvent::MouseMove, grab + QPoint(30, 40), Qt::NoButton, Qt::LeftButton);
    // The offset from the grab point is added to the start: 100 + 30 and 50 + 40.
    QCOMPARE(window.pos(), QPoint(130, 90));
    QCOMPARE(window.controller().settings().windowPosition, QPoint(130, 90));
    QCOMPARE(fixture.stored(QStringLiteral("X")).toInt(), 130);
    QCOMPARE(fixture.stored(QStringLiteral("Y")).toInt(), 90);

    sendMouse(&window, QEvent::MouseMove, grab + QPoint(-150, -60), Qt::NoButton, Qt::LeftButton);
    // Offsets count from the start of the drag, not from the last move: 100 - 150 = -50 and 50 -
    // 60 = -10. Adding to the last position would give -20 and 30.
    QCOMPARE(window.pos(), QPoint(-50, -10));
    QCOMPARE(fixture.stored(QStringLiteral("X")).toInt(), -50);
    QCOMPARE(fixture.stored(QStringLiteral("Y")).toInt(), -10);
    // Writing the position stores the other settings along with it, here the practised set.
    QCOMPARE(fixture.stored(QStringLiteral("Pra")).toString(), QStringLiteral("全部字根"));
}

void tst_MainWindowFrame::dragStartsOnlyWithTheLeftButton()
{
    Fixture fixture;
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), placedAt(QPoint(100, 50)));
    window.show();
    // A spot near the lower left corner, with the events sent to the window itself and not to a
    // control.
    const QPoint grab = window.mapToGlobal(QPoint(5, 300));

    sendMouse(&window, QEvent::MouseButtonPress, grab, Qt::RightButton, Qt::RightButton);
    // The right button stays held during the move, so the test shows that the button matters and
    // not just the press.
    sendMouse(&window, QEvent::MouseMove, grab + QPoint(30, 30), Qt::NoButton, Qt::RightButton);

    QVERIFY(!window.isDragging());
    QCOMPARE(window.pos(), QPoint(100, 50));
    QVERIFY(!fixture.settingsExist());
}

void tst_MainWindowFrame::releaseEndsTheDrag()
{
    Fixture fixture;
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), placedAt(QPoint(100, 50)));
    window.show();
    const QPoint grab = window.mapToGlobal(QPoint(5, 300));

    sendMouse(&window, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!window.isDragging());
    // The left button is reported as held, so this move would drag the window if the release had
    // not ended the drag.
    sendMouse(&window, QEvent::MouseMove, grab + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.pos(), QPoint(100, 50));

    // A move with no button held moves nothing either.
    sendMouse(&window, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    // A new press starts a drag, and then the move reports no button, as after a release that the
    // window did not see.
    sendMouse(&window, QEvent::MouseMove, grab + QPoint(30, 30), Qt::NoButton, Qt::NoButton);
    QCOMPARE(window.pos(), QPoint(100, 50));
}

void tst_MainWindowFrame::buttonsStartNoDrag()
{
    Fixture fixture;
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), Settings());
    window.show();
    auto *button = window.findChild<QPushButton *>(QStringLiteral("pushButton"));
    const QPoint grab = button->mapToGlobal(QPoint(5, 5));

    // A press on a control belongs to the control; if it started a drag, a slightly shaky click
    // would move the window.
    sendMouse(button, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!window.isDragging());
    // Ends the press, so the button is not left held down when the window is destroyed.
    sendMouse(button, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
}

void tst_MainWindowFrame::closeButtonClosesTheWindow()
{
    Fixture fixture;
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), Settings());
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("btnMenu_Close"))->click();
    QVERIFY(!window.isVisible());
    // Closing an unmoved window leaves no settings file behind.
    QVERIFY(!fixture.settingsExist());
}

QTEST_MAIN(tst_MainWindowFrame)
#include "tst_mainwindowframe.moc"
