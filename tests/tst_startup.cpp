/*
 * Checks what preparing the application does to the running QApplication: style sheet, palette,
 * fonts, translated texts and window icon, and how the OpenGL choice is made through the
 * environment. A Fixture comes first in each test of prepare, with settings written to it where
 * the case needs them, and prepare is called after that. All tests share the one application
 * object, so a skin or font set by an earlier row is still there when the next one prepares again.
 */
#include "app/startup.h"
#include "fixture.h"
#include "frame/skin.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QToolTip>
#include <QtTest>

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void rememberedSkin_data();
    void rememberedSkin();
    void toolkitTextsAreChinese();
    void windowIconComesFromTheBundle();
    void formsHaveTheirFontToolTipsTheToolkits();
    void openGlIsLeftOffUnlessTheUserChoseIt_data();
    void openGlIsLeftOffUnlessTheUserChoseIt();
};

void tst_Startup::rememberedSkin_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("sheetStart");
    QTest::addColumn<QColor>("palette");
    QTest::addColumn<QString>("skin");

    QTest::newRow("no settings file") << QByteArray() << "QPalette{background:#CFD4D8;}" << QColor("#CFD4D8")
                                      << "silvery";
    QTest::newRow("remembered skin") << QByteArray("[AppConfig]\nStyle=dev\n") << "QPalette{background:#CFDDEE;}"
                                     << QColor("#CFDDEE") << "dev";
    // A settings file without the key is not treated like a missing file: no default skin is
    // filled in. An unknown name in the next row is likewise kept as the skin although no sheet
    // goes with it.
    QTest::newRow("no Style key") << QByteArray("[AppConfig]\nX=3\n") << "" << QColor() << "";
    QTest::newRow("unknown skin") << QByteArray("[AppConfig]\nStyle=purple\n") << "" << QColor() << "purple";
}

void tst_Startup::rememberedSkin()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, sheetStart);
    QFETCH(QColor, palette);
    Fixture fixture;
    // Without this write the fixture has no CONFIG, which is the state of a first start.
    if (!settings.isEmpty())
        fixture.writeSettings(settings);
    const QByteArray before = fixture.settingsBytes();

    // The settings it gives are the ones whose skin it applied.
    QTEST(Startup::prepare(*qApp).skin, "skin");

    if (sheetStart.isEmpty())
        QVERIFY(qApp->styleSheet().isEmpty());
    else
        QVERIFY2(qApp->styleSheet().startsWith(sheetStart), qPrintable(qApp->styleSheet().left(40)));
    // QPalette built from one colour uses it for both the button and the window, so both roles are
    // compared with a palette made the same way.
    QCOMPARE(QApplication::palette().color(QPalette::Button), QPalette(palette).color(QPalette::Button));
    QCOMPARE(QApplication::palette().color(QPalette::Window), QPalette(palette).color(QPalette::Window));
    // Preparing only reads: the bytes are unchanged, and the check below shows that no CONFIG
    // appears where there was none.
    QCOMPARE(fixture.settingsBytes(), before);
    QCOMPARE(QDir(fixture.path()).exists(QStringLiteral("CONFIG")), !settings.isEmpty());
}

// Qt's own catalogue comes from the bundle for the language the settings
// chose, whatever language the system speaks.
void tst_Startup::toolkitTextsAreChinese()
{
    Fixture fixture;
    fixture.writeSettings(QByteArray("[AppConfig]\nLang=zh_CN\n"));
    Startup::prepare(*qApp);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("撤消(&U)"));
}

void tst_Startup::windowIconComesFromTheBundle()
{
    Fixture fixture;
    Startup::prepare(*qApp);
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    // An icon hands back a smaller pixmap when it has no image that large, so the size shows that
    // the bundle holds a big enough one.
    QCOMPARE(icon.pixmap(48, 48).size(), QSize(48, 48));
}

// The forms take 10 pt 微软雅黑 from the application; tool tips never had it. Every test function prepares again: what the toolkit
// had must not be taken from the font set the time before.
void tst_Startup::formsHaveTheirFontToolTipsTheToolkits()
{
    Fixture fixture;
    Startup::prepare(*qApp);
    QWidget form;
    QLabel caption(&form);
    QCOMPARE(caption.font().family(), QStringLiteral("微软雅黑"));
    QCOMPARE(caption.font().pointSize(), 10);

    const QFont toolkit = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // If the toolkit's font were the forms' font too, the comparisons of the tool tip font would
    // prove nothing.
    QVERIFY(toolkit.family() != QStringLiteral("微软雅黑"));
    QCOMPARE(QToolTip::font(), toolkit);
    // Choosing another skin while running keeps it so.
    Skin::applySkin(QStringLiteral("black"));
    QCOMPARE(QToolTip::font(), toolkit);
}

void tst_Startup::openGlIsLeftOffUnlessTheUserChoseIt_data()
{
    QTest::addColumn<bool>("userChose");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("not chosen") << false << QByteArray() << QByteArray("none");
    QTest::newRow("GLX chosen") << true << QByteArray("xcb_glx") << QByteArray("xcb_glx");
    QTest::newRow("EGL chosen") << true << QByteArray("xcb_egl") << QByteArray("xcb_egl");
}

void tst_Startup::openGlIsLeftOffUnlessTheUserChoseIt()
{
    QFETCH(bool, userChose);
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, expected);
    const char *name = "QT_XCB_GL_INTEGRATION";
    const QByteArray before = qgetenv(name);
    // An unset variable and an empty one both read as empty bytes, so this is needed to put back
    // the right state.
    const bool wasSet = qEnvironmentVariableIsSet(name);
    if (userChose)
        qputenv(name, chosen);
    else
        qunsetenv(name);

    Startup::drawWithoutOpenGL();
    const QByteArray after = qgetenv(name);

    // The environment belongs to the whole process. It is restored before the comparison because a
    // failing QCOMPARE returns at once and would leave the changed value to later tests.
    if (wasSet)
        qputenv(name, before);
    else
        qunsetenv(name);
    QCOMPARE(after, expected);
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
