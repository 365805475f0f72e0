#pragma once

#include "commands/printing/textprinter.h"
#include "core/apppaths.h"

#include <QList>
#include <QStringList>
#include <QTextStream>

namespace karven {

// The scripting companion "karven-ini": keyed access to INI files from the shell, over the
// same core as the editor. Returns the exit status: 0 done, changed or not (--help and
// --version too), 1 a failed operation (its message on err), 2 bad arguments (what is wrong
// and a hint on err), 3 a missing file, section or key with --existing. "find" searches any
// file for a text instead: 1 there means that no file matched.
// printer: the printer text device for "print" (null: printing is not available).
// The arguments are the program's as textFromArgument() gives them: a path that is not UTF-8 is
// refused, a name or value that is not is written as given into a Latin-1 file and refused for
// any other, and find searches for a PATTERN's bytes as given.
int runKarvenIni(const QStringList& arguments, QTextStream& out, QTextStream& err,
                 const AppPaths& paths, TextPrinter* printer = nullptr);

// The subcommand that the arguments name, among the options; empty when there is none or the
// arguments are wrong. The program needs a printer (and Qt Gui) for "print" only.
QString subcommandOf(const QStringList& arguments);

// An option as --help lists it: "--log", its value's name "PATH" (empty for a switch), a
// short alias ("-h", or empty) and what it does.
struct CommandLineOption
{
    QString name;
    QString value;
    QString alias;
    QString description;
};

// A subcommand as --help lists it; the one table behind these also parses the arguments,
// so what is shown is what is accepted.
struct SubcommandHelp
{
    QString name;
    QString synopsis; // its arguments, options included: "[-i] [-l] [--json] [--] PATTERN PATH..."
    QString description;
    QList<CommandLineOption> options; // its own options, explained under it
    QStringList shared;               // the names of the shared options it takes (globalOptions())
};

// In the order --help lists them.
QList<SubcommandHelp> subcommandHelp();

// The options that go before or after any subcommand's name: the log's, those that only some
// subcommands take (SubcommandHelp::shared), --help and --version.
QList<CommandLineOption> globalOptions();

// What --help prints.
QString karvenIniHelpText();

} // namespace karven
