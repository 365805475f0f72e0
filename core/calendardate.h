#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The date texts and moves of the calendar window. Month names are in the program's language
// (the catalog's), whatever the machine's locale.
namespace karven {

// The years the calendar can show: four digits, never below 1.
inline constexpr int FirstCalendarYear = 1;
inline constexpr int LastCalendarYear = 9999;

// "January" to "December" for 1 to 12; empty otherwise.
QString monthName(int month);

// "5/3/1997": day, month and four-digit year without leading zeros.
QString dayMonthYearText(const QDate& date);
// "05/03/97": the date field's form, always with "/".
QString dateFieldText(const QDate& date);
// "March 1997": the strip's caption.
QString monthCaptionText(const QDate& date);

// Reads a date written day/month/year with "/" between the numbers, blanks around it
// allowed. Two numbers mean day and month of the current year (today's); a year below 100
// means 1900 plus that year. Unset when the text is not such a date.
std::optional<QDate> parseDayMonthYear(const QString& text, const QDate& today);
// "'%s' is not a valid date" for the text.
QString notAValidDateText(const QString& text);

// The date moved to another month or year, the day kept; a day that the new month lacks
// becomes its last day. A month outside 1 to 12 or a year outside the calendar's years
// leaves the date as it is.
QDate withMonth(const QDate& date, int month);
QDate withYear(const QDate& date, int year);

} // namespace karven
