#include "changelogwriter.h"

#include "core/changelog.h"
#include "core/fileio.h"

namespace karven {

ChangeLogWriter::ChangeLogWriter(MainState& state, MessagePrompts& messages, InputPrompts& input,
                                 ErrorReporter& errors, const AppPaths& paths, const Clock& clock)
    : m_state(state), m_messages(messages), m_input(input), m_errors(errors), m_paths(paths),
      m_clock(clock)
{
}

QString ChangeLogWriter::logFailure(const QString& reason) const
{
    // The reason alone ("No such file or directory") would not say which file, nor that it is
    // a setting the user can change.
    return tr("Unable to write to the change log %1: %2\n\nThe change log is [Files] LogFileSpec "
              "in %3 (empty: the default log); Options > Preferences > Master Logfile changes it.")
        .arg(shownArgument(m_state.settings.logFilePath), reason, m_paths.settingsFile());
}

QString ChangeLogWriter::stamp() const
{
    return logStamp(m_clock.now());
}

void ChangeLogWriter::promptForComment()
{
    m_commentAccepted = false;
    const CommentReply reply = m_input.comment();
    if (reply.close == CommentClose::Frame)
        return;
    // The log's own words for no comment, the same in every language.
    m_logComment = reply.text.isEmpty() ? QStringLiteral("No Comment") : reply.text;
    if (reply.close == CommentClose::Ok)
        m_commentAccepted =
            m_messages.ask(tr("Insert comment\n%1").arg(m_logComment), Icon::Information);
}

bool ChangeLogWriter::append(const QStringList& lines)
{
    QList<EntryBuilder> fixed;
    for (const QString& line : lines)
        fixed.append([line](const QString&) { return line; });
    return append(fixed);
}

bool ChangeLogWriter::openLog()
{
    // The log is opened first, so a log that cannot be written stops the change before the
    // user is asked for a comment.
    if (Status opened = appendLogLines(m_state.settings.logFilePath, {}); !opened) {
        m_errors.reportFailure(logFailure(opened.message()));
        return false;
    }
    return true;
}

bool ChangeLogWriter::append(const QList<EntryBuilder>& entries)
{
    if (!openLog())
        return false;
    if (entries.isEmpty())
        return true;
    QStringList lines;
    if (m_state.settings.options.logComments) {
        promptForComment();
        if (m_commentAccepted)
            lines.append(commentLine(stamp(), m_state.document.activeFilePath, m_logComment));
    }
    for (const EntryBuilder& entry : entries)
        lines.append(entry(stamp()));
    if (Status written = appendLogLines(m_state.settings.logFilePath, lines); !written) {
        m_errors.reportFailure(logFailure(written.message()));
        return false;
    }
    return true;
}

} // namespace karven

namespace karven {

namespace {

// Whether two documents hold the same state of a file: the same stamp and the same bytes
// (a rewrite within one tick of the clock can keep the stamp).
bool sameState(const IniDocument& a, const IniDocument& b)
{
    return a.exists() == b.exists() && a.stamp() == b.stamp() &&
           a.buffer().data() == b.buffer().data();
}

} // namespace

bool ChangeLogWriter::change(bool logsEntries, const Stage& stage)
{
    m_changed = false;
    if (!openLog())
        return false;
    bool withComment = false;
    if (logsEntries && m_state.settings.options.logComments) {
        promptForComment();
        withComment = m_commentAccepted;
    }
    const QString stamp = this->stamp();
    DocumentState& document = m_state.document;
    ProfileEdit edit(document.activeFilePath, m_state.settings.logFilePath);
    if (Status begun = edit.begin(); !begun) {
        m_errors.reportFailure(begun.message());
        return false;
    }
    const bool wasShown = document.shown && sameState(edit.document(), *document.shown);
    QStringList entries;
    if (Status staged = stage(edit, stamp, entries); !staged) {
        edit.cancel();
        m_errors.reportFailure(staged.message());
        return false;
    }
    QStringList lines;
    if (withComment && !entries.isEmpty())
        lines.append(commentLine(stamp, document.activeFilePath, m_logComment));
    lines += entries;
    edit.addLogLines(lines);
    if (Status committed = edit.commit(); !committed) {
        m_errors.reportFailure(edit.logFailed() ? logFailure(committed.message())
                                                : committed.message());
        return false;
    }
    m_changed = edit.changed();
    // Made, but something went wrong after (the folder could not be flushed to disk).
    if (!edit.warning().isEmpty())
        m_errors.reportFailure(edit.warning());
    std::shared_ptr<const IniDocument> written = edit.result();
    document.parsed.adopt(written);
    // The lists go on showing the file only when they showed the state this change began
    // from; otherwise another program changed it meanwhile, and the lists follow the file.
    if (wasShown)
        document.shown = written;
    return true;
}

} // namespace karven
