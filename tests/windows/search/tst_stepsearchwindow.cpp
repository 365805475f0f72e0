#include "windowharness.h"
#include "windows/helpviewer.h"
#include "windows/search/searchchooser.h"
#include "windows/search/stepsearchwindow.h"
#include "windows/search/wholefilescanwindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

namespace {

const QByteArray Searched = "[Boot]\nshell=progman.exe\nmouse.drv=mouse.drv\n"
                            "[Desktop]\nWallpaper=boot.bmp\n[Fonts]\nArial=ARIAL.FOT\n";

template <typename W> QList<W*> openWindows(const MainWindow& main)
{
    QList<W*> open;
    for (W* w : main.findChildren<W*>()) {
        if (w->isVisible())
            open.append(w);
    }
    return open;
}

// The main window with a file loaded and shown.
struct SearchHarness : WindowHarness
{
    [[nodiscard]] bool start()
    {
        load(writeIni(u"search.ini"_s, Searched));
        return show();
    }
    QString currentSection() const { return commands.state.view.sections.currentLine(); }
    QString currentParameter() const { return commands.state.view.parameters.currentLine(); }
    // Makes the window the active one, as the window manager does with a new window.
    [[nodiscard]] static bool activate(QWidget* w)
    {
        w->activateWindow();
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
    }
    // Runs the deferred deletes of closed windows.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace

class TestSearchWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void chooserOpensFromTheButtonAndBothPopups_data();
    void chooserOpensFromTheButtonAndBothPopups();
    void chooserButtonsRunTheMenuCommands_data();
    void chooserButtonsRunTheMenuCommands();
    void searchWindowAsDesigned();
    void keysStepSearchAndCancel();
    void everyOpenWindowSearchesWhatTheLatestEntryChose();
    void helpContexts_data();
    void helpContexts();
};

// ---- the pattern chooser ------------------------------------------------------------------

void TestSearchWindows::chooserOpensFromTheButtonAndBothPopups_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("SpeedButton8") << u"SpeedButton8"_s;
    QTest::newRow("Sectionsearch2") << u"Sectionsearch2"_s;
    QTest::newRow("Sectionsearch1") << u"Sectionsearch1"_s;
}

void TestSearchWindows::chooserOpensFromTheButtonAndBothPopups()
{
    QFETCH(QString, entry);
    SearchHarness h;
    QVERIFY(h.start());
    if (auto* button = h.window.findChild<QToolButton*>(entry)) {
        QVERIFY(button->isEnabled());
        button->click();
    } else {
        QAction* item = h.window.findChild<QAction*>(entry);
        QVERIFY(item && item->isEnabled());
        item->trigger();
    }
    const QList<SearchChooser*> open = openWindows<SearchChooser>(h.window);
    QCOMPARE(open.size(), 1);
    SearchChooser* chooser = open.front();
    QCOMPARE(chooser->windowTitle(), u"Search Pattern"_s);
    QCOMPARE(chooser->font(), h.window.font());
    const SearchChooserControls& c = chooser->controls();
    QCOMPARE(c.forSection->text(), u"Search for &Section"_s);
    QCOMPARE(c.forParameter->text(), u"Search for &Parameter"_s);
    QCOMPARE(c.entireFile->text(), u"Search Entire &File"_s);
    QCOMPARE(c.cancel->text(), u"&Cancel"_s);
    QVERIFY(c.forSection->y() < c.forParameter->y());
    QVERIFY(c.forParameter->y() < c.entireFile->y());
    QVERIFY(c.entireFile->y() < c.cancel->y());
    QVERIFY(h.activate(chooser));
    QCOMPARE(QApplication::focusWidget(), c.forSection);
    QVERIFY(chooser->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(chooser->windowFlags() & Qt::WindowMinMaxButtonsHint));
    test::grabIfAsked(chooser, u"searchchooser"_s);
}

void TestSearchWindows::chooserButtonsRunTheMenuCommands_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("opened"); // the caption of the window it opens, if any
    QTest::addColumn<int>("mode");
    QTest::newRow("Button1") << 0 << u"Scan for Section"_s << int(SearchMode::Section);
    QTest::newRow("Button2") << 1 << u"Scan for Parameter string"_s << int(SearchMode::Parameter);
    QTest::newRow("Button3") << 2 << u"Search %1"_s << int(SearchMode::Text);
    QTest::newRow("Button4") << 3 << QString() << int(SearchMode::None);
}

void TestSearchWindows::chooserButtonsRunTheMenuCommands()
{
    QFETCH(int, button);
    QFETCH(QString, opened);
    QFETCH(int, mode);
    SearchHarness h;
    QVERIFY(h.start());
    h.window.buttons().stringSearch->click();
    QPointer<SearchChooser> chooser = openWindows<SearchChooser>(h.window).value(0);
    QVERIFY(chooser);
    const SearchChooserControls& c = chooser->controls();
    QList<QPushButton*>{c.forSection, c.forParameter, c.entireFile, c.cancel}[button]->click();
    h.settle();
    QVERIFY(!chooser);
    QCOMPARE(int(h.commands.state.search.mode), mode);
    QStringList titles;
    for (QWidget* w : openWindows<StepSearchWindow>(h.window))
        titles.append(w->windowTitle());
    for (QWidget* w : openWindows<WholeFileScanWindow>(h.window))
        titles.append(w->windowTitle());
    const QString path = h.commands.state.document.activeFilePath;
    if (opened.contains(u"%1"))
        opened = opened.arg(path);
    QCOMPARE(titles, opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(h.prompts.problems(), QStringList());
}

// ---- the search window --------------------------------------------------------------------

void TestSearchWindows::searchWindowAsDesigned()
{
    SearchHarness h;
    QVERIFY(h.start());
    StepSearchWindow plain(h.window, QString());
    QCOMPARE(plain.windowTitle(), u"String Search"_s);

    h.window.actions().searchForSection->trigger();
    StepSearchWindow* w = openWindows<StepSearchWindow>(h.window).value(0);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), u"Scan for Section"_s);
    const StepSearchControls& c = w->controls();
    QCOMPARE(c.caseSensitive->text(), u"C&ase Sensitive"_s);
    QVERIFY(!c.caseSensitive->isChecked());
    QCOMPARE(c.search->text(), u"&Search"_s);
    QCOMPARE(c.next->text(), u"&Next"_s);
    QCOMPARE(c.cancel->text(), u"&Cancel"_s);
    QVERIFY(c.next->isDefault());
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(h.activate(w));
    QCOMPARE(QApplication::focusWidget(), c.scanString);
    QCOMPARE(w->font(), h.window.font());
    // A font chosen later is taken over when the window is activated again.
    QFont bigger = h.window.font();
    bigger.setPixelSize(23);
    h.window.setFont(bigger);
    QVERIFY(h.activate(&h.window));
    QVERIFY(h.activate(w));
    QCOMPARE(w->font().pixelSize(), 23);
    test::grabIfAsked(w, u"stepsearch"_s);
}

void TestSearchWindows::keysStepSearchAndCancel()
{
    SearchHarness h;
    QVERIFY(h.start());
    h.window.actions().searchForSection->trigger();
    QPointer<StepSearchWindow> w = openWindows<StepSearchWindow>(h.window).value(0);
    QVERIFY(w && h.activate(w));
    const StepSearchControls& c = w->controls();

    QTest::keyClicks(c.scanString, u"o"_s);
    QTest::keyClick(c.scanString, Qt::Key_Return); // the default button: "&Next"
    QCOMPARE(h.currentSection(), u"[Boot]"_s);
    QTest::keyClick(c.scanString, Qt::Key_F3);
    QCOMPARE(h.currentSection(), u"[Desktop]"_s);
    QTest::keyClick(c.next, Qt::Key_F3);
    QCOMPARE(h.currentSection(), u"[Fonts]"_s);
    // Enter on a check box still performs "&Next"; F3 on "&Search" starts at the top.
    QTest::keyClick(c.caseSensitive, Qt::Key_Return);
    QCOMPARE(h.currentSection(), u"[Boot]"_s);
    QTest::keyClick(c.search, Qt::Key_F3);
    QCOMPARE(h.currentSection(), u"[Boot]"_s);
    QCOMPARE(h.commands.state.search.nextSearchIndex, 1);
    // The header shows what the step made current.
    QCOMPARE(h.window.controls().valueField->text(), u"progman.exe"_s);

    // Case sensitive: the raw string in the not-found box, and no selection moved.
    c.caseSensitive->setChecked(true);
    c.scanString->setText(u"oot"_s);
    c.next->click();
    QCOMPARE(h.currentSection(), u"[Boot]"_s);
    QCOMPARE(h.prompts.texts(), QStringList{u" Section string oot not found!"_s});

    QTest::keyClick(c.scanString, Qt::Key_Escape);
    h.settle();
    QVERIFY(!w);
    QCOMPARE(h.commands.state.search.nextSearchIndex, 0);
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestSearchWindows::everyOpenWindowSearchesWhatTheLatestEntryChose()
{
    SearchHarness h;
    QVERIFY(h.start());
    h.window.actions().searchForSection->trigger();
    h.window.actions().searchForParameter->trigger();
    const QList<StepSearchWindow*> open = openWindows<StepSearchWindow>(h.window);
    QCOMPARE(open.size(), 2);
    StepSearchWindow* sections = open[0]->windowTitle() == u"Scan for Section" ? open[0] : open[1];
    StepSearchWindow* parameters = sections == open[0] ? open[1] : open[0];
    QCOMPARE(parameters->windowTitle(), u"Scan for Parameter string"_s);

    // The section window searches parameters now, where the other left off.
    parameters->controls().scanString->setText(u"="_s);
    parameters->controls().search->click();
    QCOMPARE(h.currentParameter(), u"shell=progman.exe"_s);
    sections->controls().scanString->setText(u"drv"_s);
    sections->controls().next->click();
    QCOMPARE(h.currentSection(), u"[Boot]"_s);
    QCOMPARE(h.currentParameter(), u"mouse.drv=mouse.drv"_s);
    QCOMPARE(h.window.controls().valueField->text(), u"mouse.drv"_s);

    // After a whole-file scan's entry point, "&Next" does nothing in either.
    h.window.actions().searchEntireFile->trigger();
    sections->controls().scanString->setText(u"boot"_s);
    sections->controls().next->click();
    QCOMPARE(h.currentParameter(), u"mouse.drv=mouse.drv"_s);
    QCOMPARE(h.prompts.texts(), QStringList());
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestSearchWindows::helpContexts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("chooser") << u"chooser"_s << u"ctx1036"_s;
    QTest::newRow("search") << u"search"_s << u"ctx1021"_s;
    QTest::newRow("scan") << u"scan"_s << u"ctx1030"_s;
}

void TestSearchWindows::helpContexts()
{
    QFETCH(QString, window);
    QFETCH(QString, fragment);
    SearchHarness h;
    HelpViewer help(h.paths.helpFile());
    h.window.setHelpViewer(&help);
    QVERIFY(h.start());
    QWidget* w = nullptr;
    if (window == u"chooser")
        w = new SearchChooser(h.window);
    else if (window == u"search")
        w = new StepSearchWindow(h.window, u"x"_s);
    else
        w = new WholeFileScanWindow(h.window, u"x"_s);
    w->show();
    QVERIFY(h.activate(w));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(help.findChild<QTextBrowser*>()->source().fragment(), fragment);
    w->close();
}

QTEST_MAIN(TestSearchWindows)
#include "tst_stepsearchwindow.moc"
