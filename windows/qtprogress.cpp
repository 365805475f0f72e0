/*
 * Keeps a stack of running loops, one cancel flag and one override cursor for each. A loop calls
 * begin, then step until its work is done or step returns false, then end. Both step and
 * letEventsRun stamp the same time, so a pass made by one postpones the other's.
 */
#include "qtprogress.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>

namespace karven {

namespace {

QtProgress::Clock steadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

} // namespace

QtProgress::QtProgress(Clock clock) : m_clock(clock ? std::move(clock) : steadyClock()) {}

QtProgress::~QtProgress()
{
    while (!m_cancelled.isEmpty())
        end();
}

// The windows show no figure of a loop's position: the steps only pace the keep-alive.
void QtProgress::begin(qint64)
{
    // Only the outermost loop restarts the interval; a nested one doing so would delay the pass
    // its outer loop is due.
    if (m_cancelled.isEmpty())
        m_lastKeepAlive = m_clock();
    m_cancelled.append(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

bool QtProgress::step(qint64)
{
    if (m_cancelled.isEmpty())
        return true;
    const qsizetype run = m_cancelled.size() - 1;
    const qint64 now = m_clock();
    if (now - m_lastKeepAlive >= KeepAliveMs) {
        // Stamped before events run, so that a loop started from within the pass doesn't at once
        // make another.
        m_lastKeepAlive = now;
        if (m_beforeKeepAlive)
            m_beforeKeepAlive();
        ++m_passes;
        // Loops begun by what runs here have ended when it returns.
        QCoreApplication::processEvents();
    }
    return !m_cancelled[run];
}

void QtProgress::letEventsRun()
{
    const qint64 now = m_clock();
    if (!m_cancelled.isEmpty() && now - m_lastKeepAlive < FrameMs)
        return;
    m_lastKeepAlive = now;
    if (m_beforeKeepAlive)
        m_beforeKeepAlive();
    ++m_passes;
    QCoreApplication::processEvents();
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
