/*
 * Checks when the change log asks for a comment, what it does with the reply and which lines it
 * writes. A command first asks its own question; then, with logComments on and an entry to write,
 * comes the comment prompt, and after OK a second question whether to insert the comment. The
 * comment line goes before the entries, and the entries are written whatever the reply. The tests
 * queue their answers in that order and read back the log, the boxes shown and the order of the
 * prompts.
 */
#include "editfixture.h"

#include <QFileInfo>

using namespace karven;
using namespace karven::edittest;

namespace {

using Event = karven::test::ScriptedPrompts::Event;

// Leaves only the kind of each event, so that the order of the prompts can be compared apart from
// their texts.
QList<Event::Kind> kinds(const QList<Event>& events)
{
    QList<Event::Kind> result;
    for (const Event& e : events)
        result.append(e.kind);
    return result;
}

// Starts each test with the demo file open and comments switched on; a test that wants them off
// has to say so itself.
class CommentPrompt : public EditTest
{
protected:
    void SetUp() override
    {
        open(DemoIni);
        state.settings.options.logComments = true;
    }
    // Changes Border to 14; the posting question is answered first, then what the test
    // scripted.
    void postBorder(const std::function<void()>& scriptAfterQuestion = {})
    {
        prompts.answer(Answer::Yes);
        // Calling an empty std::function throws, and a test with nothing more to script passes
        // none.
        if (scriptAfterQuestion)
            scriptAfterQuestion();
        typeValue(QStringLiteral("14"));
        k.edit.post();
    }
    // The log line for Border's old value, 12. It fits only where the clock still stands at 10:40;
    // a test that moves the clock has to build the line itself.
    QString priorBorder() const
    {
        return logLine(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Border=12"), Stamp1040);
    }
};

// One way to close the prompt, with two results that can differ: the comment written to the log
// and the one the change log remembers. After OK and then No, the text is remembered but no line
// is written.
struct CommentCase
{
    const char* name;
    CommentReply reply;
    std::optional<Answer> insertAnswer; // the "Insert comment" question, when it is asked
    QString expectedComment;            // the comment line's text; empty: no comment line
    QString expectedLogComment;
};

TEST_F(CommentPrompt, EachWayOfClosingThePrompt)
{
    // An empty text becomes "No Comment" on OK and on Cancel. Closing by the frame drops even a
    // typed text and leaves the remembered comment empty.
    const QList<CommentCase> cases = {
        {"OK then Yes",
         {CommentClose::Ok, QStringLiteral("new border colour")},
         Answer::Yes,
         QStringLiteral("new border colour"),
         QStringLiteral("new border colour")},
        {"OK then No",
         {CommentClose::Ok, QStringLiteral("new border colour")},
         Answer::No,
         QString(),
         QStringLiteral("new border colour")},
        {"Cancel",
         {CommentClose::Cancel, QStringLiteral("never mind")},
         std::nullopt,
         QString(),
         QStringLiteral("never mind")},
        {"frame",
         {CommentClose::Frame, QStringLiteral("typed")},
         std::nullopt,
         QString(),
         QString()},
        {"OK on empty then Yes",
         {CommentClose::Ok, QString()},
         Answer::Yes,
         QStringLiteral("No Comment"),
         QStringLiteral("No Comment")},
        {"Cancel on empty",
         {CommentClose::Cancel, QString()},
         std::nullopt,
         QString(),
         QStringLiteral("No Comment")},
    };
    for (const CommentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes Border from 12 to 14, so the file and the log are put back first;
        // otherwise the next case would find 14 as the prior value and the lines of the case
        // before.
        writeBytes(filePath, DemoIni);
        writeBytes(logPath, QByteArray());
        KarvenCommands fresh(prompts, progress, printer, paths,
                             clock); // the comment state of a new run
        // The new object has a state of its own, so the log path, the option and the active file
        // set on the fixture do not reach it and are given again.
        fresh.state.settings.logFilePath = logPath;
        fresh.state.settings.options.logComments = true;
        fresh.state.document.activeFilePath = filePath;
        fresh.files.openActiveFile();
        // Drops whatever opening the file recorded, so that the events compared below begin with
        // the posting question.
        prompts.clear();

        prompts.answer(Answer::Yes).comment(c.reply);
        if (c.insertAnswer)
            prompts.answer(*c.insertAnswer);
        fresh.browse.valueEdited(QStringLiteral("14"));
        fresh.edit.post();

        QStringList expectedLog;
        if (!c.expectedComment.isEmpty())
            expectedLog.append(logLine(QStringLiteral("c( %1 < %2 > /*") + c.expectedComment +
                                           QStringLiteral("*/"),
                                       Stamp1040));
        expectedLog.append(priorBorder());
        EXPECT_EQ(logLines(), expectedLog);
        // The entries are written whatever the answer; the file changes after the log.
        EXPECT_TRUE(readBytes(filePath).contains("Border=14\n"));

        QStringList expectedBoxes = {
            QStringLiteral("Question YesNo MainTopLeft: "
                           "Post Changes to Section:[Colors]  Param: (Border) New Value = <14>?")};
        // The question shows the text as it would be logged, so an empty reply already reads "No
        // Comment" here.
        if (c.insertAnswer)
            expectedBoxes.append(QStringLiteral("Information YesNo Centred: Insert comment\n") +
                                 c.expectedLogComment);
        EXPECT_EQ(boxes(), expectedBoxes);
        const QList<Event::Kind> expectedKinds =
            c.insertAnswer ? QList<Event::Kind>{Event::Box, Event::Comment, Event::Box}
                           : QList<Event::Kind>{Event::Box, Event::Comment};
        EXPECT_EQ(kinds(prompts.events()), expectedKinds);
        EXPECT_EQ(fresh.changeLog.logComment(), c.expectedLogComment);
        // An optional without a value is not equal to Yes, so this expects false after Cancel and
        // the frame as well as after No.
        EXPECT_EQ(fresh.changeLog.commentAccepted(), c.insertAnswer == Answer::Yes);
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
}

// The prior value is logged all the same; the option decides only about the comment.
TEST_F(CommentPrompt, OptionOffAsksNothingAndWritesNoComment)
{
    state.settings.options.logComments = false;
    postBorder();
    EXPECT_EQ(logLines(), QStringList{priorBorder()});
    EXPECT_EQ(kinds(prompts.events()), QList<Event::Kind>{Event::Box});
}

TEST_F(CommentPrompt, AnAcceptedCommentServesOneOperationOnly)
{
    postBorder([this] {
        prompts.comment({CommentClose::Ok, QStringLiteral("first")}).answer(Answer::Yes);
    });
    // The next prompt is cancelled: the accepted comment of the first one is not reused.
    selectParameter(QStringLiteral("Shadow"));
    // Cancel asks no second question, so no further answer is queued. The removal must then be
    // logged without a comment line, though the post before it had one accepted.
    prompts.answer(Answer::Yes).comment({CommentClose::Cancel, QStringLiteral("second")});
    k.edit.deleteParameter();

    EXPECT_EQ(
        logLines(),
        (QStringList{logLine(QStringLiteral("c( %1 < %2 > /*first*/"), Stamp1040), priorBorder(),
                     logLine(QStringLiteral("-( %1 < %2 > Param )[Colors]Shadow=8"), Stamp1040)}));
    // The cancelled prompt has also taken back the acceptance left by the first one.
    EXPECT_FALSE(k.changeLog.commentAccepted());
}

TEST_F(CommentPrompt, OnePromptForAWholeSectionRemoval)
{
    // [Fonts] is put first because opening a file selects its first section, and that is the one
    // removeSection() takes away.
    writeBytes(filePath, "[Fonts]\nTitle=Arial\nSize=10\nStyle=Bold\n[Colors]\nBorder=12\n");
    k.files.openActiveFile();
    prompts.clear();
    prompts.answer(Answer::Yes)
        .comment({CommentClose::Ok, QStringLiteral("no fonts")})
        .answer(Answer::Yes);
    k.edit.removeSection();

    const QString removed = QStringLiteral("-( %1 < %2 > Section )[Fonts]");
    // Three keys give three entries, but the comment stands once, above them.
    EXPECT_EQ(logLines(),
              (QStringList{logLine(QStringLiteral("c( %1 < %2 > /*no fonts*/"), Stamp1040),
                           logLine(removed + QStringLiteral("Title=Arial"), Stamp1040),
                           logLine(removed + QStringLiteral("Size=10"), Stamp1040),
                           logLine(removed + QStringLiteral("Style=Bold"), Stamp1040)}));
    EXPECT_EQ(kinds(prompts.events()),
              (QList<Event::Kind>{Event::Box, Event::Comment, Event::Box}));
}

using ChangeLogWriting = EditTest;

TEST_F(ChangeLogWriting, NoEntryLinesNoPromptButTheLogIsCreated)
{
    state.settings.options.logComments = true;
    ASSERT_FALSE(QFileInfo::exists(logPath));
    // An empty list counts as success and still makes the log file, with no bytes in it. Comments
    // are on, so the missing prompt is due to the missing entries.
    EXPECT_TRUE(k.changeLog.append(QStringList{}));
    EXPECT_TRUE(prompts.events().isEmpty());
    ASSERT_TRUE(QFileInfo(logPath).isFile());
    EXPECT_EQ(QFileInfo(logPath).size(), 0);

    // The same through an operation: a post without a current parameter (a file whose first
    // section has no keys) logs no entry and asks for no comment.
    ASSERT_TRUE(QFile::remove(logPath));
    open("[Empty]\n[Colors]\nBorder=12\n");
    ASSERT_TRUE(state.document.currentParameter.isEmpty());
    prompts.answer(Answer::Yes);
    k.edit.post();
    // The posting question comes even without a parameter, with empty brackets for the name and
    // the value. Yes to it leaves the file as it was.
    EXPECT_EQ(boxes(), QStringList{QStringLiteral(
                           "Question YesNo MainTopLeft: "
                           "Post Changes to Section:[Empty]  Param: () New Value = <>?")});
    EXPECT_EQ(kinds(prompts.events()), QList<Event::Kind>{Event::Box});
    ASSERT_TRUE(QFileInfo(logPath).isFile());
    EXPECT_EQ(QFileInfo(logPath).size(), 0);
    EXPECT_EQ(readBytes(filePath), QByteArray("[Empty]\n[Colors]\nBorder=12\n"));
}

TEST_F(CommentPrompt, CommentLineTakesItsStampWhenTheCommentIsGiven)
{
    // The user types for two seconds; the comment and the entries are stamped when written.
    prompts.onComment = [this] { setNow(10, 40, 2); };
    postBorder([this] {
        prompts.comment({CommentClose::Ok, QStringLiteral("slow")}).answer(Answer::Yes);
    });
    // Border's prior value has the later stamp too, though the post began at 10:40:00: the time is
    // read after the prompt is closed, not when the command starts.
    const QString later = QStringLiteral("3/14/96-10:40:02 AM UTC");
    EXPECT_EQ(logLines(),
              (QStringList{
                  logLine(QStringLiteral("c( %1 < %2 > /*slow*/"), later),
                  logLine(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Border=12"), later)}));
}

} // namespace
