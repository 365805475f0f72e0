#pragma once

#include "browsecommands.h"
#include "launchcommands.h"
#include "mainstate.h"
#include "services.h"

namespace karven {

// Opening the active file, the recently used files and Reset.
class FileCommands
{
public:
    FileCommands(MainState& state, Services& services, BrowseCommands& browse,
                 LaunchCommands& launch);

    // Loads the file that activeFilePath names: scans it, lists its sections, offers a
    // backup, enables the file commands and makes the first section current.
    void openActiveFile();
    // The Open command.
    void openItemClick();
    // A pick of one of the four recently used files (0 is the newest).
    void openRecent(int entry);
    // Back to the state without a file.
    void reset();

    // Puts a path at the front of the recently used files.
    void mruUpdate(const QString& path) { m_state.recentFiles.update(path); }

    // The caption's start: the program file's name in upper case.
    QString captionPrefix() const;

private:
    void setFileCommandsEnabled(bool enabled);
    bool offerBackup(const QByteArray& contents);

    MainState& m_state;
    Services& m_services;
    BrowseCommands& m_browse;
    LaunchCommands& m_launch;
};

} // namespace karven
