#pragma once

#include "commands/prompts/progress.h"

#include <QList>
#include <functional>
#include <map>

namespace karven::test {

// The progress seam for tests: records every loop's steps, and plays what the windows do
// between two steps: a loop can be stopped at its n-th step, and its n-th step can run an
// action first, as a command run by the keep-alive would. Steps count from 1 in each loop.
class ScriptedProgress : public Progress
{
public:
    struct Run
    {
        qint64 steps = 0;
        QList<qint64> done; // every step reported, in order
        bool ended = false;
        bool stopped = false; // a step answered false
    };

    // The n-th step of every loop answers false.
    void stopAtStep(int n) { m_stopAt = n; }
    // Runs the action at the n-th step of the first loop that gets there, before the step
    // answers.
    void atStep(int n, std::function<void()> action) { m_actions[n] = std::move(action); }
    // Runs the action at the n-th step of the loop'th loop begun (from 0), before the step
    // answers; cancel() in the action stops that loop there.
    void atStepOfLoop(qsizetype loop, int n, std::function<void()> action)
    {
        m_loopActions[{loop, n}] = std::move(action);
    }

    void begin(qint64 steps) override;
    bool step(qint64 done) override;
    void end() override;
    void cancel() override;
    // Each action run counts as a pass of the event loop.
    qint64 eventPasses() const override { return m_passes; }

    // Every loop begun, outermost first in order of beginning.
    const QList<Run>& runs() const { return m_runs; }
    // Loops begun and not ended yet.
    int running() const { return int(m_open.size()); }

private:
    QList<Run> m_runs;
    QList<qsizetype> m_open; // indexes into m_runs, innermost last
    QList<bool> m_cancelled; // per open loop
    int m_stopAt = 0;
    qint64 m_passes = 0;
    std::map<int, std::function<void()>> m_actions;
    std::map<std::pair<qsizetype, int>, std::function<void()>> m_loopActions;
};

} // namespace karven::test
