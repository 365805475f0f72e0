#pragma once

#include "core/recentfiles.h"
#include "core/settings.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QHeaderView;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStandardItemModel;
class QToolButton;

namespace karven {

class ActiveFileWatcher;
class KarvenCommands;
struct MainState;
class KarvenListBox;
class AboutBox;
class ResultListWindow;
class HelpViewer;

// The main window's controls. Each carries its design name as objectName (in the comments),
// which tests and help contexts use.
struct MainControls
{
    QWidget* toolBar = nullptr;             // SpeedPanel
    QHeaderView* header = nullptr;          // Header1
    QWidget* leftPanel = nullptr;           // LeftPanel
    KarvenListBox* sectionList = nullptr;   // ListBox1
    QWidget* divider = nullptr;             // DividerPanel
    QFrame* dragLine = nullptr;             // CursorPanel: the line shown while the divider moves
    QWidget* rightPanel = nullptr;          // RightPanel
    KarvenListBox* parameterList = nullptr; // ListBox2
    QPlainTextEdit* report = nullptr;       // Memo1: the report text behind the parameter list
    QFrame* bevel = nullptr;                // Bevel1
    QWidget* valuePanel = nullptr;          // ValuePanel
    QLineEdit* valueField = nullptr;        // Edit1
    QWidget* statusBar = nullptr;           // StatusBar
    QLabel* statusText = nullptr;           // StatusLabel
};

// Every menu item and popup entry, by what it does; the design names are the objectNames.
struct MainActions
{
    // File
    QAction* open = nullptr;                               // OpenItem
    QAction* openAndSearch = nullptr;                      // Findfile1: single-file scan
    QAction* multiFileSearch = nullptr;                    // FileStringSearch1: multi-file search
    QAction* searchCurrentFile = nullptr;                  // ScanFiles1: submenu
    QAction* searchForSection = nullptr;                   // forSection1
    QAction* searchForParameter = nullptr;                 // forParameter1
    QAction* searchEntireFile = nullptr;                   // EntireFile1
    QAction* sendFile = nullptr;                           // SendCurrentFile1: mail
    QAction* fileManagement = nullptr;                     // Filemanagement1: submenu
    QAction* purgeLogOfFile = nullptr;                     // PurgeLogfilecurrent1
    QAction* purgeLogOfAllFiles = nullptr;                 // DeleteLogfile1
    QAction* checkFile = nullptr;                          // CheckFile
    QAction* repairFile = nullptr;                         // FixFile
    QAction* deleteFile = nullptr;                         // Deletecurrentfile1
    QAction* printMenu = nullptr;                          // Print2: submenu
    QAction* printSectionContents = nullptr;               // PrintSectionContents1
    QAction* printAllSections = nullptr;                   // PrintAllSections1
    QAction* printFile = nullptr;                          // Print1
    QAction* printLog = nullptr;                           // PrintLogfile1
    QAction* printScreen = nullptr;                        // PrintScreen1
    QAction* printerSetup = nullptr;                       // PrinterSetup1
    QAction* reset = nullptr;                              // Reset1
    QAction* exit = nullptr;                               // ExitItem
    QAction* recentSeparator = nullptr;                    // MRUSeparator
    std::array<QAction*, RecentFiles::Size> recentFiles{}; // MRU1 to MRU4
    // Edit
    QAction* editMenu = nullptr;        // Edit2
    QAction* undo = nullptr;            // Undo1: the latest logged change of the file
    QAction* redo = nullptr;            // Redo1
    QAction* cut = nullptr;             // Cut2
    QAction* copy = nullptr;            // Cut1
    QAction* paste = nullptr;           // Paste1
    QAction* deleteSelection = nullptr; // Delete1
    // Options
    QAction* sortSections = nullptr;       // SortLists1
    QAction* sortParameters = nullptr;     // SortParameterList1
    QAction* fonts = nullptr;              // Fonts1
    QAction* preferences = nullptr;        // Preferences1
    QAction* saveSettingsOnExit = nullptr; // SaveSettingsonExit1
    // Windows
    QAction* windowsMenu = nullptr; // Windows1
    QAction* showLog = nullptr;     // Karven1: the log viewer
    QAction* resultList = nullptr;  // Files1
    QAction* showReport = nullptr;  // ShowMemo
    // Help
    QAction* helpContents = nullptr; // Contents1
    QAction* about = nullptr;        // About1
    QAction* fileInfo = nullptr;     // Info1
    QAction* systemInfo = nullptr;   // SystemInfo1
    QAction* calendar = nullptr;     // Calendar1
    QAction* logErrors = nullptr;    // LogErrors1
    // The section list's popup
    QAction* sectionsErase = nullptr;        // RemoveSection1
    QAction* sectionsAdd = nullptr;          // NewSection1
    QAction* sectionsSort = nullptr;         // Sortsections1
    QAction* sectionsHorizScroll = nullptr;  // HorizScroll1
    QAction* sectionsStringSearch = nullptr; // Sectionsearch2
    QAction* sectionsShowLog = nullptr;      // Showlog1
    QAction* sectionsResultList = nullptr;   // ShowListofFiles1
    // The parameter list's popup
    QAction* parametersToggleValue = nullptr;  // ToggleValue1
    QAction* parametersInsert = nullptr;       // InsertParameter1
    QAction* parametersDelete = nullptr;       // RemoveParameter1
    QAction* parametersSort = nullptr;         // SortParameters1
    QAction* parametersHorizScroll = nullptr;  // HorizScroll2
    QAction* parametersStringSearch = nullptr; // Sectionsearch1
    QAction* parametersShowLog = nullptr;      // Showlog2
    QAction* parametersResultList = nullptr;   // ShowFileList1
    // The report text's popup
    QAction* reportPrint = nullptr; // Print3
    QAction* reportClear = nullptr; // Clear
};

// The tool bar's buttons, left to right, and the hidden add and remove buttons.
struct MainButtons
{
    QToolButton* open = nullptr;            // OpenBtn
    QToolButton* exit = nullptr;            // ExitBtn
    QToolButton* multiFileSearch = nullptr; // SpeedButton15
    QToolButton* openAndSearch = nullptr;   // SpeedButton10
    QToolButton* save = nullptr;            // SaveBtn
    QToolButton* sortSections = nullptr;    // SpeedButton7
    QToolButton* sortParameters = nullptr;  // SpeedButton12
    QToolButton* stringSearch = nullptr;    // SpeedButton8
    QToolButton* showLog = nullptr;         // SpeedButton6
    QToolButton* resultList = nullptr;      // SpeedButton14
    QToolButton* customProgram = nullptr;   // SpeedButton9
    QToolButton* sendFile = nullptr;        // SpeedButton11
    QToolButton* calendar = nullptr;        // SpeedButton16
    QToolButton* systemInfo = nullptr;      // SpeedButton13
    QToolButton* help = nullptr;            // SpeedButton1
    // Hidden; the popup entries click them.
    QToolButton* addSection = nullptr;      // SpeedButton3
    QToolButton* eraseSection = nullptr;    // SpeedButton2
    QToolButton* addParameter = nullptr;    // SpeedButton5
    QToolButton* deleteParameter = nullptr; // SpeedButton4
};

struct MainPopups
{
    QMenu* sections = nullptr;   // PopupMenu1
    QMenu* parameters = nullptr; // PopupMenu2
    QMenu* report = nullptr;     // PopupMenu3
};

// When a control is enabled.
enum class EnabledWhen
{
    Always,
    FileCommands,   // a file is loaded
    CheckAndRepair, // a file was loaded once; Reset leaves them on
    ReportHasLines, // the report text holds lines
};

// The main window: the section list on the left, the parameter list on the right, the
// value field below, menus, tool bar and status bar. It holds layout and wiring only; every
// handler calls into the commands and then shows their state.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(KarvenCommands& commands, QWidget* parent = nullptr);
    ~MainWindow() override;

    void setAboutBox(AboutBox* about) { m_about = about; }
    void setHelpViewer(HelpViewer* help) { m_help = help; }
    // The result window of the multi-file search, which lives for the whole session.
    void setResultList(ResultListWindow* list) { m_resultList = list; }
    void showResultList();

    // Runs the start-up steps and applies the settings they read.
    void start(const QStringList& arguments);
    // Shows the commands' state: caption, lists, header, value field, enabling, hints.
    void refresh();
    // While a long walk through the lists runs (the whole-file scan), the list views show the
    // selected rows at each refresh instead of at each step.
    void deferListSelections(bool deferred);
    // Runs one command handler, then shows the state; an error that escapes it goes to
    // the error log. The boxes and dialogs it asks for belong to asker (another window's
    // command), else to this window.
    void run(const std::function<void()>& command, QWidget* asker = nullptr);

    KarvenCommands& commands() { return m_commands; }
    const MainControls& controls() const { return m_controls; }
    const MainActions& actions() const { return m_actions; }
    const MainButtons& buttons() const { return m_buttons; }
    const MainPopups& popups() const { return m_popups; }

    // The window's bounds, as the settings save them.
    WindowBounds bounds() const;

Q_SIGNALS:
    // A command that another window carries out (the log viewer, later the search windows).
    void showLogRequested();
    // The window has shown the commands' state; windows that show part of it follow.
    void refreshed();
    // The window is closing and the program ending: the search windows stop their loops.
    void closing();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A file dragged onto the window opens as the Open command opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct ActionRow
    {
        QAction* MainActions::*action;
        EnabledWhen when;
    };
    struct ButtonRow
    {
        QToolButton* MainButtons::*button;
        EnabledWhen when;
        QString hint;
    };

    void buildLayout();
    // The header, value panel and status bar: their designed heights, or what the window's
    // font needs when that is more.
    void fitToFont();
    // A command that changes the state, as a menu entry's or button's handler: it runs
    // through run(), so the window shows the state when it ends.
    std::function<void()> runs(std::function<void()> command);
    void buildActions();
    void buildMenus();
    void buildToolBar();
    void buildPopups();
    void wireLists();

    void applyWindowSettings();
    bool enabledBy(EnabledWhen when) const;
    void refreshEnabling();
    void refreshHints();
    void refreshHeader();
    void refreshHeaderWidth();
    void refreshRecentFiles();

    void sectionPopup(QPoint globalPos);
    void parameterPopup(QPoint globalPos);
    void reportPopup(QPoint pos);
    void toggleHorizScroll(KarvenListBox* list, QAction* item);
    void editCommand(void (*lineEditOp)(QLineEdit*), void (*reportOp)(QPlainTextEdit*));
    void chooseFont();
    // Above the window that asks (F1 in a search window), else above this one.
    void showHelp(int context, QWidget* asker = nullptr);
    void helpForFocus();
    void showAbout();
    // The accessories: each use opens a window of its own (mainwindowtools.cpp).
    void openPreferences();
    void openSystemInfo();
    void openCalendar();
    // The searches (mainwindowsearch.cpp): the step search of the lists and the whole-file
    // scan, each after its entry point; the chooser between them; the single-file scan and
    // the multi-file search.
    void searchForSection();
    void searchForParameter();
    void searchEntireFile();
    void chooseSearch();
    void openSingleFileScan();
    void openMultiFileSearch();

    // The lists follow the active file when another program changed it; never in the
    // middle of a command (a prompt's event loop), but when it ends.
    void followFileOnDisk();
    void refreshWatch();
    // The hint of the list under the mouse reaches the status bar when it changes.
    void refreshHoveredHint();

    void dividerPressed(int x);
    void dividerMoved(int x);
    void dividerReleased();

    KarvenCommands& m_commands;
    MainState& m_state;
    AboutBox* m_about = nullptr;
    HelpViewer* m_help = nullptr;
    ResultListWindow* m_resultList = nullptr;
    MainControls m_controls;
    MainActions m_actions;
    MainButtons m_buttons;
    MainPopups m_popups;
    std::vector<ActionRow> m_actionRows;
    std::vector<ButtonRow> m_buttonRows;
    QStandardItemModel* m_headerModel = nullptr;
    QString m_lastStatusText;
    QStringList m_shownReport; // the report's lines as the text shows them
    std::optional<FontSpec> m_appliedFont;
    std::optional<bool> m_hintsShown;
    bool m_dividerDrag = false;
    ActiveFileWatcher* m_watcher = nullptr;
    int m_running = 0;            // commands running, a prompt's nested ones included
    bool m_followPending = false; // the file changed while a command ran
    QWidget* m_hoveredList = nullptr;
    QString m_hoveredHint;
};

// Where the divider may be dragged: at least 20 pixels from the left edge and 24 from the
// right edge of the client area.
int clampDivider(int x, int clientWidth);

} // namespace karven
