/*
 * Tests a main window from the outside, through its actions, buttons, lists, divider, memo and
 * settings file. A test builds its own WindowHarness, in most cases shows it and loads a small INI
 * file, then triggers an action or sends mouse and key events, and compares the widgets with
 * h.commands.state. Dialog answers come from replies queued in h.prompts, so they must be queued
 * before the action that asks. In several tables the row's tag doubles as the object name under
 * test and cannot be reworded freely. Focus, layout and scroll bar changes may arrive only through
 * the event loop, so those checks wait with qWaitFor.
 */
#include "core/profilefile.h"
#include "windowharness.h"
#include "windows/helpviewer.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace karven;
using karven::test::WindowHarness;

namespace {

// Whatever carries the name in the window: a menu item, a tool button or a control.
bool isEnabled(TKarven& window, const QString& name)
{
    // Actions are tried first, then tool buttons, then any widget with that object name, so one
    // table of names can mix all three kinds.
    if (QAction* a = window.action(name))
        return a->isEnabled();
    if (QToolButton* b = window.button(name))
        return b->isEnabled();
    QWidget* w = window.findChild<QWidget*>(name);
    // A name that matches nothing is a mistake in the test's table, so the program ends here with
    // the name instead of going on with a null pointer.
    if (!w)
        qFatal("no control named %s", qPrintable(name));
    return w->isEnabled();
}

// Returns object names in menu order and without separators. Names are used because captions
// repeat between the popups, for example "Horiz Scroll".
QStringList visibleEntries(QMenu* menu)
{
    QStringList names;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator() && a->isVisible())
            names.append(a->objectName());
    }
    return names;
}

// Reads the texts from the header's model, one per section; a header without sections gives an
// empty list.
QStringList headerTexts(const QHeaderView* header)
{
    QStringList texts;
    for (int i = 0; i < header->count(); ++i)
        texts.append(header->model()->headerData(i, Qt::Horizontal).toString());
    return texts;
}

// The three values differ, so the text of the value field tells which row was shown last.
const QByteArray ThreeKeys = "[Drag]\nfirst=1\nsecond=2\nthird=3\n";
// The keys are in neither ascending nor descending order, so file order and sorted order (alpha,
// mid, zeta) cannot be mistaken for each other.
const QByteArray Unsorted = "[P]\nzeta=1\nalpha=2\nmid=3\n";

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per row. The tests keep no members
// here: what they share is limited to the process itself, such as the clipboard.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A check that fails in this slot keeps the other tests from running, which is wanted here
    // because sizes and row heights depend on the font setup.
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
    void placement_data();
    void placement();

    void enabling_data();
    void enabling();

    void captionHeaderAndHints();

    void sectionClickListsItsParameters();
    void parameterPressShowsItsValue();
    void leftDragShowsEachValueInTurn();
    void sectionPopupShowsEntriesByList();
    void keyboardMovesOnlyTheHighlight();
    void toggleValueOnlyForASwitch_data();
    void toggleValueOnlyForASwitch();

    void valueFieldColourFollowsFocus();
    void typingAndEnterPostTheValue();

    void dividerDrag_data();
    void dividerDrag();

    void horizScroll_data();
    void horizScroll();

    void sortingFromMenuButtonAndPopup();
    void sortedParametersStaySortedAfterResize();

    void resetHidesAndEmptiesTheMemo();
    void memoDoubleClickHidesIt();
    void memoPopupEnablesByLines();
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
    // The row's tag is the object name that menuItems() looks up. The texts are compared letter
    // for letter, so double blanks ("&Sort  Section List"), trailing blanks ("Make corrections to
    // file ") and unusual spellings are part of what is expected.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("statusTip");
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
    // Before a file has been opened the entries hold only their number and a blank;
    // recentFilesFollowTheOpenCommand() checks that the path is then appended to this text.
    row("MRU1", "&1 ", "", "");
    row("MRU2", "&2 ", "", "");
    row("MRU3", "&3 ", "", "");
    row("MRU4", "&4 ", "", "");
    // Edit
    row("Edit2", "&Edit", "", "");
    // The object names do not follow the captions: Cut2 is the entry that cuts and Cut1 the one
    // that copies. editMenu_data() uses the same names.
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
    // The memo's popup
    row("Print3", "Print", "", "Print listing to default printer");
    row("Clear", "Clear", "", "Erase File Information");
}

void TestMainWindow::menuItems()
{
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, statusTip);
    WindowHarness h;
    // The tag of the current row is the key. The null check on the next line ends the row before
    // the pointer is used.
    QAction* item = h.window.action(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    // The portable form spells a shortcut the same way on all platforms, such as "Ctrl+O"; an
    // action without a shortcut gives an empty string, as the table expects.
    QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shortcut);
    QCOMPARE(item->statusTip(), statusTip);
}

void TestMainWindow::toolButtons_data()
{
    // Only the left edge varies between the buttons; the top and the size are fixed in
    // toolButtons(). The text column is left empty for buttons whose text is not checked.
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("text");
    // The default for the last argument lets a row omit the text, which toolButtons() takes as "do
    // not compare".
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
    QToolButton* b = h.window.button(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(b);
    // The geometry below is relative to the parent, so the parent is checked first.
    QCOMPARE(b->parentWidget(), h.window.SpeedPanel);
    // The buttons are 31 pixels square. OpenBtn at 6 thus ends before 37, and ExitBtn at 40 leaves
    // a gap of 3 pixels.
    QCOMPARE(b->geometry(), QRect(x, 4, 31, 31));
    QCOMPARE(b->statusTip(), statusTip);
    if (!text.isEmpty())
        QCOMPARE(b->text(), text);
    // None of them stays down after a click.
    QVERIFY(!b->isCheckable());
}

void TestMainWindow::recentFilesFollowTheOpenCommand()
{
    WindowHarness h;
    const QString first = h.copyFixture(QStringLiteral("crlf.ini"));
    const QString second = h.copyFixture(QStringLiteral("lf.ini"));
    // With no recent file there is nothing to divide off, so the separator starts hidden.
    QVERIFY(!h.window.action(QStringLiteral("MRUSeparator"))->isVisible());

    // Two replies are queued for the two triggers that follow and are used up in this order, so
    // the second file is the one opened last.
    h.prompts.fileName(first).fileName(second);
    h.window.action(QStringLiteral("OpenItem"))->trigger();
    h.window.action(QStringLiteral("OpenItem"))->trigger();

    // The newest file comes first: after opening first and then second, entry 1 is second and
    // entry 2 is first.
    QCOMPARE(h.window.action(QStringLiteral("MRU1"))->text(), QStringLiteral("&1 ") + second);
    QCOMPARE(h.window.action(QStringLiteral("MRU2"))->text(), QStringLiteral("&2 ") + first);
    QVERIFY(h.window.action(QStringLiteral("MRUSeparator"))->isVisible());
    QVERIFY(h.window.action(QStringLiteral("MRU2"))->isVisible());
    // Two files fill two entries; the third has no path yet and stays hidden.
    QVERIFY(!h.window.action(QStringLiteral("MRU3"))->isVisible());

    // Picking the older entry opens it and moves it to the front.
    h.window.action(QStringLiteral("MRU2"))->trigger();
    QCOMPARE(h.commands.state.activeFilePath, first);
    QCOMPARE(h.window.action(QStringLiteral("MRU1"))->text(), QStringLiteral("&1 ") + first);
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindow::placement_data()
{
    // The bytes are appended right after the [INIWindow] header, so a row must hold plain key
    // lines of that section or nothing.
    QTest::addColumn<QByteArray>("window"); // the [INIWindow] lines of the settings file
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("topLeft"); // (-1, -1): centred on the screen
    QTest::newRow("as designed") << QByteArray() << QSize(640, 432) << QPoint(-1, -1);
    QTest::newRow("stored size, centred")
        << QByteArray("Height=300\nWidth=500\n") << QSize(500, 300) << QPoint(-1, -1);
    // Top is the y and Left the x coordinate: Top=10 and Left=20 give the point (20, 10).
    // LeftW=150 is the width of the left panel, checked separately at the end of placement().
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
    // The file must exist before formCreate() runs, because the expected size and position come
    // from its lines. The [KARVEN] lines come before the window section, so the row's keys end up
    // in the latter.
    test::writeBytes(h.paths.settingsFile(), "[KARVEN]\nCreator=KARVEN\n[INIWindow]\n" + window);
    h.window.formCreate({});
    QCOMPARE(h.prompts.texts(), QStringList());
    // The settings were accepted: no message was shown, and the window did not ask the program to
    // quit.
    QVERIFY(!h.commands.state.quitRequested);
    const QRect g = h.window.geometry();
    QCOMPARE(g.size(), size);
    // A negative x is the table's mark for a centred window, not a position to compare.
    if (topLeft.x() < 0) {
        // Centres are whole pixels and halves are rounded, so a total distance of 1 pixel between
        // the two centres is allowed.
        const QPoint centre = h.window.screen()->availableGeometry().center();
        QVERIFY2(
            (g.center() - centre).manhattanLength() <= 1,
            qPrintable(
                QStringLiteral("window centre %1,%2").arg(g.center().x()).arg(g.center().y())));
    } else {
        QCOMPARE(g.topLeft(), topLeft);
    }
    QVERIFY(h.show());
    // Showing the window must not change the size that was set before, and the layout now gives
    // the panel its real width.
    QCOMPARE(h.window.geometry().size(), size);
    // Only the row that stores LeftW expects 150; the others keep the designed 280.
    QCOMPARE(h.window.LeftPanel->width(), window.contains("LeftW") ? 150 : 280);
}

// ---- enabling -----------------------------------------------------------------------------

void TestMainWindow::enabling_data()
{
    // The three columns are the states one window passes through in enabling(): just built, with a
    // file loaded, and after Reset. The tag names a menu item, a button or a list, which
    // isEnabled() tells apart.
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<bool>("afterLoad");
    QTest::addColumn<bool>("afterReset");
    auto row = [](const char* name, bool start, bool load, bool reset) {
        QTest::newRow(name) << start << load << reset;
    };
    // These need an open file: off at the start, on after the load, and off again after Reset.
    for (const char* name :
         {"ScanFiles1", "SendCurrentFile1", "Filemanagement1", "Deletecurrentfile1", "Print2",
          "Edit2", "SortLists1", "SortParameterList1", "Windows1", "Info1", "SpeedButton7",
          "SpeedButton8", "SpeedButton12", "ListBox1", "ListBox2"})
        row(name, false, true, false);
    // Inside the disabled File Management submenu, these two stay on after Reset.
    row("CheckFile", false, true, true);
    row("FixFile", false, true, true);
    // These work without a file, so neither loading nor Reset may switch them off.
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
    // The same window is used for all three checks and their order matters: Reset is tested on a
    // window that has a file loaded.
    QCOMPARE(isEnabled(h.window, name), atStart);
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    QCOMPARE(isEnabled(h.window, name), afterLoad);
    h.window.action(QStringLiteral("Reset1"))->trigger();
    QCOMPARE(isEnabled(h.window, name), afterReset);
}

// ---- caption, header, hints ---------------------------------------------------------------

void TestMainWindow::captionHeaderAndHints()
{
    WindowHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    TKarven& w = h.window;

    // The caption is a fixed prefix followed by the path. After Reset, further down, the prefix
    // alone remains.
    QCOMPARE(w.windowTitle(), QStringLiteral("KARVEN  -  Active File -> ") + path);
    QCOMPARE(headerTexts(w.Header1), QStringList({QStringLiteral("SECTION :  Colors   "),
                                                  QStringLiteral("PARAM :  Border")}));
    // The first header section is 6 pixels wider than the section list below it, so a list 280
    // wide gives 286. dividerDrag() checks the same rule after the widths have changed.
    QCOMPARE(w.Header1->sectionSize(0), w.ListBox1->width() + 6);
    // Loading also selects the first section and its first parameter: Colors, then Border, whose
    // value is 12.
    QCOMPARE(w.Edit1->text(), QStringLiteral("12"));
    QCOMPARE(w.ListBox1->statusTip(), QStringLiteral("There are [ 3 ] sections"));
    QCOMPARE(w.ListBox1->toolTip(), QString()); // the section list shows no balloon
    // Loading leaves the parameter list's first hint; a click on a section counts them.
    QCOMPARE(w.ListBox2->statusTip(),
             QStringLiteral("Select parameter and edit value in lower box"));
    // The section list is sorted, so row 2 is [Fonts] although it comes second in the file.
    test::clickRow(w.ListBox1, 2);
    QCOMPARE(w.ListBox2->statusTip(), QStringLiteral("[Fonts] has { 2 } parameters"));

    w.action(QStringLiteral("Reset1"))->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("KARVEN  -  Active File -> "));
    // Reset removes the header's sections altogether instead of leaving them with empty texts.
    QCOMPARE(w.Header1->count(), 0);
    QCOMPARE(w.Edit1->text(), QString());
    QCOMPARE(w.ListBox1->model()->rowCount(), 0);
    QCOMPARE(w.ListBox2->model()->rowCount(), 0);
    QCOMPARE(h.prompts.problems(), QStringList());
}

// ---- mouse --------------------------------------------------------------------------------

void TestMainWindow::sectionClickListsItsParameters()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    TKarven& w = h.window;
    // Sorted: [Colors], [Empty], [Fonts].
    test::clickRow(w.ListBox1, 2);
    QCOMPARE(w.ListBox1->currentIndex().row(), 2);
    // Rows count from 0, so the third row starts 2 * 19 = 38 pixels below the top of the list. A
    // different font or row height changes this number.
    QCOMPARE(w.ListBox1->visualRect(w.ListBox1->currentIndex()).top(), 2 * 19); // rows of 19
    QCOMPARE(h.commands.state.currentSection, QStringLiteral("Fonts"));
    // The parameters keep the order of the file: Title comes before Size, which sorting would
    // swap.
    QCOMPARE(h.commands.state.parameters.lines(),
             QStringList({QStringLiteral("Title=Arial"), QStringLiteral("Size=10")}));
    // A click on a section also selects its first parameter, and that fills the value field and
    // the second part of the header.
    QCOMPARE(w.ListBox2->currentIndex().row(), 0);
    QCOMPARE(w.Edit1->text(), QStringLiteral("Arial"));
    QCOMPARE(headerTexts(w.Header1), QStringList({QStringLiteral("SECTION :  Fonts   "),
                                                  QStringLiteral("PARAM :  Title")}));

    // A section without parameters: the value field and the parameter side stay empty.
    test::clickRow(w.ListBox1, 1);
    QCOMPARE(w.ListBox2->model()->rowCount(), 0);
    QCOMPARE(w.Edit1->text(), QString());
    // With no parameter to name, the header drops to one section. The value field must be emptied
    // as well, or it would still show "Arial" from the click before.
    QCOMPARE(headerTexts(w.Header1), QStringList({QStringLiteral("SECTION :  Empty   ")}));
    QCOMPARE(w.ListBox2->statusTip(), QStringLiteral("[Empty] has { 0 } parameters"));
    // The mouse flag set by the press must be cleared by the release for an empty section too.
    QVERIFY(!h.commands.state.listMouseDown);
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindow::parameterPressShowsItsValue()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.writeIni(QStringLiteral("three.ini"), ThreeKeys));
    TKarven& w = h.window;
    const QPoint at = test::rowCentre(w.ListBox2, 2);
    // Only the press is sent here, to show that the value appears before the button is released.
    // The last two arguments are the button that changed and the buttons held down.
    test::sendMouse(w.ListBox2->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton,
                    Qt::LeftButton);
    QCOMPARE(w.Edit1->text(), QStringLiteral("3"));
    QCOMPARE(h.commands.state.currentParameter, QStringLiteral("third"));
    QCOMPARE(w.Header1->count(), 2);
    QCOMPARE(headerTexts(w.Header1).at(1), QStringLiteral("PARAM :  third"));
    // The flag lasts from the press to the release. leftDragShowsEachValueInTurn() depends on the
    // same span.
    QVERIFY(h.commands.state.listMouseDown);
    // On a release the changed button is the left one, and none is held any longer.
    test::sendMouse(w.ListBox2->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton,
                    Qt::NoButton);
    QVERIFY(!h.commands.state.listMouseDown);
}

void TestMainWindow::leftDragShowsEachValueInTurn()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.writeIni(QStringLiteral("three.ini"), ThreeKeys));
    KarvenListBox* list = h.window.ListBox2;
    QWidget* viewport = list->viewport();

    test::sendMouse(viewport, QEvent::MouseButtonPress, test::rowCentre(list, 0), Qt::LeftButton,
                    Qt::LeftButton);
    // The press itself shows the first value, so the list starts with "1" before the mouse has
    // moved.
    QStringList shown{h.window.Edit1->text()};
    for (int row = 1; row < 3; ++row) {
        // A move has no changed button of its own; the held left button is what makes it a drag.
        test::sendMouse(viewport, QEvent::MouseMove, test::rowCentre(list, row), Qt::NoButton,
                        Qt::LeftButton);
        shown.append(h.window.Edit1->text());
    }
    QCOMPARE(shown, QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QCOMPARE(h.commands.state.currentParameter, QStringLiteral("third"));
    QCOMPARE(list->currentIndex().row(), 2);

    // Moving without the button changes nothing.
    test::sendMouse(viewport, QEvent::MouseButtonRelease, test::rowCentre(list, 2), Qt::LeftButton,
                    Qt::NoButton);
    // Without this the move below would still count as part of the drag.
    QVERIFY(!h.commands.state.listMouseDown);
    // The move goes back to row 0, whose value is "1", so a list that still followed the mouse
    // would be noticed.
    test::sendMouse(viewport, QEvent::MouseMove, test::rowCentre(list, 0), Qt::NoButton,
                    Qt::NoButton);
    QCOMPARE(h.window.Edit1->text(), QStringLiteral("3"));
    QCOMPARE(list->currentIndex().row(), 2);
}

void TestMainWindow::sectionPopupShowsEntriesByList()
{
    WindowHarness h;
    QVERIFY(h.show());
    QMenu* popup = h.window.popup(QStringLiteral("PopupMenu1"));
    // The popup's full set for a file with sections. ShowListofFiles1 also belongs to this popup
    // but is hidden in all three cases, so it is in neither list.
    const QStringList all = {QStringLiteral("RemoveSection1"), QStringLiteral("NewSection1"),
                             QStringLiteral("Sortsections1"),  QStringLiteral("HorizScroll1"),
                             QStringLiteral("Sectionsearch2"), QStringLiteral("Showlog1")};
    // Erasing, sorting and searching are left out for an empty list, while adding a section stays
    // possible.
    const QStringList withoutSections = {
        QStringLiteral("NewSection1"), QStringLiteral("HorizScroll1"), QStringLiteral("Showlog1")};
    auto rightClick = [&](int row) { test::clickRow(h.window.ListBox1, row, Qt::RightButton); };

    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    // Row 1 is [Empty] while [Colors] is selected. Clicking a different row gives the check of the
    // current section below its meaning.
    rightClick(1);
    QVERIFY(popup->isVisible());
    QCOMPARE(visibleEntries(popup), all);
    popup->hide();
    // A right press does not move the selection; the release reloads the selected section.
    QCOMPARE(h.commands.state.currentSection, QStringLiteral("Colors"));

    // A file without sections: the list is empty but enabled.
    h.load(h.copyFixture(QStringLiteral("nosections.ini")));
    // If the list were disabled, it would not take the right click, and a first section could not
    // be added from the popup.
    QVERIFY(h.window.ListBox1->isEnabled());
    // An empty list has no row whose centre could be clicked, so press and release are sent to a
    // fixed point of the viewport.
    test::sendMouse(h.window.ListBox1->viewport(), QEvent::MouseButtonPress, QPoint(20, 10),
                    Qt::RightButton, Qt::RightButton);
    test::sendMouse(h.window.ListBox1->viewport(), QEvent::MouseButtonRelease, QPoint(20, 10),
                    Qt::RightButton, Qt::NoButton);
    QVERIFY(popup->isVisible());
    QCOMPARE(visibleEntries(popup), withoutSections);
    // With no section to count parameters for, the parameter list's hint is a general text.
    QCOMPARE(h.window.ListBox2->statusTip(),
             QStringLiteral("Select parameter to populate value box"));
    popup->hide();

    // And back: the entries hidden for the empty list come back.
    h.load(h.copyFixture(QStringLiteral("lf.ini")));
    rightClick(0);
    QCOMPARE(visibleEntries(popup), all);
    popup->hide();
}

void TestMainWindow::keyboardMovesOnlyTheHighlight()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    TKarven& w = h.window;
    w.ListBox1->setFocus();
    // Focus is granted by the window system and may come later; a key sent too early would test
    // nothing useful.
    QVERIFY(QTest::qWaitFor([&] { return w.ListBox1->hasFocus(); }));
    QTest::keyClick(w.ListBox1, Qt::Key_End);
    // End moves the highlight to the last of three rows, which is [Fonts].
    QCOMPARE(w.ListBox1->currentIndex().row(), 2);
    // Nothing is reloaded until the mouse is used.
    QCOMPARE(h.commands.state.currentSection, QStringLiteral("Colors"));
    QCOMPARE(h.commands.state.parameters.lines(),
             QStringList({QStringLiteral("Border=12"), QStringLiteral("Shadow=8")}));
    // Border=12 belongs to [Colors]: highlight and shown value may differ after a key press.
    QCOMPARE(w.Edit1->text(), QStringLiteral("12"));

    w.ListBox2->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return w.ListBox2->hasFocus(); }));
    QTest::keyClick(w.ListBox2, Qt::Key_Down);
    // Row 1 is Shadow=8, yet the field keeps 12 and the current parameter stays Border. A change
    // that makes the arrow keys load values would break this check.
    QCOMPARE(w.ListBox2->currentIndex().row(), 1);
    QCOMPARE(w.Edit1->text(), QStringLiteral("12"));
    QCOMPARE(h.commands.state.currentParameter, QStringLiteral("Border"));
}

void TestMainWindow::toggleValueOnlyForASwitch_data()
{
    // The tag is the value found on that row of the INI text in the test, so rows and text must be
    // changed together. The rows show that case and short forms count ("TRUE", "n"), while a
    // number such as 2 and a word that only begins like a switch ("offline") do not.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("toggle");
    QTest::newRow("TRUE") << 0 << true;
    QTest::newRow("Tahoma") << 1 << false;
    QTest::newRow("2") << 2 << false;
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
    KarvenListBox* list = h.window.ListBox2;
    QMenu* popup = h.window.popup(QStringLiteral("PopupMenu2"));
    // The left click makes the row current first; the right click then opens the popup for it, and
    // the value of the current row decides whether the toggle entry is shown.
    test::clickRow(list, row);
    test::clickRow(list, row, Qt::RightButton);
    QVERIFY(popup->isVisible());
    QCOMPARE(h.window.action(QStringLiteral("ToggleValue1"))->isVisible(), toggle);
    // Only the toggle entry depends on the value; these six are there for all the rows of the
    // table.
    for (const char* name : {"InsertParameter1", "RemoveParameter1", "SortParameters1",
                             "HorizScroll2", "Sectionsearch1", "Showlog2"})
        QVERIFY2(h.window.action(QString::fromLatin1(name))->isVisible(), name);
    // The entry for the list of files stays hidden here, as its counterpart does in the section
    // popup.
    QVERIFY(!h.window.action(QStringLiteral("ShowFileList1"))->isVisible());
    popup->hide();
}

// ---- the value field ----------------------------------------------------------------------

void TestMainWindow::valueFieldColourFollowsFocus()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    QLineEdit* edit = h.window.Edit1;
    edit->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    // Red marks the field while it has the focus, and black is back once the focus has gone to
    // another control.
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(255, 0, 0));
    h.window.ListBox1->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return !edit->hasFocus(); }));
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::black));
}

void TestMainWindow::typingAndEnterPostTheValue()
{
    WindowHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    QLineEdit* edit = h.window.Edit1;
    edit->setFocus();
    // The loaded value is 12. With it selected, the typed text replaces it; otherwise the result
    // would be a mix of old and new digits.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("44"));
    // The pending value follows the field with each key, without Enter: "44" after typing, "4"
    // after the backspace.
    QCOMPARE(h.commands.state.pendingValue, QStringLiteral("44"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(h.commands.state.pendingValue, QStringLiteral("4"));

    // Enter asks at once, so both replies must be waiting: Yes to the question, then an empty
    // reply for the comment.
    h.prompts.answer(Answer::Yes).comment(CommentReply{}); // no comment line
    QTest::keyClick(edit, Qt::Key_Return);
    // The question quotes the section, the parameter and the new value, so the user's answer
    // refers to exactly what will be written.
    QCOMPARE(h.prompts.texts(),
             QStringList({QStringLiteral(
                 "Post Changes to Section:[Colors]  Param: (Border) New Value = <4>?")}));
    // A new ProfileFile reads the value back from the file, so the check covers the file itself
    // and not just the window's state.
    QCOMPARE(ProfileFile(path).readString(QStringLiteral("Colors"), QStringLiteral("Border"), {}),
             QStringLiteral("4"));
    QCOMPARE(h.prompts.problems(), QStringList());
}

// ---- the divider --------------------------------------------------------------------------

void TestMainWindow::dividerDrag_data()
{
    // The new width is 280 plus the movement, kept between 20 and 616. So -180 gives 100 and 120
    // gives 400, while -400 would give -120 and is raised to 20, and 1000 would give 1280 and is
    // lowered to 616.
    QTest::addColumn<int>("moveBy");    // from the divider's left edge
    QTest::addColumn<int>("leftWidth"); // afterwards; the designed width is 280
    QTest::newRow("narrower") << -180 << 100;
    QTest::newRow("wider") << 120 << 400;
    QTest::newRow("past the left edge") << -400 << 20;
    // The upper limit is the window's width of 640 less 24. The subtraction binds tighter than <<,
    // so the column receives 616.
    QTest::newRow("past the right edge") << 1000 << 640 - 24;
}

void TestMainWindow::dividerDrag()
{
    QFETCH(int, moveBy);
    QFETCH(int, leftWidth);
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    TKarven& w = h.window;
    // The numbers in the table hold only for these starting values, so they are checked before the
    // drag.
    QCOMPARE(w.centralWidget()->width(), 640);
    QCOMPARE(w.DividerPanel->x(), 280);

    // The press is at x = 1 inside the divider. This offset is not taken off later: a move to -180
    // is expected to give exactly 280 - 180 = 100.
    test::sendMouse(w.DividerPanel, QEvent::MouseButtonPress, QPoint(1, 5), Qt::LeftButton,
                    Qt::LeftButton);
    QVERIFY(w.CursorPanel->isVisible());
    // Mouse positions are relative to the divider, which stays at 280 while the line moves. That
    // is why the table counts from the divider's left edge, and why the position may be negative.
    test::sendMouse(w.DividerPanel, QEvent::MouseMove, QPoint(moveBy, 5), Qt::NoButton,
                    Qt::LeftButton);
    QCOMPARE(w.CursorPanel->x(), leftWidth);
    QCOMPARE(w.LeftPanel->width(), 280); // only the line moves while dragging
    test::sendMouse(w.DividerPanel, QEvent::MouseButtonRelease, QPoint(moveBy, 5), Qt::LeftButton,
                    Qt::NoButton);
    QVERIFY(!w.CursorPanel->isVisible());
    // The panels take their new widths from the layout, which may run after the release has
    // returned.
    QVERIFY(QTest::qWaitFor([&] { return w.LeftPanel->width() == leftWidth; }));
    // The drag shares out the width between the two sides and must not make the window itself
    // wider.
    QCOMPARE(w.width(), 640);
    QCOMPARE(w.ListBox1->width(), leftWidth);
    QCOMPARE(w.Header1->sectionSize(0), leftWidth + 6);
    // bounds() must report the new width too, not only the visible panel.
    QCOMPARE(w.bounds().leftWidth, leftWidth);
}

// ---- horizontal scrolling ----------------------------------------------------------------

void TestMainWindow::horizScroll_data()
{
    // The tag is the menu entry and the column is the list it acts on, so a swapped pair of
    // entries would be noticed.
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
    auto* box = h.window.findChild<KarvenListBox*>(list);
    QAction* item = h.window.action(QString::fromLatin1(QTest::currentDataTag()));
    QScrollBar* bar = box->horizontalScrollBar();
    // The bar starts hidden, so the later check that it is visible shows the effect of the entry.
    QVERIFY(!bar->isVisible());

    item->trigger();
    QVERIFY(item->isChecked());
    // Switched on, the contents count as twice the list's width whatever the texts measure: a list
    // 280 wide gets an extent of 560.
    QCOMPARE(box->horizontalExtent(), 2 * box->width());
    QVERIFY(QTest::qWaitFor([&] { return bar->isVisible(); }));
    // The bar's range is the part of the extent that does not fit in the viewport. It is read
    // after the wait, when the layout has settled.
    QCOMPARE(bar->maximum(), 2 * box->width() - box->viewport()->width());
    item->trigger();
    QVERIFY(!item->isChecked());
    // An extent of 0 means no scrolling, and the bar goes away again.
    QCOMPARE(box->horizontalExtent(), 0);
    QVERIFY(QTest::qWaitFor([&] { return !bar->isVisible(); }));
}

// ---- sorting ------------------------------------------------------------------------------

void TestMainWindow::sortingFromMenuButtonAndPopup()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    TKarven& w = h.window;
    const QStringList sorted = {QStringLiteral("[Colors]"), QStringLiteral("[Empty]"),
                                QStringLiteral("[Fonts]")};
    const QStringList fileOrder = {QStringLiteral("[Colors]"), QStringLiteral("[Fonts]"),
                                   QStringLiteral("[Empty]")};
    QMenu* popup = w.popup(QStringLiteral("PopupMenu1"));
    // Opens the popup with a right click before reading its check mark, and hides it again so that
    // the next click reaches the list and not the menu.
    auto popupCheck = [&] {
        test::clickRow(w.ListBox1, 0, Qt::RightButton);
        const bool checked = w.action(QStringLiteral("Sortsections1"))->isChecked();
        popup->hide();
        return checked;
    };
    // Sections are sorted from the start, so the first trigger switches sorting off. The three
    // ways in are then used in turn: the menu switches it off, the button on, the popup entry off
    // again.
    QCOMPARE(h.commands.state.sections.lines(), sorted);
    QVERIFY(w.action(QStringLiteral("SortLists1"))->isChecked());
    QVERIFY(popupCheck());

    w.action(QStringLiteral("SortLists1"))->trigger();
    // Switching off brings back the order of the file, not just the end of further sorting:
    // [Fonts] returns to its place before [Empty].
    QCOMPARE(h.commands.state.sections.lines(), fileOrder);
    QVERIFY(!w.action(QStringLiteral("SortLists1"))->isChecked());
    QVERIFY(!popupCheck());

    QToolButton* s = w.button(QStringLiteral("SpeedButton7"));
    QTest::mouseClick(s, Qt::LeftButton);
    QCOMPARE(h.commands.state.sections.lines(), sorted);
    QVERIFY(w.action(QStringLiteral("SortLists1"))->isChecked());
    // The button works like a push button; whether sorting is on is shown by the menu's check
    // mark.
    QVERIFY(!s->isDown());
    QVERIFY(popupCheck());

    // The entry is triggered directly. It must change the same setting as the menu item, whose
    // check mark is read next.
    w.action(QStringLiteral("Sortsections1"))->trigger();
    QCOMPARE(h.commands.state.sections.lines(), fileOrder);
    QVERIFY(!w.action(QStringLiteral("SortLists1"))->isChecked());
    QVERIFY(!popupCheck());
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindow::sortedParametersStaySortedAfterResize()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.writeIni(QStringLiteral("unsorted.ini"), Unsorted));
    TKarven& w = h.window;
    const QStringList fileOrder = {QStringLiteral("zeta=1"), QStringLiteral("alpha=2"),
                                   QStringLiteral("mid=3")};
    const QStringList sorted = {QStringLiteral("alpha=2"), QStringLiteral("mid=3"),
                                QStringLiteral("zeta=1")};
    // Unlike the sections, the parameters start in the order of the file.
    QCOMPARE(h.commands.state.parameters.lines(), fileOrder);
    QVERIFY(!w.action(QStringLiteral("SortParameterList1"))->isChecked());

    QTest::mouseClick(w.button(QStringLiteral("SpeedButton12")), Qt::LeftButton);
    QCOMPARE(h.commands.state.parameters.lines(), sorted);
    QVERIFY(w.action(QStringLiteral("SortParameterList1"))->isChecked());

    // A resize must not put the list back into file order. The wait makes sure the new size has
    // been taken on before the order is compared.
    w.resize(700, 480);
    QVERIFY(QTest::qWaitFor([&] { return w.width() == 700; }));
    QCOMPARE(h.commands.state.parameters.lines(), sorted);
    // The flag is checked beside the lines: the list must still know that it is sorted, not merely
    // happen to be in that order.
    QVERIFY(h.commands.state.parameters.isSorted());

    // The popup entry and the menu item run the same switch.
    test::clickRow(w.ListBox2, 0, Qt::RightButton);
    QVERIFY(w.action(QStringLiteral("SortParameters1"))->isChecked());
    w.popup(QStringLiteral("PopupMenu2"))->hide();
    w.action(QStringLiteral("SortParameters1"))->trigger();
    QVERIFY(!w.action(QStringLiteral("SortParameterList1"))->isChecked());
    QCOMPARE(h.commands.state.parameters.lines(), fileOrder);
    // The same again with sorting off: this resize must not sort the list or bring back the sorted
    // lines.
    w.resize(640, 432);
    QVERIFY(QTest::qWaitFor([&] { return w.width() == 640; }));
    QCOMPARE(h.commands.state.parameters.lines(), fileOrder);
    QCOMPARE(h.prompts.problems(), QStringList());
}

// ---- the memo and the Edit menu ------------------------------------------------------------

void TestMainWindow::resetHidesAndEmptiesTheMemo()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    TKarven& w = h.window;
    // The test puts the report lines into the state itself; showing the memo then copies them into
    // the widget.
    h.commands.state.memo = {QStringLiteral("File: crlf.ini"), QStringLiteral("Sections: 3")};
    w.action(QStringLiteral("ShowMemo"))->trigger();
    QVERIFY(w.Memo1->isVisible());
    // The memo takes the place of the parameter list, so exactly one of the two is visible.
    QVERIFY(!w.ListBox2->isVisible());
    QVERIFY(w.action(QStringLiteral("ShowMemo"))->isChecked());
    QCOMPARE(w.Memo1->toPlainText(), QStringLiteral("File: crlf.ini\nSections: 3"));

    w.action(QStringLiteral("Reset1"))->trigger();
    // Reset must undo four things together: it hides the memo, empties it, clears the check mark
    // and brings the parameter list back.
    QVERIFY(!w.Memo1->isVisible());
    QCOMPARE(w.Memo1->toPlainText(), QString());
    QVERIFY(!w.action(QStringLiteral("ShowMemo"))->isChecked());
    QVERIFY(w.ListBox2->isVisible());
}

void TestMainWindow::memoDoubleClickHidesIt()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    TKarven& w = h.window;
    h.commands.state.memo = {QStringLiteral("a line")};
    w.action(QStringLiteral("ShowMemo"))->trigger();
    QVERIFY(w.Memo1->isVisible());
    // The event goes to the viewport, the child widget of a text edit that receives the mouse.
    QTest::mouseDClick(w.Memo1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!w.Memo1->isVisible());
    // The menu's check mark must follow when the memo is hidden in another way than by the menu.
    QVERIFY(!w.action(QStringLiteral("ShowMemo"))->isChecked());
    QCOMPARE(w.Memo1->toPlainText(), QStringLiteral("a line")); // hiding keeps the lines
}

void TestMainWindow::memoPopupEnablesByLines()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    TKarven& w = h.window;
    QMenu* popup = w.popup(QStringLiteral("PopupMenu3"));
    QAction* print = w.action(QStringLiteral("Print3"));
    QAction* clear = w.action(QStringLiteral("Clear"));
    w.action(QStringLiteral("ShowMemo"))->trigger();
    // The signal is emitted directly, which stands for a right click on the memo at that point.
    Q_EMIT w.Memo1->customContextMenuRequested(QPoint(10, 10));
    QVERIFY(popup->isVisible());
    // The memo is shown but has no lines, so there is nothing to print or to clear.
    QVERIFY(!print->isEnabled());
    QVERIFY(!clear->isEnabled());
    popup->hide();

    h.commands.state.memo = {QStringLiteral("a line")};
    // The state was changed behind the window's back, so refresh() is needed to bring the line
    // into the window.
    w.refresh();
    // The popup is opened a second time because its entries are checked against the memo's lines
    // as they are then.
    Q_EMIT w.Memo1->customContextMenuRequested(QPoint(10, 10));
    QVERIFY(print->isEnabled());
    QVERIFY(clear->isEnabled());
    popup->hide();
    clear->trigger();
    QCOMPARE(w.Memo1->toPlainText(), QString());
    // Both copies must be empty, the widget's text and the state's lines; otherwise a later
    // refresh would bring the old text back.
    QCOMPARE(h.commands.state.memo, QStringList());
    QVERIFY(w.Memo1->isVisible()); // clearing does not hide it
}

void TestMainWindow::editMenu_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("focus");
    // For the two lists the last column is not compared with the focused control. There editMenu()
    // checks that the value field still holds "Arial".
    QTest::addColumn<QString>("clipboard"); // afterwards
    QTest::addColumn<QString>("field");     // the focused field's text afterwards
    // The value field holds "Arial" selected whole; the memo "memo text" selected whole;
    // the clipboard holds "before".
    QTest::newRow("copy in the section list") << "Cut1"
                                              << "ListBox1"
                                              << "before"
                                              << "";
    // With the focus in a list the entries do nothing: the clipboard keeps "before", although the
    // value field has selected text that could have been taken by mistake.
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
    // The whole value is selected, so pasting replaces "Arial" and does not insert beside it.
    QTest::newRow("paste in the value field") << "Paste1"
                                              << "Edit1"
                                              << "before"
                                              << "before";
    // Delete differs from cut in the clipboard alone: the field is emptied in both cases, but here
    // "before" stays.
    QTest::newRow("delete in the value field") << "Delete1"
                                               << "Edit1"
                                               << "before"
                                               << "";
    QTest::newRow("copy in the memo") << "Cut1"
                                      << "Memo1"
                                      << "memo text"
                                      << "memo text";
    QTest::newRow("cut in the memo") << "Cut2"
                                     << "Memo1"
                                     << "memo text"
                                     << "";
}

void TestMainWindow::editMenu()
{
    QFETCH(QString, item);
    QFETCH(QString, focus);
    QFETCH(QString, clipboard);
    QFETCH(QString, field);
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    TKarven& w = h.window;
    test::clickRow(w.ListBox1, 2); // [Fonts], Title=Arial
    QCOMPARE(w.Edit1->text(), QStringLiteral("Arial"));
    // The memo must be filled and visible before it can hold a selection and take the focus
    // further down.
    if (focus == u"Memo1") {
        h.commands.state.memo = {QStringLiteral("memo text")};
        w.action(QStringLiteral("ShowMemo"))->trigger();
        w.Memo1->selectAll();
    }
    // The value field is selected in all rows, also when another control is tested, so that an
    // entry acting on the wrong control shows up.
    w.Edit1->selectAll();
    // A known text makes an unchanged clipboard recognisable, and it removes what an earlier row
    // left there.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QWidget* target = w.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    // The Edit entries act on the control that has the focus, so the trigger must wait until the
    // focus has really arrived.
    QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == target; }));

    w.action(item)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    if (focus == u"Edit1") {
        QCOMPARE(w.Edit1->text(), field);
        // A change made through the menu must reach the pending value just as typing does;
        // otherwise Enter would post the old text.
        QCOMPARE(h.commands.state.pendingValue, field);
    } else if (focus == u"Memo1") {
        QCOMPARE(w.Memo1->toPlainText(), field);
    } else {
        QCOMPARE(w.Edit1->text(), QStringLiteral("Arial"));
    }
}

// ---- hints --------------------------------------------------------------------------------

void TestMainWindow::fontsChangeTheWindowFont()
{
    WindowHarness h;
    QVERIFY(h.show());
    TKarven& w = h.window;
    QCOMPARE(w.font().pixelSize(), 17); // as designed
    // Two replies for the two triggers below: a font of 21 pixels first, then no value, which
    // stands for a cancelled dialog.
    h.prompts.font(FontSpec{QStringLiteral("DejaVu Serif"), -1, 21}).font(std::nullopt);
    w.action(QStringLiteral("Fonts1"))->trigger();
    QCOMPARE(w.font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(w.font().pixelSize(), 21);
    // The list is given no font in this test, yet it has to follow the window's.
    QCOMPARE(w.ListBox1->font().pixelSize(), 21);
    // The value field takes it at the next paint.
    w.update();
    QVERIFY(QTest::qWaitFor([&] { return w.Edit1->font().pixelSize() == 21; }));

    // Cancelled, the font stays.
    w.action(QStringLiteral("Fonts1"))->trigger();
    QCOMPARE(w.font().pixelSize(), 21);
    // Two events prove that the second trigger did ask, so the unchanged font comes from the
    // cancelled dialog and not from a missing one.
    QCOMPARE(h.prompts.events().size(), 2);
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindow::statusTipReachesTheStatusBar()
{
    WindowHarness h;
    QVERIFY(h.show());
    // The event is sent to the window itself first, to check the way to the label apart from the
    // controls that normally cause it.
    QStatusTipEvent tip(QStringLiteral("a long hint"));
    QApplication::sendEvent(&h.window, &tip);
    QCOMPARE(h.window.StatusLabel->text(), QStringLiteral("a long hint"));

    // The mouse entering a tool button shows the long part of its hint.
    QEvent enter(QEvent::Enter);
    // An Enter event is made by hand, so the test does not depend on where the real mouse pointer
    // is.
    QApplication::sendEvent(h.window.button(QStringLiteral("OpenBtn")), &enter);
    QCOMPARE(h.window.StatusLabel->text(), QStringLiteral("Open a program initialization file"));

    // A menu item that the mouse rests on does the same, through the menu bar.
    QMenuBar* bar = h.window.menuBar();
    QMenu* file = bar->actions().at(0)->menu();
    // The menu is opened with a click on the centre of its title. It has to be visible before an
    // entry in it can be made active.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(0)).center());
    QVERIFY(QTest::qWaitFor([&] { return file->isVisible(); }));
    // Making an entry active stands for the mouse resting on it; the entry's status tip then
    // replaces the button's text from above.
    file->setActiveAction(h.window.action(QStringLiteral("OpenItem")));
    QCOMPARE(h.window.StatusLabel->text(), QStringLiteral("Open a file"));
    file->hide();
}

void TestMainWindow::toolTipsFollowHints()
{
    WindowHarness h;
    const struct
    {
        const char* name;
        const char* shortHint;
    } buttons[] = {{"OpenBtn", "Open Ini File"},
                   {"ExitBtn", "Exit"},
                   {"SpeedButton7", "Sort  Sections"},
                   {"SpeedButton16", "Calendar"},
                   {"SpeedButton1", "Help"}};
    // Hints start switched off, so the same buttons must have no balloon here and have one after
    // the refresh.
    for (const auto& b : buttons)
        QCOMPARE(h.window.button(QString::fromLatin1(b.name))->toolTip(), QString());
    // The switch is set directly in the state, and refresh() is what hands the texts to the
    // widgets.
    h.commands.state.hintsOn = true;
    h.window.refresh();
    for (const auto& b : buttons)
        QCOMPARE(h.window.button(QString::fromLatin1(b.name))->toolTip(),
                 QString::fromLatin1(b.shortHint));
    // The section list never shows a balloon, the parameter list does.
    QCOMPARE(h.window.ListBox1->toolTip(), QString());
    QCOMPARE(h.window.ListBox2->toolTip(), QStringLiteral("Click to select parameter"));
}

// ---- switches and closing -----------------------------------------------------------------

void TestMainWindow::logErrorsAndSaveSettingsToggle()
{
    WindowHarness h;
    QAction* logErrors = h.window.action(QStringLiteral("LogErrors1"));
    QAction* saveSettings = h.window.action(QStringLiteral("SaveSettingsonExit1"));
    // The starting value is read and not assumed; the checks below then hold for either value.
    const bool errorsAtStart = h.commands.errors.showExcep();
    QCOMPARE(logErrors->isChecked(), errorsAtStart);
    QVERIFY(!saveSettings->isChecked());

    logErrors->trigger();
    QCOMPARE(h.commands.errors.showExcep(), !errorsAtStart);
    QCOMPARE(logErrors->isChecked(), !errorsAtStart);
    // Two triggers bring the switch back to its first value, which shows that the entry toggles
    // and does not merely set. After both steps the program's value and the check mark must agree.
    logErrors->trigger();
    QCOMPARE(h.commands.errors.showExcep(), errorsAtStart);
    QCOMPARE(logErrors->isChecked(), errorsAtStart);

    saveSettings->trigger();
    QVERIFY(h.commands.state.saveSettingsOnExit);
    QVERIFY(saveSettings->isChecked());
    saveSettings->trigger();
    QVERIFY(!h.commands.state.saveSettingsOnExit);
    QVERIFY(!saveSettings->isChecked());
}

void TestMainWindow::closeWritesTheSettingsSwitch_data()
{
    // The four rows combine whether a settings file exists with whether saving on exit is on. The
    // message contains %1 because the settings folder is known only when the test runs.
    QTest::addColumn<bool>("settingsFileExists");
    QTest::addColumn<bool>("saveOnExit");
    QTest::addColumn<QString>("switchAfter"); // [Session] Settings; empty: no file
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("switch off") << true << false << "False" << QStringList();
    QTest::newRow("switch on") << true << true << "True" << QStringList();
    QTest::newRow("no settings file") << false << false << "" << QStringList();
    // Closing must still succeed when the settings should be saved but there is no file: the user
    // gets this message, and no file is created.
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
    // The file starts with Settings=True, so in the "switch off" row the expected "False" can only
    // come from closing the window.
    if (settingsFileExists)
        test::writeBytes(settings, "[KARVEN]\nCreator=KARVEN\n[Session]\nSettings=True\n");
    // Set in the state before the window is shown, so that closing sees the row's value.
    h.commands.state.saveSettingsOnExit = saveOnExit;
    QVERIFY(h.show());

    h.window.action(QStringLiteral("ExitItem"))->trigger();
    QVERIFY(!h.window.isVisible());
    // Fills in this run's settings folder; a row without messages has nothing to fill.
    for (QString& m : messages)
        m = m.arg(h.paths.settingsFolder);
    QCOMPARE(h.prompts.texts(), messages);
    // Closing neither creates nor removes the settings file.
    QCOMPARE(QFileInfo::exists(settings), settingsFileExists);
    if (settingsFileExists) {
        // The object is created after the window has closed, so it reads what closing has written.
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
    // The fragment is the place in the help file that must be open. The two lists and the value
    // field share one, the memo has its own, and the menu entry leads to the contents.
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
    // The viewer is a local object of the test and the window is given only its address, so the
    // window must not delete it. Being declared after the harness, it is destroyed before it.
    HelpViewer help(h.paths.helpFile());
    h.window.setHelpViewer(&help);
    QVERIFY(h.show());
    h.load(h.copyFixture(QStringLiteral("crlf.ini")));
    // The memo is hidden at first, and a hidden widget cannot take the focus.
    if (focus == u"Memo1")
        h.window.action(QStringLiteral("ShowMemo"))->trigger();

    // An empty name means that the menu entry is used; the other rows press F1 in the named
    // control, so the focus has to be there first.
    if (focus.isEmpty()) {
        h.window.action(QStringLiteral("Contents1"))->trigger();
    } else {
        QWidget* target = h.window.findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == target; }));
        QTest::keyClick(target, Qt::Key_F1);
    }
    QVERIFY(help.isVisible());
    // The fragment is the part of the address after "#". The file is compared separately below, so
    // a right place in a wrong file would also fail.
    QCOMPARE(help.browser()->source().fragment(), fragment);
    QCOMPARE(help.browser()->source().toLocalFile(), h.paths.helpFile());
}

// Supplies main() with an application object that widgets need. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_sdimain.moc"
