/*
 * Checks the two ways of clearing the change log: emptyLog() truncates the whole file, and
 * purgeActiveFile() takes out the lines of the active file and keeps the rest. Both ask first, so
 * a test queues an answer, makes the call, then compares the boxes and the bytes of the log.
 * Failures are provoked by putting a directory where the log should be, and must show up both in a
 * box and in the error log.
 */
#include "editfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

// Differs from Stamp1040, which new entries get, so lines prepared by a test can be told from
// lines the program adds.
const QString OldStamp = QStringLiteral("3/13/96-9:15:00 AM UTC");

class LogPurge : public EditTest
{
protected:
    // purgeActiveFile() works on the open file and its question names that file, so one is opened
    // before each test.
    void SetUp() override { open(DemoIni); }

    QString errorLog() const { return QString::fromUtf8(readBytes(errorLogPath)); }
    QString purgeQuestion() const
    {
        return u"Question YesNo DialogAnchor: Remove "_s + filePath + u" entries from Logfile ?"_s;
    }
};

TEST_F(LogPurge, EmptyingTruncatesTheLogAndTheNextEntryStartsItWithoutHeader)
{
    const QByteArray before = "New Logfile created: 3/13/96 9:00:00 AM UTC\r\nsome line\r\n";
    // The log is present in the first round and removed in the second; both must end with a file
    // of size 0, so emptying also creates a missing log.
    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "log present" : "log missing");
        if (exists)
            writeBytes(logPath, before);
        else
            QFile::remove(logPath);
        prompts.answer(Answer::Yes);
        k.purge.emptyLog();

        EXPECT_EQ(boxes(), (QStringList{u"Question YesNo DialogAnchor: Empty Logfile ?"_s,
                                        u"None Ok Centred: File "_s + logPath + u" purged!"_s}));
        ASSERT_TRUE(QFileInfo(logPath).isFile());
        EXPECT_EQ(QFileInfo(logPath).size(), 0);
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }

    // DemoIni has Border=12; posting 14 makes the program log the old value.
    typeValue(QStringLiteral("14"));
    prompts.answer(Answer::Yes);
    k.edit.post();
    // The entry is the entire content: an empty log that exists is not treated as a new one, so it
    // gets no "New Logfile created" line.
    EXPECT_EQ(readBytes(logPath),
              logLine(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Border=12\r\n"), Stamp1040)
                  .toUtf8());
}

TEST_F(LogPurge, EmptyingAnsweredNoKeepsTheLog)
{
    const QByteArray before = "a line\r\n";
    writeBytes(logPath, before);
    prompts.answer(Answer::No);
    k.purge.emptyLog();
    // A No is also confirmed by a box, which differs from the other only in "NOT".
    EXPECT_EQ(boxes(), (QStringList{u"Question YesNo DialogAnchor: Empty Logfile ?"_s,
                                    u"None Ok Centred: File "_s + logPath + u" NOT purged!"_s}));
    EXPECT_EQ(readBytes(logPath), before);
}

TEST_F(LogPurge, ALogThatCannotBeEmptiedIsReportedAndLogged)
{
    // A directory at the log's path makes the truncation fail whatever rights the user has.
    state.settings.logFilePath = dir.file(QStringLiteral("folder.log"));
    ASSERT_TRUE(QDir().mkdir(state.settings.logFilePath));
    prompts.answer(Answer::Yes);
    k.purge.emptyLog();
    EXPECT_EQ(boxes(), (QStringList{u"Question YesNo DialogAnchor: Empty Logfile ?"_s,
                                    u"Error Ok Centred: Is a directory."_s}));
    EXPECT_TRUE(errorLog().contains(QStringLiteral("Is a directory")));
}

// Three of the lines have the active path between "<" and ">". The others come close: the path in
// upper case, the path with a suffix, and the path as a value in another file's line.
TEST_F(LogPurge, RemovingTheFilesLinesKeepsEveryOtherLineByteForByte)
{
    const QString other = dir.file(QStringLiteral("other.ini"));
    const QByteArray header = "New Logfile created: 3/13/96 9:00:00 AM UTC\r\n";
    const QByteArray otherLine =
        (u"*( "_s + OldStamp + u" < "_s + other + u" > Prior value )[Colors]Border="_s +
         QString(300, u'1') + u"\r\n"_s)
            .toUtf8(); // kept whole
    const QByteArray upperLine =
        (u"*( "_s + OldStamp + u" < "_s + filePath.toUpper() + u" > Prior value )[A]b=2\r\n"_s)
            .toUtf8();
    const QByteArray longerLine =
        (u"-( "_s + OldStamp + u" < "_s + filePath + u".bak > Param )[A]b=3\r\n"_s).toUtf8();
    const QByteArray valueLine = (u"+( "_s + OldStamp + u" < "_s + other +
                                  u" > Param )[Recent]last="_s + filePath + u"\r\n"_s)
                                     .toUtf8();
    const QByteArray mine =
        (logLine(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Border=12"), OldStamp) +
         u"\r\n"_s)
            .toUtf8();
    const QByteArray myComment =
        (logLine(QStringLiteral("c( %1 < %2 > /*why*/"), OldStamp) + u"\r\n"_s).toUtf8();
    const QByteArray myLong =
        (logLine(QStringLiteral("-( %1 < %2 > Param )[Colors]Long="), OldStamp) +
         QString(300, u'v') + u"\r\n"_s)
            .toUtf8();
    // The lines to remove are scattered among those to keep, so a purge that dropped a block or
    // lost its place would be noticed.
    writeBytes(logPath,
               header + mine + otherLine + myComment + upperLine + longerLine + myLong + valueLine);

    prompts.answer(Answer::Yes);
    k.purge.purgeActiveFile();

    EXPECT_EQ(boxes(), (QStringList{purgeQuestion(), u"None Ok Centred: 3 entries in "_s + logPath +
                                                         u" for "_s + filePath + u" deleted!"_s}));
    // What remains is in its old order with its CRLF endings; the header stays too, although it
    // names no file.
    EXPECT_EQ(readBytes(logPath), header + otherLine + upperLine + longerLine + valueLine);
    // No karven.tmp may be left beside the log once the purge is done.
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("karven.tmp"))));
}

TEST_F(LogPurge, RemovingAnsweredNoChangesNothing)
{
    const QByteArray before =
        (logLine(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Border=12"), OldStamp) +
         u"\r\n"_s)
            .toUtf8();
    writeBytes(logPath, before);
    prompts.answer(Answer::No);
    k.purge.purgeActiveFile();
    EXPECT_EQ(boxes(), (QStringList{purgeQuestion(), u"None Ok Centred: No changes made!"_s}));
    EXPECT_EQ(readBytes(logPath), before);
}

// Finding nothing is a success with a count of 0, not an error.
TEST_F(LogPurge, NothingToRemoveCountsZero)
{
    struct Case
    {
        const char* name;
        std::optional<QByteArray> log; // nullopt: no log
    };
    const QByteArray others = "New Logfile created: 3/13/96 9:00:00 AM UTC\r\nx\r\n";
    for (const Case& c : {Case{"missing log", std::nullopt}, Case{"other lines", others}}) {
        SCOPED_TRACE(c.name);
        // The missing log comes first and leaves an empty file behind; the second case overwrites
        // it with its own lines.
        if (c.log)
            writeBytes(logPath, *c.log);
        else
            QFile::remove(logPath);
        prompts.answer(Answer::Yes);
        k.purge.purgeActiveFile();

        EXPECT_EQ(boxes(),
                  (QStringList{purgeQuestion(), u"None Ok Centred: 0 entries in "_s + logPath +
                                                    u" for "_s + filePath + u" deleted!"_s}));
        ASSERT_TRUE(QFileInfo(logPath).isFile());
        // An existing log keeps its bytes, and a missing one now exists but is empty, which is
        // what value_or() stands for here.
        EXPECT_EQ(readBytes(logPath), c.log.value_or(QByteArray()));
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
}

// The question still comes first; the read fails after the Yes, and no count of deleted entries is
// shown.
TEST_F(LogPurge, ALogThatCannotBeReadIsReported)
{
    state.settings.logFilePath = dir.file(QStringLiteral("folder.log"));
    ASSERT_TRUE(QDir().mkdir(state.settings.logFilePath));
    prompts.answer(Answer::Yes);
    k.purge.purgeActiveFile();
    EXPECT_EQ(boxes(), (QStringList{purgeQuestion(), u"Error Ok Centred: Is a directory."_s}));
    EXPECT_TRUE(errorLog().contains(QStringLiteral("Is a directory")));
}

} // namespace
