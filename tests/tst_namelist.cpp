/*
 * Checks the stored form of a name list both ways: joining ends each name with "|", while
 * splitting drops empty parts, keeps order and duplicates, and accepts a last name without its
 * separator.
 */
#include "practice/namelist.h"

#include <QtTest>

class tst_NameList : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void joinSkipsEmptyNames();
};

void tst_NameList::split_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("two") << "x.png|y.png|" << QStringList{"x.png", "y.png"};
    QTest::newRow("empty part between") << "x.png||y.png|" << QStringList{"x.png", "y.png"};
    QTest::newRow("no final separator") << "x.png|y.png" << QStringList{"x.png", "y.png"};
    QTest::newRow("duplicates stay") << "x.png|x.png|" << QStringList{"x.png", "x.png"};
}

void tst_NameList::split()
{
    QFETCH(QString, stored);
    // QTEST reads the expected list from the row's "names" column itself, so only the input needs
    // fetching.
    QTEST(NameList::split(stored), "names");
}

void tst_NameList::joinSkipsEmptyNames()
{
    QCOMPARE(NameList::join({"a.png", "", "b.png"}), QStringLiteral("a.png|b.png|"));
    QCOMPARE(NameList::join({}), QString());
}

QTEST_GUILESS_MAIN(tst_NameList)
#include "tst_namelist.moc"
