// The radical map without a window: which radicals sit on which key, what
// goes to the row of others, which sets tint the keys, how the record
// colours them, how a code numbers them, how the keyboard walks them and
// what a screen reader hears.

#include "fixture.h"
#include "map/codehighlight.h"
#include "map/keygroups.h"
#include "map/keymeasures.h"
#include "map/keynavigation.h"
#include "map/maprenderer.h"
#include "map/maptexts.h"
#include "map/radicalmaplayout.h"

#include <QtTest>

#include <algorithm>

// QTest keeps the table columns in QVariant, which needs these types declared as metatypes. The
// declarations must stand outside any namespace and before the first addColumn or QFETCH that uses
// them.
Q_DECLARE_METATYPE(QVector<RadicalStats>)
Q_DECLARE_METATYPE(QVector<SetKeys>)
Q_DECLARE_METATYPE(RadicalStats)

namespace {

// The set that supplies the radicals of the map. The layout joins the other sets only when this
// one is missing or empty.
const QString kAll = QStringLiteral("全部字根");

// Translates the radical indices of a key back into file names, in the order of the layout. A key
// that the map does not have gives a marker text, so it cannot be mistaken for a key without
// radicals, which gives an empty list.
QStringList itemsOn(const RadicalMapLayout &layout, const QString &key)
{
    QStringList items;
    const int index = layout.keyIndex(key);
    if (index < 0)
        return {QStringLiteral("<no key %1>").arg(key)};
    for (int radical : layout.keys().at(index).radicals)
        items << layout.radicals().at(radical).item;
    return items;
}

// Joins the keys of each row into one string, such as asdfghjkl, so a whole keyboard compares as a
// short list.
QStringList rowsOf(const RadicalMapLayout &layout)
{
    QStringList rows;
    for (const MapRow &row : layout.rows()) {
        QString keys;
        for (int key : row.keys)
            keys += layout.keys().at(key).key;
        rows << keys;
    }
    return rows;
}

// The radicals that sit on no key, by file name.
QStringList othersOf(const RadicalMapLayout &layout)
{
    QStringList items;
    for (int radical : layout.others())
        items << layout.radicals().at(radical).item;
    return items;
}

// A PNG that declares more pixels than a radical picture may have; one bit
// per pixel keeps it small on disk and in memory.
void addHugePicture(const Fixture &fixture, const QString &set, const QString &item)
{
    // 20 million pixels at one bit each take about 2.5 MB, against 80 MB at 32 bits. The folder of
    // the set must exist already, because save() does not create it.
    QImage huge(5000, 4000, QImage::Format_Mono);
    // A new QImage has undefined contents, so it is filled before it is saved.
    huge.fill(0);
    QVERIFY(huge.save(fixture.libraryRoot() + QLatin1Char('/') + set + QLatin1Char('/') + item, "png"));
}

// Turns a string such as gfdsa into a set of five one-letter keys, so a row of test data stays
// readable.
SetKeys setKeys(const QString &name, const QString &keys)
{
    SetKeys set{name, {}};
    for (QChar key : keys)
        set.keys.insert(QString(key));
    return set;
}

// A median of -1 stands for attempts without timing.
RadicalStats stats(const QString &item, int attempts, int right, int medianMs)
{
    RadicalStats radical;
    radical.item = item;
    radical.attempts = attempts;
    radical.right = right;
    radical.medianMs = medianMs;
    return radical;
}

// g, h and ; with radicals, one of them unreadable; g in the zone 横区.
RadicalMapLayout namedLayout(const Fixture &fixture)
{
    // The whole folder has to be written before build() at the end, which reads it. That goes for
    // files a test adds itself, such as the verses.
    fixture.addSet(kAll, {QStringLiteral("g王.png"), QStringLiteral("g一.png"), QStringLiteral("h目.png"),
                          QStringLiteral(";点.png")});
    // Text under a .png name: the item is listed like the others but cannot be loaded as a
    // picture.
    fixture.addFile(QStringLiteral("字根/") + kAll + QStringLiteral("/g坏.png"), "not a picture");
    fixture.addSet(QStringLiteral("横区"), {QStringLiteral("g王.png")});
    return RadicalMapLayout::build(fixture.libraryRoot());
}

} // namespace

// Tests that need a layout write a library to disk, build the layout from it and turn the result
// into plain strings before comparing. The table columns hold enums as int, which spares declaring
// each enum as a metatype.
class tst_MapLayout : public QObject
{
    Q_OBJECT

private slots:
    void radicalsByKey_data();
    void radicalsByKey();
    void keyboardRows_data();
    void keyboardRows();
    void othersRow_data();
    void othersRow();
    void withoutAllRadicalsTheSetsAreJoined_data();
    void withoutAllRadicalsTheSetsAreJoined();
    void detectGroups_data();
    void detectGroups();
    void keysTakeTheGroupOfTheirSet();
    void onlyTheLibrarysOwnSetsAreGroups();
    void tintsTellGroupsApart_data();
    void tintsTellGroupsApart();
    void keyMeasures_data();
    void keyMeasures();
    void recordColoursFromBestToWorst();
    void statsText_data();
    void statsText();
    void liftInkDropsTheWhite_data();
    void liftInkDropsTheWhite();
    void codeNumbersItsKeys_data();
    void codeNumbersItsKeys();
    void arrowsWalkTheKeys_data();
    void arrowsWalkTheKeys();
    void keysAreNamedForScreenReaders_data();
    void keysAreNamedForScreenReaders();
    void keysCarryTheLibrarysVerses();
    void radicalsAreNamedForScreenReaders_data();
    void radicalsAreNamedForScreenReaders();
    void newFiguresRenameTheirKeys_data();
    void newFiguresRenameTheirKeys();
    void codeIsNamedForScreenReaders_data();
    void codeIsNamedForScreenReaders();
};

// The first character of a file name decides the key. The rows cover the order on a key, upper
// case, high-resolution siblings and keys that stay empty.
void tst_MapLayout::radicalsByKey_data()
{
    QTest::addColumn<QStringList>("all");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");

    // The listing puts 一 before 王, whatever the order in which the files were made.
    QTest::newRow("in listing order") << QStringList{"g王.png", "f土.png", "g一.png"} << "g"
                                      << QStringList{"g一.png", "g王.png"};
    QTest::newRow("upper-case code joins its key") << QStringList{"G王.png", "g一.png"} << "g"
                                                   << QStringList{"g一.png", "G王.png"};
    // The @2x file is the high-resolution version of the same picture, so counting it would show
    // the radical twice.
    QTest::newRow("2x sibling is no radical of its own") << QStringList{"g王.png", "g王@2x.png"} << "g"
                                                         << QStringList{"g王.png"};
    QTest::newRow("letter key without radicals is shown empty") << QStringList{"g王.png"} << "q"
                                                                << QStringList{};
    QTest::newRow("radicals of other sets are not added") << QStringList{"a工.png"} << "a"
                                                          << QStringList{"a工.png"};
}

void tst_MapLayout::radicalsByKey()
{
    QFETCH(QStringList, all);
    QFETCH(QString, key);
    Fixture fixture;
    fixture.addSet(kAll, all);
    // Present in every row: a戈 and g五 exist in a zone but not in the full set, so they must not
    // turn up on the keys.
    fixture.addSet(QStringLiteral("横区"), {QStringLiteral("a戈.png"), QStringLiteral("g五.png")});

    const RadicalMapLayout layout = RadicalMapLayout::build(fixture.libraryRoot());
    QTEST(itemsOn(layout, key), "expected");
    QVERIFY(layout.others().isEmpty());
}

// The letter rows are there whatever the library holds. Other keys appear only when a radical uses
// them, each at a fixed place.
void tst_MapLayout::keyboardRows_data()
{
    QTest::addColumn<QStringList>("all");
    QTest::addColumn<QStringList>("expected");

    const QString top = QStringLiteral("qwertyuiop");
    const QString home = QStringLiteral("asdfghjkl");
    const QString bottom = QStringLiteral("zxcvbnm");
    QTest::newRow("letters only") << QStringList{"a日.png", "z重.png"} << QStringList{top, home, bottom};
    QTest::newRow("empty library still shows the letters") << QStringList{} << QStringList{top, home, bottom};
    QTest::newRow("semicolon ends the home row") << QStringList{";点.png"}
                                                  << QStringList{top, home + ";", bottom};
    QTest::newRow("comma ends the bottom row") << QStringList{",逗.png"} << QStringList{top, home, bottom + ","};
    // The added row is sorted: 3 is made first but the row reads 13.
    QTest::newRow("digits add the row above") << QStringList{"3三.png", "1一.png"}
                                              << QStringList{"13", top, home, bottom};
    // A character with no place on the keyboard rows goes after the digits, so 5 and ! give 5!.
    QTest::newRow("keys on no row join the row above") << QStringList{"!叹.png", "5五.png"}
                                                       << QStringList{"5!", top, home, bottom};
}

void tst_MapLayout::keyboardRows()
{
    QFETCH(QStringList, all);
    Fixture fixture;
    fixture.addSet(kAll, all);

    const RadicalMapLayout layout = RadicalMapLayout::build(fixture.libraryRoot());
    QTEST(rowsOf(layout), "expected");
    for (const QString &item : all) {
        // The first character alone is the key here, and each item must be found there as well as
        // the key in its row.
        const QString key = item.left(1);
        QVERIFY2(itemsOn(layout, key).contains(item), qPrintable(item));
    }
}

// An item goes to the others for one of two reasons: its first character can be no key, or its
// picture cannot be shown. The state tells which of these kept the picture out.
void tst_MapLayout::othersRow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("content"); // picture, text or huge
    QTest::addColumn<bool>("inOthers");
    QTest::addColumn<int>("state");

    const int shown = int(MapPicture::State::Shown);
    const int unreadable = int(MapPicture::State::Unreadable);
    const int tooLarge = int(MapPicture::State::TooLarge);
    QTest::newRow("readable picture stays on its key") << "g王.png" << "picture" << false << shown;
    // The code is 王 and not a letter, so the picture goes to the others although it loads well.
    QTest::newRow("CJK code") << "王王.png" << "picture" << true << shown;
    QTest::newRow("space code") << " 空.png" << "picture" << true << shown;
    QTest::newRow("unreadable picture") << "g坏.png" << "text" << true << unreadable;
    QTest::newRow("empty file") << "g空.png" << "empty" << true << unreadable;
    QTest::newRow("too large picture") << "g大.png" << "huge" << true << tooLarge;
}

void tst_MapLayout::othersRow()
{
    QFETCH(QString, item);
    QFETCH(QString, content);
    QFETCH(bool, inOthers);
    // The readable f土 is there in every row, to show that a bad neighbour does not disturb it.
    Fixture fixture;
    fixture.addSet(kAll, {QStringLiteral("f土.png")});
    if (content == QLatin1String("picture"))
        fixture.addPicture(kAll, item);
    else if (content == QLatin1String("huge"))
        addHugePicture(fixture, kAll, item);
    else
        fixture.addFile(QStringLiteral("字根/全部字根/") + item,
                        content == QLatin1String("text") ? QByteArray("no picture here") : QByteArray());

    const RadicalMapLayout layout = RadicalMapLayout::build(fixture.libraryRoot());
    const RadicalMapLayout::Spot spot = layout.find(item);
    // A negative index means that the item was not found, and using it in at() below would stop
    // the test program.
    QVERIFY(spot.radical >= 0);
    QTEST(int(layout.radicals().at(spot.radical).picture.state), "state");
    QCOMPARE(othersOf(layout).contains(item), inOthers);
    // Never dropped, never twice: on a key or among the others.
    int places = othersOf(layout).count(item);
    // Adds the finds on all keys to those among the others. The sum must be 1: 0 would mean a lost
    // radical and 2 a doubled one.
    for (const MapKey &key : layout.keys())
        places += int(key.radicals.count(spot.radical));
    QCOMPARE(places, 1);
    QCOMPARE(itemsOn(layout, QStringLiteral("f")), QStringList{"f土.png"});
}

// A folder that exists but is empty has to count the same as a missing one, or the map would come
// out empty.
void tst_MapLayout::withoutAllRadicalsTheSetsAreJoined_data()
{
    QTest::addColumn<bool>("emptyAllRadicals");
    QTest::newRow("no all-radicals set") << false;
    QTest::newRow("empty all-radicals set") << true;
}

void tst_MapLayout::withoutAllRadicalsTheSetsAreJoined()
{
    QFETCH(bool, emptyAllRadicals);
    Fixture fixture;
    // b月 is in both sets and must appear once after joining.
    fixture.addSet(QStringLiteral("哲理类"), {QStringLiteral("a日.png"), QStringLiteral("b月.png")});
    fixture.addSet(QStringLiteral("笔画类"), {QStringLiteral("b月.png"), QStringLiteral("h竹.png")});
    if (emptyAllRadicals)
        fixture.addSet(kAll, {});

    const RadicalMapLayout layout = RadicalMapLayout::build(fixture.libraryRoot());
    QStringList items;
    for (const MapRadical &radical : layout.radicals()) {
        items << radical.item;
        // Each picture has to be loaded from the set it was found in, as there is no common folder
        // for them here.
        QCOMPARE(radical.picture.state, MapPicture::State::Shown);
    }
    QCOMPARE(items, (QStringList{"a日.png", "b月.png", "h竹.png"}));
    QCOMPARE(itemsOn(layout, QStringLiteral("b")), QStringList{"b月.png"});
}

// Groups are sets that share no key. Where two overlap, the smaller one stays and the larger is
// dropped.
void tst_MapLayout::detectGroups_data()
{
    QTest::addColumn<QVector<SetKeys>>("sets");
    QTest::addColumn<QStringList>("expected");

    // 键名字 covers 25 keys and overlaps all five zones of five keys each, so it drops out although
    // it is listed first.
    QTest::newRow("Wubi zones, a set of all keys left out")
        << QVector<SetKeys>{setKeys("键名字", "abcdefghijklmnopqrstuvwxy"), setKeys("横区", "gfdsa"),
                            setKeys("竖区", "hjklm"), setKeys("撇区", "trewq"), setKeys("捺区", "yuiop"),
                            setKeys("折区", "nbvcx")}
        << QStringList{"横区", "竖区", "撇区", "捺区", "折区"};
    // 辅助字形 has twelve keys spread over the other sets, which have four to seven, and is dropped
    // for that.
    QTest::newRow("Cangjie with a set spanning the groups")
        << QVector<SetKeys>{setKeys("人体类", "opqr"), setKeys("哲理类", "abcdefg"), setKeys("字形类", "stuvwxy"),
                            setKeys("笔画类", "hijklmn"), setKeys("辅助字形", "abhknoqsuxyz")}
        << QStringList{"人体类", "哲理类", "字形类", "笔画类"};
    // The sets share b; 小 has two keys and 大 three, so 小 stays.
    QTest::newRow("the smaller of two overlapping sets")
        << QVector<SetKeys>{setKeys("大", "bcd"), setKeys("小", "ab")} << QStringList{"小"};
    // Both have two keys and share b, so the one listed first wins.
    QTest::newRow("equal sizes keep the listing order")
        << QVector<SetKeys>{setKeys("甲", "ab"), setKeys("乙", "bc")} << QStringList{"甲"};
    QTest::newRow("a set of no keys is no group")
        << QVector<SetKeys>{setKeys("空", ""), setKeys("甲", "a")} << QStringList{"甲"};
    QTest::newRow("no sets") << QVector<SetKeys>{} << QStringList{};
}

void tst_MapLayout::detectGroups()
{
    QFETCH(QVector<SetKeys>, sets);
    QStringList names;
    for (const KeyGroup &group : KeyGroups::detect(sets))
        names << group.name;
    QTEST(names, "expected");
}

// The overlap rule applied to folders on disk, with the result read from the keys. A key stores
// the index of its group, or -1 for none.
void tst_MapLayout::keysTakeTheGroupOfTheirSet()
{
    Fixture fixture;
    fixture.addSet(kAll, {QStringLiteral("g王.png"), QStringLiteral("f土.png"), QStringLiteral("h目.png"),
                          QStringLiteral("x纟.png")});
    fixture.addSet(QStringLiteral("横区"), {QStringLiteral("g王.png"), QStringLiteral("f土.png")});
    fixture.addSet(QStringLiteral("竖区"), {QStringLiteral("h目.png")});
    // Spans both zones: no group of its own, and no tint over theirs.
    fixture.addSet(QStringLiteral("混合"),
                   {QStringLiteral("g王.png"), QStringLiteral("h目.png"), QStringLiteral("x纟.png")});

    const RadicalMapLayout layout = RadicalMapLayout::build(fixture.libraryRoot());
    QStringList names;
    for (const KeyGroup &group : layout.groups())
        names << group.name;
    // 竖区 comes first here, so it has index 0 and 横区 index 1 in the checks below.
    QCOMPARE(names, (QStringList{"竖区", "横区"}));
    const auto groupOf = [&layout](const char *key) {
        return layout.keys().at(layout.keyIndex(QLatin1String(key))).group;
    };
    QCOMPARE(groupOf("g"), 1);
    QCOMPARE(groupOf("f"), 1);
    QCOMPARE(groupOf("h"), 0);
    // x occurs only in the set that was dropped, so it stays without a group, just like q, which
    // has no radical at all.
    QCOMPARE(groupOf("x"), -1);
    QCOMPARE(groupOf("q"), -1);
}

void tst_MapLayout::onlyTheLibrarysOwnSetsAreGroups()
{
    // The weak radicals and the collection borrow the all-radicals folder;
    // taken for sets, they would tint every key as one group.
    Fixture fixture;
    fixture.addSet(kAll, {QStringLiteral("g王.png"), QStringLiteral("h目.png")});

    const RadicalMapLayout layout = RadicalMapLayout::build(fixture.libraryRoot());
    QVERIFY(layout.groups().isEmpty());
    for (const MapKey &key : layout.keys())
        QCOMPARE(key.group, -1);
}

void tst_MapLayout::tintsTellGroupsApart_data()
{
    QTest::addColumn<int>("count");
    for (int count : {1, 2, 4, 5, 8})
        QTest::addRow("%d groups", count) << count;
}

// Compares every new tint with all the earlier ones, so each pair is covered once.
void tst_MapLayout::tintsTellGroupsApart()
{
    QFETCH(int, count);
    QVector<QColor> tints;
    for (int index = 0; index < count; ++index) {
        const QColor tint = KeyGroups::tint(index, count);
        // Dark radicals and letters must stay readable on every tint.
        QVERIFY2(tint.lightness() >= 160, qPrintable(tint.name()));
        for (const QColor &other : tints) {
            const int hueDistance = std::abs(tint.hslHue() - other.hslHue());
            // Hue is a circle, so the shorter way round counts: 350 and 10 are 340 apart one way
            // but 20 the other, which would be too close.
            QVERIFY2(std::min(hueDistance, 360 - hueDistance) >= 30, qPrintable(tint.name() + other.name()));
        }
        tints << tint;
    }
}

// A key adds up the attempts of its radicals. An error rate or median of -1 means that there is no
// value, which is different from a rate of 0.
void tst_MapLayout::keyMeasures_data()
{
    QTest::addColumn<QVector<RadicalStats>>("record");
    QTest::addColumn<bool>("practised");
    QTest::addColumn<double>("errorRate");
    QTest::addColumn<int>("medianMs");

    QTest::newRow("never practised") << QVector<RadicalStats>{} << false << -1.0 << -1;
    QTest::newRow("attempts of zero are no practice")
        << QVector<RadicalStats>{stats("g王.png", 0, 0, -1)} << false << -1.0 << -1;
    // 18 right out of 20 attempts leaves 2 wrong, an error rate of 0.1.
    QTest::newRow("summed over the key's radicals")
        << QVector<RadicalStats>{stats("g王.png", 10, 8, 700), stats("g一.png", 10, 10, 700)} << true << 0.1 << 700;
    // Nine of the ten attempts belong to the radical with 500 ms, so the median is 500. A plain
    // mean of 2000 and 500 would give 1250 and let one slow attempt dominate.
    QTest::newRow("median weighs radicals by their attempts")
        << QVector<RadicalStats>{stats("g王.png", 1, 0, 2000), stats("g一.png", 9, 9, 500)} << true << 0.1 << 500;
    // All three answers were right, so the rate is a real 0.0 while the time is missing: the two
    // measures can be present independently.
    QTest::newRow("practised without timing has no time")
        << QVector<RadicalStats>{stats("g王.png", 3, 3, -1)} << true << 0.0 << -1;
    // Only g一 counts for g: 1 wrong of 4 gives 0.25, although f土 has five wrong answers.
    QTest::newRow("other keys' radicals do not count")
        << QVector<RadicalStats>{stats("f土.png", 5, 0, 900), stats("g一.png", 4, 3, 600)} << true << 0.25 << 600;
    // The record can hold items that are no longer in the library; they belong to no key of the
    // layout.
    QTest::newRow("radicals of no library item are ignored")
        << QVector<RadicalStats>{stats("g不在.png", 5, 0, 900)} << false << -1.0 << -1;
}

void tst_MapLayout::keyMeasures()
{
    QFETCH(QVector<RadicalStats>, record);
    QFETCH(bool, practised);
    QFETCH(double, errorRate);
    QFETCH(int, medianMs);
    Fixture fixture;
    fixture.addSet(kAll, {QStringLiteral("g王.png"), QStringLiteral("g一.png"), QStringLiteral("f土.png")});
    const RadicalMapLayout layout = RadicalMapLayout::build(fixture.libraryRoot());
    const KeyMeasures measures(layout, record);
    const int g = layout.keyIndex(QStringLiteral("g"));

    QCOMPARE(measures.keys().at(g).practised(), practised);
    QCOMPARE(measures.keys().at(g).medianMs, medianMs);
    double value = -1;
    // value() reports through its return value whether there is a measure and writes the number
    // through the pointer, so the number is compared only after a true result.
    QCOMPARE(measures.value(g, MapView::ErrorRate, &value), practised);
    if (practised)
        QCOMPARE(value, errorRate);
    QCOMPARE(measures.value(g, MapView::ReactionTime, &value), medianMs >= 0);
    // A key with no value is never drawn in a colour of the scale.
    for (MapView view : {MapView::ErrorRate, MapView::ReactionTime}) {
        const bool hasValue = measures.value(g, view, &value);
        // An invalid colour stands for no value, so the two answers must agree in both views.
        QCOMPARE(measures.colour(g, view, measures.scale(view)).isValid(), hasValue);
    }
}

// Three keys with clearly spaced records: error rates of 0, 0.3 and 0.6, and medians of 400, 800
// and 1600 ms. a is the best in both views and g the worst, so one loop can check both.
void tst_MapLayout::recordColoursFromBestToWorst()
{
    Fixture fixture;
    fixture.addSet(kAll, {QStringLiteral("a工.png"), QStringLiteral("f土.png"), QStringLiteral("g王.png")});
    const RadicalMapLayout layout = RadicalMapLayout::build(fixture.libraryRoot());
    const KeyMeasures measures(layout, {stats("a工.png", 10, 10, 400), stats("f土.png", 10, 7, 800),
                                        stats("g王.png", 10, 4, 1600)});
    const int a = layout.keyIndex(QStringLiteral("a"));
    const int f = layout.keyIndex(QStringLiteral("f"));
    const int g = layout.keyIndex(QStringLiteral("g"));

    const MeasureScale errors = measures.scale(MapView::ErrorRate);
    QVERIFY(errors.valid);
    // The ends of the scale come from the best and worst key in the record: 0 of 10 wrong for a
    // and 6 of 10 for g. The scale is relative, not fixed at 0 to 100 percent.
    QCOMPARE(errors.low, 0.0);
    QCOMPARE(errors.high, 0.6);
    const MeasureScale times = measures.scale(MapView::ReactionTime);
    QCOMPARE(times.low, 400.0);
    QCOMPARE(times.high, 1600.0);
    // Groups are no measure, so that view has no range to colour by.
    QVERIFY(!measures.scale(MapView::Groups).valid);

    // From green for the best key toward red for the worst.
    for (MapView view : {MapView::ErrorRate, MapView::ReactionTime}) {
        const MeasureScale range = measures.scale(view);
        // On the colour circle green lies at 120 and red at 0, so a better key has the larger hue.
        const int best = measures.colour(a, view, range).hsvHue();
        const int middle = measures.colour(f, view, range).hsvHue();
        const int worst = measures.colour(g, view, range).hsvHue();
        QVERIFY2(best > middle && middle > worst, qPrintable(QStringLiteral("%1 %2 %3").arg(best).arg(middle).arg(worst)));
        // The best key takes the colour at 0 and the worst the colour at 1, so the whole range of
        // colours is used whatever the figures are.
        QCOMPARE(measures.colour(a, view, range), KeyMeasures::colourAt(0.0));
        QCOMPARE(measures.colour(g, view, range), KeyMeasures::colourAt(1.0));
    }
}

void tst_MapLayout::statsText_data()
{
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("medianMs");
    QTest::addColumn<QString>("expected");

    QTest::newRow("never practised") << 0 << 0 << -1 << "未练习";
    // 13 of 15 is 86.67 percent, shown as 87.
    QTest::newRow("rounded accuracy and median") << 15 << 13 << 850 << "正确率 87%\n中位反应 850 ms";
    // Without a median the second line is left out, and no -1 is shown.
    QTest::newRow("untimed") << 4 << 4 << -1 << "正确率 100%";
    QTest::newRow("all wrong") << 3 << 0 << 1200 << "正确率 0%\n中位反应 1200 ms";
}

void tst_MapLayout::statsText()
{
    QFETCH(int, attempts);
    QFETCH(int, right);
    QFETCH(int, medianMs);
    QTEST(MapRenderer::statsText(stats("g王.png", attempts, right, medianMs)), "expected");
}

// Lifting turns white paper into transparency so that a tint can show through. In the opaque rows
// the new alpha is 255 minus the smallest channel, and the colour is what gives the old pixel back
// when laid over white.
void tst_MapLayout::liftInkDropsTheWhite_data()
{
    QTest::addColumn<QColor>("painted");
    QTest::addColumn<QColor>("lifted");

    QTest::newRow("white paper") << QColor(Qt::white) << QColor(0, 0, 0, 0);
    QTest::newRow("black stroke") << QColor(Qt::black) << QColor(Qt::black);
    // The smallest channel is 128, so alpha is 255 - 128 = 127, and the colour becomes black.
    QTest::newRow("grey edge of a stroke") << QColor(128, 128, 128) << QColor(0, 0, 0, 127);
    QTest::newRow("red stroke") << QColor(Qt::red) << QColor(Qt::red);
    // Alpha is 255 - 127 = 128 with pure red; over white, the green and blue channels come back to
    // 127.
    QTest::newRow("pink is half red") << QColor(255, 127, 127) << QColor(255, 0, 0, 128);
    // The alpha of the input counts too: judged by its colour alone this pixel would be taken for
    // black ink.
    QTest::newRow("transparent stays so") << QColor(0, 0, 0, 0) << QColor(0, 0, 0, 0);
}

void tst_MapLayout::liftInkDropsTheWhite()
{
    QFETCH(QColor, painted);
    // The format has an alpha channel, which the transparent row needs on the way in. The picture
    // is one colour, so any pixel will do for the comparison.
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(painted);
    const QImage lifted = MapPicture::liftInk(picture);
    QCOMPARE(lifted.size(), picture.size());
    QTEST(lifted.pixelColor(1, 1), "lifted");
}

// Positions count from 1 and belong to the characters of the code. A key typed more than once
// collects all its positions.
void tst_MapLayout::codeNumbersItsKeys_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("keys");      // the key of each character, "-" for none
    QTest::addColumn<QStringList>("numbers"); // each key of the code once, with its numbers

    QTest::newRow("four keys in order") << "trnh" << "trnh" << QStringList{"t 1", "r 2", "n 3", "h 4"};
    QTest::newRow("a key typed twice") << "rqyy" << "rqyy" << QStringList{"r 1", "q 2", "y 3 4"};
    QTest::newRow("a key apart from itself") << "ygyg" << "ygyg" << QStringList{"y 1 3", "g 2 4"};
    QTest::newRow("one key four times") << "gggg" << "gggg" << QStringList{"g 1 2 3 4"};
    QTest::newRow("upper case is the same key") << "Gh" << "gh" << QStringList{"g 1", "h 2"};
    QTest::newRow("punctuation on its key") << "g;" << "g;" << QStringList{"g 1", "; 2"};
    // 中 is on no key but uses up position 2, so h has number 3 and the numbers still match the
    // code as typed.
    QTest::newRow("a character that is no key keeps its place") << "g中h" << "g-h" << QStringList{"g 1", "h 3"};
    // Although [ is a key on a real keyboard, the map adds punctuation only for radicals that use
    // it, and this library has none for [.
    QTest::newRow("a key the map does not show") << "g[" << "g-" << QStringList{"g 1"};
    QTest::newRow("empty code") << "" << "" << QStringList{};
}

void tst_MapLayout::codeNumbersItsKeys()
{
    QFETCH(QString, code);
    Fixture fixture;
    const RadicalMapLayout layout = namedLayout(fixture);
    const CodeHighlight highlight(layout, code);
    QCOMPARE(highlight.code(), code);
    QCOMPARE(highlight.isEmpty(), code.isEmpty());

    QString keys;
    QStringList numbers;
    // keys() has one entry per character of the code, with a negative index where there is no key,
    // so its length follows the code and not the number of different keys.
    for (int key : highlight.keys()) {
        keys += key < 0 ? QStringLiteral("-") : layout.keys().at(key).key;
        const QString letter = key < 0 ? QString() : layout.keys().at(key).key;
        // Skips a key whose line is already there, so y in rqyy is written once as y 3 4. The
        // space after the letter ends the comparison at the whole key name.
        if (key < 0 || std::any_of(numbers.begin(), numbers.end(),
                                   [&](const QString &seen) { return seen.startsWith(letter + QLatin1Char(' ')); }))
            continue;
        QString line = letter;
        for (int position : highlight.positionsOf(key))
            line += QLatin1Char(' ') + QString::number(position);
        numbers << line;
    }
    QTEST(keys, "keys");
    QTEST(numbers, "numbers");
    // Keys outside the code have no number.
    for (int key = 0; key < layout.keys().size(); ++key) {
        if (!highlight.keys().contains(key))
            QVERIFY(highlight.positionsOf(key).isEmpty());
    }
    // Characters without a key share the index -1 but must not be gathered under it, as in the row
    // with 中.
    QVERIFY(highlight.positionsOf(-1).isEmpty());
}

// Moves stop at the edges and do not wrap round. Up and down go to the nearest key of the next
// row, as the rows are offset against each other.
void tst_MapLayout::arrowsWalkTheKeys_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("moves"); // L R U D, H for the row's start, E for its end
    QTest::addColumn<QString>("to");

    QTest::newRow("right along the row") << "g" << "R" << "h";
    QTest::newRow("left along the row") << "g" << "L" << "f";
    QTest::newRow("left stops at the row's start") << "a" << "LL" << "a";
    QTest::newRow("right stops at the row's end") << "l" << "R" << "l";
    QTest::newRow("up to the nearest key") << "g" << "U" << "t";
    QTest::newRow("down to the nearest key") << "t" << "D" << "g";
    // g lies between v and b, and going down picks the right one; going up from b picks the left
    // one, g. The opposite choices make down and up return to the starting key.
    QTest::newRow("down between two keys goes right") << "g" << "D" << "b";
    QTest::newRow("up between two keys goes left") << "b" << "U" << "g";
    QTest::newRow("down and up come back") << "f" << "DU" << "f";
    QTest::newRow("down from the bottom row stays") << "m" << "D" << "m";
    // The row above the letters holds the single key 1, so that is the nearest key even from the
    // far end.
    QTest::newRow("up to a short row") << "p" << "U" << "1";
    QTest::newRow("up from the first row stays") << "1" << "U" << "1";
    QTest::newRow("end of the row") << "g" << "E" << "l";
    QTest::newRow("start of the row") << "v" << "H" << "z";
    // Without a key to start from there is no neighbour either; moving must not pick a first key
    // by itself.
    QTest::newRow("no key stays none") << "" << "RD" << "";
}

void tst_MapLayout::arrowsWalkTheKeys()
{
    QFETCH(QString, from);
    QFETCH(QString, moves);
    Fixture fixture;
    // g is there for a usual library and 1 to create the row of one key above the letters.
    fixture.addSet(kAll, {QStringLiteral("g王.png"), QStringLiteral("1一.png")});
    const RadicalMapLayout layout = RadicalMapLayout::build(fixture.libraryRoot());
    const QHash<QChar, KeyNavigation::Move> byLetter{
        {QLatin1Char('L'), KeyNavigation::Move::Left},     {QLatin1Char('R'), KeyNavigation::Move::Right},
        {QLatin1Char('U'), KeyNavigation::Move::Up},       {QLatin1Char('D'), KeyNavigation::Move::Down},
        {QLatin1Char('H'), KeyNavigation::Move::RowStart}, {QLatin1Char('E'), KeyNavigation::Move::RowEnd}};

    int key = from.isEmpty() ? -1 : layout.keyIndex(from);
    // Each step starts from the result of the last one, so DU from f goes down and back up again.
    for (QChar move : moves)
        key = KeyNavigation::step(layout, key, byLetter.value(move));
    QTEST(key < 0 ? QString() : layout.keys().at(key).key, "to");
}

// What a screen reader gets depends on the view: the group, the accuracy or the reaction time
// follows the radicals.
void tst_MapLayout::keysAreNamedForScreenReaders_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QVector<RadicalStats>>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const int groups = int(MapView::Groups);
    const int errorRate = int(MapView::ErrorRate);
    const int reactionTime = int(MapView::ReactionTime);
    // Over both radicals g has 18 right of 20, which is 90 percent. The attempts are split evenly
    // between 500 and 700 ms, and the lower value is the one expected as the median.
    const QVector<RadicalStats> gPractised{stats("g王.png", 10, 8, 700), stats("g一.png", 10, 10, 500)};
    // g坏 cannot be drawn and lies in the row of others, but its code is g, so it is still named
    // with that key, after the ones shown.
    QTest::newRow("radicals in the layout's order, the unshown last, and the group")
        << groups << gPractised << "g" << "G 键：一 王 坏，横区";
    QTest::newRow("key of no group") << groups << gPractised << "h" << "H 键：目";
    QTest::newRow("key without radicals") << groups << gPractised << "q" << "Q 键：无字根";
    QTest::newRow("accuracy over the key's radicals") << errorRate << gPractised << "g" << "G 键：一 王 坏，正确率 90%";
    // 2 of 3 is 66.67 percent, spoken as 67.
    QTest::newRow("accuracy rounded") << errorRate << QVector<RadicalStats>{stats("g王.png", 3, 2, 700)} << "g"
                                      << "G 键：一 王 坏，正确率 67%";
    QTest::newRow("median reaction of the key") << reactionTime << gPractised << "g" << "G 键：一 王 坏，中位反应 500 ms";
    QTest::newRow("unpractised in the error view") << errorRate << gPractised << "h" << "H 键：目，未练习";
    // h was practised but not timed. The reaction view has nothing to report for it, and the text
    // is the same as for a key without practice.
    QTest::newRow("untimed in the reaction view") << reactionTime << QVector<RadicalStats>{stats("h目.png", 3, 3, -1)}
                                                  << "h" << "H 键：目，未练习";
    QTest::newRow("punctuation key") << groups << gPractised << ";" << "; 键：点";
}

void tst_MapLayout::keysAreNamedForScreenReaders()
{
    QFETCH(int, view);
    QFETCH(QVector<RadicalStats>, record);
    QFETCH(QString, key);
    Fixture fixture;
    const RadicalMapLayout layout = namedLayout(fixture);
    const KeyMeasures measures(layout, record);

    QTEST(MapTexts::keyName(layout, measures, MapView(view), layout.keyIndex(key)), "expected");
}

// The verse of a key is the library's; a key without one, and a library
// without verses, have none; a screen reader hears it after the radicals.
void tst_MapLayout::keysCarryTheLibrarysVerses()
{
    Fixture fixture;
    // One header line, then the key, a tab and the verse. The file has to be written before
    // namedLayout builds the layout that takes the verses in.
    fixture.addFile(QStringLiteral("字根/口诀.verses"), "# kerudo-verses 1\ng\t王旁青头戋（兼）五一\n");
    const RadicalMapLayout layout = namedLayout(fixture);
    QCOMPARE(layout.keys().at(layout.keyIndex(QStringLiteral("g"))).verse, QStringLiteral("王旁青头戋（兼）五一"));
    QCOMPARE(layout.keys().at(layout.keyIndex(QStringLiteral("h"))).verse, QString());
    const QString name = MapTexts::keyName(layout, KeyMeasures(layout, {}), MapView::Groups,
                                           layout.keyIndex(QStringLiteral("g")));
    // The verse is placed between the radicals and the group.
    QCOMPARE(name, QStringLiteral("G 键：一 王 坏，王旁青头戋（兼）五一，横区"));

    // A second fixture, because the first one already holds the verse file. A library without the
    // file has to give empty verses and no error.
    Fixture without;
    const RadicalMapLayout plain = namedLayout(without);
    QCOMPARE(plain.keys().at(plain.keyIndex(QStringLiteral("g"))).verse, QString());
}

// The name leaves out the code and the file ending, so g王.png is spoken as 王. A reason for a
// missing picture comes before the figures.
void tst_MapLayout::radicalsAreNamedForScreenReaders_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("state");
    QTest::addColumn<RadicalStats>("record");
    QTest::addColumn<QString>("expected");

    const int shown = int(MapPicture::State::Shown);
    QTest::newRow("accuracy and median") << "g王.png" << shown << stats("g王.png", 10, 10, 475)
                                         << "王：正确率 100%，中位反应 475 ms";
    QTest::newRow("untimed") << "g王.png" << shown << stats("g王.png", 4, 3, -1) << "王：正确率 75%";
    // A default RadicalStats has no attempts and reads as never practised.
    QTest::newRow("never practised") << "g王.png" << shown << RadicalStats{} << "王：未练习";
    QTest::newRow("unreadable picture says why") << "g坏.png" << int(MapPicture::State::Unreadable) << RadicalStats{}
                                                 << "坏：无法读取，未练习";
    // The figures are still given: a picture that cannot be shown does not cancel the practice
    // record.
    QTest::newRow("too large picture says why") << "g大.png" << int(MapPicture::State::TooLarge)
                                                << stats("g大.png", 2, 1, 900)
                                                << "大：图片过大，正确率 50%，中位反应 900 ms";
}

void tst_MapLayout::radicalsAreNamedForScreenReaders()
{
    QFETCH(QString, item);
    QFETCH(int, state);
    QFETCH(RadicalStats, record);
    // Built by hand, since the name depends on just the item and the state of the picture. No
    // library has to be written for this test.
    MapRadical radical;
    radical.item = item;
    radical.picture.state = MapPicture::State(state);
    QTEST(MapTexts::radicalName(radical, record), "expected");
}

// Only keys whose spoken name changes may be reported; announcing the rest would make a screen
// reader repeat what it has already said.
void tst_MapLayout::newFiguresRenameTheirKeys_data()
{
    QTest::addColumn<int>("viewBefore");
    QTest::addColumn<QVector<RadicalStats>>("recordBefore");
    QTest::addColumn<int>("viewAfter");
    QTest::addColumn<QVector<RadicalStats>>("recordAfter");
    QTest::addColumn<QStringList>("renamed");

    const int groups = int(MapView::Groups);
    const int errorRate = int(MapView::ErrorRate);
    const int reactionTime = int(MapView::ReactionTime);
    const QVector<RadicalStats> none;
    const QVector<RadicalStats> gPractised{stats("g王.png", 10, 5, 600)};
    // In the order of the keyboard rows, because the result is compared as a list and follows the
    // keys of the layout.
    const QStringList all{"q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "a", "s", "d",
                          "f", "g", "h", "j", "k", "l", "z", "x", "c", "v", "b", "n", "m"};
    QTest::newRow("an answer on g") << errorRate << none << errorRate << gPractised << QStringList{"g"};
    QTest::newRow("the same figures again") << errorRate << gPractised << errorRate << gPractised << QStringList{};
    // 5 of 10 and 10 of 20 are both 50 percent. The median changed as well, but this view does not
    // speak it, so no name is different.
    QTest::newRow("another answer on g, same accuracy")
        << errorRate << gPractised << errorRate << QVector<RadicalStats>{stats("g王.png", 20, 10, 900)}
        << QStringList{};
    // Changing the view gives g a time in place of an accuracy. The other keys are unpractised in
    // both views and keep their text.
    QTest::newRow("same answer, times shown") << errorRate << gPractised << reactionTime << gPractised
                                              << QStringList{"g"};
    // Every key changes: g gains its accuracy and the others gain the words for not practised,
    // which the group view leaves out.
    QTest::newRow("figures in place of groups") << groups << gPractised << errorRate << gPractised << all;
    QTest::newRow("groups do not show the record") << groups << none << groups << gPractised << QStringList{};
}

void tst_MapLayout::newFiguresRenameTheirKeys()
{
    QFETCH(int, viewBefore);
    QFETCH(QVector<RadicalStats>, recordBefore);
    QFETCH(int, viewAfter);
    QFETCH(QVector<RadicalStats>, recordAfter);
    Fixture fixture;
    fixture.addSet(kAll, {QStringLiteral("g王.png"), QStringLiteral("f土.png")});
    const RadicalMapLayout layout = RadicalMapLayout::build(fixture.libraryRoot());

    QStringList renamed;
    for (int key : MapTexts::renamedKeys(layout, KeyMeasures(layout, recordBefore), MapView(viewBefore),
                                         KeyMeasures(layout, recordAfter), MapView(viewAfter)))
        renamed << layout.keys().at(key).key;
    QTEST(renamed, "renamed");
}

// The key name ends with the positions at which the key occurs in the code, and the code has a
// name of its own that lists its characters in order.
void tst_MapLayout::codeIsNamedForScreenReaders_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<QString>("codeName");

    const int groups = int(MapView::Groups);
    const QString rqyy = QStringLiteral("编码 rqyy：第1码 R，第2码 Q，第3码 Y，第4码 Y");
    QTest::newRow("a key once") << "rqyy" << groups << "r" << "R 键：无字根，第1码" << rqyy;
    // Two positions are joined into one phrase, 第3、4码, and not spoken as two separate ones.
    QTest::newRow("a key twice") << "rqyy" << groups << "y" << "Y 键：无字根，第3、4码" << rqyy;
    QTest::newRow("a key outside the code") << "rqyy" << groups << "g" << "G 键：一 王 坏，横区" << rqyy;
    QTest::newRow("numbers after the figures") << "gggg" << int(MapView::ErrorRate) << "g"
                                               << "G 键：一 王 坏，未练习，第1、2、3、4码"
                                               << "编码 gggg：第1码 G，第2码 G，第3码 G，第4码 G";
    // 中 has no key to name, so the character itself is spoken at its position.
    QTest::newRow("a character that is no key") << "g中" << groups << "g" << "G 键：一 王 坏，横区，第1码"
                                                << "编码 g中：第1码 G，第2码 中";
    // With an empty code the key name is the same as without a highlight, and the code's own name
    // is empty, so there is nothing to announce.
    QTest::newRow("no code") << "" << groups << "g" << "G 键：一 王 坏，横区" << "";
}

void tst_MapLayout::codeIsNamedForScreenReaders()
{
    QFETCH(QString, code);
    QFETCH(int, view);
    QFETCH(QString, key);
    Fixture fixture;
    const RadicalMapLayout layout = namedLayout(fixture);
    const CodeHighlight highlight(layout, code);
    // The empty record means no practice at all, which is why the row in the error view expects
    // 未练习 before the numbers.
    QTEST(MapTexts::keyName(layout, KeyMeasures(layout, {}), MapView(view), layout.keyIndex(key), highlight),
          "keyName");
    QTEST(MapTexts::codeName(highlight), "codeName");
}

QTEST_MAIN(tst_MapLayout)
#include "tst_maplayout.moc"
