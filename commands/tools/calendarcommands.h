#pragma once

#include "commands/errorreporter.h"
#include "core/calendardate.h"
#include "core/clock.h"

#include <QDate>
#include <QString>

namespace karven {

// One calendar window's date and what its controls show of it. Every change of the date
// refreshes all of them; typed text in the date field never moves the date.
class CalendarCommands
{
public:
    // The window starts at the clock's today; a text that is not a date goes to the error
    // logger.
    CalendarCommands(ErrorReporter& errors, const Clock& clock);

    const QDate& date() const { return m_date; }
    int year() const { return m_year; }
    QString caption() const { return monthCaptionText(m_date); } // the strip
    QString monthName() const { return karven::monthName(m_date.month()); }
    QString yearText() const { return QString::number(m_year); }
    const QString& dateField() const { return m_dateField; }

    // A day was picked in the grid (its month and year may differ).
    void pickDate(const QDate& date);
    // An entry of the month box, January = 0; anything else changes nothing.
    void pickMonth(int index);
    // The year buttons: one year per click, never below the first year nor beyond the last.
    void yearUp() { stepYear(1); }
    void yearDown() { stepYear(-1); }
    // The user finished editing the date field: a date is written back in the field's form,
    // anything else is reported as "'text' is not a valid date" and left as typed.
    void readDateField(const QString& text);

private:
    void stepYear(int step);
    void setDate(const QDate& date);

    ErrorReporter& m_errors;
    const Clock& m_clock;
    QDate m_date;
    int m_year = 0; // what the year buttons move
    QString m_dateField;
};

} // namespace karven
