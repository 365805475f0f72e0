#include "frmcal.h"
#include "frmprefs.h"
#include "sdimain.h"
#include "sysinfa.h"

// The main window's commands that open the accessories: each use opens a window of its own,
// owned by the main window and freed when it closes.

namespace karven {

void TKarven::openPreferences()
{
    auto* dialog = new TfrmOptions(m_commands, *this);
    dialog->show();
}

void TKarven::openSystemInfo()
{
    auto* window = new TfrmSysInfo(m_commands, *this);
    window->show();
}

void TKarven::openCalendar()
{
    auto* window = new TfrmCal(m_commands, *this);
    window->show();
}

} // namespace karven
