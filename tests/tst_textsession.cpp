/*
 * Loads short texts into a TextSession with a small CodeTable and presses keys one at a time, each
 * with its time in milliseconds. After the presses it compares the verdicts, the place reached,
 * the mark of each place, the recorded answers and the figures of the run. Verdicts and marks are
 * boiled down to strings of letters, so one row shows a whole run. A text has to be loaded before
 * keys are pressed, and loading another one starts over.
 */
#include "library/codetable.h"
#include "practice/textsession.h"

#include <QtTest>

// Typing through a text with a small table of codes, without a window.
class tst_TextSession : public QObject
{
    Q_OBJECT

private slots:
    void theTableMergesTheSets();
    void typingThroughAText_data();
    void typingThroughAText();
    void whatTheKeysAreRecordedAs();
    void uncodedLettersAreNamedOnce();
    void figuresOfARun();
    void resumingAtAPlace_data();
    void resumingAtAPlace();
    void passingACharacter();
};

namespace {

// A table as 五笔86's sets give it: the full code of a character from
// 常用字, its short code from 一级简码, a word from 常用词.
CodeTable table()
{
    CodeTable codes;
    // 的 is added twice on purpose, first with its short code in front and then with the full one,
    // so that the merged order cannot simply be that of the first set.
    codes.addSet(QStringLiteral("一级简码"), QStringLiteral("的"), {"r", "rqyy", "rqy"});
    codes.addSet(QStringLiteral("常用字"), QStringLiteral("的"), {"rqyy", "rqy", "r"});
    codes.addSet(QStringLiteral("常用字"), QStringLiteral("床"), {"ysi"});
    codes.addSet(QStringLiteral("常用字"), QStringLiteral("前"), {"ueju", "ue"});
    codes.addSet(QStringLiteral("常用字"), QStringLiteral("明"), {"jeg", "je"});
    codes.addSet(QStringLiteral("常用字"), QStringLiteral("月"), {"eeee", "eee"});
    codes.addSet(QStringLiteral("常用字"), QStringLiteral("光"), {"iqb", "iq"});
    // This character takes two QChars, so it tests that a place in the text is not the same as a
    // character.
    codes.addSet(QStringLiteral("常用字"), QString::fromUcs4(U"\U00020000"), {"aaaa"});
    // Shares "je" with 明 and parts from it at the third key: g completes the character, while e
    // can only be the word.
    codes.addSet(QStringLiteral("常用词"), QStringLiteral("明月"), {"jeee"});
    return codes;
}

// Each key as one character of keys; '_' is the space bar.
QStringList keysOf(const QString &keys)
{
    QStringList presses;
    for (QChar key : keys)
        presses << (key == QLatin1Char('_') ? QStringLiteral(" ") : QString(key));
    return presses;
}

// '+' a right key of a longer code, 'R' a completed character or word, 'W' wrong.
QChar verdictMark(PracticeSession::Verdict verdict)
{
    switch (verdict) {
    case PracticeSession::Verdict::RightSoFar:
        return QLatin1Char('+');
    case PracticeSession::Verdict::Right:
        return QLatin1Char('R');
    case PracticeSession::Verdict::Wrong:
        return QLatin1Char('W');
    // Leaves the switch for the dot below. With no default label, a compiler can warn when a new
    // verdict is not handled.
    case PracticeSession::Verdict::NothingToJudge:
        break;
    }
    return QLatin1Char('.');
}

// One letter a place of the text: '-' passed over, 'p' pending, 'r' right,
// 'w' typed after a wrong key, 's' skipped.
QString marksOf(const TextSession &session)
{
    QString marks;
    // There is one mark for each QChar, not for each character: the second half of a surrogate
    // pair has a mark of its own, which the rows expect to be '-'.
    for (TextSession::Mark mark : session.marks()) {
        switch (mark) {
        case TextSession::Mark::Passed:
            marks += QLatin1Char('-');
            break;
        case TextSession::Mark::Pending:
            marks += QLatin1Char('p');
            break;
        case TextSession::Mark::Right:
            marks += QLatin1Char('r');
            break;
        case TextSession::Mark::Wrong:
            marks += QLatin1Char('w');
            break;
        case TextSession::Mark::Skipped:
            marks += QLatin1Char('s');
            break;
        }
    }
    return marks;
}

} // namespace

void tst_TextSession::theTableMergesTheSets()
{
    const CodeTable codes = table();
    // A null pointer means that the table has no entry, as for the comma below. The pointer must
    // not be used after the table is gone.
    const CodeTable::Entry *de = codes.find(QStringLiteral("的"));
    QVERIFY(de);
    // The full code is the hint whichever set came first; the record names
    // it by the set that shows that code first.
    QCOMPARE(de->codes, (QStringList{"rqyy", "rqy", "r"}));
    QCOMPARE(de->item, QStringLiteral("常用字/的"));
    QCOMPARE(codes.find(QStringLiteral("明月"))->item, QStringLiteral("常用词/明月"));
    QVERIFY(!codes.find(QStringLiteral("，")));
    // The longest entry is the word 明月.
    QCOMPARE(codes.longestEntry(), 2);
}

void tst_TextSession::typingThroughAText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("marks");

    QTest::newRow("a character by its full code") << "床前" << "ysi" << "++R" << 1 << "rp";
    // The wrong x does not throw away the y before it: s and i go on from there. The slip still
    // shows in the mark, w instead of r.
    QTest::newRow("a wrong key keeps the character") << "床前" << "yxsi" << "+W+R" << 1 << "wp";
    QTest::newRow("a wrong first key") << "床" << "qysi" << "W++R" << 1 << "w";
    // "r" is a code of its own but also begins "rqyy", so the session cannot tell that it is meant
    // until the space bar says so.
    QTest::newRow("a short code ends with the space bar") << "的床" << "r_" << "+R" << 1 << "rp";
    QTest::newRow("the space bar with nothing typed is wrong") << "的" << "_rqyy" << "W+++R" << 1 << "w";
    // "rq" begins a code but is none. The place does not move and its mark stays p: a slip turns
    // into w once the character is done.
    QTest::newRow("the space bar after an unfinished code is wrong") << "的" << "rq_" << "++W" << 0 << "p";
    QTest::newRow("a word's code types both characters") << "明月光" << "jeee" << "+++R" << 2 << "rrp";
    // The g settles for the character alone, so 月 is typed separately. Its shorter code "eee" does
    // not end it early, because "eeee" is still possible.
    QTest::newRow("the character's own code inside a word") << "明月光" << "jegeeee" << "++R+++R" << 2 << "rrp";
    QTest::newRow("a short code inside a word") << "明月" << "je_" << "++R" << 1 << "rp";
    // The place jumps from 床 at 0 to 前 at 6, and after 前 past the final stop to 8, the length of
    // the text.
    QTest::newRow("punctuation, digits, Latin and line ends are passed over")
        << "床，1a \n前。" << "ysiueju" << "++R+++R" << 8 << "r-----r-";
    QTest::newRow("a character without a code is passed over") << "龘床" << "ysi" << "++R" << 2 << "-r";
    QTest::newRow("text that begins with punctuation") << "“床”" << "ysi" << "++R" << 3 << "-r-";
    // The pair of surrogates fills places 0 and 1 and 床 is at 2, so the end is 3 although there
    // are two characters.
    QTest::newRow("a character beyond the BMP") << QString::fromUcs4(U"\U00020000床") << "aaaaysi" << "+++R++R"
                                                 << 3 << "r-r";
    QTest::newRow("keys after the end judge nothing") << "床" << "ysiq" << "++R." << 1 << "r";
    // With no place to stop at, the session is at the end, 5, from the start, and a key is not
    // judged.
    QTest::newRow("nothing to type") << "，。abc" << "a" << "." << 5 << "-----";
}

void tst_TextSession::typingThroughAText()
{
    QFETCH(QString, text);
    QFETCH(QString, keys);

    TextSession session;
    session.load(text, table());
    QString verdicts;
    for (const QString &key : keysOf(keys))
        verdicts += verdictMark(session.press(key, 100).verdict);
    QTEST(verdicts, "verdicts");
    QTEST(session.place(), "place");
    QTEST(marksOf(session), "marks");
}

void tst_TextSession::whatTheKeysAreRecordedAs()
{
    TextSession session;
    session.load(QStringLiteral("明月的"), table());
    // A right key of the character's code is recorded for the character.
    TextSession::Press press = session.press(QStringLiteral("j"), 300);
    QCOMPARE(press.answer.item, QStringLiteral("常用字/明"));
    QCOMPARE(press.answer.kind, Answer::Kind::Right);
    QCOMPARE(press.answer.position, 0);
    press = session.press(QStringLiteral("e"), 200);
    // Only the word goes on with "jee": the keys from here are the word's.
    press = session.press(QStringLiteral("e"), 200);
    // The record changes from 明 to 明月 in the middle of the code, while the two keys before it went
    // to the character.
    QCOMPARE(press.answer.item, QStringLiteral("常用词/明月"));
    QCOMPARE(session.codeBeingTyped(), QStringLiteral("jeee"));
    QCOMPARE(session.markedLength(), 2);
    // Here "jee" is typed and the fourth key is due, so the position is 3, counted from 0. Unlike
    // a right key, this wrong one is recorded for the character at the place and not for the word.
    press = session.press(QStringLiteral("x"), 400);
    QCOMPARE(press.answer.kind, Answer::Kind::Wrong);
    QCOMPARE(press.answer.expected, QStringLiteral("e"));
    QCOMPARE(press.answer.position, 3);
    QCOMPARE(press.answer.item, QStringLiteral("常用字/明"));
    press = session.press(QStringLiteral("e"), 100);
    QCOMPARE(press.verdict, PracticeSession::Verdict::Right);
    QCOMPARE(press.answer.item, QStringLiteral("常用词/明月"));
    QVERIFY(press.answer.completesEntry);
    // One wrong key is enough to make the entry unclean, even though the word was completed.
    QVERIFY(!press.answer.entryClean);
    // 300 + 200 + 200 + 400 + 100: the time of the wrong key counts as well.
    QCOMPARE(press.answer.entryMs, 1200);
    QCOMPARE(press.characters, 2);
    // 的 by its short code: the record names it by 常用字, whose hint is the full code.
    QCOMPARE(session.code(), QStringLiteral("rqyy"));
    // A time of -1 stands for a key that was not timed. It must not be added up as a number, or
    // the entry would come to 99 ms.
    session.press(QStringLiteral("r"), -1);
    press = session.press(QStringLiteral(" "), 100);
    QCOMPARE(press.answer.item, QStringLiteral("常用字/的"));
    QVERIFY(press.answer.entryClean);
    // An untimed key leaves the character untimed.
    QCOMPARE(press.answer.entryMs, -1);
    QVERIFY(session.isFinished());
}

void tst_TextSession::uncodedLettersAreNamedOnce()
{
    TextSession session;
    // 龘 occurs three times and is named once, in order of first appearance. The comma, the digit,
    // the Latin letter and the full stop are passed over without being named.
    session.load(QStringLiteral("龘床龘，1a。鱻\n龘"), table());
    QCOMPARE(session.uncoded(), QStringLiteral("龘鱻"));
    QVERIFY(session.hasTypable());
    session.load(QStringLiteral("龘龘"), table());
    QVERIFY(!session.hasTypable());
    // With nothing to type, a session is finished as soon as it is loaded, so a caller has to ask
    // hasTypable() to tell this from a text typed to its end.
    QVERIFY(session.isFinished());
}

void tst_TextSession::figuresOfARun()
{
    TextSession session;
    session.load(QStringLiteral("床前明月光，的床"), table());
    // Eight places less the comma.
    QCOMPARE(session.figures().total, 7);
    // 床 2 s clean; 前 with a wrong key, 3 s; 明月 as a word, 4 s; 光 1 s.
    for (const QString &key : keysOf(QStringLiteral("ysi")))
        session.press(key, key == QLatin1String("y") ? 1000 : 500);
    for (const QString &key : keysOf(QStringLiteral("uxeju")))
        session.press(key, 600);
    for (const QString &key : keysOf(QStringLiteral("jeee")))
        session.press(key, 1000);
    for (const QString &key : keysOf(QStringLiteral("iq_")))
        session.press(key, key == QLatin1String(" ") ? 334 : 333);
    // Right keys are 3 for 床, 4 for 前, 4 for the word and 3 for 光, its space bar included, which
    // makes 14. The times 2000, 3000, 4000 and 1000 ms add up to 10 seconds, and five characters
    // in that time are 30 a minute.
    const TextSession::Figures figures = session.figures();
    QCOMPARE(figures.characters, 5);
    QCOMPARE(figures.done, 5);
    QCOMPARE(figures.rightKeys, 14);
    QCOMPARE(figures.wrongKeys, 1);
    QCOMPARE(figures.ms, qint64(10000));
    QCOMPARE(figures.charactersPerMinute(), 30.0);
    QCOMPARE(figures.accuracy(), 14.0 / 15.0);
    QCOMPARE(figures.percent(), 5 * 100.0 / 7);

    const QVector<TextSession::Hard> wrong = session.wrongCharacters();
    QCOMPARE(wrong.size(), 1);
    QCOMPARE(wrong.first().character, QStringLiteral("前"));
    QCOMPARE(wrong.first().item, QStringLiteral("常用字/前"));
    // Five characters are timed and three asked for. 月 also has 2000 ms but comes after 明 in the
    // text, so it is the one cut off.
    const QVector<TextSession::Hard> slowest = session.slowestCharacters(3);
    QStringList order;
    for (const TextSession::Hard &hard : slowest)
        order << QStringLiteral("%1 %2").arg(hard.character).arg(hard.averageMs);
    // The word's 4 s are 2 s for each of its characters; equal times in text order.
    QCOMPARE(order, (QStringList{"前 3000", "床 2000", "明 2000"}));

    // The text stays loaded, and its typable places become pending again; the comma keeps its '-',
    // since that mark comes from the text and not from typing.
    session.restart();
    QCOMPARE(session.figures().characters, 0);
    QCOMPARE(session.place(), 0);
    QVERIFY(session.wrongCharacters().isEmpty());
    QCOMPARE(marksOf(session), QStringLiteral("ppppp-pp"));
}

void tst_TextSession::resumingAtAPlace_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("done");

    // 床，𠀀前
    QTest::newRow("the start") << 0 << 0 << 0;
    QTest::newRow("a character to type") << 2 << 2 << 1;
    QTest::newRow("on punctuation goes on at the next to type") << 1 << 2 << 1;
    // An offset in the second half of the pair moves back to its first half at 2, whereas one on
    // punctuation moves forward.
    QTest::newRow("inside a pair of surrogates") << 3 << 2 << 1;
    QTest::newRow("the last") << 4 << 4 << 2;
    // The text is five QChars long, so 99 is no place in it; this and a negative offset lead to
    // the start instead of the nearest end.
    QTest::newRow("past the end starts afresh") << 99 << 0 << 0;
    QTest::newRow("a negative place starts afresh") << -3 << 0 << 0;
}

void tst_TextSession::resumingAtAPlace()
{
    QFETCH(int, offset);
    TextSession session;
    session.load(QStringLiteral("床，") + QString::fromUcs4(U"\U00020000") + QStringLiteral("前"), table());
    session.resumeAt(offset);
    QTEST(session.place(), "place");
    // done counts the typable characters before the place, characters those typed in this run.
    // After resuming, the first can be above zero while the second is still 0.
    QTEST(session.figures().done, "done");
    QCOMPARE(session.figures().characters, 0);
}

void tst_TextSession::passingACharacter()
{
    TextSession session;
    session.load(QStringLiteral("床前"), table());
    // Leaves a half-typed code behind, so that pass() has something to clear.
    session.press(QStringLiteral("y"), 100);
    const Answer passed = session.pass();
    QCOMPARE(passed.kind, Answer::Kind::Skip);
    QCOMPARE(passed.item, QStringLiteral("常用字/床"));
    QCOMPARE(session.place(), 1);
    QCOMPARE(session.typed(), QString());
    // A passed character moves the progress on but earns no typed character, so skipping cannot
    // raise the speed.
    QCOMPARE(session.figures().done, 1);
    QCOMPARE(session.figures().characters, 0);
    QCOMPARE(marksOf(session), QStringLiteral("sp"));
}

QTEST_GUILESS_MAIN(tst_TextSession)
#include "tst_textsession.moc"
