/*
 * Runs the check and the repair on small INI files and compares what they leave behind: the memo,
 * the boxes, the log, the backup and the file's bytes. A test loads a file with open, queues the
 * answers the command will need, calls it and then reads the shared state. A check only reports,
 * while a repair copies the file to a .bck beside it first and rewrites it after the pass if
 * something changed. Later tests break the repair off at one stage: the question, the copy, the
 * pass or the final write.
 */
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/filecheck.h"
#include "editfixture.h"
#include "support/restrictions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

// Seven lines with one of each thing the pass counts: a comment, a blank line, an empty value
// (Shadow=) and a section line with text after its bracket ([Fonts] old). [Colors] and the two
// filled parameters are in order and must come through a repair untouched.
const QByteArray Doubtful = "; top\n"
                            "[Colors]\n"
                            "Border=12\n"
                            "\n"
                            "Shadow=\n"
                            "[Fonts] old\n"
                            "Title=Arial\n";
// Seven lines become six: the blank line goes, while the comment stays although the report lists
// it.
const QByteArray Repaired = "; top\n"
                            "[Colors]\n"
                            "Border=12\n"
                            "Shadow=<KARVEN V3 Repair inserted this>\n"
                            "[Fonts]\n"
                            "Title=Arial\n";
const QStringList Report = {u"Comment: ; top"_s, u"Bad or Empty Parameter: Shadow="_s,
                            u"Bad Section: [Fonts] old"_s};
const QStringList Summary = {u"---------------------------------------------"_s,
                             u"Summary:"_s,
                             u"Total Blank Lines                    = 1"_s,
                             u"Total Comments                       = 1"_s,
                             u"Total Bad Sections                   = 1"_s,
                             u"Total Blank Values                   = 1"_s,
                             u"Total INI Lines                      = 7"_s};
const QString BackupQuestion =
    u"Warning YesNo Centred: You Should Make a Backup First!\n\nDo you wish to continue?"_s;

class CheckAndRepair : public EditTest
{
protected:
    // The block before the report, for the file as it is now.
    QStringList header(const QString& path) const
    {
        // Path, name and date are read from the disk at the moment of the call, but the
        // verification time is a literal, so it matches only while the fixture's clock stands at
        // that time.
        return {u"Active File Information"_s,
                u"-----------------------"_s,
                u" "_s,
                u"Path : "_s + QFileInfo(path).absolutePath() + u'/',
                u"Name : "_s + QFileInfo(path).fileName(),
                u"Date : "_s + shortDateText(QFileInfo(path).lastModified()),
                u"Verification at 3/14/96 10:40:00 AM UTC"_s,
                QString()};
    }
    QString backup() const { return dir.file(u"demo.bck"_s); }
    void repair()
    {
        // The answer has to be queued first, because the question comes up inside repairFile.
        prompts.answer(Answer::Yes);
        k.maintenance.repairFile();
    }
};

TEST_F(CheckAndRepair, CheckReportsIntoTheMemoAndShowsIt)
{
    open(Doubtful);
    state.view.report = {u"earlier"_s};
    k.maintenance.checkFile();
    EXPECT_EQ(state.view.report, QStringList{u"earlier"_s} + header(filePath) + Report + Summary);
    EXPECT_TRUE(state.view.reportVisible);
    EXPECT_EQ(state.view.statusText, u"Check / Repair complete"_s);
    EXPECT_FALSE(prompts.busy());
    EXPECT_EQ(boxes(), QStringList());
    // The file was loaded again, and nothing was written.
    EXPECT_EQ(state.settings.recentFiles.entry(0), filePath);
    EXPECT_EQ(state.view.sections.lines(), (QStringList{u"[Colors]"_s, u"[Fonts] old"_s}));
    EXPECT_EQ(readBytes(filePath), Doubtful);
    EXPECT_FALSE(QFileInfo::exists(backup()));
    EXPECT_FALSE(QFileInfo::exists(logPath));
    // The pass went through the progress seam, after the load's own loop.
    ASSERT_EQ(progress.runs().size(), 3);
    // Run 0 belongs to open, run 1 to the check's own load and run 2 to the pass, which takes one
    // step for each of the seven lines.
    EXPECT_EQ(progress.runs()[2].done.size(), 7);
    EXPECT_TRUE(progress.runs()[2].ended);
}

TEST_F(CheckAndRepair, RepairBacksUpRewritesLogsAndReloads)
{
    open(Doubtful);
    repair();
    EXPECT_EQ(boxes(), (QStringList{BackupQuestion, u"None Ok Centred: Backup file copy "_s +
                                                        backup() + u" Created!"_s}));
    EXPECT_EQ(prompts.beeps(), 2);
    EXPECT_EQ(readBytes(filePath), Repaired);
    EXPECT_EQ(readBytes(backup()), Doubtful);
    EXPECT_EQ(logLines(), QStringList{u"c( "_s + Stamp1040 + u" < "_s + filePath +
                                      u" > /*Repaired: 1 blank line removed, 1 section line cut "
                                      u"after the first \"]\", 1 empty value filled; backup "_s +
                                      backup() + u"*/"_s});
    // The report without summary, the report left hidden; the repaired file is shown.
    EXPECT_EQ(state.view.report, header(filePath) + Report);
    EXPECT_FALSE(state.view.reportVisible);
    EXPECT_EQ(state.view.sections.lines(), (QStringList{u"[Colors]"_s, u"[Fonts]"_s}));
    EXPECT_EQ(state.view.statusText, u"Check / Repair complete"_s);
    EXPECT_FALSE(prompts.busy());

    // The next repair replaces the backup; the file, clean now, is not written again, and
    // what changes nothing is not logged.
    const QDateTime written = QFileInfo(filePath).lastModified();
    prompts.clear();
    repair();
    // The second run copies the repaired file over the first backup, so the Doubtful bytes are no
    // longer kept there. The text filled in for Shadow now counts as a value, which leaves nothing
    // to change.
    EXPECT_EQ(readBytes(backup()), Repaired);
    EXPECT_EQ(readBytes(filePath), Repaired);
    EXPECT_EQ(QFileInfo(filePath).lastModified(), written);
    EXPECT_EQ(logLines().size(), 1);
}

TEST_F(CheckAndRepair, DecliningTheRepairDoesNothing)
{
    open(Doubtful);
    prompts.answer(Answer::No);
    k.maintenance.repairFile();
    EXPECT_EQ(boxes(), QStringList{BackupQuestion});
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_EQ(readBytes(filePath), Doubtful);
    EXPECT_FALSE(QFileInfo::exists(backup()));
    EXPECT_TRUE(state.view.report.isEmpty());
    EXPECT_TRUE(state.view.statusText.isEmpty());
}

TEST_F(CheckAndRepair, AFailedBackupTurnsTheRepairIntoACheck)
{
    struct Case
    {
        const char* name;
        QString file;
        std::function<void(const QString& backup)> prepare;
        QString reason;
    } cases[] = {
        {"the file is a backup already", u"old.bck"_s, [](const QString&) {},
         u"The file is its own backup"_s},
        {"a read-only backup", u"demo.ini"_s,
         [](const QString& b) {
             // Content first, permissions second: a read-only file could no longer be filled.
             writeBytes(b, "kept");
             QFile::setPermissions(b, QFile::ReadOwner | QFile::ReadGroup);
         },
         u"Permission denied"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file that is not an INI file is loaded after a question about the custom program.
        const bool ini = hasIniExtension(c.file);
        if (!ini)
            prompts.answer(Answer::No);
        open(Doubtful, c.file);
        // Comes after open, which sets filePath. For old.bck the result is the file itself, so
        // this backup already exists and holds Doubtful.
        const QString b = repairBackupPath(filePath);
        c.prepare(b);
        const QByteArray backupBefore = QFileInfo::exists(b) ? readBytes(b) : QByteArray();
        prompts.answer(Answer::Yes);
        // The repair loads the file again, so the custom program question returns. Its No must be
        // queued behind the Yes for the backup, in the order the boxes appear.
        if (!ini)
            prompts.answer(Answer::No);
        k.maintenance.repairFile();
        QStringList expected{BackupQuestion};
        if (!ini)
            expected.append(u"Information YesNo Centred: "_s + filePath +
                            u" not INI file process using \n"_s +
                            state.settings.editor.customProgram + u'?');
        expected.append(u"None Ok Centred: Error copying file!\nRepair aborted!\n\n"_s + c.reason);
        EXPECT_EQ(boxes(), expected);
        EXPECT_EQ(readBytes(filePath), Doubtful);
        EXPECT_EQ(QFileInfo::exists(b) ? readBytes(b) : QByteArray(), backupBefore);
        EXPECT_FALSE(QFileInfo::exists(logPath));
        // A check's report: with the summary, and shown.
        EXPECT_EQ(state.view.report, header(filePath) + Report + Summary);
        EXPECT_TRUE(state.view.reportVisible);
        // The next case shares this state: the memo would be appended to and the boxes would add
        // up.
        state.view.report.clear();
        prompts.clear();
    }
}

TEST_F(CheckAndRepair, AFailureInTheMiddleOfARepairLosesNothing)
{
    struct Case
    {
        const char* name;
        // Runs at the third line of the pass, the second loop (the load's is the first).
        std::function<void()> meanwhile;
        QByteArray fileAfter;
        QStringList boxesAfterBackup;
    } cases[] = {
        {"the window closes", [this] { progress.cancel(); }, Doubtful, {}},
        {"another program changes the file",
         [this] { writeBytes(filePath, "[Theirs]\nkey=1\n"); },
         "[Theirs]\nkey=1\n",
         {u"Error Ok Centred: Unable to write to %1: The file was changed by another program "
          u"during the repair."_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(Doubtful);
        // Loops are counted from zero over the whole test. After the first open one run exists, so
        // 1 + 1 = 2 picks the pass, run 1 being the repair's load. Taking the size anew keeps this
        // right for the second case.
        progress.atStepOfLoop(progress.runs().size() + 1, 3, c.meanwhile);
        repair();
        QStringList expected{BackupQuestion,
                             u"None Ok Centred: Backup file copy "_s + backup() + u" Created!"_s};
        for (const QString& box : c.boxesAfterBackup)
            expected.append(box.arg(filePath));
        EXPECT_EQ(boxes(), expected);
        // The other program's content wins: a repair based on lines read earlier must not
        // overwrite it.
        EXPECT_EQ(readBytes(filePath), c.fileAfter);
        EXPECT_EQ(readBytes(backup()), Doubtful);
        EXPECT_FALSE(QFileInfo::exists(logPath));
        EXPECT_FALSE(state.view.reportVisible);
        EXPECT_FALSE(state.view.report.contains(Summary.back()));
        EXPECT_EQ(state.view.statusText, u"Check / Repair complete"_s);
        EXPECT_FALSE(prompts.busy());
        state.view.report.clear();
        prompts.clear();
    }
}

TEST_F(CheckAndRepair, ADiskFullDuringTheRewriteLeavesFileAndLogAsTheyWere)
{
    // Room for the backup and the log line, not for the longer repaired file.
    const QByteArray many = "[A]\n" + QByteArray("k=\n").repeated(200);
    open(many);
    writeBytes(logPath, "old\r\n");
    prompts.answer(Answer::Yes);
    {
        // The file has 4 + 200 * 3 = 604 bytes, so the limit is 614. The backup fits, but 200
        // inserted texts of 32 characters would bring the file to 7004. The block lifts the limit
        // before the results are read.
        const test::FileSizeLimit limit(many.size() + 10);
        k.maintenance.repairFile();
    }
    ASSERT_EQ(boxes().size(), 3);
    EXPECT_EQ(boxes()[2],
              u"Error Ok Centred: Unable to write to "_s + filePath + u": File too large."_s);
    EXPECT_EQ(readBytes(filePath), many);
    EXPECT_EQ(readBytes(backup()), many);
    EXPECT_EQ(readBytes(logPath), "old\r\n");
    // Failed writes of the user's files go to the error log too.
    EXPECT_TRUE(QString::fromUtf8(readBytes(errorLogPath)).contains(u"File too large"_s));
}

TEST_F(CheckAndRepair, ALongCrlfFileInAFolderWithADotKeepsItsBytes)
{
    QDir().mkpath(dir.file(u"v1.0"_s));
    const QByteArray value(300, 'v');
    // Three things a rewrite could spoil: CRLF breaks, a value of 300 bytes, and the single byte
    // E9, which is not valid UTF-8 here and would be altered by a round trip through it.
    const QByteArray crlf = "[A]\r\nlong=" + value + "\r\n\r\n[B] junk\r\nk=caf\xE9\r\n";
    open(crlf, u"v1.0/x.ini"_s);
    repair();
    EXPECT_EQ(readBytes(filePath), "[A]\r\nlong=" + value + "\r\n[B]\r\nk=caf\xE9\r\n");
    EXPECT_EQ(readBytes(dir.file(u"v1.0/x.bck"_s)), crlf);
    // The name that would come out if the path were cut at the folder's dot instead of the file's.
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"v1.bck"_s)));
}

} // namespace
