/*
 * Opens the statistics window from a main window built by the harness and checks its figures, its
 * listings and its printing through the controls it exposes. The tests reach the window with
 * newest() after triggering the menu action, then read it with listed() for the lines of the
 * listing and shown() for the state of the buttons and views. The order of steps matters: the
 * figures stay empty until tick() runs, and environment variables set before and after opening are
 * expected to show up differently.
 */
#include "windowharness.h"
#include "windows/tools/systemstatisticswindow.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

namespace {

// Takes the last match because findChildren() lists children in the order they were attached to
// their parent, so the window opened last comes last. Gives null when none is open, which the
// callers check before using it.
SystemStatisticsWindow* newest(const MainWindow& window)
{
    const QList<SystemStatisticsWindow*> open = window.findChildren<SystemStatisticsWindow*>();
    return open.isEmpty() ? nullptr : open.back();
}

// An empty listing still gives one entry, the empty string, because split() keeps empty parts;
// first() therefore has something to return in that case too.
QStringList listed(const SystemStatisticsWindow* info)
{
    return info->controls().listing->toPlainText().split(u'\n');
}

// Which buttons are down, and which view is shown.
QString shown(const SystemStatisticsWindow* info)
{
    // Builds text such as "0010 listing": one digit per button in the order of listButtons, then
    // the name of each view that is both visible and enabled. If both views were showing, both
    // names would be appended, so a comparison with one name also proves that the other view is
    // out of the way.
    QString down;
    for (const QToolButton* b : info->controls().listButtons)
        down += b->isChecked() ? u'1' : u'0';
    const SystemStatisticsControls& c = info->controls();
    const bool listing = c.listing->isVisible() && c.listing->isEnabled();
    const bool statistics = c.statistics->isVisible() && c.statistics->isEnabled();
    return down + (listing ? u" listing"_s : QString()) +
           (statistics ? u" statistics"_s : QString());
}

} // namespace

class TestSystemStatisticsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this once before the other slots, and a failure here skips them all, since
    // checks of fonts and texts mean little without the expected font setup.
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void opensFromTheMenuAndTheButton();
    void figuresAppearAtTheFirstTick();
    void listButtonsAreOneGroupThatCanBeRaised();
    void listings();
    void printPrintsTheListing();
};

void TestSystemStatisticsWindow::opensFromTheMenuAndTheButton()
{
    WindowHarness h;
    h.window.actions().systemInfo->trigger();
    // Held in a QPointer because closing the window is expected to delete it; the pointer then
    // turns null, which is what the end of this test waits for.
    QPointer<SystemStatisticsWindow> first = newest(h.window);
    QVERIFY(first);
    // The button must open another window and not bring back the first, hence the check that the
    // two pointers differ.
    h.window.buttons().systemInfo->click();
    QPointer<SystemStatisticsWindow> second = newest(h.window);
    QVERIFY(second && second != first);
    QVERIFY(first->isVisible() && second->isVisible());
    QCOMPARE(first->windowTitle(), u"KARVEN System Statistics"_s);
    QCOMPARE(first->property("helpContext").toInt(), 1020);
    QCOMPARE(first->font(), h.window.font());
    QVERIFY(first->controls().timer->isActive());
    QCOMPARE(first->controls().timer->interval(), 1000);
    const QRegularExpression version(u"^\\d+\\.\\d+$"_s);
    const QString kernel = first->controls().kernelVersion->text();
    // "Dos Version = " is 14 characters long, so mid(14) leaves just the number. The anchored
    // pattern accepts "6.8" but not "6.8.1".
    QVERIFY2(kernel.startsWith(u"Dos Version = "_s) && version.match(kernel.mid(14)).hasMatch(),
             qPrintable(kernel));
    QCOMPARE(first->controls().toolkitVersion->text(),
             u"Windows Version = %1.%2"_s.arg(QT_VERSION_MAJOR).arg(QT_VERSION_MINOR));
    first->close();
    // The wait keeps the event loop running, which a deferred deletion needs in order to happen.
    // The second window has to outlive the first.
    QVERIFY(QTest::qWaitFor([&] { return first.isNull(); }));
    QVERIFY(second);
}

void TestSystemStatisticsWindow::figuresAppearAtTheFirstTick()
{
    WindowHarness h;
    h.window.actions().systemInfo->trigger();
    SystemStatisticsWindow* info = newest(h.window);
    QVERIFY(info);
    const SystemStatisticsControls& c = info->controls();
    const QList<QLineEdit*> boxes = {c.freeHandles, c.availableMemory, c.idleProcessor, c.freeMem,
                                     c.maxBlock};
    // Before the first tick the boxes and the clock are blank, not zero.
    for (const QLineEdit* box : boxes)
        QCOMPARE(box->text(), QString());
    QCOMPARE(c.clock->text(), QString());
    // A second's processor time must pass for the idle figure.
    QTest::qWait(50);
    // Calls tick() directly, so the test need not wait out the timer's 1000 ms interval.
    info->tick();
    // One to three digits, one space and the sign: "7 %" and "100 %" match, "7%" and "7.5 %" do
    // not.
    const QRegularExpression percent(u"^\\d{1,3} %$"_s);
    for (const QLineEdit* box : {c.freeHandles, c.availableMemory})
        QVERIFY2(percent.match(box->text()).hasMatch(), qPrintable(box->text()));
    // toLongLong() gives 0 for text that is not a plain number, so this also rejects an empty box
    // or a figure with a unit behind it.
    QVERIFY(c.freeMem->text().toLongLong() > 0);
    QVERIFY(c.maxBlock->text().toLongLong() > 0);
    // 5 March 2024 14:30 on the harness's clock, in the pinned locale's separators.
    QCOMPARE(c.clock->text(), u"05/03/24 02:30 PM"_s);
    QCOMPARE(c.freeHandles->statusTip(),
             u"Free file handles of the program: 1 - open files / their limit"_s);
    QCOMPARE(c.availableMemory->statusTip(), u"Available memory: MemAvailable / MemTotal"_s);
    QCOMPARE(c.idleProcessor->statusTip(), u"Idle processor time over the last second"_s);
}

void TestSystemStatisticsWindow::listButtonsAreOneGroupThatCanBeRaised()
{
    WindowHarness h;
    h.window.actions().systemInfo->trigger();
    SystemStatisticsWindow* info = newest(h.window);
    QVERIFY(info);
    const SystemStatisticsControls& c = info->controls();
    QCOMPARE(shown(info), u"0000 statistics"_s);
    c.listButtons[3]->click();
    QCOMPARE(shown(info), u"0001 listing"_s);
    QCOMPARE(listed(info).size(), 5);
    c.listButtons[2]->click();
    QCOMPARE(shown(info), u"0010 listing"_s);
    QVERIFY(listed(info).first().contains(u'='));
    // A second click on the button that is down raises it and brings the statistics back; an
    // ordinary exclusive button group would keep it down.
    c.listButtons[2]->click();
    QCOMPARE(shown(info), u"0000 statistics"_s);
    // The listing keeps its lines behind the statistics until the next button goes down.
    QVERIFY(listed(info).first().contains(u'='));
    c.listButtons[0]->click();
    QCOMPARE(shown(info), u"1000 listing"_s);
    QCOMPARE(listed(info), QFontDatabase::families());
    const QStringList hints = {u"List Fonts"_s, u"List Printers"_s, u"List Environment"_s,
                               u"Additional Facts"_s};
    for (int n = 0; n < 4; ++n)
        QCOMPARE(c.listButtons[size_t(n)]->statusTip(), hints[n]);
    QCOMPARE(c.print->text(), u"Print"_s);
    QCOMPARE(c.print->statusTip(), u"Print the listing"_s);
}

void TestSystemStatisticsWindow::listings()
{
    WindowHarness h;
    qputenv("KARVEN_BEFORE", "1");
    h.window.actions().systemInfo->trigger();
    qputenv("KARVEN_AFTER", "1");
    // Set after the window opened, yet expected among the facts below: the company is looked up
    // later than the copy of the environment that the environment listing shows.
    qputenv("ORGANIZATION", "Acme Works");
    SystemStatisticsWindow* info = newest(h.window);
    QVERIFY(info);
    info->controls().listButtons[2]->click();
    // The environment as it was when the window opened.
    QVERIFY(listed(info).contains(u"KARVEN_BEFORE=1"_s));
    QVERIFY(!listed(info).contains(u"KARVEN_AFTER=1"_s));
    info->controls().listButtons[3]->click();
    const QStringList facts = listed(info);
    QCOMPARE(facts.size(), 5);
    QCOMPARE(facts[0], u"Company = Acme Works"_s);
    // "User Name = " has 12 characters, so a greater size means that a name follows it.
    QVERIFY(facts[1].startsWith(u"User Name = "_s) && facts[1].size() > 12);
    // Offscreen there is no X11 screen saver to ask.
    QCOMPARE(facts[2], u"ScreenSaverDelay = 0 min"_s);
    QCOMPARE(facts[3], u"Windows path = "_s + h.paths.settingsFolder);
    QCOMPARE(facts[4], u"Windows System path = "_s + h.paths.programFolder());
    info->controls().listButtons[1]->click();
    // Compared as one text and not through listed(): with no lines at all, join() gives an empty
    // string, whereas split() would give a list with one empty entry.
    QCOMPARE(info->controls().listing->toPlainText(), printerLines().join(u'\n'));
    // The environment belongs to the whole process, so the variables are removed for the tests
    // that run afterwards.
    qunsetenv("KARVEN_BEFORE");
    qunsetenv("KARVEN_AFTER");
    qunsetenv("ORGANIZATION");
}

void TestSystemStatisticsWindow::printPrintsTheListing()
{
    WindowHarness h;
    h.window.actions().systemInfo->trigger();
    SystemStatisticsWindow* info = newest(h.window);
    QVERIFY(info);
    info->controls().listButtons[3]->click();
    // Kept before printing, so the printed lines are compared with what the listing showed when
    // Print was triggered.
    const QStringList facts = listed(info);
    QVERIFY(info->controls().print->isEnabled());
    info->controls().print->trigger();
    QCOMPARE(h.printer.printed(), facts);
    QCOMPARE(h.prompts.problems(), QStringList());
}

QTEST_MAIN(TestSystemStatisticsWindow)
#include "tst_systemstatisticswindow.moc"
