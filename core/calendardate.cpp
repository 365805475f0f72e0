/*
 * Formats dates for display, reads typed ones back and moves a date to another month or year.
 * Nothing is remembered between calls: the caller passes in today's date, and a rejected month,
 * text or move gives an empty string, an unset optional or the unchanged date. Both moves go
 * through one clamping helper, so a day never spills into the following month.
 */
#include "calendardate.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct CalendarDateText
{
    Q_DECLARE_TR_FUNCTIONS(karven::CalendarDate)
};

// The macro only marks the names for the catalogs; monthName() translates at each call, so the
// context here must match CalendarDateText's.
const std::array<const char*, 12> MonthNames = {
    QT_TRANSLATE_NOOP("karven::CalendarDate", "January"),
    QT_TRANSLATE_NOOP("karven::CalendarDate", "February"),
    QT_TRANSLATE_NOOP("karven::CalendarDate", "March"),
    QT_TRANSLATE_NOOP("karven::CalendarDate", "April"),
    QT_TRANSLATE_NOOP("karven::CalendarDate", "May"),
    QT_TRANSLATE_NOOP("karven::CalendarDate", "June"),
    QT_TRANSLATE_NOOP("karven::CalendarDate", "July"),
    QT_TRANSLATE_NOOP("karven::CalendarDate", "August"),
    QT_TRANSLATE_NOOP("karven::CalendarDate", "September"),
    QT_TRANSLATE_NOOP("karven::CalendarDate", "October"),
    QT_TRANSLATE_NOOP("karven::CalendarDate", "November"),
    QT_TRANSLATE_NOOP("karven::CalendarDate", "December"),
};

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QDate clampedDate(int year, int month, int day)
{
    // 31 January moved to February 1997 finds last = 28 and becomes 28 February.
    const int last = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, qMin(day, last));
}

} // namespace

QString monthName(int month)
{
    if (month < 1 || month > 12)
        return QString();
    return CalendarDateText::tr(MonthNames[size_t(month - 1)]);
}

QString dayMonthYearText(const QDate& date)
{
    return QString::number(date.day()) + u'/' + QString::number(date.month()) + u'/' +
           QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString dateFieldText(const QDate& date)
{
    // The century is dropped: 2097 shows as 97, which parseDayMonthYear() reads back as 1997.
    return twoDigits(date.day()) + u'/' + twoDigits(date.month()) + u'/' +
           twoDigits(date.year() % 100);
}

QString monthCaptionText(const QDate& date)
{
    //: The calendar's strip: the month's name, the year.
    return CalendarDateText::tr("%1 %2").arg(
        monthName(date.month()), QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
}

std::optional<QDate> parseDayMonthYear(const QString& text, const QDate& today)
{
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    // Day, month, year; today's year stays in its slot when only two numbers are given.
    int numbers[3] = {0, 0, today.year()};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // Digits only: no signs, no blanks inside, at most a year's worth.
        if (part.isEmpty() || part.size() > 4)
            return std::nullopt;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        // Cannot overflow, as at most four digits get this far.
        numbers[i] = part.toInt();
    }
    int year = numbers[2];
    // Only a typed year is shifted. The test sees the number, not its digits, so "5/3/97" and
    // "5/3/0097" both give 1997.
    if (parts.size() == 3 && year < 100)
        year += 1900;
    const QDate date(year, numbers[1], numbers[0]);
    // isValid() turns down days the month lacks, such as 31/2.
    if (!date.isValid() || year < FirstCalendarYear)
        return std::nullopt;
    return date;
}

QString notAValidDateText(const QString& text)
{
    return CalendarDateText::tr("'%1' is not a valid date").arg(text);
}

QDate withMonth(const QDate& date, int month)
{
    if (month < 1 || month > 12 || !date.isValid())
        return date;
    return clampedDate(date.year(), month, date.day());
}

QDate withYear(const QDate& date, int year)
{
    if (year < FirstCalendarYear || year > LastCalendarYear || !date.isValid())
        return date;
    return clampedDate(year, date.month(), date.day());
}

} // namespace karven
