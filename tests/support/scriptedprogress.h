#pragma once

#include "commands/progress.h"

#include <QList>
#include <functional>
#include <map>

namespace karven::test {

// The progress seam for tests: records every loop's steps, and plays what the windows do
// between two steps: a loop can be stopped at a given step, and a step can run an action
// first, as a command run by the keep-alive would.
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

    // step() returns false once `done` reaches `step`, in the loop running then.
    void stopAtStep(qint64 step) { m_stopAt = step; }
    // Runs the action when a step first reaches `done`, before that step answers.
    void atStep(qint64 done, std::function<void()> action) { m_actions[done] = std::move(action); }

    void begin(qint64 steps) override;
    bool step(qint64 done) override;
    void end() override;
    void cancel() override;

    // Every loop begun, outermost first in order of beginning.
    const QList<Run>& runs() const { return m_runs; }
    // Loops begun and not ended yet.
    int running() const { return int(m_open.size()); }

private:
    QList<Run> m_runs;
    QList<qsizetype> m_open; // indexes into m_runs, innermost last
    QList<bool> m_cancelled; // per open loop
    qint64 m_stopAt = -1;
    std::map<qint64, std::function<void()>> m_actions;
};

} // namespace karven::test
