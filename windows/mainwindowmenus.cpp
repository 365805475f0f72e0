/*
 * Builds every command of the window once as a QAction and then places those same objects in the
 * menus, the tool bar and the popups. buildActions() has to run first, since the other three
 * builders read the pointers it stores in m_actions; buildToolBar() and buildPopups() also need
 * the panels and the report text in m_controls. A handler that changes state is mostly wrapped by
 * runs(), which sends it through run() so that the window shows the new state afterwards. While
 * building, each table loop also records its member with its enabling rule in m_actionRows or
 * m_buttonRows, which is the data for enabling controls later.
 */
#include "commands/changelog/purgecommands.h"
#include "commands/changelog/undocommands.h"
#include "commands/editing/editcommands.h"
#include "commands/files/filecommands.h"
#include "commands/files/launchcommands.h"
#include "commands/karvencommands.h"
#include "commands/maintenance/maintenancecommands.h"
#include "commands/printing/listingcommands.h"
#include "commands/printing/printcommands.h"
#include "commands/search/searchcommands.h"
#include "commands/tools/mailcommands.h"
#include "commands/view/viewcommands.h"
#include "designname.h"
#include "hints.h"
#include "icons.h"
#include "listbox.h"
#include "mainwindow.h"
#include "printscreen.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>

// The main window's menus, tool bar and popup menus, built from tables: one row per entry
// with its member, design name, icon, caption, hint, the command it runs, its enabling rule
// and shortcut. A new entry is written in its row alone.

namespace karven {

using namespace Qt::Literals::StringLiterals;

namespace {

// The rows below fill this struct by position, so the order of the members is part of the table's
// format. The last three have defaults, which lets a row stop after its command or its rule.
struct ActionEntry
{
    // A pointer to member names the slot in MainActions rather than an action, so a row can be
    // written before its action exists. The loop stores the new action through it and puts the
    // same pointer in m_actionRows.
    QAction* MainActions::*action;
    QString name;
    QString icon; // a freedesktop icon-theme name
    QString caption;
    // Can hold two texts divided by a bar, the short one first, as in "Undo|Reverse the latest
    // logged change of the active file". The loop takes the two apart for the tool tip and the
    // status bar.
    QString hint;
    std::function<void()> triggered; // what the entry does; empty for a submenu's owner
    EnabledWhen when = EnabledWhen::Always;
    QKeySequence shortcut = {};
    // Qt flips the check mark of such an action before it emits triggered, so the handler already
    // finds the mark changed.
    bool checkable = false;
};

// nullptr stands for a separator.
void fill(QMenu* menu, std::initializer_list<QAction*> items)
{
    // The menu shows the items in list order. Adding an action does not hand it over to the menu:
    // it stays owned by its parent.
    for (QAction* item : items) {
        // A member of MainActions that has not been built yet is null too, and would turn into a
        // separator without any error. This is why the actions must exist before any menu is
        // filled.
        if (item)
            menu->addAction(item);
        else
            menu->addSeparator();
    }
}

} // namespace

// Wraps a command for later use: nothing runs here. The returned function holds its own copy of
// the command, so it can be connected to a signal and called many times after the caller's locals
// are gone.
std::function<void()> MainWindow::runs(std::function<void()> command)
{
    // Only this window's pointer and the command are kept. Calling run() without an asker makes
    // this window the owner of the boxes and dialogs the command asks for.
    return [this, command = std::move(command)] { run(command); };
}

// Works in two steps: the whole table is written first, then one loop makes the actions from it.
// No action exists while the rows are written, so handlers that need another action or a button
// look it up through this when they are triggered. That also lets the popup entries refer to
// hidden buttons that buildToolBar() makes later.
void MainWindow::buildActions()
{
    using E = EnabledWhen;
    using A = MainActions;
    // Fills the shortcut's place in rows that go on to set checkable, because members are given by
    // position and none can be skipped.
    const QKeySequence none;
    // The lambdas capture c by reference, which binds them to the commands object itself and not
    // to this local name. They stay valid after this method returns, as long as that object
    // outlives the window's actions.
    KarvenCommands& c = m_commands;
    // The focused text field's selection through the clipboard; other controls ignore it.
    auto edits = [this](void (*lineEditOp)(QLineEdit*), void (*reportOp)(QPlainTextEdit*)) {
        // Both operations travel as plain function pointers, so the lambdas in the rows must not
        // capture anything. For Cut, editCommand() receives one function that cuts in a QLineEdit
        // and one that cuts in a QPlainTextEdit, and applies the one that fits the focus.
        return runs([this, lineEditOp, reportOp] { editCommand(lineEditOp, reportOp); });
    };
    // Rows whose handler only passes the click on, such as sectionsErase clicking a hidden button,
    // are not wrapped in runs(): the button's own handler already goes through run(), and wrapping
    // both would nest one run() in another. The same holds for the popup's sort entries, which
    // trigger the menu's sort actions.
    const ActionEntry entries[] = {
        // File
        {&A::open, u"OpenItem"_s, u"document-open"_s, tr("&Open..."), tr("Open a file"),
         runs([&c] { c.files.chooseAndOpen(); }), E::Always, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {&A::openAndSearch, u"Findfile1"_s, u"karven-search-file"_s, tr("Open + &Search..."),
         tr("Search through a file containing..."), [this] { openSingleFileScan(); }},
        {&A::multiFileSearch, u"FileStringSearch1"_s, u"system-search"_s, tr("&File String Search"),
         tr("Search for string in file(s)"), [this] { openMultiFileSearch(); }},
        {&A::searchCurrentFile,
         u"ScanFiles1"_s,
         u"edit-find"_s,
         tr("Search &Current File"),
         tr("Scan currently opened file"),
         {},
         E::FileCommands},
        {&A::searchForSection, u"forSection1"_s, u"edit-find"_s, tr("for &Section"),
         tr("Scan INI files for matching section"), [this] { searchForSection(); }},
        {&A::searchForParameter, u"forParameter1"_s, u"edit-find"_s, tr("for &Parameter"),
         tr("Scan for parameter or string in parameter section"), [this] { searchForParameter(); }},
        {&A::searchEntireFile, u"EntireFile1"_s, u"edit-find"_s, tr("&Entire File"),
         tr("Scan entire file for a string"), [this] { searchEntireFile(); }},
        {&A::sendFile, u"SendCurrentFile1"_s, u"mail-send"_s, tr("Send C&urrent File"),
         tr("Mail the active file to someone"), runs([&c] { c.mail.sendCurrentFile(); }),
         E::FileCommands, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {&A::fileManagement,
         u"Filemanagement1"_s,
         u"system-file-manager"_s,
         tr("File &Management..."),
         tr("File management options"),
         {},
         E::FileCommands},
        {&A::purgeLogOfFile, u"PurgeLogfilecurrent1"_s, u"edit-clear"_s,
         tr("&Purge logfile (current)"), tr("Purge the logfile of the current file's entries only"),
         runs([&c] { c.purge.purgeActiveFile(); })},
        {&A::purgeLogOfAllFiles, u"DeleteLogfile1"_s, u"edit-delete"_s,
         tr("Purge &logfile (all files)"), tr("Empty the contents of the logfile"),
         runs([&c] { c.purge.emptyLog(); })},
        {&A::checkFile, u"CheckFile"_s, u"tools-check-spelling"_s, tr("&Check current file"),
         tr("Do a file scan checking for problems"), runs([&c] { c.maintenance.checkFile(); }),
         E::CheckAndRepair},
        {&A::repairFile, u"FixFile"_s, u"edit-find-replace"_s, tr("&Repair current file"),
         tr("Make corrections to file "), runs([&c] { c.maintenance.repairFile(); }),
         E::CheckAndRepair},
        {&A::deleteFile, u"Deletecurrentfile1"_s, u"user-trash"_s, tr("&Delete current file"),
         tr("Close and delete the current INI file"), runs([&c] { c.maintenance.deleteFile(); }),
         E::FileCommands},
        {&A::printMenu,
         u"Print2"_s,
         u"document-print"_s,
         tr("&Print..."),
         tr("Printing options"),
         {},
         E::FileCommands,
         QKeySequence(Qt::CTRL | Qt::Key_P)},
        {&A::printSectionContents, u"PrintSectionContents1"_s, u"document-print"_s,
         tr("Print &Section Contents"), tr("Print the section and parameter list"),
         runs([&c] { c.listings.printSectionContents(); })},
        {&A::printAllSections, u"PrintAllSections1"_s, u"document-print"_s,
         tr("Print &All Sections"), tr("Print out all section headers"),
         runs([&c] { c.listings.printAllSections(); })},
        {&A::printFile, u"Print1"_s, u"document-print"_s, tr("&Print INI file"),
         tr("Print INI file"), runs([&c] { c.print.printFile(); })},
        {&A::printLog, u"PrintLogfile1"_s, u"document-print"_s, tr("Print &Logfile"),
         tr("Print the master logfile"), runs([&c] { c.print.printLog(); })},
        {&A::printScreen, u"PrintScreen1"_s, u"document-print"_s, tr("Prin&t Main Screen"),
         tr("Print main screen "), runs([this, &c] {
             // The command receives a function instead of the window: it supplies the printer
             // choice, and the lambda adds this window and hands the result of printActiveWindow()
             // back to the command.
             c.print.printScreen(
                 [this](const PrinterChoice& p) { return printActiveWindow(p, this); });
         })},
        {&A::printerSetup, u"PrinterSetup1"_s, u"printer"_s, tr("Printer &Setup"),
         tr("Printer setup|Printer selection and configuration"),
         runs([&c] { c.print.setUpPrinter(); })},
        {&A::reset, u"Reset1"_s, u"view-refresh"_s, tr("&Reset"),
         tr("Reset program values to startup values"), runs([&c] { c.files.reset(); }), E::Always,
         QKeySequence(Qt::CTRL | Qt::Key_R)},
        {&A::exit, u"ExitItem"_s, u"application-exit"_s, tr("E&xit"), tr("Exit application"),
         runs([this] { close(); }), E::Always, QKeySequence(Qt::ALT | Qt::Key_X)},
        // Edit: its menu's own action is added with the menu. In a text field the keys undo its
        // text instead: it takes them before the menu does.
        {&A::undo, u"Undo1"_s, u"edit-undo"_s, tr("&Undo"),
         tr("Undo|Reverse the latest logged change of the active file"),
         runs([&c] { c.undo.undo(); }), E::FileCommands, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {&A::redo, u"Redo1"_s, u"edit-redo"_s, tr("&Redo"),
         tr("Redo|Apply the latest undone change again"), runs([&c] { c.undo.redo(); }),
         E::FileCommands, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {&A::cut, u"Cut2"_s, u"edit-cut"_s, tr("Cu&t"), QString(),
         edits([](QLineEdit* e) { e->cut(); }, [](QPlainTextEdit* m) { m->cut(); }), E::Always,
         QKeySequence(Qt::CTRL | Qt::Key_X)},
        {&A::copy, u"Cut1"_s, u"edit-copy"_s, tr("&Copy"), QString(),
         edits([](QLineEdit* e) { e->copy(); }, [](QPlainTextEdit* m) { m->copy(); }), E::Always,
         QKeySequence(Qt::CTRL | Qt::Key_C)},
        {&A::paste, u"Paste1"_s, u"edit-paste"_s, tr("&Paste"), QString(),
         edits([](QLineEdit* e) { e->paste(); }, [](QPlainTextEdit* m) { m->paste(); }), E::Always,
         QKeySequence(Qt::CTRL | Qt::Key_V)},
        {&A::deleteSelection, u"Delete1"_s, u"edit-delete"_s, tr("&Delete"), QString(),
         edits([](QLineEdit* e) { e->del(); },
               [](QPlainTextEdit* m) { m->textCursor().removeSelectedText(); }),
         E::Always, QKeySequence(Qt::Key_Delete)},
        // Options
        {&A::sortSections, u"SortLists1"_s, u"karven-sort-sections"_s, tr("&Sort  Section List"),
         tr("Sort list|Sort section list in alphabetic order"),
         runs([&c] { c.edit.sortSections(); }), E::FileCommands, none, true},
        {&A::sortParameters, u"SortParameterList1"_s, u"karven-sort-parameters"_s,
         tr("S&ort Parameter List"), tr("Sort list|Sort parameter list in alphabetic order"),
         runs([&c] { c.edit.sortParameters(); }), E::FileCommands, none, true},
        {&A::fonts, u"Fonts1"_s, u"preferences-desktop-font"_s, tr("&Fonts"), tr("Change font"),
         runs([this] { chooseFont(); })},
        {&A::preferences, u"Preferences1"_s, u"preferences-system"_s, tr("&Preferences..."),
         QString(), runs([this] { openPreferences(); })},
        {&A::saveSettingsOnExit, u"SaveSettingsonExit1"_s, u"document-save"_s,
         tr("Save Settings on E&xit"), tr("Save setup|Save Karven settings on exit"),
         runs([&c] { c.view.toggleSaveSettingsOnExit(); }), E::Always, none, true},
        // Windows
        {&A::showLog, u"Karven1"_s, u"text-x-generic"_s, tr("&Logfile"), tr("Show Logfile"),
         [this] { Q_EMIT showLogRequested(); }},
        {&A::resultList, u"Files1"_s, u"folder"_s, tr("&Files..."),
         tr("File List|View list of files containing..."), [this] { showResultList(); }},
        {&A::showReport, u"ShowMemo"_s, u"dialog-information"_s, tr("Show File Info"),
         tr("Toggle Parameter List|Show the report text behind the parameter list"),
         runs([&c] { c.view.toggleReport(); }), E::Always, none, true},
        // Help
        {&A::helpContents, u"Contents1"_s, u"help-contents"_s, tr("&Contents"),
         tr("View help file"), runs([this] { showHelp(0); })},
        {&A::about, u"About1"_s, u"help-about"_s, tr("&About..."), tr("See program information"),
         runs([this] { showAbout(); })},
        {&A::fileInfo, u"Info1"_s, u"document-properties"_s, tr("&File Info"),
         tr("Display information on current file"), runs([&c] { c.maintenance.showFileInfo(); }),
         E::FileCommands},
        {&A::systemInfo, u"SystemInfo1"_s, u"utilities-system-monitor"_s, tr("&System Info"),
         tr("Display system information"), runs([this] { openSystemInfo(); })},
        {&A::calendar, u"Calendar1"_s, u"x-office-calendar"_s, tr("Calen&dar"), tr("Open Calendar"),
         runs([this] { openCalendar(); })},
        {&A::logErrors, u"LogErrors1"_s, u"dialog-error"_s, tr("Log &Errors"),
         tr("Write errors out to log file"), runs([&c] { c.view.toggleLogErrors(); }), E::Always,
         none, true},
        // The section list's popup: its entries act like the menu items and hidden buttons they
        // stand for.
        {&A::sectionsErase, u"RemoveSection1"_s, u"list-remove"_s, tr("Erase Section"),
         tr("Delete entire section"), [this] { m_buttons.eraseSection->click(); }},
        {&A::sectionsAdd, u"NewSection1"_s, u"list-add"_s, tr("Add New Section"),
         tr("Insert new section"), [this] { m_buttons.addSection->click(); }},
        {&A::sectionsSort, u"Sortsections1"_s, u"karven-sort-sections"_s, tr("Sort Sections"),
         tr("Alphabetic descending sort"), [this] { m_actions.sortSections->trigger(); }, E::Always,
         none, true},
        {&A::sectionsHorizScroll, u"HorizScroll1"_s, u"go-next"_s, tr("Horiz Scroll"),
         tr("Toggle horiz scrollbar on/off"),
         [this] { toggleHorizScroll(m_controls.sectionList, m_actions.sectionsHorizScroll); },
         E::Always, none, true},
        {&A::sectionsStringSearch, u"Sectionsearch2"_s, u"edit-find"_s, tr("String Search"),
         tr("String Search|Choose search pattern"), [this] { chooseSearch(); }},
        {&A::sectionsShowLog, u"Showlog1"_s, u"text-x-generic"_s, tr("Show Log"),
         tr("Display logfile for surrent file"), [this] { Q_EMIT showLogRequested(); }},
        {&A::sectionsResultList, u"ShowListofFiles1"_s, u"folder"_s, tr("Show List of Files"),
         tr("Shiw list of files containing  a search string"), [this] { showResultList(); }},
        // The parameter list's popup
        {&A::parametersToggleValue, u"ToggleValue1"_s, u"object-flip-horizontal"_s,
         tr("Toggle Value"), tr("Quick toggle"), runs([&c] { c.edit.toggleValue(); })},
        {&A::parametersInsert, u"InsertParameter1"_s, u"list-add"_s, tr("Insert Parameter"),
         tr("Insert a new parameter"), [this] { m_buttons.addParameter->click(); }},
        {&A::parametersDelete, u"RemoveParameter1"_s, u"list-remove"_s, tr("Delete Parameter"),
         tr("Delete parameter and value"), [this] { m_buttons.deleteParameter->click(); }},
        {&A::parametersSort, u"SortParameters1"_s, u"karven-sort-parameters"_s,
         tr("Sort Parameters"), tr("Alphabetic descending sort"),
         [this] { m_actions.sortParameters->trigger(); }, E::Always, none, true},
        {&A::parametersHorizScroll, u"HorizScroll2"_s, u"go-next"_s, tr("Horiz Scroll"),
         tr("Toggle horiz scroll on/off"),
         [this] { toggleHorizScroll(m_controls.parameterList, m_actions.parametersHorizScroll); },
         E::Always, none, true},
        {&A::parametersStringSearch, u"Sectionsearch1"_s, u"edit-find"_s, tr("String Search"),
         tr("String Search|Choose search pattern"), [this] { chooseSearch(); }},
        {&A::parametersShowLog, u"Showlog2"_s, u"text-x-generic"_s, tr("Show Log"),
         tr("Display logfile for current file"), [this] { Q_EMIT showLogRequested(); }},
        {&A::parametersResultList, u"ShowFileList1"_s, u"folder"_s, tr("Show List of Files"),
         tr("Show list of files containing a search string"), [this] { showResultList(); }},
        // The report text's popup
        {&A::reportPrint, u"Print3"_s, u"document-print"_s, tr("Print"),
         tr("Print listing to default printer"), runs([&c] { c.print.printReport(); }),
         E::ReportHasLines},
        {&A::reportClear, u"Clear"_s, u"edit-clear"_s, tr("Clear"), tr("Erase File Information"),
         runs([&c] { c.view.clearReport(); }), E::ReportHasLines},
    };
    // The table is local and ends with this method. What has to last is copied out of it: the
    // texts and the shortcut into the action, the handler into the connection, and the member
    // pointer with its rule into m_actionRows.
    for (const ActionEntry& entry : entries) {
        // The window is the parent, so it owns the action and deletes it, however many menus show
        // it.
        auto* action = named(new QAction(themeIcon(entry.icon), entry.caption, this), entry.name);
        // An empty sequence leaves the action without a key. A shortcut works only once its action
        // has been added to a widget, which buildMenus() does for the entries that have one.
        action->setShortcut(entry.shortcut);
        // The status bar has room for the long text and the tool tip gets the short one. For "Sort
        // list|Sort section list in alphabetic order" the tool tip is "Sort list".
        action->setStatusTip(longHint(entry.hint));
        action->setToolTip(shortHint(entry.hint));
        action->setCheckable(entry.checkable);
        // A menu shows a switch's state by its check mark, which the icon would take the place of.
        action->setIconVisibleInMenu(!entry.checkable);
        // Submenu owners have an empty function here, and calling an empty std::function throws,
        // so they are left unconnected. The signal's checked argument is dropped, since the
        // handlers take none.
        if (entry.triggered)
            connect(action, &QAction::triggered, this, entry.triggered);
        // The member access binds first, so this reads as m_actions.*(entry.action): the slot that
        // the row names receives the new action.
        m_actions.*entry.action = action;
        // The row keeps the slot and not the action, so whoever walks m_actionRows reads the
        // current pointer from m_actions.
        m_actionRows.push_back(ActionRow{entry.action, entry.when});
    }
    // One action is made for each possible recent file, whether or not there is one yet. Names
    // count from 1 and the command's index from 0: the first pass makes "MRU1", which calls
    // openRecent(0).
    for (int n = 0; n < RecentFiles::Size; ++n) {
        auto* mru = named(new QAction(themeIcon(u"document-open-recent"_s), QString(), this),
                          u"MRU%1"_s.arg(n + 1));
        // The caption is still empty, so the entry would be a blank line in the File menu if it
        // were visible from the start.
        mru->setVisible(false);
        // n is captured by value, so each action keeps its own index. A reference would point to
        // the loop counter, which no longer exists when the user clicks.
        connect(mru, &QAction::triggered, this, runs([&c, n] { c.files.openRecent(n); }));
        m_actions.recentFiles[size_t(n)] = mru;
    }
    // The three entries for the result list start hidden, as there is nothing to list before a
    // search. For the Windows menu, buildMenus() decides again each time that menu opens.
    m_actions.resultList->setVisible(false);
    m_actions.sectionsResultList->setVisible(false);
    m_actions.parametersResultList->setVisible(false);

    // F1 opens help at the focused control's context.
    auto* help = named(new QAction(this), u"HelpKey"_s);
    help->setShortcut(QKeySequence::HelpContents);
    // The default context would limit the key to this window. With the application context it also
    // works while another of the program's windows is active.
    help->setShortcutContext(Qt::ApplicationShortcut);
    connect(help, &QAction::triggered, this, &MainWindow::helpForFocus);
    // This action is in no menu, and Qt listens for a shortcut only when its action belongs to a
    // widget. Without this line the key would do nothing.
    QMainWindow::addAction(help);
}

// Only arranges actions that exist already, apart from the menus, their title actions and the
// separators, which it makes itself. The order in the lists is the order on screen.
void MainWindow::buildMenus()
{
    MainActions& a = m_actions;
    auto submenu = [this](QAction* owner, std::initializer_list<QAction*> items) {
        // The window must be the parent here, because QAction::setMenu() does not take ownership
        // of the menu.
        auto* menu = new QMenu(this);
        fill(menu, items);
        // From here on the owner opens the submenu instead of running a command, which matches its
        // empty handler in the table.
        owner->setMenu(menu);
    };
    // The entries of this submenu and of the print submenu have the rule Always. They depend on
    // their owner's FileCommands rule, which closes the way to them while no file is loaded, so
    // moving one to another menu means giving it a rule of its own.
    submenu(a.searchCurrentFile, {a.searchForSection, a.searchForParameter, a.searchEntireFile});
    submenu(a.fileManagement, {a.purgeLogOfFile, a.purgeLogOfAllFiles, nullptr, a.checkFile,
                               a.repairFile, nullptr, a.deleteFile});
    submenu(a.printMenu, {a.printSectionContents, a.printAllSections, nullptr, a.printFile,
                          a.printLog, a.printScreen, nullptr, a.printerSetup});

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(u"File1"_s);
    fill(file,
         {a.open, a.openAndSearch, a.multiFileSearch, a.searchCurrentFile, nullptr, a.sendFile,
          nullptr, a.fileManagement, a.printMenu, nullptr, a.reset, nullptr, a.exit});
    // The recent files come below Exit, and their separator is kept as an action so that it can be
    // shown and hidden along with them.
    a.recentSeparator = named(file->addSeparator(), u"MRUSeparator"_s);
    a.recentSeparator->setVisible(false);
    // All slots are put in the menu now, so a later change of the list only has to set texts and
    // visibility, and their place and order stay fixed.
    for (QAction* mru : a.recentFiles)
        file->addAction(mru);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // menuAction() is the menu's title in the menu bar. Disabling it shuts the whole menu at once.
    a.editMenu = named(edit->menuAction(), u"Edit2"_s);
    // The title action does not come from the table in buildActions(), so its rule has to be added
    // by hand or it would stay enabled without a file.
    m_actionRows.push_back(ActionRow{&MainActions::editMenu, EnabledWhen::FileCommands});
    fill(edit, {a.undo, a.redo, nullptr, a.cut, a.copy, a.paste, nullptr, a.deleteSelection});

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    fill(options, {a.sortSections, a.sortParameters, nullptr, a.fonts, a.preferences, nullptr,
                   a.saveSettingsOnExit});

    QMenu* windows = menuBar()->addMenu(tr("&Windows"));
    a.windowsMenu = named(windows->menuAction(), u"Windows1"_s);
    // This rule covers the way through the menu bar. The tool bar's buttons for the log and the
    // result list have the rule Always in their own rows.
    m_actionRows.push_back(ActionRow{&MainActions::windowsMenu, EnabledWhen::FileCommands});
    fill(windows, {a.showLog, a.resultList, nullptr, a.showReport});
    // "&Files..." shows only while the result list holds files.
    connect(windows, &QMenu::aboutToShow, this,
            [this] { m_actions.resultList->setVisible(m_commands.searches.results.hasFiles()); });

    // This menu has no rule for its title, so help stays within reach without a file. File Info
    // inside it has FileCommands as its own rule.
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    fill(help, {a.helpContents, a.about, nullptr, a.fileInfo, a.systemInfo, a.calendar, nullptr,
                a.logErrors});
}

// Makes two sets of buttons: the visible ones on the tool bar, which mostly trigger menu actions,
// and four hidden ones that carry the add and remove commands for the popups.
void MainWindow::buildToolBar()
{
    using E = EnabledWhen;
    using B = MainButtons;
    // A row gives either an action or a command, never both. The loop tests the action first, so
    // an action that was still null here would connect the button to an empty command.
    struct Button
    {
        QToolButton* MainButtons::*button;
        QString name;
        // The left edge in pixels on the tool bar. Buttons are 31 wide, so 6 and then 40 leaves a
        // gap of 3 pixels, while 245 and then 321 leaves 45 and starts a new group.
        int x;
        QString hint;
        QAction* action;               // the menu command it runs, if any: it shows its icon
        std::function<void()> command; // else what it runs
        EnabledWhen when;
        QString icon = {}; // the theme name of a button that runs no menu command
        QString text = {};
    };
    const MainActions& a = m_actions;
    KarvenCommands& c = m_commands;
    const Button buttons[] = {
        {&B::open,
         u"OpenBtn"_s,
         6,
         tr("Open Ini File|Open a program initialization file"),
         a.open,
         {},
         E::Always},
        {&B::exit, u"ExitBtn"_s, 40, tr("Exit| Terminate application"), a.exit, {}, E::Always},
        {&B::multiFileSearch,
         u"SpeedButton15"_s,
         74,
         tr("String Search|Search for string in file(s)"),
         a.multiFileSearch,
         {},
         E::Always},
        {&B::openAndSearch,
         u"SpeedButton10"_s,
         108,
         tr("Look for file|Search one file for a string"),
         a.openAndSearch,
         {},
         E::Always},
        {&B::save, u"SaveBtn"_s, 143, tr("Save| Save changes made to initialization file"), nullptr,
         runs([&c] { c.edit.post(); }), E::Always, u"document-save"_s},
        // The letters stay as the buttons' text, which the icon hides.
        {&B::sortSections,
         u"SpeedButton7"_s,
         177,
         tr("Sort  Sections|Sort section list in alphabetic order"),
         a.sortSections,
         {},
         E::FileCommands,
         QString(),
         u"s"_s},
        {&B::sortParameters,
         u"SpeedButton12"_s,
         211,
         tr("Sort  Params|Sort parameter list in alphabetic order"),
         a.sortParameters,
         {},
         E::FileCommands,
         QString(),
         u"p"_s},
        {&B::stringSearch, u"SpeedButton8"_s, 245, tr("String Search|Choose search pattern"),
         nullptr, [this] { chooseSearch(); }, E::FileCommands, u"edit-find"_s, u"s"_s},
        {&B::showLog,
         u"SpeedButton6"_s,
         321,
         tr("View Logfile|See Logfile and access  functions"),
         a.showLog,
         {},
         E::Always},
        {&B::resultList,
         u"SpeedButton14"_s,
         354,
         tr("File List|View list of files containing..."),
         a.resultList,
         {},
         E::Always},
        {&B::customProgram, u"SpeedButton9"_s, 416, tr("Custom Program|Execute custom program now"),
         nullptr, runs([&c] { c.launch.runOnActiveFile(); }), E::Always, u"system-run"_s},
        // Runs the command itself: the menu item is off without a file.
        {&B::sendFile, u"SpeedButton11"_s, 450, tr("Send file|Mail current file to someone"),
         nullptr, runs([&c] { c.mail.sendCurrentFile(); }), E::Always, u"mail-send"_s},
        {&B::calendar, u"SpeedButton16"_s, 510, tr("Calendar"), a.calendar, {}, E::Always},
        {&B::systemInfo,
         u"SpeedButton13"_s,
         544,
         tr("SysInfo|Display system information and statistics"),
         a.systemInfo,
         {},
         E::Always},
        {&B::help, u"SpeedButton1"_s, 577, tr("Help"), a.helpContents, {}, E::Always},
    };
    for (const Button& b : buttons) {
        // The tool bar is the parent and so owns the button; the position is set by hand and not
        // by a layout.
        auto* button = named(new QToolButton(m_controls.toolBar), b.name);
        button->setGeometry(b.x, 4, 31, 31);
        button->setAutoRaise(false);
        button->setIcon(b.action ? b.action->icon() : themeIcon(b.icon));
        button->setText(b.text);
        // A screen reader says what the button does (two are "String Search" in short).
        button->setAccessibleName(longHint(b.hint).trimmed());
        // Some hints have a blank after the bar, as in "Exit| Terminate application". Trimming
        // keeps it out of the texts a screen reader gets.
        button->setAccessibleDescription(shortHint(b.hint).trimmed());
        // The sort buttons act like a click of their menu item but never stay down.
        if (b.action)
            connect(button, &QToolButton::clicked, b.action, &QAction::trigger);
        else
            connect(button, &QToolButton::clicked, this, b.command);
        m_buttons.*b.button = button;
        // The action is not made the button's default action, so the button does not take over its
        // enabling, texts or check mark. Each button therefore needs its own rule and hint: Send
        // file is Always as a button but FileCommands as a menu item.
        m_buttonRows.push_back(ButtonRow{b.button, b.when, b.hint});
    }

    // The section and parameter panels' hidden buttons carry the add and remove commands;
    // the popup entries click them.
    struct Hidden
    {
        QToolButton* MainButtons::*button;
        QString name;
        QWidget* panel;
        QString text;
        QString hint;
        // A pointer to a member function, which needs an object to be called on; the loop supplies
        // c.edit. A command used here must take no arguments and return nothing.
        void (EditCommands::*command)();
        QAction* popupEntry; // the entry that clicks it: the button shows its icon
    };
    const Hidden hidden[] = {
        {&B::addSection, u"SpeedButton3"_s, m_controls.leftPanel, u"+"_s,
         tr("New Section|Add a new section"), &EditCommands::addSection, a.sectionsAdd},
        {&B::eraseSection, u"SpeedButton2"_s, m_controls.leftPanel, u"-"_s,
         tr("Delete Section|Remove all parameters and values for section"),
         &EditCommands::removeSection, a.sectionsErase},
        {&B::addParameter, u"SpeedButton5"_s, m_controls.rightPanel, u"+"_s,
         tr("Add parameter|Insert a new parameter string"), &EditCommands::addParameter,
         a.parametersInsert},
        {&B::deleteParameter, u"SpeedButton4"_s, m_controls.rightPanel, u"-"_s,
         tr("Delete Parameter|Remove parameter string"), &EditCommands::deleteParameter,
         a.parametersDelete},
    };
    for (const Hidden& h : hidden) {
        auto* button = named(new QToolButton(h.panel), h.name);
        button->setIcon(h.popupEntry->icon());
        button->setText(h.text);
        // Hiding it explicitly matters: a child that was not hidden by a call appears together
        // with its parent. click() still works on a hidden button, which is what the popup entries
        // rely on.
        button->hide();
        // h refers to an element of the local table, which is gone when the button is clicked, so
        // the pointer is copied for the lambda to keep.
        auto command = h.command;
        // The wrapping in runs() happens here, once, for both the button and the popup entry that
        // clicks it.
        connect(button, &QToolButton::clicked, this, runs([&c, command] { (c.edit.*command)(); }));
        m_buttons.*h.button = button;
        // click() does nothing on a disabled button, so this rule also decides whether the popup
        // entries have any effect.
        m_buttonRows.push_back(ButtonRow{h.button, EnabledWhen::Always, h.hint});
    }
}

// Only builds the three menus and keeps them for later; opening them is left to the popup
// handlers, so the same menu objects are used each time.
void MainWindow::buildPopups()
{
    const MainActions& a = m_actions;
    auto popup = [this](const QString& name, std::initializer_list<QAction*> items) {
        // The window owns the menu, and the object name is set on the menu itself, unlike the Edit
        // and Windows menus, where the title action carries it.
        auto* menu = named(new QMenu(this), name);
        fill(menu, items);
        return menu;
    };
    m_popups.sections = popup(u"PopupMenu1"_s, {a.sectionsErase, a.sectionsAdd, a.sectionsSort,
                                                a.sectionsHorizScroll, a.sectionsStringSearch,
                                                a.sectionsShowLog, a.sectionsResultList});
    m_popups.parameters =
        popup(u"PopupMenu2"_s,
              {a.parametersToggleValue, a.parametersInsert, a.parametersDelete, nullptr,
               a.parametersSort, a.parametersHorizScroll, nullptr, a.parametersStringSearch,
               nullptr, a.parametersShowLog, a.parametersResultList});
    m_popups.report = popup(u"PopupMenu3"_s, {a.reportPrint, a.reportClear});
    // Qt emits this signal only while the report's context menu policy is Qt::CustomContextMenu.
    // The point it passes is in the report's own coordinates, so the handler has to map it to the
    // screen before it opens a menu there.
    connect(m_controls.report, &QWidget::customContextMenuRequested, this,
            &MainWindow::reportPopup);
}

} // namespace karven
