#include "practice/keyanswer.h"

#include <QtTest>

#include <optional>

// Which key presses in the code field are answers.
class tst_KeyAnswer : public QObject
{
    Q_OBJECT

private slots:
    void key_data();
    void key();
};

void tst_KeyAnswer::key_data()
{
    // Each row is a key and the text the platform gives its press.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answers");

    QTest::newRow("letter") << "a" << true;
    QTest::newRow("Shift with a letter") << "A" << true;
    QTest::newRow("digit") << "1" << true;
    QTest::newRow("punctuation") << "<" << true;
    QTest::newRow("Space") << " " << true;
    QTest::newRow("character of the keyboard layout") << "日" << true;
    QTest::newRow("character beyond the BMP") << "𠂉" << true;

    QTest::newRow("key typing nothing: Shift, Ctrl, Caps Lock, F1, an arrow") << "" << false;
    QTest::newRow("arrow key with a private-use character") << QString(QChar(0xF702)) << false;
    QTest::newRow("Return") << "\r" << false;
    QTest::newRow("Backspace") << "\b" << false;
    QTest::newRow("Delete") << "\x7f" << false;
    QTest::newRow("Escape") << "\x1b" << false;
    QTest::newRow("Tab") << "\t" << false;
    QTest::newRow("Ctrl+A") << "\x01" << false;
}

void tst_KeyAnswer::key()
{
    QFETCH(QString, typed);
    QFETCH(bool, answers);
    const std::optional<QString> answer = answerOfKey(typed);
    QCOMPARE(answer.has_value(), answers);
    if (answers)
        QCOMPARE(*answer, typed);
}

QTEST_GUILESS_MAIN(tst_KeyAnswer)
#include "tst_keyanswer.moc"
