// karven-ini check, repair, info, listing and print: the editor's commands from the shell.

#include "cli/karveniniprocess.h"
#include "core/clock.h"
#include "support/pdfcheck.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using karven::test::karvenIni;
using karven::test::ProgramRun;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

// Runs karven-ini's maintenance subcommands on files in a temporary folder and compares exit
// status, both output streams and the bytes left on disk with exact expectations. Check, repair
// and info share one damaged sample whose report, summary and repaired form are constants here, so
// a change to the sample has to be carried into those and into the counts written in the tests.
// Printed reports pass through lines() and withoutTheTime() before they meet header(), which keeps
// the time of the run out of the comparison. The print tests hide the machine's printers and read
// the finished PDF back.
const QByteArray Doubtful = "[Colors]\r\nBorder=\r\n\r\n[Fonts] old\r\nTitle=Arial\r\n";
// Three repairs lead from Doubtful to this: the empty Border= gets the filler text, the blank line
// goes, and "[Fonts] old" is cut after its "]". Title=Arial and the CRLF line breaks stay.
const QByteArray Repaired =
    "[Colors]\r\nBorder=<KARVEN V3 Repair inserted this>\r\n[Fonts]\r\nTitle=Arial\r\n";
// No printer whatever the machine has: the printing system cannot be reached.
const QStringList NoPrinters{u"CUPS_SERVER=/nonexistent/cups.sock"_s};

QStringList lines(const QByteArray& out)
{
    // Text that ends in a line break splits into one more, empty, part: "a\nb\n" gives "a", "b"
    // and "". Empty output gives the single part "", so the result is then an empty list.
    QStringList result = QString::fromUtf8(out).split(u'\n');
    // takeLast() removes the part as well as checking it: without a final line break the failure
    // is reported and the unfinished line is missing from the result.
    EXPECT_EQ(result.takeLast(), QString()) << "the last line has no line break";
    return result;
}

// The check's header for the file; the time of the check is the program's own.
QStringList header(const QString& path)
{
    // The date is read when header() is called, which in these tests is after the program has run.
    // The empty string at the end is the blank line before the report.
    return {u"Active File Information"_s,
            u"-----------------------"_s,
            u" "_s,
            u"Path : "_s + QFileInfo(path).absolutePath() + u'/',
            u"Name : "_s + QFileInfo(path).fileName(),
            u"Date : "_s + karven::shortDateText(QFileInfo(path).lastModified()),
            u"Verification at <now>"_s,
            QString()};
}

QStringList withoutTheTime(QStringList memo)
{
    // Anchored at both ends, so the whole line is swapped. At least one character must follow "at
    // ": a line without a time stays as it is and fails the comparison with header().
    static const QRegularExpression verification(u"^Verification at .+$"_s);
    return memo.replaceInStrings(verification, u"Verification at <now>"_s);
}

// In the order of the file's lines. The blank line has no entry here; it shows up in the summary's
// count alone.
const QStringList Report{u"Bad or Empty Parameter: Border="_s, u"Bad Section: [Fonts] old"_s};
// Kept apart from Report because a completed repair prints the report without it, while a check
// and an aborted repair print both. The 5 lines are two sections, two parameters and one blank
// line.
const QStringList Summary{u"---------------------------------------------"_s,
                          u"Summary:"_s,
                          u"Total Blank Lines                    = 1"_s,
                          u"Total Comments                       = 0"_s,
                          u"Total Bad Sections                   = 1"_s,
                          u"Total Blank Values                   = 1"_s,
                          u"Total INI Lines                      = 5"_s};

// Doubtful content is a finding and not a failure: the status is 0 and the error stream stays
// empty. A file that cannot be read gives 1.
TEST(KarvenIniMaintenance, CheckPrintsTheReportAndChangesNothing)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, Doubtful);
    const ProgramRun r = karvenIni(dir, {u"check"_s, ini});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(withoutTheTime(lines(r.out)), header(ini) + Report + Summary);
    EXPECT_EQ(r.err, QByteArray());
    EXPECT_EQ(readBytes(ini), Doubtful);
    // a.bck is the name that repair gives its backup of a.ini, so its absence shows that check
    // made none.
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"a.bck"_s)));

    const ProgramRun missing = karvenIni(dir, {u"check"_s, dir.file(u"none.ini"_s)});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              karven::test::runtimeError(u"Unable to read "_s + dir.file(u"none.ini"_s) +
                                         u": No such file or directory"_s));
}

TEST(KarvenIniMaintenance, RepairBacksUpRewritesAndLogsAsTheEditorDoes)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, Doubtful);
    const QString log = dir.file(u"changes.log"_s);
    const ProgramRun r =
        karvenIni(dir, {u"--log"_s, log, u"--comment"_s, u"before release"_s, u"repair"_s, ini});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The report tells what was found before the rewrite, so it is the same as the check's
    // although the file is already repaired by now.
    EXPECT_EQ(withoutTheTime(lines(r.out)), header(ini) + Report);
    EXPECT_EQ(r.err, "Backup file copy " + dir.file(u"a.bck"_s).toUtf8() + " Created!\n");
    EXPECT_EQ(readBytes(ini), Repaired);
    EXPECT_EQ(readBytes(dir.file(u"a.bck"_s)), Doubtful);
    const QStringList logged = QString::fromUtf8(readBytes(log)).split(u"\r\n"_s);
    // Two log lines, each closed by CRLF, split into three parts with the last one empty. The
    // assertion ends the test before a shorter list is indexed below.
    ASSERT_EQ(logged.size(), 3);
    static const QRegularExpression comment(u"^c\\( .+ < (.+) > /\\*(.*)\\*/$"_s);
    const QRegularExpressionMatch first = comment.match(logged[0]);
    const QRegularExpressionMatch second = comment.match(logged[1]);
    EXPECT_EQ(first.captured(1), ini);
    EXPECT_EQ(first.captured(2), u"before release"_s);
    EXPECT_EQ(second.captured(2), u"Repaired: 1 blank line removed, 1 section line cut after the "
                                  u"first \"]\", 1 empty value filled; backup "_s +
                                      dir.file(u"a.bck"_s));

    // Without a log nothing is logged; the file, clean now, stays as it is.
    const ProgramRun again = karvenIni(dir, {u"--no-log"_s, u"repair"_s, ini});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(readBytes(ini), Repaired);
    EXPECT_EQ(QString::fromUtf8(readBytes(log)).count(u"\r\n"_s), 2);
}

// Someone who may write the folder plants t.bck -> s.txt: the repair's backup replaces the
// link, and s.txt keeps its bytes and its mode.
TEST(KarvenIniMaintenance, RepairReplacesALinkPlantedAtTheBackupName)
{
    TempDir dir;
    const QString ini = dir.write(u"t.ini"_s, Doubtful);
    // The modes are set by hand, whatever the umask, and differ so that a mix-up shows: a mode set
    // through the link would turn s.txt into 0644, and a backup that kept the mode of s.txt would
    // be 0600 instead of the 0644 of t.ini.
    ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0644), 0);
    const QString secret = dir.write(u"s.txt"_s, "private\n");
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    const QString backup = dir.file(u"t.bck"_s);
    ASSERT_TRUE(QFile::link(secret, backup));
    const ProgramRun r = karvenIni(dir, {u"--no-log"_s, u"repair"_s, ini});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(readBytes(secret), QByteArray("private\n"));
    // Qt reports the owner's bits and the current user's bits separately, so 0600 on a file that
    // the test's own user owns sets both pairs.
    EXPECT_EQ(QFileInfo(secret).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_FALSE(QFileInfo(backup).isSymLink());
    EXPECT_EQ(readBytes(backup), Doubtful);
    EXPECT_EQ(QFileInfo(backup).permissions(), QFileInfo(ini).permissions());
    EXPECT_EQ(readBytes(ini), Repaired);
}

// The backup takes the file's name with the suffix .bck, so old.bck would be copied onto itself.
// The repair stops before the rewrite, prints what check prints, summary included, and exits with
// 1.
TEST(KarvenIniMaintenance, ARepairWithoutBackupIsACheckAndFails)
{
    TempDir dir;
    const QString bck = dir.write(u"old.bck"_s, Doubtful);
    const ProgramRun r = karvenIni(dir, {u"--no-log"_s, u"repair"_s, bck});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(withoutTheTime(lines(r.out)), header(bck) + Report + Summary);
    EXPECT_EQ(r.err, "karven-ini: Error copying file! " + bck.toUtf8() +
                         ": The file is its own backup\nRepair aborted!\n");
    EXPECT_EQ(readBytes(bck), Doubtful);
}

TEST(KarvenIniMaintenance, InfoPrintsTheInformationBlock)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, Doubtful);
    const ProgramRun r = karvenIni(dir, {u"info"_s, ini});
    EXPECT_EQ(r.status, 0);
    // 47 bytes are 10 + 9 + 2 + 13 + 13, the five lines with their CRLF. "[Fonts] old" still
    // counts as a section and the empty Border= as a parameter, so 2 + 2 + 0 + 1 makes 5 lines.
    // The list stands in parentheses because the macro would take the commas inside bare braces
    // for its own.
    EXPECT_EQ(
        lines(r.out),
        (QStringList{u" "_s, u"Active File Information"_s, u"-----------------------"_s, u" "_s,
                     u"File Path   : "_s + dir.path() + u'/', u"File Name   : a.ini"_s,
                     u"File Size   : 47 bytes"_s,
                     u"Create Date : "_s + karven::shortDateText(QFileInfo(ini).lastModified()),
                     u"-------------------------------"_s, u"# of INI Sections    = 2"_s,
                     u"# of INI Parameters  = 2"_s, u"# of INI Comments    = 0"_s,
                     u"# of INI Blank Lines = 1"_s, u"# of INI Lines Total = 5"_s,
                     u"-------------------------------"_s}));
}

TEST(KarvenIniMaintenance, ListingsGoToStandardOutputOrAreAppendedToAFile)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, "[Colors]\nBorder=12\nGone=\n[Fonts] old\n");
    // Matches from the blank before the date to the end of the line, with or without "- " in
    // front, so either form of the title line ends in "<now>".
    static const QRegularExpression time(u" (- )?\\d+/\\d+/\\d+ .+$"_s);
    auto listing = [&](const QStringList& args) {
        const ProgramRun r = karvenIni(dir, QStringList{u"listing"_s, ini} + args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        QStringList result = lines(r.out);
        // With --to nothing is printed, and the list then has no title line to change.
        if (!result.isEmpty())
            result[0].replace(time, u" <now>"_s);
        return result;
    };
    EXPECT_EQ(listing({}),
              (QStringList{u";File = "_s + ini + u" Section Headers <now>"_s, QString(),
                           u"[Colors]"_s, u"[Fonts] old"_s, u";Total Sections = 2"_s, QString()}));
    // The section is found whatever the letter case and printed as the file spells it. Gone= has
    // no value and is left out of the listing.
    EXPECT_EQ(listing({u"colors"_s}),
              (QStringList{u";File = "_s + ini + u" Section = [Colors] <now>"_s, QString(),
                           u"[Colors]"_s, u"Border=12"_s}));
    // The name inside the brackets is enough to find the section, yet its line is printed whole.
    // mid(2) skips the title and the blank line under it.
    EXPECT_EQ(listing({u"Fonts"_s}).mid(2), QStringList{u"[Fonts] old"_s});

    const QString out = dir.write(u"export.ini"_s, "[Mine]\r\nk=1\r\n");
    EXPECT_EQ(listing({u"Colors"_s, u"--to"_s, out}), QStringList());
    // --to may also stand before the section's name, and this second listing goes after the first
    // instead of replacing it.
    EXPECT_EQ(listing({u"--to"_s, out, u"Colors"_s}), QStringList());
    const QStringList written = QString::fromUtf8(readBytes(out)).split(u"\r\n"_s);
    // Two lines of the file's own, two listings of four lines (title, blank, section, key) and the
    // empty part after the last line break. The listings take up 2 to 5 and 6 to 9, which puts
    // their section lines at 4 and 8.
    EXPECT_EQ(written.size(), 2 + 4 + 4 + 1);
    EXPECT_EQ(written.mid(0, 2), (QStringList{u"[Mine]"_s, u"k=1"_s}));
    EXPECT_EQ(written.mid(4, 2), (QStringList{u"[Colors]"_s, u"Border=12"_s}));
    EXPECT_EQ(written.mid(8, 2), (QStringList{u"[Colors]"_s, u"Border=12"_s}));

    const ProgramRun none = karvenIni(dir, {u"listing"_s, ini, u"Nope"_s});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, karven::test::runtimeError(ini + u": no section [Nope]"_s));
    const ProgramRun unwritable =
        karvenIni(dir, {u"listing"_s, ini, u"--to"_s, dir.file(u"no/such/out.ini"_s)});
    EXPECT_EQ(unwritable.status, 1);
    // --to without a file name is a usage error with status 2, unlike the file above that cannot
    // be written, which gives 1.
    EXPECT_EQ(karvenIni(dir, {u"listing"_s, ini, u"--to"_s}).status, 2);
}

TEST(KarvenIniMaintenance, PrintDrawsTheFileIntoAPdfOrTheConfiguredPrinter)
{
    TempDir dir;
    // Too long for one printed line, so the value has to be broken across several.
    const QString longValue = QString(300, u'v');
    const QString ini = dir.write(u"a.ini"_s, "[Colors]\nLong=" + longValue.toUtf8() + "\n");
    const QString pdf = dir.file(u"out.pdf"_s);
    const ProgramRun r = karvenIni(dir, {u"print"_s, ini, u"--pdf"_s, pdf}, QString(), NoPrinters);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QByteArray());
    EXPECT_EQ(karven::test::pdfPages(pdf), 1);
    const QStringList words = karven::test::wordTexts(karven::test::pdfWords(pdf));
    ASSERT_GE(words.size(), 4);
    // The path of ini is one word here, which holds as long as the temporary folder's path has no
    // blank in it.
    EXPECT_EQ(words.mid(0, 4), (QStringList{u"FileName"_s, u"="_s, ini, u"[Colors]"_s}));
    // The long line whole, over several printed lines.
    EXPECT_EQ(words.mid(4).join(QString()), u"Long="_s + longValue);

    // The printer the editor's Printer Setup chose: here a PDF file.
    const QString chosen = dir.file(u"chosen.pdf"_s);
    writeBytes(dir.file(u"config/karven/KARVEN.INI"_s),
               "[Printer]\nName=\nFile=" + chosen.toUtf8() + "\n");
    EXPECT_EQ(karvenIni(dir, {u"print"_s, ini}, QString(), NoPrinters).status, 0);
    EXPECT_EQ(karven::test::pdfPages(chosen), 1);

    // Neither a printer nor a choice.
    writeBytes(dir.file(u"config/karven/KARVEN.INI"_s), "[Session]\n");
    // The settings now have no [Printer] section and NoPrinters hides what the machine has, so the
    // message is the same on any machine.
    const ProgramRun none = karvenIni(dir, {u"print"_s, ini}, QString(), NoPrinters);
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "karven-ini: No printer is installed or configured: give --pdf OUT.pdf, "
                        "or choose one with the editor's Printer Setup\n");
    const ProgramRun missing = karvenIni(
        dir, {u"print"_s, dir.file(u"gone.ini"_s), u"--pdf"_s, pdf}, QString(), NoPrinters);
    EXPECT_EQ(missing.status, 1);
    const ProgramRun badFolder = karvenIni(
        dir, {u"print"_s, ini, u"--pdf"_s, dir.file(u"no/out.pdf"_s)}, QString(), NoPrinters);
    EXPECT_EQ(badFolder.status, 1);
    EXPECT_EQ(badFolder.err, "karven-ini: Unable to print " + ini.toUtf8() + ": Cannot print to " +
                                 dir.file(u"no/out.pdf"_s).toUtf8() +
                                 ": No such file or directory\n");
}

// A PDF whose bytes cannot be written fails the print with the reason, and nothing is left of
// it: before, /dev/full and a full disk (a PDF of 0 bytes) gave success, a FIFO hung.
TEST(KarvenIniMaintenance, APrintWhoseOutputCannotBeWrittenFailsWithTheReason)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, "[Colors]\nBorder=12\n");
    const QString fifo = dir.file(u"pipe.pdf"_s);
    // A plain open of a FIFO for writing waits for a reader, and nothing here reads this one. The
    // print has to tell the kind of file without such an open, or the run would not end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.file(u"full"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    // Needs the folder to exist already. Declared after dir, it is also destroyed before dir,
    // while the folder is still there.
    const karven::test::FullFolder full(folder);
    ASSERT_TRUE(QDir().mkpath(dir.file(u"config/karven"_s)));
    const QString settings = dir.file(u"config/karven/KARVEN.INI"_s);
    const struct
    {
        QString pdf;
        bool fromSettings; // [Printer] File= rather than --pdf
        QString reason;
    } cases[] = {
        {u"/dev/full"_s, false, u"Not a regular file (a character device)"_s},
        {fifo, false, u"Not a regular file (a FIFO)"_s},
        {folder + u"/out.pdf"_s, false, full.reason()},
        {folder + u"/chosen.pdf"_s, true, full.reason()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pdf.toStdString());
        // The settings name the same PDF as the case does, so one expected message fits both ways
        // of giving it; what differs is whether --pdf is among the arguments.
        writeBytes(settings, "[Printer]\nName=\nFile=" + c.pdf.toUtf8() + "\n");
        const QStringList args = c.fromSettings ? QStringList{u"print"_s, ini}
                                                : QStringList{u"print"_s, ini, u"--pdf"_s, c.pdf};
        const ProgramRun r = karvenIni(dir, args, QString(), NoPrinters, {}, full.limitChild());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(QString::fromUtf8(r.err), u"karven-ini: Unable to print "_s + ini +
                                                u": Cannot print to "_s + c.pdf + u": "_s +
                                                c.reason + u'\n');
        // /dev/full and the FIFO existed before the print and stay. In the full folder a leftover
        // PDF, even one of 0 bytes, would show.
        if (c.pdf.startsWith(folder)) {
            EXPECT_FALSE(QFileInfo::exists(c.pdf));
        }
    }
}

// Printing runs in a helper with a graphics application object: the arguments still mean what
// they mean to karven-ini, those that Qt would take for its own options included.
TEST(KarvenIniMaintenance, PrintTakesItsArgumentsAsKarvenIniDoes)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, "[Colors]\nBorder=12\n");
    const QString pdf = dir.file(u"out.pdf"_s);
    // Qt takes -reverse as a switch and -platform together with the argument after it. If Qt
    // removed them first, --comment would swallow "print" in the first case and the path of ini in
    // the second.
    const struct
    {
        QStringList args;
        QString pdf;
    } cases[] = {
        {{u"--comment"_s, u"-reverse"_s, u"print"_s, ini, u"--pdf"_s, pdf}, pdf},
        {{u"--comment"_s, u"-platform"_s, u"print"_s, ini, u"--pdf"_s, pdf}, pdf},
        {{u"print"_s, ini, u"--pdf"_s, u"-reverse"_s}, dir.file(u"-reverse"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        // The first two cases write the same file, so a PDF left by the first would pass for the
        // second's.
        QFile::remove(c.pdf);
        // The current folder is dir, which is where the relative name "-reverse" of the third case
        // puts its PDF.
        const ProgramRun r = karvenIni(dir, c.args, dir.path(), NoPrinters);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(karven::test::pdfPages(c.pdf), 1);
    }
}

} // namespace
