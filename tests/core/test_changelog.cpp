#include "core/changelog.h"
#include "core/clock.h"
#include "support/fixedfolder.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace karven;
using karven::test::readBytes;
using karven::test::TempDir;
using Kind = karven::LogEntry::Kind;

namespace karven {
void PrintTo(const LogEntry& e, std::ostream* os)
{
    *os << "{marker '" << QString(e.marker).toStdString() << "' kind " << int(e.kind) << " stamp \""
        << e.stamp.toStdString() << "\" file \"" << e.file.toStdString() << "\" section \""
        << e.section.toStdString() << "\" item \"" << e.item.toStdString() << "\" key \""
        << e.key.toStdString() << "\" value \"" << e.value.toStdString() << "\" hasEquals "
        << e.hasEquals << " comment \"" << e.comment.toStdString() << "\"}";
}
} // namespace karven

namespace {

QDateTime at(int hour, int minute, int second)
{
    return QDateTime(QDate(1996, 3, 14), QTime(hour, minute, second), QTimeZone::utc());
}

// Limits the size of any file this process writes, so that writing past it fails even for
// root (EFBIG); the signal that would end the process is ignored meanwhile.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// A path a Linux user may well have, holding every character the reader splits on.
const QString OddPath = QStringLiteral("/tmp/a [b]=c > d/x y=.ini");

TEST(ChangeLogFormat, WritesTheWorkedExampleLineForLine)
{
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("en_US"))
        << "run through ctest, which pins LC_ALL=en_US.UTF-8";
    TempDir dir;
    const QString log = dir.file(QStringLiteral("karven.log"));
    const QString file = QStringLiteral("C:\\APPS\\DEMO.INI");
    FixedClock clock(at(10, 40, 0));

    ASSERT_TRUE(createLogWithHeader(log, logHeaderLine(headerStamp(clock.now()))));
    // Each operation reads the clock when it builds its lines.
    const auto stampAt = [&](int hour, int minute, int second) {
        clock.setNow(at(hour, minute, second));
        return logStamp(clock.now());
    };
    const QString comment = commentLine(stampAt(10, 42, 7), file, "new border colour");
    ASSERT_TRUE(appendLogLines(
        log, {comment, priorValueLine(stampAt(10, 42, 9), file, "Colors", "Border=12")}));
    const QString shadowLine = paramRemovedLine(stampAt(10, 45, 30), file, "Colors", "Shadow=8");
    ASSERT_TRUE(appendLogLines(log, {shadowLine}));
    const QString fontsStamp = stampAt(10, 47, 2);
    ASSERT_TRUE(appendLogLines(log, {sectionRemovedLine(fontsStamp, file, "Fonts", "Title=Arial"),
                                     sectionRemovedLine(fontsStamp, file, "Fonts", "Size=10")}));
    ASSERT_TRUE(appendLogLines(log, {sectionRemovedLine(stampAt(10, 48, 15), file, "Empty", "")}));
    ASSERT_TRUE(appendLogLines(log, {paramAddedLine(stampAt(10, 50, 41), file, "Colors", "Frame",
                                                    "<insert your variable here>")}));
    ASSERT_TRUE(appendLogLines(log, {sectionAddedLine(stampAt(10, 52, 3), file, "Printing")}));
    clock.setNow(at(10, 55, 0));
    ASSERT_TRUE(appendLogLines(log, {reappliedLine(shadowLine)}));
    // Present already: left alone.
    ASSERT_TRUE(createLogWithHeader(log, QStringLiteral("New Logfile created: again")));

    const QByteArray expected =
        R"log(New Logfile created: 3/14/96 10:40:00 AM UTC
c( 3/14/96-10:42:07 AM UTC < C:\APPS\DEMO.INI > /*new border colour*/
*( 3/14/96-10:42:09 AM UTC < C:\APPS\DEMO.INI > Prior value )[Colors]Border=12
-( 3/14/96-10:45:30 AM UTC < C:\APPS\DEMO.INI > Param )[Colors]Shadow=8
-( 3/14/96-10:47:02 AM UTC < C:\APPS\DEMO.INI > Section )[Fonts]Title=Arial
-( 3/14/96-10:47:02 AM UTC < C:\APPS\DEMO.INI > Section )[Fonts]Size=10
-( 3/14/96-10:48:15 AM UTC < C:\APPS\DEMO.INI > Section )[Empty]
+( 3/14/96-10:50:41 AM UTC < C:\APPS\DEMO.INI > Param )[Colors]Frame=<insert your variable here>
+( 3/14/96-10:52:03 AM UTC < C:\APPS\DEMO.INI > Section )[Printing]
+( 3/14/96-10:45:30 AM UTC < C:\APPS\DEMO.INI > Param )[Colors]Shadow=8
)log";
    QByteArray crlf = expected;
    crlf.replace("\n", "\r\n");
    EXPECT_EQ(readBytes(log), crlf);
}

TEST(ChangeLogFormat, StampsNeverHoldTheCharactersTheReaderSplitsOn)
{
    // A time zone name is part of the long time format; this one holds all of them.
    const QTimeZone odd(QByteArrayLiteral("Test/Odd"), 3600, QStringLiteral("Odd"),
                        QStringLiteral("[a=b]<c>\r\nz"));
    ASSERT_TRUE(odd.isValid());
    const QDateTime time(QDate(1996, 3, 14), QTime(10, 42, 7), odd);

    EXPECT_EQ(logStamp(time), QStringLiteral("3/14/96-10:42:07 AM -a-b--c---z"));
    EXPECT_EQ(headerStamp(time), QStringLiteral("3/14/96 10:42:07 AM -a-b--c---z"));
    const LogEntry entry = parseLogLine(priorValueLine(logStamp(time), OddPath, "S", "k=v"));
    EXPECT_EQ(entry.stamp, logStamp(time));
    EXPECT_EQ(entry.file, OddPath);
    EXPECT_EQ(entry.value, QStringLiteral("v"));
}

struct RoundTripCase
{
    const char* name;
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
    std::function<QString(const QString& stamp, const QString& file)> build;
    LogEntry expected; // file and stamp are filled in by the test
};

class ChangeLogRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P(ChangeLogRoundTrip, ParsesWhatWasBuilt)
{
    const RoundTripCase& c = GetParam();
    const QString stamp = logStamp(at(10, 42, 7));
    for (const QString& file : {QStringLiteral("/home/u/demo.ini"), OddPath}) {
        SCOPED_TRACE(file.toStdString());
        const QString line = c.build(stamp, file);
        LogEntry expected = c.expected;
        expected.stamp = stamp;
        expected.file = file;
        EXPECT_EQ(parseLogLine(line), expected) << line.toStdString();
        EXPECT_EQ(parseLogLineOf(line, file), expected) << line.toStdString();
    }
}

const QString LongValue = QString(300, u'v') + QStringLiteral("end");

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChangeLogRoundTrip,
    ::testing::Values(
        RoundTripCase{"comment",
                      [](auto& s, auto& f) { return commentLine(s, f, "new border colour"); },
                      {.marker = u'c', .kind = Kind::Comment, .comment = "new border colour"}},
        RoundTripCase{"commentHoldingLayoutTexts",
                      [](auto& s, auto& f) { return commentLine(s, f, "a */ b > Param )[x]y=z"); },
                      {.marker = u'c', .kind = Kind::Comment, .comment = "a */ b > Param )[x]y=z"}},
        RoundTripCase{"emptyComment",
                      [](auto& s, auto& f) { return commentLine(s, f, ""); },
                      {.marker = u'c', .kind = Kind::Comment}},
        RoundTripCase{"priorValue",
                      [](auto& s, auto& f) { return priorValueLine(s, f, "Colors", "Border=12"); },
                      {.marker = u'*',
                       .kind = Kind::PriorValue,
                       .section = "Colors",
                       .item = "Border=12",
                       .key = "Border",
                       .value = "12",
                       .hasEquals = true}},
        RoundTripCase{"valueHoldsEqualsAndBrackets",
                      [](auto& s, auto& f) {
                          return priorValueLine(s, f, "a = b", "Expr key=a=[b]=c > Param )[");
                      },
                      {.marker = u'*',
                       .kind = Kind::PriorValue,
                       .section = "a = b",
                       .item = "Expr key=a=[b]=c > Param )[",
                       .key = "Expr key",
                       .value = "a=[b]=c > Param )[",
                       .hasEquals = true}},
        RoundTripCase{
            "itemWithoutEquals",
            [](auto& s, auto& f) { return priorValueLine(s, f, "S", "NoEquals"); },
            {.marker = u'*', .kind = Kind::PriorValue, .section = "S", .item = "NoEquals"}},
        RoundTripCase{"paramRemoved",
                      [](auto& s, auto& f) { return paramRemovedLine(s, f, "Colors", "Shadow=8"); },
                      {.marker = u'-',
                       .kind = Kind::Param,
                       .section = "Colors",
                       .item = "Shadow=8",
                       .key = "Shadow",
                       .value = "8",
                       .hasEquals = true}},
        RoundTripCase{
            "sectionRemovedWithKey",
            [](auto& s, auto& f) { return sectionRemovedLine(s, f, "Fonts", "Title=Arial"); },
            {.marker = u'-',
             .kind = Kind::Section,
             .section = "Fonts",
             .item = "Title=Arial",
             .key = "Title",
             .value = "Arial",
             .hasEquals = true}},
        RoundTripCase{"sectionRemovedEmpty",
                      [](auto& s, auto& f) { return sectionRemovedLine(s, f, "Empty", ""); },
                      {.marker = u'-', .kind = Kind::Section, .section = "Empty"}},
        RoundTripCase{"paramAddedWithoutValue",
                      [](auto& s, auto& f) { return paramAddedLine(s, f, "Colors", "Frame", ""); },
                      {.marker = u'+',
                       .kind = Kind::Param,
                       .section = "Colors",
                       .item = "Frame=",
                       .key = "Frame",
                       .hasEquals = true}},
        RoundTripCase{"paramAddedLongerThan255",
                      [](auto& s, auto& f) { return paramAddedLine(s, f, "S", "Long", LongValue); },
                      {.marker = u'+',
                       .kind = Kind::Param,
                       .section = "S",
                       .item = "Long=" + LongValue,
                       .key = "Long",
                       .value = LongValue,
                       .hasEquals = true}},
        RoundTripCase{"sectionAdded",
                      [](auto& s, auto& f) { return sectionAddedLine(s, f, "Printing"); },
                      {.marker = u'+', .kind = Kind::Section, .section = "Printing"}},
        RoundTripCase{
            "reappliedRemoval",
            [](auto& s,
               auto& f) { return reappliedLine(paramRemovedLine(s, f, "Colors", "Shadow=8")); },
            {.marker = u'+',
             .kind = Kind::Param,
             .section = "Colors",
             .item = "Shadow=8",
             .key = "Shadow",
             .value = "8",
             .hasEquals = true}}));

TEST(ChangeLogFormat, ReappliedLineSwapsOnlyAddAndRemove)
{
    const struct
    {
        const char* line;
        const char* expected;
    } cases[] = {
        {"-( s < /f > Param )[S]k=v", "+( s < /f > Param )[S]k=v"},
        {"+( s < /f > Section )[S]", "-( s < /f > Section )[S]"},
        {"*( s < /f > Prior value )[S]-k=+v", "*( s < /f > Prior value )[S]-k=+v"},
        {"c( s < /f > /*-*/", "c( s < /f > /*-*/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reappliedLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.expected));
}

TEST(ChangeLogFormat, LinesThatDoNotFitGiveOtherWithWhatWasFound)
{
    const struct
    {
        const char* line;
        LogEntry expected;
    } cases[] = {
        {"", {}},
        {"New Logfile created: 3/14/96 10:40:00 AM UTC", {.marker = u'N'}},
        {"some text", {.marker = u's'}},
        {"-(no blank < /f > Param )[S]k=v", {.marker = u'-'}},
        {"-( no stamp end > Param )[S]k=v", {.marker = u'-'}},
        {"-( st < /f > Param )[no closing bracket", {.marker = u'-', .stamp = "st", .file = "/f"}},
        {"c( st < /f > /*no closing mark", {.marker = u'c', .stamp = "st", .file = "/f"}},
        {"c( st < /f > /*/", {.marker = u'c', .stamp = "st", .file = "/f"}},
        // Each marker has its own layouts.
        {"*( st < /f > Param )[S]k=v", {.marker = u'*', .stamp = "st"}},
        {"+( st < /f > /*comment*/", {.marker = u'+', .stamp = "st"}},
        {"x( st < /f > Param )[S]k=v", {.marker = u'x', .stamp = "st"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseLogLine(QString::fromUtf8(c.line)), c.expected) << c.line;
}

TEST(ChangeLogFormat, KnownPathSplitsLinesWhosePathHoldsALayoutText)
{
    const QString path = QStringLiteral("/tmp/odd > Param )[x]=y/f.ini");
    const QString line = paramRemovedLine("st", path, "S", "k=v");
    const std::optional<LogEntry> entry = parseLogLineOf(line, path);
    ASSERT_TRUE(entry);
    EXPECT_EQ(*entry, (LogEntry{.marker = u'-',
                                .kind = Kind::Param,
                                .stamp = "st",
                                .file = path,
                                .section = "S",
                                .item = "k=v",
                                .key = "k",
                                .value = "v",
                                .hasEquals = true}));

    // A path followed by no layout text is the start of another path: no line of the file.
    EXPECT_FALSE(parseLogLineOf("-( st < /f > Renamed )[S]", "/f"));
}

TEST(ChangeLogFormat, LineBelongsOnlyToTheExactPath)
{
    const QString a = QStringLiteral("/x/a.ini");
    const struct
    {
        const char* name;
        QString line;
        QString path;
        bool belongs;
    } cases[] = {
        {"exact", priorValueLine("st", a, "S", "k=v"), a, true},
        {"comment", commentLine("st", a, "why"), a, true},
        {"oddPath", sectionAddedLine("st", OddPath, "S"), OddPath, true},
        {"letterCaseDiffers", priorValueLine("st", "/X/A.ini", "S", "k=v"), a, false},
        {"loggedPathLonger", priorValueLine("st", "/x/a.ini.bak", "S", "k=v"), a, false},
        {"loggedPathContainsIt", priorValueLine("st", "/y/x/a.ini", "S", "k=v"), a, false},
        {"pathOnlyInTheValue", priorValueLine("st", "/other", "S", "k=/x/a.ini > "), a, false},
        {"pathOnlyInTheComment", commentLine("st", "/other", " < /x/a.ini > "), a, false},
        // Another file whose path is this one's, " > " and more: a layout text must follow.
        {"pathFollowedByMore", priorValueLine("st", "/x/a.ini > b/c.ini", "S", "k=v"), a, false},
        {"commentOfPathFollowedByMore", commentLine("st", "/x/a.ini > b", "why"), a, false},
        {"eachLayoutFollows", paramRemovedLine("st", a, "S", "k=v"), a, true},
        {"sectionLayoutFollows", sectionRemovedLine("st", a, "S", ""), a, true},
        {"header", logHeaderLine("3/14/96 10:40:00 AM UTC"), a, false},
        {"emptyPath", priorValueLine("st", "", "S", "k=v"), QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lineBelongsTo(c.line, c.path), c.belongs);
        EXPECT_EQ(parseLogLineOf(c.line, c.path).has_value(), c.belongs);
    }
}

TEST(ChangeLogFiles, AppendEncodesUtf8WithCrlfAndCreatesTheLog)
{
    TempDir dir;
    const QString log = dir.file(QStringLiteral("karven.log"));
    ASSERT_TRUE(appendLogLines(log, {}));
    EXPECT_TRUE(QFileInfo::exists(log));
    EXPECT_EQ(readBytes(log), QByteArray());

    const QString line =
        paramAddedLine("st", QStringLiteral("/x/\u00e9t\u00e9.ini"), "S", "k", QString(300, u'v'));
    ASSERT_TRUE(appendLogLines(log, {line, QStringLiteral("second")}));
    EXPECT_EQ(readBytes(log), line.toUtf8() + "\r\nsecond\r\n");
}

TEST(ChangeLogFiles, AppendStartsANewLineAfterALogCutShort)
{
    TempDir dir;
    const QString log = dir.write(QStringLiteral("karven.log"), "first\r\ncut short");
    ASSERT_TRUE(appendLogLines(log, {QStringLiteral("next")}));
    EXPECT_EQ(readBytes(log), QByteArray("first\r\ncut short\r\nnext\r\n"));
}

TEST(ChangeLogFiles, AppendFailureReportsAndWritesNothing)
{
    TempDir dir;
    const QString folder = dir.file(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString missingFolder = dir.file(QStringLiteral("missing/karven.log"));

    const Status inMissingFolder = appendLogLines(missingFolder, {QStringLiteral("line")});
    EXPECT_FALSE(inMissingFolder);
    EXPECT_EQ(inMissingFolder.message(), QStringLiteral("No such file or directory"));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(missingFolder).path()));

    const Status onFolder = appendLogLines(folder, {QStringLiteral("line")});
    EXPECT_FALSE(onFolder);
    EXPECT_EQ(onFolder.message(), QStringLiteral("Is a directory"));
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST(ChangeLogFiles, AppendCutShortByTheDiskTakesBackWhatGotThrough)
{
    TempDir dir;
    const QByteArray before = "old line\r\n";
    const QString log = dir.write(QStringLiteral("karven.log"), before);
    Status status = Status::success();
    {
        const FileSizeLimit limit(before.size() + 20);
        status = appendLogLines(log, {QString(100, u'x')});
    }
    EXPECT_FALSE(status);
    EXPECT_EQ(status.message(), QStringLiteral("File too large"));
    EXPECT_EQ(readBytes(log), before);
}

TEST(ChangeLogFiles, ReadGivesWholeLinesDecodedOneByOne)
{
    TempDir dir;
    const QString longLine = QString(300, u'x');
    const QString log =
        dir.write(QStringLiteral("karven.log"), "crlf\r\nlf\ncr\r" + longLine.toUtf8() +
                                                    "\r\nlatin \xE9\r\nutf8 \xC3\xA9\r\nlast");
    QStringList lines;
    ASSERT_TRUE(readLogLines(log, lines));
    EXPECT_EQ(lines, (QStringList{"crlf", "lf", "cr", longLine, QStringLiteral("latin \u00e9"),
                                  QStringLiteral("utf8 \u00e9"), "last"}));

    lines = QStringList{"stale"};
    ASSERT_TRUE(readLogLines(dir.file(QStringLiteral("missing.log")), lines));
    EXPECT_TRUE(lines.isEmpty());

    const Status onFolder = readLogLines(dir.path(), lines);
    EXPECT_FALSE(onFolder);
    EXPECT_EQ(onFolder.message(), QStringLiteral("Is a directory"));
}

TEST(ChangeLogFiles, CreateAndEmpty)
{
    TempDir dir;
    const QString log = dir.file(QStringLiteral("karven.log"));
    ASSERT_TRUE(createLogWithHeader(log, QStringLiteral("New Logfile created: now")));
    EXPECT_EQ(readBytes(log), QByteArray("New Logfile created: now\r\n"));

    ASSERT_TRUE(emptyLog(log));
    EXPECT_TRUE(QFileInfo::exists(log));
    EXPECT_EQ(QFileInfo(log).size(), 0);
    // The next writer starts the log without a header.
    ASSERT_TRUE(appendLogLines(log, {QStringLiteral("first")}));
    EXPECT_EQ(readBytes(log), QByteArray("first\r\n"));

    const QString missing = dir.file(QStringLiteral("other.log"));
    ASSERT_TRUE(emptyLog(missing));
    EXPECT_TRUE(QFileInfo::exists(missing));

    const QString inMissingFolder = dir.file(QStringLiteral("missing/karven.log"));
    EXPECT_FALSE(createLogWithHeader(inMissingFolder, QStringLiteral("header")));
    EXPECT_FALSE(emptyLog(inMissingFolder));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(inMissingFolder).path()));
}

// Lines of several files, with mixed line breaks and a Latin-1 byte in another file's line.
const QByteArray MixedLog = "New Logfile created: 3/14/96 10:40:00 AM UTC\r\n"
                            "c( st < /x/a.ini > /*why*/\r\n"
                            "*( st < /x/a.ini > Prior value )[S]k=1\n"
                            "*( st < /x/b.ini > Prior value )[S]k=caf\xE9\n"
                            "*( st < /X/A.INI > Prior value )[S]k=2\r\n"
                            "-( st < /x/a.ini.bak > Param )[S]k=3\r"
                            "+( st < /x/a.ini > Section )[T]\r\n"
                            "-( st < /y/x/a.ini > Param )[S]k=/x/a.ini\r\n"
                            "hand-written note about /x/a.ini\n"
                            "-( st < /x/a.ini > Param )[S]k=4";

TEST(ChangeLogPurge, RemovesTheFilesLinesAndKeepsEveryOtherByte)
{
    TempDir dir;
    const QString log = dir.write(QStringLiteral("karven.log"), MixedLog);
    ASSERT_EQ(::chmod(log.toLocal8Bit().constData(), 0640), 0);

    qint64 removed = -1;
    ASSERT_TRUE(purgeLogLinesOf(log, QStringLiteral("/x/a.ini"), &removed));
    EXPECT_EQ(removed, 4);
    EXPECT_EQ(readBytes(log), QByteArray("New Logfile created: 3/14/96 10:40:00 AM UTC\r\n"
                                         "*( st < /x/b.ini > Prior value )[S]k=caf\xE9\n"
                                         "*( st < /X/A.INI > Prior value )[S]k=2\r\n"
                                         "-( st < /x/a.ini.bak > Param )[S]k=3\r"
                                         "-( st < /y/x/a.ini > Param )[S]k=/x/a.ini\r\n"
                                         "hand-written note about /x/a.ini\n"));
    EXPECT_EQ(QFileInfo(log).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                QFileDevice::ReadGroup);
}

TEST(ChangeLogPurge, FindsUtf8LinesInALogThatHoldsOtherBytes)
{
    TempDir dir;
    const QString path = QStringLiteral("/x/\u00e9t\u00e9.ini");
    const QByteArray latin1Line = "*( st < /x/b.ini > Prior value )[S]k=caf\xE9\r\n";
    const QString log =
        dir.write(QStringLiteral("karven.log"),
                  latin1Line + (priorValueLine("st", path, "S", "k=1") + "\r\n").toUtf8());

    qint64 removed = 0;
    ASSERT_TRUE(purgeLogLinesOf(log, path, &removed));
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(readBytes(log), latin1Line);
}

TEST(ChangeLogPurge, WithoutLinesOfTheFileNothingChanges)
{
    TempDir dir;
    const QString log = dir.write(QStringLiteral("karven.log"), MixedLog);
    for (const QString& path : {QStringLiteral("/x/none.ini"), QString()}) {
        qint64 removed = -1;
        ASSERT_TRUE(purgeLogLinesOf(log, path, &removed));
        EXPECT_EQ(removed, 0);
        EXPECT_EQ(readBytes(log), MixedLog);
    }

    const QString missing = dir.file(QStringLiteral("missing.log"));
    qint64 removed = -1;
    ASSERT_TRUE(purgeLogLinesOf(missing, QStringLiteral("/x/a.ini"), &removed));
    EXPECT_EQ(removed, 0);
    EXPECT_TRUE(QFileInfo::exists(missing));
    EXPECT_EQ(QFileInfo(missing).size(), 0);
}

TEST(ChangeLogPurge, FailureLeavesTheLogUnchanged)
{
    TempDir dir;
    const QString log = dir.write(QStringLiteral("karven.log"), MixedLog);
    qint64 removed = -1;
    Status status = Status::success();
    {
        // Smaller than what stays, so writing the new log fails part way.
        const FileSizeLimit limit(100);
        status = purgeLogLinesOf(log, QStringLiteral("/x/a.ini"), &removed);
    }
    EXPECT_FALSE(status);
    EXPECT_EQ(status.message(), QStringLiteral("File too large"));
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(readBytes(log), MixedLog);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("karven.log")});

    const Status onFolder = purgeLogLinesOf(dir.path(), QStringLiteral("/x/a.ini"), &removed);
    EXPECT_FALSE(onFolder);
    EXPECT_EQ(onFolder.message(), QStringLiteral("Is a directory"));

    const Status inMissingFolder =
        purgeLogLinesOf(dir.file(QStringLiteral("missing/karven.log")), "/x/a.ini", &removed);
    EXPECT_FALSE(inMissingFolder);
    EXPECT_EQ(inMissingFolder.message(), QStringLiteral("No such file or directory"));
}

TEST(ChangeLogPurge, ALogInAFolderThatTakesNoFileIsPurgedInPlace)
{
    TempDir dir;
    const QString folder = dir.file(QStringLiteral("locked"));
    const QString log = dir.write(QStringLiteral("locked/karven.log"), MixedLog);
    struct stat before
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &before), 0);
    qint64 removed = -1;
    Status status = Status::success();
    {
        const karven::test::FolderTakingNoFiles fixed(folder);
        status = purgeLogLinesOf(log, QStringLiteral("/x/a.ini"), &removed);
    }
    ASSERT_TRUE(status.isOk()) << status.message().toStdString();
    EXPECT_GT(removed, 0);
    QStringList lines;
    ASSERT_TRUE(readLogLines(log, lines).isOk());
    for (const QString& line : std::as_const(lines))
        EXPECT_FALSE(lineBelongsTo(line, QStringLiteral("/x/a.ini"))) << line.toStdString();
    struct stat after
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("karven.log")});
}

} // namespace
