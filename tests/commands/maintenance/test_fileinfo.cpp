/*
 * Covers the file information block and the deletion of the active file. The information tests
 * build the expected block from the file on disk plus the counts of the last load, and compare it
 * with the memo. The deletion tests queue an answer, delete, and then look at the file, the trash,
 * the recent files and the window, which is emptied after a success and left alone after a No or a
 * failure. The environment variable XDG_DATA_HOME decides where the trash lies, so the fixture
 * redirects it for the length of a test.
 */
#include "core/clock.h"
#include "editfixture.h"
#include "support/fixedfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

class FileInfoAndDeletion : public EditTest
{
protected:
    void SetUp() override
    {
        // The desktop's trash lies in the test's folder.
        m_dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(u"data"_s)));
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, so later tests would inherit the redirected
        // trash. If it was unset before, it comes back empty, which the XDG rules treat as unset.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome));
        EditTest::TearDown();
    }

    // Size and date are taken from the disk at the call, the counts from the caller, so a block
    // must be built while the file is in the state the command saw. The date after "Create Date"
    // is the time of the last modification.
    QStringList block(const QString& path, const QStringList& counts) const
    {
        const QFileInfo info(path);
        return QStringList{u" "_s,
                           u"Active File Information"_s,
                           u"-----------------------"_s,
                           u" "_s,
                           u"File Path   : "_s + info.absolutePath() + u'/',
                           u"File Name   : "_s + info.fileName(),
                           u"File Size   : "_s + QString::number(info.size()) + u" bytes"_s,
                           u"Create Date : "_s + shortDateText(info.lastModified()),
                           u"-------------------------------"_s} +
               counts + QStringList{u"-------------------------------"_s};
    }
    QString deleteQuestion() const
    {
        return u"Information YesNo DialogAnchor: Delete file "_s + filePath + u" ?"_s;
    }
    // The desktop trash keeps the files themselves under files, with their original names where
    // these are free.
    QString trashed(const QString& name) const { return dir.file(u"data/Trash/files/"_s + name); }

private:
    QString m_dataHome;
};

TEST_F(FileInfoAndDeletion, InfoAppendsTheBlockOfTheLastLoadAndShowsTheMemo)
{
    open(DemoIni);
    const QStringList counts{u"# of INI Sections    = 3"_s, u"# of INI Parameters  = 4"_s,
                             u"# of INI Comments    = 1"_s, u"# of INI Blank Lines = 1"_s,
                             u"# of INI Lines Total = 9"_s};
    k.maintenance.showFileInfo();
    // Built before the file grows, since the size is read here. The second block is built after
    // the 8 added bytes, so its size differs while its counts still say 9 lines: 3 sections, 4
    // parameters, 1 comment and 1 blank.
    const QStringList first = block(filePath, counts);
    // The counts are the load's, not recounted: a change since is not in them.
    writeBytes(filePath, DemoIni + "added=1\n");
    k.maintenance.showFileInfo();
    EXPECT_EQ(state.view.report, first + block(filePath, counts));
    EXPECT_TRUE(state.view.reportVisible);
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(FileInfoAndDeletion, InfoOfAnotherKindOfFileCountsItsLines)
{
    prompts.answer(Answer::No); // no custom program for a file that is not an INI file
    open("one\ntwo\n\n;three\n", u"notes.txt"_s);
    k.maintenance.showFileInfo();
    // Of the four lines two are counted, which fits one and two; the empty line and the one
    // starting with a semicolon are left out.
    EXPECT_EQ(state.view.report, block(filePath, {u"# of Lines in File = 2"_s}));

    // A file gone since: nothing at all.
    state.view.report.clear();
    // The first call switched the memo on, so the flag must go back before it can show that the
    // second call did nothing.
    state.view.reportVisible = false;
    QFile::remove(filePath);
    k.maintenance.showFileInfo();
    EXPECT_TRUE(state.view.report.isEmpty());
    EXPECT_FALSE(state.view.reportVisible);
}

TEST_F(FileInfoAndDeletion, DecliningKeepsEverything)
{
    open(DemoIni);
    const QStringList sections = state.view.sections.lines();
    prompts.answer(Answer::No);
    k.maintenance.deleteFile();
    EXPECT_EQ(boxes(), (QStringList{deleteQuestion(), u"None Ok Centred: File not deleted!"_s}));
    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_EQ(state.view.sections.lines(), sections);
    EXPECT_TRUE(state.view.fileCommandsEnabled);
}

TEST_F(FileInfoAndDeletion, DeletionTrashesTheFileAndEmptiesTheWindow)
{
    const QString other = dir.write(u"other.ini"_s, "[O]\n");
    open(DemoIni);
    // Set after open, because loading a file enters it in the list. Here the file stands second,
    // so that its removal must close a gap.
    state.settings.recentFiles = RecentFiles({other, filePath, u"/c.ini"_s, u"/d.ini"_s});
    prompts.answer(Answer::Yes);
    k.maintenance.deleteFile();
    EXPECT_EQ(boxes(),
              (QStringList{deleteQuestion(), u"None Ok Centred: "_s + filePath + u" deleted!"_s}));
    EXPECT_FALSE(QFileInfo::exists(filePath));
    // It can be restored from the trash.
    EXPECT_EQ(readBytes(trashed(u"demo.ini"_s)), DemoIni);
    EXPECT_EQ(state.view.caption, u"KARVEN  -  Active File: {}"_s);
    EXPECT_EQ(state.view.statusText, filePath + u" deleted!"_s);
    EXPECT_TRUE(state.view.sections.isEmpty());
    EXPECT_TRUE(state.view.parameters.isEmpty());
    EXPECT_TRUE(state.view.header.isEmpty());
    EXPECT_TRUE(state.view.valueText.isEmpty());
    EXPECT_FALSE(state.view.fileCommandsEnabled);
    EXPECT_FALSE(state.view.checkFixEnabled);
    // The entries behind the deleted one move up and an empty string fills the fourth place.
    EXPECT_EQ(state.settings.recentFiles.entries(),
              (QStringList{other, u"/c.ini"_s, u"/d.ini"_s, QString()}));
    // Saving now writes nowhere: the deleted file is not made again.
    k.browse.valueEdited(u"x"_s);
    prompts.clear();
    // A Yes lies ready should the post ask something, so a file that stays away is not owed to a
    // refused question.
    prompts.answer(Answer::Yes);
    k.edit.post();
    EXPECT_FALSE(QFileInfo::exists(filePath));
    prompts.clear();
}

// The watcher sees the file go after the deletion: told already, the window asks nothing more.
TEST_F(FileInfoAndDeletion, TheDeletedFileIsNotReportedMissingAfterwards)
{
    open(DemoIni);
    prompts.answer(Answer::Yes);
    k.maintenance.deleteFile();
    prompts.clear();
    // Called directly in place of the watcher's signal. No answer is queued, since no question is
    // expected.
    k.files.followFileOnDisk();
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(state.view.statusText, filePath + u" deleted!"_s);
    EXPECT_TRUE(state.view.sections.isEmpty());
}

TEST_F(FileInfoAndDeletion, WithoutATrashTheFileIsRemoved)
{
    open(DemoIni);
    // A data folder that is a file: no trash can be made there.
    const QString notAFolder = dir.write(u"plain"_s, "");
    // Replaces the folder chosen in SetUp. TearDown still restores the value from before the test,
    // so nothing needs undoing here.
    qputenv("XDG_DATA_HOME", QFile::encodeName(notAFolder));
    prompts.answer(Answer::Yes);
    k.maintenance.deleteFile();
    EXPECT_FALSE(QFileInfo::exists(filePath));
    EXPECT_EQ(boxes().back(), u"None Ok Centred: "_s + filePath + u" deleted!"_s);
}

TEST_F(FileInfoAndDeletion, AFailedDeletionIsReportedAndChangesNothing)
{
    QDir().mkpath(dir.file(u"locked"_s));
    open(DemoIni, u"locked/demo.ini"_s);
    state.settings.recentFiles.update(filePath);
    const QString caption = state.view.caption;
    prompts.answer(Answer::Yes);
    {
        // The lock ends with the block, before the file is read again and the test's folder is
        // cleared away.
        const test::FolderTakingNoFiles locked(dir.file(u"locked"_s));
        k.maintenance.deleteFile();
    }
    // Root is stopped by the folder's immutable flag, anyone else by its mode.
    const QString failed = u"Error Ok Centred: Unable to delete "_s + filePath + u": "_s;
    EXPECT_TRUE(boxes() ==
                    (QStringList{deleteQuestion(), failed + u"Operation not permitted."_s}) ||
                boxes() == (QStringList{deleteQuestion(), failed + u"Permission denied."_s}))
        << boxes().join(u'|').toStdString();
    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_EQ(state.view.caption, caption);
    EXPECT_TRUE(state.view.fileCommandsEnabled);
    EXPECT_FALSE(state.view.sections.isEmpty());
    EXPECT_EQ(state.settings.recentFiles.entry(0), filePath);
    EXPECT_TRUE(state.view.statusText.isEmpty());
}

} // namespace
