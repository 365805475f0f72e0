#pragma once

#include "commands/printing/textprinter.h"
#include "core/apppaths.h"
#include "core/profileedit.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <map>
#include <optional>

namespace karven::cli {

// A usage error: what is wrong, then where to look. Exit status 2.
int usageError(QTextStream& err, const QString& message);

// The options that come before the subcommand.
struct LogOptions
{
    bool off = false;               // --no-log
    std::optional<QString> path;    // --log
    std::optional<QString> comment; // --comment
    bool help = false;              // --help, -h
    bool version = false;           // --version

    // The comment line's text, as the editor's comment prompt gives it.
    QString commentText() const;
};

// Builds one entry line: stamp, FILE, SECTION, then the item (key "=" value, or empty).
using EntryLine = QString (*)(const QString&, const QString&, const QString&, const QString&);

// One call of a subcommand, its arguments parsed by the subcommand table: what its handler
// works on, where it writes, and the steps every handler shares.
struct Invocation
{
    QString subcommand;                      // its name
    QStringList args;                        // its operands, its options taken out
    QStringList switches;                    // its switches given ("-i")
    std::map<QString, QString> optionValues; // its options with a value given ("--to")
    QTextStream& out;
    QTextStream& err;
    const AppPaths& paths;
    const LogOptions& log;
    TextPrinter* printer;

    // The message on err; exit status 1.
    int fail(const QString& message);
    // A usage error naming the subcommand; exit status 2.
    int badArguments(const QString& message);

    bool has(const QString& option) const { return switches.contains(option); }
    std::optional<QString> value(const QString& option) const;

    // --log, else the settings' [Files] LogFileSpec, else the default next to the program.
    QString logPath() const;
    // The log to write, or empty when logging is off.
    QString logTarget() const { return log.off ? QString() : logPath(); }

    // The lines of one change: the comment line when one was given, then one line per item.
    // The log viewer matches its lines by the file's exact absolute path.
    QStringList logLines(const ProfileEdit& edit, EntryLine entry, const QString& section,
                         const QStringList& items) const;

    // A failure of the log names the log.
    int editFailure(const ProfileEdit& edit, const Status& s);
    int commit(ProfileEdit& edit);
    int readFailure(const QString& file, const Status& s);

    static QString stamp();
};

// The file the maintenance and printing subcommands work on, made absolute as the editor's
// command line makes it; a bare name is a file in the settings folder, as for the keyed
// subcommands.
QString activePath(const QString& file);

} // namespace karven::cli
