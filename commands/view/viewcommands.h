#pragma once

#include "commands/errorreporter.h"
#include "commands/mainstate.h"
#include "commands/prompts/fontprompts.h"

namespace karven {

// The main window's own small commands: its font, its check-mark switches and the report
// text behind the parameter list.
class ViewCommands
{
public:
    ViewCommands(MainState& state, FontPrompts& fonts, ErrorReporter& errors);

    // The font dialog opens with the window's font; OK makes the choice the window's font.
    void chooseFont(const FontSpec& current);
    void toggleSaveSettingsOnExit()
    {
        m_state.settings.saveSettingsOnExit = !m_state.settings.saveSettingsOnExit;
    }
    // "Log Errors": errors that escape a command are also shown while it is checked.
    void toggleLogErrors();
    bool logErrors() const { return m_errors.showAll(); }
    void toggleReport() { m_state.view.reportVisible = !m_state.view.reportVisible; }
    void hideReport() { m_state.view.reportVisible = false; }
    void clearReport() { m_state.view.report.clear(); }

private:
    MainState& m_state;
    FontPrompts& m_fonts;
    ErrorReporter& m_errors;
};

} // namespace karven
