#pragma once

#include "changelogwriter.h"
#include "commands/editing/browsecommands.h"
#include "commands/errorreporter.h"
#include "commands/mainstate.h"
#include "commands/prompts/busycursor.h"
#include "commands/prompts/messageprompts.h"

#include <QCoreApplication>

namespace karven {

// Edit > Undo and Redo of the active file: the latest change is reversed to its exact bytes, or
// the latest undone one made again, through the undo journal (stageUndo, undostep.h), so both
// are logged and journaled themselves and survive a restart; a journal that cannot be used
// makes them work from the log's lines, and a box says so. The lists then show the file with
// the changed section and key selected, and the status line says what was done.
class UndoCommands
{
    Q_DECLARE_TR_FUNCTIONS(karven::UndoCommands)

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
