/*
 * Loads the bundled icon font when the shared instance is first asked for, then draws title-bar
 * glyphs as ordinary text in that font.
 */
#include "frame/iconhelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMutex>
#include <QPointer>

namespace {
QBasicMutex instanceMutex;
// Becomes null when the application object deletes its child, so it never keeps the address of a
// destroyed helper.
QPointer<IconHelper> theInstance;
} // namespace

IconHelper *IconHelper::instance()
{
    if (!theInstance) {
        QMutexLocker locker(&instanceMutex);
        if (!theInstance)
            theInstance = new IconHelper(qApp);
    }
    return theInstance;
}

IconHelper::IconHelper(QObject *parent)
    : QObject(parent)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/image/fontawesome-webfont.ttf"));
    // A failed load gives id -1 and an empty list, so the fallback name below is used.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // Without the bundled font the title bar still works, with the glyphs
    // drawn from whatever font the system substitutes.
    iconFont = QFont(families.value(0, QStringLiteral("FontAwesome")));
}

void IconHelper::setGlyph(QLabel *label, QChar glyph, int pointSize)
{
    // The widget gets its own copy of the font, so resizing it here leaves earlier glyphs alone.
    iconFont.setPointSize(pointSize);
    label->setFont(iconFont);
    label->setText(glyph);
}

void IconHelper::setGlyph(QAbstractButton *button, QChar glyph, int pointSize)
{
    iconFont.setPointSize(pointSize);
    button->setFont(iconFont);
    button->setText(glyph);
}
