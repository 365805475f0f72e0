#pragma once

#include <QtGlobal>

namespace karven {

// The seam between a long loop and the windows. The loop reports its steps; between them
// the windows stay alive (they repaint, other commands run, a window may close) and can ask
// the loop to stop, which it does at its next step. The hourglass shows while a loop runs.
// Loops may nest: a command run between the steps of another may start one of its own.
class Progress
{
public:
    virtual ~Progress() = default;

    // A loop of `steps` steps begins; 0 when their number is not known.
    virtual void begin(qint64 steps) = 0;
    // `done` steps are done: shows the position and, now and then, lets pending events run.
    // False when the innermost running loop must stop now.
    [[nodiscard]] virtual bool step(qint64 done) = 0;
    // The innermost running loop ended, done or stopped.
    virtual void end() = 0;
    // Asks every loop running now to stop at its next step; loops begun later run on.
    virtual void cancel() = 0;
    // How many times pending events have been let run so far: anything may have changed at
    // each (another command run, a file changed on disk been seen).
    virtual qint64 eventPasses() const { return 0; }
};

// One loop's run: begins when made and ends when it goes, on every path out of the loop.
class ProgressRun
{
public:
    ProgressRun(Progress& progress, qint64 steps) : m_progress(progress) { progress.begin(steps); }
    ~ProgressRun() { m_progress.end(); }
    ProgressRun(const ProgressRun&) = delete;
    ProgressRun& operator=(const ProgressRun&) = delete;

    [[nodiscard]] bool step(qint64 done) { return m_progress.step(done); }

private:
    Progress& m_progress;
};

// Progress where nobody waits for events (scripts, benchmarks): every loop runs to its end.
class NoProgress final : public Progress
{
public:
    void begin(qint64) override {}
    bool step(qint64) override { return true; }
    void end() override {}
    void cancel() override {}
};

} // namespace karven
