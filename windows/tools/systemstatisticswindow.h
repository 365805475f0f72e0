#pragma once

#include "commands/tools/systemstatistics.h"

#include <QWidget>
#include <array>

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStackedLayout;
class QTimer;
class QToolButton;

namespace karven {

class KarvenCommands;
class SecondaryWindowLink;
class MainWindow;

// The system information window's controls; the design names are the objectNames.
struct SystemStatisticsControls
{
    // Fonts, printers, environment, additional facts.
    std::array<QToolButton*, 4> listButtons{}; // SpeedButton1 to SpeedButton4
    QWidget* statistics = nullptr;             // Panel1
    QLineEdit* freeHandles = nullptr;          // Edit1 ("GDI")
    QLineEdit* availableMemory = nullptr;      // Edit2 ("SYS")
    QLineEdit* idleProcessor = nullptr;        // Edit3 ("USR")
    QLineEdit* freeMem = nullptr;              // Edit4
    QLineEdit* maxBlock = nullptr;             // Edit5
    QLabel* kernelVersion = nullptr;           // Label6
    QLabel* toolkitVersion = nullptr;          // Label7
    QLabel* clock = nullptr;                   // Label9
    QPlainTextEdit* listing = nullptr;         // Memo1
    QMenu* listingPopup = nullptr;             // PopupMenu1
    QAction* print = nullptr;                  // Print1
    QTimer* timer = nullptr;                   // Timer1
};

// "KARVEN System Statistics": live figures of the machine refreshed every second, the
// versions and a clock, or one of four listings. Each use of the command opens another;
// each frees itself when closed.
class SystemStatisticsWindow : public QWidget
{
    Q_OBJECT

public:
    SystemStatisticsWindow(KarvenCommands& commands, MainWindow& mainWindow);

    const SystemStatisticsControls& controls() const { return m_controls; }
    // One timer tick: every figure and the clock read anew.
    void tick();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Each figure is shown whole, however long it is in the window's font.
    void fitFigures();
    void buildLayout();
    void listButtonClicked(int button, bool down);
    QStringList listingLines(int button) const;
    void addHints();

    KarvenCommands& m_commands;
    MainWindow& m_main;
    SystemStatisticsControls m_controls;
    SecondaryWindowLink* m_link = nullptr;
    QStackedLayout* m_views = nullptr;
    SystemStatistics m_statistics;
    QStringList m_environment; // as it was when the window opened
};

// The installed font families, taken once for the run.
const QStringList& fontFamilies();
// One line per printer the printing system knows: its name " on " its device or location.
QStringList printerLines();
// The X11 screen saver's time-out in seconds; 0 where none can be read.
int screenSaverSeconds();

} // namespace karven
