/*
 * Drives the edit commands that add, remove and sort INI sections, then compares the INI file's
 * bytes, the change log and the lists in the shared state. SetUp opens the demo file first; a test
 * that needs other content opens it on top. Replies are queued in the scripted prompts before a
 * command runs, since the command takes them while running. The visible section list may be
 * sorted, but the slot table stays in file order, so the two are compared separately. Adding and
 * removing both log first and touch the file afterwards.
 */
#include "editfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

using namespace karven;
using namespace karven::edittest;

namespace {

using Event = karven::test::ScriptedPrompts::Event;

class SectionEditing : public EditTest
{
protected:
    void SetUp() override { open(DemoIni); }

    // The comment line that adding the section writes into the file.
    QByteArray createdLine(const QString& name) const
    {
        // The section name goes in without brackets and the program path in capitals. The leading
        // semicolon makes the line an INI comment, so it does not count as a key.
        return (QStringLiteral(";Section ") + name + QStringLiteral(" Created by =") +
                paths.programFile.toUpper() + QStringLiteral(" on 3/14/96\n"))
            .toUtf8();
    }
    // Queues the name, then the reply to the question, in the order the command asks for them.
    // With nullopt no reply is queued, which suits an add that ends before its question.
    void addSection(const QString& name, std::optional<Answer> answer)
    {
        prompts.input({name, QString()});
        if (answer)
            prompts.answer(*answer);
        k.edit.addSection();
    }
    // Reads the slot table in its own order, independent of how the visible list is sorted.
    QStringList tableSlots() const
    {
        QStringList result;
        // Slots count from 1, so sectionCount is itself a valid slot: three sections fill slots 1,
        // 2 and 3.
        for (int slot = 1; slot <= state.sectionCount; ++slot)
            result.append(state.sectionTable.slot(slot));
        return result;
    }
};

TEST_F(SectionEditing, AddLogsThenWritesTheHeaderAndTheCreatedLine)
{
    // The second section is chosen because the first would be selected after a plain reload anyway
    // and would prove nothing about reselecting.
    selectSection(QStringLiteral("[Fonts]"));
    setNow(10, 52, 3);
    addSection(QStringLiteral("Printing"), Answer::Yes);

    // An assertion that stops the test, because front() below needs an event. The two are the
    // input box and the question that follows it.
    ASSERT_EQ(prompts.events().size(), 2);
    const Event& input = prompts.events().front();
    EXPECT_EQ(input.kind, Event::Input);
    EXPECT_EQ(input.input.title, QStringLiteral("Add a New Section ?"));
    EXPECT_TRUE(input.input.sectionMode);
    EXPECT_EQ(boxes(),
              QStringList{QStringLiteral("Question YesNo DialogAnchor: Add Section: [Printing]?")});

    EXPECT_EQ(logLines(), QStringList{logLine(QStringLiteral("+( %1 < %2 > Section )[Printing]"),
                                              QStringLiteral("3/14/96-10:52:03 AM UTC"))});
    // The expected texts spell the date as 3/14/96. This checks that the system locale in the test
    // run gives that form, so a different locale shows up here and not just as a puzzling byte
    // mismatch.
    EXPECT_EQ(QLocale::system().toString(QDate(1996, 3, 14), QLocale::ShortFormat),
              QStringLiteral("3/14/96"));
    // The new header and its comment go to the end of the file, and the bytes before them stay as
    // they were.
    EXPECT_EQ(readBytes(filePath), DemoIni + "[Printing]\n" + createdLine("Printing"));

    // Rescanned; the section selected before stays selected and shown.
    EXPECT_EQ(state.sections.lines(),
              (QStringList{"[Colors]", "[Fonts]", "[Empty]", "[Printing]"}));
    EXPECT_EQ(tableSlots(), state.sections.lines());
    EXPECT_EQ(state.sections.currentLine(), QStringLiteral("[Fonts]"));
    EXPECT_EQ(state.parameters.lines(), (QStringList{"Title=Arial", "Size=10"}));
    EXPECT_EQ(state.parameters.current(), 0);
    // Three demo sections plus the new one give 4, so the hint is rebuilt after the rescan.
    EXPECT_EQ(state.sectionHint, QStringLiteral("There are [ 4 ] sections"));
    EXPECT_EQ(state.currentSection, QStringLiteral("Fonts"));
}

TEST_F(SectionEditing, CancelOrEmptyNameWritesAndLogsNothing)
{
    // None of these counts as a name: a default reply, an empty name beside a value, and a name of
    // blanks alone.
    const QList<InputReply> replies = {InputReply{}, InputReply{QString(), QStringLiteral("v")},
                                       InputReply{QStringLiteral("   "), QString()}};
    for (const InputReply& reply : replies) {
        selectSection(QStringLiteral("[Fonts]"));
        // Leaves a typed value that was never posted. The byte check below therefore also shows
        // that an abandoned add does not write it.
        typeValue(QStringLiteral("typed"));
        prompts.input(reply);
        k.edit.addSection();

        // An empty list means the command stopped after the input box and never reached its
        // question.
        EXPECT_EQ(boxes(), QStringList());
        EXPECT_EQ(readBytes(filePath), DemoIni);
        EXPECT_FALSE(QFileInfo::exists(logPath));
        EXPECT_EQ(state.sections.currentLine(), QStringLiteral("[Fonts]"));
        EXPECT_EQ(state.parameters.lines(), (QStringList{"Title=Arial", "Size=10"}));
        EXPECT_EQ(state.parameters.current(), 0);
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
}

TEST_F(SectionEditing, NoStillRescansAndReselects)
{
    selectSection(QStringLiteral("[Fonts]"));
    // Another program adds a section meanwhile; the rescan shows it.
    const QByteArray changed = DemoIni + "[Extra]\nx=1\n";
    // Written after the file was loaded, so the list in memory is out of date when the command
    // starts.
    writeBytes(filePath, changed);
    addSection(QStringLiteral("Printing"), Answer::No);

    // The outside change survives whole: answering No adds neither a header nor a created line.
    EXPECT_EQ(readBytes(filePath), changed);
    EXPECT_FALSE(QFileInfo::exists(logPath));
    EXPECT_EQ(state.sections.lines(), (QStringList{"[Colors]", "[Fonts]", "[Empty]", "[Extra]"}));
    EXPECT_EQ(state.sections.currentLine(), QStringLiteral("[Fonts]"));
    EXPECT_EQ(state.parameters.lines(), (QStringList{"Title=Arial", "Size=10"}));
}

TEST_F(SectionEditing, AnExistingNameGetsTheCreatedLineWithoutASecondHeader)
{
    addSection(QStringLiteral("Fonts"), Answer::Yes);

    QByteArray expected = DemoIni;
    // The created line lands behind the section's last key, Size=10, and not at the end of the
    // file, where [Empty] would wrongly own it.
    expected.replace("Size=10\n", "Size=10\n" + createdLine("Fonts"));
    EXPECT_EQ(readBytes(filePath), expected);
    // The log entry has the same form as for a new section; it does not tell that the header was
    // already there.
    EXPECT_EQ(logLines(),
              QStringList{logLine(QStringLiteral("+( %1 < %2 > Section )[Fonts]"), Stamp1040)});
    EXPECT_EQ(state.sections.lines(), (QStringList{"[Colors]", "[Fonts]", "[Empty]"}));
}

TEST_F(SectionEditing, SortedListShowsTheNewSectionInPlaceAndKeepsTheSelection)
{
    // The first flag sorts sections, the second parameters. The reload that follows is what puts
    // the list into sorted order.
    setSorting(true, false);
    k.files.openActiveFile();
    ASSERT_EQ(state.sections.lines(), (QStringList{"[Colors]", "[Empty]", "[Fonts]"}));
    selectSection(QStringLiteral("[Fonts]"));
    addSection(QStringLiteral("Apple"), Answer::Yes);

    // Apple sorts to the front and pushes [Fonts] from index 2 to 3. Going back to the old index
    // would select [Empty], so the line's text has to decide.
    EXPECT_EQ(state.sections.lines(), (QStringList{"[Apple]", "[Colors]", "[Empty]", "[Fonts]"}));
    EXPECT_EQ(state.sections.currentLine(), QStringLiteral("[Fonts]"));
    EXPECT_EQ(state.parameters.lines(), (QStringList{"Title=Arial", "Size=10"}));
    // File order, with Apple last because its header was appended. Code that maps a list row to a
    // slot must not assume equal positions while sorting is on.
    EXPECT_EQ(tableSlots(), (QStringList{"[Colors]", "[Fonts]", "[Empty]", "[Apple]"}));
}

TEST_F(SectionEditing, TheOldPositionServesWhenTheSelectedLineIsGone)
{
    selectSection(QStringLiteral("[Fonts]"));
    // Another program renames the selected section meanwhile.
    QByteArray changed = DemoIni;
    // QByteArray::replace edits in place and returns the array, so the renamed content is what
    // gets written and the length stays the same.
    writeBytes(filePath, changed.replace("[Fonts]", "[Faces]"));
    addSection(QStringLiteral("Printing"), Answer::No);

    // No line reads [Fonts] any more, so the search by text finds nothing and the former index 1
    // is used, which now holds [Faces].
    EXPECT_EQ(state.sections.current(), 1);
    EXPECT_EQ(state.sections.currentLine(), QStringLiteral("[Faces]"));
    EXPECT_EQ(state.parameters.lines(), (QStringList{"Title=Arial", "Size=10"}));
}

// Each listed key gets its own log line before the section is erased, so the log keeps the values
// that the file loses.
TEST_F(SectionEditing, RemoveLogsEveryKeyThenErasesAndSelectsTheFirstSection)
{
    selectSection(QStringLiteral("[Fonts]"));
    setNow(10, 47, 2);
    prompts.answer(Answer::Yes);
    k.edit.removeSection();

    EXPECT_EQ(boxes(), QStringList{QStringLiteral(
                           "Question YesNo DialogAnchor: Remove entire Section:[Fonts]?")});
    const QString stamp = QStringLiteral("3/14/96-10:47:02 AM UTC");
    EXPECT_EQ(
        logLines(),
        (QStringList{logLine(QStringLiteral("-( %1 < %2 > Section )[Fonts]Title=Arial"), stamp),
                     logLine(QStringLiteral("-( %1 < %2 > Section )[Fonts]Size=10"), stamp)}));
    // The header and both keys are gone, while the opening comment, the blank line and the
    // neighbouring sections remain.
    EXPECT_EQ(readBytes(filePath),
              QByteArray("; demo\n[Colors]\nBorder=12\nShadow=8\n\n[Empty]\n"));

    EXPECT_EQ(state.sections.lines(), (QStringList{"[Colors]", "[Empty]"}));
    EXPECT_EQ(tableSlots(), state.sections.lines());
    // [Fonts] stood at index 1, yet the selection goes to 0 and not to the section that moved up.
    // The saved index, the parameter list, the value and the header lines must follow it.
    EXPECT_EQ(state.sections.current(), 0);
    EXPECT_EQ(state.savedSectionIndex, 0);
    EXPECT_EQ(state.currentSection, QStringLiteral("Colors"));
    EXPECT_EQ(state.parameters.lines(), (QStringList{"Border=12", "Shadow=8"}));
    EXPECT_EQ(state.currentParameter, QStringLiteral("Border"));
    EXPECT_EQ(state.valueText, QStringLiteral("12"));
    EXPECT_EQ(state.header, (QStringList{"SECTION :  Colors   ", "PARAM :  Border"}));
    EXPECT_EQ(state.sectionHint, QStringLiteral("There are [ 2 ] sections"));
}

TEST_F(SectionEditing, RemovalLogsTheFileKeysInTheOrderTheListShows)
{
    // Keys with empty values are not listed, so not logged; the file is read as it stands.
    const QByteArray fonts = "[Fonts]\nTitle=Arial\nStyle=\nSize=10\n[Colors]\nBorder=12\n";
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "file order");
        // The log grows by appending, so the second pass would otherwise also find the lines of
        // the first.
        QFile::remove(logPath);
        // Opened afresh in each pass, because the pass before erased [Fonts] from the file.
        open(fonts);
        setSorting(false, sorted);
        // Weight is added behind the loaded list's back. Finding it in the log shows that the keys
        // are read from the file at removal and not taken from the list.
        writeBytes(filePath, QByteArray(fonts).replace("Size=10\n", "Size=10\nWeight=bold\n"));
        prompts.answer(Answer::Yes);
        k.edit.removeSection();

        const QString removed = QStringLiteral("-( %1 < %2 > Section )[Fonts]");
        // Style= is left out in both orders. Sorted by key, Size comes before Title and Weight; in
        // file order Title leads.
        const QStringList items = sorted ? QStringList{"Size=10", "Title=Arial", "Weight=bold"}
                                         : QStringList{"Title=Arial", "Size=10", "Weight=bold"};
        QStringList expected;
        for (const QString& item : items)
            expected.append(logLine(removed, Stamp1040) + item);
        EXPECT_EQ(logLines(), expected);
        EXPECT_EQ(readBytes(filePath), QByteArray("[Colors]\nBorder=12\n"));
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
}

// Without keys there is still one entry, ending at the bracket, so the removal leaves a trace in
// the log.
TEST_F(SectionEditing, RemovingAnEmptySectionLogsOneLineWithoutItem)
{
    selectSection(QStringLiteral("[Empty]"));
    prompts.answer(Answer::Yes);
    k.edit.removeSection();

    EXPECT_EQ(logLines(),
              QStringList{logLine(QStringLiteral("-( %1 < %2 > Section )[Empty]"), Stamp1040)});
    EXPECT_EQ(readBytes(filePath), QByteArray(DemoIni).replace("[Empty]\n", ""));
    EXPECT_EQ(state.sections.lines(), (QStringList{"[Colors]", "[Fonts]"}));
}

TEST_F(SectionEditing, NoOrNothingSelectedRemovesNothing)
{
    selectSection(QStringLiteral("[Fonts]"));
    prompts.answer(Answer::No);
    k.edit.removeSection();
    EXPECT_EQ(boxes().size(), 1);

    // An index of -1 means no selection. The count of boxes staying at 1 shows that the second
    // call returns before its question.
    state.sections.setCurrent(-1);
    k.edit.removeSection(); // not even asked
    EXPECT_EQ(boxes().size(), 1);

    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_FALSE(QFileInfo::exists(logPath));
    EXPECT_EQ(state.sections.lines(), (QStringList{"[Colors]", "[Fonts]", "[Empty]"}));
}

TEST_F(SectionEditing, RemovingTheLastSectionLeavesBothListsEmpty)
{
    open("[Only]\nA=1\n");
    prompts.answer(Answer::Yes);
    k.edit.removeSection();

    // Just one answer is queued, for the question; the information box that reports the empty file
    // takes none.
    EXPECT_EQ(boxes(),
              (QStringList{"Question YesNo DialogAnchor: Remove entire Section:[Only]?",
                           "Information Ok Centred: File is empty !\n\nAdd Items or Delete it !"}));
    // The file remains on disk with zero bytes; removing its last section does not delete it.
    EXPECT_EQ(readBytes(filePath), QByteArray());
    EXPECT_EQ(logLines(),
              QStringList{logLine(QStringLiteral("-( %1 < %2 > Section )[Only]A=1"), Stamp1040)});
    EXPECT_TRUE(state.sections.isEmpty());
    EXPECT_TRUE(state.parameters.isEmpty());
    EXPECT_TRUE(state.header.isEmpty());
    EXPECT_EQ(state.valueText, QString());
}

TEST_F(SectionEditing, ALogThatCannotBeWrittenLeavesTheFile)
{
    // The folder does not exist, so opening the log fails whatever rights the test runs with.
    state.logFilePath = dir.file(QStringLiteral("missing/karven.log"));
    addSection(QStringLiteral("Printing"), Answer::Yes);
    selectSection(QStringLiteral("[Fonts]"));
    prompts.answer(Answer::Yes);
    k.edit.removeSection();

    // Both commands ask first and try the log after a Yes, so each gives a question followed by an
    // error.
    EXPECT_EQ(boxes(), (QStringList{"Question YesNo DialogAnchor: Add Section: [Printing]?",
                                    "Error Ok Centred: No such file or directory.",
                                    "Question YesNo DialogAnchor: Remove entire Section:[Fonts]?",
                                    "Error Ok Centred: No such file or directory."}));
    // A log failure ends the command before the file is touched. Writing the file first would lose
    // a section with no record of it.
    EXPECT_EQ(readBytes(filePath), DemoIni);
}

TEST_F(SectionEditing, SortingSectionsSwitchesTheListNotTheFile)
{
    const QByteArray ini = "[Zeta]\nb=2\na=1\n[alpha]\nk=v\n[Mid]\nm=1\n";
    // Set before opening, so the list starts sorted and the first switch below turns sorting off.
    setSorting(true, false);
    open(ini);
    // Letter case is ignored: a plain byte comparison would put [Mid] and [Zeta] ahead of [alpha].
    ASSERT_EQ(state.sections.lines(), (QStringList{"[alpha]", "[Mid]", "[Zeta]"}));
    const QStringList fileOrder = {"[Zeta]", "[alpha]", "[Mid]"};
    // [Mid] is first in neither order, so index 0 after a switch shows that the selection was
    // reset and not kept.
    selectSection(QStringLiteral("[Mid]"));

    // What the user should see after one switch: the order of the sections, and the first section
    // with its first key and value.
    struct Shown
    {
        bool sorted;
        QStringList sections;
        QString section;
        QStringList parameters;
        QString parameter, value;
    };
    const QList<Shown> switches = {
        {false, fileOrder, "Zeta", {"b=2", "a=1"}, "b", "2"},
        {true, {"[alpha]", "[Mid]", "[Zeta]"}, "alpha", {"k=v"}, "k", "v"},
        {false, fileOrder, "Zeta", {"b=2", "a=1"}, "b", "2"},
    };
    for (const Shown& s : switches) {
        SCOPED_TRACE(s.sorted ? "sorted" : "file order");
        k.edit.sortSections();
        EXPECT_EQ(state.sortSections, s.sorted);
        EXPECT_EQ(state.sections.isSorted(), s.sorted);
        EXPECT_EQ(state.sections.lines(), s.sections);
        // The table stays in file order through each switch; sorting rearranges the visible list
        // alone.
        EXPECT_EQ(tableSlots(), fileOrder);
        EXPECT_EQ(state.sections.current(), 0);
        EXPECT_EQ(state.currentSection, s.section);
        EXPECT_EQ(state.parameters.lines(), s.parameters);
        EXPECT_EQ(state.parameters.current(), 0);
        EXPECT_EQ(state.currentParameter, s.parameter);
        EXPECT_EQ(state.valueText, s.value);
        EXPECT_EQ(state.header,
                  (QStringList{"SECTION :  " + s.section + "   ", "PARAM :  " + s.parameter}));
        EXPECT_EQ(state.sectionHint, QStringLiteral("There are [ 3 ] sections"));
        // Built from the first visible section: unsorted it reads |[Zeta] has { 2 } parameters,
        // sorted it names [alpha] and 1.
        EXPECT_EQ(state.parameterHint, "|" + s.sections.front() + " has { " +
                                           QString::number(s.parameters.size()) + " } parameters");
        EXPECT_EQ(readBytes(filePath), ini);
    }
    EXPECT_FALSE(QFileInfo::exists(logPath));
    EXPECT_TRUE(prompts.events().isEmpty());
}

// Unlike sorting sections, this keeps the selected section. Within it the selection moves to the
// first parameter.
TEST_F(SectionEditing, SortingParametersKeepsTheSelectedSection)
{
    open("[Zeta]\nb=2\na=1\n[Mid]\nz=9\nm=1\nA=0\n");
    selectSection(QStringLiteral("[Mid]"));
    // m is in the middle both sorted and unsorted, so ending on A and later on z shows that
    // neither its text nor its index is kept.
    selectParameter(QStringLiteral("m"));

    k.edit.sortParameters();
    EXPECT_TRUE(state.sortParameters);
    EXPECT_EQ(state.sections.currentLine(), QStringLiteral("[Mid]"));
    EXPECT_EQ(state.parameters.lines(), (QStringList{"A=0", "m=1", "z=9"}));
    EXPECT_EQ(state.currentParameter, QStringLiteral("A"));
    EXPECT_EQ(state.valueText, QStringLiteral("0"));
    EXPECT_EQ(state.header, (QStringList{"SECTION :  Mid   ", "PARAM :  A"}));

    // The second switch restores file order, z, m, A, which is not the reverse of a sort but the
    // order in the file.
    k.edit.sortParameters();
    EXPECT_FALSE(state.sortParameters);
    EXPECT_EQ(state.sections.currentLine(), QStringLiteral("[Mid]"));
    EXPECT_EQ(state.parameters.lines(), (QStringList{"z=9", "m=1", "A=0"}));
    EXPECT_EQ(state.currentParameter, QStringLiteral("z"));
    EXPECT_EQ(readBytes(filePath), QByteArray("[Zeta]\nb=2\na=1\n[Mid]\nz=9\nm=1\nA=0\n"));
}

} // namespace
