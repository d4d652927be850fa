/*
 * Checks the rules for the two lists kept as text in a LibraryProgress, the collection of wrong
 * items and the saved order, without a window or a settings file. The functions under test are
 * static, work on the progress passed to them, and for the collection also report whether anything
 * changed. Names are joined with "|" after each one, and the tables feed in text that departs from
 * this form to fix when it is put right.
 */
#include "practice/progresskeeper.h"

#include <QtTest>

// The collection and saved-progress rules, on one library's progress.
class tst_ProgressKeeper : public QObject
{
    Q_OBJECT

private slots:
    void addWrongItem_data();
    void addWrongItem();
    void removeWrongItem_data();
    void removeWrongItem();
    void saveProgressKeepsTheFirstSetWhileResumed();
};

void tst_ProgressKeeper::addWrongItem_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first") << "" << "a.png" << true << "a.png|";
    QTest::newRow("appended") << "a.png|" << "b.png" << true << "a.png|b.png|";
    QTest::newRow("already collected") << "a.png|b.png|" << "a.png" << false << "a.png|b.png|";
    // "a.png" occurs inside "ga.png" but is no entry of its own, so it has to be added.
    QTest::newRow("inside a longer name") << "ga.png|" << "a.png" << true << "ga.png|a.png|";
    QTest::newRow("no final separator") << "a.png" << "b.png" << true << "a.png|b.png|";
    // Nothing changes, so the text stays exactly as stored, even without its final separator. Only
    // a real change rewrites it.
    QTest::newRow("no final separator, already there") << "a.png" << "a.png" << false << "a.png";
    // Adding an item rewrites the whole list: the three empty entries go, and each name gets one
    // separator after it.
    QTest::newRow("empty entries") << "|a.png||" << "b.png" << true << "a.png|b.png|";
}

void tst_ProgressKeeper::addWrongItem()
{
    QFETCH(QString, stored);
    QFETCH(QString, item);
    LibraryProgress progress;
    progress.collection = stored;

    QTEST(ProgressKeeper::addWrongItem(progress, item), "changed");
    QTEST(progress.collection, "expected");
}

void tst_ProgressKeeper::removeWrongItem_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("only entry") << "a.png|" << "a.png" << true << "";
    QTest::newRow("keeps the longer name") << "ga.png|a.png|" << "a.png" << true << "ga.png|";
    // All equal entries are removed in one call, not just the first.
    QTest::newRow("every equal entry") << "a.png|b.png|a.png|" << "a.png" << true << "b.png|";
    QTest::newRow("order kept") << "c.png|a.png|b.png|" << "a.png" << true << "c.png|b.png|";
    QTest::newRow("absent") << "b.png|" << "a.png" << false << "b.png|";
    QTest::newRow("substring only") << "ga.png|" << "a.png" << false << "ga.png|";
    // The entry that remains is written with its separator, whichever form the list had before.
    QTest::newRow("last entry without separator") << "b.png|a.png" << "a.png" << true << "b.png|";
    QTest::newRow("other entry without separator") << "b.png|a.png" << "b.png" << true << "a.png|";
}

void tst_ProgressKeeper::removeWrongItem()
{
    QFETCH(QString, stored);
    QFETCH(QString, item);
    LibraryProgress progress;
    progress.collection = stored;

    QTEST(ProgressKeeper::removeWrongItem(progress, item), "changed");
    QTEST(progress.collection, "expected");
}

void tst_ProgressKeeper::saveProgressKeepsTheFirstSetWhileResumed()
{
    LibraryProgress progress;
    progress.practisedSet = QStringLiteral("木");
    // The empty name is dropped from the saved order, while the position is stored as given.
    ProgressKeeper::saveProgress(progress, {"b.png", "", "a.png"}, 1);
    QCOMPARE(progress.savedOrder, QStringLiteral("b.png|a.png|"));
    QCOMPARE(progress.savedSet, QStringLiteral("木"));
    QCOMPARE(progress.savedPosition, 1);

    // From here on the progress counts as resumed. A new save replaces the order and the position
    // but must keep 木, the set the items came from.
    progress.practisedSet = QStringLiteral("上次进度");
    ProgressKeeper::saveProgress(progress, {"a.png", "b.png"}, 0);
    QCOMPARE(ProgressKeeper::savedItems(progress), (QStringList{"a.png", "b.png"}));
    QCOMPARE(progress.savedSet, QStringLiteral("木"));
    QCOMPARE(progress.savedPosition, 0);
}

QTEST_GUILESS_MAIN(tst_ProgressKeeper)
#include "tst_progresskeeper.moc"
