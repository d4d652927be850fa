/*
 * Checks the notice box and the QR window: how the mode changes each form, what a modal run
 * returns, that links reach the browser, and that the picture is really painted. The test object
 * replaces the handler for https links around each test, so a clicked link ends up in openedUrls
 * instead of a browser. Modal tests create a ModalDriver before exec() so that something closes
 * the window. The painting test grabs the shown window and compares it, pixel by pixel as dark or
 * light, with an image it composes itself.
 */
#include "dialogs/frmmessagebox2.h"
#include "dialogs/frmmessagebox3.h"
#include "frame/placement.h"
#include "modaldriver.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kThanks = QStringLiteral("扫描二维码完成赞助(感谢支持！)");
// In window coordinates: x from 40 to 287 and y from 40 to 284. The text of the last check in
// qrWindowPaintsThePicture repeats these numbers and has to change with them.
const QRect kPictureRect(40, 40, 248, 245);

// Share of the pixels in both images, of equal size, that are alike: both
// dark or both light. The group box over the picture may tint it slightly.
double alikeShare(const QImage &one, const QImage &other)
{
    // qGray runs from 0 to 255, so 127 counts as dark and 128 as light. A slight tint moves few
    // pixels across that line, where an exact colour comparison would fail almost everywhere.
    const auto dark = [](QRgb pixel) { return qGray(pixel) < 128; };
    qint64 alike = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            alike += dark(one.pixel(x, y)) == dark(other.pixel(x, y)) ? 1 : 0;
    // For the picture's 248 x 245 = 60760 pixels, a share above 0.95 means that fewer than 3038
    // differ. The images must not be empty, as the division would then have no meaning.
    return double(alike) / (qint64(one.width()) * one.height());
}

} // namespace

// The notice box frmMessageBox2 and the QR window frmMessageBox3.
class tst_DialogsSponsor : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the system browser.
    void openUrl(const QUrl &url) { openedUrls << url; }

private slots:
    // Qt Test calls init before and cleanup after each test function, and for a table-driven test
    // around each row, so no row sees the links of another.
    void init();
    void cleanup();

    void noticeModeAdaptsTheForm_data();
    void noticeModeAdaptsTheForm();
    void noticeLaterCallsUndoNothing_data();
    void noticeLaterCallsUndoNothing();
    void noticeRunYieldsOneOnlyForConfirming_data();
    void noticeRunYieldsOneOnlyForConfirming();
    void noticeLinkOpensInBrowser_data();
    void noticeLinkOpensInBrowser();

    void qrWindowTitle_data();
    void qrWindowTitle();
    void qrWindowHasOnlyTheCloseButton_data();
    void qrWindowHasOnlyTheCloseButton();
    void qrWindowPaintsThePicture();

private:
    // Filled by openUrl and emptied by init.
    QList<QUrl> openedUrls;
};

void tst_DialogsSponsor::init()
{
    openedUrls.clear();
    // The slot is found by its name at run time, so renaming openUrl would still compile but break
    // this. It sits among the public slots because Qt Test runs the private ones as tests.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
}

void tst_DialogsSponsor::cleanup()
{
    // The registration points at this object, so it must not stay behind. cleanup also runs after
    // a failed test, which an unset call at the end of a test body would not.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void tst_DialogsSponsor::noticeModeAdaptsTheForm_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("okText");
    QTest::addColumn<bool>("cancelHidden");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");

    const QSize form(418, 181);
    // Sponsor request is the one mode that relabels OK, and it leaves Cancel in place. Download
    // and about keep the OK text and hide Cancel.
    QTest::newRow("1 sponsor request") << 1 << "赞助(&O)" << false << "您的鼓励是作者最大的动力" << form;
    QTest::newRow("2 download") << 2 << "确定(&O)" << true << "下载地址" << form;
    QTest::newRow("3 about") << 3 << "确定(&O)" << true << "关于" << form;
    // Modes outside 1 to 3 keep the form's title and buttons. Here 0 is such a mode, unlike in
    // frmMessageBox, where it means information.
    QTest::newRow("0 keeps the form") << 0 << "确定(&O)" << false << "提示" << form;
    QTest::newRow("4 keeps the form") << 4 << "确定(&O)" << false << "提示" << form;
    QTest::newRow("5 keeps the form") << 5 << "确定(&O)" << false << "提示" << form;
    QTest::newRow("-1 keeps the form") << -1 << "确定(&O)" << false << "提示" << form;
}

void tst_DialogsSponsor::noticeModeAdaptsTheForm()
{
    QFETCH(int, mode);
    QFETCH(QString, okText);
    QFETCH(bool, cancelHidden);
    QFETCH(QString, title);
    QFETCH(QSize, size);

    frmMessageBox2 box;
    box.setMessage(QStringLiteral("<b>第一行</b><br>第二行"), mode);
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("btnOk"))->text(), okText);
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("取消(&C)"));
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("btnCancel"))->isHidden(), cancelHidden);
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("lab_Title"))->text(), title);
    QCOMPARE(box.windowTitle(), title);
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("labInfo"))->text(), QStringLiteral("<b>第一行</b><br>第二行"));
    // Neither the mode nor a two-line message may resize the box, so it still matches the position
    // worked out for the form's size.
    QCOMPARE(box.size(), size);
    // Centred for the form's size.
    QCOMPARE(box.pos(), Placement::centredOnDesktop(QSize(418, 181)));
}

void tst_DialogsSponsor::noticeLaterCallsUndoNothing_data()
{
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<QString>("okText");
    QTest::addColumn<bool>("cancelHidden");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");

    // Mode 1 sets the OK text, then mode 2 hides Cancel and sets the title. Nothing resets the OK
    // text, so a download notice still offers "赞助(&O)".
    QTest::newRow("sponsor request then download")
        << QList<int>{1, 2} << "赞助(&O)" << true << "下载地址" << QSize(418, 181);
    // Mode 3 hides Cancel and mode 1 does not show it again, so this sponsor request has no Cancel
    // button, unlike one made on a new box.
    QTest::newRow("about then sponsor request")
        << QList<int>{3, 1} << "赞助(&O)" << true << "您的鼓励是作者最大的动力" << QSize(418, 181);
    QTest::newRow("unknown then about") << QList<int>{0, 3} << "确定(&O)" << true << "关于" << QSize(418, 181);
    // Mode 8 sets nothing that is checked here, so the state left by mode 2 stands.
    QTest::newRow("download then unknown") << QList<int>{2, 8} << "确定(&O)" << true << "下载地址" << QSize(418, 181);
}

void tst_DialogsSponsor::noticeLaterCallsUndoNothing()
{
    QFETCH(QList<int>, modes);
    QFETCH(QString, okText);
    QFETCH(bool, cancelHidden);
    QFETCH(QString, title);
    QFETCH(QSize, size);

    frmMessageBox2 box;
    for (int mode : modes)
        box.setMessage(QString::number(mode), mode);
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("btnOk"))->text(), okText);
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("btnCancel"))->isHidden(), cancelHidden);
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("lab_Title"))->text(), title);
    QCOMPARE(box.windowTitle(), title);
    QCOMPARE(box.size(), size);
}

void tst_DialogsSponsor::noticeRunYieldsOneOnlyForConfirming_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Exit>("exit");
    QTest::addColumn<int>("result");

    QTest::newRow("sponsor request, sponsor") << 1 << Exit::click("btnOk") << 1;
    // "赞助(&O)" has the same Alt letter as the default OK text, so the key stays O whatever the
    // mode.
    QTest::newRow("sponsor request, Alt+O") << 1 << Exit::press(Qt::Key_O, Qt::AltModifier) << 1;
    QTest::newRow("sponsor request, cancel") << 1 << Exit::click("btnCancel") << 0;
    QTest::newRow("sponsor request, Alt+C") << 1 << Exit::press(Qt::Key_C, Qt::AltModifier) << 0;
    QTest::newRow("sponsor request, title-bar close") << 1 << Exit::click("btnMenu_Close") << 0;
    QTest::newRow("sponsor request, Escape") << 1 << Exit::press(Qt::Key_Escape) << 0;
    QTest::newRow("download, OK") << 2 << Exit::click("btnOk") << 1;
    QTest::newRow("download, Escape") << 2 << Exit::press(Qt::Key_Escape) << 0;
    QTest::newRow("about, OK") << 3 << Exit::click("btnOk") << 1;
    QTest::newRow("about, title-bar close") << 3 << Exit::click("btnMenu_Close") << 0;
    QTest::newRow("unknown mode, OK") << 0 << Exit::click("btnOk") << 1;
    // This row uses mode 4 and the one before it mode 0, so the two unknown values next to the
    // valid range are both run.
    QTest::newRow("unknown mode, Escape") << 4 << Exit::press(Qt::Key_Escape) << 0;
}

void tst_DialogsSponsor::noticeRunYieldsOneOnlyForConfirming()
{
    QFETCH(int, mode);
    QFETCH(Exit, exit);
    QFETCH(int, result);

    frmMessageBox2 box;
    box.setMessage(QStringLiteral("消息"), mode);
    // The dialog closes through the row's way out while exec() is running, so the driver has to be
    // in place first.
    ModalDriver driver({ModalDriver::leaveBy(exit)});
    QCOMPARE(box.exec(), result);
    QCOMPARE(driver.sightings.size(), 1);
}

void tst_DialogsSponsor::noticeLinkOpensInBrowser_data()
{
    QTest::addColumn<int>("mode");
    // Covers the three known modes and three unknown ones, since links must work whatever the
    // mode.
    for (int mode : {0, 1, 2, 3, 4, 9})
        QTest::newRow(qPrintable(QStringLiteral("mode %1").arg(mode))) << mode;
}

void tst_DialogsSponsor::noticeLinkOpensInBrowser()
{
    QFETCH(int, mode);

    frmMessageBox2 box;
    // A link long enough to fill the message label, so its middle is on it.
    box.setMessage(QStringLiteral("<a href=\"https://example.org/kerudo\">%1</a>").arg(QString(80, QChar(0x5B57))),
                   mode);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *message = box.findChild<QLabel *>(QStringLiteral("labInfo"));
    // The click goes to the middle of the label, where the long link text lies, and not to its
    // edge, where there may be no text.
    QTest::mouseClick(message, Qt::LeftButton, Qt::NoModifier, message->rect().center());
    // Comparing the whole list shows that one click opens the link once and opens nothing else.
    QCOMPARE(openedUrls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/kerudo"))});
    // Following a link must not close the box; the user still has to answer it.
    QVERIFY(box.isVisible());
}

void tst_DialogsSponsor::qrWindowTitle_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    QTest::newRow("0 thanks, empty caption") << 0 << "" << kThanks;
    // In mode 0 the title is the fixed thanks text, whatever caption is passed. The caption goes
    // to labInfo instead, which takes it in the other modes too.
    QTest::newRow("0 thanks with a caption") << 0 << "微信扫一扫" << kThanks;
    QTest::newRow("1 keeps the form") << 1 << "" << "提示";
    QTest::newRow("-3 keeps the form") << -3 << "支付宝" << "提示";
}

void tst_DialogsSponsor::qrWindowTitle()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QString, title);

    frmMessageBox3 window;
    window.setMessage(text, mode);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lab_Title"))->text(), title);
    QCOMPARE(window.windowTitle(), title);
    const auto *caption = window.findChild<QLabel *>(QStringLiteral("labInfo"));
    QCOMPARE(caption->text(), text);
    // The caption's place is fixed and must not depend on the mode or on whether there is any
    // text.
    QCOMPARE(caption->geometry(), QRect(80, 250, 171, 31));
}

void tst_DialogsSponsor::qrWindowHasOnlyTheCloseButton_data()
{
    QTest::addColumn<Exit>("exit");
    QTest::newRow("title-bar close") << Exit::click("btnMenu_Close");
    QTest::newRow("Escape") << Exit::press(Qt::Key_Escape);
}

void tst_DialogsSponsor::qrWindowHasOnlyTheCloseButton()
{
    QFETCH(Exit, exit);

    frmMessageBox3 window;
    window.setMessage(QString(), frmMessageBox3::Thanks);
    // Here a null result is the wanted one: the buttons must not exist at all, which is stricter
    // than being hidden.
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("btnOk")));
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("btnCancel")));
    ModalDriver driver({ModalDriver::leaveBy(exit)});
    // With no button to confirm, both ways out give 0, so the result tells a caller nothing about
    // what the user did.
    QCOMPARE(window.exec(), 0);
    QCOMPARE(driver.sightings.size(), 1);
}

void tst_DialogsSponsor::qrWindowPaintsThePicture()
{
    const QImage picture(QStringLiteral(":/image/zanzhu.png"));
    // An image that cannot be loaded is null. The test is then skipped, not failed, as there is
    // nothing to compare the window with.
    if (picture.isNull())
        QSKIP("the resource :/image/zanzhu.png is not in this build");

    frmMessageBox3 window;
    window.setMessage(QString(), frmMessageBox3::Thanks);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // grab() renders the window with its children. The result is brought to the same pixel format
    // as the composed images and cut to the picture's area, so that pixel (0, 0) means the same
    // place in each.
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(kPictureRect);

    // The picture as it should come out over the window's background.
    const QColor background = window.palette().color(QPalette::Window);
    // A new QImage has undefined contents, so it is filled before anything is drawn. The
    // background also shows through wherever the picture is transparent.
    QImage expected(kPictureRect.size(), QImage::Format_RGB32);
    expected.fill(background);
    // Drawing into a target rectangle scales the picture to 248 x 245 whatever its own size. The
    // temporary painter is destroyed at the end of the statement, so the image is complete before
    // it is read.
    QPainter(&expected).drawImage(QRect(QPoint(0, 0), kPictureRect.size()), picture);
    QImage plain(kPictureRect.size(), QImage::Format_RGB32);
    plain.fill(background);
    // Checks the test itself: if the picture looked almost like plain background, the comparisons
    // below could not tell a painted window from an empty one.
    QVERIFY2(alikeShare(expected, plain) < 0.9, "the picture barely differs from the background");

    // Tested before the match with the picture, so that a window with nothing painted gets its own
    // message and is not reported as a wrong picture.
    QVERIFY2(alikeShare(shown, plain) < 0.9, "nothing painted where the picture belongs");
    QVERIFY2(alikeShare(shown, expected) > 0.95, "the painted picture is not the QR picture at 40, 40, 248 x 245");
}

QTEST_MAIN(tst_DialogsSponsor)
#include "tst_dialogs_sponsor.moc"
