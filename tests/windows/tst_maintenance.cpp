/*
 * Runs the main window's maintenance commands against files in a temporary folder and checks what
 * is left on the disk, in the report and in the menus. A test builds a WindowHarness, loads a
 * file, queues the answers the coming prompts will need and then triggers a menu action. The
 * command works on the state in h.commands.state, and the window shows that state. Answers have to
 * be queued before the trigger, since the command has already run when trigger() returns.
 */
#include "support/pdfcheck.h"
#include "support/restrictions.h"
#include "windowharness.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

// Check, repair, file information, deletion and printing as the main window runs them.
class TestMaintenance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before the first test. A failed check here makes it skip the test
    // functions, so none of them runs without the expected fonts.
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void checkShowsItsReportAndTicksShowFileInfo();
    void repairRewritesAndLeavesTheReportHidden();
    void fileInfoAndShowFileInfoFollowTheReport();
    void deletionLeavesTheWindowEmpty();
    void printScreenPrintsTheWindowAsOnePage();
    void aPrintThatCannotBeWrittenShowsTheReason();
    void theSettingsPrinterIsReadAtStartUp();
};

namespace {

// Holds one fault of each kind: a key without a value, a blank line and a section header with text
// after its bracket. The check counts 5 lines, the blank one included.
const QByteArray Doubtful = "[Colors]\nBorder=\n\n[Fonts] old\nTitle=Arial\n";

// The report and the parameter list take turns in the same place, so it counts as shown only when
// the list is hidden and the menu item is ticked as well.
bool reportShown(const MainWindow& w)
{
    return w.controls().report->isVisible() && !w.controls().parameterList->isVisible() &&
           w.actions().showReport->isChecked();
}

} // namespace

// A check adds its block to the report instead of replacing it, so the second pass leaves two
// "Summary:" lines. The file itself is not compared here, as repairing has its own test.
void TestMaintenance::checkShowsItsReportAndTicksShowFileInfo()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.writeIni(u"doubtful.ini"_s, Doubtful));
    MainWindow& w = h.window;
    QVERIFY(!reportShown(w));
    w.actions().checkFile->trigger();
    QVERIFY(reportShown(w));
    const QString text = w.controls().report->toPlainText();
    QVERIFY(text.startsWith(u"Active File Information\n"_s));
    QVERIFY(text.contains(u"\nBad or Empty Parameter: Border=\nBad Section: [Fonts] old\n"_s));
    QVERIFY(text.endsWith(u"\nTotal INI Lines                      = 5"_s));
    QCOMPARE(w.controls().statusText->text(), u"Check / Repair complete"_s);
    // Hidden again at the start of the next pass, shown at its end.
    w.actions().checkFile->trigger();
    QVERIFY(reportShown(w));
    QCOMPARE(h.commands.state.view.report.count(u"Summary:"_s), 2);
    QCOMPARE(h.prompts.problems(), QStringList());
}

// Repair asks first, hence the queued Yes. It fills the empty value, cuts "[Fonts] old" to
// "[Fonts]" and drops the blank line, while the .bck file keeps the old bytes exactly.
void TestMaintenance::repairRewritesAndLeavesTheReportHidden()
{
    WindowHarness h;
    QVERIFY(h.show());
    const QString file = h.writeIni(u"doubtful.ini"_s, Doubtful);
    h.load(file);
    MainWindow& w = h.window;
    h.prompts.answer(Answer::Yes);
    w.actions().repairFile->trigger();
    QCOMPARE(test::readBytes(file),
             "[Colors]\nBorder=<KARVEN V3 Repair inserted this>\n[Fonts]\nTitle=Arial\n");
    QCOMPARE(test::readBytes(h.dir.file(u"doubtful.bck"_s)), Doubtful);
    QVERIFY(!reportShown(w));
    QVERIFY(w.controls().parameterList->isVisible());
    // The repaired file is shown.
    QCOMPARE(w.controls().sectionList->model()->index(1, 0).data().toString(), u"[Fonts]"_s);
    QCOMPARE(h.prompts.problems(), QStringList());
}

// File information makes the report visible by itself; the menu item then hides and shows it
// without another request.
void TestMaintenance::fileInfoAndShowFileInfoFollowTheReport()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(u"crlf.ini"_s));
    MainWindow& w = h.window;
    w.actions().fileInfo->trigger();
    QVERIFY(reportShown(w));
    QVERIFY(w.controls().report->toPlainText().contains(u"\nFile Name   : crlf.ini\n"_s));
    // A second block goes below the first, and the report shows its end.
    w.actions().fileInfo->trigger();
    test::settleLayouts();
    const QScrollBar* bar = w.controls().report->verticalScrollBar();
    // Without a scroll range the next comparison would hold as 0 = 0 and prove nothing, so the two
    // blocks must be taller than the report.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    w.actions().showReport->trigger();
    QVERIFY(!w.controls().report->isVisible());
    QVERIFY(!w.actions().showReport->isChecked());
    w.actions().showReport->trigger();
    QVERIFY(reportShown(w));
}

// Deletion has to clear the disk, the lists, the title and the recent files together, or the
// window would go on offering a file that is gone.
void TestMaintenance::deletionLeavesTheWindowEmpty()
{
    WindowHarness h;
    QVERIFY(h.show());
    const QString file = h.copyFixture(u"crlf.ini"_s);
    h.load(file);
    // The recent list is filled by hand here, and refresh() makes the menu follow, so that the
    // entry's disappearance below means something.
    h.commands.state.settings.recentFiles.update(file);
    h.window.refresh();
    MainWindow& w = h.window;
    QVERIFY(w.actions().recentFiles[0]->isVisible());
    h.prompts.answer(Answer::Yes);
    w.actions().deleteFile->trigger();
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(w.windowTitle(), u"KARVEN  -  Active File: {}"_s);
    QCOMPARE(w.controls().statusText->text(), file + u" deleted!"_s);
    QCOMPARE(w.controls().sectionList->model()->rowCount(), 0);
    // Deletion switches off the check and repair entries themselves. After a Reset these two keep
    // their own enabled flag and only the submenu around them goes off.
    for (QAction* off : {w.actions().fileManagement, w.actions().checkFile, w.actions().repairFile,
                         w.actions().printMenu, w.actions().fileInfo, w.actions().editMenu,
                         w.actions().windowsMenu})
        QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    QVERIFY(!w.controls().sectionList->isEnabled());
    QVERIFY(!w.actions().recentFiles[0]->isVisible());
    QCOMPARE(h.prompts.problems(), QStringList());
}

// Printer setup comes first and takes the PDF path as the target; the Ok queued after it answers
// the print's own prompt. The page is judged by the single image in the PDF.
void TestMaintenance::printScreenPrintsTheWindowAsOnePage()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(u"crlf.ini"_s));
    const QString pdf = h.dir.file(u"screen.pdf"_s);
    h.prompts.printer(PrinterChoice{QString(), pdf});
    h.window.actions().printerSetup->trigger();
    h.prompts.answer(Answer::Ok);
    h.window.actions().printScreen->trigger();
    QCOMPARE(test::pdfPages(pdf), 1);
    const QList<test::PdfImage> images = test::pdfImages(pdf);
    QCOMPARE(images.size(), 1);
    // The window at its size on the screen.
    QCOMPARE(images[0].width, h.window.width());
    QCOMPARE(images[0].height, h.window.height());
    // With one image pixel for each window pixel, the window's own resolution makes the picture as
    // large on paper as on the screen.
    QCOMPARE(images[0].xPpi, h.window.logicalDpiX());
    QCOMPARE(h.window.controls().statusText->text(), QString());
    QCOMPARE(h.prompts.problems(), QStringList());
}

// A PDF on a full disk: the error box says so, and no empty file stays (before, the print
// said nothing and left a PDF of 0 bytes).
void TestMaintenance::aPrintThatCannotBeWrittenShowsTheReason()
{
    WindowHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(u"crlf.ini"_s));
    const QString folder = h.dir.file(u"full"_s);
    QVERIFY(QDir().mkpath(folder));
    const test::FullFolder full(folder);
    const QString pdf = folder + u"/screen.pdf"_s;
    h.prompts.printer(PrinterChoice{QString(), pdf});
    h.window.actions().printerSetup->trigger();
    h.prompts.answer(Answer::Ok);
    {
        // The limit ends with this block, so it covers the print alone and the checks below run
        // without it.
        const std::unique_ptr<test::FileSizeLimit> limit = full.limitThisProcess();
        h.window.actions().printScreen->trigger();
    }
    QVERIFY(h.prompts.texts().contains(u"Unable to print the screen: Cannot print to "_s + pdf +
                                       u": "_s + full.reason() + u'.'));
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(h.prompts.problems(), QStringList());
}

// The printer section has to be on the disk before start() reads it. An empty Name with a File
// gives a choice that has just the PDF path, and the print job must carry the same choice.
void TestMaintenance::theSettingsPrinterIsReadAtStartUp()
{
    WindowHarness h;
    const QString pdf = h.dir.file(u"chosen.pdf"_s);
    test::writeBytes(h.paths.settingsFile(), "[Printer]\nName=\nFile=" + pdf.toUtf8() + "\n");
    h.window.start({});
    QCOMPARE(h.commands.print.printer(), (PrinterChoice{QString(), pdf}));
    // The report needs a line, because its Print entry is disabled while the report is empty and
    // triggering a disabled action does nothing.
    h.commands.state.view.report = {u"a line"_s};
    h.window.refresh();
    h.window.actions().reportPrint->trigger();
    QCOMPARE(h.printer.jobs().size(), 1);
    QCOMPARE(h.printer.jobs()[0].printer, (PrinterChoice{QString(), pdf}));
    QCOMPARE(h.prompts.problems(), QStringList());
}

// QTEST_MAIN creates the QApplication that widgets need. The class is declared in a .cpp, so the
// moc output is included below; without it the link lacks the class's meta-object.
QTEST_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
