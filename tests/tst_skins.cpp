#include "frame/skin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QString bundledSheet(const QString &skin)
{
    QFile file(QStringLiteral(":/image/%1.css").arg(skin));
    return file.open(QFile::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

QString withoutComments(const QString &sheet)
{
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return QString(sheet).remove(comment);
}

// The selectors of every rule, in sheet order.
QStringList selectors(const QString &sheet)
{
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{[^{}]*\\}"));
    QStringList found;
    auto matches = rule.globalMatch(withoutComments(sheet));
    while (matches.hasNext())
        found.append(matches.next().captured(1).trimmed());
    return found;
}

// The rule with the given number (counting from 1), as written.
QString ruleText(const QString &sheet, int number)
{
    static const QRegularExpression rule(QStringLiteral("[^{}]+\\{[^{}]*\\}"));
    auto matches = rule.globalMatch(withoutComments(sheet));
    for (int index = 1; matches.hasNext(); ++index) {
        const QString text = matches.next().captured(0).trimmed();
        if (index == number)
            return text;
    }
    return QString();
}

QString colourless(const QString &sheet)
{
    static const QRegularExpression colour(QStringLiteral("#[0-9A-Fa-f]{6}"));
    return QString(sheet).replace(colour, QStringLiteral("#colour"));
}

// Collects the warnings Qt prints while it is installed.
class WarningCollector final
{
public:
    WarningCollector() { previous = qInstallMessageHandler(collect); }
    ~WarningCollector() { qInstallMessageHandler(previous); }
    Q_DISABLE_COPY(WarningCollector)

    static QStringList warnings;

private:
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings.append(message);
    }
    QtMessageHandler previous;
};

QStringList WarningCollector::warnings;

} // namespace

class tst_Skins : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void sheetCarriesPaletteColour_data();
    void sheetCarriesPaletteColour();
    void skinsDifferOnlyInColours_data();
    void skinsDifferOnlyInColours();
    void rulesKeepTheirExactSpelling_data();
    void rulesKeepTheirExactSpelling();
    void sheetParsesWithoutWarnings_data();
    void sheetParsesWithoutWarnings();
    void textColoursFollowTheSkin_data();
    void textColoursFollowTheSkin();
    void filledLabelsTakeASkinChosenWhileOpen_data();
    void filledLabelsTakeASkinChosenWhileOpen();
    void wrongKeyMarkTakesTheWarningColours_data();
    void wrongKeyMarkTakesTheWarningColours();
    void missingSkinRemovesTheSheet_data();
    void missingSkinRemovesTheSheet();
};

void tst_Skins::cleanup()
{
    qApp->setStyleSheet(QString());
}

void tst_Skins::sheetCarriesPaletteColour_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("colour");
    QTest::newRow("white") << QStringLiteral("white") << QStringLiteral("#F0F0F0");
    QTest::newRow("silvery") << QStringLiteral("silvery") << QStringLiteral("#CFD4D8");
    QTest::newRow("black") << QStringLiteral("black") << QStringLiteral("#F0F0F0");
    QTest::newRow("brown") << QStringLiteral("brown") << QStringLiteral("#D7DBE4");
    QTest::newRow("dev") << QStringLiteral("dev") << QStringLiteral("#CFDDEE");
    QTest::newRow("blue") << QStringLiteral("blue") << QStringLiteral("#EAF7FF");
    QTest::newRow("gray") << QStringLiteral("gray") << QStringLiteral("#F0F0F0");
}

void tst_Skins::sheetCarriesPaletteColour()
{
    QFETCH(QString, skin);
    QFETCH(QString, colour);
    const QString sheet = bundledSheet(skin);
    QVERIFY2(sheet.startsWith(QLatin1String("QPalette{background:") + colour + QLatin1String(";}")),
             qPrintable(sheet.left(40)));

    Skin::applySkin(skin);
    QCOMPARE(qApp->styleSheet(), sheet);
    QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(colour));
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(colour));
}

void tst_Skins::skinsDifferOnlyInColours_data()
{
    QTest::addColumn<QString>("skin");
    for (const QString &skin : Skin::names())
        QTest::newRow(qPrintable(skin)) << skin;
}

void tst_Skins::skinsDifferOnlyInColours()
{
    QFETCH(QString, skin);
    const QString reference = bundledSheet(QStringLiteral("white"));
    const QString sheet = bundledSheet(skin);
    QCOMPARE(selectors(sheet).size(), 71);
    QCOMPARE(selectors(sheet), selectors(reference));
    QCOMPARE(colourless(sheet), colourless(reference));
}

void tst_Skins::rulesKeepTheirExactSpelling_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("radio unchecked, doubled colons") << 27 << QStringLiteral("QRadioButton::indicator::unchecked{");
    QTest::newRow("radio checked, doubled colons") << 28 << QStringLiteral("QRadioButton::indicator::checked{");
    QTest::newRow("corner button, single colon")
        << 65 << QStringLiteral("QHeaderView::section,QTableCornerButton:section{");
    QTest::newRow("transparent vertical scroll bar") << 51 << QStringLiteral("rgba(0,0,0,0%)");
    QTest::newRow("transparent horizontal scroll bar") << 52 << QStringLiteral("rgba(0,0,0,0%)");
    QTest::newRow("handle height without unit") << 53 << QStringLiteral("min-height:20;");
    QTest::newRow("hovered handle height without unit") << 54 << QStringLiteral("min-height:20;");
}

void tst_Skins::rulesKeepTheirExactSpelling()
{
    QFETCH(int, number);
    QFETCH(QString, expected);
    for (const QString &skin : Skin::names()) {
        const QString rule = ruleText(bundledSheet(skin), number);
        QVERIFY2(rule.contains(expected), qPrintable(skin + QLatin1String(": ") + rule));
    }
}

void tst_Skins::sheetParsesWithoutWarnings_data()
{
    skinsDifferOnlyInColours_data();
}

void tst_Skins::sheetParsesWithoutWarnings()
{
    QFETCH(QString, skin);
    WarningCollector collector;
    WarningCollector::warnings.clear();
    Skin::applySkin(skin);
    // Styling happens when widgets are polished and painted.
    QWidget window;
    window.setProperty("Form", true);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("label")));
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QPushButton(QStringLiteral("button")));
    layout->addWidget(new QCheckBox(QStringLiteral("check")));
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
    layout->addWidget(combo);
    layout->addWidget(new QScrollBar(Qt::Vertical));
    QMenu menu;
    menu.addAction(QStringLiteral("entry"))->setCheckable(true);
    menu.addSeparator();
    menu.ensurePolished();
    window.grab();
    menu.grab();
    QVERIFY2(WarningCollector::warnings.isEmpty(), qPrintable(WarningCollector::warnings.join(QLatin1Char('\n'))));
}

void tst_Skins::textColoursFollowTheSkin_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("labelText");
    QTest::addColumn<QString>("faceText");
    QTest::newRow("white") << QStringLiteral("white") << QStringLiteral("#000000") << QStringLiteral("#000000");
    QTest::newRow("silvery") << QStringLiteral("silvery") << QStringLiteral("#000000") << QStringLiteral("#000000");
    // A light window with black labels, but dark faces with light text.
    QTest::newRow("black") << QStringLiteral("black") << QStringLiteral("#000000") << QStringLiteral("#F0F0F0");
    QTest::newRow("brown") << QStringLiteral("brown") << QStringLiteral("#3D3E42") << QStringLiteral("#E7ECF0");
    QTest::newRow("dev") << QStringLiteral("dev") << QStringLiteral("#324C6C") << QStringLiteral("#324C6C");
    QTest::newRow("blue") << QStringLiteral("blue") << QStringLiteral("#386487") << QStringLiteral("#386487");
    QTest::newRow("gray") << QStringLiteral("gray") << QStringLiteral("#000000") << QStringLiteral("#000000");
}

void tst_Skins::textColoursFollowTheSkin()
{
    QFETCH(QString, skin);
    QFETCH(QString, labelText);
    QFETCH(QString, faceText);
    Skin::applySkin(skin);
    QLabel label;
    QPushButton button;
    QLabel title;
    title.setObjectName(QStringLiteral("lab_Title"));
    label.ensurePolished();
    button.ensurePolished();
    title.ensurePolished();
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(labelText));
    QCOMPARE(button.palette().color(QPalette::ButtonText), QColor(faceText));
    QCOMPARE(title.palette().color(QPalette::WindowText), QColor(faceText));
}

void tst_Skins::filledLabelsTakeASkinChosenWhileOpen_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("colour");
    QTest::newRow("white to silvery") << QStringLiteral("white") << QStringLiteral("silvery") << QStringLiteral("#CFD4D8");
    QTest::newRow("silvery to brown") << QStringLiteral("silvery") << QStringLiteral("brown") << QStringLiteral("#D7DBE4");
    QTest::newRow("dev to black") << QStringLiteral("dev") << QStringLiteral("black") << QStringLiteral("#F0F0F0");
}

// A label that fills its own background, as those that change while typing
// do under a skin, paints the new skin's window colour once the learner
// chooses another skin, not the colour it was polished with.
void tst_Skins::filledLabelsTakeASkinChosenWhileOpen()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, colour);
    Skin::applySkin(from);
    QWidget window;
    auto *label = new QLabel(QStringLiteral("字根数:3个"), &window);
    Skin::fillBackgrounds({label});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Skin::applySkin(to);
    QCoreApplication::processEvents();
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(label->backgroundRole()), QColor(colour));
    QCOMPARE(label->grab().toImage().pixelColor(0, 0), QColor(colour));
}

void tst_Skins::wrongKeyMarkTakesTheWarningColours_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("face");
    // The warning colours of resources/skins/colours.csv.
    QTest::newRow("white") << QStringLiteral("white") << QStringLiteral("#D93025") << QStringLiteral("#FDE4E1");
    QTest::newRow("silvery") << QStringLiteral("silvery") << QStringLiteral("#C62828") << QStringLiteral("#F6D5D5");
    QTest::newRow("black") << QStringLiteral("black") << QStringLiteral("#E53935") << QStringLiteral("#FAD4D4");
    QTest::newRow("brown") << QStringLiteral("brown") << QStringLiteral("#B71C1C") << QStringLiteral("#F2D0D3");
    QTest::newRow("dev") << QStringLiteral("dev") << QStringLiteral("#D32F2F") << QStringLiteral("#F7D9DE");
    QTest::newRow("blue") << QStringLiteral("blue") << QStringLiteral("#E0483E") << QStringLiteral("#FFE3E0");
    QTest::newRow("gray") << QStringLiteral("gray") << QStringLiteral("#C62828") << QStringLiteral("#F8DADA");
}

// The code field as the main window has it, drawn with and without the mark
// of a wrong key: the mark shows in the skin's warning colours, and the
// field without it shows none of them.
void tst_Skins::wrongKeyMarkTakesTheWarningColours()
{
    QFETCH(QString, skin);
    QFETCH(QString, border);
    QFETCH(QString, face);
    Skin::applySkin(skin);
    QLineEdit field;
    field.setObjectName(QStringLiteral("lineEdit"));
    field.resize(81, 28);
    const auto drawn = [&field](bool marked) {
        field.setProperty("wrongKey", marked);
        field.style()->unpolish(&field);
        field.style()->polish(&field);
        return field.grab().toImage();
    };
    const QPoint centre(40, 14);
    const QPoint topEdge(40, 0);

    const QImage marked = drawn(true);
    QCOMPARE(marked.pixelColor(centre), QColor(face));
    QCOMPARE(marked.pixelColor(topEdge), QColor(border));
    const QImage plain = drawn(false);
    QVERIFY(plain.pixelColor(centre) != QColor(face));
    QVERIFY(plain.pixelColor(topEdge) != QColor(border));
}

void tst_Skins::missingSkinRemovesTheSheet_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("empty") << QString();
    QTest::newRow("unknown") << QStringLiteral("purple");
    QTest::newRow("other case") << QStringLiteral("White");
    QTest::newRow("file name") << QStringLiteral("white.css");
}

void tst_Skins::missingSkinRemovesTheSheet()
{
    QFETCH(QString, skin);
    // What the application makes of a palette built from an invalid colour;
    // it fills the roles such a palette leaves open from the style.
    QApplication::setPalette(QPalette(QColor()));
    const QPalette fromInvalidColour = QApplication::palette();
    Skin::applySkin(QStringLiteral("silvery"));
    QVERIFY(QApplication::palette() != fromInvalidColour);

    Skin::applySkin(skin);
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(!QApplication::palette().color(QPalette::Button).isValid());
    QCOMPARE(QApplication::palette(), fromInvalidColour);
}

QTEST_MAIN(tst_Skins)
#include "tst_skins.moc"
