#include "windowharness.h"
#include "windows/qtprogress.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>
#include <QtTest>

using namespace karven;

// The progress seam of the running program, on a clock the test moves.
class TestQtProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(test::fontSetupTookEffect()); }
    void keepAliveRunsEventsAtMostEveryInterval();
    void cancelStopsTheLoopsRunningThen();
    void aWindowClosingDuringAKeepAliveStopsTheLoopAtThatStep();
    void hourglassWhileALoopRuns();

private:
    qint64 m_now = 0;
};

void TestQtProgress::keepAliveRunsEventsAtMostEveryInterval()
{
    QtProgress progress([this] { return m_now; });
    int delivered = 0;
    // Events still waiting at the end go with this test, not into the next one's loop.
    QObject context;
    auto post = [&] { QTimer::singleShot(0, &context, [&delivered] { ++delivered; }); };
    m_now = 1000;
    progress.begin(10);
    post();
    const struct
    {
        qint64 at;
        int delivered; // after the step
        bool asked;    // the loop asks for a pass itself (letEventsRun) instead of a step
    } steps[] = {{1000, 0, false}, {1099, 0, false}, {1100, 1, false}, {1150, 1, false},
                 {1199, 1, false}, {1200, 2, false}, {1210, 2, true},  {1220, 3, true},
                 {1239, 3, true},  {1300, 3, false}, {1320, 4, false}};
    qint64 done = 0;
    int before = 0;
    for (const auto& s : steps) {
        m_now = s.at;
        // Asked for, a pass comes at most once a frame; either kind starts the interval anew.
        if (s.asked)
            progress.letEventsRun();
        else
            QVERIFY(progress.step(++done));
        QCOMPARE(delivered, s.delivered);
        if (delivered > before) // one event waits again
            post();
        before = delivered;
    }
    progress.end();
}

void TestQtProgress::cancelStopsTheLoopsRunningThen()
{
    QtProgress progress([this] { return m_now; });
    progress.begin(3);
    QVERIFY(progress.step(1));
    progress.begin(2); // a command run between two steps starts a loop of its own
    progress.cancel();
    QVERIFY(!progress.step(1));
    progress.end();
    QVERIFY(!progress.step(2)); // the outer loop stops too
    progress.end();
    // A loop begun after the cancel runs.
    progress.begin(1);
    QVERIFY(progress.step(1));
    progress.end();
    progress.cancel(); // nothing runs: nothing happens
    QVERIFY(progress.step(1));
}

void TestQtProgress::aWindowClosingDuringAKeepAliveStopsTheLoopAtThatStep()
{
    QtProgress progress([this] { return m_now; });
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // What a window does in its close event.
    struct CloseCancels : QObject
    {
        QtProgress& progress;
        explicit CloseCancels(QtProgress& p) : progress(p) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close)
                progress.cancel();
            return false;
        }
    } filter(progress);
    window.installEventFilter(&filter);
    m_now = 0;
    progress.begin(5);
    QVERIFY(progress.step(1));
    QTimer::singleShot(0, &window, &QWidget::close);
    m_now = QtProgress::KeepAliveMs;
    QVERIFY(!progress.step(2));
    QVERIFY(!window.isVisible());
    progress.end();
}

void TestQtProgress::hourglassWhileALoopRuns()
{
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    {
        QtProgress progress([this] { return m_now; });
        progress.begin(2);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        progress.begin(1);
        progress.end();
        QVERIFY(QGuiApplication::overrideCursor()); // the outer loop still runs
        progress.end();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // A loop left open when the seam goes (an error path) takes its hourglass along.
        progress.begin(1);
        progress.begin(1);
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(TestQtProgress)
#include "tst_qtprogress.moc"
