// A monkey drives the real main window with random events: keys, input-method
// commits, clicks on every control, set choices, saves during the save
// acknowledgement, drags and skin switches. After every event the practice
// state must be consistent and the settings file must hold what is in memory.
//
// KERUDO_MONKEY_SEED and KERUDO_MONKEY_EVENTS override the seed and the
// number of events; the seed is printed so that a failure can be replayed.

#include "fixture.h"
#include "robustinvariants.h"
#include "robustsettingsfile.h"

#include "frame/skin.h"
#include "mainwindow/mainwindow.h"
#include "practice/namelist.h"
#include "practice/practicecontroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>

namespace {

constexpr quint32 kDefaultSeed = 20160327;
constexpr int kDefaultEvents = 100000;
// Now and then the monkey waits until the save acknowledgement has ended:
// every 25000 events, and at least four times in a shorter run.
constexpr int kEventsBetweenLongWaits = 25000;
constexpr int kFewestLongWaits = 4;

const QString kAll = QStringLiteral("全部字根");
const QStringList kAllItems{QStringLiteral("a.png"), QStringLiteral("ga.png"), QStringLiteral("b.png"),
                            QStringLiteral("B.png"), QStringLiteral("c.jpg"),  QStringLiteral("d.bmp"),
                            QStringLiteral("1.png"), QStringLiteral("木.png"), QStringLiteral(" e.png")};
const QString kWood = QStringLiteral("木");
// a.png is in both sets, so it can be collected from either, yet the collection may name it only
// once.
const QStringList kWoodItems{QStringLiteral("m.png"), QStringLiteral("a.png"), QStringLiteral("n.png")};
const QString kTyped = QStringLiteral("abgBcd1木 eMmnxyz|");

// One thing the monkey can do. It is drawn with a chance of weight out of the sum of all weights,
// and its name goes into the failure message.
struct Action
{
    const char *name;
    int weight;
    std::function<void()> run;
};

// An unset variable or one that is no integer gives the fallback; a 0 that was really set is kept,
// because ok tells the two apart.
int environmentOr(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class tst_RobustMonkey : public QObject
{
    Q_OBJECT

private slots:
    void randomEventsKeepThePracticeConsistent();

private:
    // What is wrong with the settings on disk compared to those in memory;
    // empty when nothing.
    QString settingsFault(const Fixture &fixture, const Settings &inMemory);
    // lastRead is the parse of lastBytes, so the two must change together. They live in the class
    // to last from one event to the next.
    QByteArray lastBytes;
    SettingsOnDisk lastRead;
};

QString tst_RobustMonkey::settingsFault(const Fixture &fixture, const Settings &inMemory)
{
    const LibraryProgress &progress = inMemory.progress;
    // What the writer's thread has been handed is on disk first.
    SettingsWriter::instance().flush();
    QFile file(fixture.settingsPath());
    // A missing file is accepted only while the collection is empty, the window position is (0,
    // 0), the hint is shown and the default set is practised.
    if (!file.open(QFile::ReadOnly)) {
        if (progress.collection.isEmpty() && inMemory.windowPosition == QPoint(0, 0) && inMemory.hintShown
            && progress.practisedSet == LibraryProgress::defaultSet)
            return {};
        return QStringLiteral("remembered values changed, but no settings file was written");
    }
    // Parsing is what takes time; unchanged bytes parse as before.
    const QByteArray bytes = file.readAll();
    if (bytes != lastBytes) {
        lastBytes = bytes;
        lastRead = SettingsOnDisk::read(fixture.settingsPath());
    }
    if (lastRead.status != QSettings::NoError)
        return QStringLiteral("the settings file does not parse");
    const QVariantMap &stored = lastRead.values;
    // Compares as text. A missing key reads as an empty string, so it matches an empty value in
    // memory but differs from a number.
    const auto differs = [&stored](const char *key, const QString &inMemory) {
        return stored.value(QLatin1String(key)).toString() != inMemory;
    };
    if (differs("Wro", progress.collection))
        return QStringLiteral("the collection on disk is %1, in memory %2")
            .arg(stored.value(QStringLiteral("Wro")).toString(), progress.collection);
    // The switch goes through QVariant to become "true" or "false", the text form the stored value
    // is compared in.
    if (differs("Style", inMemory.skin) || differs("X", QString::number(inMemory.windowPosition.x()))
        || differs("Y", QString::number(inMemory.windowPosition.y())) || differs("Pra", progress.practisedSet)
        || differs("Sitem", progress.savedOrder) || differs("Spra", progress.savedSet)
        || differs("Snum", QString::number(progress.savedPosition))
        || differs("Bm", QVariant(inMemory.hintShown).toString()))
        return QStringLiteral("the settings on disk differ from memory");
    return {};
}

void tst_RobustMonkey::randomEventsKeepThePracticeConsistent()
{
    const auto seed = quint32(environmentOr("KERUDO_MONKEY_SEED", int(kDefaultSeed)));
    const int events = environmentOr("KERUDO_MONKEY_EVENTS", kDefaultEvents);
    // 1000 events give a wait every 250, and the default 100000 give one every 25000. The lower
    // bound of 1 keeps the remainder below from dividing by zero when there are fewer than four
    // events.
    const int eventsBetweenLongWaits = qBound(1, events / kFewestLongWaits, kEventsBetweenLongWaits);
    qInfo("monkey: %d events, seed %u (KERUDO_MONKEY_EVENTS, KERUDO_MONKEY_SEED)", events, seed);
    // Actions, their arguments and the shuffle all draw from this one sequence. Adding, dropping
    // or reordering a draw changes what a given seed replays.
    QRandomGenerator random(seed);

    // Declared before the window so that it is destroyed after it: the library folder and settings
    // path outlive the window using them.
    Fixture fixture;
    fixture.addSet(kAll, kAllItems);
    fixture.addSet(kWood, kWoodItems);
    // A set without items lets the monkey also land where there is nothing to practise.
    fixture.addSet(QStringLiteral("空"), {});
    fixture.addFile(QStringLiteral("字根/说明.md"), "a plain file is listed as a set");
    const QStringList knownNames = kAllItems + kWoodItems;

    // The shuffle draws from the same seeded generator, so a run replays.
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), Settings(),
                      [&random] { return random.generate(); });
    const PracticeController &controller = window.controller();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The controls are found by object name, so a renamed widget must be renamed here too.
    auto *codeField = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    auto *next = window.findChild<QPushButton *>(QStringLiteral("pushButton"));
    auto *shuffle = window.findChild<QPushButton *>(QStringLiteral("pushButton_2"));
    auto *save = window.findChild<QPushButton *>(QStringLiteral("pushButton_3"));
    auto *sets = window.findChild<QComboBox *>(QStringLiteral("comboBox"));
    auto *hintSwitch = window.findChild<QCheckBox *>(QStringLiteral("checkBox"));

    // The events go straight to the field, whatever has the focus, and sendEvent returns only once
    // they are handled. The field takes the typed character from the text, which is why
    // Key_unknown will do as the key.
    const auto press = [&](Qt::Key key, const QString &text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(codeField, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(codeField, &up);
    };
    const auto anyTyped = [&] { return QString(kTyped.at(random.bounded(int(kTyped.size())))); };
    // The global point is worked out anew for each event, so it follows the window when a drag has
    // moved it.
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    };

    // The weights add up to 97, so the right answer comes in about 31 of 100 events. The order
    // matters as well: moving an entry changes which action a drawn number picks.
    const QVector<Action> actions{
        {"right answer", 30, [&] { press(Qt::Key_unknown, controller.session().code()); }},
        {"typed key", 14, [&] { press(Qt::Key_unknown, anyTyped()); }},
        {"key without text", 4,
         [&] {
             const Qt::Key keys[] = {Qt::Key_Shift, Qt::Key_Left, Qt::Key_F1, Qt::Key_Control};
             press(keys[random.bounded(4)], QString());
         }},
        {"input-method commit", 3,
         [&] {
             QInputMethodEvent commit;
             // Committed text reaches the field without key events, so this takes another way in
             // than press.
             commit.setCommitString(random.bounded(2) == 0 ? controller.session().code() : anyTyped());
             QCoreApplication::sendEvent(codeField, &commit);
         }},
        {"下一个", 8, [&] { QTest::mouseClick(next, Qt::LeftButton); }},
        {"乱序", 5, [&] { QTest::mouseClick(shuffle, Qt::LeftButton); }},
        {"保存进度", 4, [&] { QTest::mouseClick(save, Qt::LeftButton); }},
        {"保存进度 during its acknowledgement", 2,
         [&] {
             QTest::mouseClick(save, Qt::LeftButton);
             // Lets work queued by the first click run before the second one arrives.
             QCoreApplication::processEvents();
             QTest::mouseClick(save, Qt::LeftButton);
         }},
        {"hint switch", 4, [&] { QTest::mouseClick(hintSwitch, Qt::LeftButton); }},
        {"set by arrow key", 6,
         [&] { QTest::keyClick(sets, random.bounded(2) == 0 ? Qt::Key_Up : Qt::Key_Down); }},
        {"set chosen again", 2,
         [&] { QMetaObject::invokeMethod(sets, "activated", Q_ARG(int, sets->currentIndex())); }},
        {"any set chosen", 3,
         [&] {
             const int entry = random.bounded(sets->count());
             sets->setCurrentIndex(entry);
             // setCurrentIndex does not emit activated, which QComboBox keeps for choices made by
             // the user, so the signal is invoked by hand.
             QMetaObject::invokeMethod(sets, "activated", Q_ARG(int, entry));
         }},
        {"skin", 1, [&] { Skin::applySkin(Skin::names().at(random.bounded(int(Skin::names().size())))); }},
        {"drag", 4,
         [&] {
             // The grip lies at x 200 to 499 and y 5 to 24. One to four moves follow, each up to
             // 40 pixels from the grip either way, before the button is released.
             const QPoint grip(200 + random.bounded(300), 5 + random.bounded(20));
             mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
             for (int step = random.bounded(1, 5); step > 0; --step)
                 mouse(QEvent::MouseMove, grip + QPoint(random.bounded(-40, 41), random.bounded(-40, 41)),
                       Qt::NoButton, Qt::LeftButton);
             mouse(QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
         }},
        {"click in the code field", 2, [&] { QTest::mouseClick(codeField, Qt::LeftButton); }},
        {"event loop turn", 5, [&] { QCoreApplication::processEvents(); }},
    };
    int totalWeight = 0;
    for (const Action &action : actions)
        totalWeight += action.weight;

    for (int event = 0; event < events; ++event) {
        int pick = random.bounded(totalWeight);
        const Action *action = actions.constData();
        // Walks the table, taking off each weight passed. A pick of 45 loses 30 and then 14, and
        // the remaining 1 falls within the 4 of "key without text". As pick starts below the
        // total, the walk stops inside the table.
        while (pick >= action->weight)
            pick -= (action++)->weight;
        action->run();

        if (event % eventsBetweenLongWaits == eventsBetweenLongWaits - 1) {
            // qWait keeps the event loop turning, so the button can get its usual label back
            // within the 600 ms.
            QTest::qWait(600);
            QCOMPARE(save->text(), QStringLiteral("保存进度"));
        }

        const QString where = QStringLiteral("event %1 (%2), seed %3: ").arg(event).arg(QLatin1String(action->name)).arg(seed);
        const QString fault = RobustInvariants::practiceFault(window, fixture.libraryRoot());
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        // Checked after every event, even when the event loop has not turned since. A change must
        // therefore have been handed to the writer by the time the action returns, for the flush
        // to bring it to disk.
        const QString onDisk = settingsFault(fixture, controller.settings());
        QVERIFY2(onDisk.isEmpty(), qPrintable(where + onDisk));
        // An empty collection must split into no names at all, since an empty name would fail as
        // unknown.
        QStringList collected = NameList::split(controller.settings().progress.collection);
        for (const QString &name : collected)
            QVERIFY2(knownNames.contains(name), qPrintable(where + QStringLiteral("collected unknown ") + name));
        // removeDuplicates returns how many entries it dropped, and it works on this local list,
        // leaving the settings untouched.
        QVERIFY2(collected.removeDuplicates() == 0, qPrintable(where + QStringLiteral("collected twice")));
        // Between the long waits either label is right, as an acknowledgement may still be
        // showing.
        QVERIFY2(save->text() == QStringLiteral("保存进度") || save->text() == QStringLiteral("保存成功"),
                 qPrintable(where + save->text()));
    }
}

QTEST_MAIN(tst_RobustMonkey)
#include "tst_robustmonkey.moc"
