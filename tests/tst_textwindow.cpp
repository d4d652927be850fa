#include "fixture.h"
#include "modaldriver.h"
#include "practicewindow.h"
#include "library/programsets.h"
#include "texts/segmentbar.h"
#include "texts/textlayout.h"
#include "texts/textview.h"
#include "texts/textwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QLabel>
#include <QtTest>

// The window a text is typed in: its lines, its marks, the figures, and the
// summary at the end; the keys come from the practice window's code field.
class tst_TextWindow : public QObject
{
    Q_OBJECT

private slots:
    void linesBreak_data();
    void linesBreak();
    void aTextIsTypedFromThePracticeWindow();
    void theViewMarksWhatWasTyped();
    void theViewScrollsWithTheTyping();
    void theWayShowsUnderTheComingText();
    void theFiguresAlwaysShowWhole_data();
    void theFiguresAlwaysShowWhole();
    void aKeyDoesNotLayTheWindowOut();
    void theSummaryOffersTheHardCharacters_data();
    void theSummaryOffersTheHardCharacters();
    void segmentsAreTypedWithTheirKeys();
    void theBarCollectsWhatWasMissed();
    void ctrlVPastesAText();
};

namespace {

const QString kText = QStringLiteral("静夜思.text");

// In 常用字 the full code comes first and a shorter one may follow. The default text has ten
// characters with codes, besides its two punctuation marks and two line ends, and the keys and
// figures in the tests rest on these codes.
void addLibrary(const Fixture &fixture, const QByteArray &text = "床前明月光，\n疑是地上霜。\n")
{
    fixture.addSet(QStringLiteral("全部字根"), {"a日.png"});
    fixture.addFile(QStringLiteral("字根/常用字.txt"), "床\tysi\n前\tueju ue\n明\tjeg je\n月\teeee eee\n光\tiqb iq\n"
                                                       "疑\txtdh\n是\tjghu j\n地\tfbn f\n上\thhgg h\n霜\tfshf\n");
    fixture.addFile(QStringLiteral("字根/常用词.txt"), "明月\tjeee\n");
    fixture.addFile(QStringLiteral("字根/") + kText, text);
}

Settings choosing(const QString &set)
{
    // The practice window starts with the set named here, so a test that passes the text finds the
    // text window open without choosing it.
    Settings settings;
    settings.progress.practisedSet = set;
    return settings;
}

// Types keys in the code field, '_' standing for the space bar.
void type(PracticeWindow &practice, const QString &keys)
{
    for (QChar key : keys) {
        if (key == QLatin1Char('_'))
            practice.press(Qt::Key_Space, QStringLiteral(" "));
        else
            practice.type(QString(key));
    }
}

// Shows the practice window, then the text window beside it once it shows;
// null when there is none or it does not show.
TextWindow *shownTextWindow(PracticeWindow &practice)
{
    practice.showActive();
    TextWindow *window = practice.window.textWindow();
    return window && QTest::qWaitFor([window] { return window->isVisible(); }) ? window : nullptr;
}

// Counts the layout requests that reach the watched widgets.
class LayoutRequests final : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

// Whether the rectangle of image holds a pixel of exactly colour.
bool holds(const QImage &image, const QRect &rect, const QColor &colour)
{
    // bottom() and right() are the last row and column inside a QRect, hence the <=. A default
    // QRect ends at -1, so no pixel is read and the answer is false; finding a colour absent means
    // something only while the character is in view.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

// Whether the rectangle holds a pixel near colour: the small letters of a
// code are drawn smoothed, so few of their pixels are exactly the pen's.
bool holdsNear(const QImage &image, const QRect &rect, const QColor &colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= 40 && std::abs(pixel.green() - colour.green()) <= 40
                && std::abs(pixel.blue() - colour.blue()) <= 40)
                return true;
        }
    }
    return false;
}

} // namespace

void tst_TextWindow::linesBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("starts");

    // A line end belongs to the line it closes, and after the last one an empty line follows: the
    // lines cover 0 to 2 and 3 to 5, and the third starts at 6, the text's length.
    QTest::newRow("line ends") << "床前\n明月\n" << 40 << QList<int>{0, 3, 6};
    QTest::newRow("a wide character takes two half cells") << "床前明月光" << 4 << QList<int>{0, 2, 4};
    // a, b and 床 take 1 + 1 + 2 = 4 half cells and fill the line, so c starts the next at 3.
    QTest::newRow("ASCII takes one") << "ab床cd" << 4 << QList<int>{0, 3};
    // U+20000 takes two QChars and two half cells. 床 and the first pair fill the width with three
    // QChars; a start at 2 would cut the pair in half.
    QTest::newRow("a pair of surrogates stays together")
        << QString::fromUcs4(U"床\U00020000\U00020000") << 4 << QList<int>{0, 3};
    // A character wider than the line still gets a line, or the layout could not move on.
    QTest::newRow("too narrow: one character a line") << "床前" << 1 << QList<int>{0, 1};
    QTest::newRow("empty") << "" << 10 << QList<int>{0};
}

void tst_TextWindow::linesBreak()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    TextLayout layout;
    layout.layOut(text, width);
    QList<int> starts;
    for (int line = 0; line < layout.lineCount(); ++line)
        starts << layout.lineStart(line);
    // QTEST fetches the expected column by itself, which leaves the name starts free for the list
    // built here.
    QTEST(starts, "starts");
    // The place behind the last character has to have a line too, as typing ends there.
    QCOMPARE(layout.lineOf(int(text.size())), layout.lineCount() - 1);
}

void tst_TextWindow::aTextIsTypedFromThePracticeWindow()
{
    Fixture fixture;
    addLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot(), choosing(QStringLiteral("常用字")));
    practice.showActive();
    QCOMPARE(practice.sets->itemText(practice.sets->findData(kText)), QStringLiteral("文章：静夜思"));
    QVERIFY(!practice.window.textWindow());
    practice.choose(kText);
    TextWindow *window = practice.window.textWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // The code field keeps the keyboard.
    QVERIFY(practice.codeField->hasFocus());
    QVERIFY(practice.hint->text().contains(QStringLiteral("ysi")));
    QVERIFY(window->counts()->text().contains(QStringLiteral("进度 0/10")));

    practice.type(QStringLiteral("ysi"));
    QVERIFY(practice.hint->text().contains(QStringLiteral("ueju")));
    QVERIFY2(window->counts()->text().contains(QStringLiteral("进度 1/10")), qPrintable(window->counts()->text()));
    QCOMPARE(practice.position->text(), QStringLiteral("当前字词:第2个"));

    // Another set closes the window.
    practice.choose(QStringLiteral("常用字"));
    QTRY_VERIFY(!practice.window.textWindow());
}

void tst_TextWindow::theViewMarksWhatWasTyped()
{
    Fixture fixture;
    addLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot(), choosing(kText));
    practice.showActive();
    type(practice, QStringLiteral("yxsi")); // 床 after a wrong key
    type(practice, QStringLiteral("ue_"));  // 前 without
    type(practice, QStringLiteral("je"));   // on the way to 明
    TextView *view = practice.window.textWindow()->view();
    QTRY_VERIFY(view->isVisible());
    // The keys go to the practice window: the text window is not the active
    // one, and the palette shows an inactive window's highlight in the colour
    // of its background, as Windows' own does.
    QVERIFY(!view->isActiveWindow());
    QPalette windowsLike = view->palette();
    windowsLike.setColor(QPalette::Inactive, QPalette::Highlight, windowsLike.color(QPalette::Active, QPalette::Window));
    windowsLike.setColor(QPalette::Inactive, QPalette::HighlightedText, windowsLike.color(QPalette::Active, QPalette::Text));
    view->setPalette(windowsLike);
    const QImage image = view->grab().toImage();
    const QColor highlight = windowsLike.color(QPalette::Active, QPalette::Highlight);
    QVERIFY(highlight != windowsLike.color(QPalette::Active, QPalette::Window));
    QVERIFY(holds(image, view->characterRect(0), TextView::wrongColour()));
    QVERIFY(!holds(image, view->characterRect(1), TextView::wrongColour()));
    QVERIFY(!holds(image, view->characterRect(1), highlight));
    QVERIFY(holds(image, view->characterRect(2), highlight));
    type(practice, QStringLiteral("g"));
    const QImage after = view->grab().toImage();
    QVERIFY(!holds(after, view->characterRect(2), highlight));
    QVERIFY(holds(after, view->characterRect(3), highlight));
}

void tst_TextWindow::theViewScrollsWithTheTyping()
{
    Fixture fixture;
    // A hundred lines of 床.
    addLibrary(fixture, QByteArray("床\n").repeated(100));
    PracticeWindow practice(fixture.libraryRoot(), choosing(kText));
    practice.showActive();
    TextView *view = practice.window.textWindow()->view();
    QCOMPARE(view->firstLine(), 0);
    for (int i = 0; i < 10; ++i)
        practice.type(QStringLiteral("ysi"));
    // The line being typed stays second from the top.
    QCOMPARE(view->firstLine(), 9);
    QVERIFY(view->characterRect(20).isValid());
    QVERIFY(!view->characterRect(0).isValid());
}

// 词提: the shortest way's codes under the text, coloured by their length,
// planned anew from the place reached; nothing of it with the hint off.
void tst_TextWindow::theWayShowsUnderTheComingText()
{
    Fixture fixture;
    addLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot(), choosing(kText));
    QVERIFY(shownTextWindow(practice));
    TextView *view = practice.window.textWindow()->view();
    QVERIFY(view->isWayShown());
    // 床 ysi, 前 ue and the space, the word 明月 jeee, 光 iqb.
    QImage image = view->grab().toImage();
    QVERIFY(holdsNear(image, view->wayRect(0), TextView::wayColour(3)));
    QVERIFY(holdsNear(image, view->wayRect(1), TextView::wayColour(2)));
    const QRect word = view->wayRect(2);
    QVERIFY(holdsNear(image, word, TextView::wayColour(4)));
    QVERIFY(!view->wayRect(3).isValid()); // inside the word
    const QRect under明(view->characterRect(2).left(), word.top(), view->characterRect(2).width(), word.height());
    QVERIFY(holdsNear(image, under明, TextView::wayColour(4)));

    // 明 typed alone: the way goes on from 月, and nothing shows under what was typed.
    type(practice, QStringLiteral("ysiue_je_"));
    QCOMPARE(practice.controller.text()->place(), 3);
    image = view->grab().toImage();
    QVERIFY(!view->wayRect(0).isValid());
    QVERIFY(view->wayRect(3).isValid());
    QVERIFY(holdsNear(image, view->wayRect(3), TextView::wayColour(4)));
    QVERIFY(!holdsNear(image, under明, TextView::wayColour(4)));

    practice.hintSwitch->click();
    QVERIFY(!view->isWayShown());
    image = view->grab().toImage();
    // The lines below the one typed hold no code; the highlight may be as blue as two keys.
    const int belowTop = view->characterRect(3).bottom() + 1;
    const QRect below(0, belowTop, image.width(), image.height() - belowTop);
    QCOMPARE(view->characterRect(8).top(), below.top());
    for (int keys = 1; keys <= 4; ++keys)
        QVERIFY(!holdsNear(image, below, TextView::wayColour(keys)));
}

void tst_TextWindow::theFiguresAlwaysShowWhole_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("the window's font") << 0;
    // Figures far wider than the window: it makes room for them.
    QTest::newRow("a font too large for the window") << 30;
}

void tst_TextWindow::theFiguresAlwaysShowWhole()
{
    QFETCH(int, pointSize);
    Fixture fixture;
    addLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot(), choosing(kText));
    TextWindow *window = shownTextWindow(practice);
    QVERIFY(window);
    QLabel *figures = window->figures();
    type(practice, QStringLiteral("ysi"));
    if (pointSize > 0) {
        QFont font = figures->font();
        font.setPointSize(pointSize);
        figures->setFont(font);
    }
    for (const QString &keys : {QStringLiteral("ue_"), QStringLiteral("jeg"), QStringLiteral("x")}) {
        type(practice, keys);
        QCoreApplication::processEvents();
        for (QLabel *label : {figures, window->counts()}) {
            QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(QStringLiteral("%1 px for %2").arg(label->width()).arg(label->text())));
            QVERIFY(label->height() >= label->sizeHint().height());
        }
    }
}

// The figures change at every key; once the window is laid out, their
// label keeps its place and a key asks for no layout.
void tst_TextWindow::aKeyDoesNotLayTheWindowOut()
{
    Fixture fixture;
    addLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot(), choosing(kText));
    TextWindow *window = shownTextWindow(practice);
    QVERIFY(window);
    type(practice, QStringLiteral("ysi"));
    QCoreApplication::processEvents();
    const QString before = window->figures()->text();
    // A label that asks for room asks the layout of the box it is in.
    LayoutRequests requests;
    window->figures()->parentWidget()->installEventFilter(&requests);
    type(practice, QStringLiteral("ue_"));
    QCoreApplication::processEvents();
    QVERIFY(window->figures()->text() != before);
    QCOMPARE(requests.count, 0);
}

void tst_TextWindow::theSummaryOffersTheHardCharacters_data()
{
    QTest::addColumn<Exit>("exit");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("yes: the hard characters as a set") << Exit::click("btnOk") << ProgramSets::wrongCollection;
    QTest::newRow("no: the text stays") << Exit::click("btnCancel") << kText;
}

void tst_TextWindow::theSummaryOffersTheHardCharacters()
{
    QFETCH(Exit, exit);
    Fixture fixture;
    addLibrary(fixture, "床前");
    PracticeWindow practice(fixture.libraryRoot(), choosing(kText));
    practice.showActive();
    // The driver has to be ready before the keys: the last one ends the text and opens the
    // summary, which would wait for an answer.
    ModalDriver driver({ModalDriver::leaveBy(exit)});
    // ysi types 床. 前 gets its short code ue and a space with a wrong x in between, so it alone is
    // listed as missed.
    type(practice, QStringLiteral("ysiuxe_"));
    QTRY_COMPARE(driver.sightings.size(), 1);
    const QString message = driver.sightings.first().message;
    for (const char *part : {"《静夜思》打完了", "2 个字", "按错过键的字：前", "最慢的字："})
        QVERIFY2(message.contains(QString::fromUtf8(part)), qPrintable(message));
    QFETCH(QString, chosen);
    QTRY_COMPARE(practice.controller.chosenSet(), chosen);
}

// A text in segments of six: the summary of the first with its result
// line, then the second by itself; F3 types it again, F4 goes back to the
// first, Ctrl+C copies the result line, and the length set in the window
// is remembered.
void tst_TextWindow::segmentsAreTypedWithTheirKeys()
{
    Fixture fixture;
    addLibrary(fixture);
    Settings settings = choosing(kText);
    settings.texts.segmentLength = 6;
    PracticeWindow practice(fixture.libraryRoot(), settings);
    TextWindow *window = shownTextWindow(practice);
    QVERIFY(window);
    SegmentBar *bar = window->segmentBar();
    QCOMPARE(bar->caption()->text(), QStringLiteral("第 1/2 段，第 1 遍"));
    QVERIFY(!bar->copyButton()->isEnabled());
    ModalDriver driver({ModalDriver::leaveBy(Exit::click("btnOk"))});
    type(practice, QStringLiteral("ysiue_jeeeiqb"));
    QTRY_COMPARE(driver.sightings.size(), 1);
    const QString message = driver.sightings.first().message;
    QVERIFY2(message.contains(QStringLiteral("第 1/2 段，第 1 遍")) && message.contains(QStringLiteral("第1段 速度"))
                 && message.contains(QStringLiteral(" Kerudo")),
             qPrintable(message));
    // Goes on by itself with the next segment, laid out anew.
    QTRY_COMPARE(practice.controller.textSegment(), 1);
    QCOMPARE(practice.controller.text()->character(), QStringLiteral("疑"));
    QCOMPARE(bar->caption()->text(), QStringLiteral("第 2/2 段，第 1 遍"));

    practice.codeField->setFocus();
    QGuiApplication::clipboard()->clear();
    practice.press(Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), practice.controller.textResultLine());
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("第1段 ")));

    type(practice, QStringLiteral("xtdh"));
    practice.press(Qt::Key_F3, QString());
    QCOMPARE(practice.controller.text()->place(), 0);
    QCOMPARE(bar->caption()->text(), QStringLiteral("第 2/2 段，第 2 遍"));
    practice.press(Qt::Key_F4, QString());
    QCOMPARE(practice.controller.textSegment(), 0);
    QCOMPARE(bar->caption()->text(), QStringLiteral("第 1/2 段，第 1 遍"));

    bar->lengthBox()->setValue(0);
    QCOMPARE(practice.controller.textSegmentCount(), 1);
    QCOMPARE(practice.settings().texts.segmentLength, 0);
    QCOMPARE(bar->caption()->text(), QStringLiteral("第 1/1 段，第 1 遍"));
}

// A segment that took more keys than the shortest way: the summary says
// where they go, 收进可省键词 puts them in 可省键词 once, and is off again.
void tst_TextWindow::theBarCollectsWhatWasMissed()
{
    Fixture fixture;
    addLibrary(fixture, "床明月前");
    PracticeWindow practice(fixture.libraryRoot(), choosing(kText));
    TextWindow *window = shownTextWindow(practice);
    QVERIFY(window);
    QPushButton *collect = window->segmentBar()->collectButton();
    QVERIFY(!collect->isEnabled());
    ModalDriver driver({ModalDriver::leaveBy(Exit::click("btnCancel"))});
    type(practice, QStringLiteral("ysije_eeeeueju"));
    QTRY_COMPARE(driver.sightings.size(), 1);
    QVERIFY2(driver.sightings.first().message.contains(QStringLiteral("「可省键词」")),
             qPrintable(driver.sightings.first().message));
    QTRY_VERIFY(collect->isEnabled());
    collect->click();
    QCOMPARE(practice.settings().progress.missedWays, QStringLiteral("常用词/明月|常用字/前|"));
    QVERIFY(!collect->isEnabled());
    QCOMPARE(practice.controller.chosenSet(), kText);
}

// Ctrl+V in the code field: a text on the clipboard is typed at once in
// the text window; a picture is told once and changes nothing.
void tst_TextWindow::ctrlVPastesAText()
{
    Fixture fixture;
    addLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot(), choosing(QStringLiteral("常用字")));
    practice.showActive();
    QGuiApplication::clipboard()->setImage(QImage(8, 8, QImage::Format_RGB32));
    {
        ModalDriver driver({ModalDriver::leaveBy(Exit::click("btnOk"))});
        practice.press(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        QTRY_COMPARE(driver.sightings.size(), 1);
        QVERIFY2(driver.sightings.first().message.contains(QStringLiteral("剪贴板里没有文字")),
                 qPrintable(driver.sightings.first().message));
    }
    QCOMPARE(practice.controller.chosenSet(), QStringLiteral("常用字"));

    QGuiApplication::clipboard()->setText(QStringLiteral("明月光"));
    practice.press(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    QVERIFY(practice.controller.isTextChosen());
    QVERIFY(practice.controller.textName().startsWith(QStringLiteral("粘贴 ")));
    TextWindow *window = practice.window.textWindow();
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(practice.controller.text()->text(), QStringLiteral("明月光\n"));
    QCOMPARE(practice.sets->currentData().toString(), practice.controller.textName());
}

QTEST_MAIN(tst_TextWindow)
#include "tst_textwindow.moc"
