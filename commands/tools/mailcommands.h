#pragma once

#include "commands/mainstate.h"
#include "commands/prompts/messageprompts.h"

#include <QCoreApplication>
#include <QObject>

namespace karven {

// "Send Current File": hands the active file, as it is on disk, to the user's mail program
// through xdg-email, which opens a new message with the file attached. The window stays
// usable meanwhile; whether the user then sends or cancels cannot be known.
class MailCommands
{
    Q_DECLARE_TR_FUNCTIONS(karven::MailCommands)

public:
    MailCommands(MainState& state, MessagePrompts& messages);
    MailCommands(const MailCommands&) = delete;
    MailCommands& operator=(const MailCommands&) = delete;

    // Starts xdg-email with the file's absolute path as one argument, never through a shell.
    // When it cannot be started or ends with a status other than 0, the path + " NOT sent!"
    // box follows, as soon as that is known (the event loop must run).
    void sendCurrentFile();
    // Sends started and not yet ended.
    int pending() const { return m_pending; }

private:
    void failed(const QString& path);

    MainState& m_state;
    MessagePrompts& m_messages;
    // The context of the sends' connections: a send that ends after these commands are gone
    // tells nobody.
    QObject m_context;
    int m_pending = 0;
};

} // namespace karven
