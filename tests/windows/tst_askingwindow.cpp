#include "windowharness.h"
#include "windows/helpviewer.h"
#include "windows/inputdialog.h"
#include "windows/qtprompts.h"
#include "windows/search/multifilesearchwindow.h"
#include "windows/search/resultlistwindow.h"
#include "windows/search/singlefilescanwindow.h"
#include "windows/search/stepsearchwindow.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;

namespace {

// The program's own prompts over the main window, with its long-lived dialogs: the boxes and
// dialogs are real, and each test closes them itself.
struct RealPromptsHarness : test::BasicWindowHarness<QtPrompts>
{
    RealPromptsHarness() : input(&window), results(window)
    {
        prompts.setMainWindow(&window);
        prompts.setInputDialog(&input);
        window.setResultList(&results);
    }
    [[nodiscard]] bool start()
    {
        load(writeIni(u"asked.ini"_s, "[Boot]\nshell=progman.exe\n[Desktop]\nWallpaper=x\n"));
        return show();
    }
    [[nodiscard]] static bool activate(QWidget* w)
    {
        w->activateWindow();
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
    }

    InputDialog input;
    ResultListWindow results;
};

// What a modal dialog was when it showed.
struct SeenDialog
{
    QPointer<QWidget> dialog;
    QWidget* parent = nullptr;
    QWindow* above = nullptr; // the window it stays above (its transient parent)
    bool active = false;      // it had the activation
    bool fileDialog = false;
    QString text;      // a message box's text
    bool done = false; // closed
};

// Waits for the next modal dialog, notes what it is and closes it with Escape, as a user
// would; gives up after five seconds, so a test that shows no dialog fails rather than hangs.
class DialogCatcher : public QObject
{
public:
    explicit DialogCatcher(SeenDialog& seen) : m_seen(seen)
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &DialogCatcher::poll);
        m_timer.start();
        m_waited.start();
    }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (m_waited.elapsed() > 5000)
                m_timer.stop();
            return;
        }
        // The window manager (here the platform) activates a new dialog a moment after it
        // shows.
        if (QApplication::activeWindow() != modal && m_waited.elapsed() < 2000)
            return;
        m_timer.stop();
        m_seen.dialog = modal;
        m_seen.parent = modal->parentWidget();
        m_seen.above = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
        m_seen.active = QApplication::activeWindow() == modal;
        m_seen.fileDialog = qobject_cast<QFileDialog*>(modal) != nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            m_seen.text = box->text();
        QTest::keyClick(modal, Qt::Key_Escape);
        m_seen.done = true;
    }

    SeenDialog& m_seen;
    QTimer m_timer;
    QElapsedTimer m_waited;
};

} // namespace

class TestAskingWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void boxesBelongToTheSearchWindowThatAsks_data();
    void boxesBelongToTheSearchWindowThatAsks();
    void theMainWindowsOwnDialogsStayAboveIt();
    void helpStaysAboveTheWindowItHelpsWith();
};

void TestAskingWindow::boxesBelongToTheSearchWindowThatAsks_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("text"); // of the box; empty for the file dialog
    QTest::newRow("step search, not found") << u"step"_s << u" Section string zzz not found!"_s;
    QTest::newRow("single-file scan, its file dialog") << u"scan dialog"_s << QString();
    QTest::newRow("single-file scan, found") << u"scan"_s << u"String found in %1"_s;
    QTest::newRow("multi-file search, a file gone") << u"multi"_s << u"Cannot scan %2"_s;
}

void TestAskingWindow::boxesBelongToTheSearchWindowThatAsks()
{
    QFETCH(QString, window);
    QFETCH(QString, text);
    RealPromptsHarness h;
    QVERIFY(h.start());
    const QString active = h.commands.state.document.activeFilePath;
    // In the settings folder, where the multi-file search starts.
    const QString gone = h.paths.settingsFolder + u"/gone.ini"_s;
    test::writeBytes(gone, "[Gone]\n");
    SeenDialog seen;
    QPointer<QWidget> asker;
    if (window == u"step") {
        h.window.actions().searchForSection->trigger();
        auto* w = h.window.findChild<StepSearchWindow*>();
        QVERIFY(w && h.activate(w));
        asker = w;
        w->controls().scanString->setText(u"zzz"_s);
        DialogCatcher catcher(seen);
        QTest::keyClick(w->controls().scanString, Qt::Key_Return);
    } else if (window.startsWith(u"scan")) {
        SeenDialog opening;
        {
            // The window opens with its file dialog, which stays above it.
            DialogCatcher catcher(opening);
            h.window.actions().openAndSearch->trigger();
        }
        if (window == u"scan dialog")
            seen = opening;
        auto* w = h.window.findChild<SingleFileScanWindow*>();
        QVERIFY(w);
        asker = w;
        if (window == u"scan") {
            QVERIFY(h.activate(w));
            w->controls().text->setText(u"progman"_s);
            DialogCatcher catcher(seen);
            QTest::keyClick(w->controls().text, Qt::Key_Return);
        }
    } else {
        auto* w = new MultiFileSearchWindow(h.window, [] { return qint64(0); });
        w->show();
        QVERIFY(h.activate(w));
        asker = w;
        // The folder of the active file, which the window lists, loses one of its files.
        w->controls().text->setText(u"x"_s);
        w->controls().text->setFocus(); // which enables "&Search"
        QListWidget* files = w->controls().files;
        for (int i = 0; i < files->count(); ++i)
            files->item(i)->setSelected(files->item(i)->text() == u"gone.ini");
        QVERIFY(!files->selectedItems().isEmpty());
        QVERIFY(QFile::remove(gone));
        DialogCatcher catcher(seen);
        QVERIFY(w->controls().search->isEnabled());
        w->controls().search->click();
    }
    QVERIFY(QTest::qWaitFor([&] { return seen.done; }));
    QVERIFY2(seen.parent, "no dialog was shown");
    QCOMPARE(seen.parent, asker.data());
    QCOMPARE(seen.above, asker->windowHandle());
    QVERIFY(seen.active);
    QCOMPARE(seen.fileDialog, text.isEmpty());
    if (!text.isEmpty())
        QVERIFY2(seen.text.startsWith(
                     QString(text).replace(u"%1"_s, active).replace(u"%2"_s, gone.toUpper())),
                 qPrintable(seen.text));
    // Closed, the box gives the focus back to the window that asked, unless that window
    // closed itself meanwhile (the multi-file search closes when it has searched).
    if (asker && asker->isVisible())
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == asker; }));
}

void TestAskingWindow::theMainWindowsOwnDialogsStayAboveIt()
{
    RealPromptsHarness h;
    QVERIFY(h.start());
    // The input dialog lives for the whole run, owned by the main window.
    SeenDialog seen;
    {
        DialogCatcher catcher(seen);
        h.window.actions().sectionsAdd->trigger();
    }
    QVERIFY(QTest::qWaitFor([&] { return seen.done; }));
    QCOMPARE(seen.parent, &h.window);
    QCOMPARE(seen.above, h.window.windowHandle());
    QVERIFY(seen.active);
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &h.window; }));
}

void TestAskingWindow::helpStaysAboveTheWindowItHelpsWith()
{
    RealPromptsHarness h;
    HelpViewer help(h.paths.helpFile());
    h.window.setHelpViewer(&help);
    QVERIFY(h.start());
    h.window.actions().searchForParameter->trigger();
    auto* search = h.window.findChild<StepSearchWindow*>();
    QVERIFY(search && h.activate(search));
    QTest::keyClick(search->controls().scanString, Qt::Key_F1);
    QVERIFY(help.isVisible());
    QCOMPARE(help.windowHandle()->transientParent(), search->windowHandle());
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &help; }));
    QCOMPARE(help.browser()->source().fragment(), u"ctx1021"_s);

    // Asked from the main window, it goes above that one.
    search->close();
    QVERIFY(h.activate(&h.window));
    QTest::keyClick(h.window.controls().sectionList, Qt::Key_F1);
    QCOMPARE(help.windowHandle()->transientParent(), h.window.windowHandle());
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &help; }));
}

QTEST_MAIN(TestAskingWindow)
#include "tst_askingwindow.moc"
