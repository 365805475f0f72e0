// One change and its log entry: both or neither, and one writer at a time.

#include "core/changelog.h"
#include "core/profileedit.h"
#include "support/fixedfolder.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::FolderTakingNoFiles;
using karven::test::readBytes;
using karven::test::TempDir;

namespace {

const QByteArray Demo = "[Colors]\r\nBorder=12\r\n";

// Tells a replaced file from one left in place: a new file renamed over the old one brings its own
// inode number. If stat() fails, the zeroed structure gives 0.
qint64 inodeOf(const QString& path)
{
    struct stat st
    {
    };
    ::stat(QFile::encodeName(path).constData(), &st);
    return qint64(st.st_ino);
}

using karven::test::FileSizeLimit;

TEST(ProfileEdit, LogsBeforeTheFileChangesAndHandsOverTheDocumentWritten)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, Demo);
    const QString log = dir.file(u"changes.log"_s);
    ProfileEdit edit(ini, log);
    ASSERT_TRUE(edit.begin().isOk());
    // Read before the new value is staged; afterwards document() would already give 14, and the
    // log would record the wrong prior value.
    const QString prior = edit.document().readString(u"Colors"_s, u"Border"_s, {});
    ASSERT_TRUE(edit.writeString(u"Colors"_s, u"Border"_s, u"14"_s).isOk());
    ASSERT_TRUE(edit.writeString(u"New"_s, u"k"_s, u"v"_s).isOk());
    // Staged changes are seen by the next ones, not yet by the file.
    EXPECT_EQ(edit.document().readString(u"Colors"_s, u"Border"_s, {}), u"14"_s);
    EXPECT_EQ(readBytes(ini), Demo);
    // The line is only collected here; commit() writes it to the log together with the change to
    // the file.
    edit.addLogLines({priorValueLine(u"st"_s, ini, u"Colors"_s, u"Border="_s + prior)});
    ASSERT_TRUE(edit.commit().isOk());

    EXPECT_EQ(readBytes(ini), QByteArray("[Colors]\r\nBorder=14\r\n[New]\r\nk=v\r\n"));
    QStringList lines;
    ASSERT_TRUE(readLogLines(log, lines).isOk());
    EXPECT_EQ(lines, QStringList{u"*( st < "_s + ini + u" > Prior value )[Colors]Border=12"_s});

    const std::shared_ptr<const IniDocument> written = edit.result();
    ASSERT_TRUE(written);
    // The document handed over must match the file on disk, both by its own check and byte for
    // byte, so it can be used without another parse.
    EXPECT_TRUE(written->isCurrent());
    EXPECT_EQ(written->buffer().data(), readBytes(ini));
    EXPECT_EQ(written->readString(u"new"_s, u"K"_s, {}), u"v"_s);
}

TEST(ProfileEdit, WritingTheSameValueAgainLogsButLeavesTheFileAlone)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, Demo);
    const QString log = dir.file(u"changes.log"_s);
    const qint64 inode = inodeOf(ini);
    ProfileEdit edit(ini, log);
    ASSERT_TRUE(edit.begin().isOk());
    ASSERT_TRUE(edit.writeString(u"Colors"_s, u"Border"_s, u"12"_s).isOk());
    edit.addLogLines({u"line"_s});
    ASSERT_TRUE(edit.commit().isOk());
    // An unchanged inode shows that no new file was put in place of the old one.
    EXPECT_EQ(inodeOf(ini), inode);
    EXPECT_EQ(readBytes(log), QByteArray("line\r\n"));
}

TEST(ProfileEdit, ALogThatCannotBeWrittenStopsTheChange)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, Demo);
    // Two ways for a log to be unusable: the path is a folder, or its parent folder doesn't exist.
    for (const QString& log : {dir.path(), dir.file(u"missing/changes.log"_s)}) {
        SCOPED_TRACE(log.toStdString());
        ProfileEdit edit(ini, log);
        Status s = edit.begin();
        // The failure may come from begin() or only from commit(); the test accepts either, as
        // long as the file stays as it was.
        if (s) {
            ASSERT_TRUE(edit.writeString(u"Colors"_s, u"Border"_s, u"14"_s).isOk());
            edit.addLogLines({u"line"_s});
            s = edit.commit();
        }
        ASSERT_FALSE(s.isOk());
        EXPECT_TRUE(edit.logFailed());
        EXPECT_EQ(readBytes(ini), Demo);
        // Hidden files are listed too, so a temporary file left behind would show up.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.ini"_s});
    }
}

TEST(ProfileEdit, AWriteThatFailsAfterItsLogEntryTakesTheEntryBack)
{
    TempDir dir;
    // A folder that takes no new file, so the file is written in place, after the log.
    const QString folder = dir.file(u"fixed"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString ini = dir.write(u"fixed/a.ini"_s, Demo);
    // The log lies outside the fixed folder and already has a line, so taking the entry back must
    // not empty the log.
    const QString log = dir.write(u"changes.log"_s, "earlier line\r\n");
    // Declared outside the block so that the folder and size limits are lifted before the results
    // are read.
    Status committed = Status::success();
    {
        const FolderTakingNoFiles fixed(folder);
        const FileSizeLimit limit(4096); // room for the log line, not for the new file
        ProfileEdit edit(ini, log);
        ASSERT_TRUE(edit.begin().isOk());
        // The value alone is 8192 bytes, twice the limit of 4096, while the log line stays far
        // below it. The log entry therefore succeeds and the file write fails.
        ASSERT_TRUE(edit.writeString(u"Colors"_s, u"Big"_s, QString(8192, u'x')).isOk());
        edit.addLogLines({u"entry of the failed change"_s});
        committed = edit.commit();
    }
    ASSERT_FALSE(committed.isOk());
    EXPECT_EQ(committed.message(), u"Unable to write to "_s + ini + u": File too large"_s);
    EXPECT_EQ(readBytes(log), QByteArray("earlier line\r\n"));
    EXPECT_EQ(readBytes(ini), Demo);
}

TEST(ProfileEdit, OneWriterOfAFolderAtATime)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, Demo);
    const QString neighbour = dir.write(u"b.ini"_s, Demo);
    ProfileEdit first(ini);
    // From here until its commit, first holds the lock on the folder.
    ASSERT_TRUE(first.begin().isOk());

    // Another thread stands for another process: its own descriptors, its own locks.
    auto tryFrom = [](const QString& path, int timeoutMs) {
        // get() is called at once, so tryFrom returns only when the other writer has finished or
        // given up.
        return std::async(std::launch::async,
                          [path, timeoutMs] {
                              ProfileEdit other(path);
                              other.setLockTimeout(timeoutMs);
                              Status s = other.begin();
                              // Each step runs only if the one before it succeeded, so the status
                              // returned is that of the first failure.
                              if (s && (s = other.writeString(u"Colors"_s, u"Other"_s, u"1"_s)))
                                  s = other.commit();
                              return s;
                          })
            .get();
    };
    // The lock covers the folder and not the single file: a writer of b.ini is turned away
    // although only a.ini is being edited.
    for (const QString& path : {ini, neighbour}) {
        const Status waited = tryFrom(path, 100);
        ASSERT_FALSE(waited.isOk());
        EXPECT_EQ(waited.message(), u"Unable to write to "_s + path +
                                        u": Another program kept the folder "_s + dir.path() +
                                        u" locked for 0.1 seconds"_s);
    }
    EXPECT_EQ(readBytes(ini), Demo);

    // Waiting writers get their turn once the first is done, and build on its result.
    auto later = std::async(std::launch::async, [&] { return tryFrom(ini, 5000); });
    // The second writer may wait up to 5000 ms, which leaves time for this change to be staged and
    // committed.
    ASSERT_TRUE(first.writeString(u"Colors"_s, u"Border"_s, u"1"_s).isOk());
    ASSERT_TRUE(first.commit().isOk());
    EXPECT_TRUE(later.get().isOk());
    // Border=1 beside Other=1 shows that the second writer read the file after getting the lock;
    // working from the earlier text, it would have brought Border=12 back.
    EXPECT_EQ(readBytes(ini), QByteArray("[Colors]\r\nBorder=1\r\nOther=1\r\n"));
}

TEST(ProfileEdit, FilesThatAreNeverWrittenAreRefusedAtTheStart)
{
    TempDir dir;
    const QString fifo = dir.file(u"fifo.ini"_s);
    // Opening a FIFO for reading normally waits until some program opens it for writing, so the
    // kind of file has to be known before its content is read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ProfileEdit edit(fifo, dir.file(u"changes.log"_s));
    const Status s = edit.begin();
    EXPECT_EQ(s.message(), u"Unable to write to "_s + fifo + u": Not a regular file (a FIFO)"_s);
    // The refusal concerns the file and not the log, which hasn't even been created at this point.
    EXPECT_FALSE(edit.logFailed());
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"changes.log"_s)));
}

} // namespace
