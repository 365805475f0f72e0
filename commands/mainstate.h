#pragma once

#include "core/inidocument.h"
#include "core/recentfiles.h"
#include "core/sectionscan.h"
#include "core/settings.h"
#include "liststate.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace karven {

// The open document: which file is active, what its last scan found, and the section and
// parameter that the editing commands write to.
struct DocumentState
{
    QString activeFilePath; // empty: no file
    QString currentSection;
    QString currentParameter;
    SectionTable sectionTable;
    qint64 sectionCount = 0; // of the last scan, a rescan's included
    ScanCounts scanCounts;   // of the last load
    // The active file parsed once per state on disk: every list and command reads it here.
    IniDocumentCache parsed;
    // The state of the file that the lists show; when the file on disk is another one, the
    // lists follow it (FileCommands::followFileOnDisk).
    std::shared_ptr<const IniDocument> shown;
};

// What the main window shows: the two lists, the header, the value field, the report text,
// hints, caption and enabling. The lists' sorted modes are the check marks of both sort
// commands, and what the settings save as SortSection and SortParam.
struct ViewState
{
    Q_DECLARE_TR_FUNCTIONS(karven::ViewState)

public:
    ViewState() { sections.setSorted(true); }

    ListState sections;   // section header lines as read
    ListState parameters; // "key=value" lines of the current section
    QStringList header;   // at most two entries
    QString valueText;    // the value field
    QString pendingValue; // follows every change of the value field
    bool listMouseDown = false;
    int savedSectionIndex = -1; // the section row re-selected after a rescan

    QString caption;
    bool fileCommandsEnabled = false; // the commands that need a loaded file
    bool checkFixEnabled = false;     // check and repair stay on after Reset
    QString sectionHint = tr("Click on Section|Select section to display parameter and value list");
    QString parameterHint =
        tr("Click to select parameter|Select parameter and edit value in lower box");
    QString statusText;
    QStringList report; // the report text behind the parameter list
    bool reportVisible = false;
    bool toolBarVisible = true;
    bool statusBarVisible = true;
    bool hintsOn = false;
    bool integralHeight = false;
};

// The main window's bounds as the settings file gave them; unset: as designed.
struct StoredBounds
{
    std::optional<int> height, width, top, left, leftWidth;
};

// The settings in memory: read at start-up, changed by the commands, written at close.
struct SettingsState
{
    SessionOptions options;
    EditorSettings editor;
    QString logFilePath; // the change log in use
    QString logFileSpec; // [Files] LogFileSpec as read: empty for the default log
    RecentFiles recentFiles;
    bool saveSettingsOnExit = false;
    std::optional<FontSpec> font; // unset: as designed
    StoredBounds bounds;
};

enum class SearchMode
{
    None, // at program start
    Section,
    Parameter,
    Text,
};

// The search position, one for the whole program: every search window reads and moves it.
struct SearchState
{
    SearchMode mode = SearchMode::None;
    qint64 nextSearchIndex = 0;
    qint64 nextParamIndex = 0;
};

// Everything the main window shows and keeps, owned in one place (KarvenCommands). The
// commands change it; the window shows it after every command and before every prompt.
// Other windows reach it through the main window's commands.
struct MainState
{
    DocumentState document;
    ViewState view;
    SettingsState settings;
    SearchState search;
};

} // namespace karven
