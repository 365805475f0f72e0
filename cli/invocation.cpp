/*
 * Holds the steps that subcommand handlers share around a change: finding the change log, building
 * its lines, committing or cancelling the edit, and reporting the outcome. A handler calls
 * changeLog() before it stages anything, and the path kept in resolvedLog lets editFailure() name
 * the log later. finishChange() then takes the staged edit with its lines and passes the bytes
 * before and after to reportChange(). Results go to out and messages to err, and failures come
 * back as exit statuses. Input is read here too, from a file or from standard input.
 */
#include "invocation.h"

#include "core/changelog.h"
#include "core/clock.h"
#include "core/fileio.h"
#include "core/profilefile.h"
#include "core/settings.h"
#include "core/unifieddiff.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <cerrno>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace karven::cli {

namespace {

// The texts' context in the catalogs.
struct InvocationText
{
    Q_DECLARE_TR_FUNCTIONS(karven::cli::Invocation)
};

} // namespace

int usageError(QTextStream& err, const QString& message)
{
    err << "karven-ini: " << message << '\n'
        << InvocationText::tr("Try 'karven-ini --help'.") << '\n';
    return ExitUsage;
}

// Reads comment without a test, so it may be called only when --comment was given, as
// commentLines() makes sure.
QString SharedOptions::commentText() const
{
    // The log's own words for no comment, the same in every language.
    return comment->isEmpty() ? QStringLiteral("No Comment") : *comment;
}

int Invocation::fail(const QString& message)
{
    err << "karven-ini: " << message << '\n';
    return ExitFailed;
}

int Invocation::badArguments(const QString& message)
{
    return usageError(err, subcommand + u": "_s + message);
}

std::optional<QString> Invocation::value(const QString& option) const
{
    const auto it = optionValues.find(option);
    return it == optionValues.end() ? std::nullopt : std::optional<QString>(it->second);
}

std::optional<QString> Invocation::changeLog()
{
    // Answered before the settings are looked at, so settings that cannot be read do not stop a
    // run with --no-log.
    if (options.noLog)
        return QString();
    // Only a path that was found is kept: after a failure, another call reads the settings and
    // reports the reason again.
    if (!resolvedLog) {
        QString path;
        if (options.logPath) {
            path = *options.logPath;
        } else if (Status s = configuredLogFile(paths.settingsFile(), paths.defaultLogFile(), path);
                   !s) {
            fail(InvocationText::tr("%1; the change log it names is not known").arg(s.message()));
            return std::nullopt;
        } else if (pathHasLostBytes(path)) {
            // As a --log of such bytes is: the settings' bytes name no file Karven can write.
            fail(InvocationText::tr("%1; the change log it names is not known")
                     .arg(InvocationText::tr("Unable to use %1: %2")
                              .arg(shownArgument(path), lostBytesText(path))));
            return std::nullopt;
        }
        resolvedLog = path;
    }
    return resolvedLog;
}

Status Invocation::givenText(qsizetype operand, const TextBuffer& file, QString& text) const
{
    // QList::value() gives an empty string for an operand that was not given, where args[operand]
    // would be out of range.
    return file.decodeGiven(argumentBytes(args.value(operand)), text);
}

Status Invocation::checkRegularFile(const QString& path)
{
    if (Status s = checkFileKind(path); !s)
        return s;
    // isFile() is false for a missing path as well, so whatever passed the check above and is
    // still no regular file is reported as missing.
    if (!QFileInfo(path).isFile())
        return Status::failure(systemErrorText(ENOENT));
    return Status::success();
}

QStringList Invocation::logLines(const ProfileEdit& edit, EntryLine entry, const QString& section,
                                 const QStringList& items) const
{
    if (options.noLog)
        return {};
    const QString name = absolutePath(edit.path());
    // One stamp for the lines of one change: undo finds a change's lines by it.
    const QString now = stamp();
    QStringList lines = commentLines(name, now);
    for (const QString& item : items)
        lines.append(entry(now, name, section, item));
    return lines;
}

QStringList Invocation::commentLines(const QString& file, const QString& stamp) const
{
    if (options.noLog || !options.comment)
        return {};
    return {commentLine(stamp, file, options.commentText())};
}

int Invocation::editFailure(const ProfileEdit& edit, const Status& s)
{
    return fail(edit.logFailed()
                    ? resolvedLog.value_or(QString()) + QStringLiteral(": ") + s.message()
                    : s.message());
}

int Invocation::readFailure(const QString& file, const Status& s)
{
    return fail(InvocationText::tr("Unable to read %1: %2").arg(file, s.message()));
}

int Invocation::finishChange(ProfileEdit& edit, const QStringList& logLines)
{
    // Asked while the edit is still open: the answer decides between cancel() and commit(), and
    // the report needs it after either.
    const bool changed = edit.changesFile();
    // The diff before the commit, which lets go of the bytes as read.
    QByteArray before, after;
    if (options.diff && changed) {
        before = edit.originalContent();
        after = edit.content();
    }
    // A dry run is cancelled but still reported with changed as it was worked out, so its diff and
    // JSON show what a real run would do.
    if (options.dryRun || !changed) {
        edit.cancel();
    } else {
        // The lines must be on the edit before commit(). A commit that fails returns at once, so
        // no change is reported that was not made.
        edit.addLogLines(logLines);
        if (Status s = edit.commit(); !s)
            return editFailure(edit, s);
        // Made, but something went wrong after (the folder could not be flushed to disk).
        if (!edit.warning().isEmpty())
            err << "karven-ini: " << edit.warning() << '\n';
    }
    reportChange(edit.fileName(), changed, before, after);
    return ExitDone;
}

void Invocation::reportChange(const QString& file, bool changed, const QByteArray& before,
                              const QByteArray& after)
{
    // The header names FILE as given: "patch -p1" run where karven-ini ran finds a relative one
    // without "..", and "patch -p1 FILE" takes any.
    const QByteArray hunks = options.diff ? unifiedDiff(before, after) : QByteArray();
    const QString header =
        hunks.isEmpty() ? QString() : u"--- a/"_s + file + u"\n+++ b/"_s + file + u'\n';
    // With --json the diff goes inside the document and is not printed raw as well. With --diff
    // and no change, "diff" is there as an empty text.
    if (options.json) {
        QJsonObject document{{u"file"_s, absolutePath(file)}, {u"changed"_s, changed}};
        if (options.diff)
            document.insert(u"diff"_s, header + TextBuffer(before).decode(hunks));
        printJson(document);
    } else if (!hunks.isEmpty()) {
        // The name goes out in the file system's encoding and the hunks in the file's own, both
        // past the stream's encoder, so a patch tool gets the bytes it has to match.
        printBytes(QFile::encodeName(header));
        printBytes(hunks);
    }
}

Status Invocation::readDocument(const QString& file, IniDocument& document)
{
    if (file != u"-")
        return IniDocument::load(file, document);
    QByteArray bytes;
    if (Status s = readStandardInput(bytes); !s)
        return s;
    document = IniDocument(TextBuffer(std::move(bytes)));
    return Status::success();
}

void Invocation::printJson(const QJsonObject& document)
{
    out << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact)) << '\n';
}

void Invocation::printBytes(QByteArrayView bytes)
{
    // The stream buffers its text: without the flush, bytes written straight to the device would
    // come out ahead of text printed earlier.
    out.flush();
    // A stream over a string has no device. Latin-1 then turns each byte into the character of the
    // same number, so none is lost.
    if (QIODevice* device = out.device())
        device->write(bytes.data(), bytes.size());
    else
        out << QString::fromLatin1(bytes);
}

QString Invocation::stamp()
{
    return logStamp(SystemClock().now());
}

QString absolutePath(const QString& file)
{
    return file == u"-" ? file : QFileInfo(file).absoluteFilePath();
}

Status readStandardInput(QByteArray& out)
{
    out.clear();
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
        if (n == 0)
            return Status::success();
        if (n < 0) {
            // A signal came before any data was read: nothing is lost, so the read is simply tried
            // again.
            if (errno == EINTR)
                continue;
            return Status::failure(systemErrorText(errno));
        }
        // Tested before the block is appended, so out never grows past the limit; input of exactly
        // MaxFileSize bytes is still accepted.
        if (out.size() + n > MaxFileSize)
            return Status::failure(InvocationText::tr("Standard input holds more than 1 GiB"));
        out.append(block, n);
    }
}

} // namespace karven::cli
