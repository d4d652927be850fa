/*
 * Pins down the look and basic behaviour of the main window: the place, class and caption of its
 * controls, the fixed frameless frame, the title bar, the first focus, the hint switch and the
 * Escape key. Each test builds a MainWindow on a single library from its own fixture and finds the
 * widgets by object name, so renaming a widget breaks the lookup. Tests about focus and keys must
 * show and activate the window first, as Qt gives the keyboard focus to widgets of the active
 * window.
 */
#include "fixture.h"
#include "mainwindow/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class tst_MainWindowForm : public QObject
{
    Q_OBJECT

private slots:
    void practiceControls_data();
    void practiceControls();
    void windowIsFixedAndFrameless();
    void titleBar();
    void codeFieldTakesTheFocus();
    void hintSwitchFollowsTheSettings_data();
    void hintSwitchFollowsTheSettings();
    void escapeOnAButtonClosesTheWindow_data();
    void escapeOnAButtonClosesTheWindow();
};

// One row per control. Geometries are relative to the group box, so moving the box does not alter
// them, and the texts are what the window shows before a set is opened.
void tst_MainWindowForm::practiceControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("bmlabel") << "bmlabel" << QByteArray("QLabel") << QRect(290, 160, 61, 28) << "";
    QTest::newRow("label") << "label" << QByteArray("QLabel") << QRect(300, 20, 100, 100) << "";
    QTest::newRow("lineEdit") << "lineEdit" << QByteArray("QLineEdit") << QRect(360, 160, 81, 28) << "";
    QTest::newRow("zglabel") << "zglabel" << QByteArray("QLabel") << QRect(10, 220, 151, 28) << "字根数:";
    QTest::newRow("pushButton") << "pushButton" << QByteArray("QPushButton") << QRect(470, 160, 75, 28) << "下一个";
    QTest::newRow("dqlabel") << "dqlabel" << QByteArray("QLabel") << QRect(210, 220, 131, 28) << "当前字根:";
    QTest::newRow("pushButton_2") << "pushButton_2" << QByteArray("QPushButton") << QRect(570, 160, 75, 28) << "乱序";
    QTest::newRow("comboBox") << "comboBox" << QByteArray("QComboBox") << QRect(80, 160, 111, 28) << "";
    QTest::newRow("label_2") << "label_2" << QByteArray("QLabel") << QRect(10, 160, 61, 28) << "练习内容:";
    QTest::newRow("jdlabel") << "jdlabel" << QByteArray("QLabel") << QRect(360, 220, 101, 28) << "进度:";
    QTest::newRow("pushButton_3") << "pushButton_3" << QByteArray("QPushButton") << QRect(470, 220, 75, 28)
                                  << "保存进度";
    QTest::newRow("checkBox") << "checkBox" << QByteArray("QCheckBox") << QRect(210, 160, 81, 28) << "编码提示:";
}

void tst_MainWindowForm::practiceControls()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    Fixture fixture; // an empty library: no set, so the counters keep their captions
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), Settings());

    // The controls are looked up below this box and not in the whole window, so the box is checked
    // first.
    auto *groupBox = window.findChild<QGroupBox *>(QStringLiteral("groupBox"));
    QVERIFY(groupBox);
    QCOMPARE(groupBox->geometry(), QRect(10, 0, 711, 281));
    QCOMPARE(groupBox->parentWidget()->objectName(), QStringLiteral("mywidget"));

    // Only direct children count: a control moved into a nested container would have other
    // coordinates and is not found.
    QWidget *widget = groupBox->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(widget);
    // className() gives the exact class, so a control replaced by a subclass with its own Q_OBJECT
    // fails here although it behaves the same.
    QCOMPARE(QByteArray(widget->metaObject()->className()), className);
    QCOMPARE(widget->geometry(), geometry);
    // A class without a text property, such as QComboBox, returns an invalid variant and the
    // comparison is skipped; the empty text in the comboBox row is therefore not checked.
    const QVariant shown = widget->property("text");
    if (shown.isValid())
        QCOMPARE(shown.toString(), text);
}

void tst_MainWindowForm::windowIsFixedAndFrameless()
{
    Fixture fixture;
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), Settings());
    QCOMPARE(window.objectName(), QStringLiteral("mainWindow"));
    // Size, minimum and maximum are equal, which is what keeps the user from resizing the window.
    QCOMPARE(window.size(), QSize(734, 335));
    QCOMPARE(window.minimumSize(), QSize(734, 335));
    QCOMPARE(window.maximumSize(), QSize(734, 335));
    QVERIFY(window.isSizeGripEnabled());
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    // An unset property gives an invalid variant, which reads as false, so this fails if the
    // property is missing as well as if it is off.
    QCOMPARE(window.property("Form").toBool(), true);
    QCOMPARE(window.windowTitle(), QStringLiteral("Kerudo"));
}

void tst_MainWindowForm::titleBar()
{
    Fixture fixture;
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), Settings());
    window.show();

    auto *title = window.findChild<QWidget *>(QStringLiteral("widget_title"));
    QVERIFY(title);
    QCOMPARE(title->minimumSize(), QSize(100, 33));
    // The title is written twice, once as the window title and once in this label, because a
    // frameless window has no title bar from the system.
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lab_Title"))->text(), QStringLiteral("Kerudo"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lab_Ico"))->text(), QString(QChar(0xF00A)));

    // The menu opens with a right click and the size is fixed, so the menu
    // and maximise buttons stay hidden; only the shown buttons need glyphs.
    struct Button { const char *name; QChar glyph; const char *toolTip; };
    const Button buttons[] = {{"btnMenu", QChar(), "菜单"},
                              {"btnMenu_Min", QChar(0xF068), "最小化"},
                              {"btnMenu_Max", QChar(), "最大化"},
                              {"btnMenu_Close", QChar(0xF00D), "关闭"}};
    for (const Button &expected : buttons) {
        auto *button = window.findChild<QPushButton *>(QLatin1String(expected.name));
        QVERIFY2(button, expected.name);
        const bool shown = !expected.glyph.isNull();
        // isVisible() is true only if the window is shown too, so show() has to come before this
        // loop.
        QCOMPARE(button->isVisible(), shown);
        QCOMPARE(button->toolTip(), QString::fromUtf8(expected.toolTip));
        // Without a focus policy, a click on these buttons leaves the focus where it was, for
        // instance in the code field.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        if (!shown)
            continue;
        // Checked for the shown buttons alone; name, tool tip and focus policy are checked for the
        // hidden ones as well.
        QCOMPARE(button->text(), QString(expected.glyph));
        QCOMPARE(button->font().pointSize(), 10);
    }
}

void tst_MainWindowForm::codeFieldTakesTheFocus()
{
    Fixture fixture;
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), Settings());
    window.show();
    // focusWidget() is null while no window of the application is active, so the test activates
    // the window and waits for it before comparing.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.findChild<QLineEdit *>(QStringLiteral("lineEdit")));
}

void tst_MainWindowForm::hintSwitchFollowsTheSettings_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void tst_MainWindowForm::hintSwitchFollowsTheSettings()
{
    QFETCH(bool, remembered);
    Fixture fixture;
    // The radical needs a code for the hint to show: k.png gives k, which the label prints in
    // bold.
    fixture.addSet(QStringLiteral("全部字根"), {"k.png"});
    Settings settings;
    settings.hintShown = remembered;
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), settings);
    QCOMPARE(window.findChild<QCheckBox *>(QStringLiteral("checkBox"))->isChecked(), remembered);
    // With the hint off the label must not contain the code, so one comparison covers both rows.
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("bmlabel"))->text().contains(QLatin1String("<b>k</b>")),
             remembered);
    // Taking over the remembered value must not count as a change by the user, which would write
    // the settings.
    QVERIFY(!fixture.settingsExist());
}

// These controls can hold the focus and receive the key first; the test shows that Escape still
// reaches the window from each of them.
void tst_MainWindowForm::escapeOnAButtonClosesTheWindow_data()
{
    QTest::addColumn<QString>("focused");
    QTest::newRow("next") << "pushButton";
    QTest::newRow("shuffle") << "pushButton_2";
    QTest::newRow("save") << "pushButton_3";
    QTest::newRow("hint switch") << "checkBox";
}

void tst_MainWindowForm::escapeOnAButtonClosesTheWindow()
{
    QFETCH(QString, focused);
    Fixture fixture;
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), Settings());
    // The spy must be connected before the key is sent, or the signal would be missed.
    QSignalSpy rejected(&window, &QDialog::rejected);
    QVERIFY(rejected.isValid());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *widget = window.findChild<QWidget *>(focused);
    widget->setFocus();

    QTest::keyClick(widget, Qt::Key_Escape);

    // Exactly one signal: a key handled both by the control and by the window would count twice.
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!window.isVisible());
    // The window is a QDialog, so Escape ends it with the same result as a cancelled dialog.
    QCOMPARE(window.result(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_MainWindowForm)
#include "tst_mainwindowform.moc"
