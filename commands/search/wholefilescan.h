#pragma once

#include "commands/editing/browsecommands.h"
#include "commands/errorreporter.h"
#include "commands/mainstate.h"
#include "commands/prompts/busycursor.h"
#include "commands/prompts/messageprompts.h"
#include "commands/prompts/progress.h"
#include "scantotals.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace karven {

enum class Lamp
{
    ButtonFace, // off
    Red,        // the latest comparison found no match
    Lime,       // a match
};

// What one scan window shows besides the main window.
struct ScanWindowState
{
    QStringList memo;
    QString sectionTotal;           // Label2: "N sections"
    QString parameterTotal;         // Label3: "N parameters"
    int sectionGauge = 0;           // Gauge2, percent
    int parameterGauge = 0;         // Gauge1, percent
    Lamp light = Lamp::ButtonFace;  // the upper lamp
    Lamp lightb = Lamp::ButtonFace; // the lower lamp
};

// How a scan run shows itself while it runs. The window paints what changed at once; the
// companion program prints the memo lines.
class ScanView
{
public:
    virtual ~ScanView() = default;

    virtual void showLamps() = 0;
    virtual void showGauges() = 0;
    virtual void showTotals() = 0;
    virtual void memoCleared() = 0;
    virtual void memoLineAdded(const QString& line) = 0;
    // The walk's own points where windows repaint and take clicks.
    virtual void letEventsRun() = 0;
};

// The whole-file scan of one scan window: a visible walk through every section and parameter
// of the main window's lists, the line check and the statistics box.
//
// The walk selects each entry through the main window's own steps, so it sees the lists as
// shown, and it lets events run between entries (through the progress seam, and at the
// sections whose gauge value is a multiple of 10); meanwhile other commands may change the
// lists, which the walk reads by index, and a window may ask it to stop (Progress::cancel()),
// which it does before its next entry, without the line check and the statistics.
class WholeFileScan
{
    Q_DECLARE_TR_FUNCTIONS(karven::WholeFileScan)

public:
    WholeFileScan(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                  ErrorReporter& errors, BrowseCommands& browse, ScanTotals& totals,
                  Progress& progress, ScanView& view);

    // "&Search": empties the memo and the totals, then runs the scan from the first section.
    // Does nothing while this window's scan runs.
    void search(const QString& typed, bool caseSensitive, bool checkInvalid);
    // "&Cancel": a walk started later begins at the first section.
    void cancel();

    const ScanWindowState& window() const { return m_window; }
    bool isRunning() const { return m_running; }

private:
    enum class Walk
    {
        Done,
        Stopped, // asked to stop
    };
    struct RunCounts
    {
        qint64 sections = 0;
        qint64 parameters = 0;
    };

    void run(const QString& typed, bool caseSensitive, bool checkInvalid);
    Walk walk(const QString& pattern, bool caseSensitive, RunCounts& counts);
    // False when the file could not be read: the run ends there.
    bool checkLines(const RunCounts& counts, BusyScope& busy);
    void setLamps(Lamp light, Lamp lightb);
    void addMemoLine(const QString& line);

    MainState& m_state;
    MessagePrompts& m_messages;
    BusyCursor& m_busy;
    ErrorReporter& m_errors;
    BrowseCommands& m_browse;
    ScanTotals& m_totals;
    Progress& m_progress;
    ScanView& m_view;
    ScanWindowState m_window;
    bool m_running = false;
};

} // namespace karven
