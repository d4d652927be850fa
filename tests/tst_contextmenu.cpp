#include "dialogs/notices.h"
#include "fixture.h"
#include "frame/contextmenu.h"
#include "mainwindow/mainwindow.h"
#include "modaldriver.h"
#include "practice/practicecontroller.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest>

#include <memory>

namespace {

QStringList texts(std::initializer_list<const char *> utf8)
{
    QStringList list;
    for (const char *text : utf8)
        list << QString::fromUtf8(text);
    return list;
}

const QStringList kSkinEntries = texts({"\t白色", "\t银白色", "\t黑色", "\t灰黑色", "\t蓝色", "\t淡蓝色", "\t灰色"});
const QStringList kSkins = texts({"white", "silvery", "black", "brown", "dev", "blue", "gray"});

// Keys on a popup menu: from the top menu into a submenu, or down to an
// entry of a submenu and choose it.
ModalDriver::Step openSubmenu(int position)
{
    return [position](QWidget *menu) {
        for (int i = 0; i <= position; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Right);
    };
}

ModalDriver::Step chooseEntry(int position)
{
    return [position](QWidget *submenu) {
        for (int i = 0; i < position; ++i)
            QTest::keyClick(submenu, Qt::Key_Down);
        QTest::keyClick(submenu, Qt::Key_Return);
    };
}

QStringList textsOf(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << action->text();
    return texts;
}

} // namespace

// The main window's right-click menu: its entries, the skin check mark and
// what choosing an entry does.
class tst_ContextMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuHoldsSkinsAndHelp();
    void checkMarkFollowsStyle_data();
    void checkMarkFollowsStyle();
    void choosingSkinStoresAndAppliesIt_data();
    void choosingSkinStoresAndAppliesIt();
    void nextMenuMarksTheChosenSkin();
    void menuIsReleasedAfterItCloses();
    void helpEntriesOpenTheirNotices_data();
    void helpEntriesOpenTheirNotices();
    void screenReadersHearTheShownWords();
    void screenReadersUseTheEntries();
    void soundEntryShowsTheSetting_data();
    void soundEntryShowsTheSetting();
    void soundEntrySwitchesAndStoresTheSound();

private:
    // Shows the main window on an empty library, remembering skin.
    void openWindow(const QString &skin = Settings::defaultSkin);
    // Right-clicks the window and returns once the menu has closed.
    void rightClick() const;

    std::unique_ptr<Fixture> fixture;
    std::unique_ptr<MainWindow> window;
};

void tst_ContextMenu::init()
{
    fixture = std::make_unique<Fixture>();
    openWindow();
}

void tst_ContextMenu::cleanup()
{
    window.reset();
    qApp->setStyleSheet(QString());
    fixture.reset();
}

void tst_ContextMenu::openWindow(const QString &skin)
{
    window.reset();
    Settings settings;
    settings.skin = skin;
    window = std::make_unique<MainWindow>(LibraryCatalogue::single(fixture->libraryRoot()), settings);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_ContextMenu::rightClick() const
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 150), window->mapToGlobal(QPoint(200, 150)));
    QApplication::sendEvent(window.get(), &event);
}

void tst_ContextMenu::menuHoldsSkinsAndHelp()
{
    QStringList topTexts;
    QStringList skinTexts;
    QStringList helpTexts;
    QVector<bool> checkable;
    QSet<QActionGroup *> groups;
    bool exclusive = false;
    ModalDriver driver({[&](QWidget *popup) {
                           const QList<QAction *> top = popup->actions();
                           topTexts = textsOf(top);
                           QVERIFY(top.size() == 9 && top.at(0)->menu() && top.at(1)->menu() && top.at(2)->menu()
                                   && top.at(7)->menu());
                           const QList<QAction *> skins = top.at(0)->menu()->actions();
                           skinTexts = textsOf(skins);
                           for (QAction *skin : skins) {
                               checkable << skin->isCheckable();
                               groups << skin->actionGroup();
                           }
                           exclusive = skins.first()->actionGroup() && skins.first()->actionGroup()->isExclusive();
                           helpTexts = textsOf(top.at(1)->menu()->actions());
                           popup->close();
                       }},
                       ModalDriver::Target::Popups);
    rightClick();

    QCOMPARE(driver.sightings.size(), 1);
    QCOMPARE(topTexts, texts({"风格样式\t", "帮助\t", "字根库\t", "练习统计\t", "字根表\t", "学习路线\t", "声音\t", "文章\t", "语言\t"}));
    QCOMPARE(skinTexts, kSkinEntries);
    QCOMPARE(checkable, QVector<bool>(7, true));
    QCOMPARE(groups.size(), 1);
    QVERIFY(exclusive);
    QCOMPARE(helpTexts, texts({"赞助作者", "下载地址", "关于"}));
}

void tst_ContextMenu::checkMarkFollowsStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("checked");

    for (int i = 0; i < kSkins.size(); ++i)
        QTest::newRow(qPrintable(kSkins.at(i))) << kSkins.at(i) << i;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("wrong case") << "Silvery" << -1;
    QTest::newRow("no such skin") << "purple" << -1;
}

void tst_ContextMenu::checkMarkFollowsStyle()
{
    QFETCH(QString, style);
    QFETCH(int, checked);

    openWindow(style);
    QVector<bool> marks;
    ModalDriver driver({[&](QWidget *popup) {
                           for (const QAction *skin : popup->actions().first()->menu()->actions())
                               marks << skin->isChecked();
                           popup->close();
                       }},
                       ModalDriver::Target::Popups);
    rightClick();

    QVector<bool> expected(7, false);
    if (checked >= 0)
        expected[checked] = true;
    QCOMPARE(marks, expected);
}

void tst_ContextMenu::choosingSkinStoresAndAppliesIt_data()
{
    QTest::addColumn<QString>("styleBefore");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("skin");

    for (int i = 0; i < kSkins.size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1 from silvery").arg(kSkins.at(i)))) << "silvery" << i << kSkins.at(i);
    QTest::newRow("black from no skin") << "" << 2 << "black";
    QTest::newRow("gray from an unknown skin") << "purple" << 6 << "gray";
}

void tst_ContextMenu::choosingSkinStoresAndAppliesIt()
{
    QFETCH(QString, styleBefore);
    QFETCH(int, entry);
    QFETCH(QString, skin);

    openWindow(styleBefore);
    qApp->setStyleSheet(QString());
    ModalDriver driver({openSubmenu(0), chooseEntry(entry)}, ModalDriver::Target::Popups);
    rightClick();

    QCOMPARE(driver.sightings.size(), 2);
    QCOMPARE(window->controller().settings().skin, skin);
    QCOMPARE(fixture->stored(QStringLiteral("Style")).toString(), skin);

    if (!QFile::exists(QStringLiteral(":/image/%1.css").arg(skin)))
        QSKIP("the skin's style sheet is not in this build's resources");
    QVERIFY2(qApp->styleSheet().startsWith(QLatin1String("QPalette{background:")), qPrintable(qApp->styleSheet().left(40)));
}

void tst_ContextMenu::nextMenuMarksTheChosenSkin()
{
    {
        ModalDriver driver({openSubmenu(0), chooseEntry(2)}, ModalDriver::Target::Popups);
        rightClick();
    }
    QVector<bool> marks;
    ModalDriver driver({[&](QWidget *popup) {
                           for (const QAction *skin : popup->actions().first()->menu()->actions())
                               marks << skin->isChecked();
                           popup->close();
                       }},
                       ModalDriver::Target::Popups);
    rightClick();

    QCOMPARE(marks, (QVector<bool>{false, false, true, false, false, false, false}));
}

void tst_ContextMenu::menuIsReleasedAfterItCloses()
{
    const int actionsBefore = window->findChildren<QAction *>().size();
    for (int request = 0; request < 2; ++request) {
        QPointer<QWidget> shown;
        ModalDriver driver({[&](QWidget *popup) {
                               shown = popup;
                               popup->close();
                           }},
                           ModalDriver::Target::Popups);
        rightClick();

        QCOMPARE(driver.sightings.size(), 1);
        QVERIFY(shown.isNull());
        QVERIFY(window->findChildren<QMenu *>().isEmpty());
        QVERIFY(window->findChildren<QActionGroup *>().isEmpty());
        QCOMPARE(window->findChildren<QAction *>().size(), actionsBefore);
    }
}

void tst_ContextMenu::helpEntriesOpenTheirNotices_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    const QDate today(2016, 3, 28);
    QTest::newRow("sponsor") << 0 << "您的鼓励是作者最大的动力"
                             << "如果您认为本软件的质量不错，使用后收获很大，不妨小额赞助我一下，让我有动力继续写出高质量的软件。";
    QTest::newRow("download, today's count") << 1 << "下载地址" << Notices::downloadText(today);
    QTest::newRow("about") << 2 << "关于" << Notices::aboutText();
}

void tst_ContextMenu::helpEntriesOpenTheirNotices()
{
    QFETCH(int, entry);
    QFETCH(QString, title);
    QFETCH(QString, message);

    window->setToday([] { return QDate(2016, 3, 28); });
    ModalDriver menu({openSubmenu(1), chooseEntry(entry)}, ModalDriver::Target::Popups);
    ModalDriver notice({ModalDriver::leaveBy(Exit::press(Qt::Key_Escape))});
    rightClick();

    QCOMPARE(notice.sightings.size(), 1);
    QCOMPARE(notice.sightings.first().className, QStringLiteral("frmMessageBox2"));
    QCOMPARE(notice.sightings.first().windowTitle, title);
    QCOMPARE(notice.sightings.first().message, message);
    QVERIFY(window->findChildren<QMenu *>().isEmpty());
}

void tst_ContextMenu::screenReadersHearTheShownWords()
{
    const ContextMenu built = ContextMenu::build(window.get(), QStringLiteral("black"),
                                                 {{QStringLiteral("五笔86"), false, {}}, {QStringLiteral("A&B"), true, {}}});
    const std::unique_ptr<QMenu> release(built.menu);

    // Each menu by the name of its entry, as a screen reader walks them.
    QMap<QString, QStringList> heard;
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(built.menu);
    QVERIFY(top);
    for (int i = 0; i < top->childCount(); ++i) {
        QAccessibleInterface *entry = top->child(i);
        QVERIFY(entry);
        heard[QString()] << entry->text(QAccessible::Name);
        if (QAccessibleInterface *submenu = entry->child(0)) {
            for (int j = 0; j < submenu->childCount(); ++j)
                heard[entry->text(QAccessible::Name)] << submenu->child(j)->text(QAccessible::Name);
        }
    }

    QCOMPARE(heard.value(QString()), texts({"风格样式", "帮助", "字根库", "练习统计", "字根表", "学习路线", "声音", "文章", "语言"}));
    QCOMPARE(heard.value(QStringLiteral("文章")), texts({"粘贴文章 Ctrl+V", "打开文本文件…", "重命名文章…", "用文章复习"}));
    QCOMPARE(heard.value(QStringLiteral("风格样式")), texts({"白色", "银白色", "黑色", "灰黑色", "蓝色", "淡蓝色", "灰色"}));
    QCOMPARE(heard.value(QStringLiteral("帮助")), texts({"赞助作者", "下载地址", "关于"}));
    QCOMPARE(heard.value(QStringLiteral("字根库")), texts({"五笔86", "A&B（自己的）"}));
    // Each language by its own name.
    QCOMPARE(heard.value(QStringLiteral("语言")), texts({"简体中文", "繁體中文", "English"}));
    QCOMPARE(heard.size(), 6);
}

void tst_ContextMenu::soundEntryShowsTheSetting_data()
{
    QTest::addColumn<bool>("soundOn");

    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void tst_ContextMenu::soundEntryShowsTheSetting()
{
    QFETCH(bool, soundOn);
    const ContextMenu built = ContextMenu::build(window.get(), QStringLiteral("black"), {}, {}, {}, soundOn);
    const std::unique_ptr<QMenu> release(built.menu);

    QVERIFY(built.sound->isCheckable());
    QCOMPARE(built.sound->isChecked(), soundOn);
    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(built.sound);
    QVERIFY(entry);
    QCOMPARE(bool(entry->state().checked), soundOn);
}

void tst_ContextMenu::soundEntrySwitchesAndStoresTheSound()
{
    // Off in a new window; the entry turns it on, and again off.
    QCOMPARE(window->controller().settings().soundOn, false);
    const auto chooseSound = [](QWidget *menu) {
        // The seventh entry of the top menu.
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    };
    for (const bool expected : {true, false}) {
        ModalDriver driver({chooseSound}, ModalDriver::Target::Popups);
        rightClick();
        QCOMPARE(driver.sightings.size(), 1);
        QCOMPARE(window->controller().settings().soundOn, expected);
        QCOMPARE(fixture->storedSettings().soundOn, expected);
    }
}

void tst_ContextMenu::screenReadersUseTheEntries()
{
    const ContextMenu built = ContextMenu::build(window.get(), QStringLiteral("black"));
    const std::unique_ptr<QMenu> release(built.menu);
    QSignalSpy chosen(built.skins, &QActionGroup::triggered);
    QVERIFY(chosen.isValid());

    const auto objectOf = [](const QAccessibleInterface *face) { return face ? face->object() : nullptr; };
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(built.menu);
    QVERIFY(top);
    QAccessibleInterface *skinEntry = top->child(0);
    QCOMPARE(skinEntry->role(), QAccessible::MenuItem);
    QCOMPARE(objectOf(skinEntry->parent()), built.menu);
    QCOMPARE(top->indexOfChild(skinEntry), 0);
    QCOMPARE(skinEntry->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
    QAccessibleInterface *skins = skinEntry->child(0);
    QVERIFY(skins);
    QCOMPARE(skinEntry->indexOfChild(skins), 0);

    QVector<bool> checked;
    for (int i = 0; i < skins->childCount(); ++i) {
        QAccessibleInterface *skin = skins->child(i);
        QVERIFY(skin->state().checkable);
        checked << bool(skin->state().checked);
        QCOMPARE(skins->indexOfChild(skin), i);
        QCOMPARE(objectOf(skin->parent()), skins->object());
    }
    QCOMPARE(checked, (QVector<bool>{false, false, true, false, false, false, false}));

    // Pressing an entry chooses it, as a click does.
    QAccessibleActionInterface *gray = skins->child(6)->actionInterface();
    QCOMPARE(gray->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    gray->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().value<QAction *>()->text(), kSkinEntries.at(6));
}

QTEST_MAIN(tst_ContextMenu)
#include "tst_contextmenu.moc"
