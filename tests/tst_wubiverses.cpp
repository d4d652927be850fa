#include "radicalmaker/radicaltable.h"

#include <QtTest>

// The 五笔86 library against the verses every Wubi 86 course teaches: each
// radical a verse names is in resources/library/wubi86.txt on the verse's
// key, and what no verse names and the standard chart does not hold is not.
class tst_WubiVerses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesOnlyRadicalsTheLibraryHas_data();
    void namesOnlyRadicalsTheLibraryHas();
    void holdsNoneOfWhatIsNoRadical_data();
    void holdsNoneOfWhatIsNoRadical();

private:
    QHash<QString, QString> verseOf;
    QSet<QString> onKey; // "key radical"
};

void tst_WubiVerses::initTestCase()
{
    QFile verses(QStringLiteral(KERUDO_TEST_WUBI_VERSES));
    QVERIFY(verses.open(QFile::ReadOnly));
    while (!verses.atEnd()) {
        const QString line = QString::fromUtf8(verses.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            verseOf.insert(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1));
    }
    QFile library(QStringLiteral(KERUDO_TEST_WUBI_TABLE));
    QVERIFY(library.open(QFile::ReadOnly));
    const RadicalMaker::RadicalTable table = RadicalMaker::RadicalTable::parse(library.readAll());
    QVERIFY(table.problems.isEmpty());
    for (const RadicalMaker::TableEntry &entry : table.entries)
        onKey.insert(entry.key + QLatin1Char(' ') + entry.radical);
}

void tst_WubiVerses::namesOnlyRadicalsTheLibraryHas_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("verse");
    // The radicals the verse names, as wubi86.txt names them: 青头 is 龶,
    // 草头 艹, 右框 匚, 两竖 〢, 方框 囗, 下框 冂, 看头 龵, 家 the 豕 of 家,
    // 衣底 𧘇, 勺缺点 勹, 犬旁 犭, 留叉 乂, 一捺 ㇏, 两点 丷 and 冫, 水旁 氵,
    // 小倒立 ⺌ and ⺍, 四点 灬, 军盖 冖, 字 the 宀 of 字, 建道底 廴 and 辶,
    // 折 乙, 框向上 凵, 山朝西 彐, 丢矢矣 厶.
    QTest::addColumn<QStringList>("radicals");

    const auto row = [](const char *key, const char *verse, const char *radicals) {
        QTest::newRow(key) << QString::fromUtf8(key) << QString::fromUtf8(verse)
                           << QString::fromUtf8(radicals).split(QLatin1Char(' '));
    };
    row("g", "王旁青头戋（兼）五一", "王 龶 戋 五 一");
    row("f", "土士二干十寸雨", "土 士 二 干 十 寸 雨");
    row("d", "大犬三羊古石厂", "大 犬 三 羊 古 石 厂");
    row("s", "木丁西", "木 丁 西");
    row("a", "工戈草头右框七", "工 戈 艹 匚 七");
    row("h", "目具上止卜虎皮", "目 具上 止 卜 虍 皮头");
    row("j", "日早两竖与虫依", "日 早 〢 虫");
    row("k", "口与川，字根稀", "口 川");
    row("l", "田甲方框四车力", "田 甲 囗 四 车 力");
    row("m", "山由贝，下框几", "山 由 贝 冂 几");
    row("t", "禾竹一撇双人立，反文条头共三一", "禾 竹 丿 彳 攵 夂");
    row("r", "白手看头三二斤", "白 手 龵 斤");
    row("e", "月彡（衫）乃用家衣底", "月 彡 乃 用 豕 𧘇");
    row("w", "人和八，三四里", "人 八");
    row("q", "金勺缺点无尾鱼，犬旁留叉儿一点夕，氏无七（妻）", "金 勹 无尾鱼 犭 乂 儿 夕 氏无七");
    row("y", "言文方广在四一，高头一捺谁人去", "言 文 方 广 高头 ㇏ 谁人去");
    row("u", "立辛两点六门疒（病）", "立 辛 丷 冫 六 门 疒");
    row("i", "水旁兴头小倒立", "水 氵 兴头 小 ⺌ ⺍");
    row("o", "火业头，四点米", "火 业头 灬 米");
    row("p", "之字军盖建道底，摘礻（示）衤（衣）", "之 宀 冖 廴 辶 礻 衤");
    row("n", "已半巳满不出己，左框折尸心和羽", "已 巳 己 左框 乙 尸 心 羽");
    row("b", "子耳了也框向上", "子 耳 了 也 凵");
    row("v", "女刀九臼山朝西", "女 刀 九 臼 彐");
    row("c", "又巴马，丢矢矣", "又 巴 马 厶");
    row("x", "慈母无心弓和匕，幼无力", "母无心 弓 匕 幺");
}

void tst_WubiVerses::namesOnlyRadicalsTheLibraryHas()
{
    QFETCH(QString, key);
    QFETCH(QString, verse);
    QFETCH(QStringList, radicals);
    // The row reads the verse the file holds, not another.
    QCOMPARE(verseOf.value(key), verse);
    QStringList missing;
    for (const QString &radical : std::as_const(radicals)) {
        if (!onKey.contains(key + QLatin1Char(' ') + radical))
            missing << radical;
    }
    QVERIFY2(missing.isEmpty(), qUtf8Printable(QStringLiteral("wubi86.txt lacks on %1: %2").arg(key, missing.join(QLatin1Char(' ')))));
}

void tst_WubiVerses::holdsNoneOfWhatIsNoRadical_data()
{
    QTest::addColumn<QString>("line");
    // 业 is typed ogd, as 业头 and 一; a radical would be typed o and its
    // first, second and last strokes.
    QTest::newRow("业") << "o 业";
}

void tst_WubiVerses::holdsNoneOfWhatIsNoRadical()
{
    QFETCH(QString, line);
    QVERIFY2(!onKey.contains(line), qUtf8Printable(line));
}

QTEST_GUILESS_MAIN(tst_WubiVerses)
#include "tst_wubiverses.moc"
