#pragma once

#include "commands/editing/browsecommands.h"
#include "commands/mainstate.h"
#include "commands/prompts/busycursor.h"
#include "commands/prompts/fileprompts.h"
#include "commands/prompts/messageprompts.h"
#include "commands/prompts/progress.h"
#include "core/apppaths.h"
#include "launchcommands.h"

#include <QCoreApplication>

namespace karven {

// Opening the active file, the recently used files and Reset.
class FileCommands
{
    Q_DECLARE_TR_FUNCTIONS(karven::FileCommands)

public:
    FileCommands(MainState& state, MessagePrompts& messages, FilePrompts& files, BusyCursor& busy,
                 Progress& progress, const AppPaths& paths, BrowseCommands& browse,
                 LaunchCommands& launch);

    // The load reports its progress at most once per this many bytes of the file.
    static constexpr qsizetype StepBytes = 4096;

    // Loads the file that activeFilePath names: offers a backup, scans it line by line
    // through the progress seam, lists its sections, enables the file commands and makes
    // the first section current. A load that is asked to stop leaves no file active; one
    // that another load overtakes (run between its steps) stops and leaves that load's
    // state alone.
    void openActiveFile();
    // When the active file changed on disk (the window's watcher, its activation): the lists
    // follow it (BrowseCommands::followFileOnDisk); not while a load runs.
    void followFileOnDisk();
    // The Open command.
    void chooseAndOpen();
    // A file dropped on the window: opened as the Open command opens the file chosen.
    void openDropped(const QString& path);
    // A pick of one of the four recently used files (0 is the newest).
    void openRecent(int entry);
    // Back to the state without a file.
    void reset();

    // Puts a path at the front of the recently used files.
    void addRecentFile(const QString& path) { m_state.settings.recentFiles.update(path); }

    // The caption's start: the program file's name in upper case.
    // The main window's caption for the active file.
    QString captionOf(const QString& path) const;

private:
    // The Open command's steps after the dialog.
    void openChosen(const QString& path);
    void setFileCommandsEnabled(bool enabled);
    bool offerBackup(const QByteArray& contents);
    // Back to the state without a file; the report text stays.
    void closeDocument();

    MainState& m_state;
    MessagePrompts& m_messages;
    FilePrompts& m_files;
    BusyCursor& m_busy;
    Progress& m_progress;
    const AppPaths& m_paths;
    BrowseCommands& m_browse;
    LaunchCommands& m_launch;
    quint64 m_loads = 0; // loads begun, so a load can tell that a later one overtook it
    int m_loading = 0;   // loads running now (a load can run inside another's steps)

    struct LoadScope
    {
        explicit LoadScope(int& loading) : m_count(loading) { ++m_count; }
        ~LoadScope() { --m_count; }
        LoadScope(const LoadScope&) = delete;
        LoadScope& operator=(const LoadScope&) = delete;
        int& m_count;
    };
};

} // namespace karven
