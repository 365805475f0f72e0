#pragma once

#include "commands/printing/textprinter.h"
#include "core/apppaths.h"

#include <QList>
#include <QStringList>
#include <QTextStream>

namespace karven {

// The scripting companion "karven-ini": keyed access to INI files from the shell, over the
// same core as the editor. Returns the exit status: 0 success (--help and --version too), 1 a
// failed operation (its message on err), 2 bad arguments (what is wrong and a hint on err).
// "find" searches any file for a text instead: 1 there means that no file matched.
// printer: the printer text device for "print" (null: printing is not available).
int runKarvenIni(const QStringList& arguments, QTextStream& out, QTextStream& err,
                 const AppPaths& paths, TextPrinter* printer = nullptr);

// The subcommand that the arguments name, after the options; empty when there is none or the
// options are wrong. The program needs a printer (and Qt Gui) for "print" only.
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
    QString synopsis; // its arguments, options included: "[-i] [--] PATTERN FILE..."
    QString description;
    QList<CommandLineOption> options;
};

// In the order --help lists them.
QList<SubcommandHelp> subcommandHelp();

// The options before the subcommand.
QList<CommandLineOption> globalOptions();

// What --help prints.
QString karvenIniHelpText();

} // namespace karven
