#pragma once

#include "browsecommands.h"
#include "commands/changelog/changelogwriter.h"
#include "commands/errorreporter.h"
#include "commands/mainstate.h"
#include "commands/prompts/busycursor.h"
#include "commands/prompts/inputprompts.h"
#include "commands/prompts/messageprompts.h"
#include "core/apppaths.h"
#include "core/clock.h"

#include <QCoreApplication>

namespace karven {

// Every change the main window makes to the active file: posting a value, adding and
// erasing sections, inserting and deleting parameters, toggling a switch value; and the
// two list sorts, which change only what the lists show. Each change is confirmed, checked,
// then logged and written in one ProfileEdit (ChangeLogWriter::change), and the lists are
// brought up to date from the document of the bytes written.
class EditCommands
{
    Q_DECLARE_TR_FUNCTIONS(karven::EditCommands)

public:
    EditCommands(MainState& state, MessagePrompts& messages, InputPrompts& input, BusyCursor& busy,
                 ErrorReporter& errors, const AppPaths& paths, const Clock& clock,
                 BrowseCommands& browse, ChangeLogWriter& log);

    // The Save button and Enter in the value field: writes the pending value under the
    // current section and parameter, after the prior value is logged.
    void post();
    void addSection();
    void removeSection();
    void addParameter();
    void deleteParameter();
    // "Toggle Value": the opposite of a two-state pending value, posted.
    void toggleValue();
    void sortSections();
    void sortParameters();

private:
    // After a change that rescanned the sections: shows the remembered section again.
    void reselectSavedSection(const QString& savedLine);
    // A change refused before anything is logged or written: the reason in the error box.
    void refuse(const Status& status);

    MainState& m_state;
    MessagePrompts& m_messages;
    InputPrompts& m_input;
    BusyCursor& m_busy;
    ErrorReporter& m_errors;
    const AppPaths& m_paths;
    const Clock& m_clock;
    BrowseCommands& m_browse;
    ChangeLogWriter& m_log;
};

} // namespace karven
