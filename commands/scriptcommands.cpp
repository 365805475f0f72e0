#include "scriptcommands.h"

#include "checkrepair.h"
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
#include "printcommands.h"
#include "reapply.h"
#include "search/scanscript.h"
#include "undohistory.h"

#include <QFileInfo>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace karven {

namespace {

const char* const Usage = "usage: karven-ini get FILE SECTION KEY [DEFAULT]\n"
                          "       karven-ini set FILE SECTION KEY VALUE\n"
                          "       karven-ini erase FILE SECTION\n"
                          "       karven-ini delete FILE SECTION KEY\n"
                          "       karven-ini log FILE\n"
                          "       karven-ini undo FILE\n"
                          "       karven-ini redo FILE\n"
                          "       karven-ini section FILE SECTION\n"
                          "       karven-ini sections FILE\n"
                          "       karven-ini find [-i] [--] PATTERN FILE...\n"
                          "       karven-ini check FILE\n"
                          "       karven-ini repair FILE\n"
                          "       karven-ini info FILE\n"
                          "       karven-ini listing FILE [SECTION] [--to OUTFILE]\n"
                          "       karven-ini print FILE [--pdf OUT.pdf]\n"
                          "       karven-ini scan [-c] [--check-invalid] [--] PATTERN FILE\n"
                          "options, before the subcommand:\n"
                          "  --no-log        change the file without logging the change\n"
                          "  --log PATH      the change log to write (or, for log, to read)\n"
                          "  --comment TEXT  log a comment line before the change\n";

// The options that come before the subcommand.
struct LogOptions
{
    bool off = false;               // --no-log
    std::optional<QString> path;    // --log
    std::optional<QString> comment; // --comment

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
    QStringList args; // after the subcommand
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
        err << "karven-ini: " << message << '\n' << Usage;
        return 2;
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

struct Subcommand
{
    int minArgs;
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
        return c.badArguments(
            QStringLiteral("undo and redo work from the change log: no --no-log"));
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
    bool ignoreCase = false;
    while (!args.isEmpty() && args.front().startsWith(u'-') && args.front().size() > 1) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--"))
            break;
        if (option != QLatin1String("-i"))
            return c.badArguments(QStringLiteral("find: unknown option ") + option);
        ignoreCase = true;
    }
    if (args.size() < 2)
        return c.badArguments(QStringLiteral("find: PATTERN and at least one FILE are needed"));
    const QByteArray pattern = args.takeFirst().toUtf8();
    if (pattern.size() > MaxSearchPatternLength)
        return c.badArguments(
            QStringLiteral("find: PATTERN is longer than %1 bytes").arg(MaxSearchPatternLength));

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

// Takes "OPTION VALUE" out of the arguments; false when the option is there without a value
// or twice.
bool takeValueOption(QStringList& args, const QString& option, std::optional<QString>& value)
{
    const qsizetype at = args.indexOf(option);
    if (at < 0)
        return true;
    if (at + 1 >= args.size() || args[at + 1].isEmpty())
        return false;
    value = args[at + 1];
    args.remove(at, 2);
    return args.indexOf(option) < 0;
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
    QStringList args = c.args;
    std::optional<QString> to;
    if (!takeValueOption(args, QStringLiteral("--to"), to) || args.isEmpty() || args.size() > 2)
        return c.badArguments(QStringLiteral("listing: FILE [SECTION] [--to OUTFILE]"));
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
    QStringList args = c.args;
    std::optional<QString> pdf;
    if (!takeValueOption(args, QStringLiteral("--pdf"), pdf) || args.size() != 1)
        return c.badArguments(QStringLiteral("print: FILE [--pdf OUT.pdf]"));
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
    const std::optional<ScanArguments> parsed = parseScanArguments(c.args);
    if (!parsed)
        return c.badArguments(QStringLiteral("scan: [-c] [--check-invalid] PATTERN FILE"));
    return runScan(*parsed, c.out, c.err, c.paths);
}

const std::map<QString, Subcommand>& subcommands()
{
    static const std::map<QString, Subcommand> table = {
        {QStringLiteral("get"), {3, 4, get}},
        {QStringLiteral("set"), {4, 4, set}},
        {QStringLiteral("erase"), {2, 2, erase}},
        {QStringLiteral("delete"), {3, 3, remove}},
        {QStringLiteral("log"), {1, 1, printLog}},
        {QStringLiteral("undo"), {1, 1, undo}},
        {QStringLiteral("redo"), {1, 1, redo}},
        {QStringLiteral("section"), {2, 2, section}},
        {QStringLiteral("sections"), {1, 1, sections}},
        {QStringLiteral("find"), {2, std::numeric_limits<int>::max(), find}},
        {QStringLiteral("check"), {1, 1, check}},
        {QStringLiteral("repair"), {1, 1, repair}},
        {QStringLiteral("info"), {1, 1, info}},
        {QStringLiteral("listing"), {1, 4, listing}},
        {QStringLiteral("print"), {1, 3, print}},
        {QStringLiteral("scan"), {2, 5, scan}},
    };
    return table;
}

// Takes the options off the front of args; false on a usage error. Each option may be given
// once, and --no-log goes with neither of the others.
bool takeOptions(QStringList& args, LogOptions& options)
{
    while (!args.isEmpty() && args.front().startsWith(u"--")) {
        const QString option = args.takeFirst();
        if (option == u"--no-log" && !options.off)
            options.off = true;
        else if (option == u"--log" && !options.path && !args.isEmpty() && !args.front().isEmpty())
            options.path = args.takeFirst();
        else if (option == u"--comment" && !options.comment && !args.isEmpty())
            options.comment = args.takeFirst();
        else
            return false;
    }
    return !(options.off && (options.path || options.comment));
}

} // namespace

QString subcommandOf(const QStringList& arguments)
{
    QStringList args = arguments;
    LogOptions options;
    (void)takeOptions(args, options);
    return args.value(0);
}

int runKarvenIni(const QStringList& arguments, QTextStream& out, QTextStream& err,
                 const AppPaths& paths, TextPrinter* printer)
{
    QStringList args = arguments;
    LogOptions options;
    const bool optionsOk = takeOptions(args, options);
    const auto& table = subcommands();
    const auto it = args.isEmpty() ? table.end() : table.find(args.front());
    const QStringList rest = args.mid(1);
    if (!optionsOk || it == table.end() || rest.size() < it->second.minArgs ||
        rest.size() > it->second.maxArgs) {
        err << Usage;
        return 2;
    }
    Invocation invocation{rest, out, err, paths, options, printer};
    return it->second.run(invocation);
}

} // namespace karven
