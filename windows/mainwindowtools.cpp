#include "mainwindow.h"
#include "tools/calendarwindow.h"
#include "tools/preferencesdialog.h"
#include "tools/systemstatisticswindow.h"

// The main window's commands that open the accessories: each use opens a window of its own,
// owned by the main window and freed when it closes.

namespace karven {

void MainWindow::openPreferences()
{
    auto* dialog = new PreferencesDialog(m_commands, *this);
    dialog->show();
}

void MainWindow::openSystemInfo()
{
    auto* window = new SystemStatisticsWindow(m_commands, *this);
    window->show();
}

void MainWindow::openCalendar()
{
    auto* window = new CalendarWindow(m_commands, *this);
    window->show();
}

} // namespace karven
