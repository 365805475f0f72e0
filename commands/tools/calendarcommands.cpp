/*
 * Keeps m_date, m_year and m_dateField in step by sending each change of date through setDate,
 * while readDateField touches the field's text alone.
 */
#include "calendarcommands.h"

namespace karven {

CalendarCommands::CalendarCommands(ErrorReporter& errors, const Clock& clock)
    : m_errors(errors), m_clock(clock)
{
    setDate(clock.now().date());
}

void CalendarCommands::pickDate(const QDate& date)
{
    // Anything else is dropped without a report, so a pick cannot move m_year past the limits that
    // stepYear checks.
    if (date.isValid() && date.year() >= FirstCalendarYear && date.year() <= LastCalendarYear)
        setDate(date);
}

void CalendarCommands::pickMonth(int index)
{
    if (index >= 0 && index < 12)
        setDate(withMonth(m_date, index + 1));
}

void CalendarCommands::stepYear(int step)
{
    const int year = m_year + step;
    if (year < FirstCalendarYear || year > LastCalendarYear)
        return;
    setDate(withYear(m_date, year));
}

void CalendarCommands::readDateField(const QString& text)
{
    if (const std::optional<QDate> typed = parseDayMonthYear(text, m_clock.now().date())) {
        m_dateField = dateFieldText(*typed);
        return;
    }
    m_dateField = text;
    m_errors.report(notAValidDateText(text));
}

void CalendarCommands::setDate(const QDate& date)
{
    m_date = date;
    m_year = date.year();
    m_dateField = dateFieldText(date);
}

} // namespace karven
