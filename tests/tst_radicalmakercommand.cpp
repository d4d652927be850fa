#include "practice/radicallibrary.h"

#include <QtTest>

// Runs the built kerudo-radicals in a temporary working folder, where it
// draws into the default library folder 字根.
class ToolRun
{
public:
    void addFile(const QString &name, const QByteArray &content) const
    {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QFile::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    bool run(const QStringList &arguments)
    {
        QProcess tool;
        tool.setWorkingDirectory(dir.path());
        tool.start(QStringLiteral(KERUDO_TEST_TOOL), arguments);
        if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
            return false;
        exitCode = tool.exitCode();
        out = QString::fromUtf8(tool.readAllStandardOutput());
        err = QString::fromUtf8(tool.readAllStandardError());
        return true;
    }

    RadicalLibrary library(const QString &root = QStringLiteral("字根")) const
    {
        return RadicalLibrary(dir.filePath(root));
    }
    QString path(const QString &relative) const { return dir.filePath(relative); }

    int exitCode = -1;
    QString out;
    QString err;

private:
    QTemporaryDir dir;
};

class tst_RadicalMakerCommand : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void drawsTheSet_data();
    void drawsTheSet();
};

void tst_RadicalMakerCommand::answers_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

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
    QTest::newRow("keys select nothing") << good << QStringList{table, QStringLiteral("--keys"), QStringLiteral("x-y")}
                                         << 1 << QString() << QStringLiteral("no line for the keys x-y");
    QTest::newRow("font lacks a glyph") << QByteArray("a 日\nb \xF0\x9F\x98\x80\n")
                                        << QStringList{table, QStringLiteral("--font-file"),
                                               QStringLiteral(KERUDO_TEST_FONT)}
                                        << 1 << QString()
                                        << QStringLiteral(
                                               "table.txt:2: the font \"WenQuanYi Micro Hei\" has no glyph for");
    QTest::newRow("missing table") << QByteArray() << QStringList{table} << 3 << QString()
                                   << QStringLiteral("cannot read the table table.txt");
    QTest::newRow("no table named") << QByteArray() << QStringList{} << 2 << QString()
                                    << QStringLiteral("name one table");
    QTest::newRow("two tables named") << good << QStringList{table, table} << 2 << QString()
                                      << QStringLiteral("name only one table");
    QTest::newRow("unknown option") << good << QStringList{table, QStringLiteral("--frobnicate")} << 2 << QString()
                                    << QStringLiteral("frobnicate");
    QTest::newRow("pictures larger than Kerudo shows")
        << good << QStringList{table, QStringLiteral("--size"), QStringLiteral("101")} << 2 << QString()
        << QStringLiteral("--size");
    QTest::newRow("backwards key range") << good << QStringList{table, QStringLiteral("--keys"), QStringLiteral("g-a")}
                                         << 2 << QString() << QStringLiteral("--keys");
    QTest::newRow("set name Kerudo keeps for itself")
        << good << QStringList{table, QStringLiteral("--set"), QStringLiteral("错字收集")} << 2 << QString()
        << QStringLiteral("错字收集");
    QTest::newRow("two fonts") << good
                               << QStringList{table, QStringLiteral("--font-file"), QStringLiteral(KERUDO_TEST_FONT),
                                      QStringLiteral("--font-family"), QStringLiteral("WenQuanYi Micro Hei")}
                               << 2 << QString() << QStringLiteral("either --font-file or --font-family");
    QTest::newRow("unknown font family") << good
                                         << QStringList{table, QStringLiteral("--font-family"),
                                                QStringLiteral("No Such Family 42")}
                                         << 2 << QString() << QStringLiteral("No Such Family 42");
    QTest::newRow("unreadable font file") << good << QStringList{table, QStringLiteral("--font-file"), table} << 3
                                          << QString() << QStringLiteral("table.txt");
    QTest::newRow("bad colour") << good << QStringList{table, QStringLiteral("--color"), QStringLiteral("nocolour")}
                                << 2 << QString() << QStringLiteral("colour");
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
    if (!table.isNull())
        tool.addFile(QStringLiteral("table.txt"), table);
    QVERIFY(tool.run(arguments));

    QTEST(tool.exitCode, "exitCode");
    QVERIFY2(tool.out.contains(output), qUtf8Printable(tool.out));
    QVERIFY2(tool.err.contains(error), qUtf8Printable(tool.err));
    if (tool.exitCode != 0) {
        // Nothing is half written when the tool gives up.
        QVERIFY(!QFileInfo::exists(tool.path(QStringLiteral("字根"))));
    }
}

void tst_RadicalMakerCommand::drawsTheSet_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QStringList>("items");

    const QString table = QStringLiteral("cangjie.txt");
    const QString font = QStringLiteral(KERUDO_TEST_FONT);
    const QStringList ad{
        QStringLiteral("a日.png"), QStringLiteral("b月.png"), QStringLiteral("c金.png"), QStringLiteral("d木.png")};

    const QString library = QStringLiteral("字根");

    QTest::newRow("set named after the table") << QStringList{table} << library << QStringLiteral("cangjie") << ad;
    QTest::newRow("named set and font file")
        << QStringList{table, QStringLiteral("--set"), QStringLiteral("哲理类"), QStringLiteral("--font-file"), font}
        << library << QStringLiteral("哲理类") << ad;
    QTest::newRow("keys select a group") << QStringList{table, QStringLiteral("-s"), QStringLiteral("两个"),
        QStringLiteral("-k"), QStringLiteral("b-c")}
                                         << library << QStringLiteral("两个")
                                         << QStringList{QStringLiteral("b月.png"), QStringLiteral("c金.png")};
    QTest::newRow("other library folder") << QStringList{table, QStringLiteral("-o"), QStringLiteral("lib/字根")}
                                          << QStringLiteral("lib/字根") << QStringLiteral("cangjie") << ad;
}

void tst_RadicalMakerCommand::drawsTheSet()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, library);
    QFETCH(QString, set);

    ToolRun tool;
    tool.addFile(QStringLiteral("cangjie.txt"), "# first group\na 日\nb 月\n\nc 金\nd 木\n");

    QVERIFY(tool.run(arguments));
    QVERIFY2(tool.exitCode == 0, qUtf8Printable(tool.err));
    const RadicalLibrary written = tool.library(library);
    QTEST(written.itemsOf(set), "items");
    for (const QString &item : written.itemsOf(set))
        QCOMPARE(QImage(RadicalLibrary::picturePath(written.folderOf(set), item)).size(), QSize(100, 100));
}

QTEST_GUILESS_MAIN(tst_RadicalMakerCommand)
#include "tst_radicalmakercommand.moc"
