/*
 * Tests how a typed or toggled value is posted into an INI file. A test opens a file, picks a
 * parameter, types a value, queues the answers for the scripted prompts and only then runs the
 * command, which asks while it executes. It then compares the boxes shown, the bytes on disk, the
 * change log and the view and document state. The log and the file have to agree: a log that
 * cannot be written keeps the file as it was, and a file that cannot be written leaves no log
 * line. Toggling ends in the same question and the same write as posting.
 */
#include "core/changelog.h"
#include "editfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

// The question as boxes() reports it for 14 posted to Border. It is compared whole, so the two
// spaces before "Param" count.
const QString PostBorder14 = QStringLiteral("Question YesNo MainTopLeft: Post Changes to "
                                            "Section:[Colors]  Param: (Border) New Value = <14>?");

// Starts each test with DemoIni open, which selects [Colors] and its first key, Border=12. Tests
// that need another key call selectParameter() before typing.
class Posting : public EditTest
{
protected:
    void SetUp() override { open(DemoIni); }

    // Builds the log line expected for a replaced value in [Colors]. The item is appended after
    // logLine() has returned, so a percent sign in a value cannot be mistaken for one of the
    // placeholders.
    QString prior(const QString& item, const QString& stamp = Stamp1040) const
    {
        return logLine(QStringLiteral("*( %1 < %2 > Prior value )[Colors]"), stamp) + item;
    }
    // DemoIni with one line replaced.
    static QByteArray demoWith(const QByteArray& oldLine, const QByteArray& newLine)
    {
        // Works on a copy, because replace() changes the array in place. The line breaks on both
        // sides make it match a whole line: "Shadow=8" would not match inside "Shadow=80". If the
        // line does not occur, the result is plain DemoIni.
        QByteArray bytes = DemoIni;
        return bytes.replace("\n" + oldLine + "\n", "\n" + newLine + "\n");
    }
    QString errorLog() const { return QString::fromUtf8(readBytes(errorLogPath)); }
};

TEST_F(Posting, NoLeavesFileLogAndListsUntouched)
{
    // The expected question names Border, so the test stops here if another key is current.
    ASSERT_EQ(state.document.currentParameter, QStringLiteral("Border"));
    typeValue(QStringLiteral("14"));
    prompts.answer(Answer::No);
    k.edit.post();

    EXPECT_EQ(boxes(), QStringList{PostBorder14});
    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_FALSE(QFileInfo::exists(logPath));
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Border=12"_s, u"Shadow=8"_s}));
    EXPECT_EQ(state.view.parameters.current(), 0);
    // After No the typed 14 stays both in the field and as the pending value, so it can be posted
    // again without retyping.
    EXPECT_EQ(state.view.valueText, QStringLiteral("14"));
    EXPECT_EQ(state.view.pendingValue, QStringLiteral("14"));
}

TEST_F(Posting, YesLogsThePriorValueAndChangesOnlyThatLine)
{
    // Shadow is the second key, so a write or log entry that wrongly went to the first line would
    // show up as a change to Border.
    selectParameter(QStringLiteral("Shadow"));
    typeValue(QStringLiteral("9"));
    setNow(10, 42, 9);
    prompts.answer(Answer::Yes);
    k.edit.post();

    EXPECT_EQ(logLines(),
              QStringList{prior(QStringLiteral("Shadow=8"), u"3/14/96-10:42:09 AM UTC"_s)});
    EXPECT_EQ(readBytes(filePath), demoWith("Shadow=8", "Shadow=9"));
    // Merged in place, the first line selected, the value field emptied.
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Border=12"_s, u"Shadow=9"_s}));
    EXPECT_EQ(state.view.parameters.current(), 0);
    EXPECT_EQ(state.view.valueText, QString());
    EXPECT_EQ(state.view.pendingValue, QString());
    EXPECT_EQ(state.document.currentSection, QStringLiteral("Colors"));
    EXPECT_EQ(state.document.currentParameter, QStringLiteral("Shadow"));
    EXPECT_EQ(state.view.header, (QStringList{u"SECTION :  Colors   "_s, u"PARAM :  Shadow"_s}));
    EXPECT_FALSE(state.view.listMouseDown);
}

// Runs two posts without selecting in between. The first turns Shadow=8 into Shadow=9 and moves
// the list to Border=12. The second still goes to Shadow, logs Shadow=9 as the prior value and
// writes Shadow=10, with Border left at 12.
TEST_F(Posting, ASecondPostLogsThePostedKeyNotTheSelectedLine)
{
    selectParameter(QStringLiteral("Shadow"));
    typeValue(QStringLiteral("9"));
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    k.edit.post();
    ASSERT_EQ(state.view.parameters.currentLine(), QStringLiteral("Border=12"));
    typeValue(QStringLiteral("10"));
    k.edit.post();

    EXPECT_EQ(logLines(),
              (QStringList{prior(QStringLiteral("Shadow=8")), prior(QStringLiteral("Shadow=9"))}));
    EXPECT_EQ(readBytes(filePath), demoWith("Shadow=8", "Shadow=10"));
}

// Each value is posted, then "next" is posted over it, so the second log line holds the
// value as the file kept it.
struct PostedValue
{
    // Label for SCOPED_TRACE, which names the failing case in the test output.
    const char* name;
    QString value;
    QStringList listAfter; // the parameter list after the first post
};

TEST_F(Posting, ValuesAreWrittenAndLoggedWhole)
{
    // 300 characters plus the 4 of "-end" make 304. The ending shows whether the tail survived,
    // which a run of equal characters could not.
    const QString longValue = QString(300, u'x') + QStringLiteral("-end");
    // An empty value keeps "Border=" in the file but drops the key from the list, leaving Shadow
    // alone. In "Border=a=b=c" the first equals sign ends the name and the others belong to the
    // value.
    const QList<PostedValue> cases = {
        {"unchanged", QStringLiteral("12"), {u"Border=12"_s, u"Shadow=8"_s}},
        {"empty", QString(), {u"Shadow=8"_s}},
        {"holding =", QStringLiteral("a=b=c"), {u"Border=a=b=c"_s, u"Shadow=8"_s}},
        {"over 255 characters", longValue, {u"Border="_s + longValue, u"Shadow=8"_s}},
    };
    for (const PostedValue& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before left Border=next in the file and lines in the log. Both are reset and
        // the file is loaded again, so each case starts from Border=12.
        writeBytes(filePath, DemoIni);
        QFile::remove(logPath);
        k.files.openActiveFile();
        ASSERT_EQ(state.document.currentParameter, QStringLiteral("Border"));

        typeValue(c.value);
        prompts.answer(Answer::Yes).answer(Answer::Yes);
        k.edit.post();
        EXPECT_EQ(readBytes(filePath), demoWith("Border=12", "Border=" + c.value.toUtf8()));
        EXPECT_EQ(state.view.parameters.lines(), c.listAfter);

        // This also works after the empty value, when Border is no longer in the list, because the
        // post goes to the key last posted and not to the selected line.
        typeValue(QStringLiteral("next"));
        k.edit.post();
        // The same value again is no change: nothing is logged for it.
        QStringList expected;
        if (c.value != u"12"_s)
            expected.append(prior(QStringLiteral("Border=12")));
        expected.append(prior(QStringLiteral("Border=") + c.value));
        // There is one line for the unchanged case and two for the others, so the value to parse
        // back is taken from the last line, not from index 1.
        const QStringList lines = logLines();
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(parseLogLine(lines.back()).value, c.value);
        EXPECT_EQ(readBytes(filePath), demoWith("Border=12", "Border=next"));
        EXPECT_EQ(prompts.problems(), QStringList());
        // Forgets the boxes of this case, because boxes() would otherwise still hold them in the
        // next round.
        prompts.clear();
    }
}

TEST_F(Posting, ALogThatCannotBeWrittenStopsBeforeTheFile)
{
    struct Case
    {
        const char* name;
        QString log;
        QString error;
    };
    // A folder takes the log's name, so the path exists but cannot be opened for writing as a
    // file. The other case has no parent folder at all. The expected texts are the POSIX messages
    // for these two errors.
    QDir().mkpath(dir.file(QStringLiteral("folder.log")));
    const QList<Case> cases = {
        {"missing folder", dir.file(QStringLiteral("missing/karven.log")),
         QStringLiteral("No such file or directory")},
        {"a folder", dir.file(QStringLiteral("folder.log")), QStringLiteral("Is a directory")},
    };
    state.settings.options.logComments = true; // not asked: the log fails first
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.settings.logFilePath = c.log;
        typeValue(QStringLiteral("14"));
        prompts.answer(Answer::Yes);
        k.edit.post();

        // The exact list also proves that no comment was asked for, since that would add a box.
        EXPECT_EQ(boxes(), (QStringList{PostBorder14, changeLogFailure(c.log, c.error)}));
        // The error log is not emptied between rounds here, but the two cases have different
        // texts, so one cannot pass on the entry of the other.
        EXPECT_TRUE(errorLog().contains(c.error));
        EXPECT_EQ(readBytes(filePath), DemoIni);
        EXPECT_FALSE(QFileInfo(c.log).isFile());
        EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Border=12"_s, u"Shadow=8"_s}));
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
}

TEST_F(Posting, AFileThatCannotBeWrittenIsReportedAndNothingLogged)
{
    // The file turns into a folder after it was loaded.
    ASSERT_TRUE(QFile::remove(filePath));
    // With a folder at the file's path, the log can be written and the file cannot, which is the
    // reverse of the test above.
    ASSERT_TRUE(QDir().mkdir(filePath));
    typeValue(QStringLiteral("14"));
    prompts.answer(Answer::Yes);
    k.edit.post();

    const QString error =
        QStringLiteral("Unable to write to ") + filePath + QStringLiteral(": Is a directory");
    EXPECT_EQ(boxes(), (QStringList{PostBorder14, u"Error Ok Centred: "_s + error + u'.'}));
    EXPECT_TRUE(errorLog().contains(error));
    // The log path is usable in this test, so an empty result means that the failed write kept the
    // prior value out of the log.
    EXPECT_EQ(logLines(), QStringList());
    EXPECT_TRUE(QFileInfo(filePath).isDir());
}

// Refused before anything is logged, with the reason alone: the file could be written.
TEST_F(Posting, AValueTheFileCannotHoldIsRefused)
{
    // Byte E9 followed by "t" is not valid UTF-8, so the text counts as Latin-1, and that limits
    // the characters a new value may have.
    writeBytes(filePath, "[Colors]\nBorder=\xe9t\xe9\n"); // Latin-1
    k.files.openActiveFile();
    typeValue(QStringLiteral("\u0436")); // Cyrillic zhe, beyond Latin-1
    prompts.answer(Answer::Yes);
    k.edit.post();

    // Box 0 is the question and box 1 the refusal. value() gives an empty string if the second box
    // is absent, so the test fails instead of reading past the end.
    EXPECT_EQ(boxes().value(1),
              QStringLiteral("Error Ok Centred: The file is Latin-1 text, which cannot hold "
                             "\"\u0436\" (U+0436)."));
    EXPECT_EQ(readBytes(filePath), QByteArray("[Colors]\nBorder=\xe9t\xe9\n"));
    EXPECT_FALSE(QFileInfo::exists(logPath));
    EXPECT_EQ(state.view.pendingValue, QStringLiteral("\u0436")); // the edit stays to be fixed
}

// A value of any length goes into the file and the log whole; the question shows its start.
TEST_F(Posting, AHundredKilobyteValueStaysWhole)
{
    const QString value = QString(100 * 1024, u'v') + QStringLiteral("-end");
    typeValue(value);
    prompts.answer(Answer::Yes);
    k.edit.post();

    // The question shows the first 500 characters and then the full length: 100 * 1024 + 4 =
    // 102404.
    EXPECT_EQ(boxes(), QStringList{u"Question YesNo MainTopLeft: Post Changes to Section:[Colors]  "
                                   "Param: (Border) New Value = <"_s +
                                   QString(500, u'v') + u"... (102404 characters)>?"_s});
    EXPECT_EQ(readBytes(filePath), demoWith("Border=12", "Border=" + value.toUtf8()));
    EXPECT_EQ(logLines(), QStringList{prior(QStringLiteral("Border=12"))});
    typeValue(QStringLiteral("next"));
    prompts.answer(Answer::Yes);
    k.edit.post();
    EXPECT_EQ(parseLogLine(logLines().value(1)).value, value);
}

using PostingWithoutSections = EditTest;

// The only key stands before any section header, so section and parameter are both blank. The
// question is still asked with empty names, and the refusal comes after Yes.
TEST_F(PostingWithoutSections, TheWriteIsRefused)
{
    open("key=value\n", QStringLiteral("nosections.ini"));
    ASSERT_TRUE(state.document.currentSection.isEmpty());
    typeValue(QStringLiteral("x"));
    prompts.answer(Answer::Yes);
    k.edit.post();

    EXPECT_EQ(boxes(), (QStringList{u"Question YesNo MainTopLeft: Post Changes to Section:[]  "
                                    "Param: () New Value = <x>?"_s,
                                    u"Error Ok Centred: A section name cannot be blank."_s}));
    EXPECT_EQ(readBytes(filePath), QByteArray("key=value\n"));
    EXPECT_EQ(readBytes(logPath), QByteArray());
}

TEST_F(PostingWithoutSections, NamesOfTheFileShownBeforeAreNotWrittenIntoTheNextOne)
{
    open(DemoIni);
    ASSERT_EQ(state.document.currentParameter, QStringLiteral("Border"));
    // The second file has a section but no keys, so the parameter name must become blank. If
    // Border were kept from DemoIni, Yes would write "Border=x" under [Only].
    open("[Only]\n", QStringLiteral("other.ini"));
    typeValue(QStringLiteral("x"));
    prompts.answer(Answer::Yes);
    k.edit.post();

    EXPECT_EQ(boxes().value(0), QStringLiteral("Question YesNo MainTopLeft: Post Changes to "
                                               "Section:[Only]  Param: () New Value = <x>?"));
    EXPECT_EQ(readBytes(filePath), QByteArray("[Only]\n"));
}

struct ToggleCase
{
    QString value;
    QString toggled; // empty: nothing is posted
};

TEST_F(Posting, ToggleAsksToPostTheOppositeValue)
{
    // Letter case in the input does not matter, and the result has a fixed spelling: TRUE, True
    // and true all give False. A single letter gives a single letter, so t becomes F. Tahoma
    // counts as true and Nope as no, so a whole-word match is not required there, while ONE, 01,
    // 10, 2 and an empty value are left alone.
    const QList<ToggleCase> cases = {
        {u"TRUE"_s, u"False"_s},   {u"True"_s, u"False"_s}, {u"true"_s, u"False"_s},
        {u"Tahoma"_s, u"False"_s}, {u"t"_s, u"F"_s},        {u"FALSE"_s, u"True"_s},
        {u"f"_s, u"T"_s},          {u"yes"_s, u"No"_s},     {u"Y"_s, u"N"_s},
        {u"NO"_s, u"Yes"_s},       {u"n"_s, u"Y"_s},        {u"Nope"_s, u"Yes"_s},
        {u"on"_s, u"Off"_s},       {u"OFF"_s, u"On"_s},     {u"Off"_s, u"On"_s},
        {u"0"_s, u"1"_s},          {u"1"_s, u"0"_s},        {u"01"_s, u""_s},
        {u"10"_s, u""_s},          {u"2"_s, u""_s},         {u""_s, u""_s},
        {u"ONE"_s, u""_s},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        typeValue(c.value);
        // An answer is queued only where a question is expected. For values such as 01 or ONE
        // nothing is asked, and boxes() must stay empty.
        if (!c.toggled.isEmpty())
            prompts.answer(Answer::No);
        k.edit.toggleValue();

        const QStringList expected =
            c.toggled.isEmpty()
                ? QStringList()
                : QStringList{QStringLiteral("Question YesNo MainTopLeft: Post Changes to "
                                             "Section:[Colors]  Param: (Border) New Value = <") +
                              c.toggled + QStringLiteral(">?")};
        EXPECT_EQ(boxes(), expected);
        // After No the value to post is the toggled one while the field keeps its text.
        EXPECT_EQ(state.view.pendingValue, c.toggled.isEmpty() ? c.value : c.toggled);
        EXPECT_EQ(state.view.valueText, c.value);
        EXPECT_FALSE(state.view.listMouseDown);
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
    // Each question above was answered No, so one check after the loop covers all the cases.
    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_FALSE(QFileInfo::exists(logPath));
}

TEST_F(Posting, ToggleYesPostsTheOppositeValue)
{
    // Opening the file selects Sound, its first key, so the toggle turns "on" into "Off". Music=1
    // could be toggled as well and must stay as it is.
    writeBytes(filePath, "[Switches]\nSound=on\nMusic=1\n");
    k.files.openActiveFile();
    prompts.answer(Answer::Yes);
    k.edit.toggleValue();

    EXPECT_EQ(boxes(), QStringList{"Question YesNo MainTopLeft: Post Changes to "
                                   u"Section:[Switches]  Param: (Sound) New Value = <Off>?"_s});
    EXPECT_EQ(readBytes(filePath), QByteArray("[Switches]\nSound=Off\nMusic=1\n"));
    EXPECT_EQ(logLines(),
              QStringList{logLine(QStringLiteral("*( %1 < %2 > Prior value )[Switches]Sound=on"),
                                  Stamp1040)});
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Sound=Off"_s, u"Music=1"_s}));
    EXPECT_EQ(state.view.valueText, QString());
}

} // namespace
