/*
 * Checks the log viewer from its first title to its help page, using a real log file on disk and
 * the main window it works with. A test usually copies a fixture INI file, loads it, writes the
 * log and then shows the viewer, whose activation reads the log and lists the active file's lines.
 * That order matters, since what is written later shows only after another activation. Many tests
 * therefore give the activation back to the main window before they show the viewer again. Boxes
 * are answered and recorded by the harness's scripted prompts, so a test compares their texts and
 * queues its answers before it triggers a command.
 */
#include "core/changelog.h"
#include "core/profilefile.h"
#include "windowharness.h"
#include "windows/helpviewer.h"
#include "windows/logviewer.h"

#include <QDialog>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace karven;
using karven::test::WindowHarness;

namespace {

// The main window with its log viewer, wired as the program wires them.
struct ViewerHarness : WindowHarness
{
    // The base class is complete before log is built, so commands and window can be handed to it
    // here.
    ViewerHarness() : log(commands, window)
    {
        // The main window only asks for the log by a signal. Without this connection, its buttons
        // and menu entries would not show the viewer.
        QObject::connect(&window, &MainWindow::showLogRequested, &log, &LogViewer::showLog);
    }

    // Taken from the harness's clock and not the system's. Tests build expected log lines with it
    // and compare them whole, so the clock has to give the program the same time.
    QString stamp() const { return logStamp(clock.now()); }
    QString logPath() const { return commands.state.settings.logFilePath; }
    void writeLog(const QStringList& lines) const
    {
        // Each line ends with CR LF, the last one too: "a" and "b" become "a\r\nb\r\n". Callers
        // pass the whole log, earlier lines included, when they add one.
        test::writeBytes(logPath(),
                         (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
    QStringList logLines() const
    {
        QStringList lines;
        // QVERIFY returns without a value, so it cannot be used in a function that returns a list;
        // a failed read ends the run instead.
        if (!readLogLines(logPath(), lines))
            qFatal("cannot read the log");
        return lines;
    }
    // Shows the viewer and waits for the activation that lists the lines.
    [[nodiscard]] bool showViewer()
    {
        log.showLog();
        return QTest::qWaitForWindowActive(&log);
    }
    // The viewer must lose the activation before a later show can give it a new one, so tests call
    // this between two shows.
    [[nodiscard]] bool activateMain()
    {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    // The lines in the command's state, not the rows of the widget; tests that care about the
    // widget count its rows as well.
    QStringList listed() const { return commands.logViewer.lines.lines(); }

    // As a member of the derived struct it is destroyed before the window and the commands it was
    // given.
    LogViewer log;
};

} // namespace

class TestLogViewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void titleNamesTheLogAndTheFile();
    void activationListsTheActiveFilesLines();
    void activationWithoutLinesSaysSo_data();
    void activationWithoutLinesSaysSo();
    void itsOwnBoxDoesNotBringItselfBack_data();
    void itsOwnBoxDoesNotBringItselfBack();
    void activationListsAgainWhenTheLogOrTheFileChanged_data();
    void activationListsAgainWhenTheLogOrTheFileChanged();
    void hintCountsTheLines();
    void mainWindowShowsTheViewer_data();
    void mainWindowShowsTheViewer();
    void popupEnablingFollowsTheMarker_data();
    void popupEnablingFollowsTheMarker();
    void restoreFromThePopup_data();
    void restoreFromThePopup();
    void hidingKeepsTheViewerForTheNextShow();
    void hiddenAfterItsOwnBoxItReadsTheLogWhenShownAgain();
    void horizScrollTogglesItsCheckMark();
    void helpOpensAtTheViewersContext_data();
    void helpOpensAtTheViewersContext();
};

void TestLogViewer::titleNamesTheLogAndTheFile()
{
    ViewerHarness h;
    // Without a log named in the settings, the viewer takes the default one.
    QCOMPARE(h.logPath(), h.paths.defaultLogFile());
    // With no file loaded, the title ends after "entries for " with nothing behind the space.
    QCOMPARE(h.log.windowTitle(), h.logPath() + QStringLiteral(" entries for "));
    // Before its first activation the viewer has not listed the log and holds one placeholder
    // line.
    QCOMPARE(h.log.controls().lineList->model()->rowCount(), 1);
    QCOMPARE(h.listed(), QStringList({QStringLiteral("Empty Log File")}));

    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    // The title follows the main window's active file even before the viewer is shown.
    QCOMPARE(h.log.windowTitle(), h.logPath() + QStringLiteral(" entries for ") + path);
    h.writeLog({paramAddedLine(h.stamp(), path, QStringLiteral("Colors"), QStringLiteral("New"),
                               QStringLiteral("1"))});
    QVERIFY(h.showViewer());
    QCOMPARE(h.log.windowTitle(), h.logPath() + QStringLiteral(" entries for ") + path);
    // Centred on the screen.
    const QPoint centre = h.log.screen()->availableGeometry().center();
    // Halving an odd size or distance rounds to whole pixels, so one pixel in one direction is
    // allowed. A difference of (1, 0) passes, and (1, 1) adds up to 2 and fails.
    QVERIFY((h.log.geometry().center() - centre).manhattanLength() <= 1);
}

void TestLogViewer::activationListsTheActiveFilesLines()
{
    ViewerHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    const QString other = h.copyFixture(QStringLiteral("lf.ini"));
    h.load(path);
    const QString s = h.stamp();
    const QString added = paramAddedLine(s, path, QStringLiteral("Colors"), QStringLiteral("New"),
                                         QStringLiteral("1"));
    const QString comment = commentLine(s, path, QStringLiteral("why"));
    const QString prior =
        priorValueLine(s, path, QStringLiteral("Colors"), QStringLiteral("Border=11"));
    // Five lines, of which three belong to the loaded file. The header and the line of the other
    // file must be left out and the rest keep their order.
    h.writeLog({logHeaderLine(headerStamp(h.clock.now())), added,
                paramAddedLine(s, other, QStringLiteral("Colors"), QStringLiteral("X"),
                               QStringLiteral("2")),
                comment, prior});
    // This font is sized in pixels: 21 is the pixel size checked below, and -1 leaves the point
    // size unset.
    h.commands.state.settings.font = FontSpec{QStringLiteral("DejaVu Sans"), -1, 21};
    h.window.refresh();

    QVERIFY(h.showViewer());
    QCOMPARE(h.listed(), QStringList({added, comment, prior}));
    QCOMPARE(h.log.controls().lineList->model()->rowCount(), 3);
    QVERIFY(h.log.controls().lineList->isEnabled());
    QCOMPARE(h.log.controls().lineList->currentIndex().row(), 0);
    QCOMPARE(h.log.font().pixelSize(), 21); // the main window's font
    // Rows of 20 pixels, or the font's height when that is more; whole rows only.
    const int row = h.log.controls().lineList->rowHeight();
    QVERIFY(row >= 20);
    QVERIFY(row > QFontMetrics(h.log.font()).height());
    // The third row starts exactly two row heights down, so there is no gap between rows: with
    // rows of 30 pixels it starts at 60.
    QCOMPARE(h.log.controls()
                 .lineList->visualRect(h.log.controls().lineList->model()->index(2, 0))
                 .top(),
             2 * row);
    // The visible height is a multiple of the row height, so no row is cut at the lower edge.
    QCOMPARE(h.log.controls().lineList->viewport()->height() % row, 0);
    QCOMPARE(h.prompts.texts(), QStringList());
}

void TestLogViewer::activationWithoutLinesSaysSo_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("logExists");
    QTest::newRow("no active file") << false << true;
    QTest::newRow("no lines of the file") << true << true;
    QTest::newRow("no log yet") << true << false;
}

void TestLogViewer::activationWithoutLinesSaysSo()
{
    QFETCH(bool, withFile);
    QFETCH(bool, logExists);
    ViewerHarness h;
    QVERIFY(h.show());
    const QString other = h.copyFixture(QStringLiteral("lf.ini"));
    // The log holds a line of another file only, so an empty list shows that lines are picked by
    // file and not that the log was empty.
    if (logExists)
        h.writeLog({paramAddedLine(h.stamp(), other, QStringLiteral("Colors"), QStringLiteral("X"),
                                   QStringLiteral("2"))});
    // Stays empty without a file, and the expected message is then "No records in log for !".
    const QString path = withFile ? h.copyFixture(QStringLiteral("crlf.ini")) : QString();
    if (withFile)
        h.load(path);

    QVERIFY(h.showViewer());
    QCOMPARE(h.listed(), QStringList());
    QVERIFY(!h.log.controls().lineList->isEnabled());
    QCOMPARE(h.prompts.texts(),
             QStringList({QStringLiteral("No records in log for ") + path + u'!'}));
    // Showing the viewer creates a missing log, which then holds just its header line.
    if (!logExists)
        QCOMPARE(h.logLines(), QStringList({QStringLiteral("New Logfile created: ") +
                                            headerStamp(h.clock.now())}));
}

void TestLogViewer::itsOwnBoxDoesNotBringItselfBack_data()
{
    QTest::addColumn<bool>("unreadableLog");
    QTest::newRow("no lines of the file") << false;
    QTest::newRow("unreadable log") << true;
}

// When a box closes, an X11 desktop takes the activation from the box first (no modal
// window is left then) and gives it back to the viewer: that is no reason to list again, or
// the box comes back for ever.
void TestLogViewer::itsOwnBoxDoesNotBringItselfBack()
{
    QFETCH(bool, unreadableLog);
    ViewerHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    if (unreadableLog)
        QVERIFY(QDir().mkpath(h.logPath())); // a folder where the log should be
    // Replays the desktop's deactivation and activation of the viewer. The events are posted, not
    // sent, so they arrive once the code that showed the box has returned to the event loop. The
    // queue takes ownership of them and deletes them.
    h.prompts.afterBox = [&h] {
        QCoreApplication::postEvent(&h.log, new QEvent(QEvent::WindowDeactivate));
        QCoreApplication::postEvent(&h.log, new QEvent(QEvent::WindowActivate));
    };
    // Handling one event can post others: a box that came back would run the hook and post the
    // pair again. Several rounds give such a repeat the chance to show up in the count.
    auto settle = [] {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    };
    const QString noRecords = QStringLiteral("No records in log for ") + path + u'!';

    QVERIFY(h.showViewer());
    settle();
    // One box in both rows. Its text is compared only for the row without lines; for the
    // unreadable log the count and the beep are checked.
    QCOMPARE(h.prompts.texts().size(), 1);
    if (!unreadableLog)
        QCOMPARE(h.prompts.texts(), QStringList({noRecords}));
    QCOMPARE(h.prompts.beeps(), unreadableLog ? 1 : 0);

    // Asked for again from the main window, it lists again and says so once more.
    QVERIFY(h.activateMain());
    // The same viewer and the same log as before, but this time the main window was active in
    // between and the user asked for the log. That has to list again, so the count goes from one
    // to two.
    h.window.findChild<QAction*>(QStringLiteral("Karven1"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(&h.log));
    settle();
    QCOMPARE(h.prompts.texts().size(), 2);
    QCOMPARE(h.prompts.texts().constLast(), h.prompts.texts().constFirst());
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestLogViewer::activationListsAgainWhenTheLogOrTheFileChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("the log grew") << "log";
    QTest::newRow("the file was changed by another program") << "file";
    QTest::newRow("another file is active") << "active file";
}

// Activated from another window, the viewer lists again only when that can show something
// else; else the user's selection stays.
void TestLogViewer::activationListsAgainWhenTheLogOrTheFileChanged()
{
    QFETCH(QString, change);
    ViewerHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    const QString other = h.copyFixture(QStringLiteral("lf.ini"));
    h.load(path);
    auto added = [&h, &path](const char* key) {
        return paramAddedLine(h.stamp(), path, QStringLiteral("Colors"), QString::fromUtf8(key),
                              QStringLiteral("1"));
    };
    QStringList lines{added("A"), added("B")};
    h.writeLog(lines);
    QVERIFY(h.showViewer());
    QCOMPARE(h.listed(), lines);
    // Listing again puts the current row back to 0. Choosing row 1 here makes the two outcomes
    // differ: 1 afterwards means the list was kept, 0 means it was read again.
    test::clickRow(h.log.controls().lineList, 1);
    QCOMPARE(h.commands.logViewer.lines.current(), 1);
    QVERIFY(h.activateMain());

    if (change == u"log") {
        lines.append(added("C"));
        h.writeLog(lines);
    } else if (change == u"file") {
        // The log stays as it was, so the listed lines are the same. Only the current row, back at
        // 0, shows that the viewer listed again.
        test::writeBytes(path, test::readBytes(path) + "[Added]\r\nKey=1\r\n");
    } else if (change == u"active file") {
        // The log has no lines for this file, so the list must become empty and the box must name
        // the new file.
        h.load(other);
        lines.clear();
    }
    // Activates the window directly and not through showLog(), so the viewer itself has to decide
    // whether to list again.
    h.log.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.log));

    QCOMPARE(h.listed(), lines);
    // The row for another active file has no lines left, and so no current row to compare.
    if (change == u"nothing")
        QCOMPARE(h.commands.logViewer.lines.current(), 1);
    else if (!lines.isEmpty())
        QCOMPARE(h.commands.logViewer.lines.current(), 0);
    QCOMPARE(h.prompts.texts(),
             change == u"active file"
                 ? QStringList({QStringLiteral("No records in log for ") + other + u'!'})
                 : QStringList());
}

void TestLogViewer::hintCountsTheLines()
{
    ViewerHarness h;
    // Until the viewer has listed something it keeps this fixed hint and has no tool tip.
    QCOMPARE(h.log.controls().lineList->statusTip(),
             QStringLiteral("Click on line you want ro reapply to active INI file"));
    QCOMPARE(h.log.controls().lineList->toolTip(), QString());
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    const QString s = h.stamp();
    h.writeLog({paramAddedLine(s, path, QStringLiteral("Colors"), QStringLiteral("A"),
                               QStringLiteral("1")),
                paramAddedLine(s, path, QStringLiteral("Colors"), QStringLiteral("B"),
                               QStringLiteral("2"))});
    // Switched on before the viewer is shown, because the checks below look at the hint right
    // after that first listing.
    h.commands.state.view.hintsOn = true;
    QVERIFY(h.showViewer());
    QCOMPARE(h.log.controls().lineList->statusTip(),
             QStringLiteral("The logfile contains 2 items"));
    QCOMPARE(h.log.controls().lineList->toolTip(), QStringLiteral("2 items"));
}

void TestLogViewer::mainWindowShowsTheViewer_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("tool button") << "SpeedButton6";
    QTest::newRow("Windows menu") << "Karven1";
    QTest::newRow("section popup") << "Showlog1";
    QTest::newRow("parameter popup") << "Showlog2";
}

void TestLogViewer::mainWindowShowsTheViewer()
{
    QFETCH(QString, control);
    ViewerHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    const QString line = paramAddedLine(h.stamp(), path, QStringLiteral("Colors"),
                                        QStringLiteral("A"), QStringLiteral("1"));
    h.writeLog({line});
    // Only the first row names a tool button. For the other names this finds nothing, since they
    // belong to actions, and the action is triggered instead.
    if (auto* b = h.window.findChild<QToolButton*>(control))
        QTest::mouseClick(b, Qt::LeftButton);
    else
        h.window.findChild<QAction*>(control)->trigger();
    // The viewer is visible as soon as the request returns, but its lines come with the
    // activation, which has to be waited for.
    QVERIFY(h.log.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&h.log));
    QCOMPARE(h.listed(), QStringList({line}));
}

void TestLogViewer::popupEnablingFollowsTheMarker_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("addUpdate");
    QTest::addColumn<bool>("remove");
    // The row number is the line's place in the log the test writes, so both orders must match. An
    // addition can be undone, a removed or prior value can be put back, and a comment offers
    // neither.
    QTest::newRow("+ parameter added") << 0 << false << true;
    QTest::newRow("- parameter removed") << 1 << true << false;
    QTest::newRow("* prior value") << 2 << true << false;
    QTest::newRow("c comment") << 3 << false << false;
    QTest::newRow("+ section added") << 4 << false << true;
}

void TestLogViewer::popupEnablingFollowsTheMarker()
{
    QFETCH(int, row);
    QFETCH(bool, addUpdate);
    QFETCH(bool, remove);
    ViewerHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    const QString s = h.stamp();
    const QString colors = QStringLiteral("Colors");
    h.writeLog({paramAddedLine(s, path, colors, QStringLiteral("A"), QStringLiteral("1")),
                paramRemovedLine(s, path, colors, QStringLiteral("B=2")),
                priorValueLine(s, path, colors, QStringLiteral("Border=11")),
                commentLine(s, path, QStringLiteral("why")), sectionAddedLine(s, path, colors)});
    QVERIFY(h.showViewer());
    // Listing makes row 0 current, yet both entries stay off until a row is clicked.
    QVERIFY(!h.log.controls().addUpdate->isEnabled());
    QVERIFY(!h.log.controls().undoAddition->isEnabled());

    test::clickRow(h.log.controls().lineList, row);
    QCOMPARE(h.log.controls().lineList->currentIndex().row(), row);
    // The left click above selects the row, and the right click on the same row opens the popup
    // whose entries are checked.
    test::clickRow(h.log.controls().lineList, row, Qt::RightButton);
    QVERIFY(h.log.controls().popup->isVisible());
    QCOMPARE(h.log.controls().addUpdate->isEnabled(), addUpdate);
    QCOMPARE(h.log.controls().undoAddition->isEnabled(), remove);
    QVERIFY(h.log.controls().hide->isEnabled());
    QVERIFY(h.log.controls().horizScroll->isEnabled());
    h.log.controls().popup->hide();
}

void TestLogViewer::restoreFromThePopup_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("staysVisible");
    QTest::addColumn<QString>("gone"); // the Colors value afterwards; "<none>" when erased
    // The logged text "Gone=a=b" is split at the first equals sign: the parameter is Gone and its
    // value is a=b.
    QTest::newRow("- parameter, Yes")
        << "-" << true << "Add/Alter Parameter:[Colors]  Param: (Gone) New Value = <a=b>?"
        << "Re-Select the Section [Colors]  Parameter {Gone} to verify changes" << false << "a=b";
    // After No the viewer stays open and the file has no Gone parameter, so reading it gives the
    // empty default.
    QTest::newRow("- parameter, No")
        << "-" << false << "Add/Alter Parameter:[Colors]  Param: (Gone) New Value = <a=b>?"
        << "No changes made!" << true << "";
    // A section line has no parameter and no value, so the question shows both as empty. Unlike a
    // restored parameter, a deleted section leaves the viewer open.
    QTest::newRow("+ section, Yes")
        << "+" << true << "Delete Section:[Colors]  Param: () New Value = <>?"
        << "Re-Select the Section [Colors]  Parameter {} to verify changes" << true << "<none>";
}

void TestLogViewer::restoreFromThePopup()
{
    QFETCH(QString, kind);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QString, report);
    QFETCH(bool, staysVisible);
    QFETCH(QString, gone);
    ViewerHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    const QString colors = QStringLiteral("Colors");
    const QString line = kind == u"-"
                             ? paramRemovedLine(h.stamp(), path, colors, QStringLiteral("Gone=a=b"))
                             : sectionAddedLine(h.stamp(), path, colors);
    h.writeLog({line});
    QVERIFY(h.showViewer());
    test::clickRow(h.log.controls().lineList, 0, Qt::RightButton);
    QAction* entry = kind == u"-" ? h.log.controls().addUpdate : h.log.controls().undoAddition;
    QVERIFY(entry->isEnabled());
    h.log.controls().popup->hide();

    // Answers are queued before the command starts, because trigger() returns only after the whole
    // exchange of question, comment and report.
    h.prompts.answer(yes ? Answer::Yes : Answer::No);
    if (yes)
        h.prompts.comment(CommentReply{}); // closed through the frame: no comment line
    entry->trigger();

    QCOMPARE(h.prompts.texts(), QStringList({question, report}));
    QCOMPARE(h.prompts.problems(), QStringList());
    QCOMPARE(h.log.isVisible(), staysVisible);
    // Opened from the path after the command, so the checks see what was written to the file and
    // not what the main window remembers.
    const ProfileFile file(path);
    if (gone == u"<none>")
        QVERIFY(file.readSection(colors).isEmpty());
    else
        QCOMPARE(file.readString(colors, QStringLiteral("Gone"), {}), gone);
    // The change is logged as its opposite, then what it replaced; No logs nothing.
    QStringList logged{line};
    // No leaves the one original line. Yes on a parameter gives three: the original, its opposite
    // and the prior value, which is empty because Gone did not exist. Yes on the section gives
    // four, since both of its parameters are logged as removed.
    if (yes) {
        logged.append(reappliedLine(line));
        if (kind == u"-") {
            logged.append(priorValueLine(h.stamp(), path, colors, QStringLiteral("Gone=")));
        } else {
            for (const char* item : {"Border=12", "Shadow=8"})
                logged.append(sectionRemovedLine(h.stamp(), path, colors, QString::fromUtf8(item)));
        }
    }
    QCOMPARE(h.logLines(), logged);
    // The main window's sections are read again, none selected.
    QCOMPARE(h.window.controls().sectionList->model()->rowCount(), gone == u"<none>" ? 2 : 3);
    QVERIFY(!h.commands.state.view.sections.hasCurrent());
    QCOMPARE(h.window.controls().parameterList->model()->rowCount(), 0);
}

// A restore ends with a box of the viewer's own and hides the viewer: shown again, it must
// read the log again, not take its activation for the return from that box.
void TestLogViewer::hiddenAfterItsOwnBoxItReadsTheLogWhenShownAgain()
{
    ViewerHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    const QString first = paramAddedLine(h.stamp(), path, QStringLiteral("Colors"),
                                         QStringLiteral("A"), QStringLiteral("1"));
    h.writeLog({first});
    QVERIFY(h.showViewer());

    // Stands in for a box of the viewer's own: a modal child that takes the activation from it.
    QDialog box(&h.log);
    // exec() blocks until the box closes, so the steps are queued first and run inside its event
    // loop.
    QTimer::singleShot(0, &box, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // Hidden before the activation can come back to it, as a desktop does it later.
        h.log.hide();
        box.reject();
    });
    box.exec();
    QVERIFY(!h.log.isVisible());
    QVERIFY(h.activateMain());

    const QString second = paramAddedLine(h.stamp(), path, QStringLiteral("Colors"),
                                          QStringLiteral("B"), QStringLiteral("2"));
    // The log grows while the viewer is hidden. If the next activation were taken for the return
    // from the box, the list would still show one line.
    h.writeLog({first, second});
    QVERIFY(h.showViewer());
    QCOMPARE(h.listed(), QStringList({first, second}));
}

void TestLogViewer::hidingKeepsTheViewerForTheNextShow()
{
    ViewerHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    const QString first = paramAddedLine(h.stamp(), path, QStringLiteral("Colors"),
                                         QStringLiteral("A"), QStringLiteral("1"));
    h.writeLog({first});
    QVERIFY(h.showViewer());
    // The popup's own entry hides the viewer without destroying it, so the same object is shown
    // again below.
    h.log.controls().hide->trigger();
    QVERIFY(!h.log.isVisible());
    // A desktop gives the activation back to the main window; the offscreen platform does not.
    QVERIFY(h.activateMain());

    // Shown again, it reads the log again.
    const QString second = paramAddedLine(h.stamp(), path, QStringLiteral("Colors"),
                                          QStringLiteral("B"), QStringLiteral("2"));
    h.writeLog({first, second});
    QVERIFY(h.showViewer());
    QCOMPARE(h.listed(), QStringList({first, second}));

    // Closing through the frame only hides it as well.
    QVERIFY(h.log.close());
    QVERIFY(!h.log.isVisible());
    QVERIFY(h.activateMain());
    QVERIFY(h.showViewer());
    // The log did not change since the last show, so both lines must be there again after closing
    // through the frame.
    QCOMPARE(h.listed(), QStringList({first, second}));
}

void TestLogViewer::horizScrollTogglesItsCheckMark()
{
    ViewerHarness h;
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    // A value of 300 characters makes the line long enough to be worth scrolling.
    h.writeLog({paramAddedLine(h.stamp(), path, QStringLiteral("Colors"), QStringLiteral("Long"),
                               QString(300, u'x'))});
    QVERIFY(h.showViewer());
    QCOMPARE(h.log.controls().horizScroll->statusTip(),
             QStringLiteral("Horizontal Scrollbar ON/OFF"));
    QVERIFY(!h.log.controls().horizScroll->isChecked());
    QScrollBar* bar = h.log.controls().lineList->horizontalScrollBar();
    h.log.controls().horizScroll->trigger();
    QVERIFY(h.log.controls().horizScroll->isChecked());
    // The scrollable width is set to twice the viewer's width, whatever the length of the lines.
    QCOMPARE(h.log.controls().lineList->horizontalExtent(), 2 * h.log.width());
    QVERIFY(QTest::qWaitFor([&] { return bar->isVisible(); }));
    // The bar covers what does not fit. With a viewer 400 wide and a viewport of 380, the extent
    // is 800 and the maximum 420. The viewport's size must be final for this, so the wait for the
    // bar comes first.
    QCOMPARE(bar->maximum(), 2 * h.log.width() - h.log.controls().lineList->viewport()->width());
    bar->setValue(100); // the lines move with the bar
    QCOMPARE(
        h.log.controls().lineList->visualRect(h.log.controls().lineList->model()->index(0, 0)).x(),
        -100);
    // The second trigger takes the extent back to 0, and with nothing left to scroll the bar goes
    // away.
    h.log.controls().horizScroll->trigger();
    QVERIFY(!h.log.controls().horizScroll->isChecked());
    QCOMPARE(h.log.controls().lineList->horizontalExtent(), 0);
    QVERIFY(QTest::qWaitFor([&] { return !bar->isVisible(); }));
}

void TestLogViewer::helpOpensAtTheViewersContext_data()
{
    QTest::addColumn<bool>("lines"); // without lines the list is disabled and takes no focus
    QTest::newRow("list focused") << true;
    QTest::newRow("nothing focused") << false;
}

void TestLogViewer::helpOpensAtTheViewersContext()
{
    QFETCH(bool, lines);
    ViewerHarness h;
    // Declared after h, so it is destroyed before the main window that is told about it in the
    // next line.
    HelpViewer help(h.paths.helpFile());
    h.window.setHelpViewer(&help);
    QVERIFY(h.show());
    const QString path = h.copyFixture(QStringLiteral("crlf.ini"));
    h.load(path);
    if (lines)
        h.writeLog({paramAddedLine(h.stamp(), path, QStringLiteral("Colors"), QStringLiteral("A"),
                                   QStringLiteral("1"))});
    QVERIFY(h.showViewer());
    QCOMPARE(h.log.controls().lineList->isEnabled(), lines);
    // Has no effect on a disabled list, which gives the row without lines its case of nothing
    // focused.
    h.log.controls().lineList->setFocus();
    QCOMPARE(QApplication::focusWidget() == h.log.controls().lineList, lines);
    QTest::keyClick(&h.log, Qt::Key_F1);
    QVERIFY(help.isVisible());
    // The page is recognised by the part of the address after the "#", and it must be the same
    // with and without a focused list.
    QCOMPARE(help.browser()->source().fragment(), QStringLiteral("ctx1018"));
}

QTEST_MAIN(TestLogViewer)
#include "tst_logviewer.moc"
