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

struct ActionEntry
{
    QAction* MainActions::*action;
    QString name;
    QString icon; // a freedesktop icon-theme name
    QString caption;
    QString hint;
    std::function<void()> triggered; // what the entry does; empty for a submenu's owner
    EnabledWhen when = EnabledWhen::Always;
    QKeySequence shortcut = {};
    bool checkable = false;
};

// nullptr stands for a separator.
void fill(QMenu* menu, std::initializer_list<QAction*> items)
{
    for (QAction* item : items) {
        if (item)
            menu->addAction(item);
        else
            menu->addSeparator();
    }
}

} // namespace

std::function<void()> MainWindow::runs(std::function<void()> command)
{
    return [this, command = std::move(command)] { run(command); };
}

void MainWindow::buildActions()
{
    using E = EnabledWhen;
    using A = MainActions;
    const QKeySequence none;
    KarvenCommands& c = m_commands;
    // The focused text field's selection through the clipboard; other controls ignore it.
    auto edits = [this](void (*lineEditOp)(QLineEdit*), void (*reportOp)(QPlainTextEdit*)) {
        return runs([this, lineEditOp, reportOp] { editCommand(lineEditOp, reportOp); });
    };
    const ActionEntry entries[] = {
        // File
        {&A::open, u"OpenItem"_s, u"document-open"_s, u"&Open..."_s, u"Open a file"_s,
         runs([&c] { c.files.chooseAndOpen(); }), E::Always, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {&A::openAndSearch, u"Findfile1"_s, u"edit-find"_s, u"Open + &Search..."_s,
         u"Search through a file containing..."_s, [this] { openSingleFileScan(); }},
        {&A::multiFileSearch, u"FileStringSearch1"_s, u"system-search"_s, u"&File String Search"_s,
         u"Search for string in file(s)"_s, [this] { openMultiFileSearch(); }},
        {&A::searchCurrentFile,
         u"ScanFiles1"_s,
         u"edit-find"_s,
         u"Search &Current File"_s,
         u"Scan currently opened file"_s,
         {},
         E::FileCommands},
        {&A::searchForSection, u"forSection1"_s, u"edit-find"_s, u"for &Section"_s,
         u"Scan INI files for matching section"_s, [this] { searchForSection(); }},
        {&A::searchForParameter, u"forParameter1"_s, u"edit-find"_s, u"for &Parameter"_s,
         u"Scan for parameter or string in parameter section"_s, [this] { searchForParameter(); }},
        {&A::searchEntireFile, u"EntireFile1"_s, u"edit-find"_s, u"&Entire File"_s,
         u"Scan entire file for a string"_s, [this] { searchEntireFile(); }},
        {&A::sendFile, u"SendCurrentFile1"_s, u"mail-send"_s, u"Send C&urrent File"_s,
         u"Mail the active file to someone"_s, runs([&c] { c.mail.sendCurrentFile(); }),
         E::FileCommands, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {&A::fileManagement,
         u"Filemanagement1"_s,
         u"system-file-manager"_s,
         u"File &Management..."_s,
         u"File management options"_s,
         {},
         E::FileCommands},
        {&A::purgeLogOfFile, u"PurgeLogfilecurrent1"_s, u"edit-clear"_s,
         u"&Purge logfile (current)"_s, u"Purge the logfile of the current file's entries only"_s,
         runs([&c] { c.purge.purgeActiveFile(); })},
        {&A::purgeLogOfAllFiles, u"DeleteLogfile1"_s, u"edit-delete"_s,
         u"Purge &logfile (all files)"_s, u"Empty the contents of the logfile"_s,
         runs([&c] { c.purge.emptyLog(); })},
        {&A::checkFile, u"CheckFile"_s, u"tools-check-spelling"_s, u"&Check current file"_s,
         u"Do a file scan checking for problems"_s, runs([&c] { c.maintenance.checkFile(); }),
         E::CheckAndRepair},
        {&A::repairFile, u"FixFile"_s, u"edit-find-replace"_s, u"&Repair current file"_s,
         u"Make corrections to file "_s, runs([&c] { c.maintenance.repairFile(); }),
         E::CheckAndRepair},
        {&A::deleteFile, u"Deletecurrentfile1"_s, u"user-trash"_s, u"&Delete current file"_s,
         u"Close and delete the current INI file"_s, runs([&c] { c.maintenance.deleteFile(); }),
         E::FileCommands},
        {&A::printMenu,
         u"Print2"_s,
         u"document-print"_s,
         u"&Print..."_s,
         u"Printing options"_s,
         {},
         E::FileCommands,
         QKeySequence(Qt::CTRL | Qt::Key_P)},
        {&A::printSectionContents, u"PrintSectionContents1"_s, u"document-print"_s,
         u"Print &Section Contents"_s, u"Print the section and parameter list"_s,
         runs([&c] { c.listings.printSectionContents(); })},
        {&A::printAllSections, u"PrintAllSections1"_s, u"document-print"_s,
         u"Print &All Sections"_s, u"Print out all section headers"_s,
         runs([&c] { c.listings.printAllSections(); })},
        {&A::printFile, u"Print1"_s, u"document-print"_s, u"&Print INI file"_s, u"Print INI file"_s,
         runs([&c] { c.print.printFile(); })},
        {&A::printLog, u"PrintLogfile1"_s, u"document-print"_s, u"Print &Logfile"_s,
         u"Print the master logfile"_s, runs([&c] { c.print.printLog(); })},
        {&A::printScreen, u"PrintScreen1"_s, u"document-print"_s, u"Prin&t Main Screen"_s,
         u"Print main screen "_s, runs([this, &c] {
             c.print.printScreen(
                 [this](const PrinterChoice& p) { return printActiveWindow(p, this); });
         })},
        {&A::printerSetup, u"PrinterSetup1"_s, u"printer"_s, u"Printer &Setup"_s,
         u"Printer setup|Printer selection and configuration"_s,
         runs([&c] { c.print.setUpPrinter(); })},
        {&A::reset, u"Reset1"_s, u"view-refresh"_s, u"&Reset"_s,
         u"Reset program values to startup values"_s, runs([&c] { c.files.reset(); }), E::Always,
         QKeySequence(Qt::CTRL | Qt::Key_R)},
        {&A::exit, u"ExitItem"_s, u"application-exit"_s, u"E&xit"_s, u"Exit application"_s,
         runs([this] { close(); }), E::Always, QKeySequence(Qt::ALT | Qt::Key_X)},
        // Edit: its menu's own action is added with the menu. In a text field the keys undo its
        // text instead: it takes them before the menu does.
        {&A::undo, u"Undo1"_s, u"edit-undo"_s, u"&Undo"_s,
         u"Undo|Reverse the latest logged change of the active file"_s,
         runs([&c] { c.undo.undo(); }), E::FileCommands, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {&A::redo, u"Redo1"_s, u"edit-redo"_s, u"&Redo"_s,
         u"Redo|Apply the latest undone change again"_s, runs([&c] { c.undo.redo(); }),
         E::FileCommands, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {&A::cut, u"Cut2"_s, u"edit-cut"_s, u"Cu&t"_s, QString(),
         edits([](QLineEdit* e) { e->cut(); }, [](QPlainTextEdit* m) { m->cut(); }), E::Always,
         QKeySequence(Qt::CTRL | Qt::Key_X)},
        {&A::copy, u"Cut1"_s, u"edit-copy"_s, u"&Copy"_s, QString(),
         edits([](QLineEdit* e) { e->copy(); }, [](QPlainTextEdit* m) { m->copy(); }), E::Always,
         QKeySequence(Qt::CTRL | Qt::Key_C)},
        {&A::paste, u"Paste1"_s, u"edit-paste"_s, u"&Paste"_s, QString(),
         edits([](QLineEdit* e) { e->paste(); }, [](QPlainTextEdit* m) { m->paste(); }), E::Always,
         QKeySequence(Qt::CTRL | Qt::Key_V)},
        {&A::deleteSelection, u"Delete1"_s, u"edit-delete"_s, u"&Delete"_s, QString(),
         edits([](QLineEdit* e) { e->del(); },
               [](QPlainTextEdit* m) { m->textCursor().removeSelectedText(); }),
         E::Always, QKeySequence(Qt::Key_Delete)},
        // Options
        {&A::sortSections, u"SortLists1"_s, u"view-sort-ascending"_s, u"&Sort  Section List"_s,
         u"Sort list|Sort section list in alphabetic order"_s,
         runs([&c] { c.edit.sortSections(); }), E::FileCommands, none, true},
        {&A::sortParameters, u"SortParameterList1"_s, u"view-sort-ascending"_s,
         u"S&ort Parameter List"_s, u"Sort list|Sort parameter list in alphabetic order"_s,
         runs([&c] { c.edit.sortParameters(); }), E::FileCommands, none, true},
        {&A::fonts, u"Fonts1"_s, u"preferences-desktop-font"_s, u"&Fonts"_s, u"Change font"_s,
         runs([this] { chooseFont(); })},
        {&A::preferences, u"Preferences1"_s, u"preferences-system"_s, u"&Preferences..."_s,
         QString(), runs([this] { openPreferences(); })},
        {&A::saveSettingsOnExit, u"SaveSettingsonExit1"_s, u"document-save"_s,
         u"Save Settings on E&xit"_s, u"Save setup|Save Karven settings on exit"_s,
         runs([&c] { c.view.toggleSaveSettingsOnExit(); }), E::Always, none, true},
        // Windows
        {&A::showLog, u"Karven1"_s, u"text-x-generic"_s, u"&Logfile"_s, u"Show Logfile"_s,
         [this] { Q_EMIT showLogRequested(); }},
        {&A::resultList, u"Files1"_s, u"folder"_s, u"&Files..."_s,
         u"File List|View list of files containing..."_s, [this] { showResultList(); }},
        {&A::showReport, u"ShowMemo"_s, u"dialog-information"_s, u"Show File Info"_s,
         u"Toggle Parameter List|Show the report text behind the parameter list"_s,
         runs([&c] { c.view.toggleReport(); }), E::Always, none, true},
        // Help
        {&A::helpContents, u"Contents1"_s, u"help-contents"_s, u"&Contents"_s, u"View help file"_s,
         runs([this] { showHelp(0); })},
        {&A::about, u"About1"_s, u"help-about"_s, u"&About..."_s, u"See program information"_s,
         runs([this] { showAbout(); })},
        {&A::fileInfo, u"Info1"_s, u"document-properties"_s, u"&File Info"_s,
         u"Display information on current file"_s, runs([&c] { c.maintenance.showFileInfo(); }),
         E::FileCommands},
        {&A::systemInfo, u"SystemInfo1"_s, u"utilities-system-monitor"_s, u"&System Info"_s,
         u"Display system information"_s, runs([this] { openSystemInfo(); })},
        {&A::calendar, u"Calendar1"_s, u"x-office-calendar"_s, u"Calen&dar"_s, u"Open Calendar"_s,
         runs([this] { openCalendar(); })},
        {&A::logErrors, u"LogErrors1"_s, u"dialog-error"_s, u"Log &Errors"_s,
         u"Write errors out to log file"_s, runs([&c] { c.view.toggleLogErrors(); }), E::Always,
         none, true},
        // The section list's popup: its entries act like the menu items and hidden buttons they
        // stand for.
        {&A::sectionsErase, u"RemoveSection1"_s, u"list-remove"_s, u"Erase Section"_s,
         u"Delete entire section"_s, [this] { m_buttons.eraseSection->click(); }},
        {&A::sectionsAdd, u"NewSection1"_s, u"list-add"_s, u"Add New Section"_s,
         u"Insert new section"_s, [this] { m_buttons.addSection->click(); }},
        {&A::sectionsSort, u"Sortsections1"_s, u"view-sort-ascending"_s, u"Sort Sections"_s,
         u"Alphabetic descending sort"_s, [this] { m_actions.sortSections->trigger(); }, E::Always,
         none, true},
        {&A::sectionsHorizScroll, u"HorizScroll1"_s, u"go-next"_s, u"Horiz Scroll"_s,
         u"Toggle horiz scrollbar on/off"_s,
         [this] { toggleHorizScroll(m_controls.sectionList, m_actions.sectionsHorizScroll); },
         E::Always, none, true},
        {&A::sectionsStringSearch, u"Sectionsearch2"_s, u"edit-find"_s, u"String Search"_s,
         u"String Search|Choose search pattern"_s, [this] { chooseSearch(); }},
        {&A::sectionsShowLog, u"Showlog1"_s, u"text-x-generic"_s, u"Show Log"_s,
         u"Display logfile for surrent file"_s, [this] { Q_EMIT showLogRequested(); }},
        {&A::sectionsResultList, u"ShowListofFiles1"_s, u"folder"_s, u"Show List of Files"_s,
         u"Shiw list of files containing  a search string"_s, [this] { showResultList(); }},
        // The parameter list's popup
        {&A::parametersToggleValue, u"ToggleValue1"_s, u"object-flip-horizontal"_s,
         u"Toggle Value"_s, u"Quick toggle"_s, runs([&c] { c.edit.toggleValue(); })},
        {&A::parametersInsert, u"InsertParameter1"_s, u"list-add"_s, u"Insert Parameter"_s,
         u"Insert a new parameter"_s, [this] { m_buttons.addParameter->click(); }},
        {&A::parametersDelete, u"RemoveParameter1"_s, u"list-remove"_s, u"Delete Parameter"_s,
         u"Delete parameter and value"_s, [this] { m_buttons.deleteParameter->click(); }},
        {&A::parametersSort, u"SortParameters1"_s, u"view-sort-ascending"_s, u"Sort Parameters"_s,
         u"Alphabetic descending sort"_s, [this] { m_actions.sortParameters->trigger(); },
         E::Always, none, true},
        {&A::parametersHorizScroll, u"HorizScroll2"_s, u"go-next"_s, u"Horiz Scroll"_s,
         u"Toggle horiz scroll on/off"_s,
         [this] { toggleHorizScroll(m_controls.parameterList, m_actions.parametersHorizScroll); },
         E::Always, none, true},
        {&A::parametersStringSearch, u"Sectionsearch1"_s, u"edit-find"_s, u"String Search"_s,
         u"String Search|Choose search pattern"_s, [this] { chooseSearch(); }},
        {&A::parametersShowLog, u"Showlog2"_s, u"text-x-generic"_s, u"Show Log"_s,
         u"Display logfile for current file"_s, [this] { Q_EMIT showLogRequested(); }},
        {&A::parametersResultList, u"ShowFileList1"_s, u"folder"_s, u"Show List of Files"_s,
         u"Show list of files containing a search string"_s, [this] { showResultList(); }},
        // The report text's popup
        {&A::reportPrint, u"Print3"_s, u"document-print"_s, u"Print"_s,
         u"Print listing to default printer"_s, runs([&c] { c.print.printReport(); }),
         E::ReportHasLines},
        {&A::reportClear, u"Clear"_s, u"edit-clear"_s, u"Clear"_s, u"Erase File Information"_s,
         runs([&c] { c.view.clearReport(); }), E::ReportHasLines},
    };
    for (const ActionEntry& entry : entries) {
        auto* action = named(new QAction(themeIcon(entry.icon), entry.caption, this), entry.name);
        action->setShortcut(entry.shortcut);
        action->setStatusTip(longHint(entry.hint));
        action->setToolTip(shortHint(entry.hint));
        action->setCheckable(entry.checkable);
        // A menu shows a switch's state by its check mark, which the icon would take the place of.
        action->setIconVisibleInMenu(!entry.checkable);
        if (entry.triggered)
            connect(action, &QAction::triggered, this, entry.triggered);
        m_actions.*entry.action = action;
        m_actionRows.push_back(ActionRow{entry.action, entry.when});
    }
    for (int n = 0; n < RecentFiles::Size; ++n) {
        auto* mru = named(new QAction(themeIcon(u"document-open-recent"_s), QString(), this),
                          u"MRU%1"_s.arg(n + 1));
        mru->setVisible(false);
        connect(mru, &QAction::triggered, this, runs([&c, n] { c.files.openRecent(n); }));
        m_actions.recentFiles[size_t(n)] = mru;
    }
    m_actions.resultList->setVisible(false);
    m_actions.sectionsResultList->setVisible(false);
    m_actions.parametersResultList->setVisible(false);

    // F1 opens help at the focused control's context.
    auto* help = named(new QAction(this), u"HelpKey"_s);
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::ApplicationShortcut);
    connect(help, &QAction::triggered, this, &MainWindow::helpForFocus);
    QMainWindow::addAction(help);
}

void MainWindow::buildMenus()
{
    MainActions& a = m_actions;
    auto submenu = [this](QAction* owner, std::initializer_list<QAction*> items) {
        auto* menu = new QMenu(this);
        fill(menu, items);
        owner->setMenu(menu);
    };
    submenu(a.searchCurrentFile, {a.searchForSection, a.searchForParameter, a.searchEntireFile});
    submenu(a.fileManagement, {a.purgeLogOfFile, a.purgeLogOfAllFiles, nullptr, a.checkFile,
                               a.repairFile, nullptr, a.deleteFile});
    submenu(a.printMenu, {a.printSectionContents, a.printAllSections, nullptr, a.printFile,
                          a.printLog, a.printScreen, nullptr, a.printerSetup});

    QMenu* file = menuBar()->addMenu(u"&File"_s);
    file->setObjectName(u"File1"_s);
    fill(file,
         {a.open, a.openAndSearch, a.multiFileSearch, a.searchCurrentFile, nullptr, a.sendFile,
          nullptr, a.fileManagement, a.printMenu, nullptr, a.reset, nullptr, a.exit});
    a.recentSeparator = named(file->addSeparator(), u"MRUSeparator"_s);
    a.recentSeparator->setVisible(false);
    for (QAction* mru : a.recentFiles)
        file->addAction(mru);

    QMenu* edit = menuBar()->addMenu(u"&Edit"_s);
    a.editMenu = named(edit->menuAction(), u"Edit2"_s);
    m_actionRows.push_back(ActionRow{&MainActions::editMenu, EnabledWhen::FileCommands});
    fill(edit, {a.undo, a.redo, nullptr, a.cut, a.copy, a.paste, nullptr, a.deleteSelection});

    QMenu* options = menuBar()->addMenu(u"&Options"_s);
    fill(options, {a.sortSections, a.sortParameters, nullptr, a.fonts, a.preferences, nullptr,
                   a.saveSettingsOnExit});

    QMenu* windows = menuBar()->addMenu(u"&Windows"_s);
    a.windowsMenu = named(windows->menuAction(), u"Windows1"_s);
    m_actionRows.push_back(ActionRow{&MainActions::windowsMenu, EnabledWhen::FileCommands});
    fill(windows, {a.showLog, a.resultList, nullptr, a.showReport});
    // "&Files..." shows only while the result list holds files.
    connect(windows, &QMenu::aboutToShow, this,
            [this] { m_actions.resultList->setVisible(m_commands.searches.results.hasFiles()); });

    QMenu* help = menuBar()->addMenu(u"&Help"_s);
    fill(help, {a.helpContents, a.about, nullptr, a.fileInfo, a.systemInfo, a.calendar, nullptr,
                a.logErrors});
}

void MainWindow::buildToolBar()
{
    using E = EnabledWhen;
    using B = MainButtons;
    struct Button
    {
        QToolButton* MainButtons::*button;
        QString name;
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
         u"Open Ini File|Open a program initialization file"_s,
         a.open,
         {},
         E::Always},
        {&B::exit, u"ExitBtn"_s, 40, u"Exit| Terminate application"_s, a.exit, {}, E::Always},
        {&B::multiFileSearch,
         u"SpeedButton15"_s,
         74,
         u"String Search|Search for string in file(s)"_s,
         a.multiFileSearch,
         {},
         E::Always},
        {&B::openAndSearch,
         u"SpeedButton10"_s,
         108,
         u"Look for file|Search one file for a string"_s,
         a.openAndSearch,
         {},
         E::Always},
        {&B::save, u"SaveBtn"_s, 143, u"Save| Save changes made to initialization file"_s, nullptr,
         runs([&c] { c.edit.post(); }), E::Always, u"document-save"_s},
        // The letters stay as the buttons' text, which the icon hides.
        {&B::sortSections,
         u"SpeedButton7"_s,
         177,
         u"Sort  Sections|Sort section list in alphabetic order"_s,
         a.sortSections,
         {},
         E::FileCommands,
         QString(),
         u"s"_s},
        {&B::sortParameters,
         u"SpeedButton12"_s,
         211,
         u"Sort  Params|Sort parameter list in alphabetic order"_s,
         a.sortParameters,
         {},
         E::FileCommands,
         QString(),
         u"p"_s},
        {&B::stringSearch, u"SpeedButton8"_s, 245, u"String Search|Choose search pattern"_s,
         nullptr, [this] { chooseSearch(); }, E::FileCommands, u"edit-find"_s, u"s"_s},
        {&B::showLog,
         u"SpeedButton6"_s,
         321,
         u"View Logfile|See Logfile and access  functions"_s,
         a.showLog,
         {},
         E::Always},
        {&B::resultList,
         u"SpeedButton14"_s,
         354,
         u"File List|View list of files containing..."_s,
         a.resultList,
         {},
         E::Always},
        {&B::customProgram, u"SpeedButton9"_s, 416, u"Custom Program|Execute custom program now"_s,
         nullptr, runs([&c] { c.launch.runOnActiveFile(); }), E::Always, u"system-run"_s},
        // Runs the command itself: the menu item is off without a file.
        {&B::sendFile, u"SpeedButton11"_s, 450, u"Send file|Mail current file to someone"_s,
         nullptr, runs([&c] { c.mail.sendCurrentFile(); }), E::Always, u"mail-send"_s},
        {&B::calendar, u"SpeedButton16"_s, 510, u"Calendar"_s, a.calendar, {}, E::Always},
        {&B::systemInfo,
         u"SpeedButton13"_s,
         544,
         u"SysInfo|Display system information and statistics"_s,
         a.systemInfo,
         {},
         E::Always},
        {&B::help, u"SpeedButton1"_s, 577, u"Help"_s, a.helpContents, {}, E::Always},
    };
    for (const Button& b : buttons) {
        auto* button = named(new QToolButton(m_controls.toolBar), b.name);
        button->setGeometry(b.x, 4, 31, 31);
        button->setAutoRaise(false);
        button->setIcon(b.action ? b.action->icon() : themeIcon(b.icon));
        button->setText(b.text);
        // The sort buttons act like a click of their menu item but never stay down.
        if (b.action)
            connect(button, &QToolButton::clicked, b.action, &QAction::trigger);
        else
            connect(button, &QToolButton::clicked, this, b.command);
        m_buttons.*b.button = button;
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
        void (EditCommands::*command)();
        QAction* popupEntry; // the entry that clicks it: the button shows its icon
    };
    const Hidden hidden[] = {
        {&B::addSection, u"SpeedButton3"_s, m_controls.leftPanel, u"+"_s,
         u"New Section|Add a new section"_s, &EditCommands::addSection, a.sectionsAdd},
        {&B::eraseSection, u"SpeedButton2"_s, m_controls.leftPanel, u"-"_s,
         u"Delete Section|Remove all parameters and values for section"_s,
         &EditCommands::removeSection, a.sectionsErase},
        {&B::addParameter, u"SpeedButton5"_s, m_controls.rightPanel, u"+"_s,
         u"Add parameter|Insert a new parameter string"_s, &EditCommands::addParameter,
         a.parametersInsert},
        {&B::deleteParameter, u"SpeedButton4"_s, m_controls.rightPanel, u"-"_s,
         u"Delete Parameter|Remove parameter string"_s, &EditCommands::deleteParameter,
         a.parametersDelete},
    };
    for (const Hidden& h : hidden) {
        auto* button = named(new QToolButton(h.panel), h.name);
        button->setIcon(h.popupEntry->icon());
        button->setText(h.text);
        button->hide();
        auto command = h.command;
        connect(button, &QToolButton::clicked, this, runs([&c, command] { (c.edit.*command)(); }));
        m_buttons.*h.button = button;
        m_buttonRows.push_back(ButtonRow{h.button, EnabledWhen::Always, h.hint});
    }
}

void MainWindow::buildPopups()
{
    const MainActions& a = m_actions;
    auto popup = [this](const QString& name, std::initializer_list<QAction*> items) {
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
    connect(m_controls.report, &QWidget::customContextMenuRequested, this,
            &MainWindow::reportPopup);
}

} // namespace karven
