/*
 * Checks how the interface language is chosen, stored and put into force on open windows. The
 * choice comes from a locale or from a stored name, and Language::apply() makes it current for the
 * whole process. The window tests build a LanguageWindows, apply one language after another and
 * read the widgets back, either as single texts or as a full snapshot from textsOf(). Because the
 * language outlives a test, cleanup() puts simplified Chinese back between them. Whatever is
 * checked in the settings file is read through savedSettings(), which first waits for pending
 * writes.
 */
#include "languagewindows.h"
#include "modaldriver.h"

#include "frame/language.h"
#include "settings/appsettings.h"
#include "settings/settingswriter.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QAction>
#include <QContextMenuEvent>
#include <QMap>
#include <QMenu>
#include <QtTest>

namespace {

// Looks at single UTF-16 units from 0x3400 up to and including 0x9FFF: 字 (0x5B57) counts, while
// the full stop 。 (0x3002) and the ellipsis … (0x2026) do not. Characters outside the basic plane
// are stored as surrogates from 0xD800 up, so they do not count either.
bool hasChinese(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x3400 && c.unicode() < 0xA000; });
}

// Every text a window shows or tells a screen reader, by where it is: the
// widget's class, object name and place among its like.
QMap<QString, QString> textsOf(const QList<QWidget *> &windows)
{
    // Sorted by key, so the key lists of two snapshots can be compared directly.
    QMap<QString, QString> texts;
    for (QWidget *window : windows) {
        // Counts start afresh for each window; the window's object name at the front of the key
        // keeps windows apart.
        QMap<QString, int> seen;
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : widgets) {
            const QString name = window->objectName() + QLatin1Char('/')
                + QLatin1String(widget->metaObject()->className()) + QLatin1Char('/') + widget->objectName();
            // operator[] starts a new name at 0, so two unnamed labels of one window become
            // "…/QLabel/#0" and "…/QLabel/#1". Snapshots match only as long as findChildren()
            // returns like widgets in the same order.
            const QString where = name + QLatin1Char('#') + QString::number(seen[name]++);
            // Stays empty for other widget classes. The entry is written all the same, so the set
            // of keys depends on the widgets alone and not on what they show.
            QString shown;
            if (auto *label = qobject_cast<QLabel *>(widget))
                shown = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                shown = button->text();
            else if (auto *box = qobject_cast<QGroupBox *>(widget))
                shown = box->title();
            texts.insert(where + QStringLiteral(" text"), shown);
            // A child widget is recorded with an empty title, since its windowTitle() is not on
            // screen.
            texts.insert(where + QStringLiteral(" title"), widget->isWindow() ? widget->windowTitle() : QString());
            texts.insert(where + QStringLiteral(" name"), widget->accessibleName());
            texts.insert(where + QStringLiteral(" description"), widget->accessibleDescription());
            texts.insert(where + QStringLiteral(" tip"), widget->toolTip());
        }
    }
    return texts;
}

// The settings file once the writer's thread has written what it was handed.
Settings savedSettings()
{
    // Must come before load(), which could otherwise read the file as it was before the last save.
    SettingsWriter::instance().flush();
    return AppSettings::load();
}

QStringList shownSets(const QComboBox *sets)
{
    QStringList shown;
    for (int i = 0; i < sets->count(); ++i)
        shown << sets->itemText(i);
    return shown;
}

// Reads the item data, where the box keeps a set's own name whatever language its entry is shown
// in.
QStringList storedSets(const QComboBox *sets)
{
    QStringList stored;
    for (int i = 0; i < sets->count(); ++i)
        stored << sets->itemData(i).toString();
    return stored;
}

} // namespace

class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void localeDecides_data();
    void localeDecides();
    void choiceIsRemembered_data();
    void choiceIsRemembered();
    void windowsRetranslateAtOnce_data();
    void windowsRetranslateAtOnce();
    void everyTextFollows();
    void storedNamesStay();
    void menuChoosesAndRemembers();
};

// QtTest calls this after each test function and each data row, failed ones included.
// storedNamesStay() ends in traditional Chinese, for example, while menuChoosesAndRemembers()
// expects to find simplified in force without applying it itself.
void tst_Languages::cleanup()
{
    Language::apply(Language::simplified);
}

void tst_Languages::localeDecides_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("Taiwan") << "zh_TW" << Language::traditional;
    QTest::newRow("Hong Kong") << "zh_HK" << Language::traditional;
    QTest::newRow("Macau") << "zh_MO" << Language::traditional;
    // The script outranks the territory: with Hant, Singapore gives traditional, while plain zh_SG
    // below gives simplified.
    QTest::newRow("traditional script") << "zh_Hant_SG" << Language::traditional;
    QTest::newRow("mainland") << "zh_CN" << Language::simplified;
    QTest::newRow("Singapore") << "zh_SG" << Language::simplified;
    // C and POSIX name no real language; they fall back to simplified Chinese, not to English as
    // the foreign locales below do.
    QTest::newRow("C") << "C" << Language::simplified;
    QTest::newRow("POSIX") << "POSIX" << Language::simplified;
    QTest::newRow("American") << "en_US" << Language::english;
    QTest::newRow("German") << "de_DE" << Language::english;
    QTest::newRow("Japanese") << "ja_JP" << Language::english;
}

void tst_Languages::localeDecides()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(Language::forLocale(QLocale(locale)), language);
    // Until the learner chooses; a choice that is none follows the locale too.
    QCOMPARE(Language::resolve(QString(), QLocale(locale)), language);
    QCOMPARE(Language::resolve(QStringLiteral("klingon"), QLocale(locale)), language);
    // A valid choice beats the locale. The Chinese rows carry this check, since in the others the
    // locale gives English anyway.
    QCOMPARE(Language::resolve(Language::english, QLocale(locale)), Language::english);
}

void tst_Languages::choiceIsRemembered_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("never chosen") << QString();
    QTest::newRow("traditional") << Language::traditional;
    QTest::newRow("English") << Language::english;
    QTest::newRow("simplified") << Language::simplified;
}

void tst_Languages::choiceIsRemembered()
{
    QFETCH(QString, chosen);
    Fixture fixture;
    Settings settings;
    settings.language = chosen;
    QVERIFY(AppSettings::save(settings));
    // Waits for the writer too, so the QSettings opened next reads a finished file.
    QCOMPARE(savedSettings().language, chosen);
    // Under its own key, beside today's; a file without it follows the locale.
    QSettings file(fixture.settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("AppConfig/Lang")).toString(), chosen);
    // An absent key and an empty value both read as an empty string above. This tells them apart:
    // without a choice the key must not be in the file at all.
    QCOMPARE(file.contains(QStringLiteral("AppConfig/Lang")), !chosen.isEmpty());
    QCOMPARE(file.value(QStringLiteral("AppConfig/Style")).toString(), Settings::defaultSkin);
}

// 全部字根 and 字根表 are written alike in both Chinese scripts, so those two columns only tell English
// from Chinese. The other columns also separate traditional from simplified.
void tst_Languages::windowsRetranslateAtOnce_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("allRadicals");
    QTest::addColumn<QString>("statisticsTitle");
    QTest::addColumn<QString>("export");
    QTest::addColumn<QString>("mapTitle");
    QTest::addColumn<QString>("print");
    QTest::newRow("traditional") << Language::traditional << "下一個" << "全部字根" << "練習統計" << "匯出…"
                                 << "字根表" << "列印…";
    QTest::newRow("English") << Language::english << "Next" << "All radicals" << "Statistics" << "Export…"
                             << "Radical chart" << "Print…";
    QTest::newRow("simplified") << Language::simplified << "下一个" << "全部字根" << "练习统计" << "导出…"
                                << "字根表" << "打印…";
}

void tst_Languages::windowsRetranslateAtOnce()
{
    QFETCH(QString, language);
    LanguageWindows windows;
    // Away from the row's language first, so that every row sees a change.
    Language::apply(language == Language::english ? Language::traditional : Language::english);
    Language::apply(language);
    QCOMPARE(Language::current(), language);

    PracticeWindow &practice = *windows.practice;
    // QTEST compares with the named column of the current data row.
    QTEST(practice.next->text(), "next");
    QTEST(practice.sets->currentText(), "allRadicals");
    StatisticsWindow *statistics = practice.window.statistics();
    QTEST(statistics->windowTitle(), "statisticsTitle");
    // The child is found by its object name; findChild() returns null if the window gives its
    // label another one.
    QTEST(statistics->findChild<QLabel *>(QStringLiteral("lab_Title"))->text(), "statisticsTitle");
    QTEST(statistics->findChild<QAbstractButton *>(QStringLiteral("btnExport"))->text(), "export");
    RadicalMapWindow *map = practice.window.radicalMap();
    QTEST(map->findChild<QLabel *>(QStringLiteral("lab_Title"))->text(), "mapTitle");
    QTEST(map->findChild<QAbstractButton *>(QStringLiteral("btnPrint"))->text(), "print");
}

// English changes every Chinese text but the learner's own names; going
// back gives today's texts to the last character.
void tst_Languages::everyTextFollows()
{
    LanguageWindows windows;
    Language::apply(Language::simplified);
    const QMap<QString, QString> simplified = textsOf(windows.windows());

    Language::apply(Language::english);
    const QMap<QString, QString> english = textsOf(windows.windows());
    // Has to hold before texts are compared by key: a widget added, removed or reordered by the
    // change would pair up unrelated texts.
    QCOMPARE(english.keys(), simplified.keys());
    for (auto text = simplified.cbegin(); text != simplified.cend(); ++text) {
        // The radical on screen, and the library's name: the learner's folders.
        if (text.key().contains(QLatin1String("QLabel/label#")) || text.key().contains(QLatin1String("/labLibrary#")))
            continue;
        // Empty texts, numbers and the like may stay as they are; only a text with Chinese in it
        // has to differ.
        if (hasChinese(text.value()))
            QVERIFY2(english.value(text.key()) != text.value(), qPrintable(text.key() + QLatin1Char(' ') + text.value()));
    }

    Language::apply(Language::simplified);
    const QMap<QString, QString> back = textsOf(windows.windows());
    for (auto text = simplified.cbegin(); text != simplified.cend(); ++text)
        QCOMPARE(back.value(text.key()), text.value());
}

// Each entry of the box has two names: the text, which follows the language, and the data, which
// the settings use. One box is taken through simplified, English and traditional; only in
// simplified are the two lists equal.
void tst_Languages::storedNamesStay()
{
    LanguageWindows windows;
    PracticeWindow &practice = *windows.practice;
    const QStringList stored = storedSets(practice.sets);
    QCOMPARE(shownSets(practice.sets), stored);
    QVERIFY(stored.contains(QStringLiteral("错字收集")));

    Language::apply(Language::english);
    QCOMPARE(storedSets(practice.sets), stored);
    QVERIFY(shownSets(practice.sets).contains(QStringLiteral("Mistakes")));
    QVERIFY(shownSets(practice.sets).contains(QStringLiteral("Weak radicals")));
    // Choosing a set by its shown entry stores its own name.
    practice.choose(QStringLiteral("错字收集"));
    QCOMPARE(practice.sets->currentText(), QStringLiteral("Mistakes"));
    // The file gets the simplified name although the box shows "Mistakes", so the stored set can
    // be found again in whatever language is in force.
    QCOMPARE(savedSettings().progress.practisedSet, QStringLiteral("错字收集"));
    // The choice survives the next change of language.
    Language::apply(Language::traditional);
    // Shown with the traditional 錯, while the controller keeps the simplified 错.
    QCOMPARE(practice.sets->currentText(), QStringLiteral("錯字收集"));
    QCOMPARE(practice.controller.chosenSet(), QStringLiteral("错字收集"));
}

// The menu lists the languages by their own names, the one in force
// checked; choosing one switches at once and is written to the settings.
void tst_Languages::menuChoosesAndRemembers()
{
    LanguageWindows windows;
    MainWindow &window = windows.practice->window;
    QStringList listed;
    QString checked;
    // Set up before the event is sent, because the step runs while sendEvent() is still inside the
    // window's menu handler. The locals it fills are therefore complete once sendEvent() returns.
    ModalDriver driver({[&](QWidget *popup) {
                           auto *menu = qobject_cast<QMenu *>(popup);
                           // A failing QVERIFY leaves only this lambda, not the test; the
                           // comparisons after sendEvent() then see empty results.
                           QVERIFY(menu);
                           QMenu *languages = menu->actions().constLast()->menu();
                           QVERIFY(languages);
                           for (QAction *entry : languages->actions()) {
                               listed << entry->text();
                               // Takes the entry's data, the language as the settings know it, not
                               // its text.
                               if (entry->isChecked())
                                   checked = entry->data().toString();
                           }
                           languages->actions().constLast()->trigger();
                           // trigger() called from code does not close the menu, so it is closed
                           // here to let sendEvent() return.
                           menu->close();
                       }},
                       ModalDriver::Target::Popups);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&window, &request);

    QCOMPARE(listed, (QStringList{"\t简体中文", "\t繁體中文", "\tEnglish"}));
    // Noted before the entry was triggered, so this is the language in force when the menu opened;
    // the next line checks the one chosen.
    QCOMPARE(checked, Language::simplified);
    QCOMPARE(Language::current(), Language::english);
    QCOMPARE(windows.practice->next->text(), QStringLiteral("Next"));
    QCOMPARE(savedSettings().language, Language::english);
}

// Creates a QApplication, which the widgets need.
QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
