#pragma once

#include "commands/errorreporter.h"
#include "commands/mainstate.h"
#include "commands/prompts/messageprompts.h"

#include <QCoreApplication>

namespace karven {

// Emptying the whole change log, or only the active file's lines in it. Both ask first and
// say what they did; a log that cannot be written is reported and left as it was.
class PurgeCommands
{
    Q_DECLARE_TR_FUNCTIONS(karven::PurgeCommands)

public:
    PurgeCommands(MainState& state, MessagePrompts& messages, ErrorReporter& errors);

    void emptyLog();
    void purgeActiveFile();

private:
    MainState& m_state;
    MessagePrompts& m_messages;
    ErrorReporter& m_errors;
};

} // namespace karven
