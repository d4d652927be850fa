#include "fixture.h"
#include "library/itemname.h"
#include "library/splittable.h"
#include "map/maprenderer.h"
#include "map/mapgeometry.h"
#include "map/radicalmapview.h"
#include "map/radicalmapwindow.h"
#include "map/splithighlight.h"
#include "practicewindow.h"

#include <QAccessible>
#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

namespace {

const QByteArray kSplits = "# kerudo-splits 1\n"
                           "京\t高头:y 小:i\tu\n"
                           "中\t口:k 丨:h\tk\n"
                           "国\t囗:l 王:g 丶:y\ti\n"
                           "的\t白:r 勹:q 丶:y\ty\n"
                           "王\t王:g 王:g 王:g 王:g\t\n";

const QStringList kRadicals{"l囗.png", "g王.png", "y丶.png", "i氵.png", "k口.png", "h丨.png", "r白.png", "y高头.png",
    "i小.png"};

// The rows of an image that hold ink darker than its background, from the
// top: the first and the last; -1 -1 when there is none.
QPair<int, int> inkRows(const QImage &image)
{
    const QRgb background = image.pixel(0, 0);
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) + 60 < qGray(background)) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

QString plainText(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    // The separators keep their room with non-breaking spaces; a picture
    // reads as [图].
    return document.toPlainText()
        .replace(QChar::Nbsp, QLatin1Char(' '))
        .replace(QChar::ObjectReplacementCharacter, QStringLiteral("[图]"))
        .replace(QRegularExpression(" +"), " ");
}

Split splitOf(const QString &character)
{
    QByteArray data = kSplits;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return SplitTable::read(buffer).of(character);
}

// A library with its split table and one character set of lines.
void makeLibrary(const Fixture &fixture, const QByteArray &lines)
{
    fixture.addSet(RadicalLibrary::allRadicals, kRadicals);
    fixture.addFile(QStringLiteral("字根/常用字.txt"), lines);
    fixture.addFile(QStringLiteral("字根/拆分.splits"), kSplits);
}

Settings withHint(bool shown)
{
    Settings settings;
    settings.hintShown = shown;
    return settings;
}

} // namespace

class tst_SplitDisplay : public QObject
{
    Q_OBJECT

private slots:
    void withTheHint_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");  // as plain text
        QTest::addColumn<QString>("spoken"); // what a screen reader hears

        QTest::newRow("identification key") << QByteArray("国\tlgyi\n") << "囗 L · 王 G · 丶 Y · 识别码 I"
                                           << "国：囗，L；王，G；丶，Y；识别码 I";
        QTest::newRow("key name") << QByteArray("王\tgggg\n") << "王 G · 王 G · 王 G · 王 G"
                                  << "王：王，G；王，G；王，G；王，G";
        QTest::newRow("no verified split") << QByteArray("字\tpbf\n") << "这个字还没有核对过的拆分"
                                           << "字：这个字还没有核对过的拆分";
        QTest::newRow("short code") << QByteArray("的\tr rqyy\n") << "这个编码不按拆分取码"
                                    << "的：这个编码不按拆分取码";
        QTest::newRow("word") << QByteArray("中国\tkhlg\n")
                              << "中：口 K · 丨 H · 识别码 K\n国：囗 L · 王 G · 丶 Y · 识别码 I"
                              << "中国的编码取自：口，K；丨，H；囗，L；王，G。中：口，K；丨，H；识别码 K。"
                                 "国：囗，L；王，G；丶，Y；识别码 I";
        QTest::newRow("word without a split") << QByteArray("中字\tkhpb\n") << "这个词还没有核对过的拆分"
                                              << "中字：这个词还没有核对过的拆分";
        QTest::newRow("a radical no character stands for, by its picture and name")
            << QByteArray("京\tyiu\n") << "[图] 高头 Y · 小 I · 识别码 U" << "京：高头，Y；小，I；识别码 U";
    }

    void withTheHint()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);

        Fixture fixture;
        makeLibrary(fixture, line);
        PracticeWindow practice(fixture.libraryRoot(), withHint(true));
        practice.choose(QStringLiteral("常用字"));
        auto *split = practice.window.findChild<QLabel *>(QStringLiteral("splitLabel"));
        QVERIFY(split);
        QCOMPARE(plainText(split->text()), shown);
        QCOMPARE(split->accessibleName(), spoken);
        // The split lies under the entry, clear of the keys typed and the controls.
        QVERIFY(split->geometry().top() >= practice.window.findChild<QLabel *>("typedCode")->geometry().bottom());
        QVERIFY(split->geometry().bottom() < practice.hintSwitch->geometry().top());
    }

    // 高头 has no character of its own: its picture stands in the line, and
    // a radical that is a character is shown as its character alone.
    void showsThePictureOfADrawnRadical()
    {
        Fixture fixture;
        makeLibrary(fixture, "京\tyiu\n");
        PracticeWindow practice(fixture.libraryRoot(), withHint(true));
        practice.choose(QStringLiteral("常用字"));
        const QString html = practice.window.findChild<QLabel *>(QStringLiteral("splitLabel"))->text();
        QCOMPARE(html.count(QStringLiteral("<img ")), 1);
        QVERIFY2(html.contains(QUrl::fromLocalFile(practice.controller.library().folderOf(RadicalLibrary::allRadicals)
                                   + QStringLiteral("/y高头.png")).toString()),
            qPrintable(html));
    }

    // Typing an entry, the keys typed so far keep clear of the split below
    // them at 96 dpi: the marks of the keys still to come ("r_ _ _") once
    // touched the top of its letters.
    void theKeysTypedKeepClearOfTheSplit()
    {
        Fixture fixture;
        makeLibrary(fixture, "国\tlgyi\n");
        PracticeWindow practice(fixture.libraryRoot(), withHint(true));
        practice.choose(QStringLiteral("常用字"));
        practice.type(QStringLiteral("l"));
        auto *typed = practice.window.findChild<QLabel *>(QStringLiteral("typedCode"));
        auto *split = practice.window.findChild<QLabel *>(QStringLiteral("splitLabel"));
        QVERIFY(!typed->text().isEmpty());
        QVERIFY(!split->text().isEmpty());
        practice.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&practice.window));
        const QImage box = split->parentWidget()->grab().toImage();
        const QPair<int, int> typedInk = inkRows(box.copy(typed->geometry()));
        const QPair<int, int> splitInk = inkRows(box.copy(split->geometry()));
        QVERIFY(typedInk.second >= 0);
        QVERIFY(splitInk.first >= 0);
        if (qEnvironmentVariableIsSet("KERUDO_SAVE_SPLIT_GRAB"))
            box.save(qEnvironmentVariable("KERUDO_SAVE_SPLIT_GRAB"));
        // Blank rows between the lowest ink of the keys and the highest of the
        // split: two in the test's font were one or none in a learner's, so
        // four leave room for fonts whose marks sit lower.
        const int gap = (split->geometry().top() + splitInk.first) - (typed->geometry().top() + typedInk.second) - 1;
        QVERIFY2(gap >= 4, qPrintable(QStringLiteral("%1 blank rows").arg(gap)));
    }

    // A word's split marks the radicals its code is taken from, and only those.
    void aWordMarksTheRadicalsOfItsCode()
    {
        Fixture fixture;
        makeLibrary(fixture, "中国\tkhlg\n");
        PracticeWindow practice(fixture.libraryRoot(), withHint(true));
        practice.choose(QStringLiteral("常用字"));
        const QString html = practice.window.findChild<QLabel *>(QStringLiteral("splitLabel"))->text();
        QCOMPARE(html.count(QStringLiteral("color:")), 4);
        for (const char *marked : {"口 <b>K</b>", "丨 <b>H</b>", "囗 <b>L</b>", "王 <b>G</b>"})
            QVERIFY2(html.contains(QStringLiteral("\">") + QString::fromUtf8(marked) + QStringLiteral("</span>")),
                     qPrintable(html));
        QVERIFY2(!html.contains(QStringLiteral("\">丶")), qPrintable(html));
    }

    void withoutTheHint_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("shown");

        QTest::newRow("nothing typed") << "" << false;
        QTest::newRow("one wrong key") << "x" << false;
        QTest::newRow("a wrong and a right key") << "xl" << false;
        QTest::newRow("the second wrong key") << "xx" << true;
        QTest::newRow("wrong keys around a right one") << "xlx" << true;
        QTest::newRow("stays while typing on") << "xxlgy" << true;
        QTest::newRow("gone when answered") << "xxlgyi" << false;
        QTest::newRow("one wrong key on each of two entries") << "xlgyix" << false;
        QTest::newRow("two wrong keys on the next entry") << "lgyixx" << true;
    }

    void withoutTheHint()
    {
        QFETCH(QString, keys);
        QFETCH(bool, shown);

        Fixture fixture;
        makeLibrary(fixture, "国\tlgyi\n中\tkhk\n");
        PracticeWindow practice(fixture.libraryRoot(), withHint(false));
        practice.choose(QStringLiteral("常用字"));
        practice.window.showRadicalMap();
        auto *split = practice.window.findChild<QLabel *>(QStringLiteral("splitLabel"));
        practice.type(keys);
        QCOMPARE(practice.controller.splitShown(), shown);
        QCOMPARE(!split->text().isEmpty(), shown);
        QCOMPARE(split->accessibleName() != QStringLiteral("拆分"), shown);
        QCOMPARE(!practice.window.radicalMap()->mapView()->highlightedSplit().isEmpty(), shown);
        if (shown) {
            const QString entry = ItemName::radicalOf(practice.session().item());
            QVERIFY2(split->accessibleName().startsWith(entry + QStringLiteral("：")),
                     qPrintable(split->accessibleName()));
        }
        // Neither the hint nor the keys the map numbers give it away.
        QVERIFY(practice.hint->text().isEmpty());
        QVERIFY(practice.window.radicalMap()->mapView()->highlightedCode().isEmpty());
    }

    void skippingHidesIt()
    {
        Fixture fixture;
        makeLibrary(fixture, "国\tlgyi\n中\tkhk\n");
        PracticeWindow practice(fixture.libraryRoot(), withHint(false));
        practice.choose(QStringLiteral("常用字"));
        practice.type(QStringLiteral("xx"));
        QVERIFY(practice.controller.splitShown());
        practice.next->click();
        QVERIFY(!practice.controller.splitShown());
        QVERIFY(practice.window.findChild<QLabel *>(QStringLiteral("splitLabel"))->text().isEmpty());
    }

    void switchingTheHint()
    {
        Fixture fixture;
        makeLibrary(fixture, "国\tlgyi\n");
        PracticeWindow practice(fixture.libraryRoot(), withHint(true));
        practice.choose(QStringLiteral("常用字"));
        auto *split = practice.window.findChild<QLabel *>(QStringLiteral("splitLabel"));
        QVERIFY(!split->text().isEmpty());
        practice.hintSwitch->click();
        QVERIFY(split->text().isEmpty());
        practice.hintSwitch->click();
        QVERIFY(!split->text().isEmpty());
    }

    // Radicals are no entries: they have no split, hint or not, and
    // practising them never reads the table.
    void radicalsShowNoSplit()
    {
        Fixture fixture;
        makeLibrary(fixture, "国\tlgyi\n");
        Settings settings = withHint(true);
        settings.progress.practisedSet = RadicalLibrary::allRadicals;
        PracticeWindow practice(fixture.libraryRoot(), settings);
        practice.window.showRadicalMap();
        practice.type(QStringLiteral("xx"));
        QVERIFY(!practice.controller.library().splits().isRead());
        QVERIFY(!practice.controller.splitShown());
        QVERIFY(practice.window.findChild<QLabel *>(QStringLiteral("splitLabel"))->text().isEmpty());
    }

    void theMapMarksTheRadicals_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QStringList>("marks"); // "key radical number", the radical's picture or "-"
        QTest::addColumn<QString>("identification");

        QTest::newRow("radicals and an identification key")
            << "国" << QStringList{"l l囗.png 1", "g g王.png 2", "y y丶.png 3"} << "i";
        QTest::newRow("a key name repeats its radical")
            << "王" << QStringList{"g g王.png 1", "g g王.png 2", "g g王.png 3", "g g王.png 4"} << "";
        QTest::newRow("a radical the map does not hold") << "的"
                                                         << QStringList{"r r白.png 1", "q - 2", "y y丶.png 3"} << "y";
    }

    void theMapMarksTheRadicals()
    {
        QFETCH(QString, character);
        QFETCH(QStringList, marks);
        QFETCH(QString, identification);

        Fixture fixture;
        makeLibrary(fixture, "");
        fixture.addPicture(RadicalLibrary::allRadicals, QStringLiteral("q金.png"));
        const RadicalMapLayout layout = RadicalMapLayout::build(fixture.libraryRoot());
        const SplitHighlight highlight(layout, splitOf(character));
        QStringList described;
        for (const SplitHighlight::Mark &mark : highlight.marks()) {
            described << layout.keys().at(mark.key).key + QLatin1Char(' ')
                    + (mark.radical >= 0 ? layout.radicals().at(mark.radical).item : QStringLiteral("-"))
                    + QLatin1Char(' ') + QString::number(mark.number);
        }
        QCOMPARE(described, marks);
        QCOMPARE(highlight.identificationKey(), identification.isEmpty() ? -1 : layout.keyIndex(identification));
        if (!identification.isEmpty())
            QCOMPARE(highlight.identificationNumber(), int(marks.size()) + 1);
    }

    // Drawn: the radicals framed in the highlight's red within their keys,
    // and the identification key in a colour of its own.
    void theMapDrawsTheMarks()
    {
        Fixture fixture;
        makeLibrary(fixture, "");
        const RadicalMapLayout layout = RadicalMapLayout::build(fixture.libraryRoot());
        const KeyMeasures measures(layout, {});
        const QSizeF size = MapGeometry::naturalSize(layout);
        const MapGeometry geometry = MapGeometry::compute(layout, size);
        const auto draw = [&](const Split &split) {
            MapScene scene;
            scene.layout = &layout;
            scene.measures = &measures;
            scene.split = SplitHighlight(layout, split);
            QImage image(size.toSize(), QImage::Format_RGB32);
            QPainter painter(&image);
            MapRenderer::paint(painter, scene, geometry, QRectF(QPointF(0, 0), size));
            return image;
        };
        const QImage plain = draw({});
        const QImage marked = draw(splitOf(QStringLiteral("国")));
        // Pixels of the highlight's red (0xE02020).
        const auto redPixels = [](const QImage &image, const QRectF &area) {
            int count = 0;
            const QRect rect = area.toAlignedRect().intersected(image.rect());
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    count += qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
                }
            }
            return count;
        };
        const QRectF wangCell = geometry.radicals.at(layout.find(QStringLiteral("g王.png")).radical);
        QCOMPARE(redPixels(plain, wangCell), 0);
        QVERIFY(redPixels(marked, wangCell) > int(wangCell.width()));
        // An unmarked radical stays as it was.
        const QRect mouth = geometry.radicals.at(layout.find(QStringLiteral("k口.png")).radical).toAlignedRect();
        QCOMPARE(marked.copy(mouth), plain.copy(mouth));
        // The identification key is marked, in no red of the radicals'.
        const QRectF identification = geometry.keys.at(layout.keyIndex(QStringLiteral("i")));
        QVERIFY(marked.copy(identification.toAlignedRect()) != plain.copy(identification.toAlignedRect()));
        QCOMPARE(redPixels(marked, identification), 0);
    }
};

QTEST_MAIN(tst_SplitDisplay)
#include "tst_splitdisplay.moc"
