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
    if (!m_messages.ask(QStringLiteral("Empty Logfile ?"), Icon::Question,
                        Placement::DialogAnchor)) {
        m_messages.showMessage(QStringLiteral("File ") + log + QStringLiteral(" NOT purged!"));
        return;
    }
    if (Status emptied = karven::emptyLog(log); !emptied) {
        m_errors.reportFailure(emptied.message());
        return;
    }
    m_messages.showMessage(QStringLiteral("File ") + log + QStringLiteral(" purged!"));
}

void PurgeCommands::purgeActiveFile()
{
    const QString& log = m_state.settings.logFilePath;
    const QString& file = m_state.document.activeFilePath;
    if (!m_messages.ask(QStringLiteral("Remove ") + file +
                            QStringLiteral(" entries from Logfile ?"),
                        Icon::Question, Placement::DialogAnchor)) {
        m_messages.showMessage(QStringLiteral("No changes made!"));
        return;
    }
    qint64 removed = 0;
    if (Status purged = purgeLogLinesOf(log, absolutePath(file), &removed); !purged) {
        m_errors.reportFailure(purged.message());
        return;
    }
    m_messages.showMessage(QString::number(removed) + QStringLiteral(" entries in ") + log +
                           QStringLiteral(" for ") + file + QStringLiteral(" deleted!"));
}

} // namespace karven
