#pragma once

#include "filecommands.h"
#include "mainstate.h"
#include "services.h"

#include <QStringList>

namespace karven {

// What the main window does while it is built and when it closes: the help file check,
// the error log, the settings file (or its first-run template), the file named on the
// command line, and writing the settings back.
class Startup
{
public:
    Startup(MainState& state, Services& services, FileCommands& files);

    // Runs every start-up step; state.quitRequested tells whether the program must end
    // as soon as its event loop runs.
    void formCreate(const QStringList& arguments);
    // Writes the settings back when "Save Settings on Exit" is checked, and always the
    // check mark itself. bounds and font are the window's at closing.
    void formClose(const WindowBounds& bounds, const FontSpec& font);

    // Applies what the settings file holds to the state, as start-up does.
    void applySettings(const StoredSettings& stored);

private:
    void readOrCreateSettings();
    void openCommandLineFile(const QStringList& arguments);

    MainState& m_state;
    Services& m_services;
    FileCommands& m_files;
};

} // namespace karven
