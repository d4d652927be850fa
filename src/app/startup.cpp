#include "app/startup.h"

#include "settings/appsettings.h"
#include "frame/skin.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QTranslator>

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

} // namespace

void beforeApplication()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

Settings prepare(QApplication &app)
{
    // Without the catalogue the toolkit's own texts stay English.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/image/qt_zh_CN.qm")))
        QApplication::installTranslator(translator);

#ifndef Q_OS_WIN
    // On Windows the icon resource IDI_ICON1 serves every window.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kerudo.png")));
#endif
    substituteFormFont();

    const Settings settings = AppSettings::load();
    Skin::applySkin(settings.skin);
    return settings;
}

} // namespace Startup
