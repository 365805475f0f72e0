#include "historysubcommands.h"

#include "commands/changelog/undostep.h"
#include "core/changelog.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace karven::cli {

namespace {

// The texts' context in the catalogs.
struct HistoryText
{
    Q_DECLARE_TR_FUNCTIONS(karven::cli::HistorySubcommands)
};

// Reverses the latest change of the file to its exact bytes, or makes the latest undone one
// again, as the editor's Undo and Redo do: the same step (stageUndo), logged the same way.
int undoOrRedo(Invocation& c, bool redo)
{
    if (c.options.noLog)
        return c.badArguments(HistoryText::tr("works from the change log, so not with --no-log"));
    const std::optional<QString> log = c.changeLog();
    if (!log)
        return ExitFailed;
    const QString& logPath = *log;
    ProfileEdit edit(c.args[0], logPath);
    if (Status s = edit.begin(); !s)
        return c.editFailure(edit, s);
    const QString name = edit.absolutePath();
    const QString stamp = Invocation::stamp();
    QStringList entries = c.commentLines(name, stamp);
    UndoStep step;
    // Worked out while the file's and the log's folders are locked, so no change made
    // meanwhile is missed.
    if (Status s = stageUndo(edit, redo, logPath, name, stamp, entries, step); !s) {
        if (step.nothing)
            return c.fail((redo ? HistoryText::tr("Nothing to redo in %1")
                                : HistoryText::tr("Nothing to undo in %1"))
                              .arg(c.args[0]));
        return c.fail(s.message());
    }
    const int status = c.finishChange(edit, entries);
    if (status == ExitDone && !c.options.dryRun && !step.fallback.isEmpty())
        c.err << "karven-ini: " << step.fallback << ".\n";
    return status;
}

} // namespace

int undo(Invocation& c)
{
    return undoOrRedo(c, false);
}

int redo(Invocation& c)
{
    return undoOrRedo(c, true);
}

// The file's lines as they are found, so a log of any size is printed in little memory.
int printLog(Invocation& c)
{
    const std::optional<QString> log = c.changeLog();
    if (!log)
        return ExitFailed;
    const QString& path = *log;
    const QString name = absolutePath(c.args[0]);
    if (Status s = forEachLogLineOf(
            path, name, [&](const QString& line, qint64, qint64) { c.out << line << '\n'; });
        !s)
        return c.fail(path + QStringLiteral(": ") + s.message());
    return 0;
}

} // namespace karven::cli
