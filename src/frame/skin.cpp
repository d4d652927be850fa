#include "frame/skin.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QToolTip>
#include <QPalette>
#include <QWidget>

namespace Skin {

namespace {
// "QPalette{background:" is 20 characters long; the colour follows it.
constexpr int kColourStart = 20;
constexpr int kColourLength = 7;
} // namespace

const QStringList &names()
{
    static const QStringList all{QStringLiteral("white"), QStringLiteral("silvery"),
                                 QStringLiteral("black"), QStringLiteral("brown"),
                                 QStringLiteral("dev"),   QStringLiteral("blue"),
                                 QStringLiteral("gray")};
    return all;
}

QString paletteColourText(const QString &sheet)
{
    return sheet.mid(kColourStart, kColourLength);
}

void applySkin(const QString &name)
{
    QFile file(QStringLiteral(":/image/%1.css").arg(name));
    // A name with no sheet behind it reads as an empty sheet.
    const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    // Sheets are read one byte per character and end at a NUL, if any.
    const QString sheet = QString::fromLatin1(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
    // A new sheet drops the fonts set for a class of widgets: tool tips keep
    // the toolkit's font rather than the form's.
    const QFont toolTipFont = QToolTip::font();
    // The palette goes first: the sheet's polish builds every styled
    // widget's palette on the one in force, and a label that fills its own
    // background would keep the old skin's colour.
    qApp->setPalette(QPalette(QColor(paletteColourText(sheet))));
    qApp->setStyleSheet(sheet);
    QToolTip::setFont(toolTipFont);
}

void fillBackgrounds(const QList<QWidget *> &widgets, bool overlapping)
{
    const bool fill = !overlapping && !qApp->styleSheet().isEmpty();
    for (QWidget *widget : widgets)
        widget->setAutoFillBackground(fill);
}

} // namespace Skin
