/*
 * Appends each message to the error log with the user name and time, and shows it when the caller
 * or the show-all setting asks.
 */
#include "errorreporter.h"

#include "core/errorlog.h"

namespace karven {

ErrorReporter::ErrorReporter(MessagePrompts& messages, const Clock& clock)
    : m_prompts(messages), m_clock(clock)
{
}

void ErrorReporter::report(const QString& message)
{
    log(message, m_showAll);
}

void ErrorReporter::reportFailure(const QString& message)
{
    log(message, true);
}

void ErrorReporter::log(const QString& message, bool show)
{
    // With no log path set, a failure is made up here so the message is shown.
    const Status written = m_errorLog.isEmpty()
                               ? Status::failure(QStringLiteral("No error log"))
                               : appendErrorEntry(m_errorLog, m_userName, m_clock.now(), message);
    // An error that cannot even be logged is shown rather than lost.
    if (show || !written)
        m_prompts.showError(message);
}

} // namespace karven
