#pragma once

#include "commands/prompts/messageprompts.h"
#include "core/clock.h"

#include <QString>

namespace karven {

// The error reporter: every error that no command handled ends here. Each one is appended
// to the error log; it is shown only while "Log Errors" is checked (showAll), except a
// failed write of the user's files, which is always shown so it is never taken for success.
class ErrorReporter
{
public:
    ErrorReporter(MessagePrompts& messages, const Clock& clock);

    void setErrorLog(const QString& path) { m_errorLog = path; }
    const QString& errorLog() const { return m_errorLog; }
    void setUserName(const QString& name) { m_userName = name; }
    bool showAll() const { return m_showAll; }
    void setShowAll(bool show) { m_showAll = show; }

    // An error that escaped its command.
    void report(const QString& message);
    // A file that could not be written or read: logged like any other, and always shown.
    void reportFailure(const QString& message);

private:
    void log(const QString& message, bool show);

    MessagePrompts& m_prompts;
    const Clock& m_clock;
    QString m_errorLog;
    QString m_userName;
    bool m_showAll = false;
};

} // namespace karven
