#pragma once

#include <QDateTime>
#include <QString>
#include <utility>

namespace karven {

// Where the current date and time come from, so that tests can fix them.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The system's short date format, e.g. 3/14/96.
QString shortDateText(const QDateTime& at);
// The system's long time format, formatted from the date-time so that a time zone name in the
// format is the zone of at, e.g. 10:42:07 AM UTC.
QString longTimeText(const QDateTime& at);
// The short date, a blank and the long time.
QString dateTimeText(const QDateTime& at);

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
