#include "scriptcommands.h"

#include "commands/changelog/reapply.h"
#include "commands/changelog/undohistory.h"
#include "commands/maintenance/checkrepair.h"
#include "commands/printing/printcommands.h"
#include "commands/search/scanscript.h"
#include "core/changelog.h"
#include "core/clock.h"
#include "core/filecheck.h"
#include "core/filesearch.h"
#include "core/listingfile.h"
#include "core/parallelfilesearch.h"
#include "core/profileedit.h"
#include "core/profilefile.h"
#include "core/sectionscan.h"
#include "core/settings.h"
#include "core/textbuffer.h"
#include "core/version.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace karven {

namespace {

// A usage error: what is wrong, then where to look.
int usageError(QTextStream& err, const QString& message)
{
    err << "karven-ini: " << message << "\nTry 'karven-ini --help'.\n";
    return 2;
}

// The options that come before the subcommand.
struct LogOptions
{
    bool off = false;               // --no-log
    std::optional<QString> path;    // --log
    std::optional<QString> comment; // --comment
    bool help = false;              // --help, -h
    bool version = false;           // --version

    // The comment line's text, as the editor's comment prompt gives it.
    QString commentText() const
    {
        return comment->isEmpty() ? QStringLiteral("No Comment") : *comment;
    }
};

// Builds one entry line: stamp, FILE, SECTION, then the item (key "=" value, or empty).
using EntryLine = QString (*)(const QString&, const QString&, const QString&, const QString&);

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

    int fail(const QString& message)
    {
        err << message << '\n';
        return 1;
    }

    int badArguments(const QString& message)
    {
        return usageError(err, subcommand + u": "_s + message);
    }

    bool has(const QString& option) const { return switches.contains(option); }

    std::optional<QString> value(const QString& option) const
    {
        const auto it = optionValues.find(option);
        return it == optionValues.end() ? std::nullopt : std::optional<QString>(it->second);
    }

    // --log, else the settings' [Files] LogFileSpec, else the default next to the program.
    QString logPath() const
    {
        if (log.path)
            return *log.path;
        if (QFileInfo::exists(paths.settingsFile())) {
            const QString configured =
                ProfileFile(paths.settingsFile())
                    .readString(QStringLiteral("Files"), QStringLiteral("LogFileSpec"), AbsentText);
            if (configured != AbsentText && !configured.isEmpty())
                return configured;
        }
        return paths.defaultLogFile();
    }

    // The log to write, or empty when logging is off.
    QString logTarget() const { return log.off ? QString() : logPath(); }

    // The lines of one change: the comment line when one was given, then one line per item.
    // The log viewer matches its lines by the file's exact absolute path.
    QStringList logLines(const ProfileEdit& edit, EntryLine entry, const QString& section,
                         const QStringList& items) const
    {
        if (log.off)
            return {};
        const QString name = QFileInfo(edit.path()).absoluteFilePath();
        // One stamp for the lines of one change: undo finds a change's lines by it.
        const QString now = stamp();
        QStringList lines;
        if (log.comment)
            lines.append(commentLine(now, name, log.commentText()));
        for (const QString& item : items)
            lines.append(entry(now, name, section, item));
        return lines;
    }

    // A failure of the log names the log.
    int editFailure(const ProfileEdit& edit, const Status& s)
    {
        return fail(edit.logFailed() ? logPath() + QStringLiteral(": ") + s.message()
                                     : s.message());
    }

    int commit(ProfileEdit& edit)
    {
        if (Status s = edit.commit(); !s)
            return editFailure(edit, s);
        return 0;
    }

    int readFailure(const QString& file, const Status& s)
    {
        return fail(QStringLiteral("Unable to read ") + file + QStringLiteral(": ") + s.message());
    }

    static QString stamp() { return logStamp(SystemClock().now()); }
};

using Handler = std::function<int(Invocation&)>;

// One entry of the table that parses the arguments and gives --help its text. Switches come
// before the operands ("--" ends them, so a PATTERN may begin with "-"); an option with a
// value may stand anywhere among them, once.
struct Subcommand
{
    SubcommandHelp help;
    int minArgs; // operands, the options not counted
    int maxArgs;
    Handler run;
};

// A file that cannot be read is an error, not the default: a script must not take a missing
// permission for a missing key.
int get(Invocation& c)
{
    IniDocument document;
    if (Status s = IniDocument::load(resolveProfilePath(c.args[0]), document); !s)
        return c.readFailure(c.args[0], s);
    c.out << document.readString(c.args[1], c.args[2], c.args.value(3)) << '\n';
    return 0;
}

// Logs the value the key had (empty when absent), then writes the new one; names that would
// change the file's structure are refused before anything is logged.
int set(Invocation& c)
{
    const QString& section = c.args[1];
    const QString& key = c.args[2];
    const QString& value = c.args[3];
    for (const Status& s : {checkSectionName(section), checkKeyName(key), checkValue(value)}) {
        if (!s)
            return c.fail(s.message());
    }
    ProfileEdit edit(c.args[0], c.logTarget());
    if (Status s = edit.begin(); !s)
        return c.editFailure(edit, s);
    const QString prior = edit.document().readString(section, key, QString());
    if (Status s = edit.writeString(section, key, value); !s)
        return c.fail(s.message());
    edit.addLogLines(c.logLines(edit, priorValueLine, section, {key + u'=' + prior}));
    return c.commit(edit);
}

// Logs every key that has a value (or the section alone when none has), then erases. A
// missing section is neither logged nor changed.
int erase(Invocation& c)
{
    const QString& section = c.args[1];
    ProfileEdit edit(c.args[0], c.logTarget());
    if (Status s = edit.begin(); !s)
        return c.editFailure(edit, s);
    if (!edit.document().hasSection(section))
        return 0;
    if (Status s = checkErase(edit.document(), section); !s)
        return c.fail(s.message());
    QStringList items = sectionValueLines(edit.document().readSection(section));
    if (items.isEmpty())
        items.append(QString());
    if (Status s = edit.eraseSection(section); !s)
        return c.fail(s.message());
    edit.addLogLines(c.logLines(edit, sectionRemovedLine, section, items));
    return c.commit(edit);
}

// Logs the key with its value, then leaves the key with an empty value, as the editor's
// parameter removal does. A key without a value counts as removed already: nothing happens.
int remove(Invocation& c)
{
    const QString& section = c.args[1];
    const QString& key = c.args[2];
    ProfileEdit edit(c.args[0], c.logTarget());
    if (Status s = edit.begin(); !s)
        return c.editFailure(edit, s);
    const QString old = edit.document().readString(section, key, QString());
    if (old.isEmpty())
        return 0;
    if (Status s = edit.writeString(section, key, QString()); !s)
        return c.fail(s.message());
    edit.addLogLines(c.logLines(edit, paramRemovedLine, section, {key + u'=' + old}));
    return c.commit(edit);
}

// Reverses the latest logged change of the file, or applies the latest undone one again, as
// the editor's Undo and Redo do: over the same history and re-application, logged the same way.
int undoOrRedo(Invocation& c, bool redo)
{
    if (c.log.off)
        return c.badArguments(u"works from the change log, so not with --no-log"_s);
    const QString logPath = c.logPath();
    ProfileEdit edit(c.args[0], logPath);
    if (Status s = edit.begin(); !s)
        return c.editFailure(edit, s);
    const QString name = QFileInfo(edit.path()).absoluteFilePath();
    // Read while the log's folder is locked, so no change logged meanwhile is missed.
    QStringList lines;
    if (Status s = readLogLines(logPath, lines); !s)
        return c.fail(logPath + QStringLiteral(": ") + s.message());
    const UndoHistory history = UndoHistory::of(lines, name);
    const std::optional<UndoHistory::Step>& step = redo ? history.redo() : history.undo();
    if (!step)
        return c.fail(
            (redo ? QStringLiteral("Nothing to redo in ") : QStringLiteral("Nothing to undo in ")) +
            c.args[0]);
    const QString stamp = Invocation::stamp();
    QStringList entries;
    if (c.log.comment)
        entries.append(commentLine(stamp, name, c.log.commentText()));
    if (Status s = stageReapply(edit, step->lines, name, stamp, entries); !s)
        return c.fail(s.message());
    edit.addLogLines(entries);
    return c.commit(edit);
}

int undo(Invocation& c)
{
    return undoOrRedo(c, false);
}

int redo(Invocation& c)
{
    return undoOrRedo(c, true);
}

// Prints the log's lines of the file, comment lines included, in log order.
int printLog(Invocation& c)
{
    const QString path = c.logPath();
    QStringList lines;
    if (Status s = readLogLines(path, lines); !s)
        return c.fail(path + QStringLiteral(": ") + s.message());
    const QString name = QFileInfo(ProfileFile(c.args[0]).path()).absoluteFilePath();
    for (const QString& line : lines) {
        if (lineBelongsTo(line, name))
            c.out << line << '\n';
    }
    return 0;
}

// One key at a time, so a section of any size is listed in little memory.
int section(Invocation& c)
{
    IniDocument document;
    if (Status s = IniDocument::load(resolveProfilePath(c.args[0]), document); !s)
        return c.readFailure(c.args[0], s);
    // As in the editor's parameter list: a key with an empty value has no line.
    document.forEachKey(c.args[1], [&](const QString& key, const QString& value) {
        if (!value.isEmpty())
            c.out << key << '=' << value << '\n';
    });
    return 0;
}

int sections(Invocation& c)
{
    TextBuffer buffer;
    if (Status s = TextBuffer::load(resolveProfilePath(c.args[0]), buffer); !s)
        return c.readFailure(c.args[0], s);
    (void)scanSections(buffer, [&](QByteArrayView line) { c.out << buffer.decode(line) << '\n'; });
    return 0;
}

// Unlike the keyed subcommands, which look for a bare INI name in the settings folder, find
// searches any file: each FILE is used as given, so a bare name is a file in the current
// folder. Prints "FILE:OFFSET" for each file that contains the pattern; a file that cannot
// be read gets the search engine's message on err and the search goes on. Exit 0 when any
// file matched, else 1.
int find(Invocation& c)
{
    QStringList args = c.args;
    const bool ignoreCase = c.has(u"-i"_s);
    const QByteArray pattern = args.takeFirst().toUtf8();
    if (pattern.size() > MaxSearchPatternLength)
        return c.badArguments(u"PATTERN is longer than %1 bytes"_s.arg(MaxSearchPatternLength));

    bool matched = false;
    const auto report = [&](const QString& file, const FindResult& r) {
        if (r.found()) {
            c.out << file << ':' << r.offset << '\n';
            matched = true;
        } else if (r.failed()) {
            // Keep the order of results and messages when both go to one terminal.
            c.out.flush();
            c.err << findFailureMessage(file, r) << '\n';
            c.err.flush();
        }
        return true;
    };
    // Many files are searched side by side; the results still come in argument order.
    if (args.size() == 1)
        report(args.front(), findTextInFile(pattern, args.front(), ignoreCase));
    else
        findTextInFiles(pattern, args, ignoreCase,
                        [&](qsizetype i, const FindResult& r) { return report(args.at(i), r); });
    return matched ? 0 : 1;
}

// The file the maintenance subcommands work on, made absolute as the editor's command line
// makes it; a bare name is a file in the settings folder, as for the keyed subcommands.
QString activePath(const QString& file)
{
    return QFileInfo(resolveProfilePath(file)).absoluteFilePath();
}

// The check's or the repair's memo lines on out, its messages on err, as the editor shows
// them; 1 when a repair could not be made.
int checkOrRepair(Invocation& c, bool repair)
{
    const QString path = activePath(c.args[0]);
    if (!QFileInfo(path).isFile())
        return c.readFailure(c.args[0], Status::failure(systemErrorText(ENOENT)));
    SectionScan scan;
    if (Status s = scanSections(path, scan); !s)
        return c.readFailure(c.args[0], s);
    CheckRequest request;
    request.path = path;
    request.repair = repair;
    request.logPath = repair ? c.logTarget() : QString();
    if (repair && c.log.comment)
        request.comment = c.log.commentText();
    request.now = SystemClock().now();
    request.sectionEntries = scan.sectionLines.size();
    request.backupMade = [&c](const QString& backup) {
        c.err << "Backup file copy " << backup << " Created!\n";
    };
    request.backupFailed = [&c](const QString& backup, const QString& reason) {
        c.err << "Error copying file! " << backup << ": " << reason << "\nRepair aborted!\n";
    };
    NoProgress progress;
    const CheckResult result = runCheckPass(request, progress);
    for (const QString& line : result.memo)
        c.out << line << '\n';
    if (!result.failure.isOk())
        return c.fail(result.failure.message());
    return repair && !result.repaired() ? 1 : 0;
}

int check(Invocation& c)
{
    return checkOrRepair(c, false);
}

int repair(Invocation& c)
{
    return checkOrRepair(c, true);
}

int info(Invocation& c)
{
    const QString path = activePath(c.args[0]);
    const QFileInfo file(path);
    if (!file.isFile())
        return c.readFailure(c.args[0], Status::failure(systemErrorText(ENOENT)));
    SectionScan scan;
    if (Status s = scanSections(path, scan); !s)
        return c.readFailure(c.args[0], s);
    for (const QString& line : fileInfoLines(path, file.size(), file.lastModified(), scan.counts))
        c.out << line << '\n';
    return 0;
}

// A section's listing (its header line as it stands, then its lines with a value), or every
// section header; on out, or appended to --to OUTFILE.
int listing(Invocation& c)
{
    const QStringList& args = c.args;
    const std::optional<QString> to = c.value(u"--to"_s);
    const QString path = activePath(args[0]);
    if (!QFileInfo(path).isFile())
        return c.readFailure(args[0], Status::failure(systemErrorText(ENOENT)));
    IniDocument document;
    if (Status s = IniDocument::load(path, document); !s)
        return c.readFailure(args[0], s);
    // The headers from the same read as the keys: one state of the file.
    const SectionScan scan = scanSections(document.buffer());
    const QString now = dateTimeText(SystemClock().now());
    QStringList lines;
    if (args.size() == 2) {
        const QString& name = args[1];
        const auto header = std::find_if(scan.sectionLines.cbegin(), scan.sectionLines.cend(),
                                         [&name](const QString& line) {
                                             return sectionNameOfLine(line).trimmed().compare(
                                                        name.trimmed(), Qt::CaseInsensitive) == 0;
                                         });
        if (header == scan.sectionLines.cend() || !document.hasSection(name))
            return c.fail(args[0] + QStringLiteral(": no section [") + name + u']');
        lines =
            sectionListingLines(path, *header, sectionValueLines(document.readSection(name)), now);
    } else {
        lines = allSectionsListingLines(path, scan.sectionLines, scan.sectionLines.size(), now);
    }
    if (to) {
        if (Status s = appendLinesToFile(QFileInfo(*to).absoluteFilePath(), lines); !s)
            return c.fail(QStringLiteral("Unable to write to ") + *to + QStringLiteral(": ") +
                          s.message());
        return 0;
    }
    for (const QString& line : std::as_const(lines))
        c.out << line << '\n';
    return 0;
}

// Prints the file as the editor's "Print INI file" does, on the printer of the settings (or
// the system's default), or into --pdf OUT.pdf.
int print(Invocation& c)
{
    const QStringList& args = c.args;
    const std::optional<QString> pdf = c.value(u"--pdf"_s);
    if (!c.printer)
        return c.fail(QStringLiteral("Printing is not available"));
    const QString path = activePath(args[0]);
    if (!QFileInfo(path).isFile())
        return c.fail(QStringLiteral("No file to print! ") + path);
    const PrinterChoice printer = pdf ? PrinterChoice{QString(), QFileInfo(*pdf).absoluteFilePath()}
                                      : readPrinterChoice(c.paths.settingsFile());
    if (!printer.isSet() && c.printer->printerNames().isEmpty())
        return c.fail(QStringLiteral("No printer is installed or configured: give --pdf OUT.pdf, "
                                     "or choose one with the editor's Printer Setup"));
    NoProgress progress;
    if (Status s = printTextFile(*c.printer, printer, path, printFileHeader(path), progress); !s)
        return c.fail(QStringLiteral("Unable to print ") + path + QStringLiteral(": ") +
                      s.message());
    return 0;
}

// The whole-file scan of the scan window, through the same commands.
int scan(Invocation& c)
{
    const ScanArguments parsed{c.has(u"-c"_s), c.has(u"--check-invalid"_s), c.args[0], c.args[1]};
    return runScan(parsed, c.out, c.err, c.paths);
}

constexpr int Unlimited = std::numeric_limits<int>::max();

// In the order --help lists them.
const std::vector<Subcommand>& subcommands()
{
    static const std::vector<Subcommand> table = {
        {{u"get"_s,
          u"FILE SECTION KEY [DEFAULT]"_s,
          u"print the value (DEFAULT, or empty, when absent)"_s,
          {}},
         3,
         4,
         get},
        {{u"set"_s, u"FILE SECTION KEY VALUE"_s, u"log the prior value, then write"_s, {}},
         4,
         4,
         set},
        {{u"erase"_s, u"FILE SECTION"_s, u"log every key of the section, then erase it"_s, {}},
         2,
         2,
         erase},
        {{u"delete"_s,
          u"FILE SECTION KEY"_s,
          u"log the key, then leave it with an empty value"_s,
          {}},
         3,
         3,
         remove},
        {{u"section"_s, u"FILE SECTION"_s, u"print the key=value lines of the section"_s, {}},
         2,
         2,
         section},
        {{u"sections"_s, u"FILE"_s, u"print the section header lines"_s, {}}, 1, 1, sections},
        {{u"log"_s, u"FILE"_s, u"print the change log's lines of FILE"_s, {}}, 1, 1, printLog},
        {{u"undo"_s, u"FILE"_s, u"reverse the latest logged change of FILE"_s, {}}, 1, 1, undo},
        {{u"redo"_s, u"FILE"_s, u"apply the latest undone change of FILE again"_s, {}}, 1, 1, redo},
        {{u"find"_s,
          u"[-i] [--] PATTERN FILE..."_s,
          u"print FILE:OFFSET for each file holding PATTERN"_s,
          {{u"-i"_s, {}, {}, u"ignore letter case"_s}}},
         2,
         Unlimited,
         find},
        {{u"check"_s, u"FILE"_s, u"print the editor's check report, with its summary"_s, {}},
         1,
         1,
         check},
        {{u"repair"_s,
          u"FILE"_s,
          u"back FILE up (x.ini to x.bck), repair it, log it; print the report"_s,
          {}},
         1,
         1,
         repair},
        {{u"info"_s, u"FILE"_s, u"print the editor's File Info block"_s, {}}, 1, 1, info},
        {{u"listing"_s,
          u"FILE [SECTION] [--to OUTFILE]"_s,
          u"print a section's listing, or that of all sections"_s,
          {{u"--to"_s, u"OUTFILE"_s, {}, u"append it to OUTFILE instead"_s}}},
         1,
         2,
         listing},
        {{u"print"_s,
          u"FILE [--pdf OUT.pdf]"_s,
          u"print FILE as the editor does, on the printer of the settings"_s,
          {{u"--pdf"_s, u"OUT.pdf"_s, {}, u"print into a PDF file instead"_s}}},
         1,
         1,
         print},
        {{u"scan"_s,
          u"[-c] [--check-invalid] [--] PATTERN FILE"_s,
          u"the editor's whole-file scan: the memo lines, then its boxes' texts"_s,
          {{u"-c"_s, {}, {}, u"letter case counts"_s},
           {u"--check-invalid"_s, {}, {}, u"also warn of lines the lists do not show"_s}}},
         2,
         2,
         scan},
    };
    return table;
}

const Subcommand* findSubcommand(const QString& name)
{
    const auto& table = subcommands();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&name](const Subcommand& s) { return s.help.name == name; });
    return it == table.end() ? nullptr : &*it;
}

// Takes the options off the front of args: the usage error's message, else empty. Each
// option may be given once, and --no-log goes with neither of the others; --help and
// --version end the options, whatever follows.
QString takeOptions(QStringList& args, LogOptions& options)
{
    while (!args.isEmpty() && args.front().startsWith(u'-') && args.front().size() > 1) {
        const QString option = args.takeFirst();
        if (option == u"--help" || option == u"-h") {
            options.help = true;
            return {};
        }
        if (option == u"--version") {
            options.version = true;
            return {};
        }
        if (option == u"--no-log") {
            if (options.off)
                return option + u" given twice"_s;
            options.off = true;
        } else if (option == u"--log") {
            if (options.path)
                return option + u" given twice"_s;
            if (args.isEmpty() || args.front().isEmpty())
                return u"--log needs a path"_s;
            options.path = args.takeFirst();
        } else if (option == u"--comment") {
            if (options.comment)
                return option + u" given twice"_s;
            if (args.isEmpty())
                return u"--comment needs a text"_s;
            options.comment = args.takeFirst();
        } else {
            return u"unknown option '"_s + option + u'\'';
        }
    }
    if (options.off && (options.path || options.comment))
        return u"--no-log goes with neither --log nor --comment"_s;
    return {};
}

// Takes the subcommand's options out of c.args into c.switches and c.optionValues, then
// counts the operands: the usage error's message, else empty.
QString takeSubcommandOptions(const Subcommand& subcommand, Invocation& c)
{
    const QList<CommandLineOption>& options = subcommand.help.options;
    const auto isSwitch = [](const CommandLineOption& o) { return o.value.isEmpty(); };
    if (std::any_of(options.begin(), options.end(), isSwitch)) {
        while (!c.args.isEmpty() && c.args.front().startsWith(u'-') && c.args.front().size() > 1) {
            const QString option = c.args.takeFirst();
            if (option == u"--")
                break;
            if (std::none_of(options.begin(), options.end(), [&](const CommandLineOption& o) {
                    return isSwitch(o) && o.name == option;
                }))
                return u"unknown option '"_s + option + u'\'';
            c.switches.append(option);
        }
    }
    for (const CommandLineOption& option : options) {
        const qsizetype at = isSwitch(option) ? -1 : c.args.indexOf(option.name);
        if (at < 0)
            continue;
        if (at + 1 >= c.args.size() || c.args[at + 1].isEmpty())
            return option.name + u" needs a path"_s; // --to, --pdf
        c.optionValues[option.name] = c.args[at + 1];
        c.args.remove(at, 2);
        if (c.args.contains(option.name))
            return option.name + u" given twice"_s;
    }
    const auto expected = [&] { return u" (expected "_s + subcommand.help.synopsis + u')'; };
    if (c.args.size() < subcommand.minArgs)
        return u"too few arguments"_s + expected();
    if (c.args.size() > subcommand.maxArgs)
        return u"too many arguments"_s + expected();
    return {};
}

// "  NAME VALUE" lines with their descriptions in a column, after indent.
void listOptions(QString& text, const QList<CommandLineOption>& options, int indent)
{
    const auto shown = [](const CommandLineOption& o) {
        QString s = o.alias.isEmpty() ? o.name : o.alias + u", "_s + o.name;
        return o.value.isEmpty() ? s : s + u' ' + o.value;
    };
    qsizetype width = 0;
    for (const CommandLineOption& o : options)
        width = std::max(width, shown(o).size());
    for (const CommandLineOption& o : options)
        text += QString(indent, u' ') + shown(o).leftJustified(width + 2) + o.description + u'\n';
}

} // namespace

QList<SubcommandHelp> subcommandHelp()
{
    QList<SubcommandHelp> list;
    for (const Subcommand& s : subcommands())
        list.append(s.help);
    return list;
}

QList<CommandLineOption> globalOptions()
{
    return {
        {u"--no-log"_s, {}, {}, u"change the file without logging the change"_s},
        {u"--log"_s, u"PATH"_s, {}, u"the change log to write (or, for log, to read)"_s},
        {u"--comment"_s, u"TEXT"_s, {}, u"log a comment line before the change"_s},
        {u"--help"_s, {}, u"-h"_s, u"print this help and exit"_s},
        {u"--version"_s, {}, {}, u"print the version and exit"_s},
    };
}

QString karvenIniHelpText()
{
    QString text = u"Usage: karven-ini [OPTION]... SUBCOMMAND ARGUMENT...\n"
                   "Reads and changes INI files from the shell, through Karven's change log.\n"
                   "\nSubcommands:\n"_s;
    for (const Subcommand& s : subcommands()) {
        text += u"  "_s + s.help.name + u' ' + s.help.synopsis + u"\n      "_s +
                s.help.description + u'\n';
        listOptions(text, s.help.options, 6);
    }
    text += u"\nOptions, before the subcommand:\n"_s;
    listOptions(text, globalOptions(), 2);
    text += u"\nA FILE without a folder is one in the settings folder ($XDG_CONFIG_HOME/karven),\n"
            "except for find and scan. Exit status: 0 success, 1 a failed operation (find: no\n"
            "file matched), 2 bad arguments. See karven-ini(1).\n"_s;
    return text;
}

QString subcommandOf(const QStringList& arguments)
{
    QStringList args = arguments;
    LogOptions options;
    if (!takeOptions(args, options).isEmpty() || options.help || options.version)
        return {};
    return args.value(0);
}

int runKarvenIni(const QStringList& arguments, QTextStream& out, QTextStream& err,
                 const AppPaths& paths, TextPrinter* printer)
{
    QStringList args = arguments;
    LogOptions options;
    if (const QString wrong = takeOptions(args, options); !wrong.isEmpty())
        return usageError(err, wrong);
    if (options.help) {
        out << karvenIniHelpText();
        return 0;
    }
    if (options.version) {
        out << "karven-ini " << versionText() << '\n';
        return 0;
    }
    if (args.isEmpty())
        return usageError(err, u"no subcommand given"_s);
    const Subcommand* subcommand = findSubcommand(args.front());
    if (!subcommand)
        return usageError(err, u"unknown subcommand '"_s + args.front() + u'\'');
    Invocation invocation{
        subcommand->help.name, args.mid(1), {}, {}, out, err, paths, options, printer};
    if (const QString wrong = takeSubcommandOptions(*subcommand, invocation); !wrong.isEmpty())
        return invocation.badArguments(wrong);
    return subcommand->run(invocation);
}

} // namespace karven
