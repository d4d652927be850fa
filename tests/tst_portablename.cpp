/*
 * Holds name checks against tables of names, with no files made. Each row of the first table gives
 * a name one verdict, and the test turns that verdict into what the PortableName predicates must
 * answer, so a name is portable exactly when its row says so. The second table passes names to
 * NameRules, once as a set and once as a library, and looks for fixed pieces of text in the
 * messages. The rows share no state, so they can be added, moved or run alone.
 */
#include "common/namerules.h"
#include "library/portablename.h"

#include <QtTest>

// The names a library's files and folders may be made under, so that a
// library made on one system opens on the other; and what the tools that
// make libraries say of the names Windows cannot hold.
class tst_PortableName : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row of the slot with the same name plus _data, so the two
    // names must be changed together.
    void names_data();
    void names();
    void theToolsReportWhatWindowsCannotHold_data();
    void theToolsReportWhatWindowsCannotHold();
};

namespace {

// One cause for each row. The causes have to stay apart in the data: a Device row must hold no
// forbidden character and a Character row must not be a device, since names() also checks the
// answers that must be false.
enum class Verdict { Portable, Character, DotOrBlank, Device, NoName };

} // namespace
// Lets the enum travel through addColumn and QFETCH, which keep row values by their meta-type. The
// macro specialises a Qt template, so it stands at global scope and not in the unnamed namespace.
Q_DECLARE_METATYPE(Verdict)

void tst_PortableName::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Verdict>("verdict");
    QTest::newRow("Chinese") << QStringLiteral("常用字500") << Verdict::Portable;
    QTest::newRow("blanks inside") << QStringLiteral("Cangjie basics") << Verdict::Portable;
    QTest::newRow("a set file") << QStringLiteral("常用字.txt") << Verdict::Portable;
    QTest::newRow("a text") << QStringLiteral("静夜思.text") << Verdict::Portable;
    QTest::newRow("dots inside") << QStringLiteral("v1.2 set") << Verdict::Portable;
    QTest::newRow("a leading blank") << QStringLiteral(" 字根") << Verdict::Portable;
    QTest::newRow("a device's name inside a longer one") << QStringLiteral("CONSOLE") << Verdict::Portable;
    QTest::newRow("a device's name after a dot") << QStringLiteral("my.con") << Verdict::Portable;
    QTest::newRow("a port past nine") << QStringLiteral("COM10") << Verdict::Portable;
    QTest::newRow("a port of no number") << QStringLiteral("LPTX") << Verdict::Portable;
    QTest::newRow("a near miss") << QStringLiteral("NULL") << Verdict::Portable;
    QTest::newRow("empty") << QString() << Verdict::NoName;
    QTest::newRow("the folder itself") << QStringLiteral(".") << Verdict::NoName;
    QTest::newRow("the folder above") << QStringLiteral("..") << Verdict::NoName;
    // The rows are made from the list itself, so a character added to it is tried here without a
    // change to the table.
    const QString forbidden = PortableName::forbiddenCharacters();
    for (const QChar c : forbidden)
        QTest::addRow("holding %s", qPrintable(QString(c))) << QStringLiteral("字%1根").arg(c) << Verdict::Character;
    QTest::newRow("holding a tab") << QStringLiteral("字\t根") << Verdict::Character;
    QTest::newRow("holding a line break") << QStringLiteral("字\n根") << Verdict::Character;
    QTest::newRow("holding U+0001") << QStringLiteral("字") + QChar(1) << Verdict::Character;
    QTest::newRow("a trailing dot") << QStringLiteral("字根.") << Verdict::DotOrBlank;
    QTest::newRow("a trailing blank") << QStringLiteral("字根 ") << Verdict::DotOrBlank;
    QTest::newRow("trailing dots and blanks") << QStringLiteral("字根. .") << Verdict::DotOrBlank;
    for (const char *device : {"CON", "PRN", "AUX", "NUL", "COM0", "COM1", "COM9", "LPT0", "LPT1", "LPT9"})
        QTest::addRow("the device %s", device) << QString::fromLatin1(device) << Verdict::Device;
    QTest::newRow("a device in small letters") << QStringLiteral("nul") << Verdict::Device;
    QTest::newRow("a device in mixed letters") << QStringLiteral("Com3") << Verdict::Device;
    // What counts is the part before the first dot, without the blanks at its end: "nul.tar.gz"
    // comes down to nul and "aux  .text" to aux.
    QTest::newRow("a device with an extension") << QStringLiteral("CON.txt") << Verdict::Device;
    QTest::newRow("a device with two extensions") << QStringLiteral("nul.tar.gz") << Verdict::Device;
    QTest::newRow("a device with blanks before the extension") << QStringLiteral("aux  .text") << Verdict::Device;
    // Windows reserves COM and LPT with the superscript digits one to three just as it does with
    // the plain ones.
    QTest::newRow("a port numbered by a superscript one") << QStringLiteral("COM") + QChar(0x00B9) << Verdict::Device;
    QTest::newRow("a port numbered by a superscript two") << QStringLiteral("lpt") + QChar(0x00B2) << Verdict::Device;
    QTest::newRow("a port numbered by a superscript three") << QStringLiteral("LPT") + QChar(0x00B3) << Verdict::Device;
}

void tst_PortableName::names()
{
    QFETCH(QString, name);
    QFETCH(Verdict, verdict);
    // These three comparisons bind in both directions. For "CON.txt" the name must not be
    // portable, no forbidden character may be found, and it must be a device.
    QCOMPARE(PortableName::isPortable(name), verdict == Verdict::Portable);
    QCOMPARE(!PortableName::forbiddenCharacterIn(name).isNull(), verdict == Verdict::Character);
    QCOMPARE(PortableName::isDeviceName(name), verdict == Verdict::Device);
    // Checked in one direction only, because the rows "." and ".." end in a dot too but carry
    // NoName.
    if (verdict == Verdict::DotOrBlank)
        QVERIFY(PortableName::endsInDotOrBlank(name));
    // The character found is either in the list or a control character; tab, line break and U+0001
    // fall under the second.
    if (verdict == Verdict::Character)
        QVERIFY(PortableName::forbiddenCharacters().contains(PortableName::forbiddenCharacterIn(name))
                || PortableName::forbiddenCharacterIn(name).category() == QChar::Other_Control);
}

void tst_PortableName::theToolsReportWhatWindowsCannotHold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saying"); // what the tools' message holds
    QTest::newRow("a trailing dot") << QStringLiteral("哲理类.") << "ending in a dot or a blank";
    QTest::newRow("a trailing blank") << QStringLiteral("哲理类 ") << "ending in a dot or a blank";
    QTest::newRow("CON") << QStringLiteral("CON") << "names a device";
    QTest::newRow("com1") << QStringLiteral("com1") << "names a device";
    QTest::newRow("NUL with an extension") << QStringLiteral("NUL.x") << "names a device";
    QTest::newRow("a colon") << QStringLiteral("a:b") << "cannot hold \":\"";
    QTest::newRow("an asterisk") << QStringLiteral("a*b") << "cannot hold \"*\"";
}

void tst_PortableName::theToolsReportWhatWindowsCannotHold()
{
    QFETCH(QString, name);
    QFETCH(QString, saying);
    // The same name is asked about in both roles. Each message must hold the row's text and also
    // its own word, "set" or "library", so mixed-up wording would show.
    const QString set = NameRules::setNameProblem(name);
    const QString library = NameRules::libraryNameProblem(name);
    QVERIFY2(set.contains(saying) && set.contains(QLatin1String("set")), qPrintable(set));
    QVERIFY2(library.contains(saying) && library.contains(QLatin1String("library")), qPrintable(library));
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_PortableName)
#include "tst_portablename.moc"
