#include "radicalmaker/radicalfont.h"

#include "radicalmaker/fontcollection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPainterPath>

namespace RadicalMaker::RadicalFont {

namespace {

    // Only the outlines are used, scaled to the picture, so this size merely
    // has to be valid.
    constexpr qreal kLoadSize = 100;

} // namespace

QRawFont fromFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the font file %1").arg(QDir::toNativeSeparators(path));
        return {};
    }
    QByteArray data = file.readAll();
    // A collection's first face, taken out by hand: Qt's font engine on
    // Windows loads single faces only.
    if (FontCollection::isCollection(data))
        data = FontCollection::face(data, 0);
    QRawFont font(data, kLoadSize);
    if (!font.isValid())
        *error = QStringLiteral("%1 is not a font file Qt can load").arg(QDir::toNativeSeparators(path));
    return font;
}

QRawFont fromFamily(const QString &family, QString *error)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const bool installed = QFontDatabase::hasFamily(family);
#else
    const bool installed = QFontDatabase().hasFamily(family);
#endif
    if (!installed) {
        *error = QStringLiteral("no installed font family is called \"%1\" "
                                "(\"fc-list :lang=zh family\" lists the Chinese ones)")
                     .arg(family);
        return {};
    }
    QFont request(family);
    request.setPixelSize(int(kLoadSize));
    QRawFont font = QRawFont::fromFont(request);
    if (!font.isValid())
        *error = QStringLiteral("the font family \"%1\" cannot be loaded").arg(family);
    return font;
}

QRawFont chineseDefault(QString *error)
{
    QFont request;
    request.setPixelSize(int(kLoadSize));
    QRawFont font = QRawFont::fromFont(request, QFontDatabase::SimplifiedChinese);
    // Where no font at all is known, Qt stands in a face of empty boxes
    // that claims every character: its 字 has no outline.
    const QVector<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("字"));
    if (!font.isValid() || !font.supportsCharacter(QChar(0x5B57)) || glyphs.size() != 1
        || font.pathForGlyph(glyphs.first()).isEmpty()) {
        *error = QStringLiteral("no Chinese font is installed: install one (on Debian: fonts-wqy-microhei) "
                                "or name one with --font-file or --font-family");
        return {};
    }
    return font;
}

} // namespace RadicalMaker::RadicalFont
