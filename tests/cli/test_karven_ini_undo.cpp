// karven-ini undo and redo: the editor's Undo and Redo for scripts, over the same log.

#include "cli/karveniniprocess.h"
#include "core/changelog.h"
#include "support/testing.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using karven::test::karvenIni;
using karven::test::ProgramRun;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

const QByteArray Sample =
    "[Colors]\r\nBorder=12\r\nShadow=8\r\n[Fonts]\r\nTitle=Arial\r\nSize=10\r\n";

class KarvenIniUndo : public ::testing::Test
{
protected:
    KarvenIniUndo() { writeBytes(ini, Sample); }

    ProgramRun run(QStringList args)
    {
        args.insert(1, ini);
        return karvenIni(dir, QStringList{u"--log"_s, log} + args);
    }
    int status(const QStringList& args) { return run(args).status; }

    TempDir dir;
    const QString log = dir.file(QStringLiteral("changes.log"));
    const QString ini = dir.file(QStringLiteral("a.ini"));
};

// The runs come within one second of each other, so their stamps are alike: the history
// tells them apart all the same.
TEST_F(KarvenIniUndo, UndoAndRedoStepThroughTheChangesOfScripts)
{
    ASSERT_EQ(status({u"set"_s, u"Colors"_s, u"Border"_s, u"14"_s}), 0);
    const QByteArray afterSet = readBytes(ini);
    ASSERT_EQ(status({u"erase"_s, u"Fonts"_s}), 0);
    const QByteArray afterErase = readBytes(ini);
    ASSERT_EQ(status({u"delete"_s, u"Colors"_s, u"Shadow"_s}), 0);

    EXPECT_EQ(status({u"undo"_s}), 0);
    EXPECT_EQ(readBytes(ini), afterErase);
    EXPECT_EQ(status({u"undo"_s}), 0);
    // The erased section is back (at the file's end, where it was), its keys in their order.
    EXPECT_EQ(readBytes(ini), afterSet);
    EXPECT_EQ(status({u"undo"_s}), 0);
    EXPECT_EQ(readBytes(ini), Sample);
    EXPECT_EQ(status({u"redo"_s}), 0);
    EXPECT_EQ(readBytes(ini), afterSet);
    EXPECT_EQ(status({u"redo"_s}), 0);
    EXPECT_EQ(readBytes(ini), afterErase);
    EXPECT_EQ(status({u"redo"_s}), 0);
    EXPECT_EQ(readBytes(ini), QByteArray(afterErase).replace("Shadow=8", "Shadow="));

    const ProgramRun nothing = run({u"redo"_s});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_EQ(nothing.err, karven::test::runtimeError(u"Nothing to redo in "_s + ini));
}

TEST_F(KarvenIniUndo, WithoutAChangeThereIsNothingToUndo)
{
    const ProgramRun r = run({u"undo"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, karven::test::runtimeError(u"Nothing to undo in "_s + ini));
    EXPECT_EQ(readBytes(ini), Sample);
    // Another file's changes are not this one's.
    const QString other = dir.write(u"b.ini"_s, Sample);
    ASSERT_EQ(
        karvenIni(dir, {u"--log"_s, log, u"set"_s, other, u"Colors"_s, u"Border"_s, u"1"_s}).status,
        0);
    EXPECT_EQ(status({u"undo"_s}), 1);
    EXPECT_EQ(readBytes(ini), Sample);
}

TEST_F(KarvenIniUndo, AnUndoIsLoggedWithItsComment)
{
    ASSERT_EQ(status({u"set"_s, u"Colors"_s, u"Border"_s, u"14"_s}), 0);
    ASSERT_EQ(karvenIni(dir, {u"--log"_s, log, u"--comment"_s, u"back"_s, u"undo"_s, ini}).status,
              0);
    QStringList lines;
    ASSERT_TRUE(karven::readLogLines(log, lines).isOk());
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(karven::parseLogLine(lines[1]).comment, u"back"_s);
    // The prior value re-applied, its stamp kept; then the value it replaced.
    EXPECT_EQ(lines[2], lines[0]);
    EXPECT_EQ(karven::parseLogLine(lines[3]).item, u"Border=14"_s);
    EXPECT_EQ(readBytes(ini), Sample);
}

TEST_F(KarvenIniUndo, UndoNeedsTheLog)
{
    ASSERT_EQ(status({u"set"_s, u"Colors"_s, u"Border"_s, u"14"_s}), 0);
    const ProgramRun r = karvenIni(dir, {u"--no-log"_s, u"undo"_s, ini});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              karven::test::usageError(u"undo: works from the change log, so not with --no-log"_s));
    EXPECT_EQ(readBytes(ini), QByteArray(Sample).replace("Border=12", "Border=14"));
}

} // namespace
