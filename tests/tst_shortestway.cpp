#include "library/codetable.h"
#include "practice/shortestway.h"
#include "practice/textsession.h"

#include <QtTest>

// The way to type a text with the fewest keys, on small tables where words,
// short codes, collisions and ties decide it; and the way the plan shows is
// one the judge of a text takes, key for key.
class tst_ShortestWay : public QObject
{
    Q_OBJECT

private slots:
    void fewestKeys_data();
    void fewestKeys();
    void theWayIsTyped_data();
    void theWayIsTyped();
    void theWayGoesOnFromAnyPlace_data();
    void theWayGoesOnFromAnyPlace();
};

namespace {

// "text=code code;text=code" as the sets of a library give them: the
// entries of one set after another.
CodeTable tableOf(const QString &sets)
{
    CodeTable table;
    int set = 0;
    for (const QString &entry : sets.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString text = entry.section(QLatin1Char('='), 0, 0);
        const QStringList codes = entry.section(QLatin1Char('='), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        table.addSet(QStringLiteral("set%1").arg(set++), text, codes);
    }
    return table;
}

// 五笔86 as its sets give it: full codes, 一级简码 and 二级简码, words of four keys.
const QString kWubi = QStringLiteral(
    "的=rqyy rqy r;明=jeg je;月=eeee eee;明月=jeee;光=iqb iq;床=ysi;工=aaaa a;人=wwww w;"
    "工人=aaww;确=dqeh dq;的确=rqyy;") + QString::fromUcs4(U"\U00020000") + QStringLiteral("=aaaa");
// A learner's own table in the way of 仓颉: codes complete by themselves, a
// word whose code the character's own code starts.
const QString kOwn = QStringLiteral("日=a;月=b;明=ab;日月=aabb;木=d;林=dd;木木=ddd;林木=dx");

// The units as "text:code", a short code ended with the space bar as "code_".
QString shown(const QString &text, const QVector<ShortestWay::Unit> &units)
{
    QStringList parts;
    for (const ShortestWay::Unit &unit : units) {
        const bool space = unit.keys > unit.code.size();
        parts << text.mid(unit.offset, unit.length) + QLatin1Char(':') + unit.code + (space ? QStringLiteral("_") : QString());
    }
    return parts.join(QLatin1Char(' '));
}

void addRows()
{
    QTest::addColumn<QString>("sets");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("characters");
    // A short code and its space beat the full code.
    QTest::newRow("short code") << kWubi << QStringLiteral("的") << QStringLiteral("的:r_") << 2 << 1;
    // A word's four keys beat je_ and four for 月.
    QTest::newRow("word") << kWubi << QStringLiteral("明月") << QStringLiteral("明月:jeee") << 4 << 2;
    QTest::newRow("word, then a full code as short as the short one") << kWubi << QStringLiteral("明月光") << QStringLiteral("明月:jeee 光:iqb") << 7 << 3;
    // a_ w_ and aaww are four keys each: one unit, the word, wins.
    QTest::newRow("tie to the word") << kWubi << QStringLiteral("工人") << QStringLiteral("工人:aaww") << 4 << 2;
    // A full code of three keys ends itself.
    QTest::newRow("full code of three") << kWubi << QStringLiteral("床") << QStringLiteral("床:ysi") << 3 << 1;
    // 的确's code is the character's own: typing it types 的 alone.
    QTest::newRow("word code taken by the character")
        << kWubi << QStringLiteral("的确") << QStringLiteral("的:r_ 确:dq_") << 5 << 2;
    QTest::newRow("punctuation and blanks cost nothing")
        << kWubi << QStringLiteral("的，\n明月。 ") << QStringLiteral("的:r_ 明月:jeee") << 6 << 3;
    QTest::newRow("no code: passed over") << kWubi << QStringLiteral("的鑫的") << QStringLiteral("的:r_ 的:r_") << 4 << 2;
    QTest::newRow("beyond the first plane")
        << kWubi << QString::fromUcs4(U"\U00020000的") << QString::fromUcs4(U"\U00020000:aaaa 的:r_") << 6 << 2;
    QTest::newRow("nothing to type") << kWubi << QStringLiteral("，。abc") << QString() << 0 << 0;
    // 日's code completes it on the way to the word's aabb.
    QTest::newRow("own table: word out of reach") << kOwn << QStringLiteral("日月") << QStringLiteral("日:a 月:b") << 2 << 2;
    QTest::newRow("own table: one key each") << kOwn << QStringLiteral("明日") << QStringLiteral("明:ab 日:a") << 3 << 2;
    // 木's d ends itself although 木木's ddd goes on from it, so ddd is out of reach.
    QTest::newRow("own table: full codes end themselves")
        << kOwn << QStringLiteral("木木林") << QStringLiteral("木:d 木:d 林:dd") << 4 << 3;
    QTest::newRow("own table: word") << kOwn << QStringLiteral("林木") << QStringLiteral("林木:dx") << 2 << 2;
}

} // namespace

void tst_ShortestWay::fewestKeys_data()
{
    addRows();
}

void tst_ShortestWay::fewestKeys()
{
    QFETCH(QString, sets);
    QFETCH(QString, text);
    QFETCH(QString, way);
    QFETCH(int, keys);
    QFETCH(int, characters);
    const ShortestWay shortest(text, tableOf(sets));
    QCOMPARE(shown(text, shortest.unitsFrom(0, 1000)), way);
    QCOMPARE(shortest.keys(), keys);
    QCOMPARE(shortest.characters(), characters);
    QCOMPARE(shortest.codeLength(), characters > 0 ? double(keys) / characters : 0.0);
}

void tst_ShortestWay::theWayIsTyped_data()
{
    addRows();
}

// Typed key for key into the judge, the way types the whole text with no
// wrong key and as many keys as it counts.
void tst_ShortestWay::theWayIsTyped()
{
    QFETCH(QString, sets);
    QFETCH(QString, text);
    QFETCH(int, keys);
    QFETCH(int, characters);
    const CodeTable table = tableOf(sets);
    const ShortestWay shortest(text, table);
    TextSession session;
    session.load(text, table);
    for (const ShortestWay::Unit &unit : shortest.unitsFrom(0, 1000)) {
        QCOMPARE(session.place(), unit.offset);
        QString pressed = unit.code;
        if (unit.keys > unit.code.size())
            pressed += QLatin1Char(' ');
        for (int i = 0; i < pressed.size(); ++i) {
            const TextSession::Press press = session.press(pressed.mid(i, 1), 100);
            const bool last = i + 1 == pressed.size();
            QCOMPARE(press.verdict, last ? PracticeSession::Verdict::Right : PracticeSession::Verdict::RightSoFar);
        }
    }
    QVERIFY(session.isFinished());
    QCOMPARE(session.figures().rightKeys, keys);
    QCOMPARE(session.figures().wrongKeys, 0);
    QCOMPARE(session.figures().characters, characters);
}

void tst_ShortestWay::theWayGoesOnFromAnyPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("keys");
    QTest::newRow("from the start") << QStringLiteral("明月光") << 0 << QStringLiteral("明月:jeee 光:iqb") << 7;
    // 明 typed alone: the way goes on from 月, which has no word now.
    QTest::newRow("after a character typed alone") << QStringLiteral("明月光") << 1 << QStringLiteral("月:eeee 光:iqb") << 7;
    QTest::newRow("at punctuation: from the next") << QStringLiteral("的，工人") << 1 << QStringLiteral("工人:aaww") << 4;
    QTest::newRow("at the end") << QStringLiteral("明月") << 2 << QString() << 0;
    QTest::newRow("outside the text") << QStringLiteral("明月") << 9 << QString() << 0;
}

void tst_ShortestWay::theWayGoesOnFromAnyPlace()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QString, way);
    QFETCH(int, keys);
    const ShortestWay shortest(text, tableOf(kWubi));
    QCOMPARE(shown(text, shortest.unitsFrom(offset, 1000)), way);
    QCOMPARE(shortest.keysFrom(offset), keys);
    // At most count units.
    QCOMPARE(shortest.unitsFrom(offset, 1).size(), way.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(tst_ShortestWay)
#include "tst_shortestway.moc"
