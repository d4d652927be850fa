// Draws the pictures of Kerudo's resource bundle at build time, so that they
// are made from code anyone can read and change rather than kept as opaque
// binaries.
//
//   kerudo-imagegen PICTURE WIDTHxHEIGHT OUTPUT
//   kerudo-imagegen qr_code WIDTHxHEIGHT OUTPUT --modules SYMBOL.png

#include "catalogue.h"
#include "qrpicture.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>

#include <cstdio>

namespace {

const QLatin1String kQrCode("qr_code");

int fail(const QString &message)
{
    std::fprintf(stderr, "kerudo-imagegen: %s\n", qPrintable(message));
    return 1;
}

QSize parseSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]*)x([1-9][0-9]*)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws one of Kerudo's bundled pictures."));
    parser.addHelpOption();
    const QCommandLineOption modulesOption(
        QStringLiteral("modules"), QStringLiteral("QR symbol with one pixel per module, for qr_code."),
        QStringLiteral("file"));
    parser.addOption(modulesOption);
    parser.addPositionalArgument(QStringLiteral("picture"),
                                 (Catalogue::names() << kQrCode).join(QStringLiteral(", ")));
    parser.addPositionalArgument(QStringLiteral("size"), QStringLiteral("WIDTHxHEIGHT in pixels."));
    parser.addPositionalArgument(QStringLiteral("output"),
                                 QStringLiteral("File to write; its suffix chooses the format (png, ico)."));
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 3)
        return fail(QStringLiteral("expected PICTURE WIDTHxHEIGHT OUTPUT; see --help"));
    const QString &name = arguments.at(0);
    const QSize size = parseSize(arguments.at(1));
    const QString &output = arguments.at(2);
    if (!size.isValid())
        return fail(QStringLiteral("\"%1\" is not a size such as 48x48").arg(arguments.at(1)));

    QImage image;
    if (name == kQrCode) {
        if (!parser.isSet(modulesOption))
            return fail(QStringLiteral("qr_code needs --modules"));
        const QString symbolFile = parser.value(modulesOption);
        const QImage modules(symbolFile);
        if (modules.isNull())
            return fail(QStringLiteral("cannot read the QR symbol %1").arg(symbolFile));
        QString error;
        image = qrPicture(modules, size, &error);
        if (image.isNull())
            return fail(error);
    } else {
        const Catalogue::DrawFunction draw = Catalogue::find(name);
        if (!draw)
            return fail(QStringLiteral("no picture called \"%1\"").arg(name));
        image = draw(size);
    }

    QDir().mkpath(QFileInfo(output).absolutePath());
    QImageWriter writer(output);
    if (!writer.write(image))
        return fail(QStringLiteral("cannot write %1: %2").arg(output, writer.errorString()));
    return 0;
}
