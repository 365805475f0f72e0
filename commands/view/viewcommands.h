#pragma once

#include "commands/appexception.h"
#include "commands/mainstate.h"
#include "commands/prompts/fontprompts.h"

namespace karven {

// The main window's own small commands: its font, its check-mark switches and the report
// text behind the parameter list.
class ViewCommands
{
public:
    ViewCommands(MainState& state, FontPrompts& fonts, AppException& errors);

    // The font dialog opens with the window's font; OK makes the choice the window's font.
    void fonts(const FontSpec& current);
    void toggleSaveSettingsOnExit()
    {
        m_state.settings.saveSettingsOnExit = !m_state.settings.saveSettingsOnExit;
    }
    // "Log Errors": errors that escape a command are also shown while it is checked.
    void toggleLogErrors();
    bool logErrors() const { return m_errors.showExcep(); }
    void toggleShowMemo() { m_state.view.memoVisible = !m_state.view.memoVisible; }
    void memoDoubleClick() { m_state.view.memoVisible = false; }
    void clearMemo() { m_state.view.memo.clear(); }

private:
    MainState& m_state;
    FontPrompts& m_fonts;
    AppException& m_errors;
};

} // namespace karven
