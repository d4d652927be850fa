// Where the companion windows open beside the main window, and whether a
// remembered place can still be used.

#include "frame/placement.h"

#include <QtTest>

#include <limits>
#include <tuple>

namespace {

// Where the practice form puts the picture and the code field inside the
// main window's frame.
QVector<QRect> practiceParts(const QRect &mainWindow)
{
    return {QRect(310, 59, 100, 100).translated(mainWindow.topLeft()),
            QRect(370, 199, 81, 28).translated(mainWindow.topLeft())};
}

// Rows that keep the practice form's own parts visible.
void addPracticeRow(const char *name, const QRect &available, const QRect &mainWindow, const QSize &companion,
                    const QPoint &expected)
{
    QTest::newRow(name) << available << mainWindow << companion << practiceParts(mainWindow) << expected;
}

qint64 area(const QRect &rect)
{
    return qint64(rect.width()) * rect.height();
}

// How much of the working parts, then of the whole main window, a frame covers.
using Cover = std::tuple<qint64, qint64>;

Cover coverOf(const QRect &frame, const QRect &mainWindow, const QVector<QRect> &keepVisible)
{
    qint64 keep = 0;
    for (const QRect &part : keepVisible)
        keep += area(frame.intersected(part));
    return {keep, area(frame.intersected(mainWindow))};
}

// Every start of the companion inside the area; one larger than the area
// has only the area's own start along that axis.
QVector<int> allStarts(int start, int room, int length)
{
    QVector<int> starts;
    for (int at = start; at == start || at + length <= start + room; ++at)
        starts << at;
    return starts;
}

// The least cover any place in the area gives, found by trying them all.
Cover leastCoverByTrial(const QRect &available, const QRect &mainWindow, const QSize &companion,
                        const QVector<QRect> &keepVisible)
{
    Cover least{std::numeric_limits<qint64>::max(), 0};
    const QVector<int> ys = allStarts(available.y(), available.height(), companion.height());
    for (int x : allStarts(available.x(), available.width(), companion.width())) {
        for (int y : ys)
            least = std::min(least, coverOf(QRect(QPoint(x, y), companion), mainWindow, keepVisible));
    }
    return least;
}

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void companionPosition_data();
    void companionPosition();
    void fitsOnScreens_data();
    void fitsOnScreens();
};

void TestPlacement::companionPosition_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<QSize>("companion");
    QTest::addColumn<QVector<QRect>>("keepVisible");
    QTest::addColumn<QPoint>("expected");

    const QRect fullHd(0, 0, 1920, 1080);
    const QRect small(0, 0, 1024, 768);
    const QSize chart(760, 560);
    const QSize practice(734, 335);

    // With room, beside the main window: right, below, left, above.
    addPracticeRow("top left, room to the right", fullHd, QRect(QPoint(0, 0), practice), chart, QPoint(742, 0));
    addPracticeRow("wide window at the top, room below", fullHd, QRect(0, 0, 1200, 335), chart, QPoint(0, 343));
    addPracticeRow("tall window at the right, room to the left", fullHd, QRect(1186, 100, 734, 900), chart,
                   QPoint(418, 100));
    addPracticeRow("wide window at the bottom, room above", fullHd, QRect(0, 600, 1920, 400), chart, QPoint(0, 32));
    addPracticeRow("slid up along the left edge to stay on screen", fullHd, QRect(1100, 800, 500, 200), chart,
                   QPoint(332, 520));
    addPracticeRow("the gap gives way to a tight fit", fullHd, QRect(0, 0, 1160, 335), chart, QPoint(1160, 0));
    addPracticeRow("wider than the screen, room below", small, QRect(QPoint(0, 0), practice), QSize(1100, 300),
                   QPoint(0, 343));

    // Without room, clear of the working parts where it can be and as little
    // as possible over the rest; equal covers stay nearest the right-hand side.
    addPracticeRow("centred, clear of the picture and the code field", fullHd, QRect(QPoint(593, 372), practice),
                   chart, QPoint(1160, 520));
    addPracticeRow("maximised, below the picture and the code field", small, small, QSize(700, 500),
                   QPoint(324, 227));
    QTest::newRow("maximised, left of a part at the right edge")
        << small << small << QSize(300, 768) << QVector<QRect>{QRect(900, 300, 100, 100)} << QPoint(600, 0);
    addPracticeRow("small screen, top left, least over the code field", small, QRect(QPoint(0, 0), practice), chart,
                   QPoint(264, 208));
    addPracticeRow("small screen, centred, everything covered", small, QRect(QPoint(145, 216), practice), chart,
                   QPoint(264, 208));
    addPracticeRow("larger than the screen", small, QRect(QPoint(100, 100), practice), QSize(1100, 800),
                   QPoint(0, 0));

    // Areas that do not start at the origin.
    addPracticeRow("second screen to the right", QRect(1920, 0, 1920, 1080), QRect(QPoint(1920, 0), practice), chart,
                   QPoint(2662, 0));
    addPracticeRow("larger than the second screen", QRect(1920, 0, 1024, 768), QRect(QPoint(2000, 100), practice),
                   QSize(1100, 800), QPoint(1920, 0));
    addPracticeRow("screen left of the primary, room below", QRect(-1280, 0, 1280, 1024),
                   QRect(QPoint(-734, 0), practice), chart, QPoint(-760, 343));
    addPracticeRow("panel at the top, just room above", QRect(0, 40, 1920, 1040), QRect(0, 608, 1920, 400), chart,
                   QPoint(0, 40));
    addPracticeRow("panel at the top takes the room above", QRect(0, 48, 1920, 1032), QRect(0, 600, 1920, 400), chart,
                   QPoint(1160, 48));
}

void TestPlacement::companionPosition()
{
    QFETCH(QRect, available);
    QFETCH(QRect, mainWindow);
    QFETCH(QSize, companion);
    QFETCH(QVector<QRect>, keepVisible);
    QFETCH(QPoint, expected);

    const QPoint position = Placement::companionPosition(available, mainWindow, companion, keepVisible);
    QCOMPARE(position, expected);

    const QRect frame(position, companion);
    QVERIFY(available.contains(position));
    if (companion.width() <= available.width())
        QVERIFY(frame.left() >= available.left() && frame.right() <= available.right());
    if (companion.height() <= available.height())
        QVERIFY(frame.top() >= available.top() && frame.bottom() <= available.bottom());

    // No place covers less: none of the main window where there is room,
    // otherwise the least of the working parts, then of the window.
    const Cover cover = coverOf(frame, mainWindow, keepVisible);
    const Cover least = leastCoverByTrial(available, mainWindow, companion, keepVisible);
    QCOMPARE(std::get<0>(cover), std::get<0>(least));
    QCOMPARE(std::get<1>(cover), std::get<1>(least));
}

void TestPlacement::fitsOnScreens_data()
{
    QTest::addColumn<QRect>("remembered");
    QTest::addColumn<QVector<QRect>>("areas");
    QTest::addColumn<bool>("fits");

    const QRect primary(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1920, 1080);
    const QSize window(734, 335);

    QTest::newRow("on the screen") << QRect(QPoint(100, 100), window) << QVector<QRect>{primary} << true;
    QTest::newRow("on the second screen") << QRect(QPoint(2000, 100), window) << QVector<QRect>{primary, right}
                                          << true;
    QTest::newRow("on a second screen that is gone") << QRect(QPoint(2000, 100), window)
                                                     << QVector<QRect>{primary} << false;
    QTest::newRow("across two screens") << QRect(QPoint(1500, 100), window) << QVector<QRect>{primary, right}
                                        << true;
    QTest::newRow("across into the corner beside a shorter screen")
        << QRect(QPoint(1500, 700), window) << QVector<QRect>{primary, QRect(1920, 0, 1280, 720)} << false;
    QTest::newRow("on a screen left of the primary")
        << QRect(QPoint(-1000, 100), window) << QVector<QRect>{QRect(-1280, 0, 1280, 1024), primary} << true;
    QTest::newRow("lower part below the screen") << QRect(QPoint(100, 900), window) << QVector<QRect>{primary}
                                                 << true;
    QTest::newRow("title strip under a panel at the top")
        << QRect(QPoint(100, 20), window) << QVector<QRect>{QRect(0, 40, 1920, 1040)} << false;
    QTest::newRow("title strip partly off the left") << QRect(QPoint(-10, 100), window)
                                                     << QVector<QRect>{primary} << false;
    QTest::newRow("no screens") << QRect(QPoint(100, 100), window) << QVector<QRect>{} << false;
    QTest::newRow("no frame") << QRect() << QVector<QRect>{primary} << false;
}

void TestPlacement::fitsOnScreens()
{
    QFETCH(QRect, remembered);
    QFETCH(QVector<QRect>, areas);
    QFETCH(bool, fits);

    QCOMPARE(Placement::fitsOnScreens(remembered, areas), fits);
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
