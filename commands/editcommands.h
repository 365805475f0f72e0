#pragma once

#include "browsecommands.h"
#include "changelogwriter.h"
#include "mainstate.h"
#include "services.h"

namespace karven {

// Every change the main window makes to the active file: posting a value, adding and
// erasing sections, inserting and deleting parameters, toggling a switch value; and the
// two list sorts, which change only what the lists show. Each change is confirmed, logged
// and written through ProfileFile, and the lists are brought up to date afterwards.
class EditCommands
{
public:
    EditCommands(MainState& state, Services& services, BrowseCommands& browse,
                 ChangeLogWriter& log);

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
    // The current parameter's line as the file holds it now, "key=value".
    QString storedItem(const QString& section, const QString& key) const;
    // After a change that rescanned the sections: shows the remembered section again.
    void reselectSavedSection(const QString& savedLine);
    void reportWriteFailure(const Status& status);

    MainState& m_state;
    Services& m_services;
    BrowseCommands& m_browse;
    ChangeLogWriter& m_log;
};

} // namespace karven
