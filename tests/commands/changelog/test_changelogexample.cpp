/*
 * Plays one editing session through the commands of the edit fixture and compares the whole log
 * and the final file with texts written out in full. Each step sets the clock, selects what it
 * works on, queues the answers to the coming prompts and only then calls the command, which uses
 * them up in that order. The clock differs at each change, so a stamp in the log tells which step
 * a line comes from.
 */
#include "editfixture.h"

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

using ChangeLogExample = EditTest;

// A session through the commands, from opening a small file to re-applying a removal from
// the log viewer, and the log it leaves line for line.
TEST_F(ChangeLogExample, LogOfAWholeSessionLineForLine)
{
    setSorting(true, false); // as a first start leaves them
    open("[Colors]\nBorder=12\nShadow=8\n[Fonts]\nTitle=Arial\nSize=10\n[Empty]\n");
    ASSERT_EQ(state.document.currentParameter, QStringLiteral("Border"));

    // Border becomes 14, with a comment.
    state.settings.options.logComments = true;
    setNow(10, 42, 7);
    typeValue(QStringLiteral("14"));
    prompts.answer(Answer::Yes)
        .comment({CommentClose::Ok, QStringLiteral("new border colour")})
        .answer(Answer::Yes);
    k.edit.post();
    // Switched off again, since the later steps queue no comment and would otherwise be asked for
    // one.
    state.settings.options.logComments = false;

    setNow(10, 45, 30);
    selectParameter(QStringLiteral("Shadow"));
    prompts.answer(Answer::Yes);
    k.edit.deleteParameter();

    setNow(10, 47, 2);
    selectSection(QStringLiteral("[Fonts]"));
    prompts.answer(Answer::Yes);
    k.edit.removeSection();

    setNow(10, 48, 15);
    // A section without keys still leaves one log line, its header alone, where [Fonts] leaves one
    // for each of its two keys.
    selectSection(QStringLiteral("[Empty]"));
    prompts.answer(Answer::Yes);
    k.edit.removeSection();

    setNow(10, 50, 41);
    ASSERT_EQ(state.document.currentSection, QStringLiteral("Colors"));
    // The second input is left empty; the new key then gets the placeholder text as its value, as
    // the log and the file show.
    prompts.input({QStringLiteral("Frame"), QString()}).answer(Answer::Yes);
    k.edit.addParameter();

    setNow(10, 52, 3);
    prompts.input({QStringLiteral("Printing"), QString()}).answer(Answer::Yes);
    k.edit.addSection();

    setNow(10, 55, 0);
    k.logViewer.useDefaultLogIfUnset();
    k.logViewer.listLines();
    const int shadow = int(
        k.logViewer.lines.lines().indexOf(QStringLiteral("-( 3/14/96-10:45:30 AM UTC < ") +
                                          filePath + QStringLiteral(" > Param )[Colors]Shadow=8")));
    // indexOf() gives -1 when the line is not listed, and the steps below need a real row.
    ASSERT_GE(shadow, 0);
    k.logViewer.lines.setCurrent(shadow);
    k.logViewer.enableRestoreEntries();
    EXPECT_TRUE(k.logViewer.addUpdateEnabled);
    prompts.answer(Answer::Yes);
    // The line logged for the restored entry carries the stamp of the removal, 10:45:30, and only
    // the prior value written after it has the present time, 10:55:00.
    k.logViewer.restore();

    const QString f = filePath;
    EXPECT_EQ(logLines(),
              (QStringList{
                  u"c( 3/14/96-10:42:07 AM UTC < "_s + f + u" > /*new border colour*/"_s,
                  u"*( 3/14/96-10:42:07 AM UTC < "_s + f + u" > Prior value )[Colors]Border=12"_s,
                  u"-( 3/14/96-10:45:30 AM UTC < "_s + f + u" > Param )[Colors]Shadow=8"_s,
                  u"-( 3/14/96-10:47:02 AM UTC < "_s + f + u" > Section )[Fonts]Title=Arial"_s,
                  u"-( 3/14/96-10:47:02 AM UTC < "_s + f + u" > Section )[Fonts]Size=10"_s,
                  u"-( 3/14/96-10:48:15 AM UTC < "_s + f + u" > Section )[Empty]"_s,
                  u"+( 3/14/96-10:50:41 AM UTC < "_s + f +
                      u" > Param )[Colors]Frame=<insert your variable here>"_s,
                  u"+( 3/14/96-10:52:03 AM UTC < "_s + f + u" > Section )[Printing]"_s,
                  u"+( 3/14/96-10:45:30 AM UTC < "_s + f + u" > Param )[Colors]Shadow=8"_s,
                  // What the restore replaced: the key's empty value, so it can be undone.
                  u"*( 3/14/96-10:55:00 AM UTC < "_s + f + u" > Prior value )[Colors]Shadow="_s,
              }));
    // Shadow is back between Border and Frame and not at the end: deleting it had left the key
    // with an empty value, which the restore filled again.
    EXPECT_EQ(readBytes(filePath),
              "[Colors]\nBorder=14\nShadow=8\nFrame=<insert your variable here>\n[Printing]\n"
              ";Section Printing Created by =" +
                  paths.programFile.toUpper().toUtf8() + " on 3/14/96\n");
    EXPECT_EQ(
        prompts.texts().last(),
        QStringLiteral("Re-Select the Section [Colors]  Parameter {Shadow} to verify changes"));
}

} // namespace
