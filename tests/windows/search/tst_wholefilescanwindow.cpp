/*
 * Drives the whole-file scan window beside a real main window and checks what the user would see:
 * memo lines, totals, gauges, prompts, clipboard and printed output. A test builds a harness,
 * which writes an ini file, loads it and shows the main window, then opens a scan window through
 * the menu action or directly with a substitute clock. That clock moves only when it is read, so a
 * test decides whether pending events get handled in the middle of a walk. Scans run inside the
 * click or key press that starts them, so results are compared straight after it.
 */
#include "windowharness.h"
#include "windows/search/wholefilescanwindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTimer>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

namespace {

// Three sections and four parameters, the totals quoted in the statistics prompt. "red" occurs in
// two parameter lines, once in another case, and in no section name; "fonts" occurs in one section
// name and in no parameter line. The expected memo texts depend on this, so a change here changes
// them too.
const QByteArray Colours = "[Colors]\nBackground=red\nWindow=white\n"
                           "[Desktop]\nPattern=Red Dots\n[Fonts]\nArial=arial.fot\n";

struct ScanHarness : WindowHarness
{
    [[nodiscard]] bool start(const QByteArray& contents = Colours)
    {
        // The path is kept because window titles, the statistics and the line check's status text
        // are compared with strings built from it.
        path = writeIni(u"scan.ini"_s, contents);
        load(path);
        return show();
    }
    // A scan window as the menu entry opens it, over a progress clock that moves msPerWalkStep
    // at each step of the walk.
    WholeFileScanWindow* openScan()
    {
        commands.searches.step.entireFile();
        // Built directly because the clock is a constructor argument. The lambda adds before it
        // returns, so with a step of 0 every reading is equal and no time seems to pass. It reads
        // msPerWalkStep through the harness at each call, so the harness must outlive the window.
        auto* w = new WholeFileScanWindow(window, u"Search "_s + path,
                                          [this] { return scanMs += msPerWalkStep; });
        w->show();
        return w;
    }
    [[nodiscard]] static bool activate(QWidget* w)
    {
        // Activation is granted by the window system some time later, so it is waited for. The
        // result is false on a timeout, and focus checks after that would mean nothing.
        w->activateWindow();
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
    }
    // Runs pending deleteLater() deletions at once. The test function does not go back to an event
    // loop between a close and the checks that follow it.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString path;
    qint64 scanMs = 0;
    qint64 msPerWalkStep = 0;
};

} // namespace

class TestWholeFileScanWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        // Qt Test runs none of the test functions when initTestCase() fails, so a bad font setup
        // shows up once, here.
        QVERIFY(test::fontSetupTookEffect());
    }
    void openedFromTheMenuAsDesigned();
    void enterRunsTheScanThroughTheMainWindow();
    void theLineChecksStatusGoesWithItsFile();
    void copyNeedsASelectionPrintTakesEveryLine();
    // Qt Test pairs this slot with the next one by the _data suffix and runs that one once per
    // row.
    void closingDuringAWalkStopsItThenCloses_data();
    void closingDuringAWalkStopsItThenCloses();
    void searchWaitsWhileAWalkRuns();
};

// Triggers the real action instead of using openScan(), so the wiring of the menu entry is covered
// as well: the window must be a child of the main window, and the search mode must be set to Text.
void TestWholeFileScanWindow::openedFromTheMenuAsDesigned()
{
    ScanHarness h;
    QVERIFY(h.start());
    h.window.actions().searchEntireFile->trigger();
    WholeFileScanWindow* w = h.window.findChild<WholeFileScanWindow*>();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), u"Search "_s + h.path);
    QCOMPARE(int(h.commands.state.search.mode), int(SearchMode::Text));
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowSystemMenuHint));

    const WholeFileScanControls& c = w->controls();
    QCOMPARE(c.search->text(), u"&Search"_s);
    QCOMPARE(c.cancel->text(), u"&Cancel"_s);
    QCOMPARE(c.totals->title(), u"Match Totals"_s);
    QCOMPARE(c.options->title(), u"Search Options"_s);
    QCOMPARE(c.caseSensitive->text(), u"C&ase Sensitive"_s);
    QCOMPARE(c.checkInvalid->text(), u"Check &Invalid"_s);
    QVERIFY(!c.caseSensitive->isChecked() && !c.checkInvalid->isChecked());
    // A total with nothing to report is blank, not "0": here before a scan, and in the next test
    // after a scan without a match of that kind.
    QCOMPARE(c.sectionTotal->text(), QString());
    QCOMPARE(c.parameterTotal->text(), QString());
    QVERIFY(c.memo->isReadOnly());
    QCOMPARE(c.sectionGauge->statusTip(), u"Percentage of Sections processed"_s);
    QCOMPARE(c.parameterGauge->statusTip(), u"Percentage of parameters per section processed"_s);
    // The long hint of a gauge reaches the main window's status bar, as the main window's own.
    QStatusTipEvent tip(c.sectionGauge->statusTip());
    // Qt passes an unhandled status tip up the parents only as far as the enclosing window, so the
    // text gets to the main window only if it is handed on from the scan window. sendEvent()
    // returns after delivery, so no waiting is needed.
    QCoreApplication::sendEvent(c.sectionGauge, &tip);
    QCOMPARE(h.window.controls().statusText->text(), u"Percentage of Sections processed"_s);
    QVERIFY(c.sectionGauge->y() < c.parameterGauge->y());
    QVERIFY(c.memo->y() < c.sectionGauge->y());
    QCOMPARE(c.sectionGauge->value(), 0);
    QCOMPARE(c.light->lamp(), Lamp::ButtonFace);
    QCOMPARE(c.copy->text(), u"Copy to CLipBoard"_s);
    QVERIFY(!c.copy->isEnabled());
    QCOMPARE(c.print->text(), u"Print Information"_s);
    QCOMPARE(c.print->statusTip(), u"Print the contents of this memo"_s);
    // QApplication::focusWidget() speaks for the active window, so the scan window has to be
    // active before the initial focus can be checked.
    QVERIFY(h.activate(w));
    QCOMPARE(QApplication::focusWidget(), c.scanString);
    QCOMPARE(w->font(), h.window.font());
    // Hint balloons follow the option.
    QCOMPARE(c.sectionGauge->toolTip(), QString());
    // The scan window is already open at this point, so its tooltip has to change in place, not
    // just be right at construction.
    h.commands.state.view.hintsOn = true;
    h.window.refresh();
    QCOMPARE(c.sectionGauge->toolTip(), u"Sections Processed"_s);
    w->close();
}

void TestWholeFileScanWindow::enterRunsTheScanThroughTheMainWindow()
{
    ScanHarness h;
    QVERIFY(h.start());
    WholeFileScanWindow* w = h.openScan();
    QVERIFY(h.activate(w));
    const WholeFileScanControls& c = w->controls();
    c.checkInvalid->setChecked(true);
    // Case Sensitive is off, so the lower-case "red" also finds "Red Dots"; the statistics quote
    // the text in capitals.
    QTest::keyClicks(c.scanString, u"red"_s);
    QTest::keyClick(c.scanString, Qt::Key_Return);

    QCOMPARE(c.memo->toPlainText(), u"[Colors] Background=red\n[Desktop] Pattern=Red Dots"_s);
    QCOMPARE(c.sectionTotal->text(), QString());
    QCOMPARE(c.parameterTotal->text(), u"2 parameters"_s);
    QCOMPARE(c.sectionGauge->value(), 100);
    QCOMPARE(c.light->lamp(), Lamp::Red);
    QCOMPARE(c.lightb->lamp(), Lamp::ButtonFace);
    // Sections Colors, Desktop and Fonts make 3, and Background, Window, Pattern and Arial make 4.
    // The whole list is compared, so a second prompt would fail as well.
    QCOMPARE(h.prompts.texts(),
             QStringList{h.path + u" String Match Statistics are:\n\n"
                                  "0 Sections containing <RED> of a Total 3\n"
                                  "2 Parameters containing <RED> of a Total 4\n"_s});
    // The main window shows where the walk ended, and the line check's status text.
    QCOMPARE(h.window.controls().valueField->text(), u"arial.fot"_s);
    QCOMPARE(h.window.controls().statusText->text(),
             u"Checking <"_s + h.path + u"> for bogus lines"_s);
    test::grabIfAsked(w, u"wholefilescan"_s);

    // F3 on "&Search" runs it again, from an empty memo.
    h.prompts.clear();
    // The mirror case of "red": the match is the section name, so the memo holds just the heading,
    // the section total is filled and the parameter total goes blank again.
    c.scanString->setText(u"fonts"_s);
    QTest::keyClick(c.search, Qt::Key_F3);
    QCOMPARE(c.memo->toPlainText(), u"[Fonts]"_s);
    QCOMPARE(c.sectionTotal->text(), u"1 sections"_s);
    QCOMPARE(c.parameterTotal->text(), QString());
    QCOMPARE(h.prompts.texts().size(), 1);
    QCOMPARE(h.prompts.problems(), QStringList());
    w->close();
}

void TestWholeFileScanWindow::theLineChecksStatusGoesWithItsFile()
{
    ScanHarness h;
    QVERIFY(h.start());
    WholeFileScanWindow* w = h.openScan();
    QVERIFY(h.activate(w));
    const WholeFileScanControls& c = w->controls();
    c.checkInvalid->setChecked(true);
    QTest::keyClicks(c.scanString, u"red"_s);
    QTest::keyClick(c.scanString, Qt::Key_Return);
    QCOMPARE(h.window.controls().statusText->text(),
             u"Checking <"_s + h.path + u"> for bogus lines"_s);
    // Another file opened: what the status line said of the last one goes.
    const QString other = h.writeIni(u"other.ini"_s, "[Other]\nk=v\n");
    h.prompts.clear();
    // The answer to the file question is set before trigger(), because the open action runs to its
    // end inside that call.
    h.prompts.fileName(other);
    h.window.actions().open->trigger();
    // Shows that the other file really was opened; an empty status line after a failed open would
    // prove nothing.
    QCOMPARE(h.commands.state.document.activeFilePath, other);
    QCOMPARE(h.window.controls().statusText->text(), QString());
    QCOMPARE(h.prompts.problems(), QStringList());
    w->close();
}

void TestWholeFileScanWindow::copyNeedsASelectionPrintTakesEveryLine()
{
    ScanHarness h;
    QVERIFY(h.start());
    WholeFileScanWindow* w = h.openScan();
    const WholeFileScanControls& c = w->controls();
    c.scanString->setText(u"red"_s);
    c.search->click();
    // Emitting the signal stands in for a right click. It returns with the menu still up, so the
    // test hides the menu itself before asking again.
    Q_EMIT c.memo->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(!c.copy->isEnabled());
    c.popup->hide();
    c.memo->selectAll();
    Q_EMIT c.memo->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(c.copy->isEnabled());
    c.copy->trigger();
    c.popup->hide();
    // The lines must be parted by \n. QTextCursor::selectedText() would put the paragraph
    // separator U+2029 there instead.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"[Colors] Background=red\n[Desktop] Pattern=Red Dots"_s);

    // "Print Information" prints the memo's lines as one job, a selection or not.
    c.memo->moveCursor(QTextCursor::End);
    QVERIFY(c.print->isEnabled());
    c.print->trigger();
    QCOMPARE(h.printer.printed(),
             (QStringList{u"[Colors] Background=red"_s, u"[Desktop] Pattern=Red Dots"_s}));
    QCOMPARE(h.prompts.problems(), QStringList());
    w->close();
}

void TestWholeFileScanWindow::closingDuringAWalkStopsItThenCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << u"Cancel"_s;
    QTest::newRow("Escape") << u"Escape"_s;
    QTest::newRow("close") << u"close"_s;
    // The row's name and its value differ: the test compares the value, "main".
    QTest::newRow("main window closes") << u"main"_s;
}

// click() does not return until the walk is over, so the zero timer can fire only if the walk
// itself handles events. It does so at its first step, because the clock jumps by KeepAliveMs at
// each reading. The lambda may hold locals by reference, since it runs while this function is
// still inside click().
void TestWholeFileScanWindow::closingDuringAWalkStopsItThenCloses()
{
    QFETCH(QString, how);
    ScanHarness h;
    QVERIFY(h.start());
    h.msPerWalkStep = QtProgress::KeepAliveMs; // events run at every step of the walk
    QPointer<WholeFileScanWindow> w = h.openScan();
    QVERIFY(h.activate(w));
    const WholeFileScanControls& c = w->controls();
    // "e" is in the first parameter, Background=red, and in the name Desktop, so a walk that went
    // on would leave lines in the memo. Check Invalid is set for the same reason: a line check
    // that ran would show in the status text.
    c.scanString->setText(u"e"_s);
    c.checkInvalid->setChecked(true);
    // Taken at the first step, as a click during the walk is.
    QTimer::singleShot(0, w, [&] {
        if (how == u"Cancel")
            c.cancel->click();
        else if (how == u"Escape")
            QTest::keyClick(c.scanString, Qt::Key_Escape);
        else if (how == u"close")
            w->close();
        else
            h.window.close();
    });
    c.search->click();
    // Deleting the window inside click() would pull it from under the running walk, so the
    // deletion is deferred and carried out here.
    h.settle();
    if (how == u"main") {
        QVERIFY(w); // the program is ending; the window goes with it
        QCOMPARE(c.memo->toPlainText(), QString());
    } else {
        // From here on c refers into a deleted window and must not be read, which is why the memo
        // is checked only in the other branch.
        QVERIFY(!w);
    }
    // Stopped before the first section: nothing visited, no line check, no statistics.
    QCOMPARE(h.commands.state.view.sections.currentLine(), u"[Colors]"_s);
    QCOMPARE(h.commands.state.view.parameters.currentLine(), u"Background=red"_s);
    QCOMPARE(h.window.controls().statusText->text(), QString());
    QCOMPARE(h.prompts.texts(), QStringList());
    QCOMPARE(h.prompts.problems(), QStringList());
    // A null override cursor shows that a stopped walk leaves no busy cursor behind.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestWholeFileScanWindow::searchWaitsWhileAWalkRuns()
{
    ScanHarness h;
    QVERIFY(h.start());
    h.msPerWalkStep = QtProgress::KeepAliveMs;
    WholeFileScanWindow* w = h.openScan();
    const WholeFileScanControls& c = w->controls();
    c.scanString->setText(u"red"_s);
    // Starts false, so the test also fails if the timer never fired during the walk.
    bool disabledMeanwhile = false;
    QTimer::singleShot(0, w, [&] {
        disabledMeanwhile = !c.search->isEnabled();
        // Calls the slot itself, since a disabled button ignores click(). This second request must
        // be dropped while the first walk runs: a nested scan would give a second statistics
        // prompt or doubled memo lines.
        w->searchClicked(); // Enter or F3 meanwhile
    });
    c.search->click();
    QVERIFY(disabledMeanwhile);
    QVERIFY(c.search->isEnabled());
    QCOMPARE(h.prompts.texts().size(), 1);
    QCOMPARE(c.memo->toPlainText(), u"[Colors] Background=red\n[Desktop] Pattern=Red Dots"_s);
    w->close();
}

// The Q_OBJECT class is defined in a .cpp, so its moc output is included by name below; without it
// the program would not link.
QTEST_MAIN(TestWholeFileScanWindow)
#include "tst_wholefilescanwindow.moc"
