#include "undocommands.h"

#include "core/changelog.h"
#include "reapply.h"
#include "undohistory.h"

#include <QFileInfo>

namespace karven {

UndoCommands::UndoCommands(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                           ErrorReporter& errors, BrowseCommands& browse, ChangeLogWriter& log)
    : m_state(state), m_messages(messages), m_busy(busy), m_errors(errors), m_browse(browse),
      m_log(log)
{
}

void UndoCommands::run(bool redo)
{
    const QString& path = m_state.document.activeFilePath;
    if (path.isEmpty()) {
        m_messages.beep();
        return;
    }
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString& logPath = m_state.settings.logFilePath;
    auto stepOf = [redo](const UndoHistory& history) {
        return redo ? history.redo() : history.undo();
    };
    QStringList lines;
    if (Status read = readLogLines(logPath, lines); !read) {
        m_errors.reportFailure(read.message());
        return;
    }
    std::optional<UndoHistory::Step> step = stepOf(UndoHistory::of(lines, file));
    if (!step) {
        m_messages.beep();
        m_state.view.statusText =
            redo ? QStringLiteral("Nothing to redo") : QStringLiteral("Nothing to undo");
        return;
    }
    BusyScope busy(m_busy);
    const bool done =
        m_log.change(true, [&](ProfileEdit& edit, const QString& stamp, QStringList& entries) {
            // Read again now that the log is locked: another program may have logged since.
            QStringList now;
            if (Status read = readLogLines(logPath, now); !read)
                return read;
            step = stepOf(UndoHistory::of(now, file));
            if (!step)
                return Status::failure(redo ? QStringLiteral("Nothing to redo")
                                            : QStringLiteral("Nothing to undo"));
            return stageReapply(edit, step->lines, file, stamp, entries);
        });
    busy.end();
    if (!done)
        return;
    m_browse.showFileAgain(step->section, step->key, false);
    QString what = u'[' + step->section + u']';
    if (!step->key.isEmpty())
        what += u' ' + step->key;
    m_state.view.statusText =
        (redo ? QStringLiteral("Redone: ") : QStringLiteral("Undone: ")) + what;
}

} // namespace karven
