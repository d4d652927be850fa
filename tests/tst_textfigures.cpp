#include "library/codetable.h"
#include "practice/textsession.h"

#include <QtTest>

// The figures of a run through a text on scripted runs: each key with its
// time, and what 速度, 击键, 码长, 理论码长, 键准, 错字, 打词率 and 用时 come to;
// and the result line that sums up a segment.
class tst_TextFigures : public QObject
{
    Q_OBJECT

private slots:
    void figuresOfAScriptedRun_data();
    void figuresOfAScriptedRun();
    void resultLine_data();
    void resultLine();
    void noKeysNoFigures();
    void whatWasMissed_data();
    void whatWasMissed();
};

namespace {

CodeTable table()
{
    CodeTable codes;
    codes.addSet(QStringLiteral("常用字"), QStringLiteral("的"), {"rqyy", "rqy", "r"});
    codes.addSet(QStringLiteral("常用字"), QStringLiteral("明"), {"jeg", "je"});
    codes.addSet(QStringLiteral("常用字"), QStringLiteral("月"), {"eeee", "eee"});
    codes.addSet(QStringLiteral("常用字"), QStringLiteral("光"), {"iqb", "iq"});
    codes.addSet(QStringLiteral("常用词"), QStringLiteral("明月"), {"jeee"});
    return codes;
}

// Types keys ('_' the space bar) with msPerKey each.
TextSession::Figures run(const QString &text, int resumeAt, const QString &keys, int msPerKey)
{
    TextSession session;
    session.load(text, table());
    session.resumeAt(resumeAt);
    for (QChar key : keys)
        session.press(key == QLatin1Char('_') ? QStringLiteral(" ") : QString(key), msPerKey);
    return session.figures();
}

QString twoPlaces(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

void tst_TextFigures::figuresOfAScriptedRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("resumeAt");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("msPerKey");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("perMinute");
    QTest::addColumn<QString>("keysPerSecond");
    QTest::addColumn<QString>("codeLength");
    QTest::addColumn<QString>("shortest");
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<int>("wrongCharacters");
    QTest::addColumn<QString>("wordShare");
    QTest::addColumn<qint64>("ms");
    // The shortest way itself: a word and a full code, 7 keys in 2.1 s.
    QTest::newRow("by the shortest way") << QStringLiteral("明月光") << 0 << QStringLiteral("jeeeiqb") << 300 << 3
                                         << "85.71" << "3.33" << "2.33" << "2.33" << "1.00" << 0 << "0.67"
                                         << qint64(2100);
    // Character by character with short codes and their spaces, one wrong
    // key on 月: 11 keys, 10 right, in 2.2 s.
    QTest::newRow("characters alone, a wrong key")
        << QStringLiteral("明月光") << 0 << QStringLiteral("je_zeeeeiq_") << 200 << 3 << "81.82" << "5.00" << "3.67"
        << "2.33" << "0.91" << 1 << "0.00" << qint64(2200);
    // Two wrong keys on one character make one 错字; punctuation costs nothing.
    QTest::newRow("two wrong keys, one character")
        << QStringLiteral("的，光。") << 0 << QStringLiteral("xxr_iqb") << 500 << 2 << "34.29" << "2.00" << "3.50"
        << "2.50" << "0.71" << 1 << "0.00" << qint64(3500);
    // Resumed at the second 的: the shortest way counts from there (r_ jeee).
    QTest::newRow("resumed") << QStringLiteral("的的明月") << 1 << QStringLiteral("r_jeee") << 250 << 3 << "120.00"
                             << "4.00" << "2.00" << "2.00" << "1.00" << 0 << "0.67" << qint64(1500);
    // Half way: the figures are of what was typed, the shortest way of the whole.
    QTest::newRow("half way") << QStringLiteral("明月光的") << 0 << QStringLiteral("jeee") << 250 << 2 << "120.00"
                              << "4.00" << "2.00" << "2.25" << "1.00" << 0 << "1.00" << qint64(1000);
}

void tst_TextFigures::figuresOfAScriptedRun()
{
    QFETCH(QString, text);
    QFETCH(int, resumeAt);
    QFETCH(QString, keys);
    QFETCH(int, msPerKey);
    const TextSession::Figures figures = run(text, resumeAt, keys, msPerKey);
    QTEST(figures.characters, "characters");
    QCOMPARE(figures.keys(), int(keys.size()));
    QTEST(twoPlaces(figures.charactersPerMinute()), "perMinute");
    QTEST(twoPlaces(figures.keysPerSecond()), "keysPerSecond");
    QTEST(twoPlaces(figures.codeLength()), "codeLength");
    QTEST(twoPlaces(figures.shortestCodeLength()), "shortest");
    QTEST(twoPlaces(figures.accuracy()), "accuracy");
    QTEST(figures.wrongCharacters, "wrongCharacters");
    QTEST(twoPlaces(figures.wordShare()), "wordShare");
    QTEST(figures.ms, "ms");
}

void tst_TextFigures::resultLine_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("msPerKey");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("line");
    QTest::newRow("by the shortest way")
        << QStringLiteral("jeeeiqb") << 300 << 1 << QStringLiteral("五笔86")
        << QStringLiteral("第1段 速度85.71 击键3.33 码长2.33 理论码长2.33 键准100.00% 错字0 字数3 用时2.1秒 打词率66.67% 五笔86 Kerudo");
    QTest::newRow("a wrong key, segment 12")
        << QStringLiteral("je_zeeeeiq_") << 200 << 12 << QStringLiteral("仓颉")
        << QStringLiteral("第12段 速度81.82 击键5.00 码长3.67 理论码长2.33 键准90.91% 错字1 字数3 用时2.2秒 打词率0.00% 仓颉 Kerudo");
}

// The form is fixed: typists read it with tools of their own.
void tst_TextFigures::resultLine()
{
    QFETCH(QString, keys);
    QFETCH(int, msPerKey);
    QFETCH(int, segment);
    QFETCH(QString, library);
    QTEST(run(QStringLiteral("明月光"), 0, keys, msPerKey).resultLine(segment, library), "line");
}

// Before the first key nothing is divided by nought; 理论码长 is known already.
void tst_TextFigures::noKeysNoFigures()
{
    const TextSession::Figures figures = run(QStringLiteral("明月光"), 0, QString(), 0);
    QCOMPARE(figures.charactersPerMinute(), 0.0);
    QCOMPARE(figures.keysPerSecond(), 0.0);
    QCOMPARE(figures.codeLength(), 0.0);
    QCOMPARE(figures.accuracy(), 0.0);
    QCOMPARE(figures.wordShare(), 0.0);
    QCOMPARE(twoPlaces(figures.shortestCodeLength()), QStringLiteral("2.33"));
}

void tst_TextFigures::whatWasMissed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("missed");
    QTest::newRow("the shortest way") << QStringLiteral("明月光的") << QStringLiteral("jeeeiqbr_") << QString();
    // 明 alone and 月 alone, 7 keys where the word takes 4.
    QTest::newRow("a word typed as its characters")
        << QStringLiteral("明月光") << QStringLiteral("je_eeeeiqb") << QStringLiteral("明月 jeee: 3 keys, the way 4");
    // 的 by its full code: 4 keys where r and the space are 2.
    QTest::newRow("a full code where a short one was")
        << QStringLiteral("光的") << QStringLiteral("iqbrqyy") << QStringLiteral("的 r : 4 keys, the way 2");
    // Wrong keys are no keys of the way: only the right ones count.
    QTest::newRow("a wrong key is not missed") << QStringLiteral("的") << QStringLiteral("xr_") << QString();
    // 明 alone, and 的 by its full code the second time.
    QTest::newRow("two places") << QStringLiteral("明月的光的")
                                << QStringLiteral("je_eeeer_iqbrqyy")
                                << QStringLiteral("明月 jeee: 3 keys, the way 4 | 的 r : 4 keys, the way 2");
}

// The places where more keys than the shortest way were taken, with the
// word or short code that was there.
void tst_TextFigures::whatWasMissed()
{
    QFETCH(QString, text);
    QFETCH(QString, keys);
    TextSession session;
    session.load(text, table());
    for (QChar key : keys)
        session.press(key == QLatin1Char('_') ? QStringLiteral(" ") : QString(key), 100);
    QStringList missed;
    for (const TextSession::Missed &each : session.missed())
        missed << QStringLiteral("%1 %2: %3 keys, the way %4").arg(each.text, each.code).arg(each.keys).arg(each.wayKeys);
    QTEST(missed.join(QStringLiteral(" | ")), "missed");
    session.restart();
    QVERIFY(session.missed().isEmpty());
}

QTEST_GUILESS_MAIN(tst_TextFigures)
#include "tst_textfigures.moc"
