/*
 * Checks what ErrorReporter appends to its log file and when it also shows a message box. The
 * fixture points a reporter at a log in a temporary folder, with a fixed clock and scripted
 * prompts, so that log bytes and boxes can be compared exactly. The tests report errors, then read
 * both back; the last one instead switches the showing of errors through KarvenCommands.
 */
#include "commands/errorreporter.h"
#include "core/clock.h"
#include "support/allcommands.h"
#include "support/recordingprinter.h"
#include "support/scriptedprogress.h"
#include "support/scriptedprompts.h"
#include "support/testing.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace karven;
using namespace karven::test;

namespace {

class ErrorReporterTest : public ::testing::Test
{
protected:
    ErrorReporterTest()
    {
        logger.setErrorLog(log);
        logger.setUserName(QStringLiteral("KARVEN"));
    }
    void TearDown() override { EXPECT_EQ(prompts.problems(), QStringList()); }

    // The entry for one message at the clock's time, as the log must hold it.
    static QByteArray entry(const char* stamp, const char* message)
    {
        // Lines end in CR LF whatever the platform, and an empty line closes the entry, so entries
        // can be joined with + to give the whole expected log.
        return QByteArray("User: KARVEN\r\n") + stamp + "\r\n" + message + "\r\n\r\n";
    }

    TempDir dir;
    const QString log = dir.file(QStringLiteral("KARVEN.ERR"));
    FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(10, 42, 7))};
    ScriptedPrompts prompts;
    karven::test::ScriptedProgress progress;
    karven::test::RecordingPrinter printer;
    // Declared after prompts and clock because members are constructed in declaration order and
    // the reporter is built from both.
    ErrorReporter logger{prompts, clock};
};

TEST_F(ErrorReporterTest, FirstErrorCreatesTheLogWithOneEntry)
{
    ASSERT_FALSE(QFileInfo::exists(log));

    logger.report(QStringLiteral("File not found"));

    EXPECT_EQ(readBytes(log), entry("3/5/24 10:42:07 AM UTC", "File not found"));
}

TEST_F(ErrorReporterTest, EntriesFollowInTheOrderOfTheErrors)
{
    // Text already in the log must survive: new entries go after it.
    writeBytes(log, "earlier text\r\n");
    logger.report(QStringLiteral("First"));
    // 23:05:09 is expected as 11:05:09 PM: a 12-hour clock, with minutes and seconds padded to two
    // digits.
    clock.setNow(QDateTime(QDate(2024, 12, 31), QTime(23, 5, 9)));
    logger.report(QStringLiteral("Second."));

    EXPECT_EQ(readBytes(log), "earlier text\r\n" + entry("3/5/24 10:42:07 AM UTC", "First") +
                                  entry("12/31/24 11:05:09 PM UTC", "Second."));
}

TEST_F(ErrorReporterTest, WithoutAUserNameTheUserLineIsLeftOut)
{
    logger.setUserName(QString());

    logger.report(QStringLiteral("Boom"));

    EXPECT_EQ(readBytes(log), "3/5/24 10:42:07 AM UTC\r\nBoom\r\n\r\n");
}

TEST_F(ErrorReporterTest, ShownOnlyWhileLogErrorsIsOn)
{
    ASSERT_FALSE(logger.showAll());
    logger.report(QStringLiteral("Quiet"));
    EXPECT_TRUE(prompts.events().isEmpty());

    logger.setShowAll(true);
    logger.report(QStringLiteral("Loud"));

    // The box ends the message with a full stop, "Loud" becoming "Loud.", while the log keeps the
    // text as reported.
    EXPECT_EQ(prompts.messages(),
              (QList<Message>{Message{QStringLiteral("Loud."), Icon::Error, Buttons::Ok}}));
    EXPECT_EQ(readBytes(log),
              entry("3/5/24 10:42:07 AM UTC", "Quiet") + entry("3/5/24 10:42:07 AM UTC", "Loud"));
}

TEST_F(ErrorReporterTest, FailedWritesAreAlwaysShownAndLogged)
{
    for (const bool show : {false, true}) {
        SCOPED_TRACE(show ? "Log Errors on" : "Log Errors off");
        prompts.clear();
        // Entries are appended, so without this the second pass would find two in the log.
        QFile::remove(log);
        logger.setShowAll(show);

        logger.reportFailure(QStringLiteral("Unable to write to /x/a.ini"));

        EXPECT_EQ(prompts.messages(),
                  (QList<Message>{Message{QStringLiteral("Unable to write to /x/a.ini."),
                                          Icon::Error, Buttons::Ok}}));
        EXPECT_EQ(readBytes(log), entry("3/5/24 10:42:07 AM UTC", "Unable to write to /x/a.ini"));
    }
}

TEST_F(ErrorReporterTest, ErrorThatCannotBeLoggedIsShown)
{
    const struct
    {
        const char* name;
        QString path;
    } cases[] = {
        {"folder missing", dir.file(QStringLiteral("missing/KARVEN.ERR"))},
        {"log is a folder", dir.path()},
        {"no log set", QString()},
    };
    // Showing is still off here, so the box can only come from the failed logging.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        logger.setErrorLog(c.path);

        logger.report(QStringLiteral("Lost"));

        EXPECT_EQ(prompts.messages(),
                  (QList<Message>{Message{QStringLiteral("Lost."), Icon::Error, Buttons::Ok}}));
    }
    // The reporter must not create the log's missing folder.
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("missing"))));
}

TEST_F(ErrorReporterTest, LogErrorsCommandTogglesShowing)
{
    const AppPaths paths{dir.file(QStringLiteral("karven")), dir.path()};
    // These commands have a reporter of their own, so the fixture's logger plays no part here.
    KarvenCommands commands(prompts, progress, printer, paths, clock);

    EXPECT_FALSE(commands.view.logErrors());
    commands.view.toggleLogErrors();
    EXPECT_TRUE(commands.errors.showAll());
    commands.view.toggleLogErrors();
    EXPECT_FALSE(commands.errors.showAll());
}

} // namespace
