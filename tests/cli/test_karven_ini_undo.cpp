// karven-ini undo and redo: the editor's Undo and Redo for scripts, over the same log.

#include "cli/karveniniprocess.h"
#include "core/changelog.h"
#include "core/undojournal.h"
#include "support/testing.h"

#include <QFile>
#include <QFileInfo>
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

// Scripts change a file several times a second: every change is one step back, to the bytes.
TEST_F(KarvenIniUndo, ChangesWithinOneSecondAreUndoneToTheFirstByte)
{
    writeBytes(ini, "[A]\r\nx=1\r\n");
    QList<QByteArray> states{readBytes(ini)};
    for (const QString& value : {u"2"_s, u"1"_s, u"2"_s, u"3"_s}) {
        ASSERT_EQ(status({u"set"_s, u"A"_s, u"x"_s, value}), 0);
        states.append(readBytes(ini));
    }
    for (qsizetype i = states.size() - 1; i > 0; --i) {
        ASSERT_EQ(status({u"undo"_s}), 0);
        ASSERT_EQ(readBytes(ini), states[i - 1]);
    }
    EXPECT_EQ(status({u"undo"_s}), 1);
    for (qsizetype i = 1; i < states.size(); ++i) {
        ASSERT_EQ(status({u"redo"_s}), 0);
        ASSERT_EQ(readBytes(ini), states[i]);
    }
}

// What a read does not give comes back: padding, quotes, comments, blank lines, empty keys,
// the place of an erased section, Latin-1; a key or section the change added leaves nothing.
TEST_F(KarvenIniUndo, UndoGivesBackTheBytes)
{
    struct Case
    {
        const char* name;
        QByteArray file;
        QStringList change;
    };
    const QList<Case> cases = {
        {"padding", "[A]\r\nx = 1 \r\n", {u"set"_s, u"A"_s, u"x"_s, u"2"_s}},
        {"quotes", "[A]\ny=\"a b\"\n", {u"set"_s, u"A"_s, u"y"_s, u"c"_s}},
        {"padded value", "[A]\nz=  padded  \n", {u"set"_s, u"A"_s, u"z"_s, u"p"_s}},
        {"a protected ;", "[A]\nq=\"a;b\"\n", {u"delete"_s, u"A"_s, u"q"_s}},
        {"an erased section",
         "; top\r\n[A]\r\n; note\r\nk=1\r\n\r\n=empty\r\n[B]\r\nx=1\r\n",
         {u"erase"_s, u"A"_s}},
        {"a new key", "[A]\nx=1\n", {u"set"_s, u"A"_s, u"new"_s, u"v"_s}},
        {"a new section", "[A]\nx=1", {u"set"_s, u"New"_s, u"k"_s, u"v"_s}},
        {"Latin-1", "[A]\nk=caf\xe9\r\n", {u"set"_s, u"A"_s, u"k"_s, u"th\u00e9"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(ini, c.file);
        ASSERT_EQ(status(c.change), 0);
        const QByteArray changed = readBytes(ini);
        ASSERT_NE(changed, c.file);
        ASSERT_EQ(status({u"undo"_s}), 0);
        EXPECT_EQ(readBytes(ini), c.file);
        ASSERT_EQ(status({u"redo"_s}), 0);
        EXPECT_EQ(readBytes(ini), changed);
    }
    // A file the change made goes with its undo.
    const QString made = dir.file(u"made.ini"_s);
    ASSERT_EQ(karvenIni(dir, {u"--log"_s, log, u"set"_s, made, u"A"_s, u"x"_s, u"1"_s}).status, 0);
    ASSERT_EQ(karvenIni(dir, {u"--log"_s, log, u"undo"_s, made}).status, 0);
    EXPECT_FALSE(QFileInfo::exists(made));
}

TEST_F(KarvenIniUndo, ASetThatChangesNothingIsNotLoggedNorUndone)
{
    ASSERT_EQ(status({u"set"_s, u"Colors"_s, u"Border"_s, u"12"_s}), 0);
    EXPECT_FALSE(QFileInfo::exists(log) && QFileInfo(log).size() > 0);
    EXPECT_EQ(status({u"undo"_s}), 1);
}

// A program that does not log changed what the change wrote: undo refuses, naming the file.
TEST_F(KarvenIniUndo, AFileChangedByAnotherProgramIsRefusedByName)
{
    ASSERT_EQ(status({u"set"_s, u"Colors"_s, u"Border"_s, u"14"_s}), 0);
    const QByteArray other = QByteArray(Sample).replace("Border=12", "Border=15");
    writeBytes(ini, other);
    const ProgramRun r = run({u"undo"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, (u"karven-ini: Nothing was undone: "_s + ini +
                      u" was changed by another program since\n"_s)
                         .toUtf8());
    EXPECT_EQ(readBytes(ini), other);
}

// Without its journal, undo works from the log's lines and says so.
TEST_F(KarvenIniUndo, WithoutTheJournalUndoSaysItWorksFromTheLog)
{
    ASSERT_EQ(status({u"set"_s, u"Colors"_s, u"Border"_s, u"14"_s}), 0);
    ASSERT_TRUE(QFile::remove(karven::journalPathFor(log)));
    const ProgramRun r = run({u"undo"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, (u"karven-ini: The undo journal "_s + karven::journalPathFor(log) +
                      u" is missing: undone from the change log's lines alone, which give values "
                      u"as they read, not their bytes.\n"_s)
                         .toUtf8());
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
