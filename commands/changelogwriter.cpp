#include "changelogwriter.h"

#include "core/changelog.h"

namespace karven {

ChangeLogWriter::ChangeLogWriter(MainState& state, Services& services)
    : m_state(state), m_services(services)
{
}

QString ChangeLogWriter::stamp() const
{
    return logStamp(m_services.clock.now());
}

void ChangeLogWriter::promptForComment()
{
    m_commentAccepted = false;
    const CommentReply reply = m_services.prompts.comment();
    if (reply.close == CommentClose::Frame)
        return;
    m_logComment = reply.text.isEmpty() ? QStringLiteral("No Comment") : reply.text;
    if (reply.close == CommentClose::Ok)
        m_commentAccepted = m_services.prompts.ask(
            QStringLiteral("Insert comment\n") + m_logComment, Icon::Information);
}

bool ChangeLogWriter::append(const QStringList& entries)
{
    if (!entries.isEmpty())
        return appendStamped([&entries](const QString&) { return entries; });
    // Opened all the same, so that a missing log is made.
    if (Status opened = appendLogLines(m_state.logFilePath, {}); !opened) {
        m_services.errors.handleFailure(opened.message());
        return false;
    }
    return true;
}

bool ChangeLogWriter::appendStamped(const EntryBuilder& build)
{
    // The log is opened first, so a log that cannot be written stops the change before the
    // user is asked for a comment.
    if (Status opened = appendLogLines(m_state.logFilePath, {}); !opened) {
        m_services.errors.handleFailure(opened.message());
        return false;
    }
    QStringList lines;
    if (m_state.options.logComments) {
        promptForComment();
        if (m_commentAccepted)
            lines.append(commentLine(stamp(), m_state.activeFilePath, m_logComment));
    }
    lines += build(stamp());
    if (Status written = appendLogLines(m_state.logFilePath, lines); !written) {
        m_services.errors.handleFailure(written.message());
        return false;
    }
    return true;
}

} // namespace karven
