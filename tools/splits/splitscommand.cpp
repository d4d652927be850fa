#include "splits/splitscommand.h"

#include "charactersets/gb2312.h"
#include "charactersets/tablereader.h"
#include "common/toolcommandline.h"
#include "splits/splittable.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace Splits {

using namespace ToolCommandLine;

namespace {

    const QString kDescription = QStringLiteral(
        "Derives how the characters of a Wubi 86 table split into radicals, and\n"
        "keeps a split only where its radicals take each of the character's\n"
        "strokes (--strokes) once and its keys spell a full code the table lists.\n"
        "\n"
        "It reduces each character through the decompositions given (IDS lines\n"
        "\"char<TAB>IDS\", cjk-decomp lines, the hand-written supplement first) to\n"
        "radicals of the --radicals table (their strokes from --strokes or their\n"
        "\"笔顺:\" field), orders them as they are written and applies Wubi 86's\n"
        "rules: writing order, the larger radical first, the first, second, third\n"
        "and last radical; the 末笔识别码 from the last stroke and the 字型 when\n"
        "there are fewer than four; key-name characters; 成字字根 by key and\n"
        "strokes.\n"
        "\n"
        "It writes the split table (--output): \"# kerudo-splits 1\", \"#\" lines\n"
        "naming the sources (--comment), then \"char<TAB>radical:key …<TAB>识别码\"\n"
        "lines sorted by code point (a split whose code leaves strokes out is\n"
        "followed by \"#省<TAB>char<TAB>strokes\"), and prints how many characters\n"
        "of each --coverage set have a split.\n"
        "\n"
        "Exit status: 0 done; 1 a table has bad lines; 2 bad command line;\n"
        "3 a file could not be read or written.");

    std::optional<QByteArray> readFile(const QString &path, int *exitCode)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            printError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
            *exitCode = FileProblem;
            return std::nullopt;
        }
        return file.readAll();
    }

    template<typename Read>
    bool readEach(const QStringList &paths, int *exitCode, Read read)
    {
        for (const QString &path : paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                printError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
                *exitCode = FileProblem;
                return false;
            }
            read(file);
        }
        return true;
    }

    // The entries of a character set file: the text before each line's tab.
    QStringList setEntries(const QByteArray &text)
    {
        QStringList entries;
        for (const QByteArray &line : text.split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            entries << QString::fromUtf8(line.left(line.indexOf('\t')));
        }
        return entries;
    }

} // namespace

int run(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeTableTool(&parser, kDescription, QStringLiteral("The input method's table (a Rime .dict.yaml)."));
    const QCommandLineOption radicalsOption(QStringLiteral("radicals"),
        QStringLiteral("The radical table, \"key radical\" lines (resources/library/wubi86.txt)."),
        QStringLiteral("file"));
    const QCommandLineOption idsOption(QStringLiteral("ids"),
        QStringLiteral("Decompositions as \"char<TAB>IDS\" lines; may be given more than once."),
        QStringLiteral("file"));
    const QCommandLineOption cjkDecompOption(QStringLiteral("cjk-decomp"),
        QStringLiteral("Decompositions as cjk-decomp lines; may be given more than once."), QStringLiteral("file"));
    const QCommandLineOption supplementOption(QStringLiteral("supplement"),
        QStringLiteral("Hand-written decompositions as \"char<TAB>IDS\" lines, read before all others."),
        QStringLiteral("file"));
    const QCommandLineOption strokesOption(QStringLiteral("strokes"),
        QStringLiteral("Stroke orders (Rime's stroke.dict.yaml)."), QStringLiteral("file"));
    const QCommandLineOption equivalentsOption(QStringLiteral("equivalents"),
        QStringLiteral("Radical forms and their unified ideographs (EquivalentUnifiedIdeograph.txt)."),
        QStringLiteral("file"));
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("The split table to write."), QStringLiteral("file"));
    const QCommandLineOption commentOption(QStringLiteral("comment"),
        QStringLiteral("A comment line for the table's header (sources, licences); may be given more than once."),
        QStringLiteral("text"));
    const QCommandLineOption coverageOption(QStringLiteral("coverage"),
        QStringLiteral("A character set (<set>.txt) whose coverage to print; may be given more than once."),
        QStringLiteral("file"));
    const QCommandLineOption explainOption(QStringLiteral("explain"),
        QStringLiteral("Print every candidate split of these characters and the table's full codes."),
        QStringLiteral("characters"));
    const QCommandLineOption missingOption(QStringLiteral("list-missing"),
        QStringLiteral("After each --coverage line, list the set's characters without a split and why."));
    parser.addOptions({explainOption, radicalsOption, idsOption, cjkDecompOption, supplementOption, strokesOption,
        equivalentsOption, outputOption, commentOption, coverageOption, missingOption});

    int exitCode = Done;
    const std::optional<QString> tablePath = readTableArgument(&parser, arguments, &exitCode);
    if (!tablePath)
        return exitCode;
    for (const QCommandLineOption *required : {&radicalsOption, &strokesOption, &outputOption}) {
        if (!parser.isSet(*required)) {
            usageError(QStringLiteral("--%1 is needed").arg(required->names().constLast()), &exitCode);
            return exitCode;
        }
    }

    SplitData data;
    QHash<QString, QString> wubiStrokes;
    bool read = readEach({parser.value(radicalsOption)}, &exitCode, [&](QFile &f) { data.radicals.read(f); })
        && readEach(parser.values(supplementOption), &exitCode,
            [&](QFile &f) { readSupplement(f, &data.decompositions, &wubiStrokes, &data.rules); })
        && readEach(parser.values(idsOption), &exitCode, [&](QFile &f) { data.decompositions.readIds(f); })
        && readEach(parser.values(cjkDecompOption), &exitCode, [&](QFile &f) { data.decompositions.readCjkDecomp(f); })
        && readEach({parser.value(strokesOption)}, &exitCode, [&](QFile &f) { data.strokes = readStrokes(f); })
        && readEach(parser.values(equivalentsOption), &exitCode,
            [&](QFile &f) { data.equivalents.insert(readEquivalents(f)); });
    if (!read)
        return exitCode;
    data.writtenStrokes = data.strokes;
    data.strokes.insert(wubiStrokes);

    QFile tableFile(*tablePath);
    if (!tableFile.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("cannot read the table %1: %2").arg(*tablePath, tableFile.errorString()));
        return FileProblem;
    }
    const CharacterSets::ReadTable table = CharacterSets::readTable(tableFile, CharacterSets::TableFormat::Rime);
    for (const CharacterSets::LineProblem &problem : table.problems)
        print(stderr, QStringLiteral("%1:%2: %3").arg(*tablePath).arg(problem.line).arg(problem.reason));
    if (!table.problems.isEmpty())
        return BadTable;
    // z is Wubi's learning key, which Rime's table also gives symbols.
    const CharacterSets::CodeTable codes = table.table.withoutCodesStartingWith({QStringLiteral("z")});
    QStringList characters;
    for (const CharacterSets::CodedEntry &entry : codes.entries()) {
        if (entry.length() == 1 && CharacterSets::isGb2312Text(entry.text)) {
            characters << entry.text;
            data.codes.insert(entry.text, entry.codes);
        }
    }

    const Splitter splitter(std::move(data));
    for (const uint c : parser.value(explainOption).toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        const CharacterSets::CodedEntry *entry = codes.find(character);
        const QStringList full = Splitter::fullCodes(entry ? entry->codes : QStringList());
        print(stdout, character + QStringLiteral(" full codes: ") + full.join(QLatin1Char(' ')));
        for (const Split &candidate : splitter.candidates(character))
            print(stdout, QStringLiteral("  ") + candidate.code() + QStringLiteral("  ") + candidate.line());
    }
    QVector<Split> splits;
    QSet<QString> split;
    for (const QString &character : std::as_const(characters)) {
        if (const std::optional<Split> found = splitter.split(character)) {
            splits.append(*found);
            split.insert(character);
        }
    }

    QSaveFile output(parser.value(outputOption));
    const QByteArray text = splitTableText(parser.values(commentOption), splits).toUtf8();
    if (!output.open(QIODevice::WriteOnly) || output.write(text) != text.size() || !output.commit()) {
        printError(QStringLiteral("cannot write %1: %2").arg(parser.value(outputOption), output.errorString()));
        return FileProblem;
    }
    print(stdout, QStringLiteral("%1: %2 splits of %3 characters")
                      .arg(QDir::toNativeSeparators(parser.value(outputOption)))
                      .arg(splits.size())
                      .arg(characters.size()));
    for (const QString &setPath : parser.values(coverageOption)) {
        const std::optional<QByteArray> set = readFile(setPath, &exitCode);
        if (!set)
            return exitCode;
        const QStringList entries = setEntries(*set);
        print(stdout, coverageLine(QFileInfo(setPath).completeBaseName(), entries, split));
        if (!parser.isSet(missingOption))
            continue;
        for (const QString &entry : entries) {
            if (!split.contains(entry))
                print(stdout, QStringLiteral("  %1  %2").arg(entry, Splitter::describe(splitter.failureOf(entry))));
        }
    }
    return Done;
}

} // namespace Splits
