/*
 * Tests the calendar's date logic without a window, through the four texts it hands out: date
 * field, month name, year and caption. The fixture sets a fixed clock, which each calendar reads
 * when it is built, so the clock has to be set first. Buttons and boxes move the date, while text
 * typed in the field is only reformatted or reported to the error log.
 */
#include "commands/tools/calendarcommands.h"
#include "editfixture.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

class Calendar : public EditTest
{
protected:
    // With a day and a month both below 13, the expected 05/03/97 proves that the field puts the
    // day first.
    Calendar() { clock.setNow(QDateTime(QDate(1997, 3, 5), QTime(9, 0))); }

    // Field, month box, year label and strip, as the window shows them.
    static QStringList shown(const CalendarCommands& c)
    {
        return {c.dateField(), c.monthName(), c.yearText(), c.caption()};
    }
    QString errorLog() const { return QString::fromUtf8(readBytes(errorLogPath)); }
};

TEST_F(Calendar, OpensAtTodayInAllFourPlaces)
{
    CalendarCommands c(k.errors, clock);
    EXPECT_EQ(c.date(), QDate(1997, 3, 5));
    EXPECT_EQ(shown(c), (QStringList{u"05/03/97"_s, u"March"_s, u"1997"_s, u"March 1997"_s}));
}

// The steps build on each other: 1997 goes down to 1996, then the month changes within that year,
// then a whole date replaces both.
TEST_F(Calendar, YearButtonsAndMonthBoxMoveTheDate)
{
    CalendarCommands c(k.errors, clock);
    c.yearDown();
    EXPECT_EQ(shown(c), (QStringList{u"05/03/96"_s, u"March"_s, u"1996"_s, u"March 1996"_s}));
    // Months count from 0, so 11 is December, and 12 below is already past the end of the box.
    c.pickMonth(11);
    EXPECT_EQ(shown(c), (QStringList{u"05/12/96"_s, u"December"_s, u"1996"_s, u"December 1996"_s}));
    c.pickDate(QDate(2005, 6, 17));
    EXPECT_EQ(shown(c), (QStringList{u"17/06/05"_s, u"June"_s, u"2005"_s, u"June 2005"_s}));
    // Not an entry of the box, or a day the calendar cannot show: nothing moves.
    c.pickMonth(-1);
    c.pickMonth(12);
    c.pickDate(QDate());
    EXPECT_EQ(c.date(), QDate(2005, 6, 17));
}

TEST_F(Calendar, ADayTheNewMonthLacksBecomesItsLastDay)
{
    // Each case gives a start, a move and the expected end. The last two sit at the limits, years
    // 1 and 9999, where a further step leaves the date alone.
    const struct
    {
        QDate start;
        void (*move)(CalendarCommands&);
        QDate end;
    } cases[] = {
        {QDate(2023, 1, 31), [](CalendarCommands& c) { c.pickMonth(1); }, QDate(2023, 2, 28)},
        {QDate(2024, 1, 31), [](CalendarCommands& c) { c.pickMonth(1); }, QDate(2024, 2, 29)},
        {QDate(2024, 5, 31), [](CalendarCommands& c) { c.pickMonth(5); }, QDate(2024, 6, 30)},
        {QDate(2024, 2, 29), [](CalendarCommands& c) { c.yearUp(); }, QDate(2025, 2, 28)},
        {QDate(2024, 2, 29), [](CalendarCommands& c) { c.yearDown(); }, QDate(2023, 2, 28)},
        // Four steps up keep no memory of the 29th.
        {QDate(2024, 2, 29),
         [](CalendarCommands& c) {
             // Each step starts from the result of the one before: 29 February 2024 becomes 28
             // February 2025 and stays on the 28th, even in 2028, a leap year.
             for (int n = 0; n < 4; ++n)
                 c.yearUp();
         },
         QDate(2028, 2, 28)},
        {QDate(1, 7, 4), [](CalendarCommands& c) { c.yearDown(); }, QDate(1, 7, 4)},
        {QDate(9999, 7, 4), [](CalendarCommands& c) { c.yearUp(); }, QDate(9999, 7, 4)},
    };
    for (const auto& c : cases) {
        // The calendar takes its start date from the clock, so this must come before the
        // constructor.
        clock.setNow(QDateTime(c.start, QTime(9, 0)));
        CalendarCommands calendar(k.errors, clock);
        c.move(calendar);
        EXPECT_EQ(calendar.date(), c.end) << c.start.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(calendar.year(), c.end.year());
    }
    // Shortened days and refused years are normal results and are not logged as errors.
    EXPECT_FALSE(QFileInfo::exists(errorLogPath));
}

TEST_F(Calendar, ATypedDateIsRewrittenButNeverMovesTheCalendar)
{
    CalendarCommands c(k.errors, clock);
    // Read day first as 7 November, then padded and cut to a two-digit year.
    c.readDateField(u"7/11/2031"_s);
    EXPECT_EQ(c.dateField(), u"07/11/31"_s);
    c.readDateField(u"24/12"_s); // this year
    EXPECT_EQ(c.dateField(), u"24/12/97"_s);
    EXPECT_EQ(c.date(), QDate(1997, 3, 5));
    EXPECT_FALSE(QFileInfo::exists(errorLogPath));
}

TEST_F(Calendar, TextThatIsNotADateGoesToTheErrorLog)
{
    CalendarCommands c(k.errors, clock);
    // February has no 31st. The text stays in the field as typed, so the user can correct it,
    // while the other three places keep the current date.
    c.readDateField(u"31/02/97"_s);
    EXPECT_EQ(c.dateField(), u"31/02/97"_s);
    EXPECT_EQ(shown(c), (QStringList{u"31/02/97"_s, u"March"_s, u"1997"_s, u"March 1997"_s}));
    // An entry is a time stamp, the message and an empty line, each ended by CRLF. The stamp
    // writes the month first, unlike the date field.
    EXPECT_EQ(errorLog(), u"3/5/97 9:00:00 AM UTC\r\n'31/02/97' is not a valid date\r\n\r\n"_s);
    EXPECT_TRUE(boxes().isEmpty());
    // Shown as well while "Log Errors" is checked.
    k.view.toggleLogErrors();
    c.readDateField(u"soon"_s);
    // The box ends the message with a full stop, which the log entry does not have.
    EXPECT_EQ(boxes(), QStringList{u"Error Ok Centred: 'soon' is not a valid date."_s});
}

} // namespace
