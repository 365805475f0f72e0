#pragma once

#include <QDateTime>
#include <utility>

namespace karven {

// Where the current date and time come from, so that tests can fix them.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The system clock, in local time.
class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
};

// A clock that stands at the time it is given until it is set again.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDateTime now) : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }
    void setNow(const QDateTime& now) { m_now = now; }

private:
    QDateTime m_now;
};

} // namespace karven
