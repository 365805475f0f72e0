#pragma once

#include "mainstate.h"

#include <memory>

namespace karven {

struct AppPaths;
class ErrorReporter;
class BrowseCommands;
class ChangeLogWriter;
class Clock;
class EditCommands;
class ExecFile;
class FileCommands;
class LaunchCommands;
class ListingCommands;
class LogViewerCommands;
class MailCommands;
class MaintenanceCommands;
class PreferencesCommands;
class PrintCommands;
class Progress;
class Prompts;
class PurgeCommands;
class SearchCommands;
class Startup;
class TextPrinter;
class UndoCommands;
class ViewCommands;

// The main window's commands, built once over one state. Each command class gets only the
// prompt interfaces it uses. The window holds one of these and calls into it from its
// handlers; tests build one over scripted prompts, temp folders and a fixed clock.
//
// Only the state is spelled out here; the commands are declared, so a file that uses one
// includes that command's header, and a change to one command rebuilds only its users.
class KarvenCommands
{
public:
    // loops: the progress seam of the main window's long loops (the load of a file);
    // printer: the printer text device.
    KarvenCommands(Prompts& prompts, Progress& loops, TextPrinter& printer, const AppPaths& paths,
                   const Clock& clock);
    ~KarvenCommands();
    KarvenCommands(const KarvenCommands&) = delete;
    KarvenCommands& operator=(const KarvenCommands&) = delete;

    MainState state;
    Progress& progress;

private:
    struct Parts; // owns the commands below, built in this order
    std::unique_ptr<Parts> m_parts;

public:
    ErrorReporter& errors;
    ExecFile& execFile;
    BrowseCommands& browse;
    LaunchCommands& launch;
    FileCommands& files;
    Startup& startup;
    ViewCommands& view;
    ChangeLogWriter& changeLog;
    EditCommands& edit;
    LogViewerCommands& logViewer;
    PurgeCommands& purge;
    UndoCommands& undo;
    PrintCommands& print;
    MaintenanceCommands& maintenance;
    ListingCommands& listings;
    // For the windows that need them: the accessories' folders and dates.
    const AppPaths& appPaths;
    const Clock& appClock;
    PreferencesCommands& preferences;
    MailCommands& mail;
    SearchCommands& searches;
};

} // namespace karven
