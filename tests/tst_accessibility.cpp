// Screen readers and the keyboard: every control a screen reader stops at
// has a Chinese name, the radical picture is named by its radical and follows
// the answers, and the menu and the dialogs answer to keys alone.

#include "fixture.h"
#include "modaldriver.h"
#include "practicewindow.h"
#include "screenreader.h"

#include "app/startup.h"
#include "frame/language.h"
#include "dialogs/frmmessagebox.h"
#include "dialogs/frmmessagebox2.h"
#include "dialogs/frmmessagebox3.h"
#include "practice/practicetexts.h"
#include "practice/wrongkeymark.h"
#include "settings/appinfo.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

enum class Window { Main, Information, Question, Error, About, SponsorRequest, QrCode };

bool hasChinese(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

// Plain containers are passed over by screen readers; everything else is a
// stop that must be named.
bool isContainer(QAccessible::Role role)
{
    return role == QAccessible::Client || role == QAccessible::Grouping || role == QAccessible::Pane
        || role == QAccessible::Dialog || role == QAccessible::Window;
}

QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

} // namespace

Q_DECLARE_METATYPE(Window)

class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void radicalOfItem_data();
    void radicalOfItem();
    void wrongAnswerIsDescribed_data();
    void wrongAnswerIsDescribed();

    void everyStopHasAChineseName_data();
    void everyStopHasAChineseName();
    void glyphButtonsSayWhatTheyDo();
    void pictureNameFollowsAnswers();
    void pictureChangesAreToldOnce_data();
    void pictureChangesAreToldOnce();
    void theWrongKeyMarkSaysNothing();

    void contextMenuInCodeField_data();
    void contextMenuInCodeField();
    void dialogsConfirmWithEnter_data();
    void dialogsConfirmWithEnter();
};

void tst_Accessibility::radicalOfItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("pictureName");

    QTest::newRow("code and radical") << "a日.png" << "日";
    QTest::newRow("twice-size picture") << "g王@2x.png" << "王";
    QTest::newRow("code only") << "a.png" << "字根图片";
    QTest::newRow("nothing shown") << "" << "字根图片";
}

void tst_Accessibility::radicalOfItem()
{
    QFETCH(QString, item);
    QTEST(PracticeTexts::pictureName(item), "pictureName");
}

void tst_Accessibility::wrongAnswerIsDescribed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("description");

    QTest::newRow("letter") << "f" << "答错了：按了 f";
    QTest::newRow("upper case") << "F" << "答错了：按了 F";
    QTest::newRow("committed by an input method") << "日" << "答错了：按了 日";
    QTest::newRow("key typing nothing") << "" << "答错了";
    QTest::newRow("tab") << "\t" << "答错了";
    QTest::newRow("space") << " " << "答错了";
    QTest::newRow("escape") << "\x1b" << "答错了";
}

void tst_Accessibility::wrongAnswerIsDescribed()
{
    QFETCH(QString, typed);
    QTEST(PracticeTexts::wrongAnswerDescription(typed), "description");
}

void tst_Accessibility::everyStopHasAChineseName_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("main window") << Window::Main;
    QTest::newRow("information") << Window::Information;
    QTest::newRow("question") << Window::Question;
    QTest::newRow("error") << Window::Error;
    QTest::newRow("about notice") << Window::About;
    QTest::newRow("sponsor request") << Window::SponsorRequest;
    QTest::newRow("QR code") << Window::QrCode;
}

void tst_Accessibility::everyStopHasAChineseName()
{
    QFETCH(Window, window);
    Fixture fixture;
    fixture.addSet(QStringLiteral("全部字根"), {QStringLiteral("a日.png")});

    std::unique_ptr<QWidget> shown;
    switch (window) {
    case Window::Main:
        shown = std::make_unique<MainWindow>(LibraryCatalogue::single(fixture.libraryRoot()), Settings{});
        break;
    case Window::Information:
    case Window::Question:
    case Window::Error: {
        auto box = std::make_unique<frmMessageBox>();
        box->setMessage(QStringLiteral("已保存"), int(window) - int(Window::Information));
        shown = std::move(box);
        break;
    }
    case Window::About:
    case Window::SponsorRequest: {
        auto box = std::make_unique<frmMessageBox2>();
        box->setMessage(QStringLiteral("说明"), window == Window::About ? frmMessageBox2::About
                                                                         : frmMessageBox2::SponsorRequest);
        shown = std::move(box);
        break;
    }
    case Window::QrCode: {
        auto box = std::make_unique<frmMessageBox3>();
        box->setMessage(QString(), frmMessageBox3::Thanks);
        shown = std::move(box);
        break;
    }
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

    int stops = 0;
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(shown.get()))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(face, qPrintable(widget->objectName()));
        if (isContainer(face->role()))
            continue;
        ++stops;
        const QString name = face->text(QAccessible::Name);
        // The program's own name is the one name that stays Latin.
        QVERIFY2(hasChinese(name) || name == AppInfo::title,
                 qPrintable(QLatin1String(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName()
                            + QStringLiteral(": \"") + name + QLatin1Char('"')));
    }
    QVERIFY(stops > 0);
}

void tst_Accessibility::glyphButtonsSayWhatTheyDo()
{
    Fixture fixture;
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), Settings{});
    const QList<QPair<const char *, QString>> expected{{"btnMenu_Close", QStringLiteral("关闭")},
                                                       {"btnMenu_Min", QStringLiteral("最小化")},
                                                       {"btnMenu_Max", QStringLiteral("最大化")},
                                                       {"btnMenu", QStringLiteral("菜单")}};
    for (const auto &[objectName, name] : expected) {
        auto *button = window.findChild<QPushButton *>(QLatin1String(objectName));
        QVERIFY2(button, objectName);
        QCOMPARE(accessibleText(button, QAccessible::Name), name);
    }
    auto *next = window.findChild<QPushButton *>(QStringLiteral("pushButton"));
    QCOMPARE(accessibleText(next, QAccessible::Name), QStringLiteral("下一个"));
    QCOMPARE(accessibleText(next, QAccessible::Description), QStringLiteral("跳过这个字根，显示下一个"));
    QCOMPARE(accessibleText(window.findChild<QLineEdit *>(QStringLiteral("lineEdit")), QAccessible::Name),
             QStringLiteral("编码输入框"));
    // A combo box is labelled by its caption: its name is the chosen entry.
    QAccessibleInterface *sets =
        QAccessible::queryAccessibleInterface(window.findChild<QComboBox *>(QStringLiteral("comboBox")));
    QStringList labels;
    for (const auto &[label, relation] : sets->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{QStringLiteral("练习内容:")});
}

void tst_Accessibility::pictureNameFollowsAnswers()
{
    Fixture fixture;
    fixture.addSet(QStringLiteral("全部字根"), {QStringLiteral("a日.png"), QStringLiteral("b月.png")});
    PracticeWindow practice(fixture.libraryRoot());
    const auto name = [&] { return accessibleText(practice.picture, QAccessible::Name); };
    const auto description = [&] { return accessibleText(practice.picture, QAccessible::Description); };
    QCOMPARE(name(), QStringLiteral("日"));
    QCOMPARE(description(), QString());

    practice.type(QStringLiteral("f"));
    QCOMPARE(name(), QStringLiteral("日"));
    QCOMPARE(description(), QStringLiteral("答错了：按了 f"));

    practice.type(QStringLiteral("a"));
    QCOMPARE(name(), QStringLiteral("月"));
    QCOMPARE(description(), QString());

    practice.next->click();
    QCOMPARE(name(), QStringLiteral("日"));
}

void tst_Accessibility::pictureChangesAreToldOnce_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("descriptions");

    // 日 is on a, 月 next.
    QTest::newRow("right answer: the next radical") << "" << int(Qt::Key_A) << "a" << 1 << 0;
    QTest::newRow("right answer after a wrong one: and the wrong key forgotten")
        << "f" << int(Qt::Key_A) << "a" << 1 << 1;
    QTest::newRow("wrong answer") << "" << int(Qt::Key_F) << "f" << 0 << 1;
    QTest::newRow("the same wrong key again") << "f" << int(Qt::Key_F) << "f" << 0 << 1;
    QTest::newRow("a key that is no answer") << "" << int(Qt::Key_Shift) << "" << 0 << 0;
}

void tst_Accessibility::pictureChangesAreToldOnce()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, text);
    Fixture fixture;
    fixture.addSet(QStringLiteral("全部字根"), {QStringLiteral("a日.png"), QStringLiteral("b月.png")});
    PracticeWindow practice(fixture.libraryRoot());
    ScreenReader reader(&practice.window, practice.picture);
    QVERIFY(QAccessible::isActive());
    practice.type(before);
    reader.forget();

    practice.press(Qt::Key(key), text);

    QTEST(reader.told(QAccessible::NameChanged), "names");
    QTEST(reader.told(QAccessible::DescriptionChanged), "descriptions");
}

// The picture's description says the wrong key; the mark on the code field,
// coming and going, adds nothing a screen reader would say again.
void tst_Accessibility::theWrongKeyMarkSaysNothing()
{
    Fixture fixture;
    fixture.addSet(QStringLiteral("全部字根"), {QStringLiteral("a日.png"), QStringLiteral("b月.png")});
    PracticeWindow practice(fixture.libraryRoot());
    WrongKeyMark &mark = practice.window.wrongKeyMark();
    mark.setDurationMs(20);
    ScreenReader reader(&practice.window, practice.codeField);
    QVERIFY(QAccessible::isActive());

    // Taken away by the right key, then by its time.
    practice.press(Qt::Key_X, QStringLiteral("x"));
    QVERIFY(mark.isShown());
    practice.press(Qt::Key_A, QStringLiteral("a"));
    QVERIFY(!mark.isShown());
    practice.press(Qt::Key_X, QStringLiteral("x"));
    QVERIFY(mark.isShown());
    QTRY_VERIFY(!mark.isShown());

    QCOMPARE(reader.toldAnything(), 0);
}

void tst_Accessibility::contextMenuInCodeField_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("windowMenu");
    // The keyboard reaches the window's menu no other way; the mouse edits
    // the field as in any other program.
    QTest::newRow("Menu key: the window's menu") << int(QContextMenuEvent::Keyboard) << true;
    QTest::newRow("right click: the field's editing menu") << int(QContextMenuEvent::Mouse) << false;
}

void tst_Accessibility::contextMenuInCodeField()
{
    QFETCH(int, reason);
    QFETCH(bool, windowMenu);
    Fixture fixture;
    fixture.addSet(QStringLiteral("全部字根"), {QStringLiteral("a日.png")});
    // The toolkit's own texts in Chinese, as the program starts for a
    // learner who chose them: left to the system, an English one (Wine's)
    // would choose English.
    Settings chosen;
    chosen.language = Language::simplified;
    fixture.writeSettings(chosen);
    Startup::prepare(*qApp);
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();
    practice.codeField->setFocus();

    QStringList entries;
    ModalDriver driver({[&](QWidget *popup) {
                           for (const QAction *action : popup->actions())
                               entries << action->text();
                           QTest::keyClick(popup, Qt::Key_Escape);
                       }},
                       ModalDriver::Target::Popups);
    // What the window system sends the focus widget for the Menu key or a
    // right click.
    const QPoint inField = practice.codeField->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Reason(reason), inField, practice.codeField->mapToGlobal(inField));
    QCoreApplication::sendEvent(practice.codeField, &request);

    // The field's menu pops up without waiting for its closing.
    QTRY_COMPARE(driver.sightings.size(), 1);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    const QString listed = entries.join(QLatin1Char(','));
    QVERIFY2(entries.contains(QStringLiteral("风格样式\t")) == windowMenu, qPrintable(listed));
    const bool copies = std::any_of(entries.cbegin(), entries.cend(),
                                    [](const QString &entry) { return entry.startsWith(QStringLiteral("复制")); });
    QVERIFY2(copies == !windowMenu, qPrintable(listed));
    QCOMPARE(practice.shownItem(), QStringLiteral("a日.png"));
    QVERIFY(practice.codeField->text().isEmpty());
}

void tst_Accessibility::dialogsConfirmWithEnter_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("key");
    QTest::newRow("question, Return") << Window::Question << int(Qt::Key_Return);
    QTest::newRow("information, Enter") << Window::Information << int(Qt::Key_Enter);
    QTest::newRow("about notice, Return") << Window::About << int(Qt::Key_Return);
    QTest::newRow("sponsor request, Return") << Window::SponsorRequest << int(Qt::Key_Return);
}

void tst_Accessibility::dialogsConfirmWithEnter()
{
    QFETCH(Window, window);
    QFETCH(int, key);
    std::unique_ptr<QDialog> dialog;
    if (window == Window::Question || window == Window::Information) {
        auto box = std::make_unique<frmMessageBox>();
        box->setMessage(QStringLiteral("继续?"), int(window) - int(Window::Information));
        dialog = std::move(box);
    } else {
        auto box = std::make_unique<frmMessageBox2>();
        box->setMessage(QStringLiteral("说明"), window == Window::About ? frmMessageBox2::About
                                                                         : frmMessageBox2::SponsorRequest);
        dialog = std::move(box);
    }

    QWidget *focused = nullptr;
    ModalDriver driver({[&](QWidget *shown) {
        // Windows makes the dialog the foreground window, which counts as
        // active, a moment before Qt hands it the keyboard (under Wine
        // without a window manager that moment is seen).
        QTRY_COMPARE(QApplication::activeWindow(), shown);
        focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : shown, Qt::Key(key));
    }});
    QCOMPARE(dialog->exec(), 1);
    QCOMPARE(driver.sightings.size(), 1);
    // The keyboard starts inside the dialog, never on the title bar.
    QVERIFY(focused);
    QVERIFY(dialog->isAncestorOf(focused));
    QVERIFY(!focused->objectName().startsWith(QLatin1String("btnMenu")));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
