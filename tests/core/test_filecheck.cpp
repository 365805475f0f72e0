// Checking and repairing a file as text: the report, the counts, the repaired bytes, the
// backup and the all-or-nothing rewrite.

#include "core/changelog.h"
#include "core/filecheck.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::FileSizeLimit;
using karven::test::PlainUser;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

// Holds RepairMarker as a byte array so that expected file contents can be built with "+". It must
// stay above PassCases, because globals of one source file are initialized in the order of their
// definitions and that table joins the marker into its rows.
const QByteArray Marker = RepairMarker;

// One input file with what both passes must give for it. Rows are filled by position, so the order
// of the fields is the order of the values in the table, and a row that stops early expects zero
// bad lines.
struct PassCase
{
    const char* name;
    QByteArray file;
    // The lines in the order of the input. One input line can give two: "[Dup] x" is named first
    // as a repeated section and then as a bad one.
    QStringList report;
    QByteArray repaired;
    // Counts lines that are reported, not lines that are changed: "key=val]" and "[]" count as bad
    // here although the repair gives them back as they were, with nothing behind the "]" to cut.
    qint64 badSections = 0;
    qint64 badParameters = 0;
};

// A check and a repair see the same lines; the repair keeps everything but what it mends.
const PassCase PassCases[] = {
    {"clean file",
     "[A]\nk=v\n;note\n\n[B]\nx=1\n",
     {u"Comment: ;note"_s},
     "[A]\nk=v\n;note\n[B]\nx=1\n"},
    {"empty name", "[]\nk=1\n", {u"Bad Section: []"_s}, "[]\nk=1\n", 1},
    {"junk after the name",
     "[Name] junk\nk=1\n",
     {u"Bad Section: [Name] junk"_s},
     "[Name]\nk=1\n",
     1},
    {"a comment after the name", "[Name] ;old\n", {u"Bad Section: [Name] ;old"_s}, "[Name]\n", 1},
    {"value ending in a bracket",
     "[A]\nkey=val]\n",
     {u"Bad Section: key=val]"_s},
     "[A]\nkey=val]\n",
     1},
    {"bracket before the equals", "[A]\nx[a]=b\n", {u"Bad Section: x[a]=b"_s}, "[A]\nx[a]\n", 1},
    {"bracket after the equals", "[A]\na=b[c]\n", {}, "[A]\na=b[c]\n"},
    {"equals inside the name", "[a=b] x\n", {}, "[a=b] x\n"},
    {"a key without value",
     "[A]\nkey=\n",
     {u"Bad or Empty Parameter: key="_s},
     "[A]\nkey=" + Marker + "\n",
     0,
     1},
    {"an equals sign alone",
     "[A]\n=\n",
     {u"Bad or Empty Parameter: ="_s},
     "[A]\n=" + Marker + "\n",
     0,
     1},
    {"a line without any mark",
     "[A]\njust words\n   \n[open\n",
     {},
     "[A]\njust words\n   \n[open\n"},
    {"a repeated header",
     "[Dup]\na=1\n[Dup]\nb=2\n[Other]\n",
     {u"Multiple Sections :[Dup]"_s, u"Multiple Sections :[Dup]"_s},
     "[Dup]\na=1\n[Dup]\nb=2\n[Other]\n"},
    {"a repeated header and junk after one",
     "[Dup]\n[Dup] x\n[Dup]\n",
     {u"Multiple Sections :[Dup]"_s, u"Multiple Sections :[Dup] x"_s, u"Bad Section: [Dup] x"_s,
      u"Multiple Sections :[Dup]"_s},
     "[Dup]\n[Dup]\n[Dup]\n",
     1},
    {"headers with text after them never repeat",
     "[S] ;x\n[S] ;x\n",
     {u"Bad Section: [S] ;x"_s, u"Bad Section: [S] ;x"_s},
     "[S]\n[S]\n",
     2},
    {"CRLF stays CRLF",
     "[A]\r\n\r\nkey=\r\nk=1\r\n",
     {u"Bad or Empty Parameter: key="_s},
     "[A]\r\nkey=" + Marker + "\r\nk=1\r\n",
     0,
     1},
    {"each line keeps its own break",
     "[A]\r\nk=1\n\nj=\r",
     {u"Bad or Empty Parameter: j="_s},
     "[A]\r\nk=1\nj=" + Marker + "\r",
     0,
     1},
    {"a last line without break",
     "[A]\nk=",
     {u"Bad or Empty Parameter: k="_s},
     "[A]\nk=" + Marker,
     0,
     1},
    {"a byte order mark stays", "\xEF\xBB\xBF[A]\n\nk=1\n", {}, "\xEF\xBB\xBF[A]\nk=1\n"},
    {"Latin-1 bytes stay",
     "[A]\n;caf\xE9\nk=\xE9t\xE9\n",
     {u"Comment: ;caf\u00e9"_s},
     "[A]\n;caf\xE9\nk=\xE9t\xE9\n"},
};

// Each row goes through two separate passes over one TextBuffer, first with repairing off and then
// with it on, so a row fails as soon as the two modes see the file differently.
TEST(CheckPass, ReportsAndRepairsLineByLine)
{
    for (const PassCase& c : PassCases) {
        SCOPED_TRACE(c.name);
        const TextBuffer text(c.file);
        CheckPass check(text, false);
        check.run();
        EXPECT_EQ(check.report(), c.report);
        EXPECT_EQ(check.counts().badSections, c.badSections);
        EXPECT_EQ(check.counts().badParameters, c.badParameters);
        // A pass that only checks collects no output, even for a file that needs no mending. A
        // repairing pass gives the full text in that case, so an empty result here does not mean
        // an empty file.
        EXPECT_TRUE(check.repaired().isEmpty());

        CheckPass repair(text, true);
        repair.run();
        EXPECT_EQ(repair.report(), c.report);
        // The counts are compared as whole objects and not only by the two fields of the row, so a
        // check foretells the figures that a repair of the same file would give.
        EXPECT_EQ(repair.counts(), check.counts());
        EXPECT_EQ(repair.repaired(), c.repaired);
    }
}

TEST(CheckPass, CountsEveryKindOfLine)
{
    // Ten lines, since the break at the end opens no eleventh: "[A]", ";one", a blank, "[] ",
    // "k=", a blank, "[B] x", ";two", "plain" and "[C". The last two show up in the total alone.
    const TextBuffer text(QByteArray("[A]\n;one\n\n[] \nk=\n\n[B] x\n;two\nplain\n[C\n"));
    CheckPass pass(text, true);
    // Steps through the text by hand. The loop ends because each call moves the position on, even
    // for a blank line, which has only its line break to pass over.
    while (!pass.atEnd()) {
        const qsizetype before = pass.position();
        pass.checkLine();
        EXPECT_GT(pass.position(), before);
    }
    EXPECT_EQ(pass.position(), pass.size());
    CheckCounts expected;
    expected.blankLines = 2;
    expected.commentLines = 2;
    expected.sectionLines = 3; // "[C" holds no "]"
    expected.badSections = 2;
    expected.badParameters = 1;
    expected.lines = 10;
    // Both bad sections are also cut: "[] " loses the space after its bracket and "[B] x" loses "
    // x".
    expected.sectionsCut = 2;
    EXPECT_EQ(pass.counts(), expected);
}

TEST(CheckPass, LongLinesAreCheckedAndWrittenWhole)
{
    const QByteArray value(300, 'v');
    const QByteArray junk(300, 'j');
    // A "]" past the 255th character still counts.
    const QByteArray late = "[" + QByteArray(280, 'n') + "] tail";
    // Three of the lines are longer than 255 bytes, each in another place: in the value, in the
    // junk after a short name, and before the "]" itself, which stands at index 281 of the last
    // line.
    const TextBuffer text("[A]\nk=" + value + "\n[B] " + junk + "\n" + late + "\n");
    CheckPass pass(text, true);
    pass.run();
    EXPECT_EQ(pass.report(), (QStringList{u"Bad Section: [B] "_s + QString::fromLatin1(junk),
                                          u"Bad Section: "_s + QString::fromLatin1(late)}));
    // The long value comes back whole. The last line keeps its first 282 bytes, up to and
    // including the "]", and loses " tail".
    EXPECT_EQ(pass.repaired(),
              "[A]\nk=" + value + "\n[B]\n" + late.first(late.indexOf(']') + 1) + "\n");
}

TEST(CheckReport, HeaderAndSummaryLinesAreExact)
{
    // Day, month and hour are chosen to show the format: no leading zeros, the month before the
    // day, two digits for the year, and 14:30:07 written as 2:30:07 PM. The dot in the folder
    // "v1.0" must not disturb the split into path and name.
    const QDateTime modified(QDate(2024, 1, 2), QTime(9, 0, 0));
    const QDateTime now(QDate(2024, 3, 5), QTime(14, 30, 7));
    EXPECT_EQ(checkHeaderLines(u"/etc/v1.0/x.ini"_s, modified, now),
              (QStringList{u"Active File Information"_s, u"-----------------------"_s, u" "_s,
                           u"Path : /etc/v1.0/"_s, u"Name : x.ini"_s, u"Date : 1/2/24"_s,
                           u"Verification at 3/5/24 2:30:07 PM UTC"_s, QString()}));

    CheckCounts counts;
    counts.blankLines = 3;
    counts.commentLines = 40000; // past a 16-bit counter
    counts.badSections = 1;
    counts.badParameters = 2;
    counts.sectionLines = 5;
    counts.lines = 100000;
    const QStringList summary{u"---------------------------------------------"_s,
                              u"Summary:"_s,
                              u"Total Blank Lines                    = 3"_s,
                              u"Total Comments                       = 40000"_s,
                              u"Total Bad Sections                   = 1"_s,
                              u"Total Blank Values                   = 2"_s,
                              u"Total INI Lines                      = 100000"_s};
    // The second argument is set against sectionLines, which is 5. With 5 there is nothing to
    // report, and with 7 the difference is negative and must not show up as a line either.
    EXPECT_EQ(checkSummaryLines(counts, 5), summary);
    EXPECT_EQ(checkSummaryLines(counts, 7), summary);
    QStringList withDuplicates = summary;
    // 5 section lines against 3 leave 2 possible duplicates. The line goes in at index 6, just
    // before the total of lines.
    withDuplicates.insert(6, u"Possible Duplicate Sections          = 2"_s);
    EXPECT_EQ(checkSummaryLines(counts, 3), withDuplicates);
}

TEST(FileInfo, BlockHasTheExactLabels)
{
    ScanCounts counts;
    counts.sections = 2;
    counts.parameters = 30000;
    counts.comments = 3000;
    counts.blanks = 1;
    const QDateTime modified(QDate(2024, 1, 2), QTime(9, 0, 0));
    // The lines that both kinds of file share. Entry 5 ends after its label, and each case below
    // adds its own file name to it.
    const QStringList head{u" "_s,
                           u"Active File Information"_s,
                           u"-----------------------"_s,
                           u" "_s,
                           u"File Path   : /home/u/.config/"_s,
                           u"File Name   : "_s,
                           u"File Size   : 1000 bytes"_s,
                           u"Create Date : 1/2/24"_s,
                           u"-------------------------------"_s};
    // The extension decides which block follows, whatever its case: each of these names gets the
    // five INI counts, with 2 + 30000 + 3000 + 1 = 33003 as the total.
    for (const char* name : {"win.ini", "WIN.INI", "a.Ini"}) {
        SCOPED_TRACE(name);
        QStringList expected = head;
        expected[5] += QLatin1String(name);
        // The sum passes a 16-bit counter.
        expected << u"# of INI Sections    = 2"_s << u"# of INI Parameters  = 30000"_s
                 << u"# of INI Comments    = 3000"_s << u"# of INI Blank Lines = 1"_s
                 << u"# of INI Lines Total = 33003"_s << u"-------------------------------"_s;
        EXPECT_EQ(
            fileInfoLines(u"/home/u/.config/"_s + QLatin1String(name), 1000, modified, counts),
            expected);
    }
    QStringList other = head;
    other[5] += u"notes.txt"_s;
    other << u"# of Lines in File = 30000"_s << u"-------------------------------"_s;
    // A file without the INI extension gets a single count, taken from the parameters alone:
    // 30000, not the sum of 33003.
    EXPECT_EQ(fileInfoLines(u"/home/u/.config/notes.txt"_s, 1000, modified, counts), other);
}

TEST(RepairBackup, NameReplacesTheFileNamesOwnExtension)
{
    // Only an extension in the last part of the path is replaced. "x" in the folder "v1.0" has
    // none, so ".bck" is added to it and the folder's dot is left alone; "k.a.ini" loses only
    // ".ini". A ".bck" file maps to itself, the case that copyToBackup refuses.
    EXPECT_EQ(repairBackupPath(u"/etc/v1.0/x.ini"_s), u"/etc/v1.0/x.bck"_s);
    EXPECT_EQ(repairBackupPath(u"/etc/v1.0/x"_s), u"/etc/v1.0/x.bck"_s);
    EXPECT_EQ(repairBackupPath(u"/home/u/.config/k.a.ini"_s), u"/home/u/.config/k.a.bck"_s);
    EXPECT_EQ(repairBackupPath(u"/etc/x.bck"_s), u"/etc/x.bck"_s);
}

TEST(RepairBackup, CopiesTheBytesAndThePermissions)
{
    TempDir dir;
    QDir().mkpath(dir.file(u"v1.0"_s));
    const QByteArray bytes = "[A]\r\nk=caf\xE9\r\n\r\n";
    const QString file = dir.write(u"v1.0/x.ini"_s, bytes);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    const QString backup = repairBackupPath(file);
    // Longer than the new content, so any rest of the old backup left behind the copy would show
    // in the comparison of bytes.
    writeBytes(backup, "an earlier backup, writable");
    QByteArray copied;
    FileStamp stamp;
    ASSERT_TRUE(copyToBackup(file, backup, &copied, &stamp));
    EXPECT_EQ(readBytes(backup), bytes);
    EXPECT_EQ(copied, bytes);
    // The stamp describes the file that was copied, not the backup. It is the kind of stamp that
    // replaceRepairedFile takes to notice a change made after the reading.
    EXPECT_EQ(stamp, statFile(file));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(backup).constData(), &st), 0);
    // The mask drops the file type and keeps the permission and set-id bits, so the backup must
    // have exactly the 0640 of the original.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(RepairBackup, FailuresLeaveAnEarlierBackupAlone)
{
    TempDir dir;
    const QString file = dir.write(u"x.ini"_s, "[A]\n");
    const QString backup = dir.file(u"x.bck"_s);

    // No file stands at this path yet, so the refusal rests on the two paths being the same and
    // comes ahead of any complaint about a missing file.
    const Status same = copyToBackup(backup, backup);
    EXPECT_EQ(same.message(), u"The file is its own backup"_s);

    // A source that cannot be read must not leave an empty backup under the new name.
    const Status missing = copyToBackup(dir.file(u"gone.ini"_s), dir.file(u"gone.bck"_s));
    EXPECT_EQ(missing.message(), u"No such file or directory"_s);
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"gone.bck"_s)));

    // A backup made read-only stays, for root too.
    writeBytes(backup, "kept");
    ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), 0444), 0);
    const Status readOnly = copyToBackup(file, backup);
    EXPECT_EQ(readOnly.message(), u"Permission denied"_s);
    EXPECT_EQ(readBytes(backup), "kept");

    // One that this user may not write though others may, in a folder this user may write: the
    // rename would replace it, the backup must not. Root runs this part as a plain user, for
    // whom root's 0644 file is not writable; anyone else owns the file, and 0066 bars its owner.
    const bool root = ::geteuid() == 0;
    ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), root ? 0644 : 0066), 0);
    {
        const PlainUser plain(dir.path());
        const Status notOurs = copyToBackup(file, backup);
        EXPECT_EQ(notOurs.message(), u"Permission denied"_s);
    }
    // Gives the owner the right to read again, which 0066 took away; without it the check of the
    // content could not open the file for a user other than root.
    ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), 0644), 0);
    EXPECT_EQ(readBytes(backup), "kept");
}

// Someone who may write the folder plants a link at the backup's name: the backup takes the
// name, and the link's target stays as it was.
TEST(RepairBackup, ALinkAtTheBackupNameIsReplacedNeverFollowed)
{
    TempDir dir;
    const QString file = dir.write(u"t.ini"_s, "[A]\nk=1\n");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    const QString secret = dir.write(u"s.txt"_s, "private\n");
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    const QString folder = dir.file(u"folder"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString backup = repairBackupPath(file);
    // Three kinds of target: a file with content, a name where nothing exists, and a folder.
    // Following the link would overwrite the first, create the second, or put something into the
    // third.
    for (const QString& target : {secret, dir.file(u"missing.txt"_s), folder}) {
        SCOPED_TRACE(target.toStdString());
        // Takes away what the round before left, a real backup by then, since a link cannot be
        // made over an existing name. For a link, remove deletes the link and not its target.
        QFile::remove(backup);
        ASSERT_TRUE(QFile::link(target, backup));
        const Status copied = copyToBackup(file, backup);
        ASSERT_TRUE(copied.isOk()) << copied.message().toStdString();
        EXPECT_FALSE(QFileInfo(backup).isSymLink());
        EXPECT_EQ(readBytes(backup), QByteArray("[A]\nk=1\n"));
        struct stat st
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(backup).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0644u);
        ASSERT_EQ(::stat(QFile::encodeName(secret).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(readBytes(secret), QByteArray("private\n"));
        EXPECT_FALSE(QFileInfo::exists(dir.file(u"missing.txt"_s)));
        EXPECT_TRUE(QDir(folder).isEmpty());
    }
    // Whatever else stands there is no earlier backup: refused with what it is, and left alone.
    QFile::remove(backup);
    ASSERT_EQ(::mkfifo(QFile::encodeName(backup).constData(), 0644), 0);
    const Status fifo = copyToBackup(file, backup);
    EXPECT_EQ(fifo.message(), u"Not a regular file (a FIFO)"_s);
    EXPECT_TRUE(QFileInfo(backup).exists() && !QFileInfo(backup).isFile());
}

// A file with one blank line and one empty value, and the bytes of its repair. The members are
// initialized from top to bottom and build on each other: the file needs the folder and the stamp
// needs the written file, so their order matters. The log is only a path until a test writes
// there.
class ReplaceRepaired : public ::testing::Test
{
protected:
    TempDir dir;
    QString file = dir.write(u"x.ini"_s, "[A]\n\nk=\n");
    QString log = dir.file(u"karven.log"_s);
    const QByteArray repaired = "[A]\nk=" + Marker + "\n";
    FileStamp stamp = statFile(file);
};

TEST_F(ReplaceRepaired, LogsFirstThenReplacesTheFile)
{
    writeBytes(log, "old\r\n");
    // The log grows by the given line, closed with CRLF, and keeps its old line. The file itself
    // takes the repaired bytes as they are, with their plain LF breaks.
    ASSERT_TRUE(replaceRepairedFile(file, stamp, repaired, log, {u"c( s < /x > /*fixed*/"_s}));
    EXPECT_EQ(readBytes(file), repaired);
    EXPECT_EQ(readBytes(log), "old\r\nc( s < /x > /*fixed*/\r\n");
}

TEST_F(ReplaceRepaired, FailuresChangeNothing)
{
    const QByteArray before = readBytes(file);
    writeBytes(log, "old\r\n");
    // Changed by another program since it was read.
    writeBytes(file, "[A]\nk=mine\n");
    const Status changed = replaceRepairedFile(file, stamp, repaired, log, {u"line"_s});
    EXPECT_EQ(changed.message(), u"Unable to write to "_s + file +
                                     u": The file was changed by another program during the "
                                     u"repair"_s);
    EXPECT_EQ(readBytes(file), "[A]\nk=mine\n");
    EXPECT_EQ(readBytes(log), "old\r\n");

    // The disk fills up while the new file is written: the log line is not left behind.
    writeBytes(file, before);
    // Writing the old bytes back makes a new state of the file, so the stamp is taken again. With
    // the earlier one the call would stop at the changed file and never reach the size limit.
    stamp = statFile(file);
    Status full = Status::success();
    {
        // Eight bytes are too few for the repaired file and also for the log, which would grow
        // from 5 to 11. The message names the file, so its new content is tried before the log
        // line is added.
        const FileSizeLimit limit(8);
        full = replaceRepairedFile(file, stamp, repaired, log, {u"line"_s});
    }
    EXPECT_EQ(full.message(), u"Unable to write to "_s + file + u": File too large"_s);
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(readBytes(log), "old\r\n");
    // Hidden names are listed too, so that a temp file starting with a dot would be seen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"karven.log"_s, u"x.ini"_s}));

    // The log cannot be written: the file stays.
    const QString folderLog = dir.file(u"logs"_s);
    // A folder in the log's place makes opening the log fail for root as well, which a mere lack
    // of permission would not.
    QDir().mkpath(folderLog);
    const Status noLog = replaceRepairedFile(file, stamp, repaired, folderLog, {u"line"_s});
    EXPECT_EQ(noLog.message(), folderLog + u": Is a directory"_s);
    EXPECT_EQ(readBytes(file), before);

    // A line break in a logged line (a backup in a folder whose name holds one) would make it
    // two lines that the log viewer misreads: refused, nothing written.
    const Status split =
        replaceRepairedFile(file, stamp, repaired, log, {u"c( s < /x > /*backup /a\nb/x.bck*/"_s});
    EXPECT_EQ(split.message(), log + u": A logged line cannot hold a line break"_s);
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(readBytes(log), "old\r\n");
}

// The text is built from blankLines, sectionsCut and badParameters, and the number picks the word:
// "1 section line" but "2 empty values".
TEST(RepairComment, SaysWhatChangedAndWhereTheBackupIs)
{
    CheckCounts counts;
    counts.blankLines = 3;
    counts.sectionsCut = 1;
    counts.badParameters = 2;
    EXPECT_EQ(repairComment(counts, u"/etc/x.bck"_s),
              u"Repaired: 3 blank lines removed, 1 section line cut after the first \"]\", "
              u"2 empty values filled; backup /etc/x.bck"_s);
}

} // namespace
