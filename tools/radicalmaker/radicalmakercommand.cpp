#include "radicalmaker/radicalmakercommand.h"

#include "common/namerules.h"
#include "common/toolcommandline.h"
#include "radicalmaker/glyphrenderer.h"
#include "radicalmaker/keyselection.h"
#include "radicalmaker/radicalfont.h"
#include "radicalmaker/radicaltable.h"
#include "radicalmaker/setwriter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace RadicalMaker {

using namespace ToolCommandLine;

namespace {

    const QString kDescription =
        QStringLiteral("Renders a table of radicals into a practice set for Kerudo: one PNG picture\n"
                       "a line, the radical drawn large and centred, named key + radical + \".png\",\n"
                       "so Kerudo asks for the key when it shows the picture.\n"
                       "\n"
                       "The table is UTF-8 text with one radical a line: a key, whitespace, the\n"
                       "radical. Blank lines and lines starting with # are skipped. A key is a\n"
                       "single character other than # and .; it may teach several radicals, one\n"
                       "line each. Keys and radicals cannot hold | / \\ < > : \" ? or *. Tags such\n"
                       "as @group may follow, for --tag, and after \"=\" a shape to draw instead of\n"
                       "the radical's own glyph: part of a glyph (\"= 鱼 keep 0 0 100 80\") or\n"
                       "strokes (\"= strokes 20,15 80,15 80,85 20,85\"). Example:\n"
                       "\n"
                       "  # Cangjie\n"
                       "  a 日\n"
                       "  b 月\n"
                       "  x 難\n"
                       "\n"
                       "  kerudo-radicals --set 哲理类 --keys a-g cangjie.txt\n"
                       "\n"
                       "writes 字根/哲理类/a日.png, a日@2x.png and the others; with --library 仓颉\n"
                       "they go into the library 仓颉 of Kerudo's data folder instead.\n"
                       "\n"
                       "Exit status: 0 done; 1 the table has errors or a radical cannot be drawn;\n"
                       "2 bad command line; 3 a file could not be read or written.");

    struct Options
    {
        QString tablePath;
        QString setFolder;
        KeySelection keys;
        QString keysText;
        QString tag;
        bool doubleSize = true;
        QString fontFile;
        QString fontFamily;
        PictureStyle style;
        SetWriter::Mode mode = SetWriter::Mode::Add;
        bool allowMissingGlyphs = false;
    };

    // Whole number within [lowest, highest], or nothing.
    std::optional<int> number(const QString &text, int lowest, int highest)
    {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < lowest || value > highest)
            return std::nullopt;
        return value;
    }

    class CommandLine final
    {
    public:
        CommandLine()
        {
            describeTableTool(&parser, kDescription, QStringLiteral("The table of keys and radicals."));
            parser.addOptions(
                {output, library, set, keys, tag, fontFile, fontFamily, size, pixelSize, color, background, replace,
                allowMissing, noDoubleSize});
        }

        // Nothing when the program is done already (help, version, a mistake);
        // the exit code is then in *exitCode.
        std::optional<Options> read(const QStringList &arguments, int *exitCode)
        {
            const std::optional<QString> table = readTableArgument(&parser, arguments, exitCode);
            if (!table)
                return std::nullopt;

            Options options;
            options.tablePath = *table;
            const QString setName =
                parser.isSet(set) ? parser.value(set) : QFileInfo(options.tablePath).completeBaseName();
            if (const QString problem = NameRules::setNameProblem(setName); !problem.isEmpty())
                return usageError(problem + QStringLiteral(" (choose another with --set)"), exitCode);
            if (parser.isSet(output) && parser.isSet(library))
                return usageError(QStringLiteral("choose either --output or --library"), exitCode);
            if (parser.isSet(library)) {
                if (const QString problem = NameRules::libraryNameProblem(parser.value(library)); !problem.isEmpty())
                    return usageError(QStringLiteral("--library: ") + problem, exitCode);
                options.setFolder = userLibraries() + QLatin1Char('/') + parser.value(library) + QLatin1Char('/')
                    + setName;
            } else {
                options.setFolder = parser.value(output) + QLatin1Char('/') + setName;
            }
            options.tag = parser.value(tag);
            options.doubleSize = !parser.isSet(noDoubleSize);

            if (parser.isSet(keys)) {
                QString problem;
                const std::optional<KeySelection> selection = KeySelection::parse(parser.value(keys), &problem);
                if (!selection)
                    return usageError(QStringLiteral("--keys: ") + problem, exitCode);
                options.keys = *selection;
                options.keysText = parser.value(keys);
            }

            if (parser.isSet(fontFile) && parser.isSet(fontFamily))
                return usageError(QStringLiteral("choose either --font-file or --font-family"), exitCode);
            options.fontFile = parser.value(fontFile);
            options.fontFamily = parser.value(fontFamily);

            const std::optional<int> side = number(parser.value(size), 16, PictureStyle::largestSide);
            if (!side)
                return usageError(
                    QStringLiteral("--size takes a whole number from 16 to %1").arg(PictureStyle::largestSide),
                    exitCode);
            options.style.side = *side;
            if (parser.isSet(pixelSize)) {
                const std::optional<int> pixels = number(parser.value(pixelSize), 4, 1000);
                if (!pixels)
                    return usageError(QStringLiteral("--pixel-size takes a whole number from 4 to 1000"), exitCode);
                options.style.pixelSize = *pixels;
            }
            options.style.ink = QColor(parser.value(color));
            options.style.background = QColor(parser.value(background));
            if (!options.style.ink.isValid() || !options.style.background.isValid())
                return usageError(
                    QStringLiteral("a colour is a name such as black or transparent, or #rrggbb"), exitCode);

            options.mode = parser.isSet(replace) ? SetWriter::Mode::Replace : SetWriter::Mode::Add;
            options.allowMissingGlyphs = parser.isSet(allowMissing);
            return options;
        }

    private:
        QCommandLineParser parser;
        const QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
            QStringLiteral("The radical library to add the set to (default: 字根)."), QStringLiteral("folder"),
            QStringLiteral("字根")};
        const QCommandLineOption library{{QStringLiteral("l"), QStringLiteral("library")},
            QStringLiteral("Add the set to this library of Kerudo's data folder "
                           "(%1) instead of --output.")
                .arg(QDir::toNativeSeparators(userLibraries() + QStringLiteral("/<name>"))),
            QStringLiteral("name")};
        const QCommandLineOption set{{QStringLiteral("s"), QStringLiteral("set")},
            QStringLiteral("Name of the practice set, its folder in the library "
                           "(default: the table's file name without extension)."),
            QStringLiteral("name")};
        const QCommandLineOption keys{{QStringLiteral("k"), QStringLiteral("keys")},
            QStringLiteral("Only the lines of these keys, such as a-g or hijk or a-cx "
                           "(default: every line)."),
            QStringLiteral("keys")};
        const QCommandLineOption tag{{QStringLiteral("t"), QStringLiteral("tag")},
            QStringLiteral("Only the lines tagged @<tag> (with --keys: lines of those keys with the tag)."),
            QStringLiteral("tag")};
        const QCommandLineOption fontFile{QStringLiteral("font-file"),
            QStringLiteral("Draw with this font file (.ttf, .otf, .ttc)."), QStringLiteral("file")};
        const QCommandLineOption fontFamily{{QStringLiteral("f"), QStringLiteral("font-family")},
            QStringLiteral("Draw with this installed font family "
                           "(default: the system's Chinese font)."),
            QStringLiteral("family")};
        const QCommandLineOption size{QStringLiteral("size"),
            QStringLiteral("Width and height of the pictures, 16 to 100 (default: 100)."), QStringLiteral("pixels"),
            QStringLiteral("100")};
        const QCommandLineOption pixelSize{QStringLiteral("pixel-size"),
            QStringLiteral("Font size in pixels (default: four fifths of --size); "
                           "radicals too large for the picture are scaled down."),
            QStringLiteral("pixels")};
        const QCommandLineOption color{QStringLiteral("color"),
            QStringLiteral("Colour of the radical (default: black)."), QStringLiteral("colour"),
            QStringLiteral("black")};
        const QCommandLineOption background{QStringLiteral("background"),
            QStringLiteral("Colour behind it, or transparent (default: white, which "
                           "shows under every skin of Kerudo)."),
            QStringLiteral("colour"), QStringLiteral("white")};
        const QCommandLineOption replace{QStringLiteral("replace"),
            QStringLiteral("Remove the set's earlier pictures first, so it holds "
                           "exactly the table's radicals.")};
        const QCommandLineOption allowMissing{QStringLiteral("allow-missing-glyphs"),
            QStringLiteral("Draw radicals even when the font lacks a glyph for them "
                           "(they come out as empty boxes).")};
        const QCommandLineOption noDoubleSize{QStringLiteral("no-2x"),
            QStringLiteral("Write only the pictures of --size, not also a twice as large "
                           "key+radical@2x.png for high-resolution screens.")};
    };

    QString codePointName(uint codePoint)
    {
        return QString::fromUcs4(&codePoint, 1) + QStringLiteral(" (U+")
            + QString::number(codePoint, 16).toUpper().rightJustified(4, QLatin1Char('0')) + QLatin1Char(')');
    }

    std::optional<QRawFont> loadFont(const Options &options, int *exitCode)
    {
        QString problem;
        QRawFont font;
        if (!options.fontFile.isEmpty())
            font = RadicalFont::fromFile(options.fontFile, &problem);
        else if (!options.fontFamily.isEmpty())
            font = RadicalFont::fromFamily(options.fontFamily, &problem);
        else
            font = RadicalFont::chineseDefault(&problem);
        if (!problem.isEmpty()) {
            printError(problem);
            *exitCode = options.fontFile.isEmpty() ? BadCommandLine : FileProblem;
            return std::nullopt;
        }
        return font;
    }

    // Reads and checks the table; every problem is reported as "table:line: message".
    std::optional<QVector<TableEntry>> readEntries(const Options &options, int *exitCode)
    {
        QFile file(options.tablePath);
        if (!file.open(QFile::ReadOnly)) {
            printError(QStringLiteral("cannot read the table %1: %2").arg(options.tablePath, file.errorString()));
            *exitCode = FileProblem;
            return std::nullopt;
        }
        const RadicalTable table = RadicalTable::parse(file.readAll());
        for (const TableProblem &problem : table.problems)
            print(stderr, QStringLiteral("%1:%2: %3").arg(options.tablePath).arg(problem.line).arg(problem.message));
        if (!table.problems.isEmpty()) {
            *exitCode = BadTable;
            return std::nullopt;
        }

        QVector<TableEntry> chosen;
        for (const TableEntry &entry : table.entries) {
            if (options.keys.contains(entry.key) && (options.tag.isEmpty() || entry.tags.contains(options.tag)))
                chosen.append(entry);
        }
        if (chosen.isEmpty()) {
            if (!options.tag.isEmpty())
                printError(QStringLiteral("%1 has no line tagged @%2%3")
                               .arg(options.tablePath, options.tag,
                                   options.keysText.isEmpty() ? QString()
                                                              : QStringLiteral(" for the keys ") + options.keysText));
            else if (!options.keysText.isEmpty())
                printError(QStringLiteral("%1 has no line for the keys %2").arg(options.tablePath, options.keysText));
            else
                printError(QStringLiteral("%1 holds no radicals").arg(options.tablePath));
            *exitCode = BadTable;
            return std::nullopt;
        }
        return chosen;
    }

    // The code points a line needs from the font: its radical's, or those of
    // the glyph its shape is cut from.
    QVector<uint> neededGlyphs(const TableEntry &entry, const GlyphRenderer &renderer)
    {
        if (!entry.shape)
            return renderer.missingCharacters(entry.radical);
        if (entry.shape->kind == ShapeDescription::Kind::GlyphPart)
            return renderer.missingCharacters(QString::fromUcs4(&entry.shape->source, 1));
        return {};
    }

    QImage drawEntry(const TableEntry &entry, const GlyphRenderer &renderer)
    {
        return entry.shape ? renderer.render(*entry.shape) : renderer.render(entry.radical);
    }

    QString doubleSizeName(const TableEntry &entry)
    {
        return entry.key + entry.radical + QStringLiteral("@2x.png");
    }

    // Everything is drawn before anything is written, so a radical that cannot
    // be drawn leaves the library untouched.
    std::optional<QVector<RenderedRadical>> draw(const QVector<TableEntry> &entries, const QRawFont &font,
        const Options &options, int *exitCode)
    {
        const GlyphRenderer renderer(font, options.style);
        PictureStyle doubleStyle = options.style;
        doubleStyle.side *= 2;
        doubleStyle.pixelSize *= 2;
        const GlyphRenderer doubleRenderer(font, doubleStyle);

        bool failed = false;
        QVector<RenderedRadical> radicals;
        for (const TableEntry &entry : entries) {
            const QString where = QStringLiteral("%1:%2: ").arg(options.tablePath).arg(entry.line);
            const QVector<uint> missing = neededGlyphs(entry, renderer);
            for (const uint codePoint : missing) {
                const QString message = QStringLiteral("the font \"%1\" has no glyph for %2")
                                            .arg(renderer.fontName(), codePointName(codePoint));
                if (options.allowMissingGlyphs)
                    print(stderr, where + QStringLiteral("warning: ") + message);
                else
                    print(stderr,
                        where + message + QStringLiteral("; choose another font or pass --allow-missing-glyphs"));
            }
            if (!missing.isEmpty() && !options.allowMissingGlyphs) {
                failed = true;
                continue;
            }
            const QImage picture = drawEntry(entry, renderer);
            if (picture.isNull()) {
                print(stderr,
                    where
                        + (entry.shape ? QStringLiteral("the shape of \"%1\" leaves no ink in the font \"%2\"")
                                       : QStringLiteral("\"%1\" draws nothing in the font \"%2\""))
                              .arg(entry.radical, renderer.fontName()));
                failed = true;
                continue;
            }
            radicals.append({entry.fileName(), picture});
            if (options.doubleSize)
                radicals.append({doubleSizeName(entry), drawEntry(entry, doubleRenderer)});
        }
        if (failed) {
            *exitCode = BadTable;
            return std::nullopt;
        }
        return radicals;
    }

} // namespace

int run(const QStringList &arguments)
{
    int exitCode = Done;
    CommandLine commandLine;
    const std::optional<Options> options = commandLine.read(arguments, &exitCode);
    if (!options)
        return exitCode;

    const std::optional<QVector<TableEntry>> entries = readEntries(*options, &exitCode);
    if (!entries)
        return exitCode;
    const std::optional<QRawFont> font = loadFont(*options, &exitCode);
    if (!font)
        return exitCode;
    const std::optional<QVector<RenderedRadical>> radicals = draw(*entries, *font, *options, &exitCode);
    if (!radicals)
        return exitCode;

    QString problem;
    if (!SetWriter::write(options->setFolder, *radicals, options->mode, &problem)) {
        printError(problem);
        return FileProblem;
    }
    print(stdout,
        QStringLiteral("%1: %2 radicals").arg(QDir::toNativeSeparators(options->setFolder)).arg(entries->size()));
    return Done;
}

} // namespace RadicalMaker
