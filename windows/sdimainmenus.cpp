/*
 * Creates the window's actions, menus, tool buttons and popup menus and ties them to the commands.
 * Each action and button is registered under its name in a map shared with the rest of the window,
 * and menus, buttons and popups refer to one another only through these names. A triggered action
 * with a handler goes through run(), so the window refreshes after it. Many tool buttons and popup
 * entries hold no command themselves but trigger an action or click a hidden button.
 * buildActions() therefore has to come before the other build steps.
 */
#include "listbox.h"
#include "sdimain.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

// The main window's menus, tool bar and popup menus, built from tables: each entry's name,
// caption, shortcut, hint and the command it runs.

namespace karven {

using namespace Qt::Literals::StringLiterals;

namespace {

// The F1 handler's last resort. It repeats the constant of the same name in sdimain.cpp, and the
// two must be changed together.
const int HelpMain = 1007;

} // namespace

// Hides the addAction() overloads of the base class, which then need the QMainWindow:: prefix. The
// window owns the new action. A name used twice would replace the earlier entry in m_actions. The
// shortcut works only once the action has been added to a menu or widget, which is left to the
// callers.
QAction* TKarven::addAction(const QString& name, const QString& caption, const QString& hint,
                            std::function<void()> handler, const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setStatusTip(longHint(hint));
    action->setToolTip(shortHint(hint));
    // An empty handler connects nothing. The action still exists, so a submenu can be attached to
    // it or its triggered signal connected elsewhere, as buildPopups() does.
    if (handler)
        connect(action, &QAction::triggered, this, [this, handler] { run(handler); });
    m_actions.insert(name, action);
    return action;
}

void TKarven::buildActions()
{
    // The handlers capture c by reference and run long after this method has returned. That holds
    // because c is itself a reference, so they reach the commands object and not a local variable.
    KarvenCommands& c = m_commands;
    // Used for ScanFiles1, Filemanagement1 and Print2, which only open the submenus that
    // buildMenus() attaches to them.
    const auto none = std::function<void()>();
    auto later = [](const char*) { return std::function<void()>(); };

    // File
    addAction(
        u"OpenItem"_s, u"&Open..."_s, u"Open a file"_s, [&c] { c.files.openItemClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_O));
    addAction(u"Findfile1"_s, u"Open + &Search..."_s, u"Search through a file containing..."_s,
              later("single-file scan"));
    addAction(u"FileStringSearch1"_s, u"&File String Search"_s, u"Search for string in file(s)"_s,
              later("multi-file search"));
    addAction(u"ScanFiles1"_s, u"Search &Current File"_s, u"Scan currently opened file"_s, none);
    addAction(u"forSection1"_s, u"for &Section"_s, u"Scan INI files for matching section"_s,
              later("in-file search"));
    addAction(u"forParameter1"_s, u"for &Parameter"_s,
              u"Scan for parameter or string in parameter section"_s, later("in-file search"));
    addAction(u"EntireFile1"_s, u"&Entire File"_s, u"Scan entire file for a string"_s,
              later("whole-file scan"));
    addAction(u"SendCurrentFile1"_s, u"Send C&urrent File"_s, u"Mail the active file to someone"_s,
              later("mail"), QKeySequence(Qt::CTRL | Qt::Key_S));
    addAction(u"Filemanagement1"_s, u"File &Management..."_s, u"File management options"_s, none);
    addAction(u"PurgeLogfilecurrent1"_s, u"&Purge logfile (current)"_s,
              u"Purge the logfile of the current file's entries only"_s,
              [&c] { c.purge.purgeActiveFile(); });
    addAction(u"DeleteLogfile1"_s, u"Purge &logfile (all files)"_s,
              u"Empty the contents of the logfile"_s, [&c] { c.purge.emptyLog(); });
    addAction(u"CheckFile"_s, u"&Check current file"_s, u"Do a file scan checking for problems"_s,
              later("check"));
    addAction(u"FixFile"_s, u"&Repair current file"_s, u"Make corrections to file "_s,
              later("repair"));
    addAction(u"Deletecurrentfile1"_s, u"&Delete current file"_s,
              u"Close and delete the current INI file"_s, later("delete"));
    addAction(u"Print2"_s, u"&Print..."_s, u"Printing options"_s, none,
              QKeySequence(Qt::CTRL | Qt::Key_P));
    addAction(u"PrintSectionContents1"_s, u"Print &Section Contents"_s,
              u"Print the section and parameter list"_s, later("print"));
    addAction(u"PrintAllSections1"_s, u"Print &All Sections"_s, u"Print out all section headers"_s,
              later("print"));
    addAction(u"Print1"_s, u"&Print INI file"_s, u"Print INI file"_s, later("print"));
    addAction(u"PrintLogfile1"_s, u"Print &Logfile"_s, u"Print the master logfile"_s,
              later("print"));
    addAction(u"PrintScreen1"_s, u"Prin&t Main Screen"_s, u"Print main screen "_s, later("print"));
    addAction(u"PrinterSetup1"_s, u"Printer &Setup"_s,
              u"Printer setup|Printer selection and configuration"_s, later("print"));
    addAction(
        u"Reset1"_s, u"&Reset"_s, u"Reset program values to startup values"_s,
        [&c] { c.files.reset(); }, QKeySequence(Qt::CTRL | Qt::Key_R));
    // close() calls closeEvent() before it returns, so the closing step runs inside the run() of
    // this action, and a refresh follows each of the two.
    addAction(
        u"ExitItem"_s, u"E&xit"_s, u"Exit application"_s, [this] { close(); },
        QKeySequence(Qt::ALT | Qt::Key_X));
    for (int n = 0; n < RecentFiles::Size; ++n) {
        // Names count from 1 and list positions from 0, so MRU1 opens entry 0. n is captured by
        // value, since each handler must keep its own number after the loop ends. The entries
        // start hidden and without a caption; refreshRecentFiles() fills in both.
        QAction* mru = addAction(QStringLiteral("MRU%1").arg(n + 1), QString(), QString(),
                                 [&c, n] { c.files.openRecent(n); });
        mru->setVisible(false);
    }

    // Edit: the focused text field's selection through the clipboard; other controls ignore it.
    addAction(
        u"Cut2"_s, u"Cu&t"_s, QString(),
        [this] {
            editCommand([](QLineEdit* e) { e->cut(); }, [](QPlainTextEdit* m) { m->cut(); });
        },
        QKeySequence(Qt::CTRL | Qt::Key_X));
    // Cut1 is the Copy command and Cut2 the Cut command. The names serve as keys for buildMenus(),
    // so go by the caption and the handler.
    addAction(
        u"Cut1"_s, u"&Copy"_s, QString(),
        [this] {
            editCommand([](QLineEdit* e) { e->copy(); }, [](QPlainTextEdit* m) { m->copy(); });
        },
        QKeySequence(Qt::CTRL | Qt::Key_C));
    addAction(
        u"Paste1"_s, u"&Paste"_s, QString(),
        [this] {
            editCommand([](QLineEdit* e) { e->paste(); }, [](QPlainTextEdit* m) { m->paste(); });
        },
        QKeySequence(Qt::CTRL | Qt::Key_V));
    addAction(
        u"Delete1"_s, u"&Delete"_s, QString(),
        [this] {
            // The two fields differ when nothing is selected: del() removes the character to the
            // right of the cursor, while the memo is left unchanged. textCursor() returns a copy,
            // but an edit made through it changes the memo's document.
            editCommand([](QLineEdit* e) { e->del(); },
                        [](QPlainTextEdit* m) { m->textCursor().removeSelectedText(); });
        },
        QKeySequence(Qt::Key_Delete));

    // Options
    addAction(u"SortLists1"_s, u"&Sort  Section List"_s,
              u"Sort list|Sort section list in alphabetic order"_s,
              [&c] { c.edit.sortSections(); });
    addAction(u"SortParameterList1"_s, u"S&ort Parameter List"_s,
              u"Sort list|Sort parameter list in alphabetic order"_s,
              [&c] { c.edit.sortParameters(); });
    addAction(u"Fonts1"_s, u"&Fonts"_s, u"Change font"_s, [this] { fonts(); });
    addAction(u"Preferences1"_s, u"&Preferences..."_s, QString(), later("preferences"));
    addAction(u"SaveSettingsonExit1"_s, u"Save Settings on E&xit"_s,
              u"Save setup|Save Karven settings on exit"_s,
              [&c] { c.view.toggleSaveSettingsOnExit(); });
    // A click flips the mark of a checkable action before the handler runs. The refresh at the end
    // of run() then sets it from the state, so the mark shows the outcome of the command and not
    // merely the click.
    for (const char* name : {"SortLists1", "SortParameterList1", "SaveSettingsonExit1"})
        action(QString::fromLatin1(name))->setCheckable(true);

    // Windows
    addAction(u"Karven1"_s, u"&Logfile"_s, u"Show Logfile"_s,
              [this] { Q_EMIT showLogRequested(); });
    addAction(u"Files1"_s, u"&Files..."_s, u"File List|View list of files containing..."_s,
              later("result list"))
        ->setVisible(false);
    addAction(u"ShowMemo"_s, u"Show File Info"_s,
              u"Toggle Parameter List|Show the report text behind the parameter list"_s,
              [&c] { c.view.toggleShowMemo(); })
        ->setCheckable(true);

    // Help
    addAction(u"Contents1"_s, u"&Contents"_s, u"View help file"_s, [this] { showHelp(0); });
    addAction(u"About1"_s, u"&About..."_s, u"See program information"_s, [this] { showAbout(); });
    addAction(u"Info1"_s, u"&File Info"_s, u"Display information on current file"_s,
              later("file information"));
    addAction(u"SystemInfo1"_s, u"&System Info"_s, u"Display system information"_s,
              later("system information"));
    addAction(u"Calendar1"_s, u"Calen&dar"_s, u"Open Calendar"_s, later("calendar"));
    // Unlike the other check marks of the menu bar, this one is read back in refresh() from
    // view.logErrors() and not from a field of MainState.
    addAction(u"LogErrors1"_s, u"Log &Errors"_s, u"Write errors out to log file"_s, [&c] {
        c.view.toggleLogErrors();
    })->setCheckable(true);

    // F1 opens help at the focused control's context.
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence::HelpContents);
    // With this context the key also works while another window of the program is active, not just
    // the main window.
    help->setShortcutContext(Qt::ApplicationShortcut);
    connect(help, &QAction::triggered, this, [this] {
        // A window whose controls are all disabled has no focused control; its own number
        // counts then.
        QWidget* start = QApplication::focusWidget();
        if (!start)
            start = QApplication::activeWindow();
        // The nearest number wins. Memo1 answers with its own 1056 and ListBox2 with 1007, while a
        // control in RightPanel that has no number gets the panel's 1053. parentWidget() also
        // leads from a dialog to the window that owns it, so a dialog without numbers ends up with
        // its owner's.
        for (QWidget* w = start; w; w = w->parentWidget()) {
            if (w->property("helpContext").isValid()) {
                showHelp(w->property("helpContext").toInt());
                return;
            }
        }
        // Reached when no widget on the way up has a number, or when the program has neither a
        // focused control nor an active window.
        showHelp(HelpMain);
    });
    // The action is in no menu, so adding it to the window is what makes its shortcut work.
    QMainWindow::addAction(help);
}

void TKarven::buildMenus()
{
    // An empty string in the list stands for a separator. Each other name must already be in
    // m_actions, because the lookup result goes to the menu without a check.
    auto add = [this](QMenu* menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (!*name)
                menu->addSeparator();
            else
                menu->addAction(action(QString::fromLatin1(name)));
        }
    };
    auto submenu = [this](const char* name, std::initializer_list<const char*> items) {
        auto* menu = new QMenu(this);
        QAction* owner = action(QString::fromLatin1(name));
        for (const char* item : items) {
            if (!*item)
                menu->addSeparator();
            else
                menu->addAction(action(QString::fromLatin1(item)));
        }
        // setMenu() does not take ownership, which is why the menu was given the window as its
        // parent. From here on the action opens the submenu wherever it is added, so the File menu
        // lists it like an ordinary entry.
        owner->setMenu(menu);
        return menu;
    };
    submenu("ScanFiles1", {"forSection1", "forParameter1", "EntireFile1"});
    submenu("Filemanagement1", {"PurgeLogfilecurrent1", "DeleteLogfile1", "", "CheckFile",
                                "FixFile", "", "Deletecurrentfile1"});
    submenu("Print2", {"PrintSectionContents1", "PrintAllSections1", "", "Print1", "PrintLogfile1",
                       "PrintScreen1", "", "PrinterSetup1"});

    QMenu* file = menuBar()->addMenu(u"&File"_s);
    file->setObjectName(u"File1"_s);
    add(file, {"OpenItem", "Findfile1", "FileStringSearch1", "ScanFiles1", "", "SendCurrentFile1",
               "", "Filemanagement1", "Print2", "", "Reset1", "", "ExitItem"});
    QAction* separator = file->addSeparator();
    separator->setObjectName(u"MRUSeparator"_s);
    separator->setVisible(false);
    // Registered by hand because the separator does not come from addAction().
    // refreshRecentFiles() looks it up to show the line only when there is a first recent file.
    m_actions.insert(u"MRUSeparator"_s, separator);
    // These four names are written out, while buildActions() and refreshRecentFiles() count up to
    // RecentFiles::Size. A change of that size has to be followed here, or entries would be
    // missing from the menu or looked up in vain.
    add(file, {"MRU1", "MRU2", "MRU3", "MRU4"});

    QMenu* edit = menuBar()->addMenu(u"&Edit"_s);
    edit->menuAction()->setObjectName(u"Edit2"_s);
    // menuAction() is the entry that stands for the menu in the menu bar. Registering it lets
    // refreshEnabling() grey out the whole menu with one call; without the entry that lookup would
    // give a null pointer.
    m_actions.insert(u"Edit2"_s, edit->menuAction());
    add(edit, {"Cut2", "Cut1", "Paste1", "", "Delete1"});

    QMenu* options = menuBar()->addMenu(u"&Options"_s);
    add(options, {"SortLists1", "SortParameterList1", "", "Fonts1", "Preferences1", "",
                  "SaveSettingsonExit1"});

    QMenu* windows = menuBar()->addMenu(u"&Windows"_s);
    windows->menuAction()->setObjectName(u"Windows1"_s);
    // Registered for refreshEnabling() in the same way as Edit2. The File, Options and Help menus
    // are not registered, so they can be opened at any time and only single entries in them are
    // disabled.
    m_actions.insert(u"Windows1"_s, windows->menuAction());
    add(windows, {"Karven1", "Files1", "", "ShowMemo"});

    QMenu* help = menuBar()->addMenu(u"&Help"_s);
    add(help, {"Contents1", "About1", "", "Info1", "SystemInfo1", "Calendar1", "", "LogErrors1"});
}

// Places the buttons by hand at fixed positions, without a layout. Each is 31 pixels square and
// starts 4 pixels down, which fits the panel's height of 38. The last one starts at 577 and ends
// at 608, within the window's first width of 640.
void TKarven::buildToolBar()
{
    struct Button
    {
        const char* name;
        int x;
        const char* hint;
        const char* action; // the menu command it runs, if any
        const char* text;   // shown when there is no standard icon
        QStyle::StandardPixmap icon;
    };
    // Lies outside the range of the standard icons, so it can mark a row whose button shows its
    // text.
    const QStyle::StandardPixmap noIcon = QStyle::SP_CustomBase;
    const Button buttons[] = {
        {"OpenBtn", 6, "Open Ini File|Open a program initialization file", "OpenItem", "",
         QStyle::SP_DialogOpenButton},
        {"ExitBtn", 40, "Exit| Terminate application", "ExitItem", "",
         QStyle::SP_DialogCloseButton},
        {"SpeedButton15", 74, "String Search|Search for string in file(s)", "FileStringSearch1", "",
         QStyle::SP_FileDialogContentsView},
        {"SpeedButton10", 108, "Look for file|Search one file for a string", "Findfile1", "",
         QStyle::SP_FileDialogInfoView},
        {"SaveBtn", 143, "Save| Save changes made to initialization file", nullptr, "",
         QStyle::SP_DialogSaveButton},
        {"SpeedButton7", 177, "Sort  Sections|Sort section list in alphabetic order", "SortLists1",
         "s", noIcon},
        {"SpeedButton12", 211, "Sort  Params|Sort parameter list in alphabetic order",
         "SortParameterList1", "p", noIcon},
        {"SpeedButton8", 245, "String Search|Choose search pattern", nullptr, "s", noIcon},
        {"SpeedButton6", 321, "View Logfile|See Logfile and access  functions", "Karven1", "",
         QStyle::SP_FileDialogDetailedView},
        {"SpeedButton14", 354, "File List|View list of files containing...", "Files1", "",
         QStyle::SP_DirOpenIcon},
        {"SpeedButton9", 416, "Custom Program|Execute custom program now", nullptr, "",
         QStyle::SP_ComputerIcon},
        {"SpeedButton11", 450, "Send file|Mail current file to someone", "SendCurrentFile1", "",
         QStyle::SP_ArrowForward},
        {"SpeedButton16", 510, "Calendar", "Calendar1", "", QStyle::SP_FileDialogListView},
        {"SpeedButton13", 544, "SysInfo|Display system information and statistics", "SystemInfo1",
         "", QStyle::SP_MessageBoxInformation},
        {"SpeedButton1", 577, "Help", "Contents1", "", QStyle::SP_DialogHelpButton},
    };
    for (const Button& b : buttons) {
        auto* button = new QToolButton(SpeedPanel);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.x, 4, 31, 31);
        button->setAutoRaise(false);
        if (b.icon != noIcon)
            button->setIcon(style()->standardIcon(b.icon));
        else
            button->setText(QString::fromLatin1(b.text));
        // Kept as one string "short|long" on the button. refreshHints() reads it again whenever
        // the hints option changes and splits it into balloon and status text.
        button->setProperty("hint", QString::fromLatin1(b.hint));
        if (b.action) {
            // The button only forwards its click, so caption, icon and enabled state of the action
            // do not carry over to it. The command, its error handling and the refresh come from
            // the action's own handler.
            QAction* target = action(QString::fromLatin1(b.action));
            // The sort buttons act like a click of their menu item but never stay down.
            connect(button, &QToolButton::clicked, target, &QAction::trigger);
        }
        m_buttons.insert(button->objectName(), button);
    }
    // Saving from the tool bar runs the same command as the Return key in Edit1.
    connect(button(u"SaveBtn"_s), &QToolButton::clicked, this,
            [this] { run([this] { m_commands.edit.post(); }); });
    connect(button(u"SpeedButton9"_s), &QToolButton::clicked, this,
            [this] { run([this] { m_commands.launch.customProgram(); }); });

    // The section and parameter panels' hidden buttons carry the add and remove commands;
    // the popup menus click them.
    struct Hidden
    {
        const char* name;
        QWidget* panel;
        const char* text;
        const char* hint;
        void (EditCommands::*command)();
    };
    // The rows name LeftPanel and RightPanel, so buildLayout() must have run before. Each command
    // is a pointer to a member function of EditCommands and is called on m_commands.edit at the
    // click.
    const Hidden hidden[] = {
        {"SpeedButton3", LeftPanel, "+", "New Section|Add a new section",
         &EditCommands::addSection},
        {"SpeedButton2", LeftPanel, "-",
         "Delete Section|Remove all parameters and values for section",
         &EditCommands::removeSection},
        {"SpeedButton5", RightPanel, "+", "Add parameter|Insert a new parameter string",
         &EditCommands::addParameter},
        {"SpeedButton4", RightPanel, "-", "Delete Parameter|Remove parameter string",
         &EditCommands::deleteParameter},
    };
    for (const Hidden& h : hidden) {
        auto* b = new QToolButton(h.panel);
        b->setObjectName(QString::fromLatin1(h.name));
        b->setText(QString::fromLatin1(h.text));
        b->setProperty("hint", QString::fromLatin1(h.hint));
        // A hidden button still emits clicked when click() is called on it, which the popup
        // entries rely on. A disabled one would not.
        b->hide();
        // The lambda outlives both the loop and the table, so it needs its own copy of the
        // pointer. A reference to h would dangle by the time of the first click.
        auto command = h.command;
        connect(b, &QToolButton::clicked, this,
                [this, command] { run([this, command] { (m_commands.edit.*command)(); }); });
        m_buttons.insert(b->objectName(), b);
    }
}

// Creates the entries of the three popup menus with empty handlers and connects them further down.
// The first two menus are opened by sectionPopup() and parameterPopup(), which find them in
// m_popups by object name; the memo's menu is opened by the handler at the end. Memo1 must exist
// by then.
void TKarven::buildPopups()
{
    auto popupAction = [this](const char* name, const char* caption, const char* hint) {
        return addAction(QString::fromLatin1(name), QString::fromLatin1(caption),
                         QString::fromLatin1(hint), std::function<void()>());
    };
    auto* sections = new QMenu(this);
    sections->setObjectName(u"PopupMenu1"_s);
    sections->addAction(popupAction("RemoveSection1", "Erase Section", "Delete entire section"));
    sections->addAction(popupAction("NewSection1", "Add New Section", "Insert new section"));
    sections->addAction(
        popupAction("Sortsections1", "Sort Sections", "Alphabetic descending sort"));
    sections->addAction(
        popupAction("HorizScroll1", "Horiz Scroll", "Toggle horiz scrollbar on/off"));
    sections->addAction(
        popupAction("Sectionsearch2", "String Search", "String Search|Choose search pattern"));
    sections->addAction(popupAction("Showlog1", "Show Log", "Display logfile for surrent file"));
    sections->addAction(popupAction("ShowListofFiles1", "Show List of Files",
                                    "Shiw list of files containing  a search string"));
    m_popups.insert(sections->objectName(), sections);

    auto* parameters = new QMenu(this);
    parameters->setObjectName(u"PopupMenu2"_s);
    parameters->addAction(popupAction("ToggleValue1", "Toggle Value", "Quick toggle"));
    parameters->addAction(
        popupAction("InsertParameter1", "Insert Parameter", "Insert a new parameter"));
    parameters->addAction(
        popupAction("RemoveParameter1", "Delete Parameter", "Delete parameter and value"));
    parameters->addSeparator();
    parameters->addAction(
        popupAction("SortParameters1", "Sort Parameters", "Alphabetic descending sort"));
    parameters->addAction(
        popupAction("HorizScroll2", "Horiz Scroll", "Toggle horiz scroll on/off"));
    parameters->addSeparator();
    parameters->addAction(
        popupAction("Sectionsearch1", "String Search", "String Search|Choose search pattern"));
    parameters->addSeparator();
    parameters->addAction(popupAction("Showlog2", "Show Log", "Display logfile for current file"));
    parameters->addAction(popupAction("ShowFileList1", "Show List of Files",
                                      "Show list of files containing a search string"));
    m_popups.insert(parameters->objectName(), parameters);

    auto* memo = new QMenu(this);
    memo->setObjectName(u"PopupMenu3"_s);
    memo->addAction(popupAction("Print3", "Print", "Print listing to default printer"));
    memo->addAction(popupAction("Clear", "Clear", "Erase File Information"));
    m_popups.insert(memo->objectName(), memo);

    // The two sort marks are set from the state each time their popup opens. No state stands
    // behind the two scroll marks: the action's own mark is the only record, and
    // toggleHorizScroll() reads it after the click has flipped it.
    for (const char* name : {"Sortsections1", "HorizScroll1", "SortParameters1", "HorizScroll2"})
        action(QString::fromLatin1(name))->setCheckable(true);
    // Only the starting value; the popup rules decide again at each opening.
    for (const char* name : {"ShowListofFiles1", "ShowFileList1"})
        action(QString::fromLatin1(name))->setVisible(false);

    // The popup entries act like the menu items and hidden buttons they stand for.
    auto clickOf = [this](const char* name) {
        // Only the pointer to the name is captured, which is enough because the callers pass
        // string literals that last as long as the program. The button is looked up at the click,
        // and its own handler supplies run() and the refresh.
        return [this, name] { button(QString::fromLatin1(name))->click(); };
    };
    connect(action(u"NewSection1"_s), &QAction::triggered, this, clickOf("SpeedButton3"));
    connect(action(u"RemoveSection1"_s), &QAction::triggered, this, clickOf("SpeedButton2"));
    connect(action(u"InsertParameter1"_s), &QAction::triggered, this, clickOf("SpeedButton5"));
    connect(action(u"RemoveParameter1"_s), &QAction::triggered, this, clickOf("SpeedButton4"));
    connect(action(u"ToggleValue1"_s), &QAction::triggered, this,
            [this] { run([this] { m_commands.edit.toggleValue(); }); });
    // The click is passed on to the menu bar's action, so both entries share one command. The
    // popup entry's own mark flips as well, and sectionPopup() puts it right from the state before
    // it is seen again.
    connect(action(u"Sortsections1"_s), &QAction::triggered, action(u"SortLists1"_s),
            &QAction::trigger);
    connect(action(u"SortParameters1"_s), &QAction::triggered, action(u"SortParameterList1"_s),
            &QAction::trigger);
    // Changes the list widget alone and no state, so it does not go through run().
    connect(action(u"HorizScroll1"_s), &QAction::triggered, this,
            [this] { toggleHorizScroll(ListBox1, action(u"HorizScroll1"_s)); });
    connect(action(u"HorizScroll2"_s), &QAction::triggered, this,
            [this] { toggleHorizScroll(ListBox2, action(u"HorizScroll2"_s)); });
    // Joins signal to signal: both entries emit the same request as Karven1, but without the
    // refresh that run() adds there.
    for (const char* name : {"Showlog1", "Showlog2"})
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this,
                &TKarven::showLogRequested);
    connect(action(u"Clear"_s), &QAction::triggered, this,
            [this] { run([this] { m_commands.view.clearMemo(); }); });
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this, memo](QPoint pos) {
        // Checked at each opening, because the text can change by typing as well as by commands.
        // Both entries are greyed out while the memo is empty.
        const bool lines = !Memo1->toPlainText().isEmpty();
        action(u"Print3"_s)->setEnabled(lines);
        action(u"Clear"_s)->setEnabled(lines);
        memo->popup(Memo1->mapToGlobal(pos));
    });
}

} // namespace karven
