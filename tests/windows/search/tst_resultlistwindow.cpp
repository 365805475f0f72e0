#include "windowharness.h"
#include "windows/search/resultlistwindow.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

namespace {

struct FileListHarness : WindowHarness
{
    FileListHarness() : results(window) { window.setResultList(&results); }

    // A finished search that found two files.
    void found()
    {
        a = writeIni(u"a.ini"_s, "[A]\nk=1\n");
        b = writeIni(u"b.ini"_s, "[B]\nk=2\n");
        commands.searches.results.replace({a, b}, u"k"_s);
        window.refresh();
    }
    QStringList visibleEntries() const
    {
        QStringList names;
        for (QAction* action : results.controls().popup->actions()) {
            if (action->isVisible())
                names.append(action->objectName());
        }
        return names;
    }

    ResultListWindow results;
    QString a, b;
};

} // namespace

class TestResultListWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void livesHiddenUntilShown();
    void mainWindowEntriesShowIt_data();
    void mainWindowEntriesShowIt();
    void popupOffersOpenFileOnlyWithFiles();
    void doubleClickOpensTheFile();
    void openFileWithoutASelectionSaysSo();
    void horizScrollTogglesTwiceTheWidth();
};

void TestResultListWindow::livesHiddenUntilShown()
{
    FileListHarness h;
    QVERIFY(h.show());
    ResultListWindow& w = h.results;
    QVERIFY(!w.isVisible());
    QCOMPARE(w.windowTitle(), u"Files Containing Search String"_s);
    QCOMPARE(w.property("helpContext").toInt(), 1050);
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowSystemMenuHint);
    const ResultListControls& c = w.controls();
    QCOMPARE(c.list->statusTip(), u"Double click to Open File"_s);
    QCOMPARE(c.openFile->text(), u"Open File"_s);
    QCOMPARE(c.openFile->statusTip(), u"Open selected file"_s);
    QCOMPARE(c.hide->text(), u"Hide"_s);
    QCOMPARE(c.hide->statusTip(), u"Hide form"_s);
    QCOMPARE(c.horizScroll->text(), u"Horiz Scroll"_s);
    QCOMPARE(c.horizScroll->statusTip(), u"Horizontal Scrollbar ON/OFF"_s);
    QVERIFY(!c.horizScroll->isChecked());

    h.found();
    h.window.showResultList();
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), u"2 Files contain *k*"_s);
    test::grabIfAsked(&w, u"resultlist"_s);
    // Closing, or "Hide", only hides it: the list is there for the next show.
    QPointer<ResultListWindow> alive = &w;
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive && !w.isVisible());
    h.window.showResultList();
    c.hide->trigger();
    QVERIFY(!w.isVisible());
    QCOMPARE(h.commands.searches.results.lines.lines(), (QStringList{h.a, h.b}));
}

void TestResultListWindow::mainWindowEntriesShowIt_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("SpeedButton14") << u"SpeedButton14"_s;
    QTest::newRow("Files1") << u"Files1"_s;
    QTest::newRow("ShowListofFiles1") << u"ShowListofFiles1"_s;
    QTest::newRow("ShowFileList1") << u"ShowFileList1"_s;
}

void TestResultListWindow::mainWindowEntriesShowIt()
{
    QFETCH(QString, entry);
    FileListHarness h;
    QVERIFY(h.show());
    h.load(h.copyFixture(u"crlf.ini"_s));
    // Without files only the tool button shows the window; the other entries are hidden.
    QMenu* windows = h.window.actions().windowsMenu->menu();
    Q_EMIT windows->aboutToShow();
    QVERIFY(!h.window.actions().resultList->isVisible());
    if (entry == u"SpeedButton14") {
        h.window.buttons().resultList->click();
        QVERIFY(h.results.isVisible());
        return;
    }
    h.found();
    Q_EMIT windows->aboutToShow();
    QVERIFY(h.window.actions().resultList->isVisible());
    // The popups show their entry when they open.
    if (entry == u"ShowListofFiles1")
        test::clickRow(h.window.controls().sectionList, 0, Qt::RightButton);
    else if (entry == u"ShowFileList1")
        test::clickRow(h.window.controls().parameterList, 0, Qt::RightButton);
    QAction* action = h.window.findChild<QAction*>(entry);
    QVERIFY(action && action->isEnabled());
    action->trigger();
    h.window.popups().sections->hide();
    h.window.popups().parameters->hide();
    QVERIFY(h.results.isVisible());
}

void TestResultListWindow::popupOffersOpenFileOnlyWithFiles()
{
    FileListHarness h;
    QVERIFY(h.show());
    h.window.showResultList();
    const ResultListControls& c = h.results.controls();
    test::clickRow(c.list, 0, Qt::RightButton);
    QCOMPARE(h.visibleEntries(), (QStringList{u"Hide1"_s, u"HorizScroll1"_s}));
    c.popup->hide();
    h.found();
    test::clickRow(c.list, 0, Qt::RightButton);
    QCOMPARE(h.visibleEntries(), (QStringList{u"OpenFile1"_s, u"Hide1"_s, u"HorizScroll1"_s}));
    QVERIFY(c.openFile->isEnabled());
    c.popup->hide();
}

void TestResultListWindow::doubleClickOpensTheFile()
{
    FileListHarness h;
    QVERIFY(h.show());
    h.found();
    h.window.showResultList();
    KarvenListBox* list = h.results.controls().list;
    const QPoint at = test::rowCentre(list, 1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(!h.results.isVisible());
    QCOMPARE(h.commands.state.document.activeFilePath, h.b);
    QCOMPARE(h.window.controls().sectionList->model()->rowCount(), 1);
    QCOMPARE(h.window.actions().recentFiles[0]->text(), u"&1 "_s + h.b);
    QVERIFY(h.window.actions().recentFiles[0]->isVisible());
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestResultListWindow::openFileWithoutASelectionSaysSo()
{
    FileListHarness h;
    QVERIFY(h.show());
    h.found();
    h.window.showResultList();
    h.results.controls().openFile->trigger();
    QCOMPARE(h.prompts.texts(), QStringList{u"No File Selected!"_s});
    QVERIFY(!h.results.isVisible());
    QVERIFY(h.commands.state.document.activeFilePath.isEmpty());
}

void TestResultListWindow::horizScrollTogglesTwiceTheWidth()
{
    FileListHarness h;
    QVERIFY(h.show());
    h.window.showResultList();
    const ResultListControls& c = h.results.controls();
    c.horizScroll->trigger();
    QVERIFY(c.horizScroll->isChecked());
    QCOMPARE(c.list->horizontalExtent(), 2 * h.results.width());
    c.horizScroll->trigger();
    QVERIFY(!c.horizScroll->isChecked());
    QCOMPARE(c.list->horizontalExtent(), 0);
}

QTEST_MAIN(TestResultListWindow)
#include "tst_resultlistwindow.moc"
