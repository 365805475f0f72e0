/*
 * Pins down how dates are written, read from typed text and moved to another month or year. The
 * reader takes today as an argument, so the year it fills in does not depend on the day of the
 * run. Writing and reading are not inverses: the field text of 2005 ends in 05, which reads back
 * as 1905. The tables hold inputs beside expected results, with an invalid date for refused text.
 */
#include "core/calendardate.h"
#include "support/testing.h"

#include <gtest/gtest.h>

using namespace karven;

namespace {

TEST(CalendarDate, Texts)
{
    const QDate date(1997, 3, 5);
    EXPECT_EQ(dayMonthYearText(date), QStringLiteral("5/3/1997"));
    EXPECT_EQ(dateFieldText(date), QStringLiteral("05/03/97"));
    EXPECT_EQ(monthCaptionText(date), QStringLiteral("March 1997"));
    EXPECT_EQ(dateFieldText(QDate(2005, 12, 31)), QStringLiteral("31/12/05"));
    EXPECT_EQ(monthCaptionText(QDate(2005, 12, 31)), QStringLiteral("December 2005"));
    // Years are padded to four digits, so year 5 gives 0005. Month numbers just outside 1 to 12
    // give an empty name.
    EXPECT_EQ(monthCaptionText(QDate(5, 1, 1)), QStringLiteral("January 0005"));
    EXPECT_EQ(monthName(0), QString());
    EXPECT_EQ(monthName(13), QString());
}

TEST(CalendarDate, ReadsDayMonthYear)
{
    const QDate today(2024, 3, 5);
    const struct
    {
        const char* text;
        QDate date; // invalid: not a date
    } cases[] = {
        {"5/3/1997", QDate(1997, 3, 5)},
        {"05/03/97", QDate(1997, 3, 5)}, // a two-digit year is in the 1900s
        {"05/03/05", QDate(1905, 3, 5)},
        {"5/3", QDate(2024, 3, 5)}, // day and month of this year
        {" 29/2/2024 ", QDate(2024, 2, 29)},
        {"1/1/100", QDate(100, 1, 1)},
        {"29/2/1997", QDate()}, // no such day
        {"31/4/1997", QDate()},
        {"5/13/1997", QDate()},
        {"0/3/1997", QDate()},
        {"3/5/1997/1", QDate()},
        {"5", QDate()},
        {"", QDate()},
        {"5.3.1997", QDate()}, // only "/" separates
        {"5/ 3/1997", QDate()},
        {"+5/3/1997", QDate()},
        {"a/b/c", QDate()},
        {"5//1997", QDate()},
        {"5/3/12345", QDate()},
    };
    for (const auto& c : cases) {
        const std::optional<QDate> date = parseDayMonthYear(QString::fromLatin1(c.text), today);
        // A refused text must give an empty optional, not an optional that holds an invalid date.
        if (c.date.isValid()) {
            EXPECT_EQ(date, c.date) << '"' << c.text << '"';
        } else {
            EXPECT_EQ(date, std::nullopt) << '"' << c.text << '"';
        }
    }
    EXPECT_EQ(notAValidDateText(QStringLiteral("32/1")),
              QStringLiteral("'32/1' is not a valid date"));
}

TEST(CalendarDate, MonthAndYearMovesKeepTheDayOrTakeTheMonthsLast)
{
    const struct
    {
        QDate from;
        int month, year; // 0: not moved
        QDate to;
    } cases[] = {
        {QDate(1997, 3, 5), 12, 0, QDate(1997, 12, 5)},
        {QDate(2023, 1, 31), 2, 0, QDate(2023, 2, 28)},
        {QDate(2024, 1, 31), 2, 0, QDate(2024, 2, 29)},
        {QDate(2024, 3, 31), 4, 0, QDate(2024, 4, 30)},
        {QDate(2024, 3, 31), 0, 0, QDate(2024, 3, 31)},
        {QDate(2024, 3, 31), 13, 0, QDate(2024, 3, 31)},
        {QDate(2024, 2, 29), 0, 2025, QDate(2025, 2, 28)},
        {QDate(2024, 2, 29), 0, 2028, QDate(2028, 2, 29)},
        {QDate(1997, 3, 5), 0, 1996, QDate(1996, 3, 5)},
        {QDate(1, 3, 5), 0, 0, QDate(1, 3, 5)},
        {QDate(1, 3, 5), 0, LastCalendarYear + 1, QDate(1, 3, 5)},
    };
    for (const auto& c : cases) {
        QDate moved = c.from;
        if (c.month)
            moved = withMonth(moved, c.month);
        // A row with both numbers 0 still calls withYear, so that year 0 is tried as well; a month
        // of 0 is not passed to withMonth. Month 13 and the years 0 and LastCalendarYear + 1 leave
        // the date as it was.
        if (c.year || c.month == 0)
            moved = withYear(moved, c.year);
        EXPECT_EQ(moved, c.to) << c.from.toString(Qt::ISODate).toStdString() << " month " << c.month
                               << " year " << c.year;
    }
}

} // namespace
