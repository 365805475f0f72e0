/*
 * Tracks nested loops as a list of cancel flags, one for each begin(), each paired with one
 * override cursor. begin() adds a flag, step() moves the bar, lets events run at intervals and
 * tells the loop whether to go on, and end() removes the flag. cancel() only sets the flags, so a
 * loop stops when it next calls step() and heeds the answer.
 */
#include "qtprogress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProgressBar>

namespace karven {

namespace {

constexpr int BarRange = 1000;

QtProgress::Clock steadyClock()
{
    // std::function needs a copyable target, so the timer is shared: copies of the clock count
    // from the same start.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

} // namespace

QtProgress::QtProgress(Clock clock) : m_clock(clock ? std::move(clock) : steadyClock()) {}

QtProgress::~QtProgress()
{
    // A loop still open here has an override cursor on the application's stack; end() takes back
    // one for each flag.
    while (!m_cancelled.isEmpty())
        end();
}

void QtProgress::begin(qint64 steps)
{
    if (m_cancelled.isEmpty()) {
        m_outerSteps = steps;
        m_lastKeepAlive = m_clock();
        if (m_bar) {
            m_bar->setRange(0, steps > 0 ? BarRange : 0); // 0..0: a busy bar
            m_bar->setValue(0);
        }
    }
    m_cancelled.append(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

bool QtProgress::step(qint64 done)
{
    if (m_cancelled.isEmpty())
        return true;
    const qsizetype run = m_cancelled.size() - 1;
    // Only the outermost loop moves the bar. With 200 steps, done 50 gives 250 of 1000; values
    // beyond the range are clamped.
    if (run == 0 && m_bar && m_outerSteps > 0)
        m_bar->setValue(int(qBound(qint64(0), done * BarRange / m_outerSteps, qint64(BarRange))));
    const qint64 now = m_clock();
    if (now - m_lastKeepAlive >= KeepAliveMs) {
        // Noted before events run, so a step() called from one of those events waits for its own
        // interval instead of running events again at once.
        m_lastKeepAlive = now;
        if (m_beforeKeepAlive)
            m_beforeKeepAlive();
        // Loops begun by what runs here have ended when it returns.
        QCoreApplication::processEvents();
    }
    return !m_cancelled[run];
}

void QtProgress::end()
{
    if (m_cancelled.isEmpty())
        return;
    m_cancelled.removeLast();
    QGuiApplication::restoreOverrideCursor();
}

void QtProgress::cancel()
{
    for (bool& cancelled : m_cancelled)
        cancelled = true;
}

} // namespace karven
