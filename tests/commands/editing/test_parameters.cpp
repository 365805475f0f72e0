/*
 * Runs the add and delete parameter commands against a real file in a temp folder. Each test
 * queues the user's replies, calls the command, then compares the message boxes, the file's bytes,
 * the change log and the lists. Both commands ask first and put the log entry ahead of the change
 * to the file; when either the log or the file cannot be written, the other gets no change.
 * Deleting empties the key's value and keeps its line, and the parameter list hides keys without a
 * value.
 */
#include "editfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

using Event = karven::test::ScriptedPrompts::Event;

// Opens the demo file for each test. Several tests add to [Colors] without clicking it, so they
// rely on the load making the first section current.
class ParameterEditing : public EditTest
{
protected:
    void SetUp() override { open(DemoIni); }

    // Queues the replies before the command runs, in the order it asks for them: the dialog's name
    // and value, then the answer to the question. Passing std::nullopt queues no answer, for a run
    // that should stop before the question.
    void addParameter(const QString& name, const QString& value, std::optional<Answer> answer)
    {
        prompts.input({name, value});
        if (answer)
            prompts.answer(*answer);
        k.edit.addParameter();
    }
    // The command works on the selected parameter, so the selection has to come before the call.
    void deleteShadow(Answer answer)
    {
        selectParameter(QStringLiteral("Shadow"));
        prompts.answer(answer);
        k.edit.deleteParameter();
    }
    // The demo file with one more line at the end of the keys in [Colors], ahead of the blank line
    // that separates it from [Fonts]. replace() changes its object, hence the copy of DemoIni.
    static QByteArray demoWithColorsLine(const QByteArray& line)
    {
        return QByteArray(DemoIni).replace("Shadow=8\n", "Shadow=8\n" + line + "\n");
    }
};

// One value as entered and as it should reach the file. They differ when nothing was typed.
struct AddedValue
{
    QString typed;
    QString written;
};

// An empty value is replaced by a placeholder text, since a key without a value would not be
// listed. The "=" in "a=b" is accepted because just the name may not contain one.
TEST_F(ParameterEditing, AddWritesTheKeyThenLogsIt)
{
    const QList<AddedValue> cases = {
        {u"blue"_s, u"blue"_s},
        {u""_s, u"<insert your variable here>"_s},
        {u"a=b"_s, u"a=b"_s},
    };
    for (const AddedValue& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Each round starts from the same file and no log, and reopens the file so that the lists
        // match it. Otherwise the key and the log line of the round before would still be there.
        writeBytes(filePath, DemoIni);
        QFile::remove(logPath);
        k.files.openActiveFile();
        // Goes to another section and back, so that [Colors] is current through a click and not
        // merely from the load.
        selectSection(QStringLiteral("[Fonts]"));
        selectSection(QStringLiteral("[Colors]"));
        addParameter(QStringLiteral("Frame"), c.typed, Answer::Yes);

        ASSERT_EQ(prompts.events().size(), 2);
        EXPECT_EQ(prompts.events().front().kind, Event::Input);
        EXPECT_EQ(prompts.events().front().input.title,
                  QStringLiteral("Add a New Parameter to [Colors] ?"));
        EXPECT_FALSE(prompts.events().front().input.sectionMode);
        // The question shows what was typed, so an empty value appears as "<>" although the
        // placeholder is what gets written.
        EXPECT_EQ(boxes(), QStringList{u"Question YesNo DialogAnchor: Add Parameter {Frame} = <"_s +
                                       c.typed + u"> ?"_s});
        EXPECT_EQ(readBytes(filePath), demoWithColorsLine("Frame=" + c.written.toUtf8()));
        EXPECT_EQ(logLines(),
                  QStringList{logLine(QStringLiteral("+( %1 < %2 > Param )[Colors]"), Stamp1040) +
                              u"Frame="_s + c.written});
        // Rescanned, and the section that was selected shows its new key.
        EXPECT_EQ(state.view.sections.lines(),
                  (QStringList{u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s}));
        EXPECT_EQ(state.view.sections.currentLine(), QStringLiteral("[Colors]"));
        EXPECT_EQ(state.view.parameters.lines(),
                  (QStringList{u"Border=12"_s, u"Shadow=8"_s, u"Frame="_s + c.written}));
        // The selection returns to the first parameter, Border, and not to the key just added.
        EXPECT_EQ(state.view.parameters.current(), 0);
        EXPECT_EQ(state.view.sectionHint, QStringLiteral("There are [ 3 ] sections"));
        EXPECT_EQ(state.document.currentSection, QStringLiteral("Colors"));
        EXPECT_EQ(state.document.currentParameter, QStringLiteral("Border"));
        EXPECT_EQ(prompts.problems(), QStringList());
        // Events pile up across rounds, and the check for two events would fail in the second
        // round without this.
        prompts.clear();
    }
}

// Adding a key that exists changes its value in place, so no second "Shadow" line appears. The log
// gets two lines for it where a new key gets one.
TEST_F(ParameterEditing, AnExistingKeyKeepsItsPriorValueInTheLog)
{
    addParameter(QStringLiteral("Shadow"), QStringLiteral("9"), Answer::Yes);
    EXPECT_EQ(readBytes(filePath), QByteArray(DemoIni).replace("Shadow=8", "Shadow=9"));
    // The value it had comes first, so the change can be taken back.
    EXPECT_EQ(logLines(),
              (QStringList{
                  logLine(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Shadow=8"), Stamp1040),
                  logLine(QStringLiteral("+( %1 < %2 > Param )[Colors]Shadow=9"), Stamp1040)}));
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Border=12"_s, u"Shadow=9"_s}));
}

TEST_F(ParameterEditing, ANameWithEqualsIsRefusedButTheSectionsAreRescanned)
{
    const QByteArray changed = DemoIni + "[Extra]\n";
    // The extra section is put in the file without telling the program. It can turn up in the list
    // only through a rescan, which is how this test and the next ones tell whether one took place.
    writeBytes(filePath, changed);
    addParameter(QStringLiteral("a=b"), QStringLiteral("1"), Answer::Yes);

    // The name is checked after the question, so the user sees two boxes even though Yes was
    // answered.
    EXPECT_EQ(boxes(), (QStringList{u"Question YesNo DialogAnchor: Add Parameter {a=b} = <1> ?"_s,
                                    u"None Ok Centred: Error in parameter value found '=' !"_s}));
    EXPECT_EQ(readBytes(filePath), changed);
    EXPECT_FALSE(QFileInfo::exists(logPath));
    EXPECT_EQ(state.view.sections.lines(),
              (QStringList{u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s, u"[Extra]"_s}));
    EXPECT_EQ(state.view.sections.currentLine(), QStringLiteral("[Colors]"));
}

TEST_F(ParameterEditing, NoWritesNothingButRescansAndReselects)
{
    // Picks the second section, so that finding it selected afterwards shows the former choice was
    // restored and not just the first entry taken.
    selectSection(QStringLiteral("[Fonts]"));
    const QByteArray changed = DemoIni + "[Extra]\n";
    writeBytes(filePath, changed);
    addParameter(QStringLiteral("Frame"), QString(), Answer::No);

    EXPECT_EQ(readBytes(filePath), changed);
    EXPECT_FALSE(QFileInfo::exists(logPath));
    EXPECT_EQ(state.view.sections.lines(),
              (QStringList{u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s, u"[Extra]"_s}));
    EXPECT_EQ(state.view.sections.currentLine(), QStringLiteral("[Fonts]"));
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Title=Arial"_s, u"Size=10"_s}));
}

TEST_F(ParameterEditing, CancelEmptyOrBlankNameDoesNothing)
{
    // A default reply, an empty name and a name of three spaces all end the command at the dialog.
    // The value "v" does not make up for a missing name.
    const QList<InputReply> replies = {
        InputReply{},
        InputReply{QString(), QStringLiteral("v")},
        InputReply{QStringLiteral("   "), QStringLiteral("v")},
    };
    const QByteArray changed = DemoIni + "[Extra]\n";
    writeBytes(filePath, changed);
    for (const InputReply& reply : replies) {
        SCOPED_TRACE((u"\""_s + reply.name + u"\""_s).toStdString());
        prompts.input(reply);
        k.edit.addParameter();
        EXPECT_EQ(prompts.events().size(), 1); // the dialog only
        EXPECT_EQ(readBytes(filePath), changed);
        EXPECT_FALSE(QFileInfo::exists(logPath));
        // Not even rescanned.
        EXPECT_EQ(state.view.sections.lines(),
                  (QStringList{u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s}));
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
}

TEST_F(ParameterEditing, TheCommentComesBeforeTheWriteAndTheEntryTakesItsStamp)
{
    // The log is written before the file, so the comment prompt comes first: the file is
    // not changed (nor locked) while the user types, and the entry is stamped when written.
    state.settings.options.logComments = true;
    // Runs at the moment the comment prompt opens: the file must still be unchanged, and the clock
    // goes on by a minute. Both log lines then carry 10:41:00, although the command began at
    // 10:40:00.
    prompts.onComment = [this] {
        EXPECT_EQ(readBytes(filePath), DemoIni);
        setNow(10, 41, 0);
    };
    // The replies follow the order of the prompts: Yes to adding, the comment's text, then Yes to
    // the box that follows the comment.
    prompts.input({QStringLiteral("Frame"), QStringLiteral("blue")})
        .answer(Answer::Yes)
        .comment({CommentClose::Ok, QStringLiteral("frame")})
        .answer(Answer::Yes);
    k.edit.addParameter();

    const QString later = QStringLiteral("3/14/96-10:41:00 AM UTC");
    EXPECT_EQ(
        logLines(),
        (QStringList{logLine(QStringLiteral("c( %1 < %2 > /*frame*/"), later),
                     logLine(QStringLiteral("+( %1 < %2 > Param )[Colors]Frame=blue"), later)}));
    EXPECT_EQ(readBytes(filePath), demoWithColorsLine("Frame=blue"));
}

TEST_F(ParameterEditing, AddingWithAnUnwritableLogWritesNothing)
{
    // The folder "missing" does not exist and is not created, so opening the log fails. As the log
    // comes first, the command stops before it touches the file.
    state.settings.logFilePath = dir.file(QStringLiteral("missing/karven.log"));
    addParameter(QStringLiteral("Frame"), QStringLiteral("blue"), Answer::Yes);
    EXPECT_EQ(boxes(),
              (QStringList{
                  u"Question YesNo DialogAnchor: Add Parameter {Frame} = <blue> ?"_s,
                  changeLogFailure(state.settings.logFilePath, u"No such file or directory"_s)}));
    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Border=12"_s, u"Shadow=8"_s}));
}

TEST_F(ParameterEditing, AddingToAFileThatCannotBeWrittenLogsNothing)
{
    // A folder takes the file's place, so the path exists but cannot be opened for writing,
    // whatever rights the user running the test has.
    ASSERT_TRUE(QFile::remove(filePath));
    ASSERT_TRUE(QDir().mkdir(filePath));
    addParameter(QStringLiteral("Frame"), QStringLiteral("blue"), Answer::Yes);
    // The rescan that follows cannot read the file either, and says so.
    EXPECT_EQ(
        boxes(),
        (QStringList{u"Question YesNo DialogAnchor: Add Parameter {Frame} = <blue> ?"_s,
                     u"Error Ok Centred: Unable to write to "_s + filePath + u": Is a directory."_s,
                     u"Error Ok Centred: Is a directory."_s}));
    // No entry may stay behind for a change that did not happen, even though the log normally
    // comes ahead of the file.
    EXPECT_EQ(logLines(), QStringList());
}

// Names that would change the file's structure, and characters its encoding cannot hold, are
// refused with the reason before anything is logged; the sections are rescanned as after No.
TEST_F(ParameterEditing, KeysThatWouldBreakTheFileAreRefused)
{
    // One refused entry with the reason expected in the box, given without the full stop that the
    // comparison adds.
    struct Case
    {
        QString key;
        QString value;
        QString error;
    };
    // A lone E9 byte before a line end is not valid UTF-8, so the file has to be read as Latin-1,
    // where it is one accented letter. That encoding ends at U+00FF, which puts U+0436 out of
    // reach in a key as well as in a value.
    writeBytes(filePath, "[Colors]\nBorder=\xe9\n"); // Latin-1
    // "[B]" would read back as a section and ";note" as a comment; the second case shows that a
    // leading space does not get around the check.
    const QList<Case> cases = {
        {u"[B]"_s, u"1"_s, u"A key cannot begin with \"[\" or \";\": [B]"_s},
        {u" ;note"_s, u"1"_s, u"A key cannot begin with \"[\" or \";\":  ;note"_s},
        {u"Border"_s, u"\u0436"_s,
         u"The file is Latin-1 text, which cannot hold \"\u0436\" (U+0436)"_s},
        {u"\u0436"_s, u"1"_s, u"The file is Latin-1 text, which cannot hold \"\u0436\" (U+0436)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        k.files.openActiveFile();
        prompts.clear();
        addParameter(c.key, c.value, Answer::Yes);
        // Box 0 is the question and box 1 the refusal. value() gives an empty string if there is
        // no second box, so the test fails with a message where at() would stop the whole run.
        EXPECT_EQ(boxes().value(1), u"Error Ok Centred: "_s + c.error + u'.');
        EXPECT_EQ(readBytes(filePath), QByteArray("[Colors]\nBorder=\xe9\n"));
        EXPECT_FALSE(QFileInfo::exists(logPath));
        EXPECT_EQ(state.view.sections.lines(), QStringList{u"[Colors]"_s});
    }
}

// Two values are in play: 8 in the file and 99 typed but not saved. The question shows the typed
// one, while the log records the stored one, since that is what the file loses.
TEST_F(ParameterEditing, DeleteLogsTheStoredValueAndEmptiesTheKey)
{
    selectParameter(QStringLiteral("Shadow"));
    typeValue(QStringLiteral("99")); // edited, not posted
    // Moves the clock away from its start, so that the stamp in the log shows the time of the
    // deletion.
    setNow(10, 45, 30);
    prompts.answer(Answer::Yes);
    k.edit.deleteParameter();

    EXPECT_EQ(boxes(), QStringList{QStringLiteral(
                           "Question YesNo DialogAnchor: Delete Parameter [Shadow=99]?")});
    EXPECT_EQ(logLines(),
              QStringList{logLine(QStringLiteral("-( %1 < %2 > Param )[Colors]Shadow=8"),
                                  QStringLiteral("3/14/96-10:45:30 AM UTC"))});
    // The line stays as "Shadow=" and only its value goes, so the key keeps its place in the file.
    EXPECT_EQ(readBytes(filePath), QByteArray(DemoIni).replace("Shadow=8", "Shadow="));
    EXPECT_EQ(state.view.parameters.lines(), QStringList{u"Border=12"_s});
    EXPECT_EQ(state.view.valueText, QString());
    EXPECT_EQ(state.view.pendingValue, QString());
    EXPECT_EQ(state.view.sections.currentLine(), QStringLiteral("[Colors]"));
    EXPECT_EQ(state.document.currentSection, QStringLiteral("Colors"));
    // The deleted key is still the current parameter and still in the header, although the list no
    // longer shows it and the value box is empty.
    EXPECT_EQ(state.document.currentParameter, QStringLiteral("Shadow"));
    EXPECT_EQ(state.view.header, (QStringList{u"SECTION :  Colors   "_s, u"PARAM :  Shadow"_s}));

    // Reopened, the key with its empty value is not listed either.
    k.files.openActiveFile();
    EXPECT_EQ(state.view.parameters.lines(), QStringList{u"Border=12"_s});
}

// It is the row number that is kept, not the key: "q" was in row 1, and after the deletion row 1
// holds "r=3".
TEST_F(ParameterEditing, DeleteKeepsTheSelectedPositions)
{
    open("[A]\nx=1\n[B]\np=1\nq=2\nr=3\n");
    selectSection(QStringLiteral("[B]"));
    selectParameter(QStringLiteral("q"));
    prompts.answer(Answer::Yes);
    k.edit.deleteParameter();

    EXPECT_EQ(state.view.sections.current(), 1);
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"p=1"_s, u"r=3"_s}));
    EXPECT_EQ(state.view.parameters.current(), 1);
}

TEST_F(ParameterEditing, DeleteWithCommentsAsksOnceBeforeTheEntry)
{
    state.settings.options.logComments = true;
    prompts.onComment = [this] { EXPECT_EQ(readBytes(filePath), DemoIni); };
    selectParameter(QStringLiteral("Shadow"));
    prompts.answer(Answer::Yes)
        .comment({CommentClose::Ok, QStringLiteral("no shadow")})
        .answer(Answer::Yes);
    k.edit.deleteParameter();

    // Collects just the kind of each event, to check the order: the delete question, the comment
    // prompt, then one more box. The comment's line also comes before the deletion in the log.
    QList<Event::Kind> kinds;
    for (const Event& e : prompts.events())
        kinds.append(e.kind);
    EXPECT_EQ(kinds, (QList<Event::Kind>{Event::Box, Event::Comment, Event::Box}));
    EXPECT_EQ(
        logLines(),
        (QStringList{logLine(QStringLiteral("c( %1 < %2 > /*no shadow*/"), Stamp1040),
                     logLine(QStringLiteral("-( %1 < %2 > Param )[Colors]Shadow=8"), Stamp1040)}));
}

// After No the selection and the value box must be as before too, so the user can go on with the
// same parameter.
TEST_F(ParameterEditing, DeleteAnsweredNoChangesNothing)
{
    deleteShadow(Answer::No);
    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_FALSE(QFileInfo::exists(logPath));
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Border=12"_s, u"Shadow=8"_s}));
    EXPECT_EQ(state.view.parameters.currentLine(), QStringLiteral("Shadow=8"));
    EXPECT_EQ(state.view.valueText, QStringLiteral("8"));
}

TEST_F(ParameterEditing, DeleteWithAnUnwritableLogLeavesTheFile)
{
    // Points the log at a folder that exists, which fails for a different reason than the missing
    // folder in the add test. The file and the list stay as they were here too.
    state.settings.logFilePath = dir.path(); // a folder
    deleteShadow(Answer::Yes);
    EXPECT_EQ(boxes(), (QStringList{u"Question YesNo DialogAnchor: Delete Parameter [Shadow=8]?"_s,
                                    changeLogFailure(dir.path(), u"Is a directory"_s)}));
    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Border=12"_s, u"Shadow=8"_s}));
}

TEST_F(ParameterEditing, DeleteFromAFileThatCannotBeWrittenIsReportedAndNothingLogged)
{
    // Has to come before the file is replaced, while the list still belongs to a readable file.
    selectParameter(QStringLiteral("Shadow"));
    ASSERT_TRUE(QFile::remove(filePath));
    ASSERT_TRUE(QDir().mkdir(filePath));
    prompts.answer(Answer::Yes);
    k.edit.deleteParameter();

    // Two boxes where adding shows three: a failed delete is not followed by a rescan, so there is
    // no second error about reading the folder.
    EXPECT_EQ(boxes(), (QStringList{u"Question YesNo DialogAnchor: Delete Parameter [Shadow=8]?"_s,
                                    u"Error Ok Centred: Unable to write to "_s + filePath +
                                        u": Is a directory."_s}));
    EXPECT_EQ(logLines(), QStringList());
}

} // namespace
