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
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::FolderTakingNoFiles;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

// Both breaks are CRLF, so the expected texts below show that an added line takes its break from
// the file.
const QByteArray Demo = "[Colors]\r\nBorder=12\r\n";

// The result of stat() is not looked at. For a missing file the zeroed struct gives 0, so a file
// that is absent before and after a commit compares as equal, just as an untouched file does.
qint64 inodeOf(const QString& path)
{
    struct stat st
    {
    };
    ::stat(QFile::encodeName(path).constData(), &st);
    return qint64(st.st_ino);
}

using karven::test::FileSizeLimit;
using karven::test::writeBytes;

// The changes are staged in memory between begin() and commit(). The test looks at the document
// and the file before the commit, then at the file, the log and the handed-over document after it.
TEST(ProfileEdit, LogsBeforeTheFileChangesAndHandsOverTheDocumentWritten)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, Demo);
    const QString log = dir.file(u"changes.log"_s);
    ProfileEdit edit(ini, log);
    ASSERT_TRUE(edit.begin().isOk());
    // Read before the first write: document() shows staged values, so a later read would put 14 in
    // the log line as the prior value instead of 12.
    const QString prior = edit.document().readString(u"Colors"_s, u"Border"_s, {});
    ASSERT_TRUE(edit.writeString(u"Colors"_s, u"Border"_s, u"14"_s).isOk());
    ASSERT_TRUE(edit.writeString(u"New"_s, u"k"_s, u"v"_s).isOk());
    // Staged changes are seen by the next ones, not yet by the file.
    EXPECT_EQ(edit.document().readString(u"Colors"_s, u"Border"_s, {}), u"14"_s);
    // Had a staged change reached the disk early, an edit dropped before its commit would leave
    // the file changed with no log entry.
    EXPECT_EQ(readBytes(ini), Demo);
    // With prior at 12 the call gets "Border=12", and the logged line ends in "[Colors]Border=12":
    // the value that was replaced, not the new one.
    edit.addLogLines({priorValueLine(u"st"_s, ini, u"Colors"_s, u"Border="_s + prior)});
    ASSERT_TRUE(edit.commit().isOk());

    // The missing section goes to the end with no blank line before it, and both its lines end in
    // CRLF like the rest.
    EXPECT_EQ(readBytes(ini), QByteArray("[Colors]\r\nBorder=14\r\n[New]\r\nk=v\r\n"));
    QStringList lines;
    ASSERT_TRUE(readLogLines(log, lines).isOk());
    EXPECT_EQ(lines, QStringList{u"*( st < "_s + ini + u" > Prior value )[Colors]Border=12"_s});

    // The result is taken after the commit. It has to hold the very bytes now on disk and count as
    // current, so that a caller can go on with it without reading the file again.
    const std::shared_ptr<const IniDocument> written = edit.result();
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->isCurrent());
    EXPECT_EQ(written->buffer().data(), readBytes(ini));
    // Section and key are found without regard to case: "new" and "K" reach the "New" and "k"
    // written above.
    EXPECT_EQ(written->readString(u"new"_s, u"K"_s, {}), u"v"_s);
}

// A change that leaves the bytes as they were is none: nothing is written, logged or journaled.
TEST(ProfileEdit, AChangeThatLeavesTheBytesAsTheyWereIsNoChange)
{
    struct Case
    {
        // Shown by SCOPED_TRACE, so that a failure tells which row of the table it came from.
        const char* name;
        bool fileExists;
        // Stages the change on an edit that has begun; the loop does the commit.
        std::function<Status(ProfileEdit&)> stage;
    };
    const QList<Case> cases = {
        {"the same value again", true,
         [](ProfileEdit& e) { return e.writeString(u"Colors"_s, u"Border"_s, u"12"_s); }},
        {"a value written and written back", true,
         [](ProfileEdit& e) {
             // The value goes from 12 to 14 and back to 12 through names in another case. Were
             // case to matter, the second write would add a second section, and the bytes would
             // differ.
             Status s = e.writeString(u"Colors"_s, u"Border"_s, u"14"_s);
             return s ? e.writeString(u"colors"_s, u"border"_s, u"12"_s) : s;
         }},
        {"a missing section erased", true,
         [](ProfileEdit& e) { return e.eraseSection(u"Fonts"_s); }},
        {"a missing key removed", true,
         [](ProfileEdit& e) { return e.removeKey(u"Colors"_s, u"Shadow"_s); }},
        {"the same content", true, [](ProfileEdit& e) { return e.replaceContent(Demo); }},
        {"a missing file's section erased", false,
         [](ProfileEdit& e) { return e.eraseSection(u"Colors"_s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString ini = dir.file(u"a.ini"_s);
        if (c.fileExists)
            writeBytes(ini, Demo);
        const QString log = dir.file(u"changes.log"_s);
        // 0 for the case without a file, and still 0 afterwards if none was made.
        const qint64 inode = inodeOf(ini);
        ProfileEdit edit(ini, log);
        ASSERT_TRUE(edit.begin().isOk());
        ASSERT_TRUE(c.stage(edit).isOk());
        // A log line is handed over although nothing changes; commit() has to drop it, or the log
        // would tell of a change that never was.
        edit.addLogLines({u"line"_s});
        ASSERT_TRUE(edit.commit().isOk());
        EXPECT_FALSE(edit.changed());
        EXPECT_EQ(QFileInfo::exists(ini), c.fileExists);
        // Equal bytes alone would not show a needless rewrite. A file put in place by a rename has
        // another inode, so the same number means that it was not replaced.
        EXPECT_EQ(inodeOf(ini), inode);
        // Hidden files are listed too, so a log, a journal or a leftover temporary file would
        // show, whatever its name. Where the file was missing the folder stays empty.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  c.fileExists ? QStringList{u"a.ini"_s} : QStringList());
    }

    // A real change says so.
    TempDir dir;
    // The counterpart to the cases above: without it a changed() that always said no would pass
    // them.
    const QString ini = dir.write(u"a.ini"_s, Demo);
    ProfileEdit edit(ini, dir.file(u"changes.log"_s));
    ASSERT_TRUE(edit.begin().isOk());
    ASSERT_TRUE(edit.writeString(u"Colors"_s, u"Border"_s, u"14"_s).isOk());
    ASSERT_TRUE(edit.commit().isOk());
    EXPECT_TRUE(edit.changed());
}

// The key's line goes whole, the one a read takes its value from; every other byte stays.
TEST(ProfileEdit, ARemovedKeyLosesItsWholeLine)
{
    // The document before, the key to remove and the exact bytes expected after.
    struct Case
    {
        const char* name;
        QByteArray before;
        QString section;
        QString key;
        QByteArray after;
    };
    // Names differ in case from the file in the first row, where " y = 2 " also goes with the
    // blanks around it. A line is removed with its own break: in the row without a final break the
    // one after x=1 stays, and in the mixed row the CR of x=1 goes while the other CR and the LF
    // remain. Of two equal keys the first goes, as it is the one a read finds.
    const QList<Case> cases = {
        {"between others", "[A]\r\nx=1\r\n y = 2 \r\nz=3\r\n", u"a"_s, u"Y"_s,
         "[A]\r\nx=1\r\nz=3\r\n"},
        {"the last line, without a break", "[A]\nx=1\ny=2", u"A"_s, u"y"_s, "[A]\nx=1\n"},
        {"the first of two", "[A]\nx=1\nx=2\n", u"A"_s, u"x"_s, "[A]\nx=2\n"},
        {"in its own section only", "[A]\nx=1\n[B]\nx=2\n", u"B"_s, u"x"_s, "[A]\nx=1\n[B]\n"},
        {"a mixed break kept", "[A]\rx=1\ry=2\n", u"A"_s, u"x"_s, "[A]\ry=2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString ini = dir.write(u"a.ini"_s, c.before);
        ProfileEdit edit(ini, dir.file(u"changes.log"_s));
        ASSERT_TRUE(edit.begin().isOk());
        ASSERT_TRUE(edit.removeKey(c.section, c.key).isOk());
        ASSERT_TRUE(edit.commit().isOk());
        EXPECT_TRUE(edit.changed());
        EXPECT_EQ(readBytes(ini), c.after);
    }
}

// The change has to be refused whole, whichever step meets the bad log.
TEST(ProfileEdit, ALogThatCannotBeWrittenStopsTheChange)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, Demo);
    // Two logs that cannot be opened for writing: a path that is itself a folder, and a file in a
    // folder that does not exist.
    for (const QString& log : {dir.path(), dir.file(u"missing/changes.log"_s)}) {
        SCOPED_TRACE(log.toStdString());
        ProfileEdit edit(ini, log);
        // The failure may come from begin() or from commit(), so the later steps run just when
        // begin() succeeds, and the last status is the one checked.
        Status s = edit.begin();
        if (s) {
            ASSERT_TRUE(edit.writeString(u"Colors"_s, u"Border"_s, u"14"_s).isOk());
            edit.addLogLines({u"line"_s});
            s = edit.commit();
        }
        ASSERT_FALSE(s.isOk());
        // Tells the caller that the log was at fault and not the profile, which the status alone
        // leaves to its message.
        EXPECT_TRUE(edit.logFailed());
        EXPECT_EQ(readBytes(ini), Demo);
        // No temporary file or journal is left behind. The folder serves both rounds, so leftovers
        // of the first would show in the second as well.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.ini"_s});
    }
}

// A file of 3,000 bytes, and a value that takes it past a limit of 4,096 bytes while the
// change's journal record (which holds the new value) stays below it.
const QByteArray Padded = Demo + "Padding=" + QByteArray(2980, 'p') + "\r\n";
// Padded has 21 + 8 + 2980 + 2 = 3011 bytes. The line "Big=" with this value and its break adds 4
// + 1500 + 2 = 1506, which makes 4517, past the limit of 4096.
const QString GrowingValue = QString(1500, u'x');

// Forces the failure at the last step, when the log entry is already written, and checks that log,
// profile and journal are all as they were.
TEST(ProfileEdit, AWriteThatFailsAfterItsLogEntryTakesTheEntryBack)
{
    TempDir dir;
    // A folder that takes no new file, so the file is written in place, after the log.
    const QString folder = dir.file(u"fixed"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString ini = dir.write(u"fixed/a.ini"_s, Padded);
    // The log lies outside the fixed folder, so it and its journal can still be written there. The
    // earlier line shows that the log is cut back to its old length and not emptied or removed.
    const QString log = dir.write(u"changes.log"_s, "earlier line\r\n");
    // Declared outside the block, so that the status outlives the two guards and the files are
    // checked with the limits lifted.
    Status committed = Status::success();
    {
        const FolderTakingNoFiles fixed(folder);
        const FileSizeLimit limit(4096); // room for the log line, not for the new file
        ProfileEdit edit(ini, log);
        ASSERT_TRUE(edit.begin().isOk());
        ASSERT_TRUE(edit.writeString(u"Colors"_s, u"Big"_s, GrowingValue).isOk());
        edit.addLogLines({u"entry of the failed change"_s});
        committed = edit.commit();
    }
    ASSERT_FALSE(committed.isOk());
    EXPECT_EQ(committed.message(), u"Unable to write to "_s + ini + u": File too large"_s);
    EXPECT_EQ(readBytes(log), QByteArray("earlier line\r\n"));
    // The file is written in place here, so a write that stops at the limit must not leave it cut
    // short or half new.
    EXPECT_EQ(readBytes(ini), Padded);
    // The journal made for the change went with it.
    EXPECT_FALSE(QFileInfo::exists(journalPathFor(log)));
}

// When even taking the lines back fails, the failure says so after the write's own reason,
// and the change's record is marked, so that Undo passes over it to the change before.
TEST(ProfileEdit, ALogThatCannotBeCutBackKeepsLinesThatUndoSkips)
{
    TempDir dir;
    const QString folder = dir.file(u"fixed"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString ini = dir.write(u"fixed/a.ini"_s, Padded);
    const QString log = dir.file(u"changes.log"_s);
    // One whole change with its log line. The edit ends with the call, so the folder is free for
    // the next one even when the change fails.
    auto change = [&](const QString& key, const QString& value, const QString& line) {
        ProfileEdit edit(ini, log);
        Status s = edit.begin();
        if (s)
            s = edit.writeString(u"Colors"_s, key, value);
        edit.addLogLines({line});
        return s ? edit.commit() : s;
    };
    ASSERT_TRUE(change(u"Border"_s, u"14"_s, u"entry of the change made"_s).isOk());
    // The state after the change that succeeded; the failed one has to leave exactly this.
    const QByteArray made = readBytes(ini);

    Status committed = Status::success();
    {
        // The append-only flag where this process may set it, else the same failure given.
        karven::test::AppendOnlyFile appendOnly(log);
        // EPERM gives the same "Operation not permitted" text as the append-only flag, so the
        // message expected below holds either way.
        if (!appendOnly.isSet())
            LogAppend::failTakeBackForTests(EPERM);
        const FolderTakingNoFiles fixed(folder);
        const FileSizeLimit limit(4096);
        committed = change(u"Big"_s, GrowingValue, u"entry of the change not made"_s);
        // The failure is set for the whole class, not for one edit; left on, it would reach the
        // undo below and later tests.
        LogAppend::failTakeBackForTests(0);
    }
    ASSERT_FALSE(committed.isOk());
    EXPECT_EQ(committed.message(),
              u"Unable to write to "_s + ini + u": File too large\n\nThe change log "_s + log +
                  u" keeps the lines of this change, which was not made: Operation not "
                  u"permitted. Undo and the log viewer skip them."_s);
    EXPECT_EQ(readBytes(ini), made);
    QStringList lines;
    ASSERT_TRUE(readLogLines(log, lines).isOk());
    // A plain reading of the log still gives both lines: the mark is in the journal, and the log
    // itself is not altered.
    EXPECT_EQ(lines,
              (QStringList{u"entry of the change made"_s, u"entry of the change not made"_s}));

    ProfileEdit undo(ini, log);
    ASSERT_TRUE(undo.begin().isOk());
    // False asks for the step to undo, true for the one to redo.
    const ProfileEdit::JournalStep step = undo.journalStep(false);
    ASSERT_EQ(step.health, UndoJournal::Health::Sound);
    ASSERT_TRUE(step.record);
    // The log line tells which change the record belongs to: the first, though the failed one came
    // later.
    EXPECT_EQ(step.record->undoLines, QStringList{u"entry of the change made"_s});
    // The lines that stayed are the ones marked.
    const qint64 second = qint64(QByteArray("entry of the change made\r\n").size());
    // The spans marked as not done are checked against the log as it is now, and this one is still
    // there.
    ASSERT_EQ(UndoJournal::stillInLog(log, step.notDone).size(), 1u);
    // The first line has 24 characters and a CRLF, so the second starts at byte 26.
    EXPECT_EQ(step.notDone[0].offset, second);
    // The span runs to the end of the log with its break: 28 + 2 = 30 bytes.
    EXPECT_EQ(step.notDone[0].length, readBytes(log).size() - second);
    ASSERT_TRUE(undo.stageReversal(*step.record, JournalRecord::Kind::Undo).isOk());
    ASSERT_TRUE(undo.commit().isOk());
    // Border goes from 14 back to 12, which is the content before the first change.
    EXPECT_EQ(readBytes(ini), Padded);
}

// Undo after another program (one that does not log) changed the file: refused unless what it
// replaces is still exactly what the change wrote, where the change wrote it.
TEST(ProfileEdit, AReversalReplacesOnlyWhatTheChangeWrote)
{
    struct Case
    {
        const char* name;
        QByteArray other;  // the file as the other program left it
        QByteArray undone; // empty: refused
    };
    // As long as Demo: the two differ in one digit, so the undo puts its bytes back at the same
    // place.
    const QByteArray changed = "[Colors]\r\nBorder=14\r\n";
    // What counts is the place and the bytes written there. "[Colorz]" has the length of
    // "[Colors]", so Border=14 stays where it was and the undo goes ahead, keeping the other
    // program's letter. "; first" and its break push the value 9 bytes on, so the undo is refused
    // although the value itself is unchanged.
    const QList<Case> cases = {
        {"not touched", changed, Demo},
        {"a line added after it", changed + "; later\r\n", Demo + "; later\r\n"},
        {"a byte before it changed", "[Colorz]\r\nBorder=14\r\n", "[Colorz]\r\nBorder=12\r\n"},
        {"its value changed", "[Colors]\r\nBorder=15\r\n", ""},
        {"a line added before it", "; first\r\n" + changed, ""},
        {"removed", QByteArray(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString ini = dir.write(u"a.ini"_s, Demo);
        const QString log = dir.file(u"changes.log"_s);
        {
            ProfileEdit edit(ini, log);
            ASSERT_TRUE(edit.begin().isOk());
            ASSERT_TRUE(edit.writeString(u"Colors"_s, u"Border"_s, u"14"_s).isOk());
            ASSERT_TRUE(edit.commit().isOk());
        }
        // A null array stands for a removed file; an empty one would be written as a file of no
        // bytes.
        if (c.other.isNull())
            QFile::remove(ini);
        else
            writeBytes(ini, c.other);
        // Begun after the other program's write, so its bytes are the ones read, and the commit
        // does not take them for a change made meanwhile.
        ProfileEdit undo(ini, log);
        ASSERT_TRUE(undo.begin().isOk());
        const ProfileEdit::JournalStep step = undo.journalStep(false);
        ASSERT_TRUE(step.record);
        // The refusal comes at staging, before anything is written.
        const Status s = undo.stageReversal(*step.record, JournalRecord::Kind::Undo);
        if (c.undone.isEmpty()) {
            EXPECT_EQ(s.message(),
                      u"Nothing was undone: "_s + ini + u" was changed by another program since"_s);
            // A missing file counts as empty here, which equals the null array of the "removed"
            // case.
            EXPECT_EQ(QFileInfo::exists(ini) ? readBytes(ini) : QByteArray(), c.other);
            continue;
        }
        ASSERT_TRUE(s.isOk()) << s.message().toStdString();
        ASSERT_TRUE(undo.commit().isOk());
        EXPECT_EQ(readBytes(ini), c.undone);
    }
}

// A change that made the file is undone by removing it, and redone by making it again; a
// change too large for the journal is not undone.
TEST(ProfileEdit, AFileMadeByAChangeGoesWithItsUndo)
{
    TempDir dir;
    const QString ini = dir.file(u"new.ini"_s);
    const QString log = dir.file(u"changes.log"_s);
    // Each call is an edit of its own, begun afresh, so it finds its step in the journal as the
    // edit before left it.
    auto reverse = [&](bool redo) {
        ProfileEdit edit(ini, log);
        EXPECT_TRUE(edit.begin().isOk());
        const ProfileEdit::JournalStep step = edit.journalStep(redo);
        EXPECT_TRUE(step.record);
        Status s = edit.stageReversal(*step.record,
                                      redo ? JournalRecord::Kind::Redo : JournalRecord::Kind::Undo);
        return s ? edit.commit() : s;
    };
    ProfileEdit make(ini, log);
    ASSERT_TRUE(make.begin().isOk());
    ASSERT_TRUE(make.writeString(u"A"_s, u"x"_s, u"1"_s).isOk());
    ASSERT_TRUE(make.commit().isOk());
    const QByteArray made = readBytes(ini);
    ASSERT_TRUE(reverse(false).isOk());
    // Removed, not left empty: before the change there was no file.
    EXPECT_FALSE(QFileInfo::exists(ini));
    ASSERT_TRUE(reverse(true).isOk());
    EXPECT_EQ(readBytes(ini), made);

    // Lowered so that a value of 4000 characters is too large to keep. The change itself still has
    // to succeed.
    UndoJournal::setSizeLimit(8192);
    ProfileEdit big(ini, log);
    ASSERT_TRUE(big.begin().isOk());
    ASSERT_TRUE(big.writeString(u"A"_s, u"y"_s, QString(4000, u'y')).isOk());
    ASSERT_TRUE(big.commit().isOk());
    // The journal still gives a record for the change, so the refusal can name the file, and an
    // older change is not undone in its place.
    EXPECT_EQ(reverse(false).message(), u"Nothing was undone: the change of "_s + ini +
                                            u" was too large for the undo journal to keep"_s);
    // The limit is static, so it would otherwise stay in force for the tests that follow.
    UndoJournal::setSizeLimit(0);
}

// A log shared with another account, whose journal this user may not write: the change is made,
// and the user is told that it cannot be undone.
TEST(ProfileEdit, AJournalThisUserMayNotWriteDoesNotStopTheChange)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, Demo);
    const QString log = dir.file(u"changes.log"_s);
    {
        // Makes the log and its journal, so that the journal is there to be closed to other users.
        ProfileEdit first(ini, log);
        ASSERT_TRUE(first.begin().isOk());
        ASSERT_TRUE(first.writeString(u"Colors"_s, u"Border"_s, u"13"_s).isOk());
        ASSERT_TRUE(first.commit().isOk());
    }
    // Qt's permission flags are hexadecimal: 0x6666 is read and write for owner, user, group and
    // others. With profile and log open to everybody, the journal is the one file that stands in
    // the way.
    for (const QString& path : {ini, log})
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions(0x6666)));
    const QString journal = journalPathFor(log);
    // The owner keeps the right to read, which the comparison at the end needs.
    ASSERT_TRUE(QFile::setPermissions(journal, QFileDevice::ReadOwner));
    const QByteArray before = readBytes(journal);
    {
        // Permission bits do not hold back root, hence this guard. Its block ends before the files
        // are read back.
        const karven::test::PlainUser plain(dir.path());
        ProfileEdit edit(ini, log);
        ASSERT_TRUE(edit.begin().isOk());
        ASSERT_TRUE(edit.writeString(u"Colors"_s, u"Border"_s, u"14"_s).isOk());
        ASSERT_TRUE(edit.commit().isOk());
        EXPECT_TRUE(edit.changed());
        // The commit succeeds and the trouble is told in warning(), so a caller that looks at the
        // status alone would miss it.
        EXPECT_EQ(edit.warning(), u"Unable to write to "_s + journal +
                                      u": Permission denied: this change cannot be undone"_s);
    }
    EXPECT_EQ(readBytes(ini), QByteArray("[Colors]\r\nBorder=14\r\n"));
    EXPECT_EQ(readBytes(journal), before);
}

// The lock covers the folder and not the single file, so a neighbouring profile has to wait as
// well.
TEST(ProfileEdit, OneWriterOfAFolderAtATime)
{
    TempDir dir;
    // A folder whose name looks like format codes is named as it is.
    ASSERT_TRUE(QDir().mkpath(dir.file(u"50%1 %2"_s)));
    const QString folder = dir.file(u"50%1 %2"_s);
    const QString ini = dir.write(u"50%1 %2/a.ini"_s, Demo);
    const QString neighbour = dir.write(u"50%1 %2/b.ini"_s, Demo);
    ProfileEdit first(ini);
    // From here until its commit the first edit holds the folder.
    ASSERT_TRUE(first.begin().isOk());

    // Another thread stands for another process: its own descriptors, its own locks.
    auto tryFrom = [](const QString& path, int timeoutMs) {
        // get() waits for the thread, so the call returns with the other writer's final status.
        return std::async(std::launch::async,
                          [path, timeoutMs] {
                              ProfileEdit other(path);
                              other.setLockTimeout(timeoutMs);
                              Status s = other.begin();
                              // Each step runs only if the one before succeeded, and the first
                              // failure is what comes back.
                              if (s && (s = other.writeString(u"Colors"_s, u"Other"_s, u"1"_s)))
                                  s = other.commit();
                              return s;
                          })
            .get();
    };
    for (const QString& path : {ini, neighbour}) {
        const Status waited = tryFrom(path, 100);
        ASSERT_FALSE(waited.isOk());
        // 100 ms is told as 0.1 seconds, and the folder's "%1 %2" comes out unchanged.
        EXPECT_EQ(waited.message(), u"Unable to write to "_s + path +
                                        u": Another program kept the folder "_s + folder +
                                        u" locked for 0.1 seconds"_s);
    }
    EXPECT_EQ(readBytes(ini), Demo);

    // Waiting writers get their turn once the first is done, and build on its result.
    auto later = std::async(std::launch::async, [&] { return tryFrom(ini, 5000); });
    ASSERT_TRUE(first.writeString(u"Colors"_s, u"Border"_s, u"1"_s).isOk());
    // The commit gives up the lock while the edit still exists; otherwise the waiting writer would
    // run into its 5 seconds.
    ASSERT_TRUE(first.commit().isOk());
    EXPECT_TRUE(later.get().isOk());
    // The second writer reads the file after it gets the lock, so its line is added to Border=1.
    // Had it read while waiting, its write would bring back Border=12.
    EXPECT_EQ(readBytes(ini), QByteArray("[Colors]\r\nBorder=1\r\nOther=1\r\n"));
}

// A program that does not lock (another editor, a script's mv) changes the file between the
// edit's read and its rename: the change is refused, its log lines taken back.
TEST(ProfileEdit, AFileChangedByAnotherProgramAfterTheReadIsNotOverwritten)
{
    const QByteArray theirs = "[Theirs]\r\nk=2\r\n";
    const struct
    {
        const char* name;
        // Returns nothing, as ASSERT_EQ in a function needs a void return.
        std::function<void(const QString&)> change;
        std::optional<QByteArray> left; // the file afterwards; none: missing
    } cases[] = {
        {"replacedByRename",
         [&](const QString& path) {
             // The rename puts another file, with another inode, under the name. The next case
             // writes into the same file, so a look at the inode alone would miss that one.
             writeBytes(path + u".new"_s, theirs);
             ASSERT_EQ(::rename(QFile::encodeName(path + u".new"_s).constData(),
                                QFile::encodeName(path).constData()),
                       0);
         },
         theirs},
        {"rewrittenInPlace", [&](const QString& path) { writeBytes(path, theirs); }, theirs},
        {"removed", [](const QString& path) { QFile::remove(path); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString ini = dir.write(u"a.ini"_s, Demo);
        const QString log = dir.write(u"changes.log"_s, "earlier line\r\n");
        ProfileEdit edit(ini, log);
        ASSERT_TRUE(edit.begin().isOk());
        ASSERT_TRUE(edit.writeString(u"Colors"_s, u"Border"_s, u"14"_s).isOk());
        edit.addLogLines({priorValueLine(u"st"_s, ini, u"Colors"_s, u"Border=12"_s)});
        // Placed between the staging and the commit, the moment at which the lock does not help,
        // as this other program does not ask for it.
        c.change(ini);
        const Status committed = edit.commit();
        ASSERT_FALSE(committed.isOk());
        EXPECT_EQ(committed.message(),
                  u"Unable to write to "_s + ini +
                      u": The file was changed by another program meanwhile"_s);
        // Set apart from a log failure, so a caller can tell the user to look at the file again
        // rather than at the log.
        EXPECT_TRUE(edit.changedMeanwhile());
        EXPECT_FALSE(edit.logFailed());
        EXPECT_EQ(readBytes(log), QByteArray("earlier line\r\n"));
        EXPECT_EQ(QFileInfo::exists(ini), c.left.has_value());
        if (c.left) {
            EXPECT_EQ(readBytes(ini), *c.left);
        }
        // The profile and the log, or just the log where the profile was removed: no journal and
        // no temporary file stay behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), c.left ? 2 : 1);
    }
}

// Opening a FIFO to read waits for a writer, so a begin() that opened the file before looking at
// its type could hang here instead of failing.
TEST(ProfileEdit, FilesThatAreNeverWrittenAreRefusedAtTheStart)
{
    TempDir dir;
    const QString fifo = dir.file(u"fifo.ini"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ProfileEdit edit(fifo, dir.file(u"changes.log"_s));
    const Status s = edit.begin();
    EXPECT_EQ(s.message(), u"Unable to write to "_s + fifo + u": Not a regular file (a FIFO)"_s);
    EXPECT_FALSE(edit.logFailed());
    // The refusal comes before the log is touched, so none is made for a change that cannot
    // happen.
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"changes.log"_s)));
}

} // namespace

namespace {

// Whether a commit would change the bytes, for every way of staging a change: what a caller
// logs nothing for.
TEST(ProfileEdit, TellsWhetherTheStagedChangesChangeTheFile)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, "[A]\r\nk=1\r\nx = 2\r\n");
    const struct
    {
        const char* name;
        std::function<Status(ProfileEdit&)> stage;
        bool changes;
    } cases[] = {
        {"nothing", [](ProfileEdit&) { return Status::success(); }, false},
        {"the same value", [](ProfileEdit& e) { return e.writeString(u"A"_s, u"k"_s, u"1"_s); },
         false},
        {"another value", [](ProfileEdit& e) { return e.writeString(u"A"_s, u"k"_s, u"2"_s); },
         true},
        {"a value and back",
         [](ProfileEdit& e) {
             (void)e.writeString(u"A"_s, u"k"_s, u"2"_s);
             (void)e.writeString(u"B"_s, u"n"_s, u"v"_s);
             (void)e.eraseSection(u"B"_s);
             // The added section is erased again and must take its breaks with it; one byte left
             // over would make this case a change.
             return e.writeString(u"A"_s, u"k"_s, u"1"_s);
         },
         false},
        {"a missing key removed", [](ProfileEdit& e) { return e.removeKey(u"A"_s, u"n"_s); },
         false},
        {"a key removed", [](ProfileEdit& e) { return e.removeKey(u"a"_s, u"X"_s); }, true},
        {"the same content",
         [](ProfileEdit& e) { return e.replaceContent("[A]\r\nk=1\r\nx = 2\r\n"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No log is given here: an edit works without one.
        ProfileEdit edit(ini);
        ASSERT_TRUE(edit.begin().isOk());
        ASSERT_TRUE(c.stage(edit).isOk());
        // The answer comes from comparing the bytes, not from counting calls: the case that writes
        // a value and back stages four steps and still changes nothing.
        EXPECT_EQ(edit.changesFile(), c.changes);
        // The content as read by begin() stays as it was while changes are staged, so it remains
        // the base for the comparison.
        EXPECT_EQ(edit.originalContent(), QByteArray("[A]\r\nk=1\r\nx = 2\r\n"));
        EXPECT_EQ(edit.content() != edit.originalContent(), c.changes);
        const qint64 inode = inodeOf(ini);
        ASSERT_TRUE(edit.commit().isOk());
        // A change of nothing is not written.
        EXPECT_EQ(inodeOf(ini) != inode, c.changes);
        // The cases share one file, so it is set back for the next one, whose expected content is
        // this same text.
        karven::test::writeBytes(ini, "[A]\r\nk=1\r\nx = 2\r\n");
    }
    ProfileEdit edit(ini);
    ASSERT_TRUE(edit.begin().isOk());
    ASSERT_TRUE(edit.removeKey(u"A"_s, u"x"_s).isOk());
    // The staged content can be read without a commit. The key is found in "x = 2" despite the
    // blanks, and the whole line goes.
    EXPECT_EQ(edit.content(), QByteArray("[A]\r\nk=1\r\n"));
}

// The path as given: a bare name is a file of the current folder (ProfileFile alone looks for
// one in the settings folder).
TEST(ProfileEdit, TakesItsPathAsGiven)
{
    TempDir dir;
    karven::test::isolateSettings();
    // The current folder belongs to the whole process, so it is kept here and set back before the
    // temporary folder goes.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ProfileEdit edit(u"bare.ini"_s);
    ASSERT_TRUE(edit.begin().isOk());
    ASSERT_TRUE(edit.writeString(u"S"_s, u"k"_s, u"v"_s).isOk());
    ASSERT_TRUE(edit.commit().isOk());
    QDir::setCurrent(previous);
    // A new file has no breaks to follow and gets plain LF. The full path shows that the file was
    // made in the folder that was current then.
    EXPECT_EQ(readBytes(dir.file(u"bare.ini"_s)), QByteArray("[S]\nk=v\n"));
}

} // namespace
