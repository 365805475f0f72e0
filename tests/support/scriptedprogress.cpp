/*
 * Keeps the open loops as a stack: begin pushes a run index and a cancel flag, step reports to the
 * innermost loop and runs the actions due there, and end pops both.
 */
#include "scriptedprogress.h"

namespace karven::test {

void ScriptedProgress::begin(qint64 steps)
{
    m_runs.append(Run{steps, {}, false, false});
    m_open.append(m_runs.size() - 1);
    m_cancelled.append(false);
}

bool ScriptedProgress::step(qint64 done)
{
    if (m_open.isEmpty())
        return true;
    // An index, not a reference, since an action that begins a loop grows m_runs.
    const qsizetype run = m_open.back();
    m_runs[run].done.append(done);
    const int n = int(m_runs[run].done.size());
    // The action may begin and end loops of its own, as a command run between steps can.
    if (auto action = m_actions.find(n); action != m_actions.end()) {
        const std::function<void()> act = std::move(action->second);
        // Erased before it runs, so a nested loop reaching the same step does not run it again.
        m_actions.erase(action);
        ++m_passes;
        act();
    }
    if (auto action = m_loopActions.find({run, n}); action != m_loopActions.end()) {
        const std::function<void()> act = std::move(action->second);
        m_loopActions.erase(action);
        ++m_passes;
        act();
    }
    // Steps count from 1, so the default m_stopAt of 0 stops nothing.
    const bool stop = m_cancelled.back() || n == m_stopAt;
    if (stop)
        m_runs[run].stopped = true;
    return !stop;
}

void ScriptedProgress::end()
{
    if (m_open.isEmpty())
        return;
    m_runs[m_open.back()].ended = true;
    m_open.removeLast();
    m_cancelled.removeLast();
}

void ScriptedProgress::cancel()
{
    for (bool& cancelled : m_cancelled)
        cancelled = true;
}

} // namespace karven::test
