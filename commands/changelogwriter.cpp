/*
 * Turns one change into lines of the change log, asking for a comment on the way when that option
 * is set. Both append() forms end in the one taking builders, which opens the log, prompts, builds
 * the lines and writes them in a single call. A failed open or write is reported through m_errors
 * and returns false.
 */
#include "changelogwriter.h"

#include "core/changelog.h"

namespace karven {

ChangeLogWriter::ChangeLogWriter(MainState& state, MessagePrompts& messages, InputPrompts& input,
                                 AppException& errors, const Clock& clock)
    : m_state(state), m_messages(messages), m_input(input), m_errors(errors), m_clock(clock)
{
}

QString ChangeLogWriter::stamp() const
{
    return logStamp(m_clock.now());
}

void ChangeLogWriter::promptForComment()
{
    m_commentAccepted = false;
    const CommentReply reply = m_input.comment();
    // Closing by the frame keeps the earlier m_logComment; any other close replaces it, even when
    // the comment is not accepted.
    if (reply.close == CommentClose::Frame)
        return;
    m_logComment = reply.text.isEmpty() ? QStringLiteral("No Comment") : reply.text;
    if (reply.close == CommentClose::Ok)
        m_commentAccepted =
            m_messages.ask(QStringLiteral("Insert comment\n") + m_logComment, Icon::Information);
}

bool ChangeLogWriter::append(const QStringList& lines)
{
    // Finished lines become builders that ignore the stamp, so they keep the one they carry.
    QList<EntryBuilder> fixed;
    for (const QString& line : lines)
        fixed.append([line](const QString&) { return line; });
    return append(fixed);
}

bool ChangeLogWriter::append(const QList<EntryBuilder>& entries)
{
    // The log is opened first, so a log that cannot be written stops the change before the
    // user is asked for a comment.
    if (Status opened = appendLogLines(m_state.settings.logFilePath, {}); !opened) {
        m_errors.handleFailure(opened.message());
        return false;
    }
    if (entries.isEmpty())
        return true;
    QStringList lines;
    if (m_state.settings.options.logComments) {
        promptForComment();
        if (m_commentAccepted)
            lines.append(commentLine(stamp(), m_state.document.activeFilePath, m_logComment));
    }
    // Stamped after the prompt has closed, so time spent there does not date entries early.
    for (const EntryBuilder& entry : entries)
        lines.append(entry(stamp()));
    if (Status written = appendLogLines(m_state.settings.logFilePath, lines); !written) {
        m_errors.handleFailure(written.message());
        return false;
    }
    return true;
}

} // namespace karven
