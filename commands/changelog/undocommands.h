#pragma once

#include "changelogwriter.h"
#include "commands/editing/browsecommands.h"
#include "commands/errorreporter.h"
#include "commands/mainstate.h"
#include "commands/prompts/busycursor.h"
#include "commands/prompts/messageprompts.h"

namespace karven {

// Edit > Undo and Redo of the active file: the latest logged change is reversed, or the
// latest undone one applied again, through the log viewer's re-application (reapply.h), so
// both are logged themselves and survive a restart; which logged change comes next is worked
// out from the log (UndoHistory). The lists then show the file with the changed section and
// key selected, and the status line says what was done.
class UndoCommands
{
public:
    UndoCommands(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                 ErrorReporter& errors, BrowseCommands& browse, ChangeLogWriter& log);

    void undo() { run(false); }
    void redo() { run(true); }

private:
    void run(bool redo);

    MainState& m_state;
    MessagePrompts& m_messages;
    BusyCursor& m_busy;
    ErrorReporter& m_errors;
    BrowseCommands& m_browse;
    ChangeLogWriter& m_log;
};

} // namespace karven
