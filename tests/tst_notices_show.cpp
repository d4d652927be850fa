/*
 * Opens the notices as real dialogs and checks what was on screen. Each test first gives a
 * ModalDriver one exit per dialog it may meet, then calls the show function, and reads the
 * driver's sightings once that call has returned. Every test ends by making sure that no dialog
 * object remains.
 */
#include "dialogs/notices.h"
#include "modaldriver.h"

#include <QtTest>

namespace {

const QString kRequest = QStringLiteral("如果您认为本软件的质量不错，使用后收获很大，不妨小额赞助我一下，"
                                        "让我有动力继续写出高质量的软件。");

// Hidden windows are in topLevelWidgets() too, so a dialog that was closed but not yet deleted
// still makes this false. Subclasses of QDialog count as well, and an empty list gives true.
bool noDialogLeft()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.cbegin(), windows.cend(),
                        [](const QWidget *window) { return window->inherits("QDialog"); });
}

} // namespace

// The notices as the help menu shows them: each in a new dialog, modally,
// released once it has closed.
class tst_NoticesShow : public QObject
{
    Q_OBJECT

private slots:
    void aboutNotice();
    void downloadNotice_data();
    void downloadNotice();
    void sponsorChain_data();
    void sponsorChain();
};

void tst_NoticesShow::aboutNotice()
{
    // The driver has to exist before the show call, which does not return until the modal dialog
    // has been closed.
    ModalDriver driver({ModalDriver::leaveBy(Exit::click("btnOk"))});
    Notices::showAbout();

    // A failed QCOMPARE leaves the test function, so first() is never reached with an empty list.
    QCOMPARE(driver.sightings.size(), 1);
    const ModalSighting &about = driver.sightings.first();
    QCOMPARE(about.className, QStringLiteral("frmMessageBox2"));
    QCOMPARE(about.windowTitle, QStringLiteral("关于"));
    QCOMPARE(about.titleBar, QStringLiteral("关于"));
    QCOMPARE(about.message, Notices::aboutText());
    QCOMPARE(about.visibleButtons, QStringList{QStringLiteral("确定(&O)")});
    QVERIFY(noDialogLeft());
}

void tst_NoticesShow::downloadNotice_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<Exit>("exit");

    // Each row pairs another date with another way out, so button, Escape and title bar are all
    // covered without trying every combination.
    QTest::newRow("release day, OK") << QDate(2016, 3, 27) << Exit::click("btnOk");
    QTest::newRow("day after, Escape") << QDate(2016, 3, 28) << Exit::press(Qt::Key_Escape);
    QTest::newRow("week before, title-bar close") << QDate(2016, 3, 20) << Exit::click("btnMenu_Close");
}

void tst_NoticesShow::downloadNotice()
{
    QFETCH(QDate, today);
    QFETCH(Exit, exit);

    ModalDriver driver({ModalDriver::leaveBy(exit)});
    Notices::showDownload(today);

    QCOMPARE(driver.sightings.size(), 1);
    const ModalSighting &download = driver.sightings.first();
    QCOMPARE(download.className, QStringLiteral("frmMessageBox2"));
    QCOMPARE(download.windowTitle, QStringLiteral("下载地址"));
    QCOMPARE(download.message, Notices::downloadText(today));
    QCOMPARE(download.visibleButtons, QStringList{QStringLiteral("确定(&O)")});
    QVERIFY(noDialogLeft());
}

void tst_NoticesShow::sponsorChain_data()
{
    QTest::addColumn<Exit>("answer");
    QTest::addColumn<bool>("qrShown");

    QTest::newRow("sponsor") << Exit::click("btnOk") << true;
    // The "&O" in the button's label makes Alt+O its shortcut, so this must lead to the QR window
    // just as a click does.
    QTest::newRow("Alt+O") << Exit::press(Qt::Key_O, Qt::AltModifier) << true;
    QTest::newRow("cancel") << Exit::click("btnCancel") << false;
    QTest::newRow("title-bar close") << Exit::click("btnMenu_Close") << false;
    QTest::newRow("Escape") << Exit::press(Qt::Key_Escape) << false;
}

void tst_NoticesShow::sponsorChain()
{
    QFETCH(Exit, answer);
    QFETCH(bool, qrShown);

    // The second exit is meant for the QR window. After a refusal that window must not appear, so
    // the exit goes unused and only one sighting is recorded.
    ModalDriver driver({ModalDriver::leaveBy(answer), ModalDriver::leaveBy(Exit::click("btnMenu_Close"))});
    Notices::showSponsorRequest();

    QCOMPARE(driver.sightings.size(), qrShown ? 2 : 1);
    const ModalSighting &request = driver.sightings.first();
    QCOMPARE(request.className, QStringLiteral("frmMessageBox2"));
    QCOMPARE(request.windowTitle, QStringLiteral("您的鼓励是作者最大的动力"));
    QCOMPARE(request.message, kRequest);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(request.visibleButtons, (QStringList{QStringLiteral("赞助(&O)"), QStringLiteral("取消(&C)")}));
    if (qrShown) {
        const ModalSighting &qr = driver.sightings.last();
        QCOMPARE(qr.className, QStringLiteral("frmMessageBox3"));
        QCOMPARE(qr.windowTitle, QStringLiteral("扫描二维码完成赞助(感谢支持！)"));
        QCOMPARE(qr.titleBar, QStringLiteral("扫描二维码完成赞助(感谢支持！)"));
        QVERIFY(qr.message.isEmpty());
        // The request box has closed before the QR window came up.
        QCOMPARE(qr.visibleTopLevels, 1);
    }
    QVERIFY(noDialogLeft());
}

// Real widgets need a QApplication, which the guiless main would not create.
QTEST_MAIN(tst_NoticesShow)
#include "tst_notices_show.moc"
