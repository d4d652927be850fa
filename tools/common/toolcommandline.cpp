#include "common/toolcommandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace ToolCommandLine {

void print(FILE *stream, const QString &text)
{
    std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stream);
}

void printError(const QString &text)
{
    print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + text);
}

std::nullopt_t usageError(const QString &message, int *exitCode)
{
    printError(message);
    print(stderr, QStringLiteral("Try \"%1 --help\".").arg(QCoreApplication::applicationName()));
    *exitCode = BadCommandLine;
    return std::nullopt;
}

void describeTableTool(QCommandLineParser *parser, const QString &description, const QString &tableHelp)
{
    parser->setApplicationDescription(description);
    parser->addHelpOption();
    parser->addVersionOption();
    parser->addPositionalArgument(QStringLiteral("table"), tableHelp);
}

std::optional<QString> readTableArgument(QCommandLineParser *parser, const QStringList &arguments, int *exitCode)
{
    if (!parser->parse(arguments))
        return usageError(parser->errorText(), exitCode);
    if (parser->isSet(QStringLiteral("help"))) {
        print(stdout, parser->helpText());
        *exitCode = Done;
        return std::nullopt;
    }
    if (parser->isSet(QStringLiteral("version"))) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion());
        *exitCode = Done;
        return std::nullopt;
    }
    const QStringList tables = parser->positionalArguments();
    if (tables.size() != 1)
        return usageError(
            tables.isEmpty() ? QStringLiteral("name one table") : QStringLiteral("name only one table"), exitCode);
    return tables.first();
}

} // namespace ToolCommandLine
