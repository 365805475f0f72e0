#pragma once

#include "core/recentfiles.h"
#include "core/sectionscan.h"
#include "core/settings.h"
#include "liststate.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace karven {

// Everything the main window shows and keeps, owned in one place. The commands change it;
// the window shows it after every command (and before every prompt). Other windows reach
// it through the commands of the main window.
struct MainState
{
    // The document.
    QString activeFilePath;
    ListState sections;   // ListBox1: section header lines as read
    ListState parameters; // ListBox2: "key=value" lines of the current section
    QStringList header;   // Header1: at most two entries
    QString valueText;    // Edit1
    QString pendingValue; // follows every change of the value field
    QString currentSection;
    QString currentParameter;
    bool listMouseDown = false;
    SectionTable sectionTable;
    qint64 sectionCount = 0;
    ScanCounts scanCounts;
    int savedSectionIndex = -1;

    // The window.
    QString caption;
    bool fileCommandsEnabled = false; // the commands that need a loaded file
    bool checkFixEnabled = false;     // check and repair stay on after Reset
    QString sectionHint =
        QStringLiteral("Click on Section|Select section to display parameter and value list");
    QString parameterHint =
        QStringLiteral("Click to select parameter|Select parameter and edit value in lower box");
    QString statusText;
    QStringList memo;
    bool memoVisible = false;
    bool quitRequested = false;

    // Settings in memory, read at start-up and written at close.
    SessionOptions options;
    EditorSettings editor;
    QString logFilePath;
    QString logFileSpecText; // [Files] LogFileSpec as read ("ERROR" when absent)
    RecentFiles recentFiles;
    bool sortSections = true;    // check mark of "Sort Section List"
    bool sortParameters = false; // check mark of "Sort Parameter List"
    bool saveSettingsOnExit = false;
    bool toolBarVisible = true;
    bool statusBarVisible = true;
    bool hintsOn = false;
    bool integralHeight = false;
    std::optional<FontSpec> font; // unset: as designed
    std::optional<int> boundsHeight, boundsWidth, boundsTop, boundsLeft, boundsLeftWidth;
};

} // namespace karven
