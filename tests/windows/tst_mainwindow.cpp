/*
 * Drives the main window with menu actions, mouse and key events and compares what it shows with
 * the state behind it. Each test function builds its own WindowHarness, so documents, settings and
 * queued prompt answers do not carry over from one to the next. Input reaches the widgets, the
 * commands change h.commands.state, and the window follows at once or at a refresh(). Prompt
 * answers are queued before the action that asks for them, and tests that need focus or real
 * geometry call h.show() first. In many data-driven tests the row's tag is also the object name of
 * the control under test, so renaming a control means changing the rows too.
 */
#include "core/profilefile.h"
#include "windowharness.h"
#include "windows/helpviewer.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

namespace {

// The menu item or popup entry, the tool button, or the control of that design name.
QAction* actionNamed(const MainWindow& window, const QString& name)
{
    // The search goes through the whole object tree below the window. A name that no action has
    // gives null: menuItems() checks for that, and isEnabled() goes on to the widgets.
    return window.findChild<QAction*>(name);
}

QToolButton* buttonNamed(const MainWindow& window, const QString& name)
{
    return window.findChild<QToolButton*>(name);
}

// Actions are tried before widgets, so "OpenItem" is answered by the menu action and "ListBox1" by
// the list. For an action this is its own flag, which can be on inside a disabled submenu. An
// unknown name aborts the run, because returning false would let a misspelled row pass as a
// disabled control.
bool isEnabled(const MainWindow& window, const QString& name)
{
    if (QAction* a = actionNamed(window, name))
        return a->isEnabled();
    QWidget* w = window.findChild<QWidget*>(name);
    if (!w)
        qFatal("no control named %s", qPrintable(name));
    return w->isEnabled();
}

// Names come back in menu order, and the comparisons rely on that order. Separators are left out
// because they count as visible too; a disabled entry is still listed.
QStringList visibleEntries(QMenu* menu)
{
    QStringList names;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator() && a->isVisible())
            names.append(a->objectName());
    }
    return names;
}

// Reads the texts from the model, so a caption that is cut short on the screen still compares in
// full. A header without columns gives an empty list, as after a Reset or a section without
// parameters gives one entry.
QStringList headerTexts(const QHeaderView* header)
{
    QStringList texts;
    for (int i = 0; i < header->count(); ++i)
        texts.append(header->model()->headerData(i, Qt::Horizontal).toString());
    return texts;
}

// The values number the rows, so the text in the value field tells which row is current: "3" can
// only be the last one.
const QByteArray ThreeKeys = "[Drag]\nfirst=1\nsecond=2\nthird=3\n";
// File order is zeta, alpha, mid and sorted order is alpha, mid, zeta, so the two cannot be
// mistaken for each other.
const QByteArray Unsorted = "[P]\nzeta=1\nalpha=2\nmid=3\n";

} // namespace

// Qt Test calls a slot such as enabling() once for each row that enabling_data() adds, and it
// pairs the two by name. A renamed test therefore needs its _data slot renamed with it.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. If the check fails, Qt Test skips the test functions, so font
    // sizes and pixel positions are not compared under some other font.
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void menuItems_data();
    void menuItems();
    void toolButtons_data();
    void toolButtons();
    void recentFilesFollowTheOpenCommand();
    void aRecentFileWithAnAmpersandShowsIt();
    void theFirstStartOpensTheFileItWasGiven();
    void aFileDroppedOnTheWindowOpens_data();
    void aFileDroppedOnTheWindowOpens();
    void listsAndTheValueFieldFollowTheDesktopsPalette();
    void controlsHaveNamesAScreenReaderSays();
    void placement_data();
    void placement();

    void enabling_data();
    void enabling();

    void captionHeaderAndHints();

    void sectionClickListsItsParameters();
    void deferredListsShowTheSelectionAtARefresh();
    void parameterPressShowsItsValue();
    void leftDragShowsEachValueInTurn();
    void sectionPopupShowsEntriesByList();
    void keyboardSelectsAsAClickDoes_data();
    void keyboardSelectsAsAClickDoes();
    void keyboardInTheParameterListSelectsAsAClickDoes();
    void toggleValueOnlyForASwitch_data();
    void toggleValueOnlyForASwitch();

    void valueFieldColourFollowsFocus();
    void valueFieldFillsItsPanel_data();
    void valueFieldFillsItsPanel();
    void typingAndEnterPostTheValue();
    void closingStopsALoadInItsSteps();

    void dividerDrag_data();
    void dividerDrag();

    void horizScroll_data();
    void horizScroll();

    void sortingFromMenuButtonAndPopup();
    void sortedParametersStaySortedAfterResize();

    void resetHidesAndEmptiesTheMemo();
    void reportDoubleClickHidesIt();
    void reportPopupEnablesByLines();
    void editMenu_data();
    void editMenu();

    void fontsChangeTheWindowFont();
    void statusTipReachesTheStatusBar();
    void toolTipsFollowHints();

    void logErrorsAndSaveSettingsToggle();
    void closeWritesTheSettingsSwitch_data();
    void closeWritesTheSettingsSwitch();

    void helpOpensAtTheFocusedContext_data();
    void helpOpensAtTheFocusedContext();
};

// ---- inventory ----------------------------------------------------------------------------

void TestMainWindow::menuItems_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("statusTip");
    // The first argument becomes the row's tag, and menuItems() looks the action up by it. The
    // other texts are compared character by character, so doubled blanks, trailing blanks and
    // spelling are part of what is expected; a change to a caption or hint in the window has to be
    // made here as well.
    auto row = [](const char* name, const char* caption, const char* shortcut, const char* tip) {
        QTest::newRow(name) << QString::fromUtf8(caption) << QString::fromUtf8(shortcut)
                            << QString::fromUtf8(tip);
    };
    // File
    row("OpenItem", "&Open...", "Ctrl+O", "Open a file");
    row("Findfile1", "Open + &Search...", "", "Search through a file containing...");
    row("FileStringSearch1", "&File String Search", "", "Search for string in file(s)");
    row("ScanFiles1", "Search &Current File", "", "Scan currently opened file");
    row("forSection1", "for &Section", "", "Scan INI files for matching section");
    row("forParameter1", "for &Parameter", "", "Scan for parameter or string in parameter section");
    row("EntireFile1", "&Entire File", "", "Scan entire file for a string");
    row("SendCurrentFile1", "Send C&urrent File", "Ctrl+S", "Mail the active file to someone");
    row("Filemanagement1", "File &Management...", "", "File management options");
    row("PurgeLogfilecurrent1", "&Purge logfile (current)", "",
        "Purge the logfile of the current file's entries only");
    row("DeleteLogfile1", "Purge &logfile (all files)", "", "Empty the contents of the logfile");
    row("CheckFile", "&Check current file", "", "Do a file scan checking for problems");
    row("FixFile", "&Repair current file", "", "Make corrections to file ");
    row("Deletecurrentfile1", "&Delete current file", "", "Close and delete the current INI file");
    row("Print2", "&Print...", "Ctrl+P", "Printing options");
    row("PrintSectionContents1", "Print &Section Contents", "",
        "Print the section and parameter list");
    row("PrintAllSections1", "Print &All Sections", "", "Print out all section headers");
    row("Print1", "&Print INI file", "", "Print INI file");
    row("PrintLogfile1", "Print &Logfile", "", "Print the master logfile");
    row("PrintScreen1", "Prin&t Main Screen", "", "Print main screen ");
    row("PrinterSetup1", "Printer &Setup", "", "Printer selection and configuration");
    row("Reset1", "&Reset", "Ctrl+R", "Reset program values to startup values");
    row("ExitItem", "E&xit", "Alt+X", "Exit application");
    // With no recent file an entry holds just its number and a blank. Opening a file adds the path
    // after that, as recentFilesFollowTheOpenCommand() shows.
    row("MRU1", "&1 ", "", "");
    row("MRU2", "&2 ", "", "");
    row("MRU3", "&3 ", "", "");
    row("MRU4", "&4 ", "", "");
    // Edit
    row("Edit2", "&Edit", "", "");
    row("Undo1", "&Undo", "Ctrl+Z", "Reverse the latest logged change of the active file");
    row("Redo1", "&Redo", "Ctrl+Shift+Z", "Apply the latest undone change again");
    // Going by the captions, Cut2 is the Cut item and Cut1 is Copy. editMenu_data() uses the same
    // names, so keep the pairing in mind when adding rows there.
    row("Cut2", "Cu&t", "Ctrl+X", "");
    row("Cut1", "&Copy", "Ctrl+C", "");
    row("Paste1", "&Paste", "Ctrl+V", "");
    row("Delete1", "&Delete", "Del", "");
    // Options
    row("SortLists1", "&Sort  Section List", "", "Sort section list in alphabetic order");
    row("SortParameterList1", "S&ort Parameter List", "",
        "Sort parameter list in alphabetic order");
    row("Fonts1", "&Fonts", "", "Change font");
    row("Preferences1", "&Preferences...", "", "");
    row("SaveSettingsonExit1", "Save Settings on E&xit", "", "Save Karven settings on exit");
    // Windows
    row("Windows1", "&Windows", "", "");
    row("Karven1", "&Logfile", "", "Show Logfile");
    row("Files1", "&Files...", "", "View list of files containing...");
    row("ShowMemo", "Show File Info", "", "Show the report text behind the parameter list");
    // Help
    row("Contents1", "&Contents", "", "View help file");
    row("About1", "&About...", "", "See program information");
    row("Info1", "&File Info", "", "Display information on current file");
    row("SystemInfo1", "&System Info", "", "Display system information");
    row("Calendar1", "Calen&dar", "", "Open Calendar");
    row("LogErrors1", "Log &Errors", "", "Write errors out to log file");
    // The section list's popup
    row("RemoveSection1", "Erase Section", "", "Delete entire section");
    row("NewSection1", "Add New Section", "", "Insert new section");
    row("Sortsections1", "Sort Sections", "", "Alphabetic descending sort");
    row("HorizScroll1", "Horiz Scroll", "", "Toggle horiz scrollbar on/off");
    row("Sectionsearch2", "String Search", "", "Choose search pattern");
    row("Showlog1", "Show Log", "", "Display logfile for surrent file");
    row("ShowListofFiles1", "Show List of Files", "",
        "Shiw list of files containing  a search string");
    // The parameter list's popup
    row("ToggleValue1", "Toggle Value", "", "Quick toggle");
    row("InsertParameter1", "Insert Parameter", "", "Insert a new parameter");
    row("RemoveParameter1", "Delete Parameter", "", "Delete parameter and value");
    row("SortParameters1", "Sort Parameters", "", "Alphabetic descending sort");
    row("HorizScroll2", "Horiz Scroll", "", "Toggle horiz scroll on/off");
    row("Sectionsearch1", "String Search", "", "Choose search pattern");
    row("Showlog2", "Show Log", "", "Display logfile for current file");
    row("ShowFileList1", "Show List of Files", "", "Show list of files containing a search string");
    // The report.s popup
    row("Print3", "Print", "", "Print listing to default printer");
    row("Clear", "Clear", "", "Erase File Information");
}

void TestMainWindow::menuItems()
{
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, statusTip);
    WindowHarness h;
    // The tag carries the object name, so the row needs no column for it.
    QAction* item = actionNamed(h.window, QString::fromLatin1(QTest::currentDataTag()));
    // A failed QVERIFY returns from the test, so the lines below never use a null action.
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    // The portable form reads the same on each platform and in each language. An action without a
    // shortcut gives an empty string, which matches the rows that leave theirs empty.
    QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shortcut);
    QCOMPARE(item->statusTip(), statusTip);
}

void TestMainWindow::toolButtons_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("text");
    // The x values are measured inside the tool bar. Buttons with an empty last argument, the
    // default, do not have their caption checked, since toolButtons() compares the text only when
    // a row gives one.
    auto row = [](const char* name, int x, const char* tip, const char* text = "") {
        QTest::newRow(name) << x << QString::fromUtf8(tip) << QString::fromUtf8(text);
    };
    row("OpenBtn", 6, "Open a program initialization file");
    row("ExitBtn", 40, " Terminate application");
    row("SpeedButton15", 74, "Search for string in file(s)");
    row("SpeedButton10", 108, "Search one file for a string");
    row("SaveBtn", 143, " Save changes made to initialization file");
    row("SpeedButton7", 177, "Sort section list in alphabetic order", "s");
    row("SpeedButton12", 211, "Sort parameter list in alphabetic order", "p");
    row("SpeedButton8", 245, "Choose search pattern", "s");
    row("SpeedButton6", 321, "See Logfile and access  functions");
    row("SpeedButton14", 354, "View list of files containing...");
    row("SpeedButton9", 416, "Execute custom program now");
    row("SpeedButton11", 450, "Mail current file to someone");
    row("SpeedButton16", 510, "Calendar");
    row("SpeedButton13", 544, "Display system information and statistics");
    row("SpeedButton1", 577, "Help");
}

void TestMainWindow::toolButtons()
{
    QFETCH(int, x);
    QFETCH(QString, statusTip);
    QFETCH(QString, text);
    WindowHarness h;
    // Found by the row's tag, as the menu items are.
    QToolButton* b = buttonNamed(h.window, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(b);
    // The geometry below is relative to the parent, so the x values mean something only if that
    // parent is the tool bar.
    QCOMPARE(b->parentWidget(), h.window.controls().toolBar);
    // Buttons are 31 pixels wide. The first covers x 6 to 36 and the second starts at 40, which
    // leaves 3 pixels between them; larger steps, as from 245 to 321, set groups apart.
    QCOMPARE(b->geometry(), QRect(x, 4, 31, 31));
    QCOMPARE(b->statusTip(), statusTip);
    if (!text.isEmpty())
        QCOMPARE(b->text(), text);
    // None of them stays down after a click.
    QVERIFY(!b->isCheckable());
}

// The newest file comes first, and opening a file that is already listed moves it up instead of
// adding it again.
void TestMainWindow::recentFilesFollowTheOpenCommand()
{
    WindowHarness h;
    const QString first = h.copyFixture(QStringLiteral("crlf.ini"));
    const QString second = h.copyFixture(QStringLiteral("lf.ini"));
    QVERIFY(!h.window.actions().recentSeparator->isVisible());

    // The two names are handed out in this order, one for each Open below, so the second file ends
    // up at the front.
    h.prompts.fileName(first).fileName(second);
    h.window.actions().open->trigger();
    h.window.actions().open->trigger();

    QCOMPARE(h.window.actions().recentFiles[0]->text(), QStringLiteral("&1 ") + second);
    QCOMPARE(h.window.actions().recentFiles[1]->text(), QStringLiteral("&2 ") + first);
    QVERIFY(h.window.actions().recentSeparator->isVisible());
    QVERIFY(h.window.actions().recentFiles[1]->isVisible());
    // Two files are known, so the third entry stays hidden although its action exists.
    QVERIFY(!h.window.actions().recentFiles[2]->isVisible());

    // Picking the older entry opens it and moves it to the front.
    h.window.actions().recentFiles[1]->trigger();
    QCOMPARE(h.commands.state.document.activeFilePath, first);
    QCOMPARE(h.window.actions().recentFiles[0]->text(), QStringLiteral("&1 ") + first);
    QCOMPARE(h.prompts.problems(), QStringList());
}

// In a menu text a single "&" marks the shortcut letter, so a path that contains one must have it
// doubled in the caption.
void TestMainWindow::aRecentFileWithAnAmpersandShowsIt()
{
    WindowHarness h;
    const QString path = h.writeIni(u"R&D notes.ini"_s, "[A]\nk=1\n");
    h.prompts.fileName(path);
    h.window.actions().open->trigger();
    const QString caption = h.window.actions().recentFiles[0]->text();
    // Its number is the mnemonic; the path's "&" is shown as it is.
    QCOMPARE(QKeySequence::mnemonic(caption), QKeySequence(Qt::ALT | Qt::Key_1));
    QString shown = caption;
    // Works out what a menu would draw. "&1 R&&D" becomes "&1 R", a marker and "D"; the lone "&"
    // is then removed and the marker turned into "&", which gives "1 R&D". The doubled ones must
    // be set aside first, or remove() would take them as well.
    shown.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
    QCOMPARE(shown, u"1 "_s + path);
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindow::theFirstStartOpensTheFileItWasGiven()
{
    // A fresh user's double click on an INI file: no settings file yet.
    WindowHarness h;
    // Makes sure that this really is a first start; with a settings file present the message below
    // would not be due.
    QVERIFY(!QFileInfo::exists(h.paths.settingsFile()));
    const QString file = h.copyFixture(QStringLiteral("crlf.ini"));
    h.window.start({file});
    // Comparing the whole list shows that the note about the new settings file is the one prompt,
    // and that opening the given file asked nothing more.
    QCOMPARE(h.prompts.texts(), QStringList{u"INIFile "_s + h.paths.settingsFile() +
                                            u" NOT Found!\n\nKARVEN.INI file Template now in "_s +
                                            h.paths.settingsFolder + u" !"_s});
    QVERIFY(QFileInfo::exists(h.paths.settingsFile()));
    // A missing settings file is reported but does not end the program: the given file still opens
    // and joins the recent files.
    QVERIFY(!h.commands.startup.quitRequested());
    QVERIFY(h.show());
    QVERIFY(h.window.windowTitle().endsWith(file));
    // The three sections of crlf.ini are [Colors], [Fonts] and [Empty]; other tests count on the
    // same number.
    QCOMPARE(h.window.controls().sectionList->model()->rowCount(), 3);
    QVERIFY(h.window.controls().sectionList->isEnabled());
    QCOMPARE(h.window.actions().recentFiles[0]->isVisible(), true);
}

void TestMainWindow::aFileDroppedOnTheWindowOpens_data()
{
    // The first column chooses which URLs are dragged, and the second says whether the window
    // accepts the drag at all. A folder is taken and then refused with a message, while two files
    // or a web address are turned down before any drop.
    QTest::addColumn<QString>("dropped"); // "ini", "text", "folder", "two", "web"
    QTest::addColumn<bool>("taken");
    QTest::newRow("an INI file") << u"ini"_s << true;
    QTest::newRow("another file: the custom program's question") << u"text"_s << true;
    QTest::newRow("a folder: refused with the reason") << u"folder"_s << true;
    QTest::newRow("two files: not taken") << u"two"_s << false;
    QTest::newRow("a web address: not taken") << u"web"_s << false;
}

// Drag enter and drop are sent as two events, as Qt does during a real drag. The branches at the
// end then check where each kind of drop leads.
void TestMainWindow::aFileDroppedOnTheWindowOpens()
{
    QFETCH(QString, dropped);
    QFETCH(bool, taken);
    WindowHarness h;
    QVERIFY(h.show());
    QVERIFY(h.window.acceptDrops());
    const QString ini = h.copyFixture(QStringLiteral("crlf.ini"));
    // The text file holds good INI lines, yet the window asks about the custom program, so its
    // content alone does not make it an INI file.
    const QString text = h.writeIni(u"notes.txt"_s, "[A]\nk=1\n");
    QList<QUrl> urls;
    if (dropped == u"ini")
        urls = {QUrl::fromLocalFile(ini)};
    else if (dropped == u"text")
        urls = {QUrl::fromLocalFile(text)};
    else if (dropped == u"folder")
        urls = {QUrl::fromLocalFile(h.dir.path())};
    else if (dropped == u"two")
        urls = {QUrl::fromLocalFile(ini), QUrl::fromLocalFile(text)};
    else
        urls = {QUrl(u"https://example.org/x.ini"_s)};
    // Both events keep just a pointer to this object, so it has to live until the drop has been
    // handled.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = h.window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&h.window, &enter);
    QCOMPARE(enter.isAccepted(), taken);
    // Qt does not deliver a drop where the drag was not accepted, so a refused row ends here.
    if (!taken)
        return;
    if (dropped == u"text")
        h.prompts.answer(Answer::No); // not handed to the custom program
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&h.window, &drop);
    // An INI file opens without a prompt and goes to the front of the recent files.
    if (dropped == u"ini") {
        QCOMPARE(h.commands.state.document.activeFilePath, ini);
        QCOMPARE(h.window.controls().sectionList->model()->rowCount(), 3);
        QCOMPARE(h.commands.state.settings.recentFiles.entry(0), ini);
        QCOMPARE(h.prompts.texts(), QStringList());
    } else if (dropped == u"text") {
        QCOMPARE(h.prompts.texts(),
                 QStringList{text + u" not INI file process with program\n"_s +
                             h.commands.state.settings.editor.customProgram + u'?'});
        // The file is remembered even though the answer was No.
        QCOMPARE(h.commands.state.settings.recentFiles.entry(0), text);
    } else {
        // The size is checked first, because front() on an empty list is undefined. Only the start
        // of the message is compared, as the reason that follows it is not fixed here.
        QCOMPARE(h.prompts.texts().size(), 1);
        QVERIFY2(h.prompts.texts().front().startsWith(u"Unable to open "_s + h.dir.path()),
                 qPrintable(h.prompts.texts().front()));
        QVERIFY(h.commands.state.document.activeFilePath.isEmpty());
    }
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindow::listsAndTheValueFieldFollowTheDesktopsPalette()
{
    // A dark theme: light text on dark ground.
    const QPalette light = QApplication::palette();
    // Copying the present palette and changing four colours leaves the other roles as they were.
    // The new colours differ from each other, so a widget that uses the wrong role fails the
    // comparison.
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    // Set before the harness exists, so the window is built under the dark palette. The inner
    // block destroys it again before the light one returns.
    QApplication::setPalette(dark);
    {
        WindowHarness h;
        QVERIFY(h.show());
        h.load(h.copyFixture(QStringLiteral("crlf.ini")));
        const MainControls& c = h.window.controls();
        for (const QWidget* list : {static_cast<const QWidget*>(c.sectionList),
                                    static_cast<const QWidget*>(c.parameterList)}) {
            QCOMPARE(list->palette().color(QPalette::Base), dark.color(QPalette::Base));
            QCOMPARE(list->palette().color(QPalette::Text), dark.color(QPalette::Text));
        }
        // The value field: red while focused, the palette's text colour when not.
        c.valueField->setFocus();
        // Runs the event loop until the focus has arrived, because the window may still be
        // becoming active when setFocus() returns. The colour is read only after that.
        QVERIFY(QTest::qWaitFor([&] { return c.valueField->hasFocus(); }));
        QCOMPARE(c.valueField->palette().color(QPalette::Text), QColor(255, 0, 0));
        c.sectionList->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return !c.valueField->hasFocus(); }));
        QCOMPARE(c.valueField->palette().color(QPalette::Text), dark.color(QPalette::Text));
        // The drag line takes the palette's text colour as its ground, so it stands out on light
        // and dark windows alike. Asking for its background role keeps the check independent of
        // which role the line uses.
        QCOMPARE(c.dragLine->palette().color(c.dragLine->backgroundRole()),
                 dark.color(QPalette::WindowText));
        test::grabIfAsked(&h.window, u"dark"_s);
    }
    // Puts the application's palette back for the tests that follow;
    // valueFieldColourFollowsFocus() expects black text.
    QApplication::setPalette(light);
}

// Lists and fields are checked against fixed names, the tool buttons against each other, since two
// buttons with the same spoken name could not be told apart.
void TestMainWindow::controlsHaveNamesAScreenReaderSays()
{
    WindowHarness h;
    const MainControls& c = h.window.controls();
    QCOMPARE(c.sectionList->accessibleName(), u"Sections"_s);
    QCOMPARE(c.parameterList->accessibleName(), u"Parameters"_s);
    QCOMPARE(c.valueField->accessibleName(), u"Value"_s);
    QCOMPARE(c.report->accessibleName(), u"File information"_s);
    // Every tool button says what it does, and no two say the same.
    QStringList names;
    for (const QToolButton* b : h.window.findChildren<QToolButton*>()) {
        // The window is not shown in this test, so isVisible() would be false for each button and
        // the loop would check nothing. isVisibleTo() asks whether the button would appear with
        // the window, which leaves out those that are hidden themselves.
        if (!b->isVisibleTo(&h.window))
            continue;
        QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
        QVERIFY2(!names.contains(b->accessibleName()), qPrintable(b->accessibleName()));
        names.append(b->accessibleName());
    }
    // One name for each row of toolButtons_data(). The count also catches a loop that skipped
    // buttons and so had nothing to complain about.
    QCOMPARE(names.size(), 15);
    QCOMPARE(h.window.buttons().multiFileSearch->accessibleName(),
             u"Search for string in file(s)"_s);
    QCOMPARE(h.window.buttons().stringSearch->accessibleName(), u"Choose search pattern"_s);
}

void TestMainWindow::placement_data()
{
    // The text is appended to the [INIWindow] section, so a row can leave out keys. Missing sizes
    // fall back to the designed 640 by 432 and a missing position to the middle of the screen.
    QTest::addColumn<QByteArray>("window"); // the [INIWindow] lines of the settings file
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("topLeft"); // (-1, -1): centred on the screen
    QTest::newRow("as designed") << QByteArray() << QSize(640, 432) << QPoint(-1, -1);
    QTest::newRow("stored size, centred")
        << QByteArray("Height=300\nWidth=500\n") << QSize(500, 300) << QPoint(-1, -1);
    // With all five keys present the position is taken as stored: Left=20 and Top=10 give the
    // point (20, 10), and x comes first in QPoint.
    QTest::newRow("stored bounds")
        << QByteArray("Height=300\nWidth=500\nTop=10\nLeft=20\nLeftW=150\n") << QSize(500, 300)
        << QPoint(20, 10);
}

void TestMainWindow::placement()
{
    QFETCH(QByteArray, window);
    QFETCH(QSize, size);
    QFETCH(QPoint, topLeft);
    WindowHarness h;
    // Writing a settings file beforehand avoids the first-start message, which is why no prompt is
    // expected two lines further on.
    test::writeBytes(h.paths.settingsFile(), "[KARVEN]\nCreator=KARVEN\n[INIWindow]\n" + window);
    h.window.start({});
    QCOMPARE(h.prompts.texts(), QStringList());
    QVERIFY(!h.commands.startup.quitRequested());
    // start() places the window before it is shown, so the geometry can be compared already here.
    const QRect g = h.window.geometry();
    QCOMPARE(g.size(), size);
    // A negative x stands for "centred".
    if (topLeft.x() < 0) {
        // QRect::center() rounds to whole pixels, so the centres of an even and an odd size can
        // differ by one. The available geometry leaves out the desktop's panels.
        const QPoint centre = h.window.screen()->availableGeometry().center();
        QVERIFY2(
            (g.center() - centre).manhattanLength() <= 1,
            qPrintable(
                QStringLiteral("window centre %1,%2").arg(g.center().x()).arg(g.center().y())));
    } else {
        QCOMPARE(g.topLeft(), topLeft);
    }
    QVERIFY(h.show());
    // Showing the window must not change the size that was restored.
    QCOMPARE(h.window.geometry().size(), size);
    // Just the "stored bounds" row has a LeftW line; the others keep the designed 280 pixels.
    // "Width" does not match, as contains() looks for the exact letters.
    QCOMPARE(h.window.controls().leftPanel->width(), window.contains("LeftW") ? 150 : 280);
}

// ---- enabling -----------------------------------------------------------------------------

void TestMainWindow::enabling_data()
{
    // As designed; a control of a feature not built yet stays off throughout.
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<bool>("afterLoad");
    QTest::addColumn<bool>("afterReset");
    // The three flags follow a control through its life: after construction, with a file loaded,
    // and after Reset. The name is the tag that enabling() passes to isEnabled().
    auto row = [](const char* name, bool start, bool load, bool reset) {
        QTest::newRow(name) << start << load << reset;
    };
    // These need a file. Undo1 and Redo1 are among them: they come on with the load itself,
    // although the test has changed nothing yet.
    for (const char* name :
         {"ScanFiles1", "SendCurrentFile1", "Filemanagement1", "Deletecurrentfile1", "Print2",
          "Edit2", "SortLists1", "SortParameterList1", "Windows1", "Info1", "SpeedButton7",
          "SpeedButton8", "SpeedButton12", "ListBox1", "ListBox2", "Undo1", "Redo1"})
        row(name, false, true, false);
    // Inside the disabled File Management submenu, these two stay on after Reset.
    row("CheckFile", false, true, true);
    row("FixFile", false, true, true);
    // These work without a file, so neither a load nor a Reset may touch them.
    for (const char* name :
         {"OpenItem", "Findfile1", "FileStringSearch1", "PrinterSetup1", "Reset1", "ExitItem",
          "Fonts1", "Preferences1", "SaveSettingsonExit1", "Contents1", "About1", "SystemInfo1",
          "Calendar1", "LogErrors1", "OpenBtn", "SpeedButton6", "SpeedButton1"})
        row(name, true, true, true);
}

void TestMainWindow::enabling()
{
    QFETCH(bool, atStart);
    QFETCH(bool, afterLoad);
    QFETCH(bool, afterReset);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    WindowHarness h;
    // Read straight after construction, without start() or show(), so this is the state the window
    // is built with.
    QCOMPARE(isEnabled(h.window, name), atStart);
    h.load(h.copyFixture(u"crlf.ini"_s));
    QCOMPARE(isEnabled(h.window, name), afterLoad);
    // Reset has to take the window from the loaded state back, so it is triggered after the load
    // and not on a fresh window.
    h.window.actions().reset->trigger();
    QCOMPARE(isEnabled(h.window, name), afterReset);
}

// ---- caption, header, hints ---------------------------------------------------------------

void TestMainWindow::captionHeaderAndHints()
{
    // Follows one file from load through a section click to Reset and compares each place that
    // shows its name, section, parameter or counts.
    WindowHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    MainWindow& w = h.window;

    QCOMPARE(w.windowTitle(), QStringLiteral("KARVEN  -  Active File -> ") + path);
    // The header repeats the selection in words. The three blanks after the section name belong to
    // the text, so they must be kept when it is built.
    QCOMPARE(headerTexts(w.controls().header), QStringList({QStringLiteral("SECTION :  Colors   "),
                                                            QStringLiteral("PARAM :  Border")}));
    // The first header column is 6 pixels wider than the section list, whatever the list's width:
    // dividerDrag() checks the same sum after a drag.
    QCOMPARE(w.controls().header->sectionSize(0), w.controls().sectionList->width() + 6);
    // Loading selects the first parameter by itself, and its value 12 is in the field before any
    // click.
    QCOMPARE(w.controls().valueField->text(), QStringLiteral("12"));
    QCOMPARE(w.controls().sectionList->statusTip(), QStringLiteral("There are [ 3 ] sections"));
    QCOMPARE(w.controls().sectionList->toolTip(), QString()); // the section list shows no balloon
    // Loading leaves the parameter list's first hint; a click on a section counts them.
    QCOMPARE(w.controls().parameterList->statusTip(),
             QStringLiteral("Select parameter and edit value in lower box"));
    // Row 2 is [Fonts], because the list is sorted; in the file it is the second section.
    test::clickRow(w.controls().sectionList, 2);
    QCOMPARE(w.controls().parameterList->statusTip(),
             QStringLiteral("[Fonts] has { 2 } parameters"));

    w.actions().reset->trigger();
    // The caption keeps its arrow with nothing after it. A deleted file gets a different ending,
    // "Active File: {}".
    QCOMPARE(w.windowTitle(), QStringLiteral("KARVEN  -  Active File -> "));
    // Reset removes the header's columns altogether instead of leaving them blank.
    QCOMPARE(w.controls().header->count(), 0);
    QCOMPARE(w.controls().valueField->text(), QString());
    QCOMPARE(w.controls().sectionList->model()->rowCount(), 0);
    QCOMPARE(w.controls().parameterList->model()->rowCount(), 0);
    QCOMPARE(h.prompts.problems(), QStringList());
}

// ---- mouse --------------------------------------------------------------------------------

void TestMainWindow::deferredListsShowTheSelectionAtARefresh()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    MainWindow& w = h.window;
    KarvenListBox* list = w.controls().sectionList;
    ListState& sections = h.commands.state.view.sections;
    QCOMPARE(list->currentIndex().row(), 0);
    // A walk's steps: the view follows at a refresh, and when the walk ends.
    w.deferListSelections(true);
    sections.setCurrent(2);
    QCOMPARE(list->currentIndex().row(), 0);
    w.refresh();
    QCOMPARE(list->currentIndex().row(), 2);
    sections.setCurrent(1);
    QCOMPARE(list->currentIndex().row(), 2);
    // Ending the deferral applies the last selection at once, so row 1 shows without another
    // refresh().
    w.deferListSelections(false);
    QCOMPARE(list->currentIndex().row(), 1);
    // With deferral off, the view follows setCurrent() directly again.
    sections.setCurrent(0);
    QCOMPARE(list->currentIndex().row(), 0);
}

// A click has to move everything that depends on the section together: the state, the parameter
// list, the value field, the header and the hint. The second half does the same for a section that
// has no parameters.
void TestMainWindow::sectionClickListsItsParameters()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    MainWindow& w = h.window;
    // Sorted: [Colors], [Empty], [Fonts].
    test::clickRow(w.controls().sectionList, 2);
    QCOMPARE(w.controls().sectionList->currentIndex().row(), 2);
    // Rows of 19 pixels, or the font's height when that is more.
    const int row = w.controls().sectionList->rowHeight();
    QVERIFY(row >= 19);
    QVERIFY(row > w.controls().sectionList->fontMetrics().height());
    // Rows lie against each other from the top, so row 2 starts two row heights down: 38 pixels
    // when a row has 19.
    QCOMPARE(w.controls().sectionList->visualRect(w.controls().sectionList->currentIndex()).top(),
             2 * row);
    // The state holds the bare name, while the list shows it in brackets.
    QCOMPARE(h.commands.state.document.currentSection, QStringLiteral("Fonts"));
    // Parameters stay in file order; only the sections are sorted after a load.
    QCOMPARE(h.commands.state.view.parameters.lines(),
             QStringList({QStringLiteral("Title=Arial"), QStringLiteral("Size=10")}));
    // A new section selects its first parameter, so the value field has something to show without
    // a second click.
    QCOMPARE(w.controls().parameterList->currentIndex().row(), 0);
    QCOMPARE(w.controls().valueField->text(), QStringLiteral("Arial"));
    QCOMPARE(headerTexts(w.controls().header), QStringList({QStringLiteral("SECTION :  Fonts   "),
                                                            QStringLiteral("PARAM :  Title")}));

    // A section without parameters: the value field and the parameter side stay empty.
    test::clickRow(w.controls().sectionList, 1);
    QCOMPARE(w.controls().parameterList->model()->rowCount(), 0);
    QCOMPARE(w.controls().valueField->text(), QString());
    // Without a parameter the header has a single column, not an empty second one.
    QCOMPARE(headerTexts(w.controls().header),
             QStringList({QStringLiteral("SECTION :  Empty   ")}));
    QCOMPARE(w.controls().parameterList->statusTip(),
             QStringLiteral("[Empty] has { 0 } parameters"));
    // The release must clear this flag, or later moves without a button would be taken for a drag.
    QVERIFY(!h.commands.state.view.listMouseDown);
    QCOMPARE(h.prompts.problems(), QStringList());
}

// The value appears on the press already. Press and release are sent separately so that
// listMouseDown can be looked at in between.
void TestMainWindow::parameterPressShowsItsValue()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.writeIni(QStringLiteral("three.ini"), ThreeKeys));
    MainWindow& w = h.window;
    const QPoint at = test::rowCentre(w.controls().parameterList, 2);
    // The last two arguments are the button that changed and the buttons held afterwards. A press
    // therefore names the left button twice, and the release below ends with none held.
    test::sendMouse(w.controls().parameterList->viewport(), QEvent::MouseButtonPress, at,
                    Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(w.controls().valueField->text(), QStringLiteral("3"));
    QCOMPARE(h.commands.state.document.currentParameter, QStringLiteral("third"));
    // Both columns must be there before the second text is read by index.
    QCOMPARE(w.controls().header->count(), 2);
    QCOMPARE(headerTexts(w.controls().header).at(1), QStringLiteral("PARAM :  third"));
    QVERIFY(h.commands.state.view.listMouseDown);
    test::sendMouse(w.controls().parameterList->viewport(), QEvent::MouseButtonRelease, at,
                    Qt::LeftButton, Qt::NoButton);
    QVERIFY(!h.commands.state.view.listMouseDown);
}

// Dragging with the left button held walks through the parameters, and each row passed must show
// its value, not just the one where the button is let go.
void TestMainWindow::leftDragShowsEachValueInTurn()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.writeIni(QStringLiteral("three.ini"), ThreeKeys));
    KarvenListBox* list = h.window.controls().parameterList;
    QWidget* viewport = list->viewport();

    test::sendMouse(viewport, QEvent::MouseButtonPress, test::rowCentre(list, 0), Qt::LeftButton,
                    Qt::LeftButton);
    // Starts with the value the press has shown, so the list ends as 1, 2, 3 after the two moves.
    QStringList shown{h.window.controls().valueField->text()};
    for (int row = 1; row < 3; ++row) {
        // A move has no button of its own, and the held left button is what makes it a drag.
        test::sendMouse(viewport, QEvent::MouseMove, test::rowCentre(list, row), Qt::NoButton,
                        Qt::LeftButton);
        shown.append(h.window.controls().valueField->text());
    }
    QCOMPARE(shown, QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QCOMPARE(h.commands.state.document.currentParameter, QStringLiteral("third"));
    QCOMPARE(list->currentIndex().row(), 2);

    // Moving without the button changes nothing.
    test::sendMouse(viewport, QEvent::MouseButtonRelease, test::rowCentre(list, 2), Qt::LeftButton,
                    Qt::NoButton);
    QVERIFY(!h.commands.state.view.listMouseDown);
    // The same move with no button held; the value stays "3" although the pointer is over row 0.
    test::sendMouse(viewport, QEvent::MouseMove, test::rowCentre(list, 0), Qt::NoButton,
                    Qt::NoButton);
    QCOMPARE(h.window.controls().valueField->text(), QStringLiteral("3"));
    QCOMPARE(list->currentIndex().row(), 2);
}

// The entries on offer depend on whether the list has sections. The last load matters as much as
// the second: hidden entries have to return when sections do.
void TestMainWindow::sectionPopupShowsEntriesByList()
{
    WindowHarness h;
    QVERIFY(h.show());
    QMenu* popup = h.window.popups().sections;
    // Listed in menu order. ShowListofFiles1 belongs to this popup too but stays hidden in this
    // test, so it appears in neither list.
    const QStringList all = {QStringLiteral("RemoveSection1"), QStringLiteral("NewSection1"),
                             QStringLiteral("Sortsections1"),  QStringLiteral("HorizScroll1"),
                             QStringLiteral("Sectionsearch2"), QStringLiteral("Showlog1")};
    // Erasing, sorting and searching need a section, so these three entries go when the list is
    // empty. Adding a section must stay, as it is the way out of that state.
    const QStringList withoutSections = {
        QStringLiteral("NewSection1"), QStringLiteral("HorizScroll1"), QStringLiteral("Showlog1")};
    // The popup must open without an event loop of its own. If it blocked, clickRow() would not
    // return and the checks below would never run.
    auto rightClick = [&](int row) {
        test::clickRow(h.window.controls().sectionList, row, Qt::RightButton);
    };

    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    rightClick(1);
    QVERIFY(popup->isVisible());
    QCOMPARE(visibleEntries(popup), all);
    // An open popup takes the mouse, so it is closed before the next click is sent.
    popup->hide();
    // A right press does not move the selection; the release reloads the selected section.
    QCOMPARE(h.commands.state.document.currentSection, QStringLiteral("Colors"));

    // A file without sections: the list is empty but enabled.
    h.load(h.copyFixture(QStringLiteral("nosections.ini")));
    QVERIFY(h.window.controls().sectionList->isEnabled());
    // An empty list has no row for clickRow() to aim at, so press and release go to a fixed point
    // inside the viewport.
    test::sendMouse(h.window.controls().sectionList->viewport(), QEvent::MouseButtonPress,
                    QPoint(20, 10), Qt::RightButton, Qt::RightButton);
    test::sendMouse(h.window.controls().sectionList->viewport(), QEvent::MouseButtonRelease,
                    QPoint(20, 10), Qt::RightButton, Qt::NoButton);
    QVERIFY(popup->isVisible());
    QCOMPARE(visibleEntries(popup), withoutSections);
    // With no section selected there is nothing to count, so the release shows this general hint
    // instead of "has { n } parameters".
    QCOMPARE(h.window.controls().parameterList->statusTip(),
             QStringLiteral("Select parameter to populate value box"));
    popup->hide();

    // And back: the entries hidden for the empty list come back.
    h.load(h.copyFixture(QStringLiteral("lf.ini")));
    rightClick(0);
    QCOMPARE(visibleEntries(popup), all);
    popup->hide();
}

void TestMainWindow::keyboardSelectsAsAClickDoes_data()
{
    // "Down" and "End" stand for the keys themselves; other text is typed letter by letter. Each
    // row states the section that must be current afterwards and its parameters.
    QTest::addColumn<QString>("keys"); // typed into the section list; "End", "Down" are keys
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("parameters");
    // Sorted: [Colors], [Empty], [Fonts]; [Colors] is selected after the load.
    QTest::newRow("Down") << u"Down"_s << u"Empty"_s << QStringList();
    QTest::newRow("End") << u"End"_s << u"Fonts"_s << QStringList({u"Title=Arial"_s, u"Size=10"_s});
    // The letters match the name behind the bracket, and case does not matter: "fo" finds [Fonts].
    // The second letter has to extend the search, not start a new one.
    QTest::newRow("type-ahead by name")
        << u"fo"_s << u"Fonts"_s << QStringList({u"Title=Arial"_s, u"Size=10"_s});
    // Typing the bracket works as well, matching the text as it is shown.
    QTest::newRow("type-ahead with the bracket") << u"[e"_s << u"Empty"_s << QStringList();
    // Without a match the selection stays where the load put it, on [Colors].
    QTest::newRow("type-ahead, no such section")
        << u"x"_s << u"Colors"_s << QStringList({u"Border=12"_s, u"Shadow=8"_s});
}

// Moving by keyboard must do the full work of a click. If just the highlight moved, the value
// field would still belong to the old section, and a post would go there.
void TestMainWindow::keyboardSelectsAsAClickDoes()
{
    QFETCH(QString, keys);
    QFETCH(QString, section);
    QFETCH(QStringList, parameters);
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    MainWindow& w = h.window;
    KarvenListBox* sections = w.controls().sectionList;
    sections->setFocus();
    // Keys go to the list only once it has the focus, so the test waits for it.
    QVERIFY(QTest::qWaitFor([&] { return sections->hasFocus(); }));
    if (keys == u"Down")
        QTest::keyClick(sections, Qt::Key_Down);
    else if (keys == u"End")
        QTest::keyClick(sections, Qt::Key_End);
    else
        QTest::keyClicks(sections, keys);
    // The highlighted section is the selected one: header, parameters, value field and hint
    // follow it, as after a click on it.
    QCOMPARE(h.commands.state.document.currentSection, section);
    // Compares the highlighted row with the state, which catches a view and a state that have
    // drifted apart.
    QCOMPARE(sections->currentIndex().data().toString(), u'[' + section + u']');
    QCOMPARE(h.commands.state.view.parameters.lines(), parameters);
    // Takes what follows the first "=", so "Title=Arial" gives "Arial". An empty list is caught
    // first, because front() needs an element.
    const QString firstValue =
        parameters.isEmpty() ? QString() : parameters.front().section(u'=', 1);
    QCOMPARE(w.controls().valueField->text(), firstValue);
    QStringList header{u"SECTION :  "_s + section + u"   "_s};
    // From field 0 to field 0 is the part before the first "=", here the key's name.
    if (!parameters.isEmpty())
        header.append(u"PARAM :  "_s + parameters.front().section(u'=', 0, 0));
    QCOMPARE(headerTexts(w.controls().header), header);
    // A move counts the parameters in the hint, as a click does; no move leaves the load's.
    if (section != u"Colors")
        QCOMPARE(w.controls().parameterList->statusTip(), u"["_s + section + u"] has { "_s +
                                                              QString::number(parameters.size()) +
                                                              u" } parameters"_s);
    QCOMPARE(h.prompts.problems(), QStringList());
}

// The same rule as for sections, one level down: moving to a parameter by key also changes the
// header, the value field and the current parameter.
void TestMainWindow::keyboardInTheParameterListSelectsAsAClickDoes()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    MainWindow& w = h.window;
    KarvenListBox* parameters = w.controls().parameterList;
    parameters->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return parameters->hasFocus(); }));
    // The load selects Border, so one step down reaches Shadow with the value 8.
    QTest::keyClick(parameters, Qt::Key_Down);
    QCOMPARE(parameters->currentIndex().row(), 1);
    QCOMPARE(h.commands.state.document.currentParameter, QStringLiteral("Shadow"));
    QCOMPARE(w.controls().valueField->text(), QStringLiteral("8"));
    QCOMPARE(headerTexts(w.controls().header), QStringList({QStringLiteral("SECTION :  Colors   "),
                                                            QStringLiteral("PARAM :  Shadow")}));
    // Typing finds a key by its first letters; a post then changes the key shown.
    QTest::keyClicks(parameters, u"b"_s);
    QCOMPARE(h.commands.state.document.currentParameter, QStringLiteral("Border"));
    QCOMPARE(w.controls().valueField->text(), QStringLiteral("12"));
    // The flag belongs to the mouse. Set by a key, it would turn the next plain mouse move into a
    // drag.
    QVERIFY(!h.commands.state.view.listMouseDown);
}

void TestMainWindow::toggleValueOnlyForASwitch_data()
{
    // Rows are numbered as in the file that toggleValueOnlyForASwitch() writes, and the tags are
    // the values. The order here and there has to stay the same.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("toggle");
    QTest::newRow("TRUE") << 0 << true;
    // Starts with the same letter as TRUE, so the whole value must decide and not its first
    // letter. "offline" tests the same for "off".
    QTest::newRow("Tahoma") << 1 << false;
    QTest::newRow("2") << 2 << false;
    // A single small letter counts as a switch as well.
    QTest::newRow("n") << 3 << true;
    QTest::newRow("offline") << 4 << false;
}

void TestMainWindow::toggleValueOnlyForASwitch()
{
    QFETCH(int, row);
    QFETCH(bool, toggle);
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.writeIni(QStringLiteral("switches.ini"),
                      "[Opts]\nOn=TRUE\nName=Tahoma\nCount=2\nFlag=n\nMode=offline\n"));
    KarvenListBox* list = h.window.controls().parameterList;
    QMenu* popup = h.window.popups().parameters;
    // The left click comes first, because a right click does not move the selection and the popup
    // judges the selected parameter.
    test::clickRow(list, row);
    test::clickRow(list, row, Qt::RightButton);
    QVERIFY(popup->isVisible());
    QCOMPARE(h.window.actions().parametersToggleValue->isVisible(), toggle);
    // The value decides about Toggle Value alone; the other entries stay for each row.
    for (const char* name : {"InsertParameter1", "RemoveParameter1", "SortParameters1",
                             "HorizScroll2", "Sectionsearch1", "Showlog2"})
        QVERIFY2(actionNamed(h.window, QString::fromLatin1(name))->isVisible(), name);
    QVERIFY(!h.window.actions().parametersResultList->isVisible());
    popup->hide();
}

// ---- the value field ----------------------------------------------------------------------

void TestMainWindow::valueFieldColourFollowsFocus()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    QLineEdit* edit = h.window.controls().valueField;
    edit->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(255, 0, 0));
    // Focus has to go somewhere else for the field to lose it; the section list serves as that
    // place.
    h.window.controls().sectionList->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return !edit->hasFocus(); }));
    // Black is the text colour of the palette the tests run under. The field takes it from there,
    // as the dark palette test shows.
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::black));
}

void TestMainWindow::valueFieldFillsItsPanel_data()
{
    // Two sizes, because a field that kept its designed width would pass at 640 and fail at 900.
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("as designed") << QSize(640, 432);
    QTest::newRow("wider") << QSize(900, 500);
}

void TestMainWindow::valueFieldFillsItsPanel()
{
    QFETCH(QSize, windowSize);
    WindowHarness h;
    QVERIFY(h.show());
    // Resized while visible, so the layout has to react to the change and not just to the first
    // show.
    h.window.resize(windowSize);
    QWidget* panel = h.window.controls().valuePanel;
    QLineEdit* field = h.window.controls().valueField;
    // 6 pixels on each side, whatever height the font would give a line edit.
    QVERIFY(QTest::qWaitFor([&] { return panel->width() == windowSize.width(); }));
    // The layout may run later than the resize, so both widths are waited for: 640 gives 628 and
    // 900 gives 888.
    QVERIFY(QTest::qWaitFor([&] { return field->width() == panel->width() - 12; }));
    // The panel keeps its height of 53 at both window sizes, which leaves 41 for the field.
    QCOMPARE(field->geometry(), QRect(6, 6, panel->width() - 12, 53 - 12));
}

// Follows an edit from the keys to the disk: typing fills pendingValue, Enter asks, and Yes writes
// the value into the file.
void TestMainWindow::typingAndEnterPostTheValue()
{
    WindowHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    QLineEdit* edit = h.window.controls().valueField;
    edit->setFocus();
    // Typing replaces the selected text, so the old 12 goes and "44" stands alone.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("44"));
    // The pending value follows each key, so what Enter posts is what the field shows.
    QCOMPARE(h.commands.state.view.pendingValue, QStringLiteral("44"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(h.commands.state.view.pendingValue, QStringLiteral("4"));

    // Queued in the order in which Enter asks: first whether to post, then for a comment.
    h.prompts.answer(Answer::Yes).comment(CommentReply{}); // no comment line
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(h.prompts.texts(),
             QStringList({QStringLiteral(
                 "Post Changes to Section:[Colors]  Param: (Border) New Value = <4>?")}));
    // Read through a new ProfileFile, so the value comes from the file and not from the window's
    // state. A missing key would give the empty default and fail.
    QCOMPARE(ProfileFile(path).readString(QStringLiteral("Colors"), QStringLiteral("Border"), {}),
             QStringLiteral("4"));
    QCOMPARE(h.prompts.problems(), QStringList());
}

// A close in the middle of a load must stop the load and leave no half-loaded file, no enabled
// menu items and no wait cursor behind.
void TestMainWindow::closingStopsALoadInItsSteps()
{
    WindowHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(u"crlf.ini"_s);
    // The close arrives while the load lets events run between its steps.
    h.msPerStep = QtProgress::KeepAliveMs;
    // The timer fires only when events are processed. If the load never did that, the window would
    // still be visible when it returns.
    QTimer::singleShot(0, &h.window, &QWidget::close);
    h.load(path);

    QVERIFY(!h.window.isVisible());
    // The path is empty again, so a stopped load counts as no file at all and not as a partly
    // shown one.
    QVERIFY(h.commands.state.document.activeFilePath.isEmpty());
    QCOMPARE(h.window.controls().sectionList->model()->rowCount(), 0);
    QVERIFY(!h.window.actions().sortSections->isEnabled());
    // A null pointer means that each override cursor set during the load was taken back, on the
    // stopped path too.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr); // the hourglass has gone
    QCOMPARE(h.prompts.problems(), QStringList());
}

// ---- the divider --------------------------------------------------------------------------

void TestMainWindow::dividerDrag_data()
{
    // Distances are measured from the divider at x 280, so -180 gives 100 and 120 gives 400.
    QTest::addColumn<int>("moveBy");    // from the divider's left edge
    QTest::addColumn<int>("leftWidth"); // afterwards; the designed width is 280
    QTest::newRow("narrower") << -180 << 100;
    QTest::newRow("wider") << 120 << 400;
    // 280 - 400 would be -120; the left side keeps at least 20 pixels.
    QTest::newRow("past the left edge") << -400 << 20;
    // 280 + 1000 lies beyond the window, so the divider stops 24 pixels before the right edge of
    // 640, at 616.
    QTest::newRow("past the right edge") << 1000 << 640 - 24;
}

// While the mouse moves, a line shows the new place and the panels stay as they are; the release
// does the real resize.
void TestMainWindow::dividerDrag()
{
    QFETCH(int, moveBy);
    QFETCH(int, leftWidth);
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    MainWindow& w = h.window;
    // The expected widths are worked out from these two numbers, so they are checked before the
    // drag starts.
    QCOMPARE(w.centralWidget()->width(), 640);
    QCOMPARE(w.controls().divider->x(), 280);

    test::sendMouse(w.controls().divider, QEvent::MouseButtonPress, QPoint(1, 5), Qt::LeftButton,
                    Qt::LeftButton);
    QVERIFY(w.controls().dragLine->isVisible());
    // The point is relative to the divider, which stays at 280 until the release. The line goes to
    // the pointer itself: the 1 pixel at which the press took hold is not subtracted.
    test::sendMouse(w.controls().divider, QEvent::MouseMove, QPoint(moveBy, 5), Qt::NoButton,
                    Qt::LeftButton);
    QCOMPARE(w.controls().dragLine->x(), leftWidth);
    QCOMPARE(w.controls().leftPanel->width(), 280); // only the line moves while dragging
    test::sendMouse(w.controls().divider, QEvent::MouseButtonRelease, QPoint(moveBy, 5),
                    Qt::LeftButton, Qt::NoButton);
    QVERIFY(!w.controls().dragLine->isVisible());
    // The layout applies the width after the release, so the test waits before it compares the
    // widgets that follow from it.
    QVERIFY(QTest::qWaitFor([&] { return w.controls().leftPanel->width() == leftWidth; }));
    // The right side takes up the difference; the window must not grow or shrink with a drag.
    QCOMPARE(w.width(), 640);
    QCOMPARE(w.controls().sectionList->width(), leftWidth);
    QCOMPARE(w.controls().header->sectionSize(0), leftWidth + 6);
    QCOMPARE(w.bounds().leftWidth, leftWidth);
}

// ---- horizontal scrolling ----------------------------------------------------------------

void TestMainWindow::horizScroll_data()
{
    // Here the tag names the action and the column the list it belongs to.
    QTest::addColumn<QString>("list");
    QTest::newRow("HorizScroll1") << "ListBox1";
    QTest::newRow("HorizScroll2") << "ListBox2";
}

void TestMainWindow::horizScroll()
{
    QFETCH(QString, list);
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    // Found by its object name, so one test body serves both lists.
    auto* box = h.window.findChild<KarvenListBox*>(list);
    QAction* item = actionNamed(h.window, QString::fromLatin1(QTest::currentDataTag()));
    QScrollBar* bar = box->horizontalScrollBar();
    QVERIFY(!bar->isVisible());

    item->trigger();
    QVERIFY(item->isChecked());
    // Switching on makes the content twice as wide as the list, whatever the texts need.
    QCOMPARE(box->horizontalExtent(), 2 * box->width());
    QVERIFY(QTest::qWaitFor([&] { return bar->isVisible(); }));
    // The range is what does not fit into the viewport. For a list of 280 with a viewport of 276,
    // say, that is 560 - 276 = 284.
    QCOMPARE(bar->maximum(), 2 * box->width() - box->viewport()->width());
    item->trigger();
    QVERIFY(!item->isChecked());
    // An extent of 0 switches the scrolling off, and the bar disappears with it.
    QCOMPARE(box->horizontalExtent(), 0);
    QVERIFY(QTest::qWaitFor([&] { return !bar->isVisible(); }));
}

// ---- sorting ------------------------------------------------------------------------------

void TestMainWindow::sortingFromMenuButtonAndPopup()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    MainWindow& w = h.window;
    const QStringList sorted = {QStringLiteral("[Colors]"), QStringLiteral("[Empty]"),
                                QStringLiteral("[Fonts]")};
    // Differs from the sorted order in its last two names, which is enough to tell the two apart.
    const QStringList fileOrder = {QStringLiteral("[Colors]"), QStringLiteral("[Fonts]"),
                                   QStringLiteral("[Empty]")};
    QMenu* popup = w.popups().sections;
    // Opens the popup with a right click before reading its tick, so the tick is the one a user
    // would see. It is hidden again before returning, because an open popup would catch the next
    // click.
    auto popupCheck = [&] {
        test::clickRow(w.controls().sectionList, 0, Qt::RightButton);
        const bool checked = w.actions().sectionsSort->isChecked();
        popup->hide();
        return checked;
    };
    // Sections are sorted from the start, without any command.
    QCOMPARE(h.commands.state.view.sections.lines(), sorted);
    QVERIFY(w.actions().sortSections->isChecked());
    QVERIFY(popupCheck());

    // The switch works both ways: off brings back the file's order, so that order must not be lost
    // by sorting.
    w.actions().sortSections->trigger();
    QCOMPARE(h.commands.state.view.sections.lines(), fileOrder);
    QVERIFY(!w.actions().sortSections->isChecked());
    QVERIFY(!popupCheck());

    QToolButton* s = w.buttons().sortSections;
    QTest::mouseClick(s, Qt::LeftButton);
    QCOMPARE(h.commands.state.view.sections.lines(), sorted);
    QVERIFY(w.actions().sortSections->isChecked());
    // The button runs the switch but does not show its state; the tick in the menu does that.
    QVERIFY(!s->isDown());
    QVERIFY(popupCheck());

    w.actions().sectionsSort->trigger();
    QCOMPARE(h.commands.state.view.sections.lines(), fileOrder);
    QVERIFY(!w.actions().sortSections->isChecked());
    QVERIFY(!popupCheck());
    QCOMPARE(h.prompts.problems(), QStringList());
}

// Sorting is a setting of the list, not a one-time rearrangement, so a resize must leave the order
// alone in both positions of the switch.
void TestMainWindow::sortedParametersStaySortedAfterResize()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.writeIni(QStringLiteral("unsorted.ini"), Unsorted));
    MainWindow& w = h.window;
    const QStringList fileOrder = {QStringLiteral("zeta=1"), QStringLiteral("alpha=2"),
                                   QStringLiteral("mid=3")};
    const QStringList sorted = {QStringLiteral("alpha=2"), QStringLiteral("mid=3"),
                                QStringLiteral("zeta=1")};
    // Unlike the sections, parameters start in file order.
    QCOMPARE(h.commands.state.view.parameters.lines(), fileOrder);
    QVERIFY(!w.actions().sortParameters->isChecked());

    QTest::mouseClick(w.buttons().sortParameters, Qt::LeftButton);
    QCOMPARE(h.commands.state.view.parameters.lines(), sorted);
    QVERIFY(w.actions().sortParameters->isChecked());

    w.resize(700, 480);
    QVERIFY(QTest::qWaitFor([&] { return w.width() == 700; }));
    // Compared after the new width has arrived, since the resize is what could refill the list.
    QCOMPARE(h.commands.state.view.parameters.lines(), sorted);
    QVERIFY(h.commands.state.view.parameters.isSorted());

    // The popup entry and the menu item run the same switch.
    test::clickRow(w.controls().parameterList, 0, Qt::RightButton);
    QVERIFY(w.actions().parametersSort->isChecked());
    w.popups().parameters->hide();
    w.actions().parametersSort->trigger();
    QVERIFY(!w.actions().sortParameters->isChecked());
    QCOMPARE(h.commands.state.view.parameters.lines(), fileOrder);
    // The same resize with sorting off, to show that it does not turn the order back to sorted.
    w.resize(640, 432);
    QVERIFY(QTest::qWaitFor([&] { return w.width() == 640; }));
    QCOMPARE(h.commands.state.view.parameters.lines(), fileOrder);
    QCOMPARE(h.prompts.problems(), QStringList());
}

// ---- the report and the Edit menu ----------------------------------------------------------

void TestMainWindow::resetHidesAndEmptiesTheMemo()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    MainWindow& w = h.window;
    // The lines go straight into the state, with no command that would build a real report.
    // Showing the report then carries them into the widget, joined by line breaks.
    h.commands.state.view.report = {QStringLiteral("File: crlf.ini"),
                                    QStringLiteral("Sections: 3")};
    w.actions().showReport->trigger();
    QVERIFY(w.controls().report->isVisible());
    QVERIFY(!w.controls().parameterList->isVisible());
    QVERIFY(w.actions().showReport->isChecked());
    QCOMPARE(w.controls().report->toPlainText(), QStringLiteral("File: crlf.ini\nSections: 3"));

    w.actions().reset->trigger();
    QVERIFY(!w.controls().report->isVisible());
    QCOMPARE(w.controls().report->toPlainText(), QString());
    QVERIFY(!w.actions().showReport->isChecked());
    QVERIFY(w.controls().parameterList->isVisible());
}

// The double click is a shortcut for the menu item, so the tick must go off together with the
// report.
void TestMainWindow::reportDoubleClickHidesIt()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    MainWindow& w = h.window;
    h.commands.state.view.report = {QStringLiteral("a line")};
    w.actions().showReport->trigger();
    QVERIFY(w.controls().report->isVisible());
    // In a scrolling text widget mouse events arrive at the viewport, so the double click is sent
    // there.
    QTest::mouseDClick(w.controls().report->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!w.controls().report->isVisible());
    QVERIFY(!w.actions().showReport->isChecked());
    QCOMPARE(w.controls().report->toPlainText(),
             QStringLiteral("a line")); // hiding keeps the lines
}

// Print and Clear make sense only when there are lines, and their state is checked each time the
// popup opens: first with an empty report, then with one line.
void TestMainWindow::reportPopupEnablesByLines()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    MainWindow& w = h.window;
    QMenu* popup = w.popups().report;
    QAction* print = w.actions().reportPrint;
    QAction* clear = w.actions().reportClear;
    w.actions().showReport->trigger();
    // Emitting the signal runs the popup's handler directly, without depending on how the platform
    // turns a right click into a menu request.
    Q_EMIT w.controls().report->customContextMenuRequested(QPoint(10, 10));
    QVERIFY(popup->isVisible());
    QVERIFY(!print->isEnabled());
    QVERIFY(!clear->isEnabled());
    popup->hide();

    h.commands.state.view.report = {QStringLiteral("a line")};
    // A change made directly in the state does not reach the window by itself, so refresh() has to
    // follow.
    w.refresh();
    Q_EMIT w.controls().report->customContextMenuRequested(QPoint(10, 10));
    QVERIFY(print->isEnabled());
    QVERIFY(clear->isEnabled());
    popup->hide();
    // The harness's printer records the lines, so they can be compared without a real one.
    print->trigger();
    QCOMPARE(h.printer.printed(), QStringList{QStringLiteral("a line")});
    clear->trigger();
    QCOMPARE(w.controls().report->toPlainText(), QString());
    // Clearing must empty the state as well as the widget, or the next refresh() would bring the
    // lines back.
    QCOMPARE(h.commands.state.view.report, QStringList());
    QVERIFY(w.controls().report->isVisible()); // clearing does not hide it
}

void TestMainWindow::editMenu_data()
{
    // Item and focus are object names. For the two list rows the last column is not used;
    // editMenu() checks instead that the value field still shows "Arial".
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("clipboard"); // afterwards
    QTest::addColumn<QString>("field");     // the focused field's text afterwards
    // The value field holds "Arial" selected whole; the report "memo text" selected whole;
    // the clipboard holds "before".
    QTest::newRow("copy in the section list") << "Cut1"
                                              << "ListBox1"
                                              << "before"
                                              << "";
    // A list has no text to cut, so the clipboard keeps "before" and nothing changes.
    QTest::newRow("cut in the parameter list") << "Cut2"
                                               << "ListBox2"
                                               << "before"
                                               << "";
    QTest::newRow("copy in the value field") << "Cut1"
                                             << "Edit1"
                                             << "Arial"
                                             << "Arial";
    QTest::newRow("cut in the value field") << "Cut2"
                                            << "Edit1"
                                            << "Arial"
                                            << "";
    // The whole text is selected, so pasting replaces "Arial" instead of adding to it.
    QTest::newRow("paste in the value field") << "Paste1"
                                              << "Edit1"
                                              << "before"
                                              << "before";
    // Delete differs from Cut in the clipboard alone, which must still hold "before".
    QTest::newRow("delete in the value field") << "Delete1"
                                               << "Edit1"
                                               << "before"
                                               << "";
    QTest::newRow("copy in the report") << "Cut1"
                                        << "Memo1"
                                        << "memo text"
                                        << "memo text";
    QTest::newRow("cut in the report") << "Cut2"
                                       << "Memo1"
                                       << "memo text"
                                       << "";
}

// The Edit items act on whatever has the focus, so one test sets up the same start for each row
// and changes just the focused control.
void TestMainWindow::editMenu()
{
    QFETCH(QString, item);
    QFETCH(QString, focus);
    QFETCH(QString, clipboard);
    QFETCH(QString, field);
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    MainWindow& w = h.window;
    test::clickRow(w.controls().sectionList, 2); // [Fonts], Title=Arial
    QCOMPARE(w.controls().valueField->text(), QStringLiteral("Arial"));
    // Only a visible report can take the focus, and its text must be there before it can be
    // selected.
    if (focus == u"Memo1") {
        h.commands.state.view.report = {QStringLiteral("memo text")};
        w.actions().showReport->trigger();
        w.controls().report->selectAll();
    }
    // Selected in each row, also when the focus goes elsewhere. A command that ignored the focus
    // would change this field and be found out.
    w.controls().valueField->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QWidget* target = w.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    // The item is triggered only when the focus has really moved, since that decides which control
    // it works on.
    QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == target; }));

    actionNamed(w, item)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    if (focus == u"Edit1") {
        QCOMPARE(w.controls().valueField->text(), field);
        // Editing through the menu has to update the pending value just as typing does, or Enter
        // would post the old text.
        QCOMPARE(h.commands.state.view.pendingValue, field);
    } else if (focus == u"Memo1") {
        QCOMPARE(w.controls().report->toPlainText(), field);
    } else {
        QCOMPARE(w.controls().valueField->text(), QStringLiteral("Arial"));
    }
}

// ---- hints --------------------------------------------------------------------------------

void TestMainWindow::fontsChangeTheWindowFont()
{
    WindowHarness h;
    QVERIFY(h.show());
    MainWindow& w = h.window;
    QCOMPARE(w.font().pixelSize(), 17); // as designed
    // Two replies for the two calls below: a font of 21 pixels, then a cancelled dialog.
    h.prompts.font(FontSpec{QStringLiteral("DejaVu Serif"), -1, 21}).font(std::nullopt);
    w.actions().fonts->trigger();
    QCOMPARE(w.font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(w.font().pixelSize(), 21);
    // The list has no font of its own to set here; it takes over the window's.
    QCOMPARE(w.controls().sectionList->font().pixelSize(), 21);
    // The value field takes it at the next paint.
    w.update();
    QVERIFY(QTest::qWaitFor([&] { return w.controls().valueField->font().pixelSize() == 21; }));

    // Cancelled, the font stays.
    w.actions().fonts->trigger();
    QCOMPARE(w.font().pixelSize(), 21);
    // The dialog was asked for twice, so the unchanged font comes from the cancelled reply and not
    // from a command that did nothing.
    QCOMPARE(h.prompts.events().size(), 2);
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindow::statusTipReachesTheStatusBar()
{
    WindowHarness h;
    QVERIFY(h.show());
    QStatusTipEvent tip(QStringLiteral("a long hint"));
    // Qt sends hints as events that climb from a widget to its window, so this is the form in
    // which the window receives them.
    QApplication::sendEvent(&h.window, &tip);
    QCOMPARE(h.window.controls().statusText->text(), QStringLiteral("a long hint"));

    // However long, a hint never widens the window: it is cut at the window's edge.
    QStatusTipEvent longTip(QString(400, u'W'));
    QApplication::sendEvent(&h.window, &longTip);
    test::settleLayouts();
    // The minimum is checked as well as the width, because a larger minimum would widen the window
    // at a later layout.
    QVERIFY(h.window.minimumSizeHint().width() < 640);
    QCOMPARE(h.window.width(), 640);

    // The mouse entering a tool button shows the long part of its hint.
    QEvent enter(QEvent::Enter);
    // The event alone is enough; the pointer need not be moved.
    QApplication::sendEvent(h.window.buttons().open, &enter);
    QCOMPARE(h.window.controls().statusText->text(),
             QStringLiteral("Open a program initialization file"));

    // A menu item that the mouse rests on does the same, through the menu bar.
    QMenuBar* bar = h.window.menuBar();
    QMenu* file = bar->actions().at(0)->menu();
    // The click lands in the middle of the first menu's title, and the menu has to be open before
    // an entry can be made active.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(0)).center());
    QVERIFY(QTest::qWaitFor([&] { return file->isVisible(); }));
    file->setActiveAction(h.window.actions().open);
    // The button's hint for the same command is worded differently, so this text can only come
    // from the menu item.
    QCOMPARE(h.window.controls().statusText->text(), QStringLiteral("Open a file"));
    file->hide();
}

void TestMainWindow::toolTipsFollowHints()
{
    WindowHarness h;
    // A sample of the buttons with their short hints. These are separate from the longer texts for
    // the status bar that toolButtons_data() lists.
    const struct
    {
        const char* name;
        const char* shortHint;
    } buttons[] = {{"OpenBtn", "Open Ini File"},
                   {"ExitBtn", "Exit"},
                   {"SpeedButton7", "Sort  Sections"},
                   {"SpeedButton16", "Calendar"},
                   {"SpeedButton1", "Help"}};
    // Balloons start switched off, so the tool tips are empty although the buttons have hints.
    for (const auto& b : buttons)
        QCOMPARE(buttonNamed(h.window, QString::fromLatin1(b.name))->toolTip(), QString());
    h.commands.state.view.hintsOn = true;
    // The tool tips are filled in by the refresh, not by setting the flag.
    h.window.refresh();
    for (const auto& b : buttons)
        QCOMPARE(buttonNamed(h.window, QString::fromLatin1(b.name))->toolTip(),
                 QString::fromLatin1(b.shortHint));
    // The section list never shows a balloon, the parameter list does.
    QCOMPARE(h.window.controls().sectionList->toolTip(), QString());
    QCOMPARE(h.window.controls().parameterList->toolTip(),
             QStringLiteral("Click to select parameter"));
}

// ---- switches and closing -----------------------------------------------------------------

void TestMainWindow::logErrorsAndSaveSettingsToggle()
{
    WindowHarness h;
    QAction* logErrors = h.window.actions().logErrors;
    QAction* saveSettings = h.window.actions().saveSettingsOnExit;
    // The start value is read and not assumed, so the test holds whichever way the setting begins.
    // Two triggers must bring it back.
    const bool errorsAtStart = h.commands.errors.showAll();
    QCOMPARE(logErrors->isChecked(), errorsAtStart);
    QVERIFY(!saveSettings->isChecked());

    logErrors->trigger();
    QCOMPARE(h.commands.errors.showAll(), !errorsAtStart);
    QCOMPARE(logErrors->isChecked(), !errorsAtStart);
    logErrors->trigger();
    QCOMPARE(h.commands.errors.showAll(), errorsAtStart);
    QCOMPARE(logErrors->isChecked(), errorsAtStart);

    saveSettings->trigger();
    QVERIFY(h.commands.state.settings.saveSettingsOnExit);
    QVERIFY(saveSettings->isChecked());
    saveSettings->trigger();
    QVERIFY(!h.commands.state.settings.saveSettingsOnExit);
    QVERIFY(!saveSettings->isChecked());
}

void TestMainWindow::closeWritesTheSettingsSwitch_data()
{
    // The rows combine an existing or missing settings file with the switch on or off. Closing
    // never creates the file, and it complains about a missing one only when there was something
    // to save.
    QTest::addColumn<bool>("settingsFileExists");
    QTest::addColumn<bool>("saveOnExit");
    QTest::addColumn<QString>("switchAfter"); // [Session] Settings; empty: no file
    QTest::addColumn<QStringList>("messages");
    // The file starts with Settings=True, so "False" proves that closing writes the switch even
    // when it is off.
    QTest::newRow("switch off") << true << false << "False" << QStringList();
    QTest::newRow("switch on") << true << true << "True" << QStringList();
    QTest::newRow("no settings file") << false << false << "" << QStringList();
    // The folder is known only once the harness exists, so the message holds a placeholder that
    // the test fills in.
    QTest::newRow("no settings file, switch on")
        << false << true << ""
        << QStringList({QStringLiteral("KARVEN.INI file missing from %1 !")});
}

void TestMainWindow::closeWritesTheSettingsSwitch()
{
    QFETCH(bool, settingsFileExists);
    QFETCH(bool, saveOnExit);
    QFETCH(QString, switchAfter);
    QFETCH(QStringList, messages);
    WindowHarness h;
    const QString settings = h.paths.settingsFile();
    if (settingsFileExists)
        test::writeBytes(settings, "[KARVEN]\nCreator=KARVEN\n[Session]\nSettings=True\n");
    // Set in the state directly, after the file has been written and without start(), so the
    // file's own value does not interfere.
    h.commands.state.settings.saveSettingsOnExit = saveOnExit;
    QVERIFY(h.show());

    h.window.actions().exit->trigger();
    QVERIFY(!h.window.isVisible());
    for (QString& m : messages)
        m = m.arg(h.paths.settingsFolder);
    // Compared as a whole list, so an extra message fails the test as well as a missing one.
    QCOMPARE(h.prompts.texts(), messages);
    QCOMPARE(QFileInfo::exists(settings), settingsFileExists);
    if (settingsFileExists) {
        const ProfileFile file(settings);
        QCOMPARE(file.readString(QStringLiteral("Session"), QStringLiteral("Settings"), {}),
                 switchAfter);
        // Saving writes the window's bounds too.
        QCOMPARE(
            file.readString(QStringLiteral("INIWindow"), QStringLiteral("LeftW"), {}).isEmpty(),
            !saveOnExit);
    }
}

// ---- help ---------------------------------------------------------------------------------

void TestMainWindow::helpOpensAtTheFocusedContext_data()
{
    // The fragment is the place in the help file where the viewer must open. The two lists and the
    // value field share one, and the report has its own.
    QTest::addColumn<QString>("focus"); // empty: the Help > Contents item
    QTest::addColumn<QString>("fragment");
    QTest::newRow("section list") << "ListBox1"
                                  << "ctx1007";
    QTest::newRow("parameter list") << "ListBox2"
                                    << "ctx1007";
    QTest::newRow("value field") << "Edit1"
                                 << "ctx1007";
    QTest::newRow("memo") << "Memo1"
                          << "ctx1056";
    QTest::newRow("contents") << ""
                              << "contents";
}

void TestMainWindow::helpOpensAtTheFocusedContext()
{
    QFETCH(QString, focus);
    QFETCH(QString, fragment);
    WindowHarness h;
    // The window works through a pointer to this viewer, so the viewer is made and handed over
    // before anything asks for help.
    HelpViewer help(h.paths.helpFile());
    h.window.setHelpViewer(&help);
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    // The report is hidden after a load and cannot take the focus until it is shown.
    if (focus == u"Memo1")
        h.window.actions().showReport->trigger();

    // The Contents item goes to the contents page and does not depend on the focus, so that row
    // needs no target.
    if (focus.isEmpty()) {
        h.window.actions().helpContents->trigger();
    } else {
        QWidget* target = h.window.findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == target; }));
        // The key goes to the focused control, whose context decides the page.
        QTest::keyClick(target, Qt::Key_F1);
    }
    QVERIFY(help.isVisible());
    // Fragment and file are compared apart, so the fragment is also known to belong to the
    // harness's help file.
    QCOMPARE(help.browser()->source().fragment(), fragment);
    QCOMPARE(help.browser()->source().toLocalFile(), h.paths.helpFile());
}

// Supplies main() with a QApplication and runs the slots declared above. The moc include that
// follows must stay, since the class is declared in a .cpp and has its meta-object there.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
