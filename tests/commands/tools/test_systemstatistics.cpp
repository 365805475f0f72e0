/*
 * Checks that figures read from /proc files come out as display texts, and that environment and
 * path facts are collected as expected. Each sampling test builds a SystemStatistics on a
 * temporary copy of the files, changes some of them and samples again. The object opens its
 * processor window when it is constructed, so a stat file changed after that gives the first
 * sample an idle figure.
 */
#include "commands/tools/systemstatistics.h"
#include "support/testing.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::test;

namespace {

// A copy of the /proc fixture, with ten open descriptors, that a test may change.
class Statistics : public ::testing::Test
{
protected:
    Statistics()
    {
        for (const char* name : {"meminfo", "stat", "self/limits", "self/status"}) {
            const QString file = QString::fromLatin1(name);
            dir.write(file, readBytes(fixture(u"proc/"_s + file)));
        }
        for (int fd = 0; fd < 10; ++fd)
            dir.write(u"self/fd/%1"_s.arg(fd), QByteArray());
    }
    TempDir dir;
};

TEST_F(Statistics, FiguresOfEachTick)
{
    SystemStatistics statistics(dir.path());
    // The processor has not moved since the window opened: no idle figure yet.
    EXPECT_EQ(statistics.sample(),
              (StatisticsTexts{u"75 %"_s, u"25 %"_s, QString(), u"2000000"_s, u"786432"_s}));
    // Eight of the ten descriptors stay open. The first text goes from 75 % to 80 %, which fits a
    // limit of 40 with 30 and then 32 free, and 4000000 of 8000000 kB available gives 50 %.
    dir.write(u"stat"_s, "cpu  1050 50 300 8020 220 0 40 20 9 0\n");
    dir.write(u"meminfo"_s, "MemTotal: 8000000 kB\nMemAvailable: 4000000 kB\nSwapFree: 0 kB\n");
    QFile::remove(dir.file(u"self/fd/9"_s));
    QFile::remove(dir.file(u"self/fd/8"_s));
    EXPECT_EQ(statistics.sample(),
              (StatisticsTexts{u"80 %"_s, u"50 %"_s, u"40 %"_s, u"4000000"_s, u"786432"_s}));
}

TEST_F(Statistics, AFigureThatCannotBeReadShowsAsItLastDid)
{
    SystemStatistics statistics(dir.path());
    // Written after construction, so that the first sample has an idle figure which the failed
    // reads can then keep.
    dir.write(u"stat"_s, "cpu  1050 50 300 8020 220 0 40 20 9 0\n");
    const StatisticsTexts first = statistics.sample();
    ASSERT_EQ(first.idleProcessor, u"40 %"_s);
    QFile::remove(dir.file(u"meminfo"_s));
    dir.write(u"stat"_s, "garbage\n");
    EXPECT_EQ(statistics.sample(), first);
    // A folder without any of the files shows nothing at all.
    EXPECT_EQ(SystemStatistics(dir.file(u"nothing"_s)).sample(), StatisticsTexts());
}

TEST(SystemInfo, VersionLines)
{
    EXPECT_EQ(kernelVersionLine(u"6.1.0-18-amd64"_s), u"Dos Version = 6.1"_s);
    EXPECT_EQ(toolkitVersionLine(u"6.4.2"_s), u"Windows Version = 6.4"_s);
}

TEST(SystemInfo, TheProgramsOwnEnvironmentAndFolders)
{
    qputenv("KARVEN_LISTED", "a=b");
    qputenv("ORGANIZATION", "Acme Works");
    EXPECT_TRUE(environmentLines().contains(u"KARVEN_LISTED=a=b"_s));
    AppPaths paths{u"/opt/karven/bin/karven"_s, u"/home/ada/.config/karven"_s};
    const AdditionalFacts facts = readAdditionalFacts(paths, 600);
    EXPECT_EQ(facts.company, u"Acme Works"_s);
    EXPECT_FALSE(facts.userName.isEmpty());
    EXPECT_EQ(facts.screenSaverSeconds, 600);
    EXPECT_EQ(facts.settingsFolder, u"/home/ada/.config/karven"_s);
    EXPECT_EQ(facts.programFolder, u"/opt/karven/bin"_s);
    qunsetenv("ORGANIZATION");
    // The variable is read at each call, so the company is empty once it is unset.
    EXPECT_EQ(readAdditionalFacts(paths, 0).company, QString());
    qunsetenv("KARVEN_LISTED");
}

} // namespace
