/*
 * Checks that menu entries, tool buttons and a few other windows carry the expected theme icons,
 * and that Karven's own drawings behind such names can be rendered. initTestCase() first shuts out
 * the machine's themes, so a name has to be answered by the built-in set. The tables pair pointers
 * to members with icon names, and their row names double as the object names of the controls. Each
 * window test builds a fresh harness and looks its control up there, and drawsSomething() tells an
 * icon with a picture from one that has only a name.
 */
#include "windowharness.h"
#include "windows/icons.h"
#include "windows/logviewer.h"
#include "windows/tools/calendarwindow.h"

#include <QDirIterator>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

using ActionMember = QAction* MainActions::*;
using ButtonMember = QToolButton* MainButtons::*;
// QTest::addColumn() and QFETCH store values by their meta type, so the two pointer-to-member
// types have to be declared before the tables can hold them.
Q_DECLARE_METATYPE(ActionMember)
Q_DECLARE_METATYPE(ButtonMember)

namespace {

// Some pixel of the icon is drawn at that size.
bool drawsSomething(const QImage& image)
{
    // Stops at the first pixel that is not fully transparent. A null image has no rows, so it
    // counts as drawing nothing.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// Renders at 16 by 16 pixels. An icon without a picture gives a null pixmap, which the overload
// above answers with false.
bool drawsSomething(const QIcon& icon)
{
    return drawsSomething(icon.pixmap(QSize(16, 16)).toImage());
}

// Every entry of a menu and of its submenus, separators included.
void collectEntries(const QMenu* menu, QList<QAction*>& entries)
{
    // An entry that opens a submenu is added itself before the entries below it, so it has to have
    // an icon as well.
    for (QAction* action : menu->actions()) {
        entries.append(action);
        if (action->menu())
            collectEntries(action->menu(), entries);
    }
}

// Where the drawings lie in the program's resources; fallbackIcons_data() makes one test row for
// each file below it.
const QString FallbackThemePath = u":/icons/karven-fallback"_s;

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        // Only Karven's own set may answer: no folder holding the machine's themes is searched,
        // and the theme asked for does not exist.
        QIcon::setThemeSearchPaths({m_noThemes.path()});
        installIcons();
        // Chosen after installIcons(), so this name holds whatever theme that call may select.
        QIcon::setThemeName(u"no-such-theme"_s);
    }

    void menuItems_data();
    void menuItems();
    void everyEntryOfTheMainWindowHasAnIcon();
    void toolButtons_data();
    void toolButtons();
    void buttonsThatLookAlikeAreToldApart();
    void otherWindows();

    void fallbackIcons_data();
    void fallbackIcons();
    void applicationIcon();
    void desktopEntryNamesTheProgram();

private:
    // Stays empty and serves as the only theme search path. As a member it lasts as long as the
    // test object, so the path remains valid for each test.
    test::TempDir m_noThemes;
};

// ---- the main window ------------------------------------------------------------------------

void TestIcons::menuItems_data()
{
    QTest::addColumn<ActionMember>("action");
    // An empty name means that the entry must have no icon at all.
    QTest::addColumn<QString>("icon");
    using A = MainActions;
    // Pointers to members let the table be filled without a window; menuItems() applies them to
    // the harness it builds for the row. The row's name must be the action's object name, because
    // the test compares the two.
    auto row = [](const char* name, ActionMember action, const char* icon) {
        QTest::newRow(name) << action << QString::fromLatin1(icon);
    };
    // File
    row("OpenItem", &A::open, "document-open");
    row("Findfile1", &A::openAndSearch, "karven-search-file");
    row("FileStringSearch1", &A::multiFileSearch, "system-search");
    row("ScanFiles1", &A::searchCurrentFile, "edit-find");
    row("forSection1", &A::searchForSection, "edit-find");
    row("forParameter1", &A::searchForParameter, "edit-find");
    row("EntireFile1", &A::searchEntireFile, "edit-find");
    row("SendCurrentFile1", &A::sendFile, "mail-send");
    row("Filemanagement1", &A::fileManagement, "system-file-manager");
    row("PurgeLogfilecurrent1", &A::purgeLogOfFile, "edit-clear");
    row("DeleteLogfile1", &A::purgeLogOfAllFiles, "edit-delete");
    row("CheckFile", &A::checkFile, "tools-check-spelling");
    row("FixFile", &A::repairFile, "edit-find-replace");
    row("Deletecurrentfile1", &A::deleteFile, "user-trash");
    row("Print2", &A::printMenu, "document-print");
    row("PrintSectionContents1", &A::printSectionContents, "document-print");
    row("PrintAllSections1", &A::printAllSections, "document-print");
    row("Print1", &A::printFile, "document-print");
    row("PrintLogfile1", &A::printLog, "document-print");
    row("PrintScreen1", &A::printScreen, "document-print");
    row("PrinterSetup1", &A::printerSetup, "printer");
    row("Reset1", &A::reset, "view-refresh");
    row("ExitItem", &A::exit, "application-exit");
    // Edit; the menu bar's titles show their captions, never an icon.
    row("Edit2", &A::editMenu, "");
    row("Undo1", &A::undo, "edit-undo");
    row("Redo1", &A::redo, "edit-redo");
    // The object names do not follow the members here: "Cut2" is the cut action and "Cut1" the
    // copy action.
    row("Cut2", &A::cut, "edit-cut");
    row("Cut1", &A::copy, "edit-copy");
    row("Paste1", &A::paste, "edit-paste");
    row("Delete1", &A::deleteSelection, "edit-delete");
    // Options
    row("SortLists1", &A::sortSections, "karven-sort-sections");
    row("SortParameterList1", &A::sortParameters, "karven-sort-parameters");
    row("Fonts1", &A::fonts, "preferences-desktop-font");
    row("Preferences1", &A::preferences, "preferences-system");
    row("SaveSettingsonExit1", &A::saveSettingsOnExit, "document-save");
    // Windows
    row("Windows1", &A::windowsMenu, "");
    row("Karven1", &A::showLog, "text-x-generic");
    row("Files1", &A::resultList, "folder");
    row("ShowMemo", &A::showReport, "dialog-information");
    // Help
    row("Contents1", &A::helpContents, "help-contents");
    row("About1", &A::about, "help-about");
    row("Info1", &A::fileInfo, "document-properties");
    row("SystemInfo1", &A::systemInfo, "utilities-system-monitor");
    row("Calendar1", &A::calendar, "x-office-calendar");
    row("LogErrors1", &A::logErrors, "dialog-error");
    // The section list's popup
    row("RemoveSection1", &A::sectionsErase, "list-remove");
    row("NewSection1", &A::sectionsAdd, "list-add");
    row("Sortsections1", &A::sectionsSort, "karven-sort-sections");
    row("HorizScroll1", &A::sectionsHorizScroll, "go-next");
    row("Sectionsearch2", &A::sectionsStringSearch, "edit-find");
    row("Showlog1", &A::sectionsShowLog, "text-x-generic");
    row("ShowListofFiles1", &A::sectionsResultList, "folder");
    // The parameter list's popup
    row("ToggleValue1", &A::parametersToggleValue, "object-flip-horizontal");
    row("InsertParameter1", &A::parametersInsert, "list-add");
    row("RemoveParameter1", &A::parametersDelete, "list-remove");
    row("SortParameters1", &A::parametersSort, "karven-sort-parameters");
    row("HorizScroll2", &A::parametersHorizScroll, "go-next");
    row("Sectionsearch1", &A::parametersStringSearch, "edit-find");
    row("Showlog2", &A::parametersShowLog, "text-x-generic");
    row("ShowFileList1", &A::parametersResultList, "folder");
    // The report text's popup
    row("Print3", &A::reportPrint, "document-print");
    row("Clear", &A::reportClear, "edit-clear");
}

void TestIcons::menuItems()
{
    QFETCH(ActionMember, action);
    QFETCH(QString, icon);
    WindowHarness h;
    // Applies the row's pointer to member to the actions of this window.
    const QAction* item = h.window.actions().*action;
    QVERIFY(item);
    // Ties the row to its action: a row with the wrong member fails here and not with a misleading
    // icon error.
    QCOMPARE(item->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    if (icon.isEmpty()) {
        QVERIFY(item->icon().isNull());
        return;
    }
    // The name shows that the right icon was chosen, the drawing that the built-in set really has
    // a picture for it.
    QCOMPARE(item->icon().name(), icon);
    QVERIFY(drawsSomething(item->icon()));
    // A switch shows its check mark in the menu instead.
    QCOMPARE(item->isIconVisibleInMenu(), !item->isCheckable());
}

// Walks what the user can reach, so an entry added later without an icon is caught too.
void TestIcons::everyEntryOfTheMainWindowHasAnIcon()
{
    WindowHarness h;
    QList<QAction*> entries;
    for (QAction* title : h.window.menuBar()->actions()) {
        // The titles are checked for having no icon and are not collected; only what lies in their
        // menus goes into the list.
        QVERIFY2(title->icon().isNull(), qPrintable(title->text()));
        collectEntries(title->menu(), entries);
    }
    const MainPopups& popups = h.window.popups();
    for (const QMenu* popup : {popups.sections, popups.parameters, popups.report})
        collectEntries(popup, entries);
    // Guards the loop below, which would pass without checking anything if the walk found no
    // entries.
    QVERIFY(entries.size() > 60);
    for (const QAction* entry : entries) {
        if (!entry->isSeparator())
            QVERIFY2(drawsSomething(entry->icon()), qPrintable(entry->objectName()));
    }
    // Reached through the actions and not through the menu walk, so the check does not depend on
    // whether these entries are in a menu at the moment.
    for (const QAction* recent : h.window.actions().recentFiles)
        QCOMPARE(recent->icon().name(), u"document-open-recent"_s);
}

void TestIcons::toolButtons_data()
{
    QTest::addColumn<ButtonMember>("button");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("entry"); // the menu item or popup entry that shares its icon
    using B = MainButtons;
    // As in the menu table, the row's name is the control's object name. The last argument is the
    // object name of an action, the same one that names its row in menuItems_data().
    auto row = [](const char* name, ButtonMember button, const char* icon, const char* entry) {
        QTest::newRow(name) << button << QString::fromLatin1(icon) << QString::fromLatin1(entry);
    };
    row("OpenBtn", &B::open, "document-open", "OpenItem");
    row("ExitBtn", &B::exit, "application-exit", "ExitItem");
    row("SpeedButton15", &B::multiFileSearch, "system-search", "FileStringSearch1");
    row("SpeedButton10", &B::openAndSearch, "karven-search-file", "Findfile1");
    // No entry is named here, and toolButtons() then skips the comparison with a menu item.
    row("SaveBtn", &B::save, "document-save", "");
    row("SpeedButton7", &B::sortSections, "karven-sort-sections", "SortLists1");
    row("SpeedButton12", &B::sortParameters, "karven-sort-parameters", "SortParameterList1");
    row("SpeedButton8", &B::stringSearch, "edit-find", "Sectionsearch2");
    row("SpeedButton6", &B::showLog, "text-x-generic", "Karven1");
    row("SpeedButton14", &B::resultList, "folder", "Files1");
    row("SpeedButton9", &B::customProgram, "system-run", "");
    row("SpeedButton11", &B::sendFile, "mail-send", "SendCurrentFile1");
    row("SpeedButton16", &B::calendar, "x-office-calendar", "Calendar1");
    row("SpeedButton13", &B::systemInfo, "utilities-system-monitor", "SystemInfo1");
    row("SpeedButton1", &B::help, "help-contents", "Contents1");
    // Hidden; the popup entries click them.
    row("SpeedButton3", &B::addSection, "list-add", "NewSection1");
    row("SpeedButton2", &B::eraseSection, "list-remove", "RemoveSection1");
    row("SpeedButton5", &B::addParameter, "list-add", "InsertParameter1");
    row("SpeedButton4", &B::deleteParameter, "list-remove", "RemoveParameter1");
}

void TestIcons::toolButtons()
{
    QFETCH(ButtonMember, button);
    QFETCH(QString, icon);
    QFETCH(QString, entry);
    WindowHarness h;
    const QToolButton* b = h.window.buttons().*button;
    QVERIFY(b);
    QCOMPARE(b->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(b->icon().name(), icon);
    QVERIFY(drawsSomething(b->icon()));
    // The icon is what the button shows, not its text.
    QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // Keeps button and menu entry in step: if only one of them gets a new icon, this comparison
    // fails.
    if (!entry.isEmpty())
        QCOMPARE(h.window.findChild<QAction*>(entry)->icon().name(), icon);
}

// The tool bar's neighbours that do different things draw different pictures: the two sorts,
// and the three searches (in the lists, in one file, in many files).
void TestIcons::buttonsThatLookAlikeAreToldApart()
{
    WindowHarness h;
    const MainButtons& b = h.window.buttons();
    // One pair for the two sorts, then each combination of the three searches. A further search
    // button would need a pair with each of the others.
    const std::pair<const QToolButton*, const QToolButton*> pairs[] = {
        {b.sortSections, b.sortParameters},
        {b.openAndSearch, b.stringSearch},
        {b.openAndSearch, b.multiFileSearch},
        {b.stringSearch, b.multiFileSearch},
    };
    for (const auto& [one, other] : pairs) {
        // Both sizes are compared, because details that tell two drawings apart at 24 pixels can
        // vanish at 16.
        for (const int size : {16, 24}) {
            const QImage a = one->icon().pixmap(QSize(size, size)).toImage();
            const QImage c = other->icon().pixmap(QSize(size, size)).toImage();
            // QImage compares the pixels, not the identity of the data, so two icons with
            // different names but the same picture are caught.
            QVERIFY2(a != c, qPrintable(one->objectName() + u" and "_s + other->objectName() +
                                        u" look alike at "_s + QString::number(size)));
        }
    }
}

void TestIcons::otherWindows()
{
    WindowHarness h;
    h.window.actions().calendar->trigger();
    const QList<CalendarWindow*> calendars = h.window.findChildren<CalendarWindow*>();
    // Exactly one calendar must have opened, so front() is the one the action created.
    QCOMPARE(calendars.size(), 1);
    const QPushButton* close = calendars.front()->controls().close;
    QCOMPARE(close->icon().name(), u"window-close"_s);
    QVERIFY(drawsSomething(close->icon()));

    // Built directly and not shown; its icons can be read without that.
    LogViewer log(h.commands, h.window);
    const LogViewerControls& c = log.controls();
    // The list mixes controls of different classes, so they are held as plain QObjects and their
    // icons are read through the "icon" property, which QAction and QAbstractButton both provide.
    const std::pair<const QObject*, QString> shown[] = {
        {c.addUpdate, u"document-revert"_s},
        {c.undoAddition, u"edit-delete"_s},
        {c.hide, u"window-close"_s},
        {c.horizScroll, u"go-next"_s},
        {c.restoreButton, u"document-revert"_s},
        {c.closeButton, u"window-close"_s},
    };
    // It does have an icon, as the loop below checks, but the menu must not display it.
    QVERIFY(!c.horizScroll->isIconVisibleInMenu());
    for (const auto& [control, name] : shown) {
        const QIcon icon = control->property("icon").value<QIcon>();
        QVERIFY2(drawsSomething(icon), qPrintable(control->objectName()));
        QCOMPARE(icon.name(), name);
    }
}

// ---- Karven's own set -----------------------------------------------------------------------

void TestIcons::fallbackIcons_data()
{
    QTest::addColumn<QString>("file");
    // Reads the folder itself, so a drawing added to the resources gets its row without a change
    // here.
    QDirIterator files(FallbackThemePath, {u"*.svg"_s}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        const QString file = files.next();
        // The complete base name drops only the last suffix: "edit-find.svg" becomes "edit-find",
        // and the dots in a name such as "org.karven.Karven.svg" survive, where baseName() would
        // leave just "org".
        QTest::newRow(qPrintable(QFileInfo(file).completeBaseName())) << file;
        ++count;
    }
    // The theme's folder in the resources is found, with a drawing for each name.
    QVERIFY(count >= 40);
}

// Each drawing is a valid SVG, and the theme draws it anew for a screen at 200 %: 48 device
// pixels for a 24-pixel icon, sharper than the 24-pixel picture blown up.
void TestIcons::fallbackIcons()
{
    QFETCH(QString, file);
    const QString name = QFileInfo(file).completeBaseName();
    // Loads the file directly, apart from the theme, so a broken drawing is told apart from a name
    // the theme cannot find.
    QSvgRenderer svg(file);
    QVERIFY(svg.isValid());
    // One 16-pixel grid for the set; the application icon is drawn larger.
    if (name != applicationId())
        QCOMPARE(svg.viewBox(), QRect(0, 0, 16, 16));

    // From here on the icon is looked up by name, as the program does it, and no longer by file.
    const QIcon icon = themeIcon(name);
    QCOMPARE(icon.name(), name);
    // A 24-pixel icon at a ratio of 2.0 must come back as 24 * 2 = 48 device pixels and carry that
    // ratio.
    const QPixmap sharp = icon.pixmap(QSize(24, 24), 2.0);
    QCOMPARE(sharp.size(), QSize(48, 48));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    // Image equality also takes the pixel format into account. Both pictures are brought to the
    // same format, or they could count as different for that reason alone and the last check would
    // prove nothing.
    const QImage drawn = sharp.toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(drawsSomething(drawn));
    // The same icon at a ratio of 1.0 has 24 pixels a side; fast scaling to 48 turns each pixel
    // into a block of two by two. A theme that merely enlarged its small picture in this way would
    // produce the same image.
    const QImage blownUp = icon.pixmap(QSize(24, 24), 1.0)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32)
                               .scaled(48, 48, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(drawn != blownUp);
}

void TestIcons::applicationIcon()
{
    const QIcon icon = QGuiApplication::windowIcon();
    QCOMPARE(icon.name(), u"org.karven.Karven"_s);
    QVERIFY(drawsSomething(icon.pixmap(QSize(256, 256)).toImage()));
    WindowHarness h;
    // A window without an icon of its own reports the application's icon, so this holds whether or
    // not the main window sets one.
    QCOMPARE(h.window.windowIcon().name(), applicationId());

    // The fixed sizes the build rendered for the hicolor theme.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Both places marked %2 take the size: 48 gives a path ending in
        // "/48x48/apps/org.karven.Karven.png".
        const QString png =
            u"%1/%2x%2/apps/org.karven.Karven.png"_s.arg(QStringLiteral(KARVEN_APP_ICON_DIR))
                .arg(size);
        // A file that is missing or cannot be read gives a null image of size 0 by 0, so the size
        // comparison fails for it too.
        const QImage image(png);
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY2(drawsSomething(image), qPrintable(png));
    }
}

// The desktop finds the entry of a window by the program's desktop id (Wayland) or by its
// window class, the application name (X11), and shows the entry's icon.
void TestIcons::desktopEntryNamesTheProgram()
{
    // The macro must expand to a string literal, because it is joined with "/data/" while
    // compiling. The entry is read from the source tree, which therefore has to be present when
    // the test runs.
    QFile entry(QStringLiteral(KARVEN_SOURCE_DIR "/data/") + applicationId() + u".desktop"_s);
    QVERIFY2(entry.open(QIODevice::ReadOnly), qPrintable(entry.fileName()));
    QStringList lines;
    for (const QByteArray& line : entry.readAll().split('\n'))
        lines.append(QString::fromUtf8(line));
    // Looks for whole lines, not parts of them, so a trailing space or a longer value makes the
    // check fail.
    QVERIFY(lines.contains(u"Icon="_s + applicationId()));
    QVERIFY(lines.contains(u"StartupWMClass="_s + applicationName()));
}

// Supplies main() with an application object. The moc output is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
