#include "invocation.h"

#include "core/changelog.h"
#include "core/clock.h"
#include "core/profilefile.h"
#include "core/settings.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace karven::cli {

int usageError(QTextStream& err, const QString& message)
{
    err << "karven-ini: " << message << "\nTry 'karven-ini --help'.\n";
    return 2;
}

QString LogOptions::commentText() const
{
    return comment->isEmpty() ? QStringLiteral("No Comment") : *comment;
}

int Invocation::fail(const QString& message)
{
    err << message << '\n';
    return 1;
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

QString Invocation::logPath() const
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

QStringList Invocation::logLines(const ProfileEdit& edit, EntryLine entry, const QString& section,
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

int Invocation::editFailure(const ProfileEdit& edit, const Status& s)
{
    return fail(edit.logFailed() ? logPath() + QStringLiteral(": ") + s.message() : s.message());
}

int Invocation::commit(ProfileEdit& edit)
{
    if (Status s = edit.commit(); !s)
        return editFailure(edit, s);
    return 0;
}

int Invocation::readFailure(const QString& file, const Status& s)
{
    return fail(QStringLiteral("Unable to read ") + file + QStringLiteral(": ") + s.message());
}

QString Invocation::stamp()
{
    return logStamp(SystemClock().now());
}

QString activePath(const QString& file)
{
    return QFileInfo(resolveProfilePath(file)).absoluteFilePath();
}

} // namespace karven::cli
