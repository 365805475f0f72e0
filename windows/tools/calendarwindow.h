#pragma once

#include "commands/tools/calendarcommands.h"

#include <QWidget>
#include <functional>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace karven {

class KarvenCommands;
class SecondaryWindowLink;
class MainWindow;

// The calendar window's controls; the design names are the objectNames.
struct CalendarControls
{
    QLabel* strip = nullptr;         // Panel1: month and year
    QCalendarWidget* grid = nullptr; // Calendar1
    QLineEdit* dateField = nullptr;  // Edit1
    QComboBox* month = nullptr;      // ComboBox1
    QLabel* year = nullptr;          // Label1
    QToolButton* yearUp = nullptr;   // SpinButton2, its up half
    QToolButton* yearDown = nullptr; // SpinButton2, its down half
    QPushButton* close = nullptr;    // BitBtn1
};

// A small desk calendar: a month grid with a month box and year buttons. Each use of the
// command opens another, starting at today; each keeps its own date and frees itself when
// closed.
class CalendarWindow : public QWidget
{
    Q_OBJECT

public:
    CalendarWindow(KarvenCommands& commands, MainWindow& mainWindow);

    const CalendarControls& controls() const { return m_controls; }
    const CalendarCommands& calendar() const { return m_calendar; }

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildLayout();
    // The grid and the spin button take what the window's font needs.
    void fitToFont();
    void addHints();
    // Runs a command on the date, then shows it everywhere.
    void change(const std::function<void()>& command);
    void refresh();

    MainWindow& m_main;
    CalendarCommands m_calendar;
    CalendarControls m_controls;
    SecondaryWindowLink* m_link = nullptr;
};

} // namespace karven
