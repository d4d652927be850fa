/*
 * Turns one command line into one written file: a character set or, with --splits, a split table.
 * CommandLine parses and checks the arguments into an Options, readCodeTable and readFrequencies
 * load the inputs, choose picks the entries, and the text goes to writeSetFile, either from run
 * itself or through writeSplits. A reading step that fails returns nothing and leaves the exit
 * code in *exitCode, so run only has to stop and return it. The output is not touched until the
 * inputs have been read without a bad line and the choice is known to hold an entry.
 */
#include "charactersets/charsetcommand.h"

#include "charactersets/frequencylist.h"
#include "charactersets/selection.h"
#include "charactersets/setfile.h"
#include "charactersets/splitfile.h"
#include "charactersets/tablereader.h"
#include "common/namerules.h"
#include "common/toolcommandline.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace CharacterSets {

using namespace ToolCommandLine;

namespace {

    // The formats, line rules, defaults and exit codes are repeated here by hand, so a change to
    // the code that applies them needs a change here as well.
    const QString kDescription = QStringLiteral(
        "Makes a character set for Kerudo from an input method's own table: the\n"
        "characters or words to practise, each with its codes.\n"
        "\n"
        "Tables it reads (--format, else guessed from the file):\n"
        "  rime   a Rime dictionary (.dict.yaml): a YAML header up to \"...\", then\n"
        "         text<TAB>code[<TAB>weight...] lines in the order the header's\n"
        "         \"columns:\" names\n"
        "  ibus   an ibus-table source: code<TAB>phrase<TAB>freq lines between\n"
        "         BEGIN_TABLE and END_TABLE\n"
        "  plain  entry<TAB>code lines, further codes after blanks\n"
        "\n"
        "It writes <set>.txt: \"#\" comment lines naming the source table and its\n"
        "licence, then one entry<TAB>codes line an entry. The full code comes first\n"
        "(it is the one the hint shows), then the shorter codes the table also has\n"
        "for the entry, which Kerudo accepts as well.\n"
        "\n"
        "A bad line of the table (no tab, an empty code, a code with blanks or other\n"
        "than ASCII, invalid UTF-8, a NUL) is reported as file:line: reason, and\n"
        "then nothing is written.\n"
        "\n"
        "With --splits it writes the library's split table 拆分.splits instead of a\n"
        "set, for a method whose every key names one radical (Cangjie): each\n"
        "character's first code spelled out with the radicals of its keys.\n"
        "\n"
        "Examples:\n"
        "  kerudo-charset --library 五笔86 --set 常用字500 --chars --top 500 \\\n"
        "      /usr/share/rime-data/wubi86.dict.yaml\n"
        "  kerudo-charset --library 五笔86 --set 常用词 --words 2 --top 500 \\\n"
        "      /usr/share/rime-data/wubi86.dict.yaml\n"
        "  kerudo-charset --output 字根库/五笔86 --set 二级简码 --chars --short-codes 2 \\\n"
        "      /usr/share/rime-data/wubi86.dict.yaml\n"
        "\n"
        "Exit status: 0 done; 1 the table has bad lines or the selection is empty;\n"
        "2 bad command line; 3 a file could not be read or written.");

    // The command line after checking. The later steps take what they need from here and never ask
    // the parser.
    struct Options
    {
        QString tablePath;
        // Empty means that readCodeTable has to guess.
        std::optional<TableFormat> format;
        // The path of the file to write, whichever kind it is: read replaces the set's name with
        // that of the split table when --splits is given.
        QString setFile;
        Selection selection;
        // Empty when the table's own weights rank the entries.
        QString frequenciesPath;
        QString sourceName;
        // Empty means that run takes the licence from the table's header.
        QString licence;
        // Prefixes rather than whole codes: z drops za and zab too.
        QStringList droppedCodes;
        // When this is not empty, the run writes a split table instead of a set.
        QString radicalTablePath;
    };

    // Gives nothing for a number below 1 and for text that toInt refuses, which covers empty text,
    // trailing letters and overflow: "0", "-3", "", "2x" and "99999999999" all fail, "2" gives 2.
    std::optional<int> positiveNumber(const QString &text)
    {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < 1)
            return std::nullopt;
        return value;
    }

    // QCommandLineParser has no option with an optional value: "--words 2"
    // and "--words=2" become "--words --length 2".
    QStringList withWordLengths(const QStringList &arguments)
    {
        QStringList result;
        for (int i = 0; i < arguments.size(); ++i) {
            const QString &argument = arguments.at(i);
            if (argument.startsWith(QLatin1String("--words="))) {
                // The prefix "--words=" has eight characters, so "--words=3" passes on "3". A bad
                // or empty value is passed on too, and readSelection then refuses it as a
                // --length.
                result << QStringLiteral("--words") << QStringLiteral("--length") << argument.mid(8);
            } else if (argument == QLatin1String("--words") && i + 1 < arguments.size()
                && positiveNumber(arguments.at(i + 1))) {
                // The next argument is taken only if it is a positive number, so in "--words
                // wubi86.txt" the file name stays the table argument. The increment keeps the
                // number from being added a second time.
                result << argument << QStringLiteral("--length") << arguments.at(++i);
            } else {
                result << argument;
            }
        }
        return result;
    }

    QStringList entryList(const QString &text)
    {
        // Splits at runs of blanks and of ASCII or full-width commas, so "的, 一，是" gives three
        // entries. Text made of separators alone gives an empty list, since the empty pieces are
        // dropped.
        return text.split(QRegularExpression(QStringLiteral("[\\s,，]+")), Qt::SkipEmptyParts);
    }

    // Keeps the parser together with the options it knows, so that the checks can name an option
    // by its member instead of by its text. read is the way in; the private readers each check one
    // group of options.
    class CommandLine final
    {
    public:
        CommandLine()
        {
            describeTableTool(&parser, kDescription, QStringLiteral("The input method's table."));
            // Members are initialised before this body runs, so the options are ready although
            // they are declared further down. A new option has to be added to this list too, or
            // the parser will reject it as unknown.
            parser.addOptions({output, library, set, format, top, chars, words, length, shortCodes, only, except,
                codeOrder, dropCodes, gb2312, frequencies, source, licence, splits});
        }

        // Nothing when the program is done already (help, version, a mistake);
        // the exit code is then in *exitCode.
        std::optional<Options> read(const QStringList &arguments, int *exitCode)
        {
            // The rewriting has to happen before parsing; otherwise the 2 of "--words 2" would be
            // taken for a positional argument.
            const std::optional<QString> table = readTableArgument(&parser, withWordLengths(arguments), exitCode);
            if (!table)
                return std::nullopt;

            Options options;
            // Set before readPlace runs, which takes the default set name from it.
            options.tablePath = *table;
            if (parser.isSet(format)) {
                options.format = formatNamed(parser.value(format));
                // An unknown name has to stop the run here, because an empty format means later on
                // that none was given and one is to be guessed.
                if (!options.format)
                    return usageError(QStringLiteral("--format is rime, ibus or plain"), exitCode);
            }
            // readPlace and readSelection return the text of the problem, or an empty string when
            // there is none.
            if (QString problem = readPlace(&options); !problem.isEmpty())
                return usageError(problem, exitCode);
            if (QString problem = readSelection(&options.selection); !problem.isEmpty())
                return usageError(problem, exitCode);
            // An option that was not given and has no default reads as an empty string. Here and
            // for the licence, the dropped codes and the radical table, that stands for "not asked
            // for".
            options.frequenciesPath = parser.value(frequencies);
            // The source keeps its full file name, such as wubi86.dict.yaml, while the default set
            // name ends at the first dot.
            options.sourceName =
                parser.isSet(source) ? parser.value(source) : QFileInfo(options.tablePath).fileName();
            options.licence = parser.value(licence);
            options.droppedCodes = entryList(parser.value(dropCodes));
            options.radicalTablePath = parser.value(splits);
            // Only the folder of the set's path is kept, as the split table belongs to the library
            // and not to one set: 字根/wubi86.txt becomes 字根/拆分.splits. readPlace must therefore
            // have run already.
            if (!options.radicalTablePath.isEmpty())
                options.setFile = QFileInfo(options.setFile).path() + QStringLiteral("/拆分.splits");
            return options;
        }

    private:
        // Works out <folder>/<set>.txt from --set, --output and --library. On a problem
        // options->setFile stays as it was.
        QString readPlace(Options *options) const
        {
            // baseName stops at the first dot, so wubi86.dict.yaml gives wubi86 and not
            // wubi86.dict.
            const QString setName =
                parser.isSet(set) ? parser.value(set) : QFileInfo(options->tablePath).baseName();
            // A name taken from the table's file is checked as well, since a valid file name need
            // not be a valid set name; hence the hint at --set.
            if (const QString problem = NameRules::setNameProblem(setName); !problem.isEmpty())
                return problem + QStringLiteral(" (choose another with --set)");
            // isSet is the way to tell whether --output was given, because its value is never
            // missing: it has a default.
            if (parser.isSet(output) && parser.isSet(library))
                return QStringLiteral("choose either --output or --library");
            // With neither option this is the default 字根, relative to the working directory.
            QString folder = parser.value(output);
            if (parser.isSet(library)) {
                // The name is checked before it becomes part of a path below userLibraries().
                if (const QString problem = NameRules::libraryNameProblem(parser.value(library)); !problem.isEmpty())
                    return QStringLiteral("--library: ") + problem;
                folder = userLibraries() + QLatin1Char('/') + parser.value(library);
            }
            options->setFile = folder + QLatin1Char('/') + setName + QStringLiteral(".txt");
            return {};
        }

        // Fills *selection and returns the first problem found. A field whose option is absent
        // keeps its default, and there 0 means "no limit", which is why 0 is refused when it is
        // given as a number.
        QString readSelection(Selection *selection) const
        {
            // --length implies --words, so it clashes with --chars in the same way even when it
            // stands alone.
            if (parser.isSet(chars) && (parser.isSet(words) || parser.isSet(length)))
                return QStringLiteral("choose either --chars or --words");
            if (parser.isSet(chars))
                selection->kind = Selection::Kind::Characters;
            if (parser.isSet(words) || parser.isSet(length)) {
                selection->kind = Selection::Kind::Words;
                if (parser.isSet(length)) {
                    const std::optional<int> characters = positiveNumber(parser.value(length));
                    // positiveNumber lets 1 pass, but a word has at least two characters. "--words
                    // 1" ends here too, as it arrives as --length 1.
                    if (!characters || *characters < 2)
                        return QStringLiteral("a word's --length is a whole number of 2 or more");
                    selection->wordLength = *characters;
                }
            }
            if (parser.isSet(top)) {
                const std::optional<int> count = positiveNumber(parser.value(top));
                if (!count)
                    return QStringLiteral("--top takes a whole number of 1 or more");
                selection->top = *count;
            }
            if (parser.isSet(shortCodes)) {
                const std::optional<int> keys = positiveNumber(parser.value(shortCodes));
                if (!keys)
                    return QStringLiteral("--short-codes takes a number of keys, 1 or more");
                selection->shortCodeLength = *keys;
            }
            selection->only = entryList(parser.value(only));
            selection->except = entryList(parser.value(except));
            // An empty list means the whole table to choose, so "--only ," has to be refused or it
            // would select every entry.
            if (parser.isSet(only) && selection->only.isEmpty())
                return QStringLiteral("--only names no entry");
            // When the option is absent, value gives its default, longest, so the check needs no
            // isSet.
            const QString order = parser.value(codeOrder);
            if (order != QLatin1String("longest") && order != QLatin1String("table"))
                return QStringLiteral("--code-order is longest or table");
            selection->longestCodeFirst = order == QLatin1String("longest");
            selection->gb2312Only = parser.isSet(gb2312);
            return {};
        }

        // isSet and value have answers only once the arguments are parsed, so readPlace and
        // readSelection have to run after readTableArgument.
        QCommandLineParser parser;
        // The default folder stands both in the help text and as the parser's default value; the
        // two have to change together.
        const QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
            QStringLiteral("The library folder to write <set>.txt into (default: 字根)."), QStringLiteral("folder"),
            QStringLiteral("字根")};
        // The help shows the folder from the same userLibraries() call that readPlace builds the
        // path with, and leaves <name> as a placeholder.
        const QCommandLineOption library{{QStringLiteral("l"), QStringLiteral("library")},
            QStringLiteral("Write into this library of your own, in Kerudo's data folder "
                           "(%1), instead of --output.")
                .arg(QDir::toNativeSeparators(userLibraries() + QStringLiteral("/<name>"))),
            QStringLiteral("name")};
        const QCommandLineOption set{{QStringLiteral("s"), QStringLiteral("set")},
            QStringLiteral("Name of the set; the file written is <name>.txt "
                           "(default: the table's file name up to its first dot)."),
            QStringLiteral("name")};
        const QCommandLineOption format{QStringLiteral("format"),
            QStringLiteral("The table's format: rime, ibus or plain (default: guessed)."), QStringLiteral("format")};
        const QCommandLineOption top{{QStringLiteral("n"), QStringLiteral("top")},
            QStringLiteral("Only the N most frequent entries, by the table's own weights or "
                           "frequencies (or --frequencies); ties keep the table's order."),
            QStringLiteral("N")};
        const QCommandLineOption chars{{QStringLiteral("c"), QStringLiteral("chars")},
            QStringLiteral("Single characters only.")};
        // Takes no value of its own: withWordLengths has moved the number of "--words 2" to
        // --length before the parser sees it.
        const QCommandLineOption words{{QStringLiteral("w"), QStringLiteral("words")},
            QStringLiteral("Words of two or more characters only; \"--words 2\" only those of two.")};
        const QCommandLineOption length{QStringLiteral("length"),
            QStringLiteral("Words of exactly this many characters (implies --words)."), QStringLiteral("N")};
        const QCommandLineOption shortCodes{QStringLiteral("short-codes"),
            QStringLiteral("Only entries the table also types with a short code of N keys, one for each "
                           "such code, that code first (--short-codes 2: 二级简码)."),
            QStringLiteral("N")};
        const QCommandLineOption only{QStringLiteral("only"),
            QStringLiteral("Just these entries, in this order (separated by blanks or commas)."),
            QStringLiteral("entries")};
        const QCommandLineOption except{QStringLiteral("except"),
            QStringLiteral("Leave out these entries (separated by blanks or commas)."), QStringLiteral("entries")};
        const QCommandLineOption codeOrder{QStringLiteral("code-order"),
            QStringLiteral("longest: the full code first, then the shorter ones (Wubi); table: the "
                           "table's own order, for methods whose codes are alternatives (default: longest)."),
            QStringLiteral("order"), QStringLiteral("longest")};
        const QCommandLineOption dropCodes{QStringLiteral("drop-codes"),
            QStringLiteral("Leave out the codes that start with these (separated by blanks or commas), such as "
                           "z, Wubi's learning key, which Rime's table also uses for symbols."),
            QStringLiteral("prefixes")};
        const QCommandLineOption gb2312{QStringLiteral("gb2312"),
            QStringLiteral("Only entries whose characters are all in GB 2312, the simplified standard "
                           "(for Wubi 86, whose tables also type traditional and Japanese forms); "
                           "--top then counts among those.")};
        const QCommandLineOption frequencies{QStringLiteral("frequencies"),
            QStringLiteral("Rank by this list of \"text<TAB>count\" lines (such as Rime's essay.txt) "
                           "instead of the table's weights; a character counts in every word that holds it."),
            QStringLiteral("file")};
        const QCommandLineOption source{QStringLiteral("source"),
            QStringLiteral("How the set's comment names its source (default: the table's file name)."),
            QStringLiteral("text")};
        const QCommandLineOption splits{QStringLiteral("splits"),
            QStringLiteral("Write the library's split table 拆分.splits instead of a set, spelling each "
                           "character's first code with the key radicals of this radical table (the first "
                           "line of each key without a tag), as for Cangjie."),
            QStringLiteral("radical table")};
        const QCommandLineOption licence{QStringLiteral("licence"),
            QStringLiteral("The source's licence for the set's comment (default: what the table's "
                           "header says)."),
            QStringLiteral("text")};
    };

    void printProblems(const QString &path, const QVector<LineProblem> &problems)
    {
        for (const LineProblem &problem : problems)
            print(stderr, QStringLiteral("%1:%2: %3").arg(path).arg(problem.line).arg(problem.reason));
    }

    // Reads the table and takes out the unwanted codes. One bad line is enough to give up, but all
    // of them are printed first, so the user can mend the table in one go.
    std::optional<CodeTable> readCodeTable(const Options &options, int *exitCode)
    {
        QFile file(options.tablePath);
        if (!file.open(QIODevice::ReadOnly)) {
            printError(QStringLiteral("cannot read the table %1: %2").arg(options.tablePath, file.errorString()));
            *exitCode = FileProblem;
            return std::nullopt;
        }
        // A given --format wins. The open device goes along with the path because the guess may
        // depend on the first lines of the text.
        const TableFormat format = options.format ? *options.format : guessFormat(options.tablePath, file);
        ReadTable read = readTable(file, format);
        printProblems(options.tablePath, read.problems);
        if (!read.problems.isEmpty()) {
            *exitCode = BadTable;
            return std::nullopt;
        }
        // Done before choose runs, so that a dropped code cannot be taken for an entry's longest
        // code, which counts as its full one.
        if (!options.droppedCodes.isEmpty())
            return read.table.withoutCodesStartingWith(options.droppedCodes);
        // The table is a member of read and not a local variable, so without std::move it would be
        // copied, which is costly for a large table.
        return std::move(read.table);
    }

    // Follows the rules of readCodeTable: a file that does not open gives FileProblem, and a
    // single bad line gives BadTable, after every problem has been printed.
    std::optional<FrequencyList> readFrequencies(const QString &path, int *exitCode)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            printError(QStringLiteral("cannot read the frequencies %1: %2").arg(path, file.errorString()));
            *exitCode = FileProblem;
            return std::nullopt;
        }
        QVector<LineProblem> problems;
        FrequencyList list = FrequencyList::read(file, &problems);
        printProblems(path, problems);
        if (!problems.isEmpty()) {
            *exitCode = BadTable;
            return std::nullopt;
        }
        return list;
    }

    // A line starting with # is a comment of the set file, so such an
    // entry cannot be written.
    void leaveOutComments(Choice *choice)
    {
        QStringList left;
        // Going backwards, a removal does not shift the entries still to be visited. prepend then
        // restores the set's order for the message: with 甲, #1, 乙, #2 the loop meets #2 first, yet
        // left ends as #1, #2.
        for (int i = choice->entries.size() - 1; i >= 0; --i) {
            if (choice->entries.at(i).text.startsWith(QLatin1Char('#'))) {
                left.prepend(choice->entries.at(i).text);
                choice->entries.remove(i);
            }
        }
        if (!left.isEmpty())
            printError(QStringLiteral("left out, as a set line starting with # is a comment: ") + left.join(QLatin1Char(' ')));
    }

    // The last step of a --splits run; its result is the exit code of the process. The entries
    // arrive already chosen, so options such as --top and --only narrow a split table as they do a
    // set.
    int writeSplits(const Options &options, const SetSource &source, const Choice &choice)
    {
        QFile radicalTable(options.radicalTablePath);
        if (!radicalTable.open(QIODevice::ReadOnly)) {
            printError(QStringLiteral("cannot read the radical table %1: %2")
                           .arg(options.radicalTablePath, radicalTable.errorString()));
            return FileProblem;
        }
        const QHash<QChar, QString> radicals = keyRadicals(QString::fromUtf8(radicalTable.readAll()));
        // Without a single radical no character could be spelled out, so the run stops before an
        // existing split table is replaced.
        if (radicals.isEmpty()) {
            printError(QStringLiteral("%1 names no key radical").arg(options.radicalTablePath));
            return BadTable;
        }
        int leftOut = 0;
        // A chosen entry may still get no line here: words, and characters with a key that names
        // no radical, only raise leftOut.
        const QByteArray text = splitFileText(source, QFileInfo(options.radicalTablePath).fileName(), choice.entries,
                                              radicals, &leftOut);
        QString problem;
        if (!writeSetFile(options.setFile, text, &problem)) {
            printError(problem);
            return FileProblem;
        }
        // The splits are what remains of the choice: of 500 entries with 12 left out, 488 are
        // reported.
        print(stdout, QStringLiteral("%1: %2 splits, %3 entries left out")
                          .arg(QDir::toNativeSeparators(options.setFile))
                          .arg(choice.entries.size() - leftOut)
                          .arg(leftOut));
        return Done;
    }

} // namespace

int run(const QStringList &arguments)
{
    int exitCode = Done;
    CommandLine commandLine;
    const std::optional<Options> options = commandLine.read(arguments, &exitCode);
    if (!options)
        return exitCode;

    const std::optional<CodeTable> table = readCodeTable(*options, &exitCode);
    if (!table)
        return exitCode;
    // Stays empty without --frequencies. choose then gets a null pointer and ranks by the table's
    // weights; otherwise the pointer leads to the list inside this optional, which has to live
    // until choose returns.
    std::optional<FrequencyList> frequencies;
    if (!options->frequenciesPath.isEmpty()) {
        frequencies = readFrequencies(options->frequenciesPath, &exitCode);
        if (!frequencies)
            return exitCode;
    }

    Choice choice = choose(*table, options->selection, frequencies ? &*frequencies : nullptr);
    // Entries of --only that had to be left out are reported but do not fail the run, as long as
    // one entry remains.
    if (!choice.missing.isEmpty())
        printError(QStringLiteral("not in %1, left out: %2").arg(options->tablePath, choice.missing.join(QLatin1Char(' '))));
    if (!choice.outsideGb2312.isEmpty())
        printError(QStringLiteral("not in GB 2312, left out: ") + choice.outsideGb2312.join(QLatin1Char(' ')));
    // Has to come before the test for an empty choice, so that a choice of nothing but # entries
    // is refused and not written as an empty set. It comes after --top has been applied, so the
    // places of removed entries are not filled again.
    leaveOutComments(&choice);
    if (choice.entries.isEmpty()) {
        printError(QStringLiteral("%1 has no entries of that choice").arg(options->tablePath));
        return BadTable;
    }

    // --licence overrules the table's header. The frequency list is named only when one was read,
    // so an empty name tells that the table's own weights were used.
    const SetSource source{options->sourceName, options->licence.isEmpty() ? table->licence : options->licence,
        frequencies ? QFileInfo(options->frequenciesPath).fileName() : QString()};
    QString problem;
    // The two kinds of output part only here, so reading, choosing and the checks above are the
    // same for both.
    if (!options->radicalTablePath.isEmpty())
        return writeSplits(*options, source, choice);
    // The whole text is built first and handed over in one piece, as writeSetFile writes all of it
    // or nothing; when it fails, problem holds the message.
    if (!writeSetFile(options->setFile, setFileText(source, choice.entries), &problem)) {
        printError(problem);
        return FileProblem;
    }
    print(stdout,
        QStringLiteral("%1: %2 entries").arg(QDir::toNativeSeparators(options->setFile)).arg(choice.entries.size()));
    return Done;
}

} // namespace CharacterSets
