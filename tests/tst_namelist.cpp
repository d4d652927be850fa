#include "practice/namelist.h"

#include <QtTest>

class tst_NameList : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void joinSkipsEmptyNames();
    void contains_data();
    void contains();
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
    QTEST(NameList::split(stored), "names");
}

void tst_NameList::joinSkipsEmptyNames()
{
    QCOMPARE(NameList::join({"a.png", "", "b.png"}), QStringLiteral("a.png|b.png|"));
    QCOMPARE(NameList::join({}), QString());
}

void tst_NameList::contains_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("equal entry") << "a.png|b.png|" << "b.png" << true;
    QTest::newRow("substring of another entry") << "ga.png|" << "a.png" << false;
    QTest::newRow("case differs") << "A.png|" << "a.png" << false;
    QTest::newRow("empty name") << "a.png||" << "" << false;
}

void tst_NameList::contains()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QTEST(NameList::contains(stored, name), "expected");
}

QTEST_GUILESS_MAIN(tst_NameList)
#include "tst_namelist.moc"
