/*
 * Checks the search for a text in one file and the message box shown for each way it can fail. A
 * successful search gives the byte offset of the first hit, and -1 stands for both an absent text
 * and a failure. The scripted prompts are therefore compared as well: they stay empty when the
 * text is merely absent and hold one box for each failure.
 */
#include "commands/search/filesearchcommand.h"
#include "support/scriptedprompts.h"
#include "support/testing.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace karven;
using karven::test::ScriptedPrompts;
using karven::test::TempDir;

namespace {

TEST(FindTextInFileCommand, FoundOrAbsentShowsNothing)
{
    TempDir dir;
    // The offset is counted in bytes: the first line takes 8, because the accented letter is two
    // bytes in UTF-8, and "Name=" takes 5, so the value starts at 13.
    const QString file =
        dir.write(QStringLiteral("a.ini"), "[Caf\xc3\xa9]\nName=Caf\xc3\xa9 Noir\n");
    ScriptedPrompts prompts;
    // The text is searched for as UTF-8; ignoring case leaves the accented letter alone.
    EXPECT_EQ(findTextShowingFailures(prompts, QStringLiteral("caf\u00e9 noir"), file, true), 13);
    // The capital accented letter has other UTF-8 bytes than the small one, and ignoring case does
    // not join them. The next search fails on the plain N because it respects case.
    EXPECT_EQ(findTextShowingFailures(prompts, QStringLiteral("CAF\u00c9"), file, true), -1);
    EXPECT_EQ(findTextShowingFailures(prompts, QStringLiteral("name="), file, false), -1);
    EXPECT_TRUE(prompts.events().isEmpty());
    EXPECT_TRUE(prompts.problems().isEmpty()) << prompts.problems().join(u'\n').toStdString();
}

TEST(FindTextInFileCommand, UnreadableFileShowsTheErrorBox)
{
    TempDir dir;
    // A missing file and a missing folder give different messages, so both are tried.
    const QString missing = dir.file(QStringLiteral("Missing.Ini"));
    const QString noFolder = dir.file(QStringLiteral("gone/a.ini"));
    ScriptedPrompts prompts;
    EXPECT_EQ(findTextShowingFailures(prompts, QStringLiteral("x"), missing, true), -1);
    EXPECT_EQ(findTextShowingFailures(prompts, QStringLiteral("x"), noFolder, true), -1);
    EXPECT_EQ(findTextShowingFailures(prompts, QStringLiteral("x"), dir.path(), true), -1);
    // Opening a FIFO for reading normally waits for a writer. A search that simply opened it would
    // hang here instead of returning -1.
    const QString fifo = dir.file(QStringLiteral("pipe.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(findTextShowingFailures(prompts, QStringLiteral("x"), fifo, true), -1);
    // What Qt's listing of a folder makes of a name that holds the byte 0xE9.
    const QString lost = dir.file(QStringLiteral("caf\uFFFD.ini"));
    EXPECT_EQ(findTextShowingFailures(prompts, QStringLiteral("x"), lost, true), -1);
    // One box for each call above, in the order of the calls, with the path in upper case.
    const QList<Message> expected = {
        {QStringLiteral("Cannot scan ") + missing.toUpper() + QStringLiteral(".\nFile not found."),
         Icon::Error, Buttons::Ok},
        {QStringLiteral("Cannot scan ") + noFolder.toUpper() + QStringLiteral(".\nPath not found."),
         Icon::Error, Buttons::Ok},
        {QStringLiteral("Cannot scan ") + dir.path().toUpper() +
             QStringLiteral(".\nFile access denied."),
         Icon::Error, Buttons::Ok},
        {QStringLiteral("Cannot scan ") + fifo.toUpper() +
             QStringLiteral(".\nNot a regular file (a FIFO)."),
         Icon::Error, Buttons::Ok},
        {QStringLiteral("Cannot scan ") + lost.toUpper() +
             QStringLiteral(".\nThe path holds U+FFFD, the mark of bytes lost in decoding."),
         Icon::Error, Buttons::Ok},
    };
    EXPECT_EQ(prompts.messages(), expected);
    EXPECT_TRUE(prompts.problems().isEmpty());
}

TEST(FindTextInFileCommand, NoBufferShowsTheMemoryWarning)
{
    TempDir dir;
    const QString file = dir.write(QStringLiteral("a.ini"), "x");
    ScriptedPrompts prompts;
    // The file does hold "x", so the warning can come only from the last argument, 0. The search
    // is called directly because the wrapper used above is not given that argument.
    showFindFailure(prompts, file, findTextInFile("x", file, true, 0));
    const QList<Message> expected = {
        {QStringLiteral("Not enough memory to perform search."), Icon::Warning, Buttons::Ok}};
    EXPECT_EQ(prompts.messages(), expected);
    EXPECT_TRUE(prompts.problems().isEmpty());
}

} // namespace
