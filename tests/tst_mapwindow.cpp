// The radical map window: highlight of an item or of a code, colouring, the
// key panel, saving and
// printing, leaving the keyboard with the practice window until the map is
// activated, the keys walked from the keyboard, and what a screen reader
// hears of them.

#include "fixture.h"
#include "practicewindow.h"

#include "library/itemname.h"
#include "map/keydetailspanel.h"
#include "map/keygroups.h"
#include "map/maprenderer.h"
#include "map/radicalmapview.h"
#include "map/radicalmapwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

namespace {

// Serves as folder name as well: addLibrary() spells the same folder out in the path of g坏.png, so
// the two must change together.
const QString kAll = QStringLiteral("全部字根");

// 全部字根 with radicals on g, f and h, one with a code that is no key and
// one unreadable picture; two zones group the keys.
void addLibrary(const Fixture &fixture)
{
    // The first letter of a name is its code. 王王.png starts with something that is no key, so its
    // radical gets into the layout while its key stays -1.
    fixture.addSet(kAll, {QStringLiteral("g王.png"), QStringLiteral("g一.png"), QStringLiteral("f土.png"),
                          QStringLiteral("h目.png"), QStringLiteral("王王.png")});
    // Plain text under a .png name cannot be decoded as a picture. The radical still belongs to g
    // and is expected in its list, marked as unreadable.
    fixture.addFile(QStringLiteral("字根/全部字根/g坏.png"), "not a picture");
    // The zones repeat names from 全部字根 and thereby put g and f into one group and h into another.
    // Keys such as q and j are in neither, which the colouring test relies on.
    fixture.addSet(QStringLiteral("横区"), {QStringLiteral("g王.png"), QStringLiteral("f土.png")});
    fixture.addSet(QStringLiteral("竖区"), {QStringLiteral("h目.png")});
}

// Sets just the four figures the map is tested with; other fields keep what RadicalStats gives
// them. With 10 attempts and 5 right the panel has to say 正确率 50%.
RadicalStats stats(const QString &item, int attempts, int right, int medianMs)
{
    RadicalStats radical;
    radical.item = item;
    radical.attempts = attempts;
    radical.right = right;
    radical.medianMs = medianMs;
    return radical;
}

// The index counts keys in the order of mapLayout().keys(). geometry().keys and the accessible
// children of the chart follow the same order, so the tests use one index for all three.
int keyIndex(const RadicalMapView &view, const char *key)
{
    return view.mapLayout().keyIndex(QLatin1String(key));
}

// The letter of key; empty for none.
QString letterOf(const RadicalMapView &view, int key)
{
    // The check has to come first: at() must not be called with the -1 that stands for no key.
    return key < 0 ? QString() : view.mapLayout().keys().at(key).key;
}

// Whether window becomes the one with the keyboard within a while. The map
// is a transient of the main window, and a window system counts either
// active while the other is, which QTest::qWaitForWindowActive() goes by.
bool becomesActive(QWidget *window, int timeout = 5000)
{
    // qWaitFor() handles events while it waits, so an activation coming from the window system is
    // noticed. It returns as soon as the window is active; a test that expects no activation
    // spends the whole timeout, which is why those pass 300 ms.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, timeout);
}

// Shows the map and activates it, as a click on it does: its chart takes
// the keyboard.
bool focusChart(RadicalMapWindow &window)
{
    window.show();
    window.activateWindow();
    // The focus is looked at after the wait, as a widget has the keyboard focus only while its
    // window is active.
    return becomesActive(&window) && window.mapView()->hasFocus();
}

// The offscreen platform activates every window it shows, whatever the
// window asks; a real window system keeps the active window.
bool activatesEveryWindowShown()
{
    // Tests that depend on who is active skip themselves when this is true; there, a map that
    // stays inactive could not be told from one that takes over.
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}
const char *const kNeedsWindowSystem = "needs a window system that honours showing without activating: "
                                       "ctest -L xvfb runs this on an X server";

// grab() makes the widget paint itself in full, and a PaintRecorder on the widget records that
// too. Read the recorder before calling this, or reset it afterwards. The fixed format makes
// pixels comparable with QColor::rgb(), whose alpha is always opaque.
QImage drawn(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels where two pictures of the same size differ.
QRegion differences(const QImage &a, const QImage &b)
{
    // The region is in picture coordinates, which the tests treat as widget coordinates, so the
    // spots of keys can be subtracted from it. Nothing left after that means nothing changed
    // elsewhere.
    QRegion region;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                region += QRect(x, y, 1, 1);
        }
    }
    return region;
}

// The colours of a few pixels in the middle of a key's letter strip, between
// its letter and its value.
QSet<QRgb> stripColours(const QImage &image, const QRectF &key)
{
    // Being a set, it tells the fills apart by size: a plain strip gives one colour, a hatched one
    // gives more.
    QSet<QRgb> colours;
    const QPoint middle = MapGeometry::keyLabelStrip(key).center().toPoint();
    // Six pixels square always cross a line of the hatching.
    for (int dy = -3; dy < 3; ++dy) {
        for (int dx = -3; dx < 3; ++dx)
            colours.insert(image.pixel(middle + QPoint(dx, dy)));
    }
    return colours;
}

bool isHighlightRed(QRgb pixel)
{
    // Bounds instead of one exact colour let blended edge pixels count too: (200, 60, 60) passes,
    // a pale (255, 120, 120) does not.
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// How wide the red of a code's numbers is in the letter strip of key,
// inside the key's frame; 0 when the key shows no number.
int badgeWidth(const QImage &image, const QRectF &key)
{
    const QRectF strip = MapGeometry::keyLabelStrip(key);
    // One row of pixels through the middle of the strip is enough, since the badge is measured in
    // width alone.
    const int y = int(strip.center().y());
    int left = -1;
    int right = -1;
    // Leaving out 4 pixels at either side keeps a red frame around the key from being taken for a
    // badge.
    for (int x = int(key.left()) + 4; x < int(key.right()) - 4; ++x) {
        if (isHighlightRed(image.pixel(x, y))) {
            if (left < 0)
                left = x;
            // Moves on with each red pixel, so digits of another colour inside the badge do not
            // end it. Red at 40 to 47 and again at 50 to 55 gives 55 - 40 + 1 = 16.
            right = x;
        }
    }
    return left < 0 ? 0 : right - left + 1;
}

// Collects the regions a widget is asked to paint.
class PaintRecorder final : public QObject
{
public:
    // The watched widget does not own the recorder. Declared after the window in a test, the
    // recorder is destroyed first and its filter goes with it.
    explicit PaintRecorder(QWidget *watched) { watched->installEventFilter(this); }
    // Grows with each paint event until a test empties it.
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter sees the event before the widget does; returning false passes it on, so the
        // widget paints as usual.
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

// The practice window with the keyboard, as a click on it leaves it: where
// no window manager activates a window shown, it asks for it itself.
bool showActive(PracticeWindow &practice)
{
    practice.window.show();
    practice.window.activateWindow();
    // Being active is not enough: the tests type codes, so the code field itself must have the
    // keyboard.
    return becomesActive(&practice.window) && QApplication::focusWidget() == practice.codeField;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. Tests that need a library build their
// own Fixture and windows, so none depends on what another left behind.
class tst_MapWindow : public QObject
{
    Q_OBJECT

private slots:
    void highlightFollowsItems_data();
    void highlightFollowsItems();
    void highlightRepaintsOnlyItsKeys();
    void itemAndCodeTakeTurns_data();
    void itemAndCodeTakeTurns();
    void codeNumbersItsKeys();
    void screenReaderHearsTheCode();
    void viewsColourTheKeys_data();
    void viewsColourTheKeys();
    void clickingAKeyShowsItsRadicals();
    void showLibraryReadsTheDiskAgain();
    void savesAPictureForPrint();
    void printsOntoAPage();
    void keepsTheKeyboardWithThePracticeWindow();
    void takesTheKeyboardWhenActivated();
    void keysAnswerTheKeyboard_data();
    void keysAnswerTheKeyboard();
    void focusIsMarkedOnItsKey();
    void keysAreChildrenOfTheChart_data();
    void keysAreChildrenOfTheChart();
    void screenReaderFindsTheKeyWithFocus();
    void keyPanelNamesEachRadical();
    void controlsSayWhatTheyDo();
};

void tst_MapWindow::highlightFollowsItems_data()
{
    // An empty key or radical stands for index -1, that is, none expected.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("radical");

    QTest::newRow("radical on its key") << "g王.png" << "g" << "g王.png";
    QTest::newRow("another key") << "f土.png" << "f" << "f土.png";
    QTest::newRow("unreadable picture among the others") << "g坏.png" << "g" << "g坏.png";
    // Key and radical are separate results: here the radical is found although there is no key to
    // light up.
    QTest::newRow("code that is no key") << "王王.png" << "" << "王王.png";
    // The reverse case: no such picture exists, but the letter f in the name is enough to find the
    // key, so the key is set and the radical is -1.
    QTest::newRow("unknown radical on a known key") << "f不在.png" << "f" << "";
    QTest::newRow("empty text clears it") << "" << "" << "";
}

void tst_MapWindow::highlightFollowsItems()
{
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(QString, radical);
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    RadicalMapView *view = window.mapView();

    // Starting from a highlight on h makes each row replace something. Without it, the rows that
    // expect -1 would pass even if the call did nothing.
    window.setHighlightedItem(QStringLiteral("h目.png"));
    QCOMPARE(view->highlightedKey(), keyIndex(*view, "h"));
    window.setHighlightedItem(item);
    QCOMPARE(view->highlightedKey(), key.isEmpty() ? -1 : view->mapLayout().keyIndex(key));
    QCOMPARE(view->highlightedRadical(), radical.isEmpty() ? -1 : view->mapLayout().find(radical).radical);
}

void tst_MapWindow::highlightRepaintsOnlyItsKeys()
{
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    window.show();
    // Paint events reach a widget only once its window is exposed; without this wait the recorder
    // could stay empty.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RadicalMapView *view = window.mapView();
    // Taken before the recorder exists, because the grab itself paints the whole chart.
    const QImage plain = drawn(*view);
    PaintRecorder recorder(view);

    // toAlignedRect() rounds outwards to whole pixels, so partly covered pixels at the rim of the
    // key still count as its own.
    const QRegion gSpot = QRegion(MapRenderer::keyPaintRect(view->geometry(), keyIndex(*view, "g")).toAlignedRect());
    window.setHighlightedItem(QStringLiteral("g王.png"));
    // Gives the requested repaint its turn; until events are processed the recorder has nothing to
    // show.
    QCoreApplication::processEvents();
    // An empty region would pass the next check as well, so first make sure that something was
    // painted.
    QVERIFY(!recorder.painted.isEmpty());
    QCOMPARE(recorder.painted.subtracted(gSpot), QRegion());
    const QImage onG = drawn(*view);
    QVERIFY(!differences(plain, onG).isEmpty());
    QCOMPARE(differences(plain, onG).subtracted(gSpot), QRegion());

    // Drops the full paint that the grab for onG has just caused; it would otherwise fail the
    // check on g and f.
    recorder.painted = {};
    const QRegion fSpot = QRegion(MapRenderer::keyPaintRect(view->geometry(), keyIndex(*view, "f")).toAlignedRect());
    window.setHighlightedItem(QStringLiteral("f土.png"));
    QCoreApplication::processEvents();
    // Moving the highlight may touch two keys: g has to lose it and f has to gain it.
    QCOMPARE(recorder.painted.subtracted(gSpot + fSpot), QRegion());
    const QImage onF = drawn(*view);
    // g looks as it did before any highlight; only f differs from then.
    QVERIFY(!differences(plain, onF).isEmpty());
    QCOMPARE(differences(plain, onF).subtracted(fSpot), QRegion());

    window.setHighlightedItem(QString());
    // Compares the whole picture, so any trace of a highlight left on any key fails here.
    QCOMPARE(drawn(*view), plain);
}

void tst_MapWindow::itemAndCodeTakeTurns_data()
{
    QTest::addColumn<QStringList>("calls"); // "item:…" or "code:…", in order
    QTest::addColumn<QString>("key");       // of the highlighted item
    QTest::addColumn<QString>("code");

    QTest::newRow("a code clears the item") << QStringList{"item:g王.png", "code:fh"} << "" << "fh";
    QTest::newRow("an item clears the code") << QStringList{"code:fh", "item:g王.png"} << "g" << "";
    QTest::newRow("an empty code clears the item") << QStringList{"item:g王.png", "code:"} << "" << "";
    QTest::newRow("an empty item clears the code") << QStringList{"code:fh", "item:"} << "" << "";
    QTest::newRow("a code replaces the code") << QStringList{"code:fh", "code:gggg"} << "" << "gggg";
    QTest::newRow("back to the item") << QStringList{"item:h目.png", "code:fh", "item:g王.png"} << "g" << "";
}

void tst_MapWindow::itemAndCodeTakeTurns()
{
    QFETCH(QStringList, calls);
    QFETCH(QString, key);
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    for (const QString &call : calls) {
        // Takes everything after the first colon. For "code:" that is an empty string, which is
        // how the rows ask for clearing.
        const QString text = call.section(QLatin1Char(':'), 1);
        if (call.startsWith(QLatin1String("item:")))
            window.setHighlightedItem(text);
        else
            window.setHighlightedCode(text);
    }
    const RadicalMapView *view = window.mapView();
    QCOMPARE(letterOf(*view, view->highlightedKey()), key);
    // The items in these rows all exist on a key, so a radical is highlighted exactly when a key
    // is.
    QCOMPARE(view->highlightedRadical() >= 0, !key.isEmpty());
    // QTEST reads the expected value from the column itself, which is why code is not fetched
    // above.
    QTEST(view->highlightedCode().code(), "code");
}

void tst_MapWindow::codeNumbersItsKeys()
{
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RadicalMapView *view = window.mapView();
    const QImage plain = drawn(*view);
    PaintRecorder recorder(view);
    QRegion codeSpots;
    // ghhf has four places but three different keys, and these are the ones allowed to change.
    for (const char *key : {"g", "h", "f"})
        codeSpots += MapRenderer::keyPaintRect(view->geometry(), keyIndex(*view, key)).toAlignedRect();

    window.setHighlightedCode(QStringLiteral("ghhf"));
    QCoreApplication::processEvents();
    // Checked before the next grab, which would add the whole chart to the recorder.
    QCOMPARE(recorder.painted.subtracted(codeSpots), QRegion());
    const QImage coded = drawn(*view);
    QCOMPARE(differences(plain, coded).subtracted(codeSpots), QRegion());
    const auto widthOn = [&](const char *key) { return badgeWidth(coded, view->geometry().keys.at(keyIndex(*view, key))); };
    QVERIFY(widthOn("g") > 0);
    QVERIFY(widthOn("f") > 0);
    // h shows two numbers, 2 and 3, in a longer badge than the others' one.
    QVERIFY2(widthOn("h") > widthOn("g") + 3, qPrintable(QStringLiteral("%1 %2").arg(widthOn("h")).arg(widthOn("g"))));
    // j is not in the code and must stay without a number. The same measure on the plain picture
    // below shows that the red on g comes from the code and not from the key's usual look.
    QCOMPARE(widthOn("j"), 0);
    QCOMPARE(badgeWidth(plain, view->geometry().keys.at(keyIndex(*view, "g"))), 0);
    // Saved and printed maps show no code.
    QVERIFY(view->paperScene().code.isEmpty());

    window.setHighlightedCode(QString());
    QCoreApplication::processEvents();
    QCOMPARE(drawn(*view), plain);
}

void tst_MapWindow::screenReaderHearsTheCode()
{
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    RadicalMapView *map = window.mapView();
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(map);
    QVERIFY(chart);
    // The description without a code is the baseline: with a code set, the spoken code is put in
    // front of it, and afterwards exactly this text must be back.
    const QString howToWalk = chart->text(QAccessible::Description);
    QVERIFY(!howToWalk.isEmpty());

    window.setHighlightedCode(QStringLiteral("ghhf"));
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("编码 ghhf：第1码 G，第2码 H，第3码 H，第4码 F。") + howToWalk);
    // h is typed at places 2 and 3, and its name lists both in one phrase. The chart tells the
    // code in full, each key tells its own places.
    QCOMPARE(chart->child(keyIndex(*map, "h"))->text(QAccessible::Name), QStringLiteral("H 键：目，竖区，第2、3码"));

    // No empty code is set here: highlighting an item has to take the code out of the spoken texts
    // too.
    window.setHighlightedItem(QStringLiteral("g王.png"));
    QCOMPARE(chart->text(QAccessible::Description), howToWalk);
    QCOMPARE(chart->child(keyIndex(*map, "h"))->text(QAccessible::Name), QStringLiteral("H 键：目，竖区"));
}

void tst_MapWindow::viewsColourTheKeys_data()
{
    QTest::addColumn<QString>("button");
    // The view travels as an int and is cast back in the test, so the enum needs no meta type of
    // its own.
    QTest::addColumn<int>("view");
    QTest::newRow("groups") << "btnGroups" << int(MapView::Groups);
    QTest::newRow("error rate") << "btnErrorRate" << int(MapView::ErrorRate);
    QTest::newRow("reaction time") << "btnReactionTime" << int(MapView::ReactionTime);
}

void tst_MapWindow::viewsColourTheKeys()
{
    QFETCH(QString, button);
    QFETCH(int, view);
    const MapView chosen = MapView(view);
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    // g and f differ in both measures, 50% errors against none and 600 ms against 300 ms, which
    // gives each scale two values to span. h and q get no figures and count as never practised.
    window.setStatistics({stats("g王.png", 10, 5, 600), stats("f土.png", 10, 10, 300)});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RadicalMapView *map = window.mapView();
    // Away from the chosen view first, so that the click has to switch it.
    map->setView(chosen == MapView::Groups ? MapView::ErrorRate : MapView::Groups);

    // The button is found by its object name, so renaming it in the window means changing the
    // table too.
    QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(map->view(), chosen);
    const QImage image = drawn(*map);
    const QRectF g = map->geometry().keys.at(keyIndex(*map, "g"));
    const QRectF h = map->geometry().keys.at(keyIndex(*map, "h"));
    const QRectF q = map->geometry().keys.at(keyIndex(*map, "q"));

    if (chosen == MapView::Groups) {
        // A tint depends on the number of groups as well as on the group, so both are read from
        // the layout shown.
        const int groups = int(map->mapLayout().groups().size());
        const int gGroup = map->mapLayout().keys().at(keyIndex(*map, "g")).group;
        const int hGroup = map->mapLayout().keys().at(keyIndex(*map, "h")).group;
        QCOMPARE(stripColours(image, g), QSet<QRgb>{KeyGroups::tint(gGroup, groups).rgb()});
        QCOMPARE(stripColours(image, h), QSet<QRgb>{KeyGroups::tint(hGroup, groups).rgb()});
        // q is in no zone, so no particular tint is expected, just a plain fill without hatching.
        QCOMPARE(stripColours(image, q).size(), 1);
        return;
    }
    const KeyMeasures &measures = map->measures();
    const QColor gColour = measures.colour(keyIndex(*map, "g"), chosen, measures.scale(chosen));
    // An invalid QColor still yields an rgb() value, so the comparison below means something only
    // after this check.
    QVERIFY(gColour.isValid());
    QCOMPARE(stripColours(image, g), QSet<QRgb>{gColour.rgb()});
    // Never practised: hatched, never a plain colour of the scale.
    for (const QRectF &unpractised : {h, q}) {
        const QSet<QRgb> colours = stripColours(image, unpractised);
        QVERIFY(colours.size() > 1);
        // A key without figures must not be mistaken for one that measured at the very start of
        // the scale.
        QVERIFY(!colours.contains(KeyMeasures::colourAt(0.0).rgb()));
    }
}

void tst_MapWindow::clickingAKeyShowsItsRadicals()
{
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    window.setStatistics({stats("g王.png", 10, 5, 600)});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RadicalMapView *map = window.mapView();
    QListWidget *list = window.detailsPanel()->list();
    QCOMPARE(list->count(), 0);

    // Between keys nothing is chosen.
    const QRectF g = map->geometry().keys.at(keyIndex(*map, "g"));
    // Two pixels to the right of g lies the gap before the next key. The test depends on the gap
    // being wider than that at the size shown.
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, QPoint(int(g.right()) + 2, int(g.center().y())));
    QCOMPARE(list->count(), 0);

    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, g.center().toPoint());
    QCOMPARE(map->selectedKey(), keyIndex(*map, "g"));
    QVERIFY2(window.detailsPanel()->heading().contains(QLatin1Char('G')), qPrintable(window.detailsPanel()->heading()));
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    // The rows are 一, 王 and 坏, not the order in which the fixture added them. 5 of 10 gives 50%.
    // The unreadable picture shows its file name, as there is no image to show.
    QCOMPARE(texts, (QStringList{"未练习", "正确率 50%\n中位反应 600 ms", "g坏.png\n无法读取\n未练习"}));
    QVERIFY(!list->item(1)->icon().isNull());

    // New figures reach the open panel.
    window.setStatistics({stats("g一.png", 4, 4, 350)});
    QCOMPARE(list->item(0)->text(), QStringLiteral("正确率 100%\n中位反应 350 ms"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("未练习"));
}

void tst_MapWindow::showLibraryReadsTheDiskAgain()
{
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    window.setHighlightedItem(QStringLiteral("g王.png"));
    // Makes sure the picture is unknown at first, so that finding it later can only come from
    // reading the folder again.
    QCOMPARE(window.mapView()->mapLayout().find(QStringLiteral("q金.png")).radical, -1);

    fixture.addPicture(kAll, QStringLiteral("q金.png"));
    // The root is the same as before; showLibrary() must not take that as a reason to keep what it
    // has read.
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    const RadicalMapView *map = window.mapView();
    const int added = map->mapLayout().find(QStringLiteral("q金.png")).radical;
    QVERIFY(added >= 0);
    // A key lists its radicals as indexes into the layout, the same numbers find() returns.
    QVERIFY(map->mapLayout().keys().at(keyIndex(*map, "q")).radicals.contains(added));
    // The old highlight pointed into the old map.
    QCOMPARE(map->highlightedKey(), -1);
}

void tst_MapWindow::savesAPictureForPrint()
{
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    window.setHighlightedItem(QStringLiteral("g王.png"));
    const QString path = fixture.path() + QStringLiteral("/字根表.png");

    QVERIFY(window.saveImage(path));
    QImage saved(path);
    QVERIFY(!saved.isNull());
    QVERIFY2(saved.width() >= 3000, qPrintable(QString::number(saved.width())));
    const QSizeF natural = MapGeometry::naturalSize(window.mapView()->mapLayout());
    // Width and height are whole pixels, so the proportions can be slightly off; 0.01 leaves room
    // for that but not for a stretched chart.
    QVERIFY(qAbs(double(saved.height()) / saved.width() - natural.height() / natural.width()) < 0.01);
    // The chart is on it: the zones' tints fill large parts of their keys.
    saved = saved.convertToFormat(QImage::Format_RGB32);
    for (int group = 0; group < 2; ++group) {
        const QRgb tint = KeyGroups::tint(group, 2).rgb();
        int pixels = 0;
        // Looking at each fourth pixel both ways samples one in 16, so 1000 hits stand for roughly
        // 16000 pixels of the tint. Text or a thin line in that colour would not reach it.
        for (int y = 0; y < saved.height(); y += 4) {
            for (int x = 0; x < saved.width(); x += 4)
                pixels += saved.pixel(x, y) == tint ? 1 : 0;
        }
        QVERIFY2(pixels > 1000, qPrintable(QString::number(pixels)));
    }

    // The folder does not exist, so the file cannot be written, and the caller has to learn of it
    // from the return value.
    QVERIFY(!window.saveImage(fixture.path() + QStringLiteral("/no such folder/字根表.png")));
}

void tst_MapWindow::printsOntoAPage()
{
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    QPrinter printer;
    // Writing a PDF needs no printer installed on the machine that runs the test.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = fixture.path() + QStringLiteral("/字根表.pdf");
    printer.setOutputFileName(path);

    QVERIFY(window.printTo(&printer));
    // Read while printer still exists, so printTo() must have finished the document by the time it
    // returns.
    QFile pdf(path);
    QVERIFY(pdf.open(QFile::ReadOnly));
    const QByteArray content = pdf.readAll();
    QVERIFY(content.startsWith("%PDF"));
    // The line end belongs to the search text: without it, the /Type /Pages entry of the page tree
    // would be counted too. Either kind of line end is accepted.
    QCOMPARE(content.count("/Type /Page\n") + content.count("/Type /Page\r"), 1);
}

void tst_MapWindow::keepsTheKeyboardWithThePracticeWindow()
{
    Fixture fixture;
    addLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    QVERIFY(showActive(practice));

    practice.window.showRadicalMap();
    RadicalMapWindow *map = practice.window.radicalMap();
    QVERIFY(map);
    QVERIFY(map->isWindow());
    QVERIFY(!map->isModal());
    QVERIFY(map->windowFlags().testFlag(Qt::FramelessWindowHint));
    // This attribute is what lets the map appear without taking the keyboard; the flags above keep
    // it a window of its own that does not block practice.
    QVERIFY(map->testAttribute(Qt::WA_ShowWithoutActivating));
    // Activated, the map gives the keyboard to its chart alone.
    const QList<QWidget *> parts = map->findChildren<QWidget *>();
    for (QWidget *part : parts) {
        if (qobject_cast<QAbstractButton *>(part) || qobject_cast<QAbstractItemView *>(part))
            QVERIFY2(part->focusPolicy() == Qt::NoFocus, qPrintable(part->objectName()));
    }
    QCOMPARE(QApplication::focusWidget(), practice.codeField);
    // The code is worked out from the item on show before typing. The next line asks for the shown
    // item again, so the map is compared with whatever practice shows by then.
    practice.type(ItemName::codeOf(practice.shownItem()));
    QCOMPARE(map->mapView()->highlightedKey(), map->mapView()->mapLayout().find(practice.shownItem()).key);
    QCOMPARE(QApplication::focusWidget(), practice.codeField);

    // The checks above hold on any platform. Those below depend on the map staying inactive, which
    // needs a window system that allows it.
    if (activatesEveryWindowShown())
        QSKIP(kNeedsWindowSystem);
    QVERIFY(QTest::qWaitForWindowExposed(map));
    // Success here means that the 300 ms pass without the map becoming active; the same wait after
    // typing covers a late activation caused by the highlight.
    QVERIFY(!becomesActive(map, 300));
    QCOMPARE(QApplication::focusWidget(), practice.codeField);
    practice.type(ItemName::codeOf(practice.shownItem()));
    QCOMPARE(map->mapView()->highlightedKey(), map->mapView()->mapLayout().find(practice.shownItem()).key);
    QVERIFY(!becomesActive(map, 300));
    QCOMPARE(QApplication::focusWidget(), practice.codeField);
}

void tst_MapWindow::takesTheKeyboardWhenActivated()
{
    if (activatesEveryWindowShown())
        QSKIP(kNeedsWindowSystem);
    Fixture fixture;
    addLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    QVERIFY(showActive(practice));
    practice.window.showRadicalMap();
    RadicalMapWindow *map = practice.window.radicalMap();
    QVERIFY(QTest::qWaitForWindowExposed(map));
    QCOMPARE(QApplication::focusWidget(), practice.codeField);

    map->activateWindow();
    QVERIFY(becomesActive(map));
    RadicalMapView *chart = map->mapView();
    QCOMPARE(QApplication::focusWidget(), chart);
    // The keys go where the keyboard is, not into the code field.
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Right);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
    // The chart starts on q, so Right leads to w and Return selects it.
    QCOMPARE(letterOf(*chart, chart->selectedKey()), QStringLiteral("w"));
    QVERIFY(practice.codeField->text().isEmpty());

    // Going back must restore the focus inside the practice window as well, so that typing can go
    // on without a click.
    practice.window.activateWindow();
    QVERIFY(becomesActive(&practice.window));
    QCOMPARE(QApplication::focusWidget(), practice.codeField);
}

void tst_MapWindow::keysAnswerTheKeyboard_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("selected"); // empty for none

    // Turns a list of keys into events that can be stored in a table row and replayed later on the
    // chart.
    const auto keys = [](std::initializer_list<Qt::Key> pressed) {
        QTestEventList events;
        for (Qt::Key key : pressed)
            events.addKeyClick(key);
        return events;
    };
    // Moving alone changes the current key and leaves the selection empty; Return, Enter or Space
    // makes the current key the selected one.
    QTest::newRow("right along the row") << "g" << keys({Qt::Key_Right}) << "h" << "";
    QTest::newRow("left along the row") << "g" << keys({Qt::Key_Left}) << "f" << "";
    QTest::newRow("up a row") << "g" << keys({Qt::Key_Up}) << "t" << "";
    QTest::newRow("down a row") << "g" << keys({Qt::Key_Down}) << "b" << "";
    QTest::newRow("home") << "g" << keys({Qt::Key_Home}) << "a" << "";
    QTest::newRow("end") << "g" << keys({Qt::Key_End}) << "l" << "";
    QTest::newRow("return lists the key") << "g" << keys({Qt::Key_Return}) << "g" << "g";
    QTest::newRow("keypad enter lists the key") << "g" << keys({Qt::Key_Enter}) << "g" << "g";
    QTest::newRow("space lists the key") << "g" << keys({Qt::Key_Right, Qt::Key_Space}) << "h" << "h";
    // From g, Up leads to t and Right to y, so Return has to select y and not the key the walk
    // began on.
    QTest::newRow("walk, then return") << "g" << keys({Qt::Key_Up, Qt::Key_Right, Qt::Key_Return}) << "y" << "y";
}

void tst_MapWindow::keysAnswerTheKeyboard()
{
    QFETCH(QString, from);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, selected);
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    // The focus comes first, then the starting key, so that taking the focus cannot move the chart
    // off the key the row asks for.
    QVERIFY(focusChart(window));
    RadicalMapView *map = window.mapView();
    map->setCurrentKey(map->mapLayout().keyIndex(from));

    keys.simulate(map);
    QTEST(letterOf(*map, map->currentKey()), "current");
    QCOMPARE(letterOf(*map, map->selectedKey()), selected);
    const QString heading = window.detailsPanel()->heading();
    if (selected.isEmpty()) {
        // The selection and the panel must agree: as long as no key is selected, nothing may be
        // listed.
        QCOMPARE(window.detailsPanel()->list()->count(), 0);
    } else {
        QVERIFY2(heading.startsWith(selected.toUpper() + QStringLiteral(" 键")), qPrintable(heading));
        const int key = map->selectedKey();
        QCOMPARE(window.detailsPanel()->list()->count(), map->mapLayout().radicalsTypedWith(key).size());
    }
}

void tst_MapWindow::focusIsMarkedOnItsKey()
{
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    QVERIFY(focusChart(window));
    RadicalMapView *map = window.mapView();
    // The keyboard starts on the first key.
    QCOMPARE(letterOf(*map, map->currentKey()), QStringLiteral("q"));
    const QImage onQ = drawn(*map);

    QTest::keyClick(map, Qt::Key_Right);
    const QImage onW = drawn(*map);
    const QRegion qSpot(MapRenderer::keyPaintRect(map->geometry(), keyIndex(*map, "q")).toAlignedRect());
    const QRegion wSpot(MapRenderer::keyPaintRect(map->geometry(), keyIndex(*map, "w")).toAlignedRect());
    // The mark leaves q and arrives on w, so both must differ, and nothing beyond the two may.
    const QRegion moved = differences(onQ, onW);
    QVERIFY(moved.intersects(qSpot));
    QVERIFY(moved.intersects(wSpot));
    QCOMPARE(moved.subtracted(qSpot + wSpot), QRegion());
    const QString focusedPath = fixture.path() + QStringLiteral("/focused.png");
    // Saved while w has the focus, to be compared below with a picture saved without it.
    QVERIFY(window.saveImage(focusedPath));

    // Without the focus no key is marked, and the saved chart never shows it.
    map->clearFocus();
    const QRegion left = differences(onW, drawn(*map));
    QVERIFY(!left.isEmpty());
    QCOMPARE(left.subtracted(wSpot), QRegion());
    const QString unfocusedPath = fixture.path() + QStringLiteral("/unfocused.png");
    QVERIFY(window.saveImage(unfocusedPath));
    QCOMPARE(QImage(focusedPath), QImage(unfocusedPath));
}

void tst_MapWindow::keysAreChildrenOfTheChart_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("gName");
    QTest::addColumn<QString>("hName");

    QTest::newRow("groups") << "btnGroups" << "G 键：一 王 坏，横区" << "H 键：目，竖区";
    QTest::newRow("error rate") << "btnErrorRate" << "G 键：一 王 坏，正确率 50%" << "H 键：目，未练习";
    QTest::newRow("reaction time") << "btnReactionTime" << "G 键：一 王 坏，中位反应 600 ms" << "H 键：目，未练习";
}

void tst_MapWindow::keysAreChildrenOfTheChart()
{
    QFETCH(QString, button);
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    window.setStatistics({stats("g王.png", 10, 5, 600)});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RadicalMapView *map = window.mapView();
    // The click has to do the switching in the groups and reaction time rows; in the error rate
    // row it must leave the view as it is.
    map->setView(MapView::ErrorRate);
    QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);

    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(map);
    QVERIFY(chart);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("字根表"));
    // One child per key of the layout, also for keys without radicals.
    QCOMPARE(chart->childCount(), map->mapLayout().keys().size());
    for (int key = 0; key < chart->childCount(); ++key) {
        QAccessibleInterface *child = chart->child(key);
        QVERIFY(child);
        const QString name = child->text(QAccessible::Name);
        QVERIFY2(name.startsWith(letterOf(*map, key).toUpper() + QStringLiteral(" 键：")), qPrintable(name));
        QCOMPARE(child->role(), QAccessible::Button);
        // Interfaces are compared as pointers here and below, so the chart must hand out the same
        // object for a key each time it is asked.
        QCOMPARE(child->parent(), chart);
        QCOMPARE(chart->indexOfChild(child), key);
        // Where the key is on screen.
        const QPoint centre = map->mapToGlobal(map->geometry().keys.at(key).center().toPoint());
        QVERIFY(child->rect().contains(centre));
        QCOMPARE(chart->childAt(centre.x(), centre.y()), child);
    }
    QTEST(chart->child(keyIndex(*map, "g"))->text(QAccessible::Name), "gName");
    QTEST(chart->child(keyIndex(*map, "h"))->text(QAccessible::Name), "hName");
}

void tst_MapWindow::screenReaderFindsTheKeyWithFocus()
{
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    RadicalMapView *map = window.mapView();
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(map);
    QVERIFY(chart);
    // Collects each key that claims the focus instead of stopping at the first, so two keys
    // claiming it at once would show up as a longer list.
    const auto focusedKeys = [&] {
        QStringList focused;
        for (int key = 0; key < chart->childCount(); ++key) {
            if (chart->child(key)->state().focused)
                focused << letterOf(*map, key);
        }
        return focused;
    };
    QVERIFY(focusChart(window));
    QCOMPARE(chart->focusChild(), chart->child(keyIndex(*map, "q")));
    QCOMPARE(focusedKeys(), QStringList{"q"});

    QTest::keyClick(map, Qt::Key_Right);
    QTest::keyClick(map, Qt::Key_Down);
    // From q, Right leads to w and Down to s.
    QCOMPARE(chart->focusChild(), chart->child(keyIndex(*map, "s")));
    QCOMPARE(focusedKeys(), QStringList{"s"});

    map->clearFocus();
    QCOMPARE(focusedKeys(), QStringList());
    // Whatever focusChild() returns without the focus, it must not be one of the keys;
    // indexOfChild() is negative for anything else.
    QVERIFY(chart->indexOfChild(chart->focusChild()) < 0);
}

void tst_MapWindow::keyPanelNamesEachRadical()
{
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    window.setStatistics({stats("g王.png", 10, 5, 600)});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RadicalMapView *map = window.mapView();
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier,
                      map->geometry().keys.at(keyIndex(*map, "g")).center().toPoint());

    // The list's own accessible interface is asked, as a screen reader would, with one child per
    // cell.
    QAccessibleInterface *cells = QAccessible::queryAccessibleInterface(window.detailsPanel()->list());
    QVERIFY(cells);
    QStringList names;
    for (int cell = 0; cell < cells->childCount(); ++cell)
        names << cells->child(cell)->text(QAccessible::Name);
    // The name has to carry the radical, since a cell with a picture shows no text for it. Code
    // letter and extension are dropped, g一.png becoming 一, and the lines of the cell are joined
    // into one phrase.
    QCOMPARE(names, (QStringList{"一：未练习", "王：正确率 50%，中位反应 600 ms", "坏：无法读取，未练习"}));
}

void tst_MapWindow::controlsSayWhatTheyDo()
{
    // No library is shown, so the title and the names must be in place from construction on.
    RadicalMapWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("字根表"));
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    QVERIFY(!buttons.isEmpty());
    for (QPushButton *button : buttons) {
        const QString name = button->accessibleName();
        QVERIFY2(!name.isEmpty(), qPrintable(button->objectName()));
        // U+4E00 is where the common Chinese characters begin. One such character is enough; a
        // name in Latin letters alone, such as an object name, fails.
        QVERIFY2(std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() >= 0x4E00; }),
                 qPrintable(button->objectName()));
    }
    QStringList texts;
    for (const char *name : {"btnGroups", "btnErrorRate", "btnReactionTime", "btnSaveImage", "btnPrint"})
        texts << window.findChild<QPushButton *>(QLatin1String(name))->text();
    QCOMPARE(texts, (QStringList{"按键位", "错误率", "反应时间", "保存图片…", "打印…"}));
}

// Creates the QApplication that the widgets need and runs the tests. The .moc file is included
// below because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(tst_MapWindow)
#include "tst_mapwindow.moc"
