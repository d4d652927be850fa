#include "frame/language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace Language {

namespace {

QString inForce = simplified;
// The catalogues installed now: the program's and Qt's own.
QPointer<QTranslator> programCatalogue;
QPointer<QTranslator> toolkitCatalogue;

void uninstall(QPointer<QTranslator> &catalogue)
{
    if (!catalogue)
        return;
    QCoreApplication::removeTranslator(catalogue);
    delete catalogue;
}

// The catalogue at path, installed; nothing when there is none (English
// needs none of Qt's, and the source texts none of the program's).
QTranslator *install(const QString &path)
{
    auto *catalogue = new QTranslator(QCoreApplication::instance());
    if (catalogue->load(path) && QCoreApplication::installTranslator(catalogue))
        return catalogue;
    delete catalogue;
    return nullptr;
}

} // namespace

QStringList codes()
{
    return {simplified, traditional, english};
}

QString forLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return simplified;
    if (locale.language() != QLocale::Chinese)
        return english;
    if (locale.script() == QLocale::TraditionalChineseScript)
        return traditional;
    if (locale.script() == QLocale::SimplifiedChineseScript)
        return simplified;
#if QT_VERSION >= QT_VERSION_CHECK(6, 2, 0)
    switch (locale.territory()) {
    case QLocale::Macao:
#else
    switch (locale.country()) {
    case QLocale::Macau:
#endif
    case QLocale::Taiwan:
    case QLocale::HongKong:
        return traditional;
    default:
        return simplified;
    }
}

QString resolve(const QString &chosen, const QLocale &locale)
{
    return codes().contains(chosen) ? chosen : forLocale(locale);
}

QString nativeName(const QString &code)
{
    if (code == traditional)
        return QStringLiteral("繁體中文");
    if (code == english)
        return QStringLiteral("English");
    return QStringLiteral("简体中文");
}

void apply(const QString &code)
{
    uninstall(programCatalogue);
    uninstall(toolkitCatalogue);
    inForce = codes().contains(code) ? code : simplified;
    // Debian's qt_<code>.qm only names other catalogues: the bundle carries
    // qtbase_<code>.qm itself.
    toolkitCatalogue = install(QStringLiteral(":/i18n/qtbase_%1.qm").arg(inForce));
    programCatalogue = install(QStringLiteral(":/i18n/kerudo_%1.qm").arg(inForce));
    // Qt posts the change to every window: they retranslate before this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString current()
{
    return inForce;
}

} // namespace Language
