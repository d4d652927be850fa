/*
 * Drives a MainWindow over a small library and checks that its course shows alike in the main
 * window's chooser and in the course path window's tree. Each test writes the library through its
 * own Fixture first and only then builds the window on that root, with default settings and a
 * fixed draw. One test reads the chooser as it stands at the start; the other walks the tree by
 * key presses and follows each choice back into the controller, the settings and the chooser.
 */
#include "course/coursewindow.h"
#include "fixture.h"
#include "library/programsets.h"
#include "mainwindow/mainwindow.h"
#include "practice/practicecontroller.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Each draw gives 0, so whatever the window draws at random comes out the same on every run.
const PracticeSession::RandomDraw kListingOrder = [] { return 0u; };
const QString kAll = QStringLiteral("全部字根");

// A library of two zones and a text, with a course through them.
void fillLibrary(const Fixture &fixture)
{
    fixture.addSet(kAll, {"f土.png", "g王.png", "h目.png"});
    fixture.addSet(QStringLiteral("横区"), {"f土.png", "g王.png"});
    fixture.addSet(QStringLiteral("竖区"), {"h目.png"});
    fixture.addFile(QStringLiteral("字根/静夜思.text"), "床前明月光\n");
    // A header line, then one stage per line as kind, tab, name. The order matters: the keyboard
    // test counts on these as tree rows 0 to 3.
    fixture.addFile(QStringLiteral("字根/课程.course"), "# kerudo-course 1\n"
                                                      "字根\t横区\n"
                                                      "字根\t竖区\n"
                                                      "字根\t全部字根\n"
                                                      "文章\t文章\n");
}

QStringList chooserTexts(const QComboBox *chooser)
{
    QStringList texts;
    for (int i = 0; i < chooser->count(); ++i)
        texts << chooser->itemText(i);
    return texts;
}

} // namespace

class tst_CourseWindow : public QObject
{
    Q_OBJECT

private slots:
    void chooserShowsTheCourseInOrder();
    void pathIsWalkedByKeyboard();
};

void tst_CourseWindow::chooserShowsTheCourseInOrder()
{
    Fixture fixture;
    fillLibrary(fixture);
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), Settings{}, kListingOrder);
    const auto *chooser = window.findChild<QComboBox *>(QStringLiteral("comboBox"));
    QVERIFY(chooser);
    // Comparing whole lists checks wording, order and number together. The "▶ " marks the course's
    // current stage, here the first, and the headings stand at indexes 1 and 8.
    QCOMPARE(chooserTexts(chooser),
             (QStringList{"今日复习", "—— 字根 ——", "▶ 横区", "竖区", "全部字根", "薄弱字根", "错字收集", "上次进度",
                          "—— 文章 ——", "文章：静夜思"}));
    QCOMPARE(chooser->currentText(), QStringLiteral("▶ 横区"));
    // A heading cannot be chosen.
    const auto *model = qobject_cast<const QStandardItemModel *>(chooser->model());
    QVERIFY(model);
    QCOMPARE(model->item(1)->flags(), Qt::NoItemFlags);
    QCOMPARE(chooser->itemData(1).toString(), QString());
}

void tst_CourseWindow::pathIsWalkedByKeyboard()
{
    Fixture fixture;
    fillLibrary(fixture);
    MainWindow window(LibraryCatalogue::single(fixture.libraryRoot()), Settings{}, kListingOrder);
    window.show();
    window.showCoursePath();
    CourseWindow *path = window.coursePathWindow();
    QVERIFY(path);
    QTreeWidget *stages = path->stages();
    QCOMPARE(stages->topLevelItemCount(), 4);
    QCOMPARE(stages->topLevelItem(0)->text(0), QStringLiteral("▶ 横区"));
    // The triangle is only a visual mark, so the accessible text states the same in words.
    QCOMPARE(stages->topLevelItem(0)->data(0, Qt::AccessibleTextRole).toString(), QStringLiteral("横区，正在学"));
    QCOMPARE(stages->topLevelItem(1)->text(0), QStringLiteral("竖区"));
    QVERIFY(stages->topLevelItem(0)->text(3).contains(QStringLiteral("还没开始")));
    QCOMPARE(stages->currentItem(), stages->topLevelItem(0));
    const auto *summary = path->findChild<QLabel *>(QStringLiteral("labCourseSummary"));
    QVERIFY(summary);
    QCOMPARE(summary->text(), QStringLiteral("正在学：横区，接下来：竖区"));

    // Down twice and Enter: 全部字根 is practised and the course moves on.
    QTest::keyClick(stages, Qt::Key_Down);
    // Row 0 to 1 to 2: the second stage, 竖区, is passed over without being practised.
    QTest::keyClick(stages, Qt::Key_Down);
    QTest::keyClick(stages, Qt::Key_Return);
    QCOMPARE(window.controller().chosenSet(), kAll);
    QCOMPARE(window.controller().settings().progress.courseStage, kAll);
    // The selection must still be on row 2 here, since the next Down is expected to reach row 3.
    QCOMPARE(stages->currentItem()->text(0), QStringLiteral("▶ 全部字根"));
    const auto *chooser = window.findChild<QComboBox *>(QStringLiteral("comboBox"));
    QCOMPARE(chooser->currentText(), QStringLiteral("▶ 全部字根"));

    // The texts' stage starts on the library's first text.
    QTest::keyClick(stages, Qt::Key_Down);
    QCOMPARE(stages->currentItem()->text(0), QStringLiteral("文章"));
    QTest::keyClick(stages, Qt::Key_Return);
    // The chosen set is the text's file name with its suffix, not the stage name 文章 shown in the
    // tree.
    QCOMPARE(window.controller().chosenSet(), QStringLiteral("静夜思.text"));
}

QTEST_MAIN(tst_CourseWindow)
#include "tst_coursewindow.moc"
