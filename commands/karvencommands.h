#pragma once

#include "appexception.h"
#include "commands/changelog/changelogwriter.h"
#include "commands/changelog/logviewercommands.h"
#include "commands/changelog/purgecommands.h"
#include "commands/changelog/undocommands.h"
#include "commands/editing/browsecommands.h"
#include "commands/editing/editcommands.h"
#include "commands/files/filecommands.h"
#include "commands/files/launchcommands.h"
#include "commands/files/startup.h"
#include "commands/maintenance/maintenancecommands.h"
#include "commands/printing/listingcommands.h"
#include "commands/printing/printcommands.h"
#include "commands/prompts/progress.h"
#include "commands/prompts/prompts.h"
#include "commands/search/searchcommands.h"
#include "commands/tools/mailcommands.h"
#include "commands/tools/preferencescommands.h"
#include "commands/view/viewcommands.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/execfile.h"
#include "mainstate.h"

namespace karven {

// The main window's commands, built once over one state. Each command class gets only the
// prompt interfaces it uses. The window holds one of these and calls into it from its
// handlers; tests build one over scripted prompts, temp folders and a fixed clock.
class KarvenCommands
{
public:
    // loops: the progress seam of the main window's long loops (the load of a file);
    // printer: the printer text device.
    KarvenCommands(Prompts& prompts, Progress& loops, TextPrinter& printer, const AppPaths& paths,
                   const Clock& clock);
    KarvenCommands(const KarvenCommands&) = delete;
    KarvenCommands& operator=(const KarvenCommands&) = delete;

    MainState state;
    Progress& progress;
    AppException errors;
    ExecFile execFile;
    BrowseCommands browse;
    LaunchCommands launch;
    FileCommands files;
    Startup startup;
    ViewCommands view;
    ChangeLogWriter changeLog;
    EditCommands edit;
    LogViewerCommands logViewer;
    PurgeCommands purge;
    UndoCommands undo;
    PrintCommands print;
    MaintenanceCommands maintenance;
    ListingCommands listings;
    // For the windows that need them: the accessories' folders and dates.
    const AppPaths& appPaths;
    const Clock& appClock;
    PreferencesCommands preferences;
    MailCommands mail;
    SearchCommands searches;
};

} // namespace karven
