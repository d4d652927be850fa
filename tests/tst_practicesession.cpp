/*
 * Checks the rules of a practice session on its own, without a controller or real files. Items and
 * their folder go in through setItems, showNext makes one item current, and judge then weighs keys
 * against it. judge gives a verdict without storing the key, so a caller hands an accepted key on
 * to type, and showNext clears what was typed. Random draws and code lookups are passed in as
 * functions, which keeps results repeatable.
 */
#include "practice/practicesession.h"

#include <QtTest>

namespace {

PracticeSession::RandomDraw always(quint32 value)
{
    return [value] { return value; };
}

// The session has its items but shows none yet, so a test calls showNext before it judges or asks
// for the item.
PracticeSession sessionOf(const QStringList &items)
{
    PracticeSession session;
    session.setItems(items, QStringLiteral("/library/set"));
    return session;
}

} // namespace

// A slot with a partner named _data runs once per row of it. QFETCH and QTEST find the columns by
// name, so names and types must agree in both halves.
class tst_PracticeSession : public QObject
{
    Q_OBJECT

private slots:
    void shuffleSwapsInOrder_data();
    void shuffleSwapsInOrder();
    void shuffleKeepsEveryItem();
    void showingAdvancesAndWraps_data();
    void showingAdvancesAndWraps();
    void judging_data();
    void judging();
    void emptySetShowsAndJudgesNothing();
    void resumeStaysInBounds_data();
    void resumeStaysInBounds();
    void picturePathRefusesNamesLeavingTheFolder();
    void typingACodeKeyByKey_data();
    void typingACodeKeyByKey();
    void aWrongKeyKeepsWhatIsTyped();
};

void tst_PracticeSession::shuffleSwapsInOrder_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<quint32>("draw");
    QTest::addColumn<QStringList>("expected");

    // The order fits a walk from the front that swaps place i with i + draw % (count - i). Here 5
    // % 4 = 1 gives b a c d, 1 + 5 % 3 = 3 gives b d c a, and 2 + 5 % 2 = 3 gives b d a c. A walk
    // from the back would end in a d c b.
    QTest::newRow("every draw 5") << QStringList{"a", "b", "c", "d"} << 5u << QStringList{"b", "d", "a", "c"};
    QTest::newRow("every draw 0 keeps the order") << QStringList{"a", "b", "c"} << 0u << QStringList{"a", "b", "c"};
    QTest::newRow("one item") << QStringList{"a"} << 12345u << QStringList{"a"};
    // 0xFFFFFFFF divides by 3, so a stays; its remainder by 2 is 1, so b and c change places. Read
    // as a signed int the draw would be -1, with negative remainders.
    QTest::newRow("largest draw") << QStringList{"a", "b", "c"} << 0xFFFFFFFFu << QStringList{"a", "c", "b"};
    QTest::newRow("empty") << QStringList{} << 7u << QStringList{};
}

void tst_PracticeSession::shuffleSwapsInOrder()
{
    QFETCH(QStringList, items);
    QFETCH(quint32, draw);
    PracticeSession session = sessionOf(items);
    session.shuffle(always(draw));
    QTEST(session.items(), "expected");
}

void tst_PracticeSession::shuffleKeepsEveryItem()
{
    QStringList items;
    for (int i = 0; i < 200; ++i)
        items << QString::number(i);
    PracticeSession session = sessionOf(items);
    // The fixed seed repeats the same draws in each run, so the check that the order changed
    // cannot fail by chance.
    QRandomGenerator generator(42);
    session.shuffle([&] { return generator.generate(); });

    QVERIFY(session.items() != items);
    QStringList sorted = session.items();
    std::sort(sorted.begin(), sorted.end());
    std::sort(items.begin(), items.end());
    QCOMPARE(sorted, items);
}

void tst_PracticeSession::showingAdvancesAndWraps_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("percents");

    QTest::newRow("three items, then the first again")
        << 3 << QList<int>{1, 2, 3, 1} << QStringList{"33.33", "66.67", "100.00", "33.33"};
    QTest::newRow("one item shows itself again") << 1 << QList<int>{1, 1} << QStringList{"100.00", "100.00"};
}

void tst_PracticeSession::showingAdvancesAndWraps()
{
    QFETCH(int, count);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, percents);
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("%1.png").arg(QChar(u'a' + i));
    PracticeSession session = sessionOf(items);

    for (int step = 0; step < positions.size(); ++step) {
        QVERIFY(session.showNext());
        QCOMPARE(session.shownPosition(), positions.at(step));
        QCOMPARE(QString::number(session.progressPercent(), 'f', 2), percents.at(step));
        QCOMPARE(session.item(), items.at(positions.at(step) - 1));
        // Positions count from 1 and nextIndex from 0: after position 1 of 3 it is 1, after
        // position 3 it is 3 % 3 = 0.
        QCOMPARE(session.nextIndex(), positions.at(step) % count);
    }
}

void tst_PracticeSession::judging_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    QTest::newRow("same key") << "g土.png" << "g" << true;
    QTest::newRow("shifted key") << "g土.png" << "G" << false;
    // Each string starts with the empty one, so a check for a matching beginning alone would let
    // this key pass.
    QTest::newRow("a key that types nothing") << "g土.png" << "" << false;
    QTest::newRow("two characters") << "g土.png" << "gg" << false;
    // Case counts in the code, as the G refused above shows, but not in the file's ending.
    QTest::newRow("upper-case code") << "A.PNG" << "A" << true;
    QTest::newRow("CJK code from an input method") << "木.png" << "木" << true;
    QTest::newRow("escape") << "g.png" << "\x1b" << false;
}

void tst_PracticeSession::judging()
{
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    PracticeSession session = sessionOf({item});
    session.showNext();
    QCOMPARE(session.judge(typed),
             right ? PracticeSession::Verdict::Right : PracticeSession::Verdict::Wrong);
}

void tst_PracticeSession::emptySetShowsAndJudgesNothing()
{
    // An item is shown before the set is emptied, which catches a session that goes on judging the
    // old g.
    PracticeSession session = sessionOf({"g.png"});
    session.showNext();
    session.setItems({}, QString());
    QVERIFY(!session.showNext());
    QCOMPARE(session.judge(QStringLiteral("g")), PracticeSession::Verdict::NothingToJudge);
}

void tst_PracticeSession::resumeStaysInBounds_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("shownPosition");

    // The saved number is what nextIndex gave, the item due next. Resuming shows the item before
    // it once more, so 1 leads to position 1.
    QTest::newRow("saved after the first item") << 1 << 1;
    QTest::newRow("saved after the third item") << 3 << 3;
    // After item 4 of 4 the next index is 4 % 4 = 0, so 0 means the last item here and not a fresh
    // start.
    QTest::newRow("saved after the last item wrapped") << 0 << 4;
    QTest::newRow("negative") << -5 << 1;
    QTest::newRow("beyond the list") << 9 << 1;
    // Adding one to this value before checking the range would overflow.
    QTest::newRow("far beyond") << INT_MAX << 1;
}

void tst_PracticeSession::resumeStaysInBounds()
{
    QFETCH(int, saved);
    PracticeSession session = sessionOf({"a.png", "b.png", "c.png", "d.png"});
    session.resumeAt(saved);
    QVERIFY(session.showNext());
    QTEST(session.shownPosition(), "shownPosition");
}

void tst_PracticeSession::picturePathRefusesNamesLeavingTheFolder()
{
    PracticeSession session = sessionOf({"../secret.png", "a.png"});
    session.showNext();
    QVERIFY(session.picturePath().isEmpty());
    // A name holding a '/' is no picture: nothing types it.
    QVERIFY(session.code().isEmpty());
    session.showNext();
    QCOMPARE(session.picturePath(), QStringLiteral("/library/set/a.png"));
}

// Keys pressed one after another on the entry 的 of a set whose line is
// "的<TAB>rqyy r"; "accepted" marks the keys typed, "verdicts" the judge's
// word on each press.
void tst_PracticeSession::typingACodeKeyByKey_data()
{
    // The first code is the one code() returns; the others are accepted too. An empty "typed"
    // means that the first press completed the code or that no press did.
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("verdicts"); // R right so far, C complete, W wrong
    QTest::addColumn<QString>("typed");

    const QStringList di{"rqyy", "r"};
    QTest::newRow("a short code alone completes at once") << QStringList{"g"} << QStringList{"g"} << "C" << "";
    // r is a whole code but also begins rqyy, so it counts as right so far until the space bar
    // ends it. The space itself is not part of what is typed.
    QTest::newRow("a short code that begins the full one waits for the space bar")
        << di << QStringList{"r", " "} << "RC" << "r";
    // The first space has nothing to end, and the last one follows rq, which is no code in this
    // list.
    QTest::newRow("the space bar ends nothing else") << di << QStringList{" ", "r", "q", " "} << "WRRW" << "";
    // a stands first in the list, so it completes at once although aaaa and aaa begin with it; the
    // r above stands second and has to wait.
    QTest::newRow("the hint's short code completes though a full code goes on")
        << QStringList{"a", "aaaa", "aaa"} << QStringList{"a"} << "C" << "";
    QTest::newRow("the full code, key by key") << QStringList{"rqyy"} << QStringList{"r", "q", "y", "y"} << "RRRC"
                                               << "rqy";
    QTest::newRow("the full code past a short one") << QStringList{"rqyy", "rq"} << QStringList{"r", "q", "y", "y"}
                                                    << "RRRC" << "rqy";
    QTest::newRow("a wrong key on the way") << QStringList{"ggll"} << QStringList{"g", "x", "g", "l", "l"} << "RWRRC"
                                            << "ggl";
    QTest::newRow("a second code is followed too") << QStringList{"abcd", "abxy"} << QStringList{"a", "b", "x", "y"}
                                                   << "RRRC" << "abx";
    QTest::newRow("four presses of one key") << QStringList{"gggg"} << QStringList{"g", "g", "g", "g"} << "RRRC"
                                             << "ggg";
    QTest::newRow("a commit of several keys at once") << QStringList{"rqyy"} << QStringList{"rq", "yy"} << "RC" << "rq";
    // The commit is refused whole, although its first four letters are the full code.
    QTest::newRow("a commit overrunning the code") << QStringList{"rqyy"} << QStringList{"rqyyy"} << "W" << "";
}

void tst_PracticeSession::typingACodeKeyByKey()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, keys);
    QFETCH(QString, verdicts);
    QFETCH(QString, typed);

    PracticeSession session;
    session.setCodeLookup([codes](const QString &) { return codes; });
    session.setItems({QStringLiteral("常用字/的")}, QString());
    QVERIFY(session.showNext());
    // This holds even for the row whose only code is the single letter g, so it does not measure
    // length.
    QVERIFY(session.hasLongCode());
    QCOMPARE(session.code(), codes.first());

    QString said;
    QString typedBeforeComplete;
    for (const QString &key : keys) {
        switch (session.judge(key)) {
        case PracticeSession::Verdict::RightSoFar:
            said += QLatin1Char('R');
            // judge left the typed text as it was. Without this call the next key would be judged
            // at the same place again.
            session.type(key);
            break;
        case PracticeSession::Verdict::Right:
            said += QLatin1Char('C');
            // Read before showNext clears it. The completing key is not in it: rqyy typed key by
            // key leaves rqy.
            typedBeforeComplete = session.typed();
            // The controller shows the next entry, which starts afresh.
            session.showNext();
            QVERIFY(session.typed().isEmpty());
            break;
        case PracticeSession::Verdict::Wrong:
            said += QLatin1Char('W');
            break;
        case PracticeSession::Verdict::NothingToJudge:
            said += QLatin1Char('N');
            break;
        }
    }
    QCOMPARE(said, verdicts);
    QCOMPARE(typedBeforeComplete, typed);
}

void tst_PracticeSession::aWrongKeyKeepsWhatIsTyped()
{
    PracticeSession session;
    session.setCodeLookup([](const QString &) { return QStringList{"rqyy", "rqx"}; });
    session.setItems({QStringLiteral("常用字/的")}, QString());
    session.showNext();
    session.type(QStringLiteral("r"));
    // The key named follows from what is typed: after r both codes go on with q, whatever was
    // pressed.
    QCOMPARE(session.expectedKeys(QStringLiteral("w")), QStringLiteral("q"));
    QCOMPARE(session.judge(QStringLiteral("w")), PracticeSession::Verdict::Wrong);
    QCOMPARE(session.typed(), QStringLiteral("r"));
    session.type(QStringLiteral("q"));
    session.type(QStringLiteral("x"));
    // What is typed picks the code the learner follows.
    QCOMPARE(session.codeBeingTyped(), QStringLiteral("rqx"));
    // code() stays with the first code of the list, even while the second is the one being typed.
    QCOMPARE(session.code(), QStringLiteral("rqyy"));
}

// A session needs no window, so this main sets up only a core application. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_PracticeSession)
#include "tst_practicesession.moc"
