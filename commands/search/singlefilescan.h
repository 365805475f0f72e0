#pragma once

#include "commands/files/filecommands.h"
#include "commands/mainstate.h"
#include "commands/prompts/busycursor.h"
#include "commands/prompts/fileprompts.h"
#include "commands/prompts/messageprompts.h"
#include "core/apppaths.h"
#include "core/execfile.h"

#include <QCoreApplication>
#include <QString>

namespace karven {

// "Open + &Search...": pick a file, test whether it holds a text, then open it. An INI file
// becomes the active file; any other file goes to the custom program and is loaded as well.
// One per scan window; the main window stays as it is until "&Open..." is used.
class SingleFileScan
{
    Q_DECLARE_TR_FUNCTIONS(karven::SingleFileScan)

public:
    SingleFileScan(MainState& state, MessagePrompts& messages, FilePrompts& files, BusyCursor& busy,
                   FileCommands& fileCommands, const AppPaths& paths);

    // The file the window searches and opens: the active file until one is picked.
    const QString& chosenFile() const { return m_chosen; }
    // Label2.
    const QString& label() const { return m_label; }
    bool searchEnabled() const { return m_searchEnabled; }
    bool openEnabled() const { return m_openEnabled; }
    // "&Open..." has asked for the window to close.
    bool closeRequested() const { return m_closeRequested; }

    // "&File": the file dialog; a cancel changes nothing.
    void chooseFile();
    // "&Search", and Enter in the string field: nothing for an empty string.
    void search(const QString& text);
    // Any edit of the string: "&Open..." waits for the next successful search.
    void requireNewSearch();
    // "&Open...".
    void open();

    // The launcher of this window: tests look at what it was asked to start.
    ExecFile& launcher() { return m_execFile; }

private:
    bool launch();

    MainState& m_state;
    MessagePrompts& m_messages;
    FilePrompts& m_files;
    BusyCursor& m_busy;
    FileCommands& m_fileCommands;
    const AppPaths& m_paths;
    ExecFile m_execFile;
    QString m_chosen;
    QString m_label = tr("Enter search string");
    bool m_searchEnabled = false;
    bool m_openEnabled = false;
    bool m_closeRequested = false;
};

} // namespace karven
