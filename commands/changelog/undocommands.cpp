/*
 * Takes back or repeats the active file's latest change, with one routine for both directions. run
 * first asks whether there is a step at all, then lets stageUndo work it out inside the log
 * writer's change call. The step filled in there decides what the lists select and what the status
 * line says.
 */
#include "undocommands.h"

#include "core/changelog.h"
#include "undostep.h"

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
    // A first look that avoids starting a change when there is nothing to do; its answer is not
    // relied on later.
    if (!hasUndoStep(logPath, file, redo)) {
        m_messages.beep();
        m_state.view.statusText = redo ? tr("Nothing to redo") : tr("Nothing to undo");
        return;
    }
    BusyScope busy(m_busy);
    // Declared outside the lambda, which fills it by reference, because it is read after the
    // change has ended.
    UndoStep step;
    const bool done =
        m_log.change(true, [&](ProfileEdit& edit, const QString& stamp, QStringList& entries) {
            // Worked out again under the locks: another program may have changed it since.
            return stageUndo(edit, redo, logPath, file, stamp, entries, step);
        });
    // Ended by hand, ahead of the early return and the message box below.
    busy.end();
    if (!done)
        return;
    m_browse.showFileAgain(step.section, step.key, false);
    // Null means that the step names no section, while a section whose name is empty but not null
    // is still shown as "[]".
    if (step.section.isNull())
        m_state.view.statusText = redo ? tr("Redone") : tr("Undone");
    else if (step.key.isEmpty())
        m_state.view.statusText =
            (redo ? tr("Redone: [%1]") : tr("Undone: [%1]")).arg(step.section);
    else
        m_state.view.statusText =
            (redo ? tr("Redone: [%1] %2") : tr("Undone: [%1] %2")).arg(step.section, step.key);
    if (!step.fallback.isEmpty())
        m_messages.showMessage(step.fallback + u'.');
}

} // namespace karven
