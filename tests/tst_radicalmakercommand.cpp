/*
 * Runs the radical-drawing command on small tables and judges it from outside, by its exit code,
 * its two output streams and the files it leaves. Each test makes its own ToolRun, adds a table
 * where the run needs one, calls run() with the arguments and only then reads the results. The
 * refusals and plain answers go through answers(), the choice of folder and file names through
 * drawsTheSet(), and the drawn pixels through drawsDescribedShapes(). The _data slots fill the
 * columns that the slot of the same name fetches by name, so a renamed column must change in both.
 */
#include "toolrun.h"

#include <QtTest>


class tst_RadicalMakerCommand : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void drawsTheSet_data();
    void drawsTheSet();
    void drawsDescribedShapes();
};

// Exit codes fall into groups that a new row should follow: 0 for help and version, 1 for a table
// or selection that yields no usable drawing, 2 for arguments the command refuses, and 3 for a
// file or folder that cannot be read or made.
void tst_RadicalMakerCommand::answers_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Both text columns are searched for as substrings, so a row needs only the telling part of a
    // message. An empty QString is contained in every string and puts no demand on that stream.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    // Nothing is wrong with these two lines, so a row that uses them can fail only through its
    // arguments.
    const QByteArray good("a 日\nb 月\n");
    const QString table = QStringLiteral("table.txt");

    QTest::newRow("help explains the table")
        << QByteArray() << QStringList{QStringLiteral("--help")} << 0
        << QStringLiteral("Blank lines and lines starting with # are skipped") << QString();
    QTest::newRow("help shows an example")
        << QByteArray() << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("  a 日\n") << QString();
    QTest::newRow("version") << QByteArray() << QStringList{QStringLiteral("--version")} << 0
                             << QStringLiteral("kerudo-radicals ") << QString();
    QTest::newRow("bad table names the line") << QByteArray("a 日\nab 月\n") << QStringList{table} << 1 << QString()
                                              << QStringLiteral("table.txt:2: key \"ab\"");
    QTest::newRow("all bad lines are named")
        << QByteArray("a\na 日\nb 月 火\n") << QStringList{table} << 1 << QString()
        << QStringLiteral("table.txt:1: missing radical after key \"a\"\ntable.txt:3: too many fields");
    QTest::newRow("empty table") << QByteArray("# nothing yet\n") << QStringList{table} << 1 << QString()
                                 << QStringLiteral("holds no radicals");
    // The range x-y is well formed but covers neither a nor b, hence exit code 1 and not the 2
    // that the backwards range g-a gets.
    QTest::newRow("keys select nothing") << good << QStringList{table, QStringLiteral("--keys"), QStringLiteral("x-y")}
                                         << 1 << QString() << QStringLiteral("no line for the keys x-y");
    // The four escaped bytes are the UTF-8 form of U+1F600. Naming the font file keeps the result
    // the same whatever fonts the machine has installed.
    QTest::newRow("font lacks a glyph") << QByteArray("a 日\nb \xF0\x9F\x98\x80\n")
                                        << QStringList{table, QStringLiteral("--font-file"),
                                               QStringLiteral(KERUDO_TEST_FONT)}
                                        << 1 << QString()
                                        << QStringLiteral(
                                               "table.txt:2: the font \"WenQuanYi Micro Hei\" has no glyph for");
    // The null QByteArray makes answers() skip writing table.txt, although the arguments still
    // name it.
    QTest::newRow("missing table") << QByteArray() << QStringList{table} << 3 << QString()
                                   << QStringLiteral("cannot read the table table.txt");
    QTest::newRow("no table named") << QByteArray() << QStringList{} << 2 << QString()
                                    << QStringLiteral("name one table");
    QTest::newRow("two tables named") << good << QStringList{table, table} << 2 << QString()
                                      << QStringLiteral("name only one table");
    QTest::newRow("unknown option") << good << QStringList{table, QStringLiteral("--frobnicate")} << 2 << QString()
                                    << QStringLiteral("frobnicate");
    // 101 is one more than the 100-pixel side that drawsTheSet() expects by default.
    QTest::newRow("pictures larger than Kerudo shows")
        << good << QStringList{table, QStringLiteral("--size"), QStringLiteral("101")} << 2 << QString()
        << QStringLiteral("--size");
    QTest::newRow("backwards key range") << good << QStringList{table, QStringLiteral("--keys"), QStringLiteral("g-a")}
                                         << 2 << QString() << QStringLiteral("--keys");
    QTest::newRow("set name Kerudo keeps for itself")
        << good << QStringList{table, QStringLiteral("--set"), QStringLiteral("错字收集")} << 2 << QString()
        << QStringLiteral("错字收集");
    // Both options name the same font and are still refused: the clash lies in giving two options,
    // not in their values.
    QTest::newRow("two fonts") << good
                               << QStringList{table, QStringLiteral("--font-file"), QStringLiteral(KERUDO_TEST_FONT),
                                      QStringLiteral("--font-family"), QStringLiteral("WenQuanYi Micro Hei")}
                               << 2 << QString() << QStringLiteral("either --font-file or --font-family");
    QTest::newRow("unknown font family") << good
                                         << QStringList{table, QStringLiteral("--font-family"),
                                                QStringLiteral("No Such Family 42")}
                                         << 2 << QString() << QStringLiteral("No Such Family 42");
    // The table itself serves as the font file: it exists but holds no font. That counts as a file
    // failure with code 3, while an unknown family name is a bad argument with code 2.
    QTest::newRow("unreadable font file") << good << QStringList{table, QStringLiteral("--font-file"), table} << 3
                                          << QString() << QStringLiteral("table.txt");
    QTest::newRow("bad colour") << good << QStringList{table, QStringLiteral("--color"), QStringLiteral("nocolour")}
                                << 2 << QString() << QStringLiteral("colour");
    // The message quotes just the offending point. 10,10 passes, while 200 lies beyond the 0 to
    // 100 that the other shapes here stay within.
    QTest::newRow("bad shape description names its line")
        << QByteArray("a 日\nb 框 = strokes 10,10 200,10\n") << QStringList{table} << 1 << QString()
        << QStringLiteral("table.txt:2: bad shape description: \"200,10\"");
    // The character to be drawn is the one after the equals sign, so that is where the font's
    // coverage matters, not only in the radical's name.
    QTest::newRow("shape cut from a glyph the font lacks")
        << QByteArray("a 日\nb 笑脸 = \xF0\x9F\x98\x80 keep 0 0 50 50\n")
        << QStringList{table, QStringLiteral("--font-file"), QStringLiteral(KERUDO_TEST_FONT)} << 1 << QString()
        << QStringLiteral("table.txt:2: the font \"WenQuanYi Micro Hei\" has no glyph for");
    // The dropped rectangle covers the whole square from 0 0 to 100 100. The description is well
    // formed, yet nothing of the glyph remains, and this must be an error rather than a blank
    // picture.
    QTest::newRow("shape that leaves no ink")
        << QByteArray("a 日\nb 空 = 日 drop 0 0 100 100\n") << QStringList{table} << 1 << QString()
        << QStringLiteral("table.txt:2: the shape of \"空\" leaves no ink");
    QTest::newRow("tag selects nothing") << good << QStringList{table, QStringLiteral("--tag"), QStringLiteral("辅助")}
                                         << 1 << QString() << QStringLiteral("no line tagged @辅助");
    QTest::newRow("output and library") << good
                                        << QStringList{table, QStringLiteral("-o"), QStringLiteral("x"),
                                               QStringLiteral("--library"), QStringLiteral("仓颉")}
                                        << 2 << QString() << QStringLiteral("either --output or --library");
    // addRow() formats the name printf-style, which gives each pass of the loop a row name of its
    // own.
    for (const char *name : {"", ".", "..", "a/b", "a\\b", "a|b"}) {
        QTest::addRow("library name \"%s\" would leave its folder", name)
            << good << QStringList{table, QStringLiteral("--library"), QString::fromUtf8(name)} << 2 << QString()
            << QStringLiteral("--library: ");
    }
    // table.txt is a plain file, so no folder can be made beneath it. This fails for a privileged
    // user too, whom folder permissions would not stop.
    QTest::newRow("output folder cannot be made")
        << good << QStringList{table, QStringLiteral("--output"), QStringLiteral("table.txt/字根")} << 3 << QString()
        << QStringLiteral("cannot create the folder");
}

void tst_RadicalMakerCommand::answers()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QString, error);

    ToolRun tool;
    // Null and empty differ here: a null table means no file at all, while an empty but non-null
    // one would still be written.
    if (!table.isNull())
        tool.addFile(QStringLiteral("table.txt"), table);
    // Tells whether the command could be run at all. Its own refusals show up in exitCode, so the
    // rows expecting 1, 2 or 3 must pass this line as well.
    QVERIFY(tool.run(arguments));

    // QTEST fetches the expected value from the column itself, which is why exitCode has no QFETCH
    // above.
    QTEST(tool.exitCode, "exitCode");
    QVERIFY2(tool.out.contains(output), qUtf8Printable(tool.out));
    QVERIFY2(tool.err.contains(error), qUtf8Printable(tool.err));
    if (tool.exitCode != 0) {
        // Nothing is half written when the tool gives up.
        QVERIFY(!QFileInfo::exists(tool.path(QStringLiteral("字根"))));
        // The --library option writes beneath data, as drawsTheSet_data() shows, so the rows
        // refused for a library name need this second check.
        QVERIFY(!QFileInfo::exists(tool.path(QStringLiteral("data"))));
    }
}

void tst_RadicalMakerCommand::drawsTheSet_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("set");
    // Every file the set folder must hold, and nothing else.
    QTest::addColumn<QStringList>("files");

    const QString table = QStringLiteral("cangjie.txt");
    const QString font = QStringLiteral(KERUDO_TEST_FONT);
    const auto sorted = [](QStringList items) {
        items.sort();
        return items;
    };
    const auto withTwins = [](const QStringList &items) {
        QStringList files;
        for (const QString &item : items)
            files << item << item.chopped(4) + QStringLiteral("@2x.png");
        // The test compares against a sorted listing, and the lists above are in table order. For
        // instance b⺼ (U+2EBC) sorts before b月 (U+6708) but is listed after it.
        files.sort();
        return files;
    };
    // A file name is the key followed directly by the radical. The tag and the shape description
    // on the ⺼ line leave no trace in it.
    const QStringList ad{QStringLiteral("a日.png"), QStringLiteral("b月.png"), QStringLiteral("b⺼.png"),
        QStringLiteral("c金.png"), QStringLiteral("d木.png")};

    QTest::newRow("set named after the table")
        << QStringList{table} << QStringLiteral("字根/cangjie") << withTwins(ad);
    QTest::newRow("named set and font file")
        << QStringList{table, QStringLiteral("--set"), QStringLiteral("哲理类"), QStringLiteral("--font-file"), font}
        << QStringLiteral("字根/哲理类") << withTwins(ad);
    QTest::newRow("keys select a group")
        << QStringList{table, QStringLiteral("-s"), QStringLiteral("两个"), QStringLiteral("-k"), QStringLiteral("b-c")}
        << QStringLiteral("字根/两个")
        << withTwins({QStringLiteral("b月.png"), QStringLiteral("b⺼.png"), QStringLiteral("c金.png")});
    QTest::newRow("tag selects the marked lines")
        << QStringList{table, QStringLiteral("-s"), QStringLiteral("辅助"), QStringLiteral("--tag"),
               QStringLiteral("辅助")}
        << QStringLiteral("字根/辅助") << withTwins({QStringLiteral("b⺼.png")});
    // Both filters must hold at once: a-b alone would let through a日, b月 and b⺼, and the tag then
    // leaves b⺼.
    QTest::newRow("tag and keys together")
        << QStringList{table, QStringLiteral("-s"), QStringLiteral("无"), QStringLiteral("--tag"),
               QStringLiteral("辅助"), QStringLiteral("--keys"), QStringLiteral("a-b")}
        << QStringLiteral("字根/无") << withTwins({QStringLiteral("b⺼.png")});
    // The option replaces the 字根 folder only; the set name is still added below it.
    QTest::newRow("other library folder") << QStringList{table, QStringLiteral("-o"), QStringLiteral("lib/字根")}
                                          << QStringLiteral("lib/字根/cangjie") << withTwins(ad);
    QTest::newRow("no double-size pictures") << QStringList{table, QStringLiteral("--no-2x")}
                                             << QStringLiteral("字根/cangjie") << sorted(ad);
    QTest::newRow("library in Kerudo's data folder")
        << QStringList{table, QStringLiteral("--library"), QStringLiteral("仓颉"), QStringLiteral("-s"),
               QStringLiteral("哲理类")}
        << QStringLiteral("data/kerudo/字根库/仓颉/哲理类") << withTwins(ad);
}

void tst_RadicalMakerCommand::drawsTheSet()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, set);
    QFETCH(QStringList, files);

    ToolRun tool;
    // The comment and the blank line between groups must not produce pictures. One key, b, carries
    // two radicals, and the line for ⺼ takes its shape from the whole of 月.
    tool.addFile(QStringLiteral("cangjie.txt"), "# first group\na 日\nb 月\nb ⺼ @辅助 = 月 keep 0 0 100 100\n\nc 金\nd 木\n");

    QVERIFY(tool.run(arguments));
    QVERIFY2(tool.exitCode == 0, qUtf8Printable(tool.err));
    const QDir folder(tool.path(set));
    QStringList written = folder.entryList(QDir::Files);
    // entryList() has its own order, which ignores case by default, so the names are sorted again
    // the way the expected list was.
    written.sort();
    QCOMPARE(written, files);
    for (const QString &file : files) {
        const QSize size = file.contains(QLatin1String("@2x")) ? QSize(200, 200) : QSize(100, 100);
        QCOMPARE(QImage(folder.filePath(file)).size(), size);
    }
}

// A described shape comes out as ink where the description puts it, and its
// double-size picture is the same drawing at twice the resolution.
void tst_RadicalMakerCommand::drawsDescribedShapes()
{
    ToolRun tool;
    // The strokes run along the top, down the right side and back along the bottom, from 15,10 to
    // 15,90. No stroke joins the two ends, which leaves the left side open.
    tool.addFile(QStringLiteral("shapes.txt"),
        "# an open frame and the top half of 日\n"
        "n 框 = strokes 15,10 85,10 85,90 15,90\n"
        "a 日头 = 日 keep 0 0 100 50\n");
    QVERIFY(tool.run({QStringLiteral("shapes.txt"), QStringLiteral("--font-file"), QStringLiteral(KERUDO_TEST_FONT)}));
    QVERIFY2(tool.exitCode == 0, qUtf8Printable(tool.err));

    const QString set = tool.path(QStringLiteral("字根/shapes/"));
    for (const QString &name : {QStringLiteral("n框"), QStringLiteral("a日头")}) {
        const QImage picture(set + name + QStringLiteral(".png"));
        const QImage twin(set + name + QStringLiteral("@2x.png"));
        QCOMPARE(picture.size(), QSize(100, 100));
        QCOMPARE(twin.size(), QSize(200, 200));
        // Scaled down, the double-size picture matches the normal one.
        const QImage halved = twin.scaled(100, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int ink = 0;
        int differing = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                ink += qGray(picture.pixel(x, y)) < 128;
                // Only a jump of more than half the grey scale counts, so the softer edges that
                // smooth scaling produces are not taken for differences.
                differing += qAbs(qGray(picture.pixel(x, y)) - qGray(halved.pixel(x, y))) > 128;
            }
        }
        QVERIFY2(ink > 150, qUtf8Printable(name));
        // The division is whole-numbered: with 151 inked pixels the limit is 15, so at most 14 may
        // differ.
        QVERIFY2(differing < ink / 10, qUtf8Printable(QStringLiteral("%1: %2 of %3").arg(name).arg(differing).arg(ink)));
    }
    // The frame is open on the left: its middle row has ink only on the right.
    const QImage frame(set + QStringLiteral("n框.png"));
    // Row 50 lies midway between the strokes at 10 and 90, so only the right side at x 85 should
    // cross it. Columns are added from left to right, which makes first() the leftmost ink.
    QVector<int> inkedColumns;
    for (int x = 0; x < 100; ++x) {
        if (qGray(frame.pixel(x, 50)) < 128)
            inkedColumns.append(x);
    }
    // first() may not be called on an empty list, so this check has to come before it.
    QVERIFY(!inkedColumns.isEmpty());
    QVERIFY2(inkedColumns.first() > 60, qUtf8Printable(QString::number(inkedColumns.first())));
    // Half of 日 is wider than tall.
    const QImage half(set + QStringLiteral("a日头.png"));
    // Starts as a null rectangle; uniting it with the first inked pixel gives just that pixel.
    QRect bounds;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (qGray(half.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(bounds.width() > bounds.height(), qUtf8Printable(QStringLiteral("%1×%2").arg(bounds.width()).arg(bounds.height())));
}

// The test program itself only loads and compares QImages, which works without a GUI application
// object. The .moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_RadicalMakerCommand)
#include "tst_radicalmakercommand.moc"
