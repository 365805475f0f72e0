#pragma once

#include "mainstate.h"
#include "services.h"

namespace karven {

// The main window's own small commands: its font, its check-mark switches and the report
// text behind the parameter list.
class ViewCommands
{
public:
    ViewCommands(MainState& state, Services& services);

    // The font dialog opens with the window's font; OK makes the choice the window's font.
    void fonts(const FontSpec& current);
    void toggleSaveSettingsOnExit() { m_state.saveSettingsOnExit = !m_state.saveSettingsOnExit; }
    // "Log Errors": errors that escape a command are also shown while it is checked.
    void toggleLogErrors();
    bool logErrors() const { return m_services.errors.showExcep(); }
    void toggleShowMemo() { m_state.memoVisible = !m_state.memoVisible; }
    void memoDoubleClick() { m_state.memoVisible = false; }
    void clearMemo() { m_state.memo.clear(); }

private:
    MainState& m_state;
    Services& m_services;
};

} // namespace karven
