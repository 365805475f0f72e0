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
    if (!hasUndoStep(logPath, file, redo)) {
        m_messages.beep();
        m_state.view.statusText =
            redo ? QStringLiteral("Nothing to redo") : QStringLiteral("Nothing to undo");
        return;
    }
    BusyScope busy(m_busy);
    UndoStep step;
    const bool done =
        m_log.change(true, [&](ProfileEdit& edit, const QString& stamp, QStringList& entries) {
            // Worked out again under the locks: another program may have changed it since.
            return stageUndo(edit, redo, logPath, file, stamp, entries, step);
        });
    busy.end();
    if (!done)
        return;
    m_browse.showFileAgain(step.section, step.key, false);
    QString what = redo ? QStringLiteral("Redone") : QStringLiteral("Undone");
    if (!step.section.isNull()) {
        what += QStringLiteral(": [") + step.section + u']';
        if (!step.key.isEmpty())
            what += u' ' + step.key;
    }
    m_state.view.statusText = what;
    if (!step.fallback.isEmpty())
        m_messages.showMessage(step.fallback + u'.');
}

} // namespace karven
