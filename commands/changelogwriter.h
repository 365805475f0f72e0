#pragma once

#include "mainstate.h"
#include "services.h"

#include <QStringList>
#include <functional>

namespace karven {

// Records the entry lines of one change in the change log: the comment prompt first when
// comments are asked for, a comment line when one was accepted, then the entries. Failures
// are reported here; callers only stop on false.
class ChangeLogWriter
{
public:
    ChangeLogWriter(MainState& state, Services& services);

    // The stamp of a line written now.
    QString stamp() const;

    // Appends one operation's lines. Without lines the log is only opened (so a missing log
    // is made) and nothing is prompted or written. False when the log could not be written.
    [[nodiscard]] bool append(const QStringList& entries);

    // Builds an operation's entry lines with the stamp of the moment they are written.
    using EntryBuilder = std::function<QStringList(const QString& stamp)>;
    // Like append(), for entries that carry the time of writing: they are built after the
    // comment prompt, with the stamp the comment line gets. build gives at least one line.
    [[nodiscard]] bool appendStamped(const EntryBuilder& build);

    const QString& logComment() const { return m_logComment; }
    bool commentAccepted() const { return m_commentAccepted; }

private:
    void promptForComment();

    MainState& m_state;
    Services& m_services;
    QString m_logComment;
    bool m_commentAccepted = false;
};

} // namespace karven
