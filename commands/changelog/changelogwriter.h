#pragma once

#include "commands/errorreporter.h"
#include "commands/mainstate.h"
#include "commands/prompts/inputprompts.h"
#include "commands/prompts/messageprompts.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/profileedit.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>

namespace karven {

// Records the entry lines of one change in the change log: the comment prompt first when
// comments are asked for, a comment line when one was accepted, then the entries. Failures
// are reported here; callers only stop on false.
class ChangeLogWriter
{
    Q_DECLARE_TR_FUNCTIONS(karven::ChangeLogWriter)

public:
    ChangeLogWriter(MainState& state, MessagePrompts& messages, InputPrompts& input,
                    ErrorReporter& errors, const AppPaths& paths, const Clock& clock);

    // Builds one entry line from the stamp of the moment it is written.
    using EntryBuilder = std::function<QString(const QString& stamp)>;

    // The stamp of a line written now.
    QString stamp() const;

    // Appends one operation's entries. Each line is built when it is written, after the
    // comment prompt, so it carries the time of writing. Without entries the log is only
    // opened (so a missing log is made) and nothing is prompted or written. False when the
    // log could not be written.
    [[nodiscard]] bool append(const QList<EntryBuilder>& entries);
    // The same for lines whose stamps are fixed already.
    [[nodiscard]] bool append(const QStringList& lines);

    // Stages one change of the active file under its lock and builds the change's entry
    // lines from edit.document(), the file as it is now, all stamped with stamp.
    using Stage =
        std::function<Status(ProfileEdit& edit, const QString& stamp, QStringList& entries)>;
    // One change of the active file and its log entries, all or nothing: the log is opened
    // (a log that cannot be written stops here), the comment prompt is shown when logsEntries
    // and comments are asked for (never while the file is locked), then the file is locked and
    // read, stage runs, the entries (after the comment line) are logged and the file written.
    // A refusal of stage or a failed write is reported and leaves file and log as they were.
    // The cache keeps the document of the bytes written; when the file was what the lists show,
    // they are taken to show the new state (the caller brings them up to date). False when
    // nothing was written.
    [[nodiscard]] bool change(bool logsEntries, const Stage& stage);
    // After change(): whether it changed the file's bytes (a change that leaves them as they
    // were writes and logs nothing).
    bool changedFile() const { return m_changed; }

    const QString& logComment() const { return m_logComment; }
    bool commentAccepted() const { return m_commentAccepted; }

private:
    void promptForComment();
    // A failure of the change log, named as the change log and where it is set.
    QString logFailure(const QString& reason) const;
    [[nodiscard]] bool openLog();

    MainState& m_state;
    MessagePrompts& m_messages;
    InputPrompts& m_input;
    ErrorReporter& m_errors;
    const AppPaths& m_paths;
    const Clock& m_clock;
    QString m_logComment;
    bool m_commentAccepted = false;
    bool m_changed = false;
};

} // namespace karven
