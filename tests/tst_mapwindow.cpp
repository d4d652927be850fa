// The radical map window: highlight, colouring, the key panel, saving and
// printing, and keeping the keyboard with the practice window.

#include "fixture.h"
#include "map/keydetailspanel.h"
#include "map/keygroups.h"
#include "map/maprenderer.h"
#include "map/radicalmapview.h"
#include "map/radicalmapwindow.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kAll = QStringLiteral("全部字根");

// 全部字根 with radicals on g, f and h, one with a code that is no key and
// one unreadable picture; two zones group the keys.
void addLibrary(const Fixture &fixture)
{
    fixture.addSet(kAll, {QStringLiteral("g王.png"), QStringLiteral("g一.png"), QStringLiteral("f土.png"),
                          QStringLiteral("h目.png"), QStringLiteral("王王.png")});
    fixture.addFile(QStringLiteral("字根/全部字根/g坏.png"), "not a picture");
    fixture.addSet(QStringLiteral("横区"), {QStringLiteral("g王.png"), QStringLiteral("f土.png")});
    fixture.addSet(QStringLiteral("竖区"), {QStringLiteral("h目.png")});
}

RadicalStats stats(const QString &item, int attempts, int right, int medianMs)
{
    RadicalStats radical;
    radical.item = item;
    radical.attempts = attempts;
    radical.right = right;
    radical.medianMs = medianMs;
    return radical;
}

int keyIndex(const RadicalMapView &view, const char *key)
{
    return view.mapLayout().keyIndex(QLatin1String(key));
}

QImage drawn(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels where two pictures of the same size differ.
QRegion differences(const QImage &a, const QImage &b)
{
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
    QSet<QRgb> colours;
    const QPoint middle = MapGeometry::keyLabelStrip(key).center().toPoint();
    // Six pixels square always cross a line of the hatching.
    for (int dy = -3; dy < 3; ++dy) {
        for (int dx = -3; dx < 3; ++dx)
            colours.insert(image.pixel(middle + QPoint(dx, dy)));
    }
    return colours;
}

// Collects the regions a widget is asked to paint.
class PaintRecorder final : public QObject
{
public:
    explicit PaintRecorder(QWidget *watched) { watched->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

} // namespace

class tst_MapWindow : public QObject
{
    Q_OBJECT

private slots:
    void highlightFollowsItems_data();
    void highlightFollowsItems();
    void highlightRepaintsOnlyItsKeys();
    void viewsColourTheKeys_data();
    void viewsColourTheKeys();
    void clickingAKeyShowsItsRadicals();
    void showLibraryReadsTheDiskAgain();
    void savesAPictureForPrint();
    void printsOntoAPage();
    void keepsTheKeyboardWithThePracticeWindow();
    void controlsSayWhatTheyDo();
};

void tst_MapWindow::highlightFollowsItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("radical");

    QTest::newRow("radical on its key") << "g王.png" << "g" << "g王.png";
    QTest::newRow("another key") << "f土.png" << "f" << "f土.png";
    QTest::newRow("unreadable picture among the others") << "g坏.png" << "g" << "g坏.png";
    QTest::newRow("code that is no key") << "王王.png" << "" << "王王.png";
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
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RadicalMapView *view = window.mapView();
    const QImage plain = drawn(*view);
    PaintRecorder recorder(view);

    const QRegion gSpot = QRegion(MapRenderer::keyPaintRect(view->geometry(), keyIndex(*view, "g")).toAlignedRect());
    window.setHighlightedItem(QStringLiteral("g王.png"));
    QCoreApplication::processEvents();
    QVERIFY(!recorder.painted.isEmpty());
    QCOMPARE(recorder.painted.subtracted(gSpot), QRegion());
    const QImage onG = drawn(*view);
    QVERIFY(!differences(plain, onG).isEmpty());
    QCOMPARE(differences(plain, onG).subtracted(gSpot), QRegion());

    recorder.painted = {};
    const QRegion fSpot = QRegion(MapRenderer::keyPaintRect(view->geometry(), keyIndex(*view, "f")).toAlignedRect());
    window.setHighlightedItem(QStringLiteral("f土.png"));
    QCoreApplication::processEvents();
    QCOMPARE(recorder.painted.subtracted(gSpot + fSpot), QRegion());
    const QImage onF = drawn(*view);
    // g looks as it did before any highlight; only f differs from then.
    QVERIFY(!differences(plain, onF).isEmpty());
    QCOMPARE(differences(plain, onF).subtracted(fSpot), QRegion());

    window.setHighlightedItem(QString());
    QCOMPARE(drawn(*view), plain);
}

void tst_MapWindow::viewsColourTheKeys_data()
{
    QTest::addColumn<QString>("button");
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
    window.setStatistics({stats("g王.png", 10, 5, 600), stats("f土.png", 10, 10, 300)});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RadicalMapView *map = window.mapView();
    // Away from the chosen view first, so that the click has to switch it.
    map->setView(chosen == MapView::Groups ? MapView::ErrorRate : MapView::Groups);

    QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(map->view(), chosen);
    const QImage image = drawn(*map);
    const QRectF g = map->geometry().keys.at(keyIndex(*map, "g"));
    const QRectF h = map->geometry().keys.at(keyIndex(*map, "h"));
    const QRectF q = map->geometry().keys.at(keyIndex(*map, "q"));

    if (chosen == MapView::Groups) {
        const int groups = int(map->mapLayout().groups().size());
        const int gGroup = map->mapLayout().keys().at(keyIndex(*map, "g")).group;
        const int hGroup = map->mapLayout().keys().at(keyIndex(*map, "h")).group;
        QCOMPARE(stripColours(image, g), QSet<QRgb>{KeyGroups::tint(gGroup, groups).rgb()});
        QCOMPARE(stripColours(image, h), QSet<QRgb>{KeyGroups::tint(hGroup, groups).rgb()});
        QCOMPARE(stripColours(image, q).size(), 1);
        return;
    }
    const KeyMeasures &measures = map->measures();
    const QColor gColour = measures.colour(keyIndex(*map, "g"), chosen, measures.scale(chosen));
    QVERIFY(gColour.isValid());
    QCOMPARE(stripColours(image, g), QSet<QRgb>{gColour.rgb()});
    // Never practised: hatched, never a plain colour of the scale.
    for (const QRectF &unpractised : {h, q}) {
        const QSet<QRgb> colours = stripColours(image, unpractised);
        QVERIFY(colours.size() > 1);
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
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, QPoint(int(g.right()) + 2, int(g.center().y())));
    QCOMPARE(list->count(), 0);

    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, g.center().toPoint());
    QCOMPARE(map->selectedKey(), keyIndex(*map, "g"));
    QVERIFY2(window.detailsPanel()->heading().contains(QLatin1Char('G')), qPrintable(window.detailsPanel()->heading()));
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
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
    QCOMPARE(window.mapView()->mapLayout().find(QStringLiteral("q金.png")).radical, -1);

    fixture.addPicture(kAll, QStringLiteral("q金.png"));
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    const RadicalMapView *map = window.mapView();
    const int added = map->mapLayout().find(QStringLiteral("q金.png")).radical;
    QVERIFY(added >= 0);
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
    QVERIFY(qAbs(double(saved.height()) / saved.width() - natural.height() / natural.width()) < 0.01);
    // The chart is on it: the zones' tints fill large parts of their keys.
    saved = saved.convertToFormat(QImage::Format_RGB32);
    for (int group = 0; group < 2; ++group) {
        const QRgb tint = KeyGroups::tint(group, 2).rgb();
        int pixels = 0;
        for (int y = 0; y < saved.height(); y += 4) {
            for (int x = 0; x < saved.width(); x += 4)
                pixels += saved.pixel(x, y) == tint ? 1 : 0;
        }
        QVERIFY2(pixels > 1000, qPrintable(QString::number(pixels)));
    }

    QVERIFY(!window.saveImage(fixture.path() + QStringLiteral("/no such folder/字根表.png")));
}

void tst_MapWindow::printsOntoAPage()
{
    Fixture fixture;
    addLibrary(fixture);
    RadicalMapWindow window;
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = fixture.path() + QStringLiteral("/字根表.pdf");
    printer.setOutputFileName(path);

    QVERIFY(window.printTo(&printer));
    QFile pdf(path);
    QVERIFY(pdf.open(QFile::ReadOnly));
    const QByteArray content = pdf.readAll();
    QVERIFY(content.startsWith("%PDF"));
    QCOMPARE(content.count("/Type /Page\n") + content.count("/Type /Page\r"), 1);
}

void tst_MapWindow::keepsTheKeyboardWithThePracticeWindow()
{
    Fixture fixture;
    addLibrary(fixture);
    QWidget practice;
    auto *field = new QLineEdit(&practice);
    practice.show();
    practice.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&practice));
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);

    RadicalMapWindow window(&practice);
    window.showLibrary(fixture.libraryRoot(), QStringLiteral("测试"));
    QVERIFY(window.isWindow());
    QVERIFY(!window.isModal());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.testAttribute(Qt::WA_ShowWithoutActivating));
    const QList<QWidget *> parts = window.findChildren<QWidget *>();
    for (QWidget *part : parts) {
        if (qobject_cast<QAbstractButton *>(part) || qobject_cast<QAbstractItemView *>(part)
            || qobject_cast<RadicalMapView *>(part))
            QVERIFY2(part->focusPolicy() == Qt::NoFocus, qPrintable(part->objectName()));
    }

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btnErrorRate")), Qt::LeftButton);
    const QRectF g = window.mapView()->geometry().keys.at(keyIndex(*window.mapView(), "g"));
    QTest::mouseClick(window.mapView(), Qt::LeftButton, Qt::NoModifier, g.center().toPoint());
    QCOMPARE(window.mapView()->view(), MapView::ErrorRate);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused != &window && !window.isAncestorOf(focused));
}

void tst_MapWindow::controlsSayWhatTheyDo()
{
    RadicalMapWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("字根表"));
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    QVERIFY(!buttons.isEmpty());
    for (QPushButton *button : buttons) {
        const QString name = button->accessibleName();
        QVERIFY2(!name.isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() >= 0x4E00; }),
                 qPrintable(button->objectName()));
    }
    QStringList texts;
    for (const char *name : {"btnGroups", "btnErrorRate", "btnReactionTime", "btnSaveImage", "btnPrint"})
        texts << window.findChild<QPushButton *>(QLatin1String(name))->text();
    QCOMPARE(texts, (QStringList{"按键位", "错误率", "反应时间", "保存图片…", "打印…"}));
}

QTEST_MAIN(tst_MapWindow)
#include "tst_mapwindow.moc"
