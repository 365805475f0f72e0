#pragma once

#include "commands/editing/browsecommands.h"
#include "commands/errorreporter.h"
#include "commands/files/filecommands.h"
#include "commands/mainstate.h"
#include "commands/prompts/busycursor.h"
#include "commands/prompts/messageprompts.h"
#include "commands/prompts/progress.h"
#include "core/apppaths.h"
#include "core/clock.h"

#include <QCoreApplication>

namespace karven {

// The file as a whole: check and repair, the information block in the report text, and
// deletion.
class MaintenanceCommands
{
    Q_DECLARE_TR_FUNCTIONS(karven::MaintenanceCommands)

public:
    MaintenanceCommands(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                        Progress& progress, ErrorReporter& errors, const AppPaths& paths,
                        const Clock& clock, FileCommands& files, BrowseCommands& browse);

    // "Check current file": loads the file again and checks it line by line; the report and
    // a summary go into the report text, which is shown. A repair asked for by repairFile() runs
    // the same pass: backup first, then the file rewritten and loaded again, the report text
    // left hidden and without summary.
    void checkFile();
    // "Repair current file": asks first.
    void repairFile();
    // "File Info": the information block about the active file into the report text.
    void showFileInfo();
    // "Delete current file": asks, moves the file to the trash and leaves the window empty.
    void deleteFile();

private:
    void reload(const QString& path);

    MainState& m_state;
    MessagePrompts& m_messages;
    BusyCursor& m_busy;
    Progress& m_progress;
    ErrorReporter& m_errors;
    const AppPaths& m_paths;
    const Clock& m_clock;
    FileCommands& m_files;
    BrowseCommands& m_browse;
    bool m_repair = false; // set by repairFile() for the pass it starts
};

} // namespace karven
