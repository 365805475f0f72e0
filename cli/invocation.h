#pragma once

#include "commands/printing/textprinter.h"
#include "core/apppaths.h"
#include "core/inidocument.h"
#include "core/profileedit.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <map>
#include <optional>

namespace karven::cli {

// The exit statuses: ExitDone whether anything changed or not, ExitFailed for an error (for
// find: no file matched), ExitUsage for bad arguments, ExitNotFound for a missing file, section
// or key with --existing.
inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitNotFound = 3;

// A usage error: what is wrong, then where to look. Exit status 2.
int usageError(QTextStream& err, const QString& message);

// The options that every subcommand's parse knows, given before or after its name; which
// subcommands take which is the subcommand table's matter.
struct SharedOptions
{
    bool noLog = false;             // --no-log
    std::optional<QString> logPath; // --log
    std::optional<QString> comment; // --comment
    bool existing = false;          // --existing, -e
    bool dryRun = false;            // --dry-run, -n
    bool diff = false;              // --diff
    bool json = false;              // --json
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
    QStringList switches;                    // its own switches given ("-i")
    std::map<QString, QString> optionValues; // its own options with a value given ("--to")
    QTextStream& out;
    QTextStream& err;
    const AppPaths& paths;
    const SharedOptions& options;
    TextPrinter* printer;

    // "karven-ini: " and the message on err; exit status 1.
    int fail(const QString& message);
    // A usage error naming the subcommand; exit status 2.
    int badArguments(const QString& message);

    bool has(const QString& option) const { return switches.contains(option); }
    std::optional<QString> value(const QString& option) const;

    // The change log to write or read: --log, else the settings' [Files] LogFileSpec (a relative
    // one in the settings folder), else the default next to the program; empty when logging is
    // off. None when the settings are there but cannot be read: the reason is on err, and
    // nothing may be changed, since the change could not be logged where the user looks.
    std::optional<QString> changeLog();

    // The operand as the bytes given, as text for this file (TextBuffer::decodeGiven).
    Status givenText(qsizetype operand, const TextBuffer& file, QString& text) const;
    // Why the file of a subcommand cannot be read as a text file (a FIFO, a device, a folder,
    // a path not UTF-8), or ENOENT when it is missing; success for a regular file.
    static Status checkRegularFile(const QString& path);

    // The lines of one change: the comment line when one was given, then one line per item.
    // The log viewer matches its lines by the file's exact absolute path.
    QStringList logLines(const ProfileEdit& edit, EntryLine entry, const QString& section,
                         const QStringList& items) const;
    // The comment line alone, when one was given, stamped stamp.
    QStringList commentLines(const QString& file, const QString& stamp) const;

    // A failure of the log names the log.
    int editFailure(const ProfileEdit& edit, const Status& s);
    int readFailure(const QString& file, const Status& s);

    // Ends a change staged on edit as the options ask, and reports it. A change that leaves
    // the bytes as they were, and any change with --dry-run, writes nothing and logs nothing;
    // otherwise logLines are logged, then the file is written. Then --diff prints the change
    // as a unified diff, --json the document {"file", "changed"[, "diff"]}.
    int finishChange(ProfileEdit& edit, const QStringList& logLines);
    // The same report for a change made elsewhere (a repair): its bytes before and after (the
    // file's encoding, found in before, decodes the diff for --json).
    void reportChange(const QString& file, bool changed, const QByteArray& before,
                      const QByteArray& after);

    // Reads FILE, "-" being standard input; a missing file is an empty document (exists()
    // false). Failures carry the reason.
    Status readDocument(const QString& file, IniDocument& document);

    // The document on out as one line.
    void printJson(const QJsonObject& document);
    // Bytes on out as they are, whatever the stream's encoding.
    void printBytes(QByteArrayView bytes);

    static QString stamp();

    std::optional<QString> resolvedLog = std::nullopt; // once changeLog() found it
};

// A FILE as the log, the JSON documents and the messages name it: absolute, as the editor's
// command line makes it; "-" (standard input) stays "-".
QString absolutePath(const QString& file);

// Reads all of standard input; more than MaxFileSize is refused.
Status readStandardInput(QByteArray& out);

} // namespace karven::cli
