/*
 * Checks how a changed parameter value is posted to the file: a question comes first, then the
 * prior value is logged, then the file is written, and the lists are refreshed last. A test
 * selects a parameter, types a value, queues the replies and calls post() or toggleValue(). It
 * then compares the message boxes, the log, the bytes of the file and the lists. The order
 * matters, because a failing log must leave the file untouched, while a failing write comes after
 * its log line. The key posted is the one held in the state, which can differ from the line
 * selected in the list.
 */
#include "core/changelog.h"
#include "editfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace karven;
using namespace karven::edittest;

namespace {

// The whole box on one line: icon, buttons, placement and text. It matches the state after opening
// DemoIni, where Border is selected, with 14 typed as the new value.
const QString PostBorder14 = QStringLiteral("Question YesNo MainTopLeft: Post Changes to "
                                            "Section:[Colors]  Param: (Border) New Value = <14>?");

// Opens DemoIni before each test, so the tests begin with Border=12 as the current parameter of
// [Colors].
class Posting : public EditTest
{
protected:
    void SetUp() override { open(DemoIni); }

    // Builds the log line expected for [Colors] by adding the old entry, such as "Shadow=8", to
    // the stamped prefix. Entries of other sections need their own logLine() call.
    QString prior(const QString& item, const QString& stamp = Stamp1040) const
    {
        return logLine(QStringLiteral("*( %1 < %2 > Prior value )[Colors]"), stamp) + item;
    }
    // DemoIni with one line replaced.
    static QByteArray demoWith(const QByteArray& oldLine, const QByteArray& newLine)
    {
        QByteArray bytes = DemoIni;
        // The line breaks on both sides make the search match whole lines, so "Shadow=8" cannot
        // match inside "Shadow=80". A line without a break before and after it would not be found.
        return bytes.replace("\n" + oldLine + "\n", "\n" + newLine + "\n");
    }
    QString errorLog() const { return QString::fromUtf8(readBytes(errorLogPath)); }
};

TEST_F(Posting, NoLeavesFileLogAndListsUntouched)
{
    ASSERT_EQ(state.currentParameter, QStringLiteral("Border"));
    typeValue(QStringLiteral("14"));
    prompts.answer(Answer::No);
    k.edit.post();

    EXPECT_EQ(boxes(), QStringList{PostBorder14});
    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_FALSE(QFileInfo::exists(logPath));
    EXPECT_EQ(state.parameters.lines(), (QStringList{"Border=12", "Shadow=8"}));
    EXPECT_EQ(state.parameters.current(), 0);
    // After No the typed text stays in the field and pending, so the same value can be posted
    // again without retyping.
    EXPECT_EQ(state.valueText, QStringLiteral("14"));
    EXPECT_EQ(state.pendingValue, QStringLiteral("14"));
}

TEST_F(Posting, YesLogsThePriorValueAndChangesOnlyThatLine)
{
    selectParameter(QStringLiteral("Shadow"));
    typeValue(QStringLiteral("9"));
    // Fixes the clock, so the stamp in the log line below can be compared exactly.
    setNow(10, 42, 9);
    prompts.answer(Answer::Yes);
    k.edit.post();

    EXPECT_EQ(logLines(),
              QStringList{prior(QStringLiteral("Shadow=8"), "3/14/96-10:42:09 AM UTC")});
    EXPECT_EQ(readBytes(filePath), demoWith("Shadow=8", "Shadow=9"));
    // Merged in place, the first line selected, the value field emptied.
    EXPECT_EQ(state.parameters.lines(), (QStringList{"Border=12", "Shadow=9"}));
    // The list goes back to its first line, Border, but the current parameter stays Shadow. The
    // next post depends on the latter.
    EXPECT_EQ(state.parameters.current(), 0);
    EXPECT_EQ(state.valueText, QString());
    EXPECT_EQ(state.pendingValue, QString());
    EXPECT_EQ(state.currentSection, QStringLiteral("Colors"));
    EXPECT_EQ(state.currentParameter, QStringLiteral("Shadow"));
    EXPECT_EQ(state.header, (QStringList{"SECTION :  Colors   ", "PARAM :  Shadow"}));
    EXPECT_FALSE(state.listMouseDown);
}

TEST_F(Posting, ASecondPostLogsThePostedKeyNotTheSelectedLine)
{
    selectParameter(QStringLiteral("Shadow"));
    typeValue(QStringLiteral("9"));
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    k.edit.post();
    // Border is now the selected line, yet the second post still goes to Shadow. Its log line
    // holds Shadow=9, the value left by the first post.
    ASSERT_EQ(state.parameters.currentLine(), QStringLiteral("Border=12"));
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
    const char* name;
    QString value;
    QStringList listAfter; // the parameter list after the first post
};

TEST_F(Posting, ValuesAreWrittenAndLoggedWhole)
{
    // 300 characters and "-end" make 304, past the 255 named in the case below. The ending shows
    // whether the tail was cut off.
    const QString longValue = QString(300, u'x') + QStringLiteral("-end");
    // In the empty case "Border=" is written to the file, but the list leaves out an entry without
    // a value and shows Shadow alone.
    const QList<PostedValue> cases = {
        {"unchanged", QStringLiteral("12"), {"Border=12", "Shadow=8"}},
        {"empty", QString(), {"Shadow=8"}},
        {"holding =", QStringLiteral("a=b=c"), {"Border=a=b=c", "Shadow=8"}},
        {"over 255 characters", longValue, {"Border=" + longValue, "Shadow=8"}},
    };
    for (const PostedValue& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the file, the log and the selection, as each case has to start from Border=12
        // and an absent log.
        writeBytes(filePath, DemoIni);
        QFile::remove(logPath);
        k.files.openActiveFile();
        ASSERT_EQ(state.currentParameter, QStringLiteral("Border"));

        typeValue(c.value);
        // One reply for each of the two posts.
        prompts.answer(Answer::Yes).answer(Answer::Yes);
        k.edit.post();
        EXPECT_EQ(readBytes(filePath), demoWith("Border=12", "Border=" + c.value.toUtf8()));
        EXPECT_EQ(state.parameters.lines(), c.listAfter);

        typeValue(QStringLiteral("next"));
        k.edit.post();
        const QStringList lines = logLines();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], prior(QStringLiteral("Border=12")));
        EXPECT_EQ(lines[1], prior(QStringLiteral("Border=") + c.value));
        // Reading the log line back has to give the whole value. For "a=b=c" that means splitting
        // at the first equals sign, not at a later one.
        EXPECT_EQ(parseLogLine(lines[1]).value, c.value);
        EXPECT_EQ(readBytes(filePath), demoWith("Border=12", "Border=next"));
        EXPECT_EQ(prompts.problems(), QStringList());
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
    // A folder at the log path makes opening the log fail in another way than a missing parent
    // folder does.
    QDir().mkpath(dir.file(QStringLiteral("folder.log")));
    const QList<Case> cases = {
        {"missing folder", dir.file(QStringLiteral("missing/karven.log")),
         QStringLiteral("No such file or directory")},
        {"a folder", dir.file(QStringLiteral("folder.log")), QStringLiteral("Is a directory")},
    };
    state.options.logComments = true; // not asked: the log fails first
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.logFilePath = c.log;
        typeValue(QStringLiteral("14"));
        prompts.answer(Answer::Yes);
        k.edit.post();

        // The question is followed by one error box, and the file is still DemoIni afterwards: the
        // write is not tried once logging has failed.
        EXPECT_EQ(boxes(), (QStringList{PostBorder14, "Error Ok Centred: " + c.error + u'.'}));
        EXPECT_TRUE(errorLog().contains(c.error));
        EXPECT_EQ(readBytes(filePath), DemoIni);
        EXPECT_FALSE(QFileInfo(c.log).isFile());
        EXPECT_EQ(state.parameters.lines(), (QStringList{"Border=12", "Shadow=8"}));
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
}

TEST_F(Posting, AFileThatCannotBeWrittenIsReportedAfterTheLogLine)
{
    // The file turns into a folder after it was loaded.
    ASSERT_TRUE(QFile::remove(filePath));
    // A folder under the same name makes the write fail while the log can still be written.
    ASSERT_TRUE(QDir().mkdir(filePath));
    typeValue(QStringLiteral("14"));
    prompts.answer(Answer::Yes);
    k.edit.post();

    const QString error =
        QStringLiteral("Unable to write to ") + filePath + QStringLiteral(": Is a directory");
    EXPECT_EQ(boxes(), (QStringList{PostBorder14, "Error Ok Centred: " + error + u'.'}));
    EXPECT_TRUE(errorLog().contains(error));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    // Just the start of the line is compared, which leaves the logged prior value open.
    EXPECT_TRUE(lines[0].startsWith(
        logLine(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Border="), Stamp1040)));
    EXPECT_TRUE(QFileInfo(filePath).isDir());
}

using PostingWithoutSections = EditTest;

TEST_F(PostingWithoutSections, TheWriteIsRefused)
{
    // This fixture is EditTest itself, without the SetUp that opens DemoIni, so the file opened
    // here is the first one and no section name is set.
    open("key=value\n", QStringLiteral("nosections.ini"));
    ASSERT_TRUE(state.currentSection.isEmpty());
    typeValue(QStringLiteral("x"));
    prompts.answer(Answer::Yes);
    k.edit.post();

    EXPECT_EQ(boxes(), (QStringList{"Question YesNo MainTopLeft: Post Changes to Section:[]  "
                                    "Param: () New Value = <x>?",
                                    "Error Ok Centred: Unable to write to " + filePath +
                                        ": A section name cannot be blank."}));
    EXPECT_EQ(readBytes(filePath), QByteArray("key=value\n"));
    EXPECT_EQ(readBytes(logPath), QByteArray());
}

TEST_F(PostingWithoutSections, NamesOfTheFileShownBeforeAreNotWrittenIntoTheNextOne)
{
    open(DemoIni);
    ASSERT_EQ(state.currentParameter, QStringLiteral("Border"));
    // [Only] has no parameter to select, so the load itself has to clear Border. If the name
    // stayed, Yes would write "Border=x" into the new file.
    open("[Only]\n", QStringLiteral("other.ini"));
    typeValue(QStringLiteral("x"));
    prompts.answer(Answer::Yes);
    k.edit.post();

    EXPECT_EQ(boxes().value(0), QStringLiteral("Question YesNo MainTopLeft: Post Changes to "
                                               "Section:[Only]  Param: () New Value = <x>?"));
    // With a blank parameter name the file keeps its bytes, even though the reply was Yes.
    EXPECT_EQ(readBytes(filePath), QByteArray("[Only]\n"));
}

struct ToggleCase
{
    QString value;
    QString toggled; // empty: nothing is posted
};

TEST_F(Posting, ToggleAsksToPostTheOppositeValue)
{
    // The first letter decides for T, F, Y and N, so Tahoma counts as true and Nope as no. A
    // single letter gives a single letter back. On, off, 0 and 1 must match as a whole: "ONE",
    // "01" and "10" have no opposite and raise no question. Case is ignored when matching.
    const QList<ToggleCase> cases = {
        {"TRUE", "False"}, {"True", "False"}, {"true", "False"}, {"Tahoma", "False"}, {"t", "F"},
        {"FALSE", "True"}, {"f", "T"},        {"yes", "No"},     {"Y", "N"},          {"NO", "Yes"},
        {"n", "Y"},        {"Nope", "Yes"},   {"on", "Off"},     {"OFF", "On"},       {"Off", "On"},
        {"0", "1"},        {"1", "0"},        {"01", ""},        {"10", ""},          {"2", ""},
        {"", ""},          {"ONE", ""},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        typeValue(c.value);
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
        EXPECT_EQ(state.pendingValue, c.toggled.isEmpty() ? c.value : c.toggled);
        EXPECT_EQ(state.valueText, c.value);
        EXPECT_FALSE(state.listMouseDown);
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
    // No was the answer to each question, so after all the cases neither the file nor the log has
    // been written.
    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_FALSE(QFileInfo::exists(logPath));
}

TEST_F(Posting, ToggleYesPostsTheOppositeValue)
{
    // Sound is the first parameter and is selected by the load, so the toggle acts on it. Its "on"
    // becomes "Off", while Music=1 has to stay as it is.
    writeBytes(filePath, "[Switches]\nSound=on\nMusic=1\n");
    k.files.openActiveFile();
    prompts.answer(Answer::Yes);
    k.edit.toggleValue();

    EXPECT_EQ(boxes(), QStringList{"Question YesNo MainTopLeft: Post Changes to "
                                   "Section:[Switches]  Param: (Sound) New Value = <Off>?"});
    EXPECT_EQ(readBytes(filePath), QByteArray("[Switches]\nSound=Off\nMusic=1\n"));
    EXPECT_EQ(logLines(),
              QStringList{logLine(QStringLiteral("*( %1 < %2 > Prior value )[Switches]Sound=on"),
                                  Stamp1040)});
    EXPECT_EQ(state.parameters.lines(), (QStringList{"Sound=Off", "Music=1"}));
    EXPECT_EQ(state.valueText, QString());
}

} // namespace
