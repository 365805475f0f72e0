/*
 * Formats dates and times as the system locale writes them, with dateTimeText() joining the
 * results of the other two formatters, and reads the current time for SystemClock.
 */
#include "clock.h"

#include <QLocale>

namespace karven {

QString shortDateText(const QDateTime& at)
{
    return QLocale::system().toString(at.date(), QLocale::ShortFormat);
}

QString longTimeText(const QDateTime& at)
{
    const QLocale locale = QLocale::system();
    return locale.toString(at, locale.timeFormat(QLocale::LongFormat));
}

QString dateTimeText(const QDateTime& at)
{
    return shortDateText(at) + u' ' + longTimeText(at);
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

} // namespace karven
