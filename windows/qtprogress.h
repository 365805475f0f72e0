#pragma once

#include "commands/prompts/progress.h"

#include <QList>
#include <functional>

namespace karven {

// The progress seam in the running program: the hourglass while a loop runs, and every
// KeepAliveMs at most one pass of the event loop, so windows repaint, other commands run and a
// closing window can ask the loop to stop (cancel()).
class QtProgress : public Progress
{
public:
    static constexpr qint64 KeepAliveMs = 100;
    // Milliseconds of a steady clock; tests pass their own.
    using Clock = std::function<qint64()>;

    explicit QtProgress(Clock clock = {});
    ~QtProgress() override;

    // Runs just before pending events are let run, so that the windows show the loop's
    // state when they repaint.
    void setBeforeKeepAlive(std::function<void()> hook) { m_beforeKeepAlive = std::move(hook); }

    // A pass of the event loop that a loop asks for at points of its own (the whole-file scan
    // at its gauge's tenths), after the same hook: at most one per FrameMs since the last pass,
    // as more would not show and would only slow the loop down.
    void letEventsRun();
    static constexpr qint64 FrameMs = 20;

    void begin(qint64 steps) override;
    bool step(qint64 done) override;
    void end() override;
    void cancel() override;
    qint64 eventPasses() const override { return m_passes; }

private:
    Clock m_clock;
    std::function<void()> m_beforeKeepAlive;
    qint64 m_lastKeepAlive = 0;
    qint64 m_passes = 0;
    QList<bool> m_cancelled; // per running loop, innermost last
};

} // namespace karven
