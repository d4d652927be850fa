/*
 * Checks how a key selection such as a-cx is parsed and which keys it then lets through.
 * KeySelection::parse() yields either a selection, which contains() is asked about key by key, or
 * nothing together with an error text. A selection made without parse() sets no limit.
 */
#include "radicalmaker/keyselection.h"

#include <QtTest>

using RadicalMaker::KeySelection;

class tst_RadicalMakerKeys : public QObject
{
    Q_OBJECT

private slots:
    void contains_data();
    void contains();
    void refuses_data();
    void refuses();
    void everyKeyByDefault();
};

// Each character of the chosen and leftOut columns is one key, tested on its own.
void tst_RadicalMakerKeys::contains_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("leftOut");

    // The keys left out hug the limits: h follows g, the backquote comes just before a in ASCII,
    // and A differs in case only.
    QTest::newRow("range") << QStringLiteral("a-g") << QStringLiteral("adg") << QStringLiteral("hA`");
    QTest::newRow("single keys") << QStringLiteral("hjn") << QStringLiteral("hjn") << QStringLiteral("ikm");
    QTest::newRow("range and single key") << QStringLiteral("a-cx") << QStringLiteral("abcx") << QStringLiteral("dwy");
    // A dash between two keys only joins them, so it is not itself selected, unlike in the two
    // rows below.
    QTest::newRow("two ranges") << QStringLiteral("a-bx-y") << QStringLiteral("abxy") << QStringLiteral("cwz-");
    QTest::newRow("dash first stands for itself")
        << QStringLiteral("-a") << QStringLiteral("-a") << QStringLiteral("b,");
    QTest::newRow("dash last stands for itself")
        << QStringLiteral("a-") << QStringLiteral("a-") << QStringLiteral("b,");
    QTest::newRow("case-sensitive") << QStringLiteral("A-C") << QStringLiteral("ABC") << QStringLiteral("abc");
    QTest::newRow("one-key range") << QStringLiteral("e-e") << QStringLiteral("e") << QStringLiteral("df");
}

void tst_RadicalMakerKeys::contains()
{
    QFETCH(QString, selection);
    QFETCH(QString, chosen);
    QFETCH(QString, leftOut);

    QString error;
    const std::optional<KeySelection> keys = KeySelection::parse(selection, &error);
    // Must stop the test on failure, since the loops below dereference keys.
    QVERIFY2(keys, qUtf8Printable(error));
    for (const QChar key : chosen)
        QVERIFY2(keys->contains(QString(key)), qUtf8Printable(QString(key)));
    for (const QChar key : leftOut)
        QVERIFY2(!keys->contains(QString(key)), qUtf8Printable(QString(key)));
}

void tst_RadicalMakerKeys::refuses_data()
{
    QTest::addColumn<QString>("selection");

    QTest::newRow("empty") << QString();
    QTest::newRow("backwards range") << QStringLiteral("g-a");
    // The good range a-c must not rescue the selection: one bad range spoils the whole text.
    QTest::newRow("backwards range after a good one") << QStringLiteral("a-cz-x");
}

void tst_RadicalMakerKeys::refuses()
{
    QFETCH(QString, selection);
    QString error;
    QVERIFY(!KeySelection::parse(selection, &error));
    QVERIFY(!error.isEmpty());
}

void tst_RadicalMakerKeys::everyKeyByDefault()
{
    // Built without parse(), which refuses an empty text, so this is the way to select everything.
    const KeySelection every;
    QVERIFY(every.contains(QStringLiteral("a")));
    QVERIFY(every.contains(QStringLiteral("難")));
}

QTEST_GUILESS_MAIN(tst_RadicalMakerKeys)
#include "tst_radicalmakerkeys.moc"
