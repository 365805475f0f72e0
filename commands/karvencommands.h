#pragma once

#include "appexception.h"
#include "browsecommands.h"
#include "changelogwriter.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/execfile.h"
#include "editcommands.h"
#include "filecommands.h"
#include "launchcommands.h"
#include "listingcommands.h"
#include "logviewercommands.h"
#include "mainstate.h"
#include "maintenancecommands.h"
#include "printcommands.h"
#include "progress.h"
#include "prompts.h"
#include "purgecommands.h"
#include "search/searchcommands.h"
#include "startup.h"
#include "tools/mail.h"
#include "tools/preferences.h"
#include "undocommands.h"
#include "viewcommands.h"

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
