#include "fixture.h"
#include "practicewindow.h"

#include "library/librarycatalogue.h"
#include "map/radicalmaplayout.h"
#include "map/radicalmapview.h"
#include "map/radicalmapwindow.h"
#include "record/answerrecord.h"
#include "statistics/statisticswindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QtTest>

namespace {

const QString kAll = QStringLiteral("全部字根");

void fillLibrary(const Fixture &fixture)
{
    fixture.addSet(kAll, {"a日.png", "b月.png", "c金.png"});
}

// The key the map highlights, by its letter; empty for none.
QString highlightedKey(const RadicalMapWindow *map)
{
    const RadicalMapView *view = map->mapView();
    for (const char *letter : {"a", "b", "c"}) {
        const QString key = QString::fromLatin1(letter);
        if (view->highlightedKey() >= 0 && view->highlightedKey() == view->mapLayout().keyIndex(key))
            return key;
    }
    return view->highlightedKey() < 0 ? QString() : QStringLiteral("?");
}

enum class Companion { RadicalMap, Statistics };

// The companion while it is open, else null.
FramelessDialog *companionOf(const MainWindow &window, Companion companion)
{
    if (companion == Companion::RadicalMap)
        return window.radicalMap();
    return window.statistics();
}

// Opens the companion as its menu entry does.
FramelessDialog *open(MainWindow &window, Companion companion)
{
    if (companion == Companion::RadicalMap)
        window.showRadicalMap();
    else
        window.showStatistics();
    return companionOf(window, companion);
}

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QString frameText(const QRect &frame)
{
    return QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

// QTest's mouse helpers carry no buttons on moves, so drags are sent by hand.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Where a companion opens depends on the screen, and the offscreen
// platform's is too small for the windows to lie side by side: on a real
// screen these test functions need a desktop of 1920x1080, which xvfb.cmake
// gives them on Xvfb and windows.cmake in a virtual desktop of Wine's. A
// task bar may take some of it: the windows keep to the area left.
bool withoutARealScreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}
const char *const kNeedsScreen = "needs a screen of 1920x1080: ctest -L xvfb runs this on one";
const QRect kScreen(0, 0, 1920, 1080);

} // namespace

Q_DECLARE_METATYPE(Companion)

// The radical map and the statistics beside the practice window.
class tst_CompanionWindows : public QObject
{
    Q_OBJECT

private slots:
    void mapFollowsThePracticeWhileTheHintIsOn();
    void mapAndStatisticsFollowTheLibrary();
    void statisticsStayOpenAndCountTheAnswers();
    void opensBesideTheMainWindow_data();
    void opensBesideTheMainWindow();
    void mapWithoutRoomBesideLeavesThePracticeFree();
    void opensWhereTheUserLeftIt_data();
    void opensWhereTheUserLeftIt();
    void placeOffEveryScreenFallsBackToTheRule_data();
    void placeOffEveryScreenFallsBackToTheRule();
    void draggingRemembersThePlace_data();
    void draggingRemembersThePlace();
};

void tst_CompanionWindows::mapFollowsThePracticeWhileTheHintIsOn()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();

    practice.window.showRadicalMap();
    RadicalMapWindow *map = practice.window.radicalMap();
    QVERIFY(map);
    QVERIFY(map->isVisible());
    // The code field keeps the keyboard.
    QCOMPARE(QApplication::focusWidget(), practice.codeField);
    QCOMPARE(highlightedKey(map), QStringLiteral("a"));

    practice.press(Qt::Key_A, QStringLiteral("a"));
    QCOMPARE(highlightedKey(map), QStringLiteral("b"));
    practice.press(Qt::Key_X, QStringLiteral("x"));
    QCOMPARE(highlightedKey(map), QStringLiteral("b"));

    // With the hint off the map gives nothing away, not even after an answer.
    practice.hintSwitch->click();
    QCOMPARE(highlightedKey(map), QString());
    practice.press(Qt::Key_B, QStringLiteral("b"));
    QCOMPARE(highlightedKey(map), QString());
    practice.hintSwitch->click();
    QCOMPARE(highlightedKey(map), QStringLiteral("c"));
}

void tst_CompanionWindows::mapAndStatisticsFollowTheLibrary()
{
    Fixture fixture;
    const QString bundled = fixture.path() + QStringLiteral("/program/字根库");
    for (const auto &[library, item] : {std::pair{"五笔86", "g王.png"}, std::pair{"仓颉", "a日.png"}}) {
        const QString set = bundled + QLatin1Char('/') + QString::fromUtf8(library) + QLatin1Char('/') + kAll;
        QVERIFY(QDir().mkpath(set));
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QVERIFY(picture.save(set + QLatin1Char('/') + QString::fromUtf8(item), "png"));
    }
    MainWindow window(LibraryCatalogue(bundled, fixture.path() + QStringLiteral("/字根库"), QString()), Settings{},
                      [] { return 0u; });
    window.showRadicalMap();
    window.showStatistics();
    QCOMPARE(window.radicalMap()->mapView()->mapLayout().keyIndex(QStringLiteral("g")) >= 0, true);
    QCOMPARE(window.statistics()->library(), QStringLiteral("五笔86"));

    window.controller().chooseLibrary(QStringLiteral("仓颉"));

    const RadicalMapLayout &layout = window.radicalMap()->mapView()->mapLayout();
    QVERIFY(layout.find(QStringLiteral("a日.png")).radical >= 0);
    QCOMPARE(layout.find(QStringLiteral("g王.png")).radical, -1);
    QCOMPARE(window.statistics()->library(), QStringLiteral("仓颉"));
}

void tst_CompanionWindows::statisticsStayOpenAndCountTheAnswers()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();
    practice.window.showStatistics();
    StatisticsWindow *statistics = practice.window.statistics();
    QVERIFY(statistics);
    QVERIFY(statistics->isVisible());
    QVERIFY(!statistics->isModal());
    QCOMPARE(QApplication::focusWidget(), practice.codeField);

    QSignalSpy added(practice.controller.record(), &AnswerRecord::answerAdded);
    QVERIFY(added.isValid());
    practice.press(Qt::Key_A, QStringLiteral("a"));
    practice.press(Qt::Key_X, QStringLiteral("x"));
    QCOMPARE(added.count(), 2);
    QCOMPARE(added.first().first().toString(), QStringLiteral("字根"));
    QVERIFY(statistics->isVisible());
}

void tst_CompanionWindows::opensBesideTheMainWindow_data()
{
    QTest::addColumn<Companion>("companion");
    QTest::addColumn<bool>("centred");
    QTest::newRow("statistics, main window at the top left") << Companion::Statistics << false;
    QTest::newRow("statistics, main window centred") << Companion::Statistics << true;
    QTest::newRow("radical map, main window at the top left") << Companion::RadicalMap << false;
}

void tst_CompanionWindows::opensBesideTheMainWindow()
{
    QFETCH(Companion, companion);
    QFETCH(bool, centred);
    if (withoutARealScreen())
        QSKIP(kNeedsScreen);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kScreen);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.window.move(centred ? screen.center() - practice.window.rect().center() : screen.topLeft());
    practice.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&practice.window));

    FramelessDialog *opened = open(practice.window, companion);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));

    const QRect frame = opened->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(frameText(frame)));
    QVERIFY2(!frame.intersects(practice.window.frameGeometry()), qPrintable(frameText(frame)));
}

// Beside a main window in the middle of the screen there is no room for the
// map: it covers some of the main window, but nothing the learner works with.
void tst_CompanionWindows::mapWithoutRoomBesideLeavesThePracticeFree()
{
    if (withoutARealScreen())
        QSKIP(kNeedsScreen);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kScreen);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.window.move(screen.center() - practice.window.rect().center());
    practice.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&practice.window));

    FramelessDialog *opened = open(practice.window, Companion::RadicalMap);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));

    const QRect frame = opened->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(frameText(frame)));
    const QList<QWidget *> controls{practice.codeField, practice.picture, practice.next, practice.shuffle};
    for (const QWidget *control : controls) {
        QVERIFY2(!frame.intersects(globalRect(control)),
                 qPrintable(control->objectName() + QStringLiteral(" under ") + frameText(frame)));
    }
}

void tst_CompanionWindows::opensWhereTheUserLeftIt_data()
{
    QTest::addColumn<Companion>("companion");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    // Over the main window, which the user may prefer.
    QTest::newRow("statistics") << Companion::Statistics << "Statistics" << QPoint(600, 300);
    QTest::newRow("radical map") << Companion::RadicalMap << "RadicalMap" << QPoint(40, 500);
}

void tst_CompanionWindows::opensWhereTheUserLeftIt()
{
    QFETCH(Companion, companion);
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    if (withoutARealScreen())
        QSKIP(kNeedsScreen);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kScreen);
    Fixture fixture;
    fillLibrary(fixture);
    Settings settings;
    settings.companionPlaces.insert(name, place);
    PracticeWindow practice(fixture.libraryRoot(), settings);
    practice.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&practice.window));

    FramelessDialog *opened = open(practice.window, companion);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QCOMPARE(opened->frameGeometry().topLeft(), place);

    // Closed and opened again, it comes back there.
    opened->close();
    QTRY_VERIFY(!companionOf(practice.window, companion));
    opened = open(practice.window, companion);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QCOMPARE(opened->frameGeometry().topLeft(), place);
}

void tst_CompanionWindows::placeOffEveryScreenFallsBackToTheRule_data()
{
    QTest::addColumn<Companion>("companion");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("statistics, beyond the bottom right") << Companion::Statistics << "Statistics" << QPoint(5000, 5000);
    QTest::newRow("map, beyond the bottom right") << Companion::RadicalMap << "RadicalMap" << QPoint(5000, 5000);
    QTest::newRow("statistics, left of the screen") << Companion::Statistics << "Statistics" << QPoint(-3000, 100);
    // Mostly on the screen, but there is no title bar to grab it by.
    QTest::newRow("statistics, title bar above the screen") << Companion::Statistics << "Statistics" << QPoint(100, -20);
    QTest::newRow("map, title bar above the screen") << Companion::RadicalMap << "RadicalMap" << QPoint(100, -20);
}

void tst_CompanionWindows::placeOffEveryScreenFallsBackToTheRule()
{
    QFETCH(Companion, companion);
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    Fixture fixture;
    fillLibrary(fixture);
    // Where it opens for a user who never moved it.
    QRect byTheRule;
    {
        PracticeWindow practice(fixture.libraryRoot(), Settings{});
        practice.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&practice.window));
        FramelessDialog *opened = open(practice.window, companion);
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        byTheRule = opened->frameGeometry();
    }
    Settings settings;
    settings.companionPlaces.insert(name, place);
    PracticeWindow practice(fixture.libraryRoot(), settings);
    practice.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&practice.window));

    FramelessDialog *opened = open(practice.window, companion);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QCOMPARE(opened->frameGeometry(), byTheRule);
}

void tst_CompanionWindows::draggingRemembersThePlace_data()
{
    QTest::addColumn<Companion>("companion");
    QTest::addColumn<QString>("name");
    QTest::newRow("statistics") << Companion::Statistics << "Statistics";
    QTest::newRow("radical map") << Companion::RadicalMap << "RadicalMap";
}

void tst_CompanionWindows::draggingRemembersThePlace()
{
    QFETCH(Companion, companion);
    QFETCH(QString, name);
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&practice.window));
    FramelessDialog *opened = open(practice.window, companion);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    const QPoint before = opened->pos();
    auto *title = opened->findChild<QLabel *>(QStringLiteral("lab_Title"));
    QVERIFY(title);
    const QPoint grab = title->mapToGlobal(QPoint(20, 10));

    sendMouse(title, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    sendMouse(opened, QEvent::MouseMove, grab + QPoint(-30, 40), Qt::NoButton, Qt::LeftButton);

    // Handed to the settings writer at once, before the button is let go,
    // and on disk as soon as its thread has written it.
    const QPoint moved = before + QPoint(-30, 40);
    QCOMPARE(opened->pos(), moved);
    SettingsWriter::instance().flush();
    QSettings stored(fixture.settingsPath(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("Windows/%1/X").arg(name)).toInt(), moved.x());
    QCOMPARE(stored.value(QStringLiteral("Windows/%1/Y").arg(name)).toInt(), moved.y());
    QCOMPARE(fixture.storedSettings().companionPlaces, (QMap<QString, QPoint>{{name, moved}}));
    sendMouse(opened, QEvent::MouseButtonRelease, grab + QPoint(-30, 40), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(practice.settings().companionPlaces.value(name), moved);
}

QTEST_MAIN(tst_CompanionWindows)
#include "tst_companionwindows.moc"
