#include "fixture.h"
#include "practicewindow.h"

#include "library/librarycatalogue.h"
#include "map/radicalmaplayout.h"
#include "map/radicalmapview.h"
#include "map/radicalmapwindow.h"
#include "record/answerrecord.h"
#include "statistics/statisticswindow.h"

#include <QtTest>

namespace {

const QString kAll = QStringLiteral("全部字根");

void fillLibrary(const Fixture &fixture)
{
    fixture.addSet(kAll, {"a日.png", "b月.png", "c金.png"});
}

// The key the map highlights, by its letter; empty for none.
QString highlightedKey(const RadicalMapWindow *map)
{
    const RadicalMapView *view = map->mapView();
    for (const char *letter : {"a", "b", "c"}) {
        const QString key = QString::fromLatin1(letter);
        if (view->highlightedKey() >= 0 && view->highlightedKey() == view->mapLayout().keyIndex(key))
            return key;
    }
    return view->highlightedKey() < 0 ? QString() : QStringLiteral("?");
}

} // namespace

// The radical map and the statistics beside the practice window.
class tst_CompanionWindows : public QObject
{
    Q_OBJECT

private slots:
    void mapFollowsThePracticeWhileTheHintIsOn();
    void mapAndStatisticsFollowTheLibrary();
    void statisticsStayOpenAndCountTheAnswers();
};

void tst_CompanionWindows::mapFollowsThePracticeWhileTheHintIsOn()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();

    practice.window.showRadicalMap();
    RadicalMapWindow *map = practice.window.radicalMap();
    QVERIFY(map);
    QVERIFY(map->isVisible());
    // The code field keeps the keyboard.
    QCOMPARE(QApplication::focusWidget(), practice.codeField);
    QCOMPARE(highlightedKey(map), QStringLiteral("a"));

    practice.press(Qt::Key_A, QStringLiteral("a"));
    QCOMPARE(highlightedKey(map), QStringLiteral("b"));
    practice.press(Qt::Key_X, QStringLiteral("x"));
    QCOMPARE(highlightedKey(map), QStringLiteral("b"));

    // With the hint off the map gives nothing away, not even after an answer.
    practice.hintSwitch->click();
    QCOMPARE(highlightedKey(map), QString());
    practice.press(Qt::Key_B, QStringLiteral("b"));
    QCOMPARE(highlightedKey(map), QString());
    practice.hintSwitch->click();
    QCOMPARE(highlightedKey(map), QStringLiteral("c"));
}

void tst_CompanionWindows::mapAndStatisticsFollowTheLibrary()
{
    Fixture fixture;
    const QString bundled = fixture.path() + QStringLiteral("/program/字根库");
    for (const auto &[library, item] : {std::pair{"五笔86", "g王.png"}, std::pair{"仓颉", "a日.png"}}) {
        const QString set = bundled + QLatin1Char('/') + QString::fromUtf8(library) + QLatin1Char('/') + kAll;
        QVERIFY(QDir().mkpath(set));
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QVERIFY(picture.save(set + QLatin1Char('/') + QString::fromUtf8(item), "png"));
    }
    revir window(LibraryCatalogue(bundled, fixture.path() + QStringLiteral("/字根库"), QString()), [] { return 0u; });
    window.showRadicalMap();
    window.showStatistics();
    QCOMPARE(window.radicalMap()->mapView()->mapLayout().keyIndex(QStringLiteral("g")) >= 0, true);
    QCOMPARE(window.statistics()->library(), QStringLiteral("五笔86"));

    window.chooseLibrary(QStringLiteral("仓颉"));

    const RadicalMapLayout &layout = window.radicalMap()->mapView()->mapLayout();
    QVERIFY(layout.find(QStringLiteral("a日.png")).radical >= 0);
    QCOMPARE(layout.find(QStringLiteral("g王.png")).radical, -1);
    QCOMPARE(window.statistics()->library(), QStringLiteral("仓颉"));
}

void tst_CompanionWindows::statisticsStayOpenAndCountTheAnswers()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();
    practice.window.showStatistics();
    StatisticsWindow *statistics = practice.window.statistics();
    QVERIFY(statistics);
    QVERIFY(statistics->isVisible());
    QVERIFY(!statistics->isModal());
    QCOMPARE(QApplication::focusWidget(), practice.codeField);

    QSignalSpy added(practice.window.answerRecord(), &AnswerRecord::answerAdded);
    QVERIFY(added.isValid());
    practice.press(Qt::Key_A, QStringLiteral("a"));
    practice.press(Qt::Key_X, QStringLiteral("x"));
    QCOMPARE(added.count(), 2);
    QCOMPARE(added.first().first().toString(), QStringLiteral("字根"));
    QVERIFY(statistics->isVisible());
}

QTEST_MAIN(tst_CompanionWindows)
#include "tst_companionwindows.moc"
