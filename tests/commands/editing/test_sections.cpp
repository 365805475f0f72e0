/*
 * Tests adding, removing and sorting the sections of an INI file, and sorting parameters. Tests
 * that add or remove queue the dialog input and answers first, run the command, and then compare
 * the boxes, the file bytes, the log and both lists. Adding rescans the file even after No and
 * keeps the selection, whereas removing and sorting sections go to the first section. A change is
 * logged before the file is touched, so a log failure leaves the file alone. The section table
 * keeps file order whatever order the list shows, and sorting changes neither file nor log.
 */
#include "editfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;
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
        // The program path is written in upper case and the date has no time. The date is fixed to
        // the day on which the tests' clock starts, so a test that moves the clock to another day
        // has to replace it.
        return (QStringLiteral(";Section ") + name + QStringLiteral(" Created by =") +
                paths.programFile.toUpper() + QStringLiteral(" on 3/14/96\n"))
            .toUtf8();
    }
    // Queues the name for the input dialog and then the answer to the question that follows it,
    // and only then runs the command. Without an answer, just the input is queued.
    void addSection(const QString& name, std::optional<Answer> answer)
    {
        prompts.input({name, QString()});
        if (answer)
            prompts.answer(*answer);
        k.edit.addSection();
    }
    // Slots count from 1 up to and including sectionCount. The result is in file order, so it
    // equals the list only while the list is unsorted.
    QStringList tableSlots() const
    {
        QStringList result;
        for (int slot = 1; slot <= state.document.sectionCount; ++slot)
            result.append(state.document.sectionTable.slot(slot));
        return result;
    }
};

TEST_F(SectionEditing, AddLogsThenWritesTheHeaderAndTheCreatedLine)
{
    // A section other than the first is selected, so that keeping the selection can be told apart
    // from a reset to the top.
    selectSection(QStringLiteral("[Fonts]"));
    setNow(10, 52, 3);
    addSection(QStringLiteral("Printing"), Answer::Yes);

    // The two events are the input dialog and the question. boxes() lists only the question, so
    // the input is checked through its event.
    ASSERT_EQ(prompts.events().size(), 2);
    const Event& input = prompts.events().front();
    EXPECT_EQ(input.kind, Event::Input);
    EXPECT_EQ(input.input.title, QStringLiteral("Add a New Section ?"));
    EXPECT_TRUE(input.input.sectionMode);
    EXPECT_EQ(boxes(),
              QStringList{QStringLiteral("Question YesNo DialogAnchor: Add Section: [Printing]?")});

    EXPECT_EQ(logLines(), QStringList{logLine(QStringLiteral("+( %1 < %2 > Section )[Printing]"),
                                              QStringLiteral("3/14/96-10:52:03 AM UTC"))});
    // createdLine() spells the date as 3/14/96, while this form depends on the system locale. With
    // another locale this check fails too and shows the reason for the mismatch in the file below.
    EXPECT_EQ(QLocale::system().toString(QDate(1996, 3, 14), QLocale::ShortFormat),
              QStringLiteral("3/14/96"));
    EXPECT_EQ(readBytes(filePath), DemoIni + "[Printing]\n" + createdLine(u"Printing"_s));

    // Rescanned; the section selected before stays selected and shown.
    EXPECT_EQ(state.view.sections.lines(),
              (QStringList{u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s, u"[Printing]"_s}));
    EXPECT_EQ(tableSlots(), state.view.sections.lines());
    EXPECT_EQ(state.view.sections.currentLine(), QStringLiteral("[Fonts]"));
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Title=Arial"_s, u"Size=10"_s}));
    EXPECT_EQ(state.view.parameters.current(), 0);
    EXPECT_EQ(state.view.sectionHint, QStringLiteral("There are [ 4 ] sections"));
    EXPECT_EQ(state.document.currentSection, QStringLiteral("Fonts"));
}

TEST_F(SectionEditing, CancelOrEmptyNameWritesAndLogsNothing)
{
    // The replies are a default one, which stands for Cancel, one with an empty name but a value,
    // and one with a name of blanks only. All three end before the question.
    const QList<InputReply> replies = {InputReply{}, InputReply{QString(), QStringLiteral("v")},
                                       InputReply{QStringLiteral("   "), QString()}};
    for (const InputReply& reply : replies) {
        selectSection(QStringLiteral("[Fonts]"));
        typeValue(QStringLiteral("typed"));
        prompts.input(reply);
        k.edit.addSection();

        EXPECT_EQ(boxes(), QStringList());
        EXPECT_EQ(readBytes(filePath), DemoIni);
        EXPECT_FALSE(QFileInfo::exists(logPath));
        EXPECT_EQ(state.view.sections.currentLine(), QStringLiteral("[Fonts]"));
        EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Title=Arial"_s, u"Size=10"_s}));
        EXPECT_EQ(state.view.parameters.current(), 0);
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
}

TEST_F(SectionEditing, NoStillRescansAndReselects)
{
    selectSection(QStringLiteral("[Fonts]"));
    // Another program adds a section meanwhile; the rescan shows it.
    const QByteArray changed = DemoIni + "[Extra]\nx=1\n";
    // The file changes after it was loaded. The [Extra] section has to survive on disk and appear
    // in the list, which shows that No rereads the file and writes nothing back from memory.
    writeBytes(filePath, changed);
    addSection(QStringLiteral("Printing"), Answer::No);

    EXPECT_EQ(readBytes(filePath), changed);
    EXPECT_FALSE(QFileInfo::exists(logPath));
    EXPECT_EQ(state.view.sections.lines(),
              (QStringList{u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s, u"[Extra]"_s}));
    EXPECT_EQ(state.view.sections.currentLine(), QStringLiteral("[Fonts]"));
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Title=Arial"_s, u"Size=10"_s}));
}

TEST_F(SectionEditing, AnExistingNameGetsTheCreatedLineWithoutASecondHeader)
{
    addSection(QStringLiteral("Fonts"), Answer::Yes);

    QByteArray expected = DemoIni;
    // The created line goes below the last key of the existing [Fonts], not to the end of the
    // file. The log still gets the same entry as for a new section.
    expected.replace("Size=10\n", "Size=10\n" + createdLine(u"Fonts"_s));
    EXPECT_EQ(readBytes(filePath), expected);
    EXPECT_EQ(logLines(),
              QStringList{logLine(QStringLiteral("+( %1 < %2 > Section )[Fonts]"), Stamp1040)});
    EXPECT_EQ(state.view.sections.lines(),
              (QStringList{u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s}));
}

TEST_F(SectionEditing, AddingASectionAgainKeepsOneCreatedLine)
{
    // Added on one day, added again on another: the note says when, once.
    addSection(QStringLiteral("Printing"), Answer::Yes);
    clock.setNow(QDateTime(QDate(1996, 3, 15), QTime(9, 0, 0), QTimeZone::utc()));
    // The lower-case name matches the existing [Printing], because section names are compared
    // without regard to case, so no second header appears.
    addSection(QStringLiteral("printing"), Answer::Yes);

    // The header and the note keep the spelling "Printing". Only the date differs, so the first
    // note was replaced and not joined by a second one.
    const QByteArray later = QByteArray(createdLine(u"Printing"_s)).replace("3/14/96", "3/15/96");
    EXPECT_EQ(readBytes(filePath), DemoIni + "[Printing]\n" + later);
    // Both additions are logged, although the file keeps one note.
    EXPECT_EQ(logLines().size(), 2);
    EXPECT_EQ(state.view.sections.lines(),
              (QStringList{u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s, u"[Printing]"_s}));
}

TEST_F(SectionEditing, SortedListShowsTheNewSectionInPlaceAndKeepsTheSelection)
{
    // The first argument sorts the sections, the second the parameters. The file is opened again
    // so that the lists are filled in the new order.
    setSorting(true, false);
    k.files.openActiveFile();
    ASSERT_EQ(state.view.sections.lines(),
              (QStringList{u"[Colors]"_s, u"[Empty]"_s, u"[Fonts]"_s}));
    selectSection(QStringLiteral("[Fonts]"));
    addSection(QStringLiteral("Apple"), Answer::Yes);

    EXPECT_EQ(state.view.sections.lines(),
              (QStringList{u"[Apple]"_s, u"[Colors]"_s, u"[Empty]"_s, u"[Fonts]"_s}));
    // [Fonts] moves from index 2 to index 3 when [Apple] appears at the top, so the selection must
    // be found again by its text and not by its old index.
    EXPECT_EQ(state.view.sections.currentLine(), QStringLiteral("[Fonts]"));
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Title=Arial"_s, u"Size=10"_s}));
    // The table has [Apple] last, where it was added to the file, while the sorted list shows it
    // first.
    EXPECT_EQ(tableSlots(), (QStringList{u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s, u"[Apple]"_s}));
}

TEST_F(SectionEditing, TheOldPositionServesWhenTheSelectedLineIsGone)
{
    selectSection(QStringLiteral("[Fonts]"));
    // Another program renames the selected section meanwhile.
    QByteArray changed = DemoIni;
    // The selected text "[Fonts]" no longer exists after the rescan, so the old index 1 is used
    // instead, and it now holds [Faces].
    writeBytes(filePath, changed.replace("[Fonts]", "[Faces]"));
    addSection(QStringLiteral("Printing"), Answer::No);

    EXPECT_EQ(state.view.sections.current(), 1);
    EXPECT_EQ(state.view.sections.currentLine(), QStringLiteral("[Faces]"));
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Title=Arial"_s, u"Size=10"_s}));
}

TEST_F(SectionEditing, RemoveLogsEveryKeyThenErasesAndSelectsTheFirstSection)
{
    selectSection(QStringLiteral("[Fonts]"));
    setNow(10, 47, 2);
    prompts.answer(Answer::Yes);
    k.edit.removeSection();

    EXPECT_EQ(boxes(), QStringList{QStringLiteral(
                           "Question YesNo DialogAnchor: Remove entire Section:[Fonts]?")});
    const QString stamp = QStringLiteral("3/14/96-10:47:02 AM UTC");
    // Each key gets its own line with the section name, all with the same stamp, so the log alone
    // tells what the section held.
    EXPECT_EQ(
        logLines(),
        (QStringList{logLine(QStringLiteral("-( %1 < %2 > Section )[Fonts]Title=Arial"), stamp),
                     logLine(QStringLiteral("-( %1 < %2 > Section )[Fonts]Size=10"), stamp)}));
    // The header and its keys are gone, while the comment at the top and a blank line between the
    // sections stay.
    EXPECT_EQ(readBytes(filePath),
              QByteArray("; demo\n[Colors]\nBorder=12\nShadow=8\n\n[Empty]\n"));

    EXPECT_EQ(state.view.sections.lines(), (QStringList{u"[Colors]"_s, u"[Empty]"_s}));
    EXPECT_EQ(tableSlots(), state.view.sections.lines());
    EXPECT_EQ(state.view.sections.current(), 0);
    // The saved index has to follow the selection to 0, since [Fonts] was at index 1 and that
    // place now belongs to [Empty].
    EXPECT_EQ(state.view.savedSectionIndex, 0);
    EXPECT_EQ(state.document.currentSection, QStringLiteral("Colors"));
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"Border=12"_s, u"Shadow=8"_s}));
    EXPECT_EQ(state.document.currentParameter, QStringLiteral("Border"));
    EXPECT_EQ(state.view.valueText, QStringLiteral("12"));
    EXPECT_EQ(state.view.header, (QStringList{u"SECTION :  Colors   "_s, u"PARAM :  Border"_s}));
    EXPECT_EQ(state.view.sectionHint, QStringLiteral("There are [ 2 ] sections"));
}

TEST_F(SectionEditing, RemovalLogsTheFileKeysInTheOrderTheListShows)
{
    // Keys with empty values are not listed, so not logged; the file is read as it stands.
    const QByteArray fonts = "[Fonts]\nTitle=Arial\nStyle=\nSize=10\n[Colors]\nBorder=12\n";
    // The log is deleted and the file written anew in each round, because the round before removed
    // [Fonts].
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "file order");
        QFile::remove(logPath);
        open(fonts);
        setSorting(false, sorted);
        // Weight=bold is added behind the program's back and must still be logged, so the keys
        // come from the file and not from the loaded list. Style= is erased along with the section
        // without a log line.
        writeBytes(filePath, QByteArray(fonts).replace("Size=10\n", "Size=10\nWeight=bold\n"));
        prompts.answer(Answer::Yes);
        k.edit.removeSection();

        const QString removed = QStringLiteral("-( %1 < %2 > Section )[Fonts]");
        const QStringList items =
            sorted ? QStringList{u"Size=10"_s, u"Title=Arial"_s, u"Weight=bold"_s}
                   : QStringList{u"Title=Arial"_s, u"Size=10"_s, u"Weight=bold"_s};
        QStringList expected;
        for (const QString& item : items)
            expected.append(logLine(removed, Stamp1040) + item);
        EXPECT_EQ(logLines(), expected);
        EXPECT_EQ(readBytes(filePath), QByteArray("[Colors]\nBorder=12\n"));
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
}

TEST_F(SectionEditing, RemovingAnEmptySectionLogsOneLineWithoutItem)
{
    selectSection(QStringLiteral("[Empty]"));
    prompts.answer(Answer::Yes);
    k.edit.removeSection();

    // With no keys there would be nothing to log, so one line with the bare section name records
    // the removal.
    EXPECT_EQ(logLines(),
              QStringList{logLine(QStringLiteral("-( %1 < %2 > Section )[Empty]"), Stamp1040)});
    EXPECT_EQ(readBytes(filePath), QByteArray(DemoIni).replace("[Empty]\n", ""));
    EXPECT_EQ(state.view.sections.lines(), (QStringList{u"[Colors]"_s, u"[Fonts]"_s}));
}

TEST_F(SectionEditing, NoOrNothingSelectedRemovesNothing)
{
    selectSection(QStringLiteral("[Fonts]"));
    prompts.answer(Answer::No);
    k.edit.removeSection();
    EXPECT_EQ(boxes().size(), 1);

    // An index of -1 means that no line is selected. The prompts are not cleared, so the count
    // staying at 1 shows that this second call asked nothing.
    state.view.sections.setCurrent(-1);
    k.edit.removeSection(); // not even asked
    EXPECT_EQ(boxes().size(), 1);

    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_FALSE(QFileInfo::exists(logPath));
    EXPECT_EQ(state.view.sections.lines(),
              (QStringList{u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s}));
}

TEST_F(SectionEditing, RemovingTheLastSectionLeavesBothListsEmpty)
{
    open("[Only]\nA=1\n");
    prompts.answer(Answer::Yes);
    k.edit.removeSection();

    // One answer is queued but two boxes appear: the information box has only Ok and needs no
    // scripted answer.
    EXPECT_EQ(
        boxes(),
        (QStringList{u"Question YesNo DialogAnchor: Remove entire Section:[Only]?"_s,
                     u"Information Ok Centred: File is empty !\n\nAdd Items or Delete it !"_s}));
    EXPECT_EQ(readBytes(filePath), QByteArray());
    EXPECT_EQ(logLines(),
              QStringList{logLine(QStringLiteral("-( %1 < %2 > Section )[Only]A=1"), Stamp1040)});
    // With no section left, the lists, the header and the value field must be emptied too, or they
    // would go on showing [Only] and A=1.
    EXPECT_TRUE(state.view.sections.isEmpty());
    EXPECT_TRUE(state.view.parameters.isEmpty());
    EXPECT_TRUE(state.view.header.isEmpty());
    EXPECT_EQ(state.view.valueText, QString());
}

TEST_F(SectionEditing, ALogThatCannotBeWrittenLeavesTheFile)
{
    state.settings.logFilePath = dir.file(QStringLiteral("missing/karven.log"));
    // The failed addition comes first and the removal second, with the same log path, so the four
    // boxes must come in that order: question and failure for each command.
    addSection(QStringLiteral("Printing"), Answer::Yes);
    selectSection(QStringLiteral("[Fonts]"));
    prompts.answer(Answer::Yes);
    k.edit.removeSection();

    EXPECT_EQ(boxes(),
              (QStringList{
                  u"Question YesNo DialogAnchor: Add Section: [Printing]?"_s,
                  changeLogFailure(state.settings.logFilePath, u"No such file or directory"_s),
                  u"Question YesNo DialogAnchor: Remove entire Section:[Fonts]?"_s,
                  changeLogFailure(state.settings.logFilePath, u"No such file or directory"_s)}));
    EXPECT_EQ(readBytes(filePath), DemoIni);
}

// A name that would change the file's structure is refused with the reason: nothing is logged
// or written, and the list is rescanned as after No. "A]B" would write a header that reads as
// section "A", whose restore from the log then erased the real [A].
TEST_F(SectionEditing, NamesThatWouldBreakTheFileAreRefused)
{
    struct Case
    {
        QString name;
        QString error;
    };
    // The question still shows the name as typed, and the refusal follows Yes. "Colors]B" is
    // chosen because its header would read as the existing [Colors]. The Cyrillic letter is
    // refused only because the file is Latin-1.
    const QList<Case> cases = {
        {u"Colors]B"_s, u"A section name cannot hold \"]\": Colors]B"_s},
        {u"A\nB"_s, u"A name or value cannot hold a line break"_s},
        {u"\u0436"_s, u"The file is Latin-1 text, which cannot hold \"\u0436\" (U+0436)"_s},
    };
    // Byte E9 before a line break is not valid UTF-8, which makes this a Latin-1 file, as the
    // third case needs.
    open("[Colors]\nBorder=\xe9\n"); // Latin-1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        prompts.clear();
        addSection(c.name, Answer::Yes);
        EXPECT_EQ(boxes(),
                  (QStringList{u"Question YesNo DialogAnchor: Add Section: ["_s + c.name + u"]?"_s,
                               u"Error Ok Centred: "_s + c.error + u'.'}));
        EXPECT_EQ(readBytes(filePath), QByteArray("[Colors]\nBorder=\xe9\n"));
        EXPECT_FALSE(QFileInfo::exists(logPath));
        EXPECT_EQ(state.view.sections.lines(), QStringList{u"[Colors]"_s});
        EXPECT_EQ(state.view.sections.currentLine(), u"[Colors]"_s);
    }
}

// A section without a name ("[]") is not erased: its keys could never be written back.
TEST_F(SectionEditing, ASectionWithoutANameIsNotErased)
{
    open("[]\nA=1\n[B]\nb=2\n");
    selectSection(QStringLiteral("[]"));
    // No answer is queued, because the refusal comes before the question that removal otherwise
    // asks.
    k.edit.removeSection();
    EXPECT_EQ(boxes(), QStringList{u"Error Ok Centred: A section without a name is not erased: "
                                   "no change could bring it back."_s});
    EXPECT_EQ(readBytes(filePath), QByteArray("[]\nA=1\n[B]\nb=2\n"));
    EXPECT_FALSE(QFileInfo::exists(logPath));
}

TEST_F(SectionEditing, SortingSectionsSwitchesTheListNotTheFile)
{
    // The lower-case alpha tells the sort orders apart: ignoring case gives alpha, Mid, Zeta,
    // while a plain byte order would put alpha last.
    const QByteArray ini = "[Zeta]\nb=2\na=1\n[alpha]\nk=v\n[Mid]\nm=1\n";
    setSorting(true, false);
    open(ini);
    ASSERT_EQ(state.view.sections.lines(), (QStringList{u"[alpha]"_s, u"[Mid]"_s, u"[Zeta]"_s}));
    const QStringList fileOrder = {u"[Zeta]"_s, u"[alpha]"_s, u"[Mid]"_s};
    // [Mid] is neither first in the file nor first when sorted, so the jump to the first section
    // is visible after the first switch.
    selectSection(QStringLiteral("[Mid]"));

    // The state expected after one switch. The section, parameters and value are those of the
    // first section in the order then shown.
    struct Shown
    {
        bool sorted;
        QStringList sections;
        QString section;
        QStringList parameters;
        QString parameter, value;
    };
    // Sorting is already on when the file is opened, so the first call turns it off, the second on
    // and the third off again.
    const QList<Shown> switches = {
        {false, fileOrder, u"Zeta"_s, {u"b=2"_s, u"a=1"_s}, u"b"_s, u"2"_s},
        {true, {u"[alpha]"_s, u"[Mid]"_s, u"[Zeta]"_s}, u"alpha"_s, {u"k=v"_s}, u"k"_s, u"v"_s},
        {false, fileOrder, u"Zeta"_s, {u"b=2"_s, u"a=1"_s}, u"b"_s, u"2"_s},
    };
    for (const Shown& s : switches) {
        SCOPED_TRACE(s.sorted ? "sorted" : "file order");
        k.edit.sortSections();
        EXPECT_EQ(state.view.sections.isSorted(), s.sorted);
        EXPECT_EQ(state.view.sections.lines(), s.sections);
        // The table must not follow the list. Its slots stay Zeta, alpha, Mid in all three rounds.
        EXPECT_EQ(tableSlots(), fileOrder);
        EXPECT_EQ(state.view.sections.current(), 0);
        EXPECT_EQ(state.document.currentSection, s.section);
        EXPECT_EQ(state.view.parameters.lines(), s.parameters);
        EXPECT_EQ(state.view.parameters.current(), 0);
        EXPECT_EQ(state.document.currentParameter, s.parameter);
        EXPECT_EQ(state.view.valueText, s.value);
        EXPECT_EQ(state.view.header, (QStringList{u"SECTION :  "_s + s.section + u"   "_s,
                                                  u"PARAM :  "_s + s.parameter}));
        EXPECT_EQ(state.view.sectionHint, QStringLiteral("There are [ 3 ] sections"));
        // For the unsorted list this gives "|[Zeta] has { 2 } parameters", and for the sorted one
        // "|[alpha] has { 1 } parameters".
        EXPECT_EQ(state.view.parameterHint, u"|"_s + s.sections.front() + u" has { "_s +
                                                QString::number(s.parameters.size()) +
                                                u" } parameters"_s);
        EXPECT_EQ(readBytes(filePath), ini);
    }
    EXPECT_FALSE(QFileInfo::exists(logPath));
    EXPECT_TRUE(prompts.events().isEmpty());
}

TEST_F(SectionEditing, SortingParametersKeepsTheSelectedSection)
{
    open("[Zeta]\nb=2\na=1\n[Mid]\nz=9\nm=1\nA=0\n");
    selectSection(QStringLiteral("[Mid]"));
    // The key m is selected to show that it is not kept: after the switch the first line is
    // current, A when sorted and z in file order. The section, unlike the key, stays [Mid].
    selectParameter(QStringLiteral("m"));

    k.edit.sortParameters();
    EXPECT_TRUE(state.view.parameters.isSorted());
    EXPECT_EQ(state.view.sections.currentLine(), QStringLiteral("[Mid]"));
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"A=0"_s, u"m=1"_s, u"z=9"_s}));
    EXPECT_EQ(state.document.currentParameter, QStringLiteral("A"));
    EXPECT_EQ(state.view.valueText, QStringLiteral("0"));
    EXPECT_EQ(state.view.header, (QStringList{u"SECTION :  Mid   "_s, u"PARAM :  A"_s}));

    // The second call goes back to file order z, m, A, which can no longer be derived from the
    // sorted lines alone.
    k.edit.sortParameters();
    EXPECT_FALSE(state.view.parameters.isSorted());
    EXPECT_EQ(state.view.sections.currentLine(), QStringLiteral("[Mid]"));
    EXPECT_EQ(state.view.parameters.lines(), (QStringList{u"z=9"_s, u"m=1"_s, u"A=0"_s}));
    EXPECT_EQ(state.document.currentParameter, QStringLiteral("z"));
    EXPECT_EQ(readBytes(filePath), QByteArray("[Zeta]\nb=2\na=1\n[Mid]\nz=9\nm=1\nA=0\n"));
}

} // namespace
