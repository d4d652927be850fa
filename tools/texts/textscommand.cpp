/*
 * Turns the table and the fortune files into a folder of .text files, in stages that end the run
 * with an exit code when something is wrong. The table and the source fixes are read first; each
 * fortune file is then mended, split into entries and used to assemble the texts. Names and texts
 * next go through OpenCC and the second list of fixes where the options ask for it, held in two
 * lists paired by index. The output folder is touched last, so a bad table, fix or conversion
 * leaves it as it was.
 */
#include "texts/textscommand.h"

#include "common/toolcommandline.h"
#include "texts/fortunefile.h"
#include "texts/textassembly.h"
#include "texts/textfixes.h"
#include "texts/texttable.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSaveFile>

#include <optional>

namespace Texts {

using namespace ToolCommandLine;

namespace {

    // The limits of 50 and 2000 are written out here and don't follow kShortestText and
    // kLongestText, so a change there needs one here. The forms of the choice likewise have to
    // match what readChoice accepts.
    const QString kDescription = QStringLiteral(
        "Makes Kerudo's bundled texts (<name>.text, plain UTF-8) out of the poems\n"
        "and passages of fortune files, as a table names them.\n"
        "\n"
        "The table has one text a line, name<TAB>file<TAB>choice, where file is a\n"
        "fortune file in --fortunes and the choice is one of\n"
        "  title title/author ...   poems by title, with the author where the\n"
        "                           title is taken more than once\n"
        "  #first-last              the entries first to last of the file\n"
        "  =source first-last       of the passages whose source line is exactly\n"
        "                           \"-- source\", the first to the last\n"
        "  ~part first-last         of the passages whose source line holds part,\n"
        "                           the first to the last, each with its source\n"
        "\"#\" starts a comment line. Every text must have 50 to 2000 characters\n"
        "(blanks and line ends not counted).\n"
        "\n"
        "--fix-source names a file of wrong<TAB>right lines that mend the fortune\n"
        "files as they are read (an empty right side drops the wrong text), for\n"
        "the characters they could not write (a white square).\n"
        "\n"
        "With --convert the names and texts go through OpenCC with that\n"
        "configuration (s2tw.json: simplified to traditional characters as in\n"
        "Taiwan, whose forms the Big5 tables of Cangjie have). --fix names a file of\n"
        "converted<TAB>right lines that mend the places OpenCC gets wrong; a fix\n"
        "that matches nothing is an error, so the list stays true to the texts.\n"
        "The .text files in the output folder that the table does not name are\n"
        "removed, so that the folder holds the table's texts and no others.\n"
        "\n"
        "Exit status: 0 done; 1 the table has bad lines or a text does not fit;\n"
        "2 bad command line; 3 a file could not be read or written, or OpenCC\n"
        "failed.");

    // An empty convertConfig, fixesPath or sourceFixesPath means that the step wasn't asked for,
    // and run skips it.
    struct Options
    {
        QString tablePath;
        QString fortunes;
        QString output;
        QString convertConfig;
        QString opencc;
        QString fixesPath;
        QString sourceFixesPath;
    };

    // Gives nothing when the run should end here, with the exit code left in *exitCode for run to
    // return.
    std::optional<Options> readOptions(const QStringList &arguments, int *exitCode)
    {
        QCommandLineParser parser;
        describeTableTool(&parser, kDescription, QStringLiteral("The table of texts."));
        const QCommandLineOption fortunes(QStringLiteral("fortunes"),
            QStringLiteral("The folder of the fortune files the table names."), QStringLiteral("folder"));
        const QCommandLineOption output(
            QStringLiteral("output"), QStringLiteral("The library folder to write into."), QStringLiteral("folder"));
        const QCommandLineOption convert(QStringLiteral("convert"),
            QStringLiteral("Convert names and texts with this OpenCC configuration."), QStringLiteral("config"));
        const QCommandLineOption opencc(QStringLiteral("opencc"),
            QStringLiteral("The OpenCC program (default: opencc)."), QStringLiteral("program"),
            QStringLiteral("opencc"));
        const QCommandLineOption fix(QStringLiteral("fix"),
            QStringLiteral("Mend the converted texts with this file of converted<TAB>right lines."),
            QStringLiteral("file"));
        const QCommandLineOption fixSource(QStringLiteral("fix-source"),
            QStringLiteral("Mend the fortune files with this file of wrong<TAB>right lines."), QStringLiteral("file"));
        parser.addOptions({fortunes, output, convert, opencc, fix, fixSource});
        const std::optional<QString> table = readTableArgument(&parser, arguments, exitCode);
        if (!table)
            return std::nullopt;
        // The parser has no notion of a required option, so the two folders are checked by hand.
        if (!parser.isSet(fortunes) || !parser.isSet(output))
            return usageError(QStringLiteral("name --fortunes and --output"), exitCode);
        // The fixes are matched against converted text, so without a conversion the list would
        // have nothing to work on.
        if (parser.isSet(fix) && !parser.isSet(convert))
            return usageError(QStringLiteral("--fix mends a conversion: name --convert too"), exitCode);
        // The order must follow the fields of Options: they are nearly all strings, so the
        // compiler wouldn't notice two that are swapped. An option left out gives its default,
        // "opencc" for the program and an empty string for the others.
        return Options{*table, parser.value(fortunes), parser.value(output), parser.value(convert),
            parser.value(opencc), parser.value(fix), parser.value(fixSource)};
    }

    // The text through OpenCC, or nothing with *problem set.
    std::optional<QString> converted(const QString &text, const Options &options, QString *problem)
    {
        QProcess process;
        process.start(options.opencc, {QStringLiteral("-c"), options.convertConfig});
        process.write(text.toUtf8());
        // Closing the channel sends the end of input once the written bytes are out. Without it a
        // program that reads to the end would go on waiting until the time limit.
        process.closeWriteChannel();
        // The limit is 60 seconds for each run of the program. A program that can't be started
        // fails here too, as waitForFinished then gives false; a crash and a nonzero exit code are
        // told apart from success by the other two tests.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            *problem = QStringLiteral("%1 -c %2 failed: %3%4")
                           .arg(options.opencc, options.convertConfig, process.errorString(),
                               QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
            return std::nullopt;
        }
        // The output is taken whole, without trimming, so the line end that closes a text stays if
        // OpenCC gives it back.
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write
    // leaves an earlier text of that name whole.
    bool writeText(const QString &path, const QString &text, QString *problem)
    {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
            return true;
        *problem = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }

    // The names in kept carry the .text ending, as entryList gives them. Files with other endings
    // and subfolders are left alone. The first file that can't be removed ends the work, so others
    // may remain.
    int removeOthers(QDir folder, const QStringList &kept)
    {
        const QStringList texts = folder.entryList({QStringLiteral("*.text")}, QDir::Files);
        for (const QString &name : texts) {
            if (!kept.contains(name) && !folder.remove(name)) {
                printError(QStringLiteral("cannot remove %1").arg(folder.filePath(name)));
                return FileProblem;
            }
        }
        return Done;
    }

    // The fixes a file holds, or nothing with the exit code in *exitCode.
    std::optional<QVector<TextFix>> readFixes(const QString &path, int *exitCode)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            printError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
            *exitCode = FileProblem;
            return std::nullopt;
        }
        const TextFixes fixes = readTextFixes(QString::fromUtf8(file.readAll()));
        // Every bad line is printed before the file is turned down, and none of its good fixes are
        // used.
        for (const QString &problem : fixes.problems)
            printError(path + QStringLiteral(": ") + problem);
        if (!fixes.problems.isEmpty()) {
            *exitCode = BadTable;
            return std::nullopt;
        }
        return fixes.fixes;
    }

    // Every fix must have matched somewhere, so that the list stays true to
    // the texts.
    int everyFixUsed(const QString &path, const QVector<TextFix> &fixes, const QVector<int> &used, const QString &where)
    {
        int exitCode = Done;
        for (int i = 0; i < fixes.size(); ++i) {
            // value() gives 0 for an index past the end, so a list that was never applied to a
            // text, whose counts are still an empty vector, is reported as unused and doesn't read
            // out of bounds.
            if (used.value(i) == 0) {
                printError(QStringLiteral("%1: line %2: %3 is nowhere in %4")
                               .arg(path)
                               .arg(fixes.at(i).lineNumber)
                               .arg(fixes.at(i).wrong, where));
                exitCode = BadTable;
            }
        }
        return exitCode;
    }

    // Makes the fixes in the converted names and texts.
    int mend(const Options &options, QStringList *names, QStringList *texts)
    {
        int exitCode = Done;
        const std::optional<QVector<TextFix>> fixes = readFixes(options.fixesPath, &exitCode);
        if (!fixes)
            return exitCode;
        // Names and texts share the counts: a fix that matches in a single name and in no text is
        // still used. The names are mended before run makes file names of them.
        QVector<int> used;
        for (QString &name : *names)
            name = withFixes(name, *fixes, &used);
        for (QString &text : *texts)
            text = withFixes(text, *fixes, &used);
        return everyFixUsed(options.fixesPath, *fixes, used, QStringLiteral("the converted texts"));
    }

} // namespace

// The order of the stages matters: source fixes go in before the entries are split, --fix after
// the conversion, and files are removed after all the writing.
int run(const QStringList &arguments)
{
    int exitCode = Done;
    const std::optional<Options> options = readOptions(arguments, &exitCode);
    if (!options)
        return exitCode;

    QFile tableFile(options->tablePath);
    if (!tableFile.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("cannot read %1: %2").arg(options->tablePath, tableFile.errorString()));
        return FileProblem;
    }
    const TextTable table = readTextTable(QString::fromUtf8(tableFile.readAll()));
    // All the problems of the table are printed in one go, and a table with even one bad line
    // makes no texts.
    for (const QString &problem : table.problems)
        printError(options->tablePath + QStringLiteral(": ") + problem);
    if (!table.problems.isEmpty())
        return BadTable;

    // Both stay empty without --fix-source; withFixes then changes nothing and everyFixUsed finds
    // nothing to report.
    QVector<TextFix> sourceFixes;
    QVector<int> sourceFixesUsed;
    if (!options->sourceFixesPath.isEmpty()) {
        const std::optional<QVector<TextFix>> fixes = readFixes(options->sourceFixesPath, &exitCode);
        if (!fixes)
            return exitCode;
        sourceFixes = *fixes;
    }

    // Fortune files already mended and split, by the name the table uses. Ten lines that name one
    // file read it once, and the matches of the source fixes in it are counted once.
    QHash<QString, QVector<FortuneEntry>> files;
    QStringList names;
    QStringList texts;
    for (const TextLine &line : table.texts) {
        if (!files.contains(line.file)) {
            QFile source(QDir(options->fortunes).filePath(line.file));
            if (!source.open(QIODevice::ReadOnly)) {
                printError(QStringLiteral("cannot read %1: %2").arg(source.fileName(), source.errorString()));
                return FileProblem;
            }
            // The fixes work on the whole file before it is split, so they can also mend titles,
            // authors and source lines, which the table's choices are then compared with.
            const QString content = withFixes(QString::fromUtf8(source.readAll()), sourceFixes, &sourceFixesUsed);
            files.insert(line.file, readFortunes(content.toUtf8()));
        }
        QString problem;
        const QString text = assembleText(line, files.value(line.file), &problem);
        // A text that doesn't fit is reported and the loop goes on, so one run shows every such
        // line. A fortune file that can't be read ends the run at once.
        if (text.isEmpty()) {
            printError(QStringLiteral("%1: line %2: %3").arg(options->tablePath).arg(line.lineNumber).arg(problem));
            exitCode = BadTable;
        }
        // An empty text is added as well, which keeps the two lists in step; the run ends before
        // such a text could be written.
        names << line.name;
        texts << text;
    }
    // Unused source fixes are looked for after all the texts have been assembled, when every file
    // the table names has been read.
    if (exitCode == Done) {
        exitCode = everyFixUsed(
            options->sourceFixesPath, sourceFixes, sourceFixesUsed, QStringLiteral("the fortune files the table reads"));
    }
    if (exitCode != Done)
        return exitCode;

    if (!options->convertConfig.isEmpty()) {
        // One run for every name, one for each text: OpenCC converts line by
        // line, so the names come back in their order.
        QString problem;
        const std::optional<QString> convertedNames = converted(names.join(QLatin1Char('\n')), *options, &problem);
        if (!convertedNames) {
            printError(problem);
            return FileProblem;
        }
        // Skipping empty parts drops the one after a closing line end: "a\nb\n" gives two names,
        // not three.
        const QStringList newNames = convertedNames->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Names and texts are paired by index, so one name more or less would put texts under the
        // wrong names.
        if (newNames.size() != names.size()) {
            printError(QStringLiteral("OpenCC gave %1 names for %2").arg(newNames.size()).arg(names.size()));
            return FileProblem;
        }
        names = newNames;
        // The texts are replaced in place, one process for each, so there is no need to find where
        // one ends in a joint output.
        for (QString &text : texts) {
            const std::optional<QString> convertedText = converted(text, *options, &problem);
            if (!convertedText) {
                printError(problem);
                return FileProblem;
            }
            text = *convertedText;
        }
    }

    if (!options->fixesPath.isEmpty()) {
        // mend changes both lists in place; an unused fix stops the run before anything is
        // written.
        if (const int code = mend(*options, &names, &texts); code != Done)
            return code;
    }

    const QDir folder(options->output);
    // mkpath(".") makes the folder itself with any missing parents, and succeeds when it is
    // already there.
    if (!folder.mkpath(QStringLiteral("."))) {
        printError(QStringLiteral("cannot make the folder %1").arg(options->output));
        return FileProblem;
    }
    // Gathers what has been written, which is also the list of files removeOthers must keep.
    QStringList fileNames;
    for (int i = 0; i < names.size(); ++i) {
        fileNames << names.at(i) + QStringLiteral(".text");
        QString problem;
        // A failed write ends the run before the removal. Texts written until then stay, and so do
        // the old files the table no longer names.
        if (!writeText(folder.filePath(fileNames.last()), texts.at(i), &problem)) {
            printError(problem);
            return FileProblem;
        }
    }
    return removeOthers(folder, fileNames);
}

} // namespace Texts
