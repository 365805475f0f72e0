/*
 * Fixes the text layout of the change log and what happens to the log on disk. Builder functions
 * turn a stamp, a path and the changed item into a line, the append writes such lines, and the
 * parsers split them back into a LogEntry. lineBelongsTo and parseLogLineOf take a known path and
 * decide whether a line is about exactly that file, a rule the purge follows too. The file tests
 * work in a temporary folder and compare whole contents byte by byte, also after failures, since a
 * failed write has to leave the old log intact.
 */
#include "core/changelog.h"
#include "core/clock.h"
#include "core/fileio.h"
#include "support/fixedfolder.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::FileSizeLimit;
using karven::test::PlainUser;
using karven::test::readBytes;
using karven::test::TempDir;
using Kind = karven::LogEntry::Kind;

namespace karven {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// LogEntry. The texts are quoted so that an empty field or a stray blank shows in a failure
// message.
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

// The date and the zone are fixed, so that the stamps end in UTC wherever the tests run; only the
// time of day varies.
QDateTime at(int hour, int minute, int second)
{
    return QDateTime(QDate(1996, 3, 14), QTime(hour, minute, second), QTimeZone::utc());
}

// A path a Linux user may well have, holding every character the reader splits on.
const QString OddPath = QStringLiteral("/tmp/a [b]=c > d/x y=.ini");

TEST(ChangeLogFormat, WritesTheWorkedExampleLineForLine)
{
    // The stamps take their short date, 12-hour time and AM mark from the system locale. Under
    // another one the expected text below would not match, so the test stops here and says how to
    // run it.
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
    const QString comment = commentLine(stampAt(10, 42, 7), file, u"new border colour"_s);
    ASSERT_TRUE(appendLogLines(
        log, {comment, priorValueLine(stampAt(10, 42, 9), file, u"Colors"_s, u"Border=12"_s)}));
    const QString shadowLine =
        paramRemovedLine(stampAt(10, 45, 30), file, u"Colors"_s, u"Shadow=8"_s);
    ASSERT_TRUE(appendLogLines(log, {shadowLine}));
    // One stamp is taken for the whole section, so that its two removed keys show the same time,
    // 10:47:02.
    const QString fontsStamp = stampAt(10, 47, 2);
    ASSERT_TRUE(
        appendLogLines(log, {sectionRemovedLine(fontsStamp, file, u"Fonts"_s, u"Title=Arial"_s),
                             sectionRemovedLine(fontsStamp, file, u"Fonts"_s, u"Size=10"_s)}));
    // An empty section still gets one line; having no item, it ends after the closing bracket.
    ASSERT_TRUE(
        appendLogLines(log, {sectionRemovedLine(stampAt(10, 48, 15), file, u"Empty"_s, u""_s)}));
    ASSERT_TRUE(
        appendLogLines(log, {paramAddedLine(stampAt(10, 50, 41), file, u"Colors"_s, u"Frame"_s,
                                            u"<insert your variable here>"_s)}));
    ASSERT_TRUE(appendLogLines(log, {sectionAddedLine(stampAt(10, 52, 3), file, u"Printing"_s)}));
    // The clock stands at 10:55 now, but the reapplied line keeps the stamp 10:45:30 of the
    // removal it came from, because only the marker changes, from - to +.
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
    // The raw string holds bare line feeds, while the log ends its lines with CR LF.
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

    // Square brackets, equals signs, angle brackets, CR and LF each become one "-", so the zone
    // name turns into -a-b--c---z and keeps its length. Left as they are, the line break would cut
    // the entry in two and the other marks could be taken for the ends of fields.
    EXPECT_EQ(logStamp(time), QStringLiteral("3/14/96-10:42:07 AM -a-b--c---z"));
    EXPECT_EQ(headerStamp(time), QStringLiteral("3/14/96 10:42:07 AM -a-b--c---z"));
    const LogEntry entry = parseLogLine(priorValueLine(logStamp(time), OddPath, u"S"_s, u"k=v"_s));
    EXPECT_EQ(entry.stamp, logStamp(time));
    EXPECT_EQ(entry.file, OddPath);
    EXPECT_EQ(entry.value, QStringLiteral("v"));
}

// One kind of line: build makes it from a stamp and a path, and expected is the entry it has to
// parse to. Fields that a case leaves out stay at their defaults and are compared too.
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

// Each case runs with a plain path and with OddPath, and through both parsers: one has to find the
// end of the path itself, the other is told the path. OddPath holds " > d", but no layout text
// follows that mark, so it does not end the path.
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

// The expected entries carry the rules for splitting an item. The key ends at the first "=", so
// "Expr key=a=[b]=c > Param )[" has the key "Expr key" and keeps the rest, further equals signs
// and brackets included, as its value. hasEquals tells "Frame=", a key with an empty value, from
// "NoEquals", which gives neither key nor value.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChangeLogRoundTrip,
    ::testing::Values(
        RoundTripCase{"comment",
                      [](auto& s, auto& f) { return commentLine(s, f, u"new border colour"_s); },
                      {.marker = u'c', .kind = Kind::Comment, .comment = u"new border colour"_s}},
        RoundTripCase{
            "commentHoldingLayoutTexts",
            [](auto& s, auto& f) { return commentLine(s, f, u"a */ b > Param )[x]y=z"_s); },
            {.marker = u'c', .kind = Kind::Comment, .comment = u"a */ b > Param )[x]y=z"_s}},
        RoundTripCase{"emptyComment",
                      [](auto& s, auto& f) { return commentLine(s, f, u""_s); },
                      {.marker = u'c', .kind = Kind::Comment}},
        RoundTripCase{
            "priorValue",
            [](auto& s, auto& f) { return priorValueLine(s, f, u"Colors"_s, u"Border=12"_s); },
            {.marker = u'*',
             .kind = Kind::PriorValue,
             .section = u"Colors"_s,
             .item = u"Border=12"_s,
             .key = u"Border"_s,
             .value = u"12"_s,
             .hasEquals = true}},
        RoundTripCase{"valueHoldsEqualsAndBrackets",
                      [](auto& s, auto& f) {
                          return priorValueLine(s, f, u"a = b"_s, u"Expr key=a=[b]=c > Param )["_s);
                      },
                      {.marker = u'*',
                       .kind = Kind::PriorValue,
                       .section = u"a = b"_s,
                       .item = u"Expr key=a=[b]=c > Param )["_s,
                       .key = u"Expr key"_s,
                       .value = u"a=[b]=c > Param )["_s,
                       .hasEquals = true}},
        RoundTripCase{
            "itemWithoutEquals",
            [](auto& s, auto& f) { return priorValueLine(s, f, u"S"_s, u"NoEquals"_s); },
            {.marker = u'*', .kind = Kind::PriorValue, .section = u"S"_s, .item = u"NoEquals"_s}},
        RoundTripCase{
            "paramRemoved",
            [](auto& s, auto& f) { return paramRemovedLine(s, f, u"Colors"_s, u"Shadow=8"_s); },
            {.marker = u'-',
             .kind = Kind::Param,
             .section = u"Colors"_s,
             .item = u"Shadow=8"_s,
             .key = u"Shadow"_s,
             .value = u"8"_s,
             .hasEquals = true}},
        RoundTripCase{
            "sectionRemovedWithKey",
            [](auto& s, auto& f) { return sectionRemovedLine(s, f, u"Fonts"_s, u"Title=Arial"_s); },
            {.marker = u'-',
             .kind = Kind::Section,
             .section = u"Fonts"_s,
             .item = u"Title=Arial"_s,
             .key = u"Title"_s,
             .value = u"Arial"_s,
             .hasEquals = true}},
        RoundTripCase{"sectionRemovedEmpty",
                      [](auto& s, auto& f) { return sectionRemovedLine(s, f, u"Empty"_s, u""_s); },
                      {.marker = u'-', .kind = Kind::Section, .section = u"Empty"_s}},
        RoundTripCase{
            "paramAddedWithoutValue",
            [](auto& s, auto& f) { return paramAddedLine(s, f, u"Colors"_s, u"Frame"_s, u""_s); },
            {.marker = u'+',
             .kind = Kind::Param,
             .section = u"Colors"_s,
             .item = u"Frame="_s,
             .key = u"Frame"_s,
             .hasEquals = true}},
        RoundTripCase{
            "paramAddedLongerThan255",
            [](auto& s, auto& f) { return paramAddedLine(s, f, u"S"_s, u"Long"_s, LongValue); },
            {.marker = u'+',
             .kind = Kind::Param,
             .section = u"S"_s,
             .item = u"Long="_s + LongValue,
             .key = u"Long"_s,
             .value = LongValue,
             .hasEquals = true}},
        RoundTripCase{"sectionAdded",
                      [](auto& s, auto& f) { return sectionAddedLine(s, f, u"Printing"_s); },
                      {.marker = u'+', .kind = Kind::Section, .section = u"Printing"_s}},
        RoundTripCase{
            "reappliedRemoval",
            [](auto& s,
               auto&
                   f) { return reappliedLine(paramRemovedLine(s, f, u"Colors"_s, u"Shadow=8"_s)); },
            {.marker = u'+',
             .kind = Kind::Param,
             .section = u"Colors"_s,
             .item = u"Shadow=8"_s,
             .key = u"Shadow"_s,
             .value = u"8"_s,
             .hasEquals = true}}));

// Only the first character counts: + and - swap, while * and c lines come back as they are, and so
// does an empty line. The signs inside an item such as -k=+v or in a comment stay.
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

// The parser fills the entry as far as the line fits and leaves the kind at its default. The
// marker comes first, the stamp needs "( " before it and a "<" after it, and the file is set only
// when a layout text of that marker follows. So "*( st < /f > Param )[S]k=v" gives marker and
// stamp but no file, as the Param layout does not go with *.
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
        {"-( st < /f > Param )[no closing bracket",
         {.marker = u'-', .stamp = u"st"_s, .file = u"/f"_s}},
        {"c( st < /f > /*no closing mark", {.marker = u'c', .stamp = u"st"_s, .file = u"/f"_s}},
        {"c( st < /f > /*/", {.marker = u'c', .stamp = u"st"_s, .file = u"/f"_s}},
        // Each marker has its own layouts.
        {"*( st < /f > Param )[S]k=v", {.marker = u'*', .stamp = u"st"_s}},
        {"+( st < /f > /*comment*/", {.marker = u'+', .stamp = u"st"_s}},
        {"x( st < /f > Param )[S]k=v", {.marker = u'x', .stamp = u"st"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseLogLine(QString::fromUtf8(c.line)), c.expected) << c.line;
}

TEST(ChangeLogFormat, KnownPathSplitsLinesWhosePathHoldsALayoutText)
{
    // The path itself holds a whole " > Param )[" text. Cutting the line at the first layout text
    // would give the file /tmp/odd and the section x; with the path known, the split comes after
    // its full length.
    const QString path = QStringLiteral("/tmp/odd > Param )[x]=y/f.ini");
    const QString line = paramRemovedLine(u"st"_s, path, u"S"_s, u"k=v"_s);
    const std::optional<LogEntry> entry = parseLogLineOf(line, path);
    ASSERT_TRUE(entry);
    EXPECT_EQ(*entry, (LogEntry{.marker = u'-',
                                .kind = Kind::Param,
                                .stamp = u"st"_s,
                                .file = path,
                                .section = u"S"_s,
                                .item = u"k=v"_s,
                                .key = u"k"_s,
                                .value = u"v"_s,
                                .hasEquals = true}));

    // A path followed by no layout text is the start of another path: no line of the file.
    EXPECT_FALSE(parseLogLineOf(u"-( st < /f > Renamed )[S]"_s, u"/f"_s));
}

// A near miss must not count, or one file would be shown the entries of another. The path is
// compared in full, letter case included, right after the stamp; finding it in the value or the
// comment is not enough. A layout text must follow it, or else /x/a.ini would claim the lines of
// "/x/a.ini > b/c.ini".
TEST(ChangeLogFormat, LineBelongsOnlyToTheExactPath)
{
    const QString a = QStringLiteral("/x/a.ini");
    // An empty path owns no line, not even one that was logged with an empty path.
    const struct
    {
        const char* name;
        QString line;
        QString path;
        bool belongs;
    } cases[] = {
        {"exact", priorValueLine(u"st"_s, a, u"S"_s, u"k=v"_s), a, true},
        {"comment", commentLine(u"st"_s, a, u"why"_s), a, true},
        {"oddPath", sectionAddedLine(u"st"_s, OddPath, u"S"_s), OddPath, true},
        {"letterCaseDiffers", priorValueLine(u"st"_s, u"/X/A.ini"_s, u"S"_s, u"k=v"_s), a, false},
        {"loggedPathLonger", priorValueLine(u"st"_s, u"/x/a.ini.bak"_s, u"S"_s, u"k=v"_s), a,
         false},
        {"loggedPathContainsIt", priorValueLine(u"st"_s, u"/y/x/a.ini"_s, u"S"_s, u"k=v"_s), a,
         false},
        {"pathOnlyInTheValue", priorValueLine(u"st"_s, u"/other"_s, u"S"_s, u"k=/x/a.ini > "_s), a,
         false},
        {"pathOnlyInTheComment", commentLine(u"st"_s, u"/other"_s, u" < /x/a.ini > "_s), a, false},
        // Another file whose path is this one's, " > " and more: a layout text must follow.
        {"pathFollowedByMore", priorValueLine(u"st"_s, u"/x/a.ini > b/c.ini"_s, u"S"_s, u"k=v"_s),
         a, false},
        {"commentOfPathFollowedByMore", commentLine(u"st"_s, u"/x/a.ini > b"_s, u"why"_s), a,
         false},
        {"eachLayoutFollows", paramRemovedLine(u"st"_s, a, u"S"_s, u"k=v"_s), a, true},
        {"sectionLayoutFollows", sectionRemovedLine(u"st"_s, a, u"S"_s, u""_s), a, true},
        {"header", logHeaderLine(u"3/14/96 10:40:00 AM UTC"_s), a, false},
        {"emptyPath", priorValueLine(u"st"_s, u""_s, u"S"_s, u"k=v"_s), QString(), false},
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
    // An append of no lines still creates the log, as an empty file without a header.
    ASSERT_TRUE(appendLogLines(log, {}));
    EXPECT_TRUE(QFileInfo::exists(log));
    EXPECT_EQ(readBytes(log), QByteArray());

    const QString line = paramAddedLine(u"st"_s, QStringLiteral("/x/\u00e9t\u00e9.ini"), u"S"_s,
                                        u"k"_s, QString(300, u'v'));
    ASSERT_TRUE(appendLogLines(log, {line, QStringLiteral("second")}));
    // The whole batch is UTF-8 and each line ends with CR LF, the last one included; the 300
    // characters of the value are not cut.
    EXPECT_EQ(readBytes(log), line.toUtf8() + "\r\nsecond\r\n");
}

TEST(ChangeLogFiles, AppendStartsANewLineAfterALogCutShort)
{
    TempDir dir;
    const QString log = dir.write(QStringLiteral("karven.log"), "first\r\ncut short");
    // The old text has no line break at its end. Without the one added first, the new entry would
    // run on from the cut line and could not be told apart from it.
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

// One line is one entry, so a line break inside an item would leave a second line that has no
// marker or stamp. CR counts as a break as much as LF, since the reader splits at either.
TEST(ChangeLogFiles, AppendRefusesLinesATextReaderCannotTakeAndWritesNone)
{
    TempDir dir;
    const QString log = dir.write(QStringLiteral("karven.log"), "old\r\n");
    const struct
    {
        QString line;
        QString reason;
    } cases[] = {
        {QStringLiteral("-( s < /x > Param )[A]k=a") + QChar(0) + u'b',
         QStringLiteral("A logged line cannot hold a NUL byte: the change log is a text file")},
        {QStringLiteral("-( s < /x > Param )[A]k=a\nb"),
         QStringLiteral("A logged line cannot hold a line break")},
        {QStringLiteral("-( s < /x > Param )[A]k=a\rb"),
         QStringLiteral("A logged line cannot hold a line break")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        // The first line is fine: nothing of the change goes in when one line cannot.
        const Status refused = appendLogLines(log, {QStringLiteral("fine"), c.line});
        EXPECT_EQ(refused.message(), c.reason);
        EXPECT_EQ(readBytes(log), "old\r\n");
    }
}

TEST(ChangeLogFiles, AppendCutShortByTheDiskTakesBackWhatGotThrough)
{
    TempDir dir;
    const QByteArray before = "old line\r\n";
    const QString log = dir.write(QStringLiteral("karven.log"), before);
    Status status = Status::success();
    {
        // The log holds 10 bytes and may grow to 30, while the new line needs 102, so at most 20
        // bytes of it can reach the file before the write fails. They have to go again, or the log
        // would end in part of an entry. The limit lives in its own block, so it is gone before
        // the log is read back.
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
    // Three kinds of line break, and a last line with none. Each line is decoded by itself: the
    // lone byte E9 is not valid UTF-8 and is read as Latin-1, while C3 A9 in the next line is
    // UTF-8, and both give the same letter.
    const QString log =
        dir.write(QStringLiteral("karven.log"), "crlf\r\nlf\ncr\r" + longLine.toUtf8() +
                                                    "\r\nlatin \xE9\r\nutf8 \xC3\xA9\r\nlast");
    QStringList lines;
    ASSERT_TRUE(readLogLines(log, lines));
    EXPECT_EQ(lines,
              (QStringList{u"crlf"_s, u"lf"_s, u"cr"_s, longLine, QStringLiteral("latin \u00e9"),
                           QStringLiteral("utf8 \u00e9"), u"last"_s}));

    // The old entry must go: the reader replaces the list and does not add to it. A log that is
    // not there counts as an empty one, not as a failure.
    lines = QStringList{u"stale"_s};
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

    // Emptying keeps the file and leaves it with 0 bytes. For a log that is not there it makes an
    // empty one, but it does not make a missing folder.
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

// Four lines go: the comment, the prior value k=1, the added section T and the last line, k=4. The
// others keep their own line breaks and the byte E9, which would become two bytes if a kept line
// were decoded and written again as UTF-8. The handwritten note names the path but has no layout,
// so it stays.
TEST(ChangeLogPurge, RemovesTheFilesLinesAndKeepsEveryOtherByte)
{
    TempDir dir;
    const QString log = dir.write(QStringLiteral("karven.log"), MixedLog);
    // A mode that new files do not get under the common umasks shows that the purged log keeps its
    // permissions; otherwise a purge could open it to other users.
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

// One line that is not UTF-8 must not change how the others are read. If it made the whole log
// count as Latin-1, the path in UTF-8 would not be found and its line would stay.
TEST(ChangeLogPurge, FindsUtf8LinesInALogThatHoldsOtherBytes)
{
    TempDir dir;
    const QString path = QStringLiteral("/x/\u00e9t\u00e9.ini");
    const QByteArray latin1Line = "*( st < /x/b.ini > Prior value )[S]k=caf\xE9\r\n";
    const QString log = dir.write(
        QStringLiteral("karven.log"),
        latin1Line + (priorValueLine(u"st"_s, path, u"S"_s, u"k=1"_s) + u"\r\n"_s).toUtf8());

    qint64 removed = 0;
    ASSERT_TRUE(purgeLogLinesOf(log, path, &removed));
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(readBytes(log), latin1Line);
}

// A line that is not UTF-8 was read as Latin-1 whole: the FILE /x/caf\xE9.ini read as the path
// /x/caf\xC3\xA9.ini of another file, whose lines it joined (listed, undone, purged).
TEST(ChangeLogPurge, TheFileOfALineThatIsNotUtf8IsItsBytes)
{
    TempDir dir;
    const QString path = u"/x/caf\u00e9.ini"_s;
    // Two byte forms of one name: here the accented letter is the single byte E9, in the next line
    // it is the pair C3 A9, as in path. To Linux these are two files. The next line is not valid
    // UTF-8 either, but only because of E8 in its value, so it still belongs to path.
    const QByteArray otherFile = "*( st < /x/caf\xE9.ini > Prior value )[S]k=other\r\n";
    const QByteArray latin1Value = "*( st < /x/caf\xC3\xA9.ini > Prior value )[S]k=cr\xE8me\r\n";
    const QString utf8 = priorValueLine(u"st"_s, path, u"S"_s, u"k=1"_s);
    const QString log =
        dir.write(u"karven.log"_s, otherFile + latin1Value + (utf8 + u"\r\n"_s).toUtf8());

    QStringList lines;
    ASSERT_TRUE(readLogLinesOf(log, path, lines));
    EXPECT_EQ(lines,
              (QStringList{u"*( st < /x/caf\u00e9.ini > Prior value )[S]k=cr\u00e8me"_s, utf8}));
    ASSERT_TRUE(readLogLines(log, lines));
    ASSERT_EQ(lines.size(), 3);
    const LogEntry entry = parseLogLine(lines[0]);
    // The name of the other file is not valid UTF-8, so its string form has to carry the odd byte
    // along: pathHasLostBytes recognises such a path, and argumentBytes gives back the exact name
    // with E9.
    EXPECT_TRUE(pathHasLostBytes(entry.file));
    EXPECT_EQ(argumentBytes(entry.file), "/x/caf\xE9.ini"_ba);
    EXPECT_EQ(entry.item, u"k=other"_s);

    qint64 removed = 0;
    ASSERT_TRUE(purgeLogLinesOf(log, path, &removed));
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(readBytes(log), otherFile);
}

TEST(ChangeLogPurge, WithoutLinesOfTheFileNothingChanges)
{
    TempDir dir;
    const QString log = dir.write(QStringLiteral("karven.log"), MixedLog);
    // A path without lines and the empty path both succeed with a count of 0. The empty path
    // matches no line rather than all of them, which would wipe the log.
    for (const QString& path : {QStringLiteral("/x/none.ini"), QString()}) {
        qint64 removed = -1;
        ASSERT_TRUE(purgeLogLinesOf(log, path, &removed));
        EXPECT_EQ(removed, 0);
        EXPECT_EQ(readBytes(log), MixedLog);
    }

    // A purge of a missing log succeeds and leaves an empty log behind.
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
    // The count says 0 and not 4: lines that were found but are still in the log do not count as
    // removed.
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(readBytes(log), MixedLog);
    // A new log written part way must not stay behind beside the old one; QDir::Hidden makes a
    // leftover whose name starts with a dot show as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("karven.log")});

    const Status onFolder = purgeLogLinesOf(dir.path(), QStringLiteral("/x/a.ini"), &removed);
    EXPECT_FALSE(onFolder);
    EXPECT_EQ(onFolder.message(), QStringLiteral("Is a directory"));

    const Status inMissingFolder =
        purgeLogLinesOf(dir.file(QStringLiteral("missing/karven.log")), u"/x/a.ini"_s, &removed);
    EXPECT_FALSE(inMissingFolder);
    EXPECT_EQ(inMissingFolder.message(), QStringLiteral("No such file or directory"));
}

// Replacing a log by a finished new file needs a folder that takes one. Here it does not, so the
// purge has to rewrite the log itself and still remove the same lines.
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
    // The same inode number means that the log is still the same file, not a new one put in its
    // place, and the listing shows that no second file was left beside it.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("karven.log")});
}

} // namespace
