/*
 * Drives the input box as a user would and checks its texts, its tab order and what value()
 * returns after it closes. Two tests are table-driven, with an "asked" column that decides whether
 * setMessage is called, so the form's defaults and the save question are both covered. For the
 * modal run a ModalDriver is set up first, exec() then blocks, and the driver's step types the
 * text and leaves by the way out the row names. The rule under test is that typed text reaches
 * value() only when the box is confirmed.
 */
#include "dialogs/frminputbox.h"
#include "modaldriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class tst_DialogsInputBox : public QObject
{
    Q_OBJECT

private slots:
    void setMessageAsksToSave_data();
    void setMessageAsksToSave();
    void focusRunsFromFieldToButtons();
    void valueHoldsOnlyConfirmedText_data();
    void valueHoldsOnlyConfirmedText();
};

void tst_DialogsInputBox::setMessageAsksToSave_data()
{
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("titleBar");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("okText");
    QTest::addColumn<QString>("cancelText");

    QTest::newRow("form as built") << false << "输入框" << "请输入:" << "确定(&O)" << "取消(&C)";
    // setMessage is given just the prompt, yet the title bar and both button texts are expected to
    // change with it.
    QTest::newRow("after setMessage") << true << "是否保存当前内容？" << "进度名称:" << "是(&Y)" << "否(&N)";
}

void tst_DialogsInputBox::setMessageAsksToSave()
{
    QFETCH(bool, asked);
    QFETCH(QString, titleBar);
    QFETCH(QString, prompt);
    QFETCH(QString, okText);
    QFETCH(QString, cancelText);

    frmInputBox box;
    if (asked)
        box.setMessage(QStringLiteral("进度名称:"));
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("lab_Title"))->text(), titleBar);
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("labInfo"))->text(), prompt);
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("btnOk"))->text(), okText);
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), cancelText);
    // Only the title bar asks; the taskbar keeps the box's name.
    QCOMPARE(box.windowTitle(), QStringLiteral("输入框"));
    // Neither building the box nor asking the question may put text in the field or in value().
    QVERIFY(box.findChild<QLineEdit *>(QStringLiteral("txtValue"))->text().isEmpty());
    QVERIFY(box.value().isEmpty());
}

void tst_DialogsInputBox::focusRunsFromFieldToButtons()
{
    frmInputBox box;
    box.show();
    // Keyboard focus goes to the active window, so being exposed would not be enough here.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    auto *field = box.findChild<QLineEdit *>(QStringLiteral("txtValue"));
    // Focus can arrive a little after activation, so this polls instead of comparing once.
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box.findChild<QPushButton *>(QStringLiteral("btnOk")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box.findChild<QPushButton *>(QStringLiteral("btnCancel")));
    // The third Tab wraps round to the field, which shows that the tab chain has three stops and
    // that the title bar's close button is not one of them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field);
}

void tst_DialogsInputBox::valueHoldsOnlyConfirmedText_data()
{
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Exit>("exit");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("value");

    QTest::newRow("yes with text") << true << "lesson 3" << Exit::click("btnOk") << 1 << "lesson 3";
    // Confirming an empty field gives the same value as cancelling, so a caller has to look at the
    // result, 1 or 0, to tell them apart.
    QTest::newRow("yes with an empty field") << true << "" << Exit::click("btnOk") << 1 << "";
    QTest::newRow("blanks around the text are kept") << true << "  a b  " << Exit::click("btnOk") << 1 << "  a b  ";
    // The Alt keys follow the button texts in force: Y and N come from the texts setMessage sets,
    // while the rows without it use the O of the form's own OK button.
    QTest::newRow("Alt+Y") << true << "abc" << Exit::press(Qt::Key_Y, Qt::AltModifier) << 1 << "abc";
    QTest::newRow("no discards the text") << true << "abc" << Exit::click("btnCancel") << 0 << "";
    QTest::newRow("Alt+N discards the text") << true << "abc" << Exit::press(Qt::Key_N, Qt::AltModifier) << 0 << "";
    QTest::newRow("title-bar close discards the text")
        << true << "abc" << Exit::click("btnMenu_Close") << 0 << "";
    QTest::newRow("Escape discards the text") << true << "abc" << Exit::press(Qt::Key_Escape) << 0 << "";
    QTest::newRow("OK without setMessage") << false << "x" << Exit::click("btnOk") << 1 << "x";
    QTest::newRow("Alt+O without setMessage") << false << "x" << Exit::press(Qt::Key_O, Qt::AltModifier) << 1 << "x";
    QTest::newRow("Cancel without setMessage") << false << "x" << Exit::click("btnCancel") << 0 << "";
}

void tst_DialogsInputBox::valueHoldsOnlyConfirmedText()
{
    QFETCH(bool, asked);
    QFETCH(QString, typed);
    QFETCH(Exit, exit);
    QFETCH(int, result);
    QFETCH(QString, value);

    frmInputBox box;
    if (asked)
        box.setMessage(QStringLiteral("保存为:"));
    // Must exist before exec(), which does not return until the dialog closes. The step captures
    // typed and exit by reference, and both outlive the call.
    ModalDriver driver({[&](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("txtValue")), typed);
        // Leaving has to come last, as it ends the dialog that the typing needs.
        exit.leave(dialog);
    }});
    QCOMPARE(box.exec(), result);
    // Read after exec() has returned. QString compares null and empty as equal, so either passes
    // for a discarded text.
    QCOMPARE(box.value(), value);
}

QTEST_MAIN(tst_DialogsInputBox)
#include "tst_dialogs_inputbox.moc"
