#include "app/startup.h"
#include "frame/language.h"

#include "modaldriver.h"

#include <QtTest>

// A later start whose first copy does not answer says so in the program's
// own notice box, rather than ending without a word.
class tst_FirstCopyNotice : public QObject
{
    Q_OBJECT

private slots:
    void saysWhyNothingOpens_data();
    void saysWhyNothingOpens();
    void cleanup();
};

void tst_FirstCopyNotice::cleanup()
{
    Language::apply(Language::simplified);
}

void tst_FirstCopyNotice::saysWhyNothingOpens_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("saying"); // what the notice must say in it
    QTest::newRow("simplified Chinese") << Language::simplified << "没有回应";
    QTest::newRow("traditional Chinese") << Language::traditional << "沒有回應";
    QTest::newRow("English") << Language::english << "does not answer";
}

void tst_FirstCopyNotice::saysWhyNothingOpens()
{
    QFETCH(QString, language);
    QFETCH(QString, saying);
    Language::apply(language);
    ModalDriver driver({ModalDriver::leaveBy(Exit::click("btnOk"))});
    Startup::tellFirstCopyDoesNotAnswer();

    QCOMPARE(driver.sightings.size(), 1);
    const ModalSighting &seen = driver.sightings.first();
    QCOMPARE(seen.className, QStringLiteral("frmMessageBox"));
    QCOMPARE(seen.titleBar, QCoreApplication::translate("frmMessageBox", "提示"));
    QCOMPARE(seen.message, Startup::firstCopyDoesNotAnswerText());
    QVERIFY2(seen.message.contains(saying), qPrintable(seen.message));
    QCOMPARE(seen.visibleButtons, QStringList{QCoreApplication::translate("DialogForm", "确定(&O)")});
}

QTEST_MAIN(tst_FirstCopyNotice)
#include "tst_firstcopynotice.moc"
