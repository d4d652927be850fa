#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

class QCommandLineParser;

// What Kerudo's build tools share on the command line: they read one table,
// answer --help and --version alike, and end with the same exit codes, so
// build scripts can treat them as one.
namespace ToolCommandLine {

enum ExitCode {
    Done = 0,
    // The table has bad lines or chooses nothing the tool can make.
    BadTable = 1,
    BadCommandLine = 2,
    // A file the tool needs could not be read or written.
    FileProblem = 3,
};

// One line of text, in UTF-8 whatever the locale.
void print(FILE *stream, const QString &text);
// One line of standard error starting with the tool's name, so that a build
// log running several tools tells whose message it is.
void printError(const QString &text);

// Says what is wrong with the command line and where to find help. Gives
// nothing, for the caller to return as "done already".
std::nullopt_t usageError(const QString &message, int *exitCode);

// Where Kerudo, started by its launcher or its Start-menu shortcut, lists
// the user's libraries: the place --library writes into. Its own file per
// system (userlibraries_unix.cpp, userlibraries_win.cpp).
QString userLibraries();

// Gives the parser the tool's description, --help, --version and the one
// table it reads; the tool adds its own options after these.
void describeTableTool(QCommandLineParser *parser, const QString &description, const QString &tableHelp);

// Parses the command line (the program name first): the table it names, or
// nothing when the tool is done already (help, version, a mistake); the exit
// code is then in *exitCode.
std::optional<QString> readTableArgument(QCommandLineParser *parser, const QStringList &arguments, int *exitCode);

} // namespace ToolCommandLine
