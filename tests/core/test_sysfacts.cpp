/*
 * Feeds text in the form of Linux's /proc files, from fixtures and literals, to the parsers, then
 * passes the parsed values on to the functions that work out percentages and sizes. Other tests
 * turn plain values into the text of versions, names, fact lines and clock times. An expected
 * std::nullopt means that a figure cannot be told, which is kept apart from 0 and from the -1 of a
 * missing limit. The tests share no data, but the clock test installs German catalogs for a while
 * and relies on its inner block to remove them again.
 */
#include "core/sysfacts.h"
#include "core/translations.h"
#include "support/testing.h"

#include <gtest/gtest.h>

using namespace karven;
using karven::test::fixture;
using karven::test::readBytes;

namespace {

// The name may hold a subfolder, so "self/limits" reads the fixture proc/self/limits.
QByteArray procFixture(const char* name)
{
    return readBytes(fixture(QStringLiteral("proc/") + QString::fromLatin1(name)));
}

TEST(SystemFacts, MemoryFiguresFromMeminfo)
{
    const MemInfo memory = parseMemInfo(procFixture("meminfo"));
    EXPECT_EQ(memory.totalKb, 8000000);
    EXPECT_EQ(memory.availableKb, 2000000);
    EXPECT_EQ(memory.swapFreeKb, 524288);
    // 2,000,000 of 8,000,000 kB is 25 %.
    EXPECT_EQ(availableMemoryPercent(memory), 25);
    // MemFree is not MemAvailable, nor is SwapCached SwapFree: names match whole.
    const MemInfo partial = parseMemInfo("MemFree: 10 kB\nSwapCached: 5 kB\n");
    EXPECT_EQ(partial.availableKb, std::nullopt);
    EXPECT_EQ(partial.swapFreeKb, std::nullopt);
    // With neither a total nor an available figure there is nothing to divide, so the result is
    // empty and not 0.
    EXPECT_EQ(availableMemoryPercent(partial), std::nullopt);
}

TEST(SystemFacts, LargestBlockIsAvailableMemoryAndSwapCappedByTheAddressSpaceLeft)
{
    const MemInfo memory = parseMemInfo(procFixture("meminfo"));
    const QByteArray limits = procFixture("self/limits");
    // The fixture must keep this line, as the result is dereferenced at once.
    const qint64 addressSpace = *parseSoftLimit(limits, QStringLiteral("Max address space"));
    const std::optional<qint64> vmSize = parseVmSizeKb(procFixture("self/status"));
    // This limit is in bytes while the sizes around it are in kB: 1,073,741,824 / 1024 = 1,048,576
    // kB, and less the 262,144 kB in use that leaves the 786,432 expected below.
    EXPECT_EQ(addressSpace, 1073741824);
    EXPECT_EQ(vmSize, 262144);
    // 1 GiB less the program's own 256 MiB, below the 2,000,000 + 524,288 kB free.
    EXPECT_EQ(maxBlockKb(memory, addressSpace, vmSize), 786432);
    // A limit of -1 is no limit, so memory and swap alone count: 2,000,000 + 524,288.
    EXPECT_EQ(maxBlockKb(memory, -1, vmSize), 2524288);
    // A program already past its limit can map nothing more.
    EXPECT_EQ(maxBlockKb(memory, 1024, vmSize), 0);
    // Without memory figures the answer is unknown, even where no limit applies.
    EXPECT_EQ(maxBlockKb(MemInfo{}, -1, vmSize), std::nullopt);
}

TEST(SystemFacts, SoftLimitsByTheirLineName)
{
    const QByteArray limits = procFixture("self/limits");
    EXPECT_EQ(parseSoftLimit(limits, QStringLiteral("Max open files")), 40);
    // The same -1 that maxBlockKb and freeHandlePercent take as no limit.
    EXPECT_EQ(parseSoftLimit(limits, QStringLiteral("Max file locks")), -1);
    // "Max file size" must not be taken for "Max file locks" or the other way round.
    EXPECT_EQ(parseSoftLimit(limits, QStringLiteral("Max file")), std::nullopt);
    EXPECT_EQ(parseSoftLimit(limits, QStringLiteral("Max nice priority")), std::nullopt);
}

TEST(SystemFacts, FreeHandlePercent)
{
    // With 1 of 3 open, 200 / 3 gives 66. More open than the limit allows gives 0 and not a
    // negative share, a limit of 0 gives 0 without a division, and -1 gives 100 however many are
    // open.
    const struct
    {
        qint64 open, limit;
        int percent;
    } cases[] = {
        {10, 40, 75},   {0, 40, 100}, {40, 40, 0}, {45, 40, 0}, {1, 3, 66}, // rounded down
        {500, -1, 100}, {3, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(freeHandlePercent(c.open, c.limit), c.percent) << c.open << " of " << c.limit;
}

TEST(SystemFacts, IdleProcessorTimeBetweenTwoSamples)
{
    const std::optional<CpuTimes> earlier = parseCpuTimes(procFixture("stat"));
    // Fatal, because the lines below dereference the sample.
    ASSERT_TRUE(earlier);
    // idle and iowait are idle; guest time, already counted in user, is not counted twice.
    EXPECT_EQ(earlier->idle, 8200);
    EXPECT_EQ(earlier->total, 9600);
    const std::optional<CpuTimes> later =
        parseCpuTimes("cpu  1050 50 300 8020 220 0 40 20 9 0\ncpu0 1 1 1 1\n");
    ASSERT_TRUE(later);
    // The later line has 8020 + 220 = 8240 idle of 9700 in total, the 9 of guest time left out.
    // Against the earlier sample that is 40 idle of 100 passed, so 40 %.
    EXPECT_EQ(idlePercent(*earlier, *later), 40);
    // No time passed between equal samples, so there is no share to give.
    EXPECT_EQ(idlePercent(*later, *later), std::nullopt);
    // Only the summary line counts, and it must hold numbers.
    EXPECT_EQ(parseCpuTimes("cpu0 1 2 3 4 5\n"), std::nullopt);
    EXPECT_EQ(parseCpuTimes("cpu  1 2 x 4 5\n"), std::nullopt);
}

TEST(SystemFacts, VersionsAsMajorDotMinor)
{
    // The parts are numbers, not a decimal fraction: leading zeros go, but 3.10 keeps its last
    // zero. A text without both parts gives an empty string.
    const struct
    {
        const char* version;
        const char* text;
    } cases[] = {
        {"6.1.0-18-amd64", "6.1"}, {"6.4.2", "6.4"}, {"3.10", "3.10"}, {"5.0", "5.0"},
        {"05.07.1", "5.7"},        {"6", ""},        {"linux", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(majorMinorText(QString::fromLatin1(c.version)), QString::fromLatin1(c.text))
            << c.version;
}

TEST(SystemFacts, UserNameFromTheAccount)
{
    // The account's text holds several fields split by commas, and only the first is the name.
    // When that is empty, the login name stands in.
    EXPECT_EQ(userFullName(QStringLiteral("Ada Lovelace,Room 1,555,,"), QStringLiteral("ada")),
              QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(userFullName(QStringLiteral(",,,"), QStringLiteral("ada")), QStringLiteral("ada"));
    EXPECT_EQ(userFullName(QString(), QStringLiteral("root")), QStringLiteral("root"));
}

TEST(SystemFacts, AdditionalFactsLines)
{
    AdditionalFacts facts;
    facts.company = QStringLiteral("Acme");
    facts.userName = QStringLiteral("Ada Lovelace");
    facts.screenSaverSeconds = 599; // whole minutes, the rest dropped
    facts.settingsFolder = QStringLiteral("/home/ada/.config/karven/");
    // A folder loses its trailing slash, as the one above does, but the root must keep it or
    // nothing would be left.
    facts.programFolder = QStringLiteral("/");
    EXPECT_EQ(
        additionalFactsLines(facts),
        QStringList({QStringLiteral("Company = Acme"), QStringLiteral("User Name = Ada Lovelace"),
                     QStringLiteral("ScreenSaverDelay = 9 min"),
                     QStringLiteral("Windows path = /home/ada/.config/karven"),
                     QStringLiteral("Windows System path = /")}));
    EXPECT_EQ(printerLine(QStringLiteral("Laser"), QStringLiteral("ipp://print/laser")),
              QStringLiteral("Laser on ipp://print/laser"));
    EXPECT_EQ(percentText(85), QStringLiteral("85 %"));
}

TEST(SystemFacts, ClockWithTheSystemsSeparators)
{
    // The date is 5 March, so "05/03/97" has the day first whatever the separator. Seconds are
    // dropped, and the hours 0 and 12 both show as 12, with AM and PM telling them apart.
    const struct
    {
        QTime time;
        QChar dateSeparator, timeSeparator;
        const char* text;
    } cases[] = {
        {QTime(14, 7, 9), u'/', u':', "05/03/97 02:07 PM"},
        {QTime(0, 5), u'/', u':', "05/03/97 12:05 AM"},
        {QTime(12, 0), u'.', u'.', "05.03.97 12.00 PM"},
        {QTime(11, 59), u'-', u':', "05-03-97 11:59 AM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(statisticsClockText(QDateTime(QDate(1997, 3, 5), c.time), c.dateSeparator,
                                      c.timeSeparator),
                  QString::fromLatin1(c.text));
    {
        // German keeps the 24-hour clock.
        QProcessEnvironment german;
        german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        // The catalogs stay in effect only while this object lives, so it has to be held in a
        // variable until the check is done.
        const auto translations = installTranslations(QStringLiteral(KARVEN_PROGRAM), german);
        ASSERT_TRUE(translations);
        EXPECT_EQ(statisticsClockText(QDateTime(QDate(1997, 3, 5), QTime(21, 35)), u'.', u':'),
                  QStringLiteral("05.03.97 21:35"));
    }
    EXPECT_EQ(formatSeparator(QStringLiteral("M/d/yy"), u'?'), u'/');
    EXPECT_EQ(formatSeparator(QStringLiteral("dd.MM.yyyy"), u'?'), u'.');
    // Quoted text and the space after it are passed over.
    EXPECT_EQ(formatSeparator(QStringLiteral("'Week' d-M"), u'?'), u'-');
    EXPECT_EQ(formatSeparator(QStringLiteral("h:mm:ss AP t"), u'?'), u':');
    // Nothing stands between the fields here, so the fallback given by the caller comes back.
    EXPECT_EQ(formatSeparator(QStringLiteral("yyyyMMdd"), u'?'), u'?');
}

} // namespace
