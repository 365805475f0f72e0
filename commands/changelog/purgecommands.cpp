/*
 * Clears the change log as a whole or of the active file's lines only; each method asks, makes one
 * call into the change log code and closes with a single report of refusal, failure or success.
 */
#include "purgecommands.h"

#include "core/changelog.h"

#include <QFileInfo>

namespace karven {

namespace {

QString absolutePath(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

} // namespace

PurgeCommands::PurgeCommands(MainState& state, MessagePrompts& messages, ErrorReporter& errors)
    : m_state(state), m_messages(messages), m_errors(errors)
{
}

void PurgeCommands::emptyLog()
{
    const QString& log = m_state.settings.logFilePath;
    if (!m_messages.ask(tr("Empty Logfile ?"), Icon::Question, Placement::DialogAnchor)) {
        m_messages.showMessage(tr("File %1 NOT purged!").arg(log));
        return;
    }
    // Inside this method the plain name would find the method itself, so the free function is
    // named with its namespace.
    if (Status emptied = karven::emptyLog(log); !emptied) {
        m_errors.reportFailure(emptied.message());
        return;
    }
    m_messages.showMessage(tr("File %1 purged!").arg(log));
}

void PurgeCommands::purgeActiveFile()
{
    const QString& log = m_state.settings.logFilePath;
    const QString& file = m_state.document.activeFilePath;
    if (!m_messages.ask(tr("Remove %1 entries from Logfile ?").arg(file), Icon::Question,
                        Placement::DialogAnchor)) {
        m_messages.showMessage(tr("No changes made!"));
        return;
    }
    qint64 removed = 0;
    // Matching uses the absolute path, while the question and the report show the path as the
    // state holds it.
    if (Status purged = purgeLogLinesOf(log, absolutePath(file), &removed); !purged) {
        m_errors.reportFailure(purged.message());
        return;
    }
    // The count is made a string so that all three texts fit one arg call, and a "%3" inside a
    // path is not taken for a place to fill.
    m_messages.showMessage(
        tr("%1 entries in %2 for %3 deleted!").arg(QString::number(removed), log, file));
}

} // namespace karven
