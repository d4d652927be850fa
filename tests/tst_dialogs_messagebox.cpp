/*
 * Checks the message box in three stages: the form as built, the form after one or more setMessage
 * calls, and the result of a modal run. The mode passed to setMessage picks icon, button texts,
 * title and whether Cancel shows, and unknown modes are expected to leave these alone. Calls build
 * on each other, so one test feeds sequences of modes to a single box. Modal runs need a
 * ModalDriver set up before exec(), since exec() blocks until something closes the box. The last
 * test shows boxes with short and long messages and checks how they grow.
 */
#include "dialogs/frmmessagebox.h"
#include "modaldriver.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Looks up the box's parts once so that tests can compare them directly. The pointers belong to
// the box and must not be used after it is gone; a name that is not found leaves a null pointer.
struct MessageBoxParts
{
    explicit MessageBoxParts(const frmMessageBox &box)
        : icon(box.findChild<QLabel *>(QStringLiteral("labIcoMain")))
        , message(box.findChild<QLabel *>(QStringLiteral("labInfo")))
        , title(box.findChild<QLabel *>(QStringLiteral("lab_Title")))
        , ok(box.findChild<QPushButton *>(QStringLiteral("btnOk")))
        , cancel(box.findChild<QPushButton *>(QStringLiteral("btnCancel")))
    {
    }

    QLabel *icon;
    QLabel *message;
    QLabel *title;
    QPushButton *ok;
    QPushButton *cancel;
};

// iconSheet("info.png") gives "border-image: url(:/image/info.png);". The comparison is on the
// exact string, so spacing and the final semicolon count.
QString iconSheet(const char *picture)
{
    return QStringLiteral("border-image: url(:/image/%1);").arg(QLatin1String(picture));
}

} // namespace

class tst_DialogsMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void formPlacesItsParts_data();
    void formPlacesItsParts();
    void modeAdaptsTheForm_data();
    void modeAdaptsTheForm();
    void laterCallsUndoNothing_data();
    void laterCallsUndoNothing();
    void runYieldsOneOnlyForConfirming_data();
    void runYieldsOneOnlyForConfirming();
    void aLongMessageMakesTheBoxTaller_data();
    void aLongMessageMakesTheBoxTaller();
};

void tst_DialogsMessageBox::formPlacesItsParts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("icon") << "labIcoMain" << QRect(10, 10, 45, 45);
    // Positions are relative to each part's parent. The message covers x = 70 to 280 and the
    // button row x = 10 to 280, so their right edges line up.
    QTest::newRow("message") << "labInfo" << QRect(70, 10, 211, 41);
    QTest::newRow("button row") << "layoutWidget" << QRect(10, 60, 271, 34);
}

void tst_DialogsMessageBox::formPlacesItsParts()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    frmMessageBox box;
    box.show();
    // Waits until the window is exposed, so that the geometry read next is what the layouts have
    // settled on.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.findChild<QWidget *>(name)->geometry(), geometry);

    // Before any setMessage the form shows its own defaults.
    const MessageBoxParts parts(box);
    QCOMPARE(parts.icon->styleSheet(), iconSheet("info.png"));
    QCOMPARE(parts.message->text(), QStringLiteral("确定要删除吗?"));
    QVERIFY(parts.message->wordWrap());
}

void tst_DialogsMessageBox::modeAdaptsTheForm_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("iconStyle");
    QTest::addColumn<QString>("okText");
    QTest::addColumn<QString>("cancelText");
    QTest::addColumn<bool>("cancelHidden");
    QTest::addColumn<QString>("title");

    // Cancel keeps its text even where it is hidden, so hiding and relabelling are checked
    // separately.
    QTest::newRow("information") << 0 << iconSheet("info.png") << "确定(&O)" << "取消(&C)" << true << "提示";
    QTest::newRow("question") << 1 << iconSheet("question.png") << "是(&Y)" << "否(&N)" << false << "询问";
    QTest::newRow("error") << 2 << iconSheet("error.png") << "确定(&O)" << "取消(&C)" << true << "错误";
    // The modes with an effect are 0, 1 and 2. The rows for 3 and -1 probe both sides of that
    // range and differ from information mode only in that Cancel stays available.
    QTest::newRow("3 keeps the form") << 3 << iconSheet("info.png") << "确定(&O)" << "取消(&C)" << false << "提示";
    QTest::newRow("-1 keeps the form") << -1 << iconSheet("info.png") << "确定(&O)" << "取消(&C)" << false << "提示";
}

void tst_DialogsMessageBox::modeAdaptsTheForm()
{
    QFETCH(int, mode);
    QFETCH(QString, iconStyle);
    QFETCH(QString, okText);
    QFETCH(QString, cancelText);
    QFETCH(bool, cancelHidden);
    QFETCH(QString, title);

    frmMessageBox box;
    // The markup in the text must come back from text() unchanged, tags included.
    box.setMessage(QStringLiteral("删除<b>三</b>个字根?"), mode);
    const MessageBoxParts parts(box);
    QCOMPARE(parts.icon->styleSheet(), iconStyle);
    QCOMPARE(parts.ok->text(), okText);
    QCOMPARE(parts.cancel->text(), cancelText);
    // The box is never shown here, so isVisible() would be false for both buttons. isHidden()
    // reports whether the button itself was hidden.
    QCOMPARE(parts.cancel->isHidden(), cancelHidden);
    QVERIFY(!parts.ok->isHidden());
    QCOMPARE(parts.title->text(), title);
    QCOMPARE(box.windowTitle(), title);
    QCOMPARE(parts.message->text(), QStringLiteral("删除<b>三</b>个字根?"));
}

// Each call changes only what its mode sets and restores nothing from earlier calls, so the
// outcome depends on the whole sequence. Reusing one box for different modes therefore does not
// give the same form as a new box.
void tst_DialogsMessageBox::laterCallsUndoNothing_data()
{
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<QString>("iconStyle");
    QTest::addColumn<QString>("okText");
    QTest::addColumn<bool>("cancelHidden");
    QTest::addColumn<QString>("title");

    // Mode 0 hides Cancel. Mode 1 then changes the icon, title and OK text but does not bring
    // Cancel back, so the question ends up with one button.
    QTest::newRow("information then question")
        << QList<int>{0, 1} << iconSheet("question.png") << "是(&Y)" << true << "询问";
    // The same modes the other way round: the OK button keeps its "是(&Y)" from mode 1, because
    // mode 0 does not reset it.
    QTest::newRow("question then information")
        << QList<int>{1, 0} << iconSheet("info.png") << "是(&Y)" << true << "提示";
    QTest::newRow("error then unknown") << QList<int>{2, 9} << iconSheet("error.png") << "确定(&O)" << true << "错误";
    QTest::newRow("question then unknown")
        << QList<int>{1, 5} << iconSheet("question.png") << "是(&Y)" << false << "询问";
}

void tst_DialogsMessageBox::laterCallsUndoNothing()
{
    QFETCH(QList<int>, modes);
    QFETCH(QString, iconStyle);
    QFETCH(QString, okText);
    QFETCH(bool, cancelHidden);
    QFETCH(QString, title);

    frmMessageBox box;
    for (int mode : modes)
        box.setMessage(QStringLiteral("第%1次").arg(mode), mode);
    const MessageBoxParts parts(box);
    QCOMPARE(parts.icon->styleSheet(), iconStyle);
    QCOMPARE(parts.ok->text(), okText);
    QCOMPARE(parts.cancel->isHidden(), cancelHidden);
    QCOMPARE(parts.title->text(), title);
    QCOMPARE(box.windowTitle(), title);
    // The message is replaced on each call, even with an unknown mode: after {2, 9} it reads "第9次"
    // while icon and title are still those of mode 2.
    QCOMPARE(parts.message->text(), QStringLiteral("第%1次").arg(modes.last()));
}

void tst_DialogsMessageBox::runYieldsOneOnlyForConfirming_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Exit>("exit");
    QTest::addColumn<int>("result");

    // The OK button gives 1, by click or by its Alt key. Cancel, the title bar's close button and
    // Escape give 0, so a caller can treat anything but 1 as not confirmed.
    QTest::newRow("question, yes") << 1 << "继续?" << Exit::click("btnOk") << 1;
    QTest::newRow("question, Alt+Y") << 1 << "继续?" << Exit::press(Qt::Key_Y, Qt::AltModifier) << 1;
    QTest::newRow("question, no") << 1 << "继续?" << Exit::click("btnCancel") << 0;
    QTest::newRow("question, Alt+N") << 1 << "继续?" << Exit::press(Qt::Key_N, Qt::AltModifier) << 0;
    QTest::newRow("question, title-bar close") << 1 << "继续?" << Exit::click("btnMenu_Close") << 0;
    QTest::newRow("question, Escape") << 1 << "继续?" << Exit::press(Qt::Key_Escape) << 0;
    QTest::newRow("information, OK") << 0 << "已保存" << Exit::click("btnOk") << 1;
    QTest::newRow("information, Alt+O") << 0 << "已保存" << Exit::press(Qt::Key_O, Qt::AltModifier) << 1;
    // Information mode hides Cancel, yet the box can still be dismissed without confirming,
    // through the title bar or Escape.
    QTest::newRow("information, title-bar close") << 0 << "已保存" << Exit::click("btnMenu_Close") << 0;
    QTest::newRow("information, Escape") << 0 << "已保存" << Exit::press(Qt::Key_Escape) << 0;
    QTest::newRow("error, OK") << 2 << "读取失败" << Exit::click("btnOk") << 1;
    QTest::newRow("error, Escape") << 2 << "读取失败" << Exit::press(Qt::Key_Escape) << 0;
    QTest::newRow("empty text, OK") << 0 << "" << Exit::click("btnOk") << 1;
    QTest::newRow("unknown mode, Cancel") << 7 << "?" << Exit::click("btnCancel") << 0;
    // An unknown mode leaves the form's "取消(&C)", so the key is C here and not the N of a
    // question.
    QTest::newRow("unknown mode, Alt+C") << 7 << "?" << Exit::press(Qt::Key_C, Qt::AltModifier) << 0;
}

void tst_DialogsMessageBox::runYieldsOneOnlyForConfirming()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(Exit, exit);
    QFETCH(int, result);

    frmMessageBox box;
    box.setMessage(text, mode);
    // Set up ahead of exec(), which would otherwise wait with nobody to close the box.
    ModalDriver driver({ModalDriver::leaveBy(exit)});
    QCOMPARE(box.exec(), result);
    // Exactly one sighting is expected, so a second dialog opened along the way would fail the
    // row.
    QCOMPARE(driver.sightings.size(), 1);
    QVERIFY(box.isHidden());
}

void tst_DialogsMessageBox::aLongMessageMakesTheBoxTaller_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("taller");

    // Two lines are meant to fit the form's message area, which is 41 pixels high, while twelve
    // are meant to exceed it and push the box's height up.
    QTest::newRow("two lines fit") << 2 << false;
    QTest::newRow("twelve lines") << 12 << true;
}

void tst_DialogsMessageBox::aLongMessageMakesTheBoxTaller()
{
    QFETCH(int, lines);
    QFETCH(bool, taller);
    QStringList text;
    for (int line = 1; line <= lines; ++line)
        text << QStringLiteral("第 %1 行：缺少制表符").arg(line);
    frmMessageBox box;
    // Taken before setMessage, so it is the height of the form as built and the growth is measured
    // against it.
    const int heightBefore = box.height();
    box.setMessage(text.join(QLatin1Char('\n')), frmMessageBox::Information);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const MessageBoxParts parts(box);
    QCOMPARE(box.height() > heightBefore, taller);
    // The whole message shows, and the button sits below it inside the box.
    QVERIFY(parts.message->height() >= parts.message->heightForWidth(parts.message->width()));
    // The button and the message have different parents, so both are mapped into the box's
    // coordinates before they are compared.
    const QRect okInBox(parts.ok->mapTo(&box, QPoint(0, 0)), parts.ok->size());
    // The mapped point is the first row below the label, so a button that touches the message
    // passes and one that overlaps it by a pixel does not.
    QVERIFY(okInBox.top() >= parts.message->mapTo(&box, QPoint(0, parts.message->height())).y());
    QVERIFY(box.rect().contains(okInBox));
}

QTEST_MAIN(tst_DialogsMessageBox)
#include "tst_dialogs_messagebox.moc"
