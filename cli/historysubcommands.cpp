#include "historysubcommands.h"

#include "commands/changelog/reapply.h"
#include "commands/changelog/undohistory.h"
#include "core/changelog.h"

using namespace Qt::StringLiterals;

namespace karven::cli {

namespace {

// Reverses the latest logged change of the file, or applies the latest undone one again, as
// the editor's Undo and Redo do: over the same history and re-application, logged the same way.
int undoOrRedo(Invocation& c, bool redo)
{
    if (c.options.noLog)
        return c.badArguments(u"works from the change log, so not with --no-log"_s);
    const QString logPath = c.logPath();
    ProfileEdit edit(c.args[0], logPath);
    if (Status s = edit.begin(); !s)
        return c.editFailure(edit, s);
    const QString name = absolutePath(edit.path());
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
    QStringList entries = c.commentLines(name, stamp);
    if (Status s = stageReapply(edit, step->lines, name, stamp, entries); !s)
        return c.fail(s.message());
    return c.finishChange(edit, entries);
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

int printLog(Invocation& c)
{
    const QString path = c.logPath();
    QStringList lines;
    if (Status s = readLogLines(path, lines); !s)
        return c.fail(path + QStringLiteral(": ") + s.message());
    const QString name = absolutePath(c.args[0]);
    for (const QString& line : lines) {
        if (lineBelongsTo(line, name))
            c.out << line << '\n';
    }
    return 0;
}

} // namespace karven::cli
