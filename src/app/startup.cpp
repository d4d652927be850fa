#include "app/startup.h"
#include "app/workingfolder.h"

#include "dialogs/frmmessagebox.h"
#include "settings/appsettings.h"
#include "frame/language.h"
#include "frame/skin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QToolTip>

namespace Startup {

namespace {

// The forms name Microsoft YaHei, which other systems do not have: fall back
// to the CJK sans fonts they usually carry.
void substituteFormFont()
{
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"),
                               {QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei"),
                                QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC")});
}

// The forms are drawn in 10 pt 微软雅黑. As the application's font every
// widget is built in it; a style sheet on a form would make Qt lay the form
// out in the toolkit's font first and again in the sheet's at polish. What
// never had the forms' font keeps the toolkit's: the tool tips.
// (The context menu sets it on itself; its sibling, the code field's edit
// menu, always had the forms' font.)
void useFormFont()
{
    // What the application's font was before: the same every time.
    const QFont toolkitFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Setting the application's font or style sheet (the skin) clears the
    // fonts set per class: they go last.
    QApplication::setFont(QFont(QStringLiteral("微软雅黑"), 10));
    QToolTip::setFont(toolkitFont);
}

} // namespace

void drawWithoutOpenGL()
{
    // The windows are painted with QPainter into raster surfaces. On X11 Qt
    // would still load its GLX integration, and with it the machine's OpenGL
    // driver, to choose each window's visual: more than the whole rest of
    // start-up costs, for nothing the program draws. Wayland and other
    // platforms never read this; a value the user set wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

void beforeApplication()
{
    drawWithoutOpenGL();
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void enterWorkingFolder()
{
    const std::optional<QString> perUser = WorkingFolder::perUserFolder();
    if (!perUser)
        return;
    const QString chosen = WorkingFolder::choose(
        {QDir::currentPath(), QCoreApplication::applicationDirPath(), *perUser});
    // Where it cannot be made the program stays where it is: saving the
    // settings then says where it failed.
    if (QDir(chosen) != QDir::current())
        WorkingFolder::enter(chosen);
}

Settings prepare(QApplication &)
{
    // Every window's icon, on Windows too, where IDI_ICON1 is the same
    // picture for the file itself.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kerudo.png")));
    substituteFormFont();

    const Settings settings = AppSettings::load();
    // Until the learner chooses, the system's locale decides.
    Language::apply(Language::resolve(settings.language));
    Skin::applySkin(settings.skin);
    useFormFont();
    return settings;
}

QString firstCopyDoesNotAnswerText()
{
    return QCoreApplication::translate("Startup",
                                       "Kerudo 似乎已在运行，却没有回应，它的窗口没能调到前面。"
                                       "请关闭正在运行的 Kerudo 后再打开；若它并未运行，请稍后再试。");
}

void tellFirstCopyDoesNotAnswer()
{
    frmMessageBox box;
    box.setMessage(firstCopyDoesNotAnswerText(), frmMessageBox::Information);
    box.exec();
}

} // namespace Startup
