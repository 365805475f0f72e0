#pragma once

#include "commands/errorreporter.h"
#include "commands/mainstate.h"
#include "commands/prompts/messageprompts.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "filecommands.h"

#include <QCoreApplication>
#include <QStringList>

namespace karven {

// What the main window does while it is built and when it closes: the help file check,
// the error log, the settings file (or its first-run template), the file named on the
// command line, and writing the settings back.
class Startup
{
    Q_DECLARE_TR_FUNCTIONS(karven::Startup)

public:
    Startup(MainState& state, MessagePrompts& messages, ErrorReporter& errors,
            const AppPaths& paths, const Clock& clock, FileCommands& files);

    // Runs every start-up step; quitRequested() tells afterwards whether the program must
    // end as soon as its event loop runs.
    void start(const QStringList& arguments);
    bool quitRequested() const { return m_quitRequested; }
    // Writes the settings back when "Save Settings on Exit" is checked, and always the
    // check mark itself. bounds and font are the window's at closing.
    void finish(const WindowBounds& bounds, const FontSpec& font);

    // Applies what the settings file holds to the state, as start-up does.
    void applySettings(const StoredSettings& stored);

private:
    void readOrCreateSettings();
    void openCommandLineFile(const QStringList& arguments);

    MainState& m_state;
    MessagePrompts& m_messages;
    ErrorReporter& m_errors;
    const AppPaths& m_paths;
    const Clock& m_clock;
    FileCommands& m_files;
    bool m_quitRequested = false;
};

} // namespace karven
