/*
 * Drives the file commands (open by path, choose in a dialog, reopen a recent file, reset) against
 * real files in a test folder and checks the state they leave. Dialogs and questions are answered
 * from a script, so a test queues its answers, and any stop or command for a progress step, before
 * it starts the command. Afterwards it compares the shown lists, the document fields, the recorded
 * prompts and, where files are written, the bytes on disk. Several tests load two files in turn,
 * because what the earlier load left behind is part of the rule under test. The load is also
 * followed as a loop of steps that can be stopped or overtaken.
 */
#include "commandsfixture.h"
#include "core/changelog.h"
#include "core/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::test;
using Kind = ScriptedPrompts::Event::Kind;

namespace {

// Compared as a whole with the shown message, so each line break counts. A file named .ini gets
// this warning when the scan finds no section, and that includes a new, empty one.
const QString BadIni =
    QStringLiteral("Bad INI File!\n\nNo Sections Found!\n\nEdit and fix using text editor!");

class FileCommandsTest : public CommandsTest
{
protected:
    // Runs before each test body, so a body changes the settings and the view of commands that
    // have already started, and does so before its first open.
    void SetUp() override { start(); }

    // With an empty path this text is what the window shows when no file is active; the stop and
    // reset tests spell that form out.
    QString caption(const QString& path) const
    {
        return QStringLiteral("KARVEN  -  Active File -> ") + path;
    }

    // Whatever the load shows besides the lists.
    struct View
    {
        QStringList sections, parameters, header;
        QString value;
        // The defaults describe an empty window: no lines, no header, no value and no current row,
        // -1 standing for none. Tests compare with View{} to say that nothing of a file is on
        // show, so a default changed here changes what they assert.
        int currentSection = -1, currentParameter = -1;
        friend bool operator==(const View&, const View&) = default;
        // GoogleTest finds this friend by argument-dependent lookup and uses it when a comparison
        // of two views fails. The lists go to the global PrintTo overload, and the rows come last,
        // as in "current 0/-1".
        friend void PrintTo(const View& v, std::ostream* os)
        {
            *os << "sections ";
            ::PrintTo(v.sections, os);
            *os << " parameters ";
            ::PrintTo(v.parameters, os);
            *os << " header ";
            ::PrintTo(v.header, os);
            *os << " value \"" << v.value.toStdString() << "\" current " << v.currentSection << '/'
                << v.currentParameter;
        }
    };
    View view()
    {
        // The result holds its own members, so it stays as it was when a later command changes the
        // state. The initialisers follow the declaration order of View; the two lists and the two
        // rows have the same types, so swapping them would still compile.
        const MainState& s = state();
        return View{
            s.view.sections.lines(), s.view.parameters.lines(), s.view.header,
            s.view.valueText,        s.view.sections.current(), s.view.parameters.current()};
    }
};

// ---- Loading ------------------------------------------------------------------------------

struct LoadCase
{
    const char* fixture;
    bool sorted;
    QStringList sections;   // as listed
    // Differs from the listed order when the list is sorted: crlf.ini lists Colors, Empty, Fonts
    // but fills the slots with Colors, Fonts, Empty.
    QStringList fileOrder;  // as read, the section table's slots
    ScanCounts counts;      // parameters, sections, blanks, comments
    QString section;        // the first listed section's name
    // Must hold at least one entry, since the test takes the first one to work out the header and
    // the value.
    QStringList parameters; // its parameter list
    friend void PrintTo(const LoadCase& c, std::ostream* os)
    {
        *os << c.fixture << (c.sorted ? " sorted" : " in file order");
    }
};

class Load : public FileCommandsTest, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(Load, ListsScansAndSelectsTheFirstSection)
{
    const LoadCase& t = GetParam();
    // The order is chosen before the load fills the list, because it decides which section comes
    // first and so which one gets selected.
    state().view.sections.setSorted(t.sorted);
    const QString path = copyFixture(QString::fromLatin1(t.fixture));

    open(path);

    EXPECT_TRUE(prompts.events().isEmpty());
    // The first entry gives both expected halves, split at its first "=": "formula=a=b+c" has the
    // key "formula" and the value "a=b+c".
    const QString firstParameter = t.parameters.first();
    // One comparison covers the whole visible result. The two zeros at the end say that the load
    // itself selects the first row of both lists, without a click.
    EXPECT_EQ(view(),
              (View{t.sections, t.parameters,
                    QStringList{QStringLiteral("SECTION :  ") + t.section + QStringLiteral("   "),
                                QStringLiteral("PARAM :  ") + keyOfEntry(firstParameter)},
                    valueOfEntry(firstParameter), 0, 0}));
    // The document holds bare names, "Colors" where the list shows "[Colors]". They have to agree
    // with the selected rows, so they are checked apart from the view.
    EXPECT_EQ(state().document.currentSection, t.section);
    EXPECT_EQ(state().document.currentParameter, keyOfEntry(firstParameter));
    EXPECT_EQ(state().view.pendingValue, valueOfEntry(firstParameter));
    EXPECT_EQ(state().document.scanCounts, t.counts);
    EXPECT_EQ(state().document.sectionCount, t.fileOrder.size());
    // Slots count from 1 while the list of expected names counts from 0, hence slot - 1. The table
    // keeps the file's order whether or not the visible list is sorted.
    for (int slot = 1; slot <= t.fileOrder.size(); ++slot)
        EXPECT_EQ(state().document.sectionTable.slot(slot), t.fileOrder[slot - 1])
            << "slot " << slot;
    // The slot after the last section reads as an empty string here because this is the first load
    // of the test; after a longer file it would still hold an old name.
    EXPECT_EQ(state().document.sectionTable.slot(int(t.fileOrder.size()) + 1), QString());
    EXPECT_EQ(state().view.caption, caption(path));
    EXPECT_EQ(state().view.sectionHint,
              QStringLiteral("There are [ %1 ] sections").arg(t.sections.size()));
    EXPECT_TRUE(state().view.fileCommandsEnabled);
    EXPECT_TRUE(state().view.checkFixEnabled);
    EXPECT_FALSE(state().view.listMouseDown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fixtures, Load, ::testing::Values(
    LoadCase{"crlf.ini", true,
             {u"[Colors]"_s, u"[Empty]"_s, u"[Fonts]"_s}, {u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s},
             ScanCounts{4, 3, 1, 1}, u"Colors"_s, {u"Border=12"_s, u"Shadow=8"_s}},
    LoadCase{"lf.ini", false,
             {u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s}, {u"[Colors]"_s, u"[Fonts]"_s, u"[Empty]"_s},
             ScanCounts{4, 3, 1, 1}, u"Colors"_s, {u"Border=12"_s, u"Shadow=8"_s}},
    // A "[" after blanks is a parameter line; the name ends at the first "]".
    LoadCase{"headers.ini", false,
             {u"[Main]"_s, u"[Trailing] ; a comment"_s, u"[Open"_s},
             {u"[Main]"_s, u"[Trailing] ; a comment"_s, u"[Open"_s},
             ScanCounts{5, 3, 0, 0}, u"Main"_s, {u"x=1"_s}},
    LoadCase{"headers.ini", true,
             {u"[Main]"_s, u"[Open"_s, u"[Trailing] ; a comment"_s},
             {u"[Main]"_s, u"[Trailing] ; a comment"_s, u"[Open"_s},
             ScanCounts{5, 3, 0, 0}, u"Main"_s, {u"x=1"_s}},
    LoadCase{"equals.ini", true, {u"[Expr]"_s}, {u"[Expr]"_s},
             ScanCounts{2, 1, 0, 0}, u"Expr"_s, {u"formula=a=b+c"_s, u"url=http://x/?q=1&r=2"_s}},
    LoadCase{"latin1.ini", true, {u"[Caf\u00e9]"_s}, {u"[Caf\u00e9]"_s},
             ScanCounts{2, 1, 0, 0}, u"Caf\u00e9"_s, {u"name=Cr\u00e8me br\u00fbl\u00e9e"_s, u"plain=1"_s}}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });
// clang-format on

TEST_F(FileCommandsTest, LoadLeavesTheParameterHintAlone)
{
    // A text that no load would produce, so any write to the hint during the load shows up.
    state().view.parameterHint = QStringLiteral("as it was");

    open(copyFixture(QStringLiteral("lf.ini")));

    EXPECT_EQ(state().view.parameterHint, QStringLiteral("as it was"));
}

TEST_F(FileCommandsTest, IniWithoutSectionsIsABadIniFile)
{
    open(copyFixture(QStringLiteral("nosections.ini")));

    // Two events in all, one of them the beep and one the message, leave no room for another
    // prompt. The check of the first event's kind then fixes the order: the beep comes before the
    // warning.
    EXPECT_EQ(prompts.events().size(), 2);
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_EQ(prompts.events().first().kind, Kind::Beep);
    EXPECT_EQ(prompts.messages(), (QList<Message>{Message{BadIni, Icon::Warning, Buttons::Ok}}));
    EXPECT_EQ(view(), View{});
    // The scan counts parameter lines even before any section header. Both lines are counted here
    // although the lists stay empty.
    EXPECT_EQ(state().document.scanCounts, (ScanCounts{2, 0, 0, 0}));
    EXPECT_EQ(state().view.sectionHint, QStringLiteral("There are [ 0 ] sections"));
    EXPECT_TRUE(state().view.fileCommandsEnabled);
}

TEST_F(FileCommandsTest, OtherFileWithoutSectionsAsksAboutTheProgramAndGivesNoWarning)
{
    // The same bytes under another name: the extension, not the content, decides between the
    // question asked here and the warning that an .ini file gets.
    const QString path = copyFixture(QStringLiteral("nosections.ini"), QStringLiteral("keys.txt"));
    prompts.answer(Answer::No);

    open(path);

    // A single event means that neither the beep nor the bad-file warning follows the question,
    // although no section was found.
    EXPECT_EQ(prompts.events().size(), 1);
    EXPECT_EQ(
        prompts.messages(),
        (QList<Message>{Message{path + QStringLiteral(" not INI file process using \nUNDEFINED?"),
                                Icon::Information, Buttons::YesNo}}));
    // Loading goes on either way.
    EXPECT_EQ(state().view.caption, caption(path));
    EXPECT_EQ(state().document.scanCounts, (ScanCounts{2, 0, 0, 0}));
    EXPECT_TRUE(state().view.statusText.isEmpty());
}

TEST_F(FileCommandsTest, OtherFileWithSectionsIsLoadedAfterTheQuestion)
{
    // Here the file does hold sections, which shows that a No answers just the question about the
    // program; the lists are filled as for an .ini file.
    const QString path = copyFixture(QStringLiteral("lf.ini"), QStringLiteral("settings.conf"));
    prompts.answer(Answer::No);

    open(path);

    EXPECT_EQ(prompts.texts(),
              QStringList{path + QStringLiteral(" not INI file process using \nUNDEFINED?")});
    EXPECT_EQ(state().view.sections.count(), 3);
    EXPECT_EQ(state().view.valueText, QStringLiteral("12"));
}

TEST_F(FileCommandsTest, YesStartsTheCustomProgramOnTheFile)
{
    const QString recorder = writeRecorder(dir, QStringLiteral("tools/recorder"));
    QDir().mkpath(dir.file(QStringLiteral("work")));
    // With a program set, its path takes the place of UNDEFINED in the question checked below.
    state().settings.editor.customProgram = recorder;
    state().settings.editor.programPath = dir.file(QStringLiteral("work"));
    state().settings.editor.programParameters = QStringLiteral("-v");
    const QString path = copyFixture(QStringLiteral("lf.ini"), QStringLiteral("notes.txt"));
    prompts.answer(Answer::Yes);

    open(path);

    // This test does not set waitForProgram, so it waits for the record itself before it reads it.
    // The ASSERT ends the test when the record never comes, as the later checks would have nothing
    // to compare.
    ASSERT_TRUE(waitForFile(recorder + QStringLiteral(".record")));
    // The record starts with the working directory, taken from programPath and compared in
    // canonical form. The arguments follow: the parameters first, then the file, which is the
    // order when paramsAfterFile is not set.
    EXPECT_EQ(recorded(recorder),
              (QStringList{QFileInfo(dir.file(QStringLiteral("work"))).canonicalFilePath(),
                           QStringLiteral("-v"), path}));
    EXPECT_EQ(state().view.statusText, QStringLiteral("Success"));
    EXPECT_EQ(prompts.texts(), QStringList{path + QStringLiteral(" not INI file process using \n") +
                                           recorder + u'?'});
    // Starting the program does not replace the load: the three sections are listed as well.
    EXPECT_EQ(state().view.sections.count(), 3);
}

TEST_F(FileCommandsTest, NoStartsNothing)
{
    const QString recorder = writeRecorder(dir, QStringLiteral("tools/recorder"));
    state().settings.editor.customProgram = recorder;
    state().settings.editor.waitForProgram = true; // a start would have recorded before returning
    prompts.answer(Answer::No);

    open(copyFixture(QStringLiteral("lf.ini"), QStringLiteral("notes.txt")));

    EXPECT_FALSE(QFileInfo::exists(recorder + QStringLiteral(".record")));
    EXPECT_TRUE(state().view.statusText.isEmpty());
}

TEST_F(FileCommandsTest, FirstSectionWithoutParametersBeepsAndShowsOnlyTheSection)
{
    // Beta comes first in the file, but the list is sorted unless a test says otherwise, so Alpha
    // is selected. Its one line, "blank=", has no value and is not listed as a parameter, which
    // leaves the section without an entry to select.
    const QString path = dir.write(QStringLiteral("gap.ini"), "[Beta]\nk=v\n[Alpha]\nblank=\n");

    open(path);

    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_EQ(prompts.events().size(), 1);
    // The header has one line instead of two, and the current parameter stays at -1 because there
    // is no row to select.
    EXPECT_EQ(view(), (View{{QStringLiteral("[Alpha]"), QStringLiteral("[Beta]")},
                            {},
                            {QStringLiteral("SECTION :  Alpha   ")},
                            QString(),
                            0,
                            -1}));
}

TEST_F(FileCommandsTest, MissingFileClearsTheListsAndNothingElse)
{
    const QString loaded = copyFixture(QStringLiteral("lf.ini"));
    // A file is loaded first so that there are lists to clear and older values that can be seen to
    // stay.
    open(loaded);

    open(dir.file(QStringLiteral("gone.ini")));

    EXPECT_TRUE(prompts.events().isEmpty());
    EXPECT_EQ(view(), View{});
    EXPECT_EQ(state().view.caption, caption(loaded));
    EXPECT_TRUE(state().view.fileCommandsEnabled);
    // These are still the counts of lf.ini: a file that cannot be found is never scanned, so the
    // numbers of the load before it remain.
    EXPECT_EQ(state().document.scanCounts, (ScanCounts{4, 3, 1, 1}));
}

TEST_F(FileCommandsTest, OpeningAgainRescansAndSelectsTheFirstSectionAgain)
{
    const QString path = copyFixture(QStringLiteral("lf.ini"));
    open(path);
    // In the sorted list, row 2 is [Fonts]. Moving the row is followed by selectSection(), which
    // brings the document's current section in line; the ASSERT makes sure the selection has left
    // the first row before the file is opened again.
    state().view.sections.setCurrent(2);
    c().browse.selectSection();
    ASSERT_EQ(state().document.currentSection, QStringLiteral("Fonts"));
    // The new section goes to the end of the file and also sorts last, so it is the fourth row and
    // the fourth slot, and the first row is still Colors.
    writeBytes(path, readBytes(path) + "[Zadded]\nnew=1\n");

    open(path);

    EXPECT_EQ(state().view.sections.current(), 0);
    EXPECT_EQ(state().document.currentSection, QStringLiteral("Colors"));
    EXPECT_EQ(state().view.header, (QStringList{QStringLiteral("SECTION :  Colors   "),
                                                QStringLiteral("PARAM :  Border")}));
    EXPECT_EQ(state().view.sections.count(), 4);
    EXPECT_EQ(state().document.sectionTable.slot(4), QStringLiteral("[Zadded]"));
}

// A load writes the slots it needs and does not clear the rest. After three sections and then one,
// slot 1 is new while slots 2 and 3 keep the names of the earlier file, so code that reads the
// table has to stop at sectionCount.
TEST_F(FileCommandsTest, ShorterFileLeavesTheHigherSlotsOfTheTable)
{
    open(copyFixture(QStringLiteral("lf.ini")));

    open(copyFixture(QStringLiteral("equals.ini")));

    EXPECT_EQ(state().document.sectionCount, 1);
    EXPECT_EQ(state().document.sectionTable.slot(1), QStringLiteral("[Expr]"));
    EXPECT_EQ(state().document.sectionTable.slot(2), QStringLiteral("[Fonts]"));
    EXPECT_EQ(state().document.sectionTable.slot(3), QStringLiteral("[Empty]"));
}

TEST_F(FileCommandsTest, BigFileListsEverySectionAndStoresTheFirstHundred)
{
    open(QStringLiteral(KARVEN_GENERATED_FIXTURES "/big.ini"));

    EXPECT_TRUE(prompts.events().isEmpty());
    // The list and the count go up to 1000 while the table ends at slot 100, so sectionCount can
    // be larger than the number of stored names. A loop over the table needs both limits.
    EXPECT_EQ(state().view.sections.count(), 1000);
    EXPECT_EQ(state().document.sectionCount, 1000);
    // 1000 sections with 99 parameters each make the 99000 counted lines.
    EXPECT_EQ(state().document.scanCounts, (ScanCounts{99000, 1000, 0, 0}));
    // Rows count from 0, so row 999 is the last of the 1000. The names carry leading zeros
    // ("[Section0100]"), which makes the sorted order the same as the file's order.
    EXPECT_EQ(state().view.sections.line(999), QStringLiteral("[Section1000]"));
    EXPECT_EQ(state().document.sectionTable.slot(100), QStringLiteral("[Section0100]"));
    EXPECT_EQ(state().document.sectionTable.slot(101), QString());
    EXPECT_EQ(state().view.sectionHint, QStringLiteral("There are [ 1000 ] sections"));
    EXPECT_EQ(state().view.parameters.count(), 99);
    EXPECT_EQ(state().view.valueText, QStringLiteral("value 1 of section 1"));
}

// ---- The load as a long loop ---------------------------------------------------------------

// Three sections of a few kilobytes each, of short lines: a section, keys, a blank and a
// comment each.
QByteArray blocks()
{
    // Each block has 4 bytes of header, 1000 times 4 bytes of "k=1" lines, 1 for the blank line
    // and 3 for the comment: 4008 bytes, and 12024 for the three. That is enough for three
    // progress reports, so a test can step in at the second one with the scan still under way.
    QByteArray bytes;
    for (const char* section : {"[A]\n", "[B]\n", "[C]\n"}) {
        bytes += section;
        for (int k = 0; k < 1000; ++k)
            bytes += "k=1\n";
        bytes += "\n;c\n";
    }
    return bytes;
}

TEST_F(FileCommandsTest, LoadReportsItsProgressEveryFewKilobytesAtLineEnds)
{
    const QByteArray bytes = blocks();
    open(dir.write(QStringLiteral("blocks.ini"), bytes));

    // One load makes one run. The size is asserted first because front() on an empty list would be
    // undefined.
    ASSERT_EQ(progress.runs().size(), 1);
    // Counted in bytes: each step at the end of a line, at least StepBytes after the last,
    // the last at the file's end.
    const ScriptedProgress::Run& run = progress.runs().front();
    // The announced total is the file's size in bytes, the same unit as the reported positions, so
    // the last report equals the total.
    EXPECT_EQ(run.steps, bytes.size());
    ASSERT_EQ(run.done.size(), 3);
    qint64 last = 0;
    for (const qint64 done : run.done) {
        // The last report is left out of the minimum distance: it comes at the end of the file,
        // however few bytes remain since the one before.
        if (done < bytes.size()) {
            EXPECT_GE(done - last, FileCommands::StepBytes);
        }
        // A position is a number of bytes already handled, so the last handled byte sits at done -
        // 1, and it has to be a newline: no step falls inside a line.
        EXPECT_EQ(bytes[done - 1], '\n');
        last = done;
    }
    EXPECT_EQ(run.done.back(), bytes.size());
    EXPECT_TRUE(run.ended);
    EXPECT_FALSE(run.stopped);
    EXPECT_EQ(state().view.sections.lines(), (QStringList{u"[A]"_s, u"[B]"_s, u"[C]"_s}));
    // Repeated keys are counted line by line: "k=1" appears 1000 times in each of the three
    // sections and gives 3000 parameters.
    EXPECT_EQ(state().document.scanCounts, (ScanCounts{3000, 3, 3, 3}));

    // A file smaller than a step reports once, at its end.
    open(dir.write(QStringLiteral("five.ini"), "[A]\nk=1\n\n;c\n[B]\n"));
    // 4 bytes for "[A]", 4 for "k=1", 1 for the blank line, 3 for ";c" and 4 for "[B]", each with
    // its newline, add up to 16.
    EXPECT_EQ(progress.runs().back().done, (QList<qint64>{16}));
}

TEST_F(FileCommandsTest, StoppedLoadLeavesNoFileActive)
{
    // Loading a complete file first means that the stopped load has something to take away;
    // otherwise an empty window would prove little.
    open(copyFixture(QStringLiteral("lf.ini")));
    const QString path = dir.write(QStringLiteral("blocks.ini"), blocks());
    // The second of three reports, so part of the file has been scanned and part has not when the
    // load is told to stop.
    progress.stopAtStep(2);

    open(path);

    const ScriptedProgress::Run& run = progress.runs().back();
    // No third report comes after the stop. The run still counts as ended, so the progress display
    // is closed on this way out too.
    EXPECT_EQ(run.done.size(), 2);
    EXPECT_TRUE(run.stopped);
    EXPECT_TRUE(run.ended);
    // Nothing of either file stays on show, and no command may write into the file.
    EXPECT_TRUE(state().document.activeFilePath.isEmpty());
    EXPECT_EQ(state().view.caption, QStringLiteral("KARVEN  -  Active File -> "));
    EXPECT_EQ(view(), View{});
    EXPECT_FALSE(state().view.fileCommandsEnabled);
    EXPECT_FALSE(prompts.busy());
    EXPECT_TRUE(prompts.events().isEmpty());
}

TEST_F(FileCommandsTest, CommandRunBetweenStepsOvertakesTheLoad)
{
    const QString first = dir.write(QStringLiteral("first.ini"), blocks());
    const QString second = copyFixture(QStringLiteral("lf.ini"));
    struct Case
    {
        const char* name;
        // Called from inside the first load, at one of its progress steps, so the command runs
        // nested within open(first) and has finished before that load continues.
        std::function<void()> between; // what runs while the load of "first" waits
        QString activeFile;            // afterwards
    };
    // The lambdas capture by reference. That works because they run during open(first) below,
    // while the paths and the fixture still exist.
    const Case cases[] = {
        {"another load", [&] { open(second); }, second},
        {"Reset", [&] { c().files.reset(); }, QString()},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // A new value is assigned to the same progress object, which drops the runs and hooks of
        // the case before. The first run in the list is then the load of "first", also when a
        // nested load adds a second one.
        ScriptedProgress fresh;
        progress = fresh;
        progress.atStep(2, t.between);

        open(first);

        // The first load stops at once and leaves what the later command made alone.
        EXPECT_EQ(progress.runs().front().done.size(), 2);
        // Both the overtaken load and the nested one have closed their runs; one left open would
        // keep this above 0.
        EXPECT_EQ(progress.running(), 0);
        EXPECT_EQ(state().document.activeFilePath, t.activeFile);
        if (t.activeFile.isEmpty()) {
            EXPECT_EQ(view(), View{});
            EXPECT_FALSE(state().view.fileCommandsEnabled);
        } else {
            EXPECT_EQ(state().view.caption, caption(second));
            EXPECT_EQ(state().view.sections.lines().front(), QStringLiteral("[Colors]"));
            // Without the early end, the first load would go on scanning and write its own name,
            // "[A]", into slot 1 over the one from the newer file.
            EXPECT_EQ(state().document.sectionTable.slot(1), QStringLiteral("[Colors]"));
        }
    }
    EXPECT_TRUE(prompts.events().isEmpty());
}

// ---- The busy cursor ----------------------------------------------------------------------

enum class LoadEnd
{
    Loaded,
    Missing,
    WithoutSections,  // beeps and warns
    BackupNotWritten, // the error box, then stops
    Stopped,          // the window closed during the scan
    OvertakenByALoad, // between two steps of the scan
    OvertakenByReset,
};

struct LoadEndCase
{
    LoadEnd end;
    // Also used as the test's name at the end of the suite, where GoogleTest wants unique names
    // made of letters, digits and underscores.
    const char* name;
    friend void PrintTo(const LoadEndCase& c, std::ostream* os) { *os << c.name; }
};

class LoadEnds : public FileCommandsTest, public ::testing::WithParamInterface<LoadEndCase>
{
};

// The hourglass a load shows while it reads and scans is gone however the load ends.
TEST_P(LoadEnds, WithTheNormalCursor)
{
    // Needed just when another load overtakes; it is made up front so that the lambda below can
    // refer to it for as long as open(path) runs.
    const QString ini = copyFixture(QStringLiteral("lf.ini"));
    // The default file is long enough to reach a second progress step, which the three cases that
    // act during the scan depend on. The cases for a missing file and for one without sections put
    // another path in its place.
    QString path = dir.write(QStringLiteral("blocks.ini"), blocks());
    switch (GetParam().end) {
    case LoadEnd::Loaded:
        break;
    case LoadEnd::Missing:
        path = dir.file(QStringLiteral("missing.ini"));
        break;
    case LoadEnd::WithoutSections:
        // A single comment line: the scan runs to the end and finds no section, so the load takes
        // the route with the beep and the warning.
        path = dir.write(QStringLiteral("comments.ini"), "; no section here\n");
        break;
    case LoadEnd::BackupNotWritten:
        state().settings.options.backups = true;
        // An ordinary file takes the name that the backup path uses as a folder. Nothing can be
        // created below it, whatever rights the user running the test has.
        writeBytes(dir.file(QStringLiteral("blocker")), "");
        prompts.fileName(dir.file(QStringLiteral("blocker/copy.bak")));
        break;
    case LoadEnd::Stopped:
        progress.stopAtStep(2);
        break;
    case LoadEnd::OvertakenByALoad:
        progress.atStep(2, [&] { open(ini); });
        break;
    case LoadEnd::OvertakenByReset:
        progress.atStep(2, [&] { c().files.reset(); });
        break;
    }

    open(path);

    // One check serves all the cases. A new way for a load to end needs its own enumerator, its
    // set-up in the switch and an entry in the list of values.
    EXPECT_FALSE(prompts.busy());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LoadEnds,
    ::testing::Values(LoadEndCase{LoadEnd::Loaded, "Loaded"},
                      LoadEndCase{LoadEnd::Missing, "Missing"},
                      LoadEndCase{LoadEnd::WithoutSections, "WithoutSections"},
                      LoadEndCase{LoadEnd::BackupNotWritten, "BackupNotWritten"},
                      LoadEndCase{LoadEnd::Stopped, "Stopped"},
                      LoadEndCase{LoadEnd::OvertakenByALoad, "OvertakenByALoad"},
                      LoadEndCase{LoadEnd::OvertakenByReset, "OvertakenByReset"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Backups ------------------------------------------------------------------------------

TEST_F(FileCommandsTest, BackupDialogProposesTheNameWithBak)
{
    state().settings.options.backups = true;
    // The dots in "my.dir" must not cut the path: "my.dir/app.ini" becomes "my.dir/app.bak" and
    // "my.dir/noext" becomes "my.dir/noext.bak".
    for (const QString& name : {QStringLiteral("plain/app.ini"), QStringLiteral("my.dir/app.ini"),
                                QStringLiteral("my.dir/noext")}) {
        SCOPED_TRACE(name.toStdString());
        // Removes the events of the name before, so that exactly one dialog is counted in each
        // pass.
        prompts.clear();
        const QString path = copyFixture(QStringLiteral("lf.ini"), name);
        if (!hasIniExtension(path))
            prompts.answer(Answer::No); // the question comes before the backup
        // No file name stands for a cancelled dialog. The request is recorded all the same, and
        // that is all this test needs.
        prompts.fileName(std::nullopt);

        open(path);

        QList<ScriptedPrompts::Event> dialogs;
        for (const ScriptedPrompts::Event& e : prompts.events()) {
            if (e.kind == Kind::SaveDialog)
                dialogs.append(e);
        }
        ASSERT_EQ(dialogs.size(), 1);
        const FileDialogRequest& r = dialogs.first().dialog;
        EXPECT_EQ(r.title, QStringLiteral("Make backup copy"));
        EXPECT_EQ(r.filter, QStringLiteral("Backup files *.BAK|*.BAK"));
        // The expected name is built from the file name alone, up to its first dot, and then
        // joined to the folder again, so dots in the folder have no part in it.
        EXPECT_EQ(r.fileName, QFileInfo(path).absolutePath() + u'/' +
                                  QFileInfo(path).fileName().section(u'.', 0, 0) +
                                  QStringLiteral(".bak"));
        EXPECT_EQ(r.folder, QFileInfo(path).absolutePath());
        EXPECT_EQ(prompts.problems(), QStringList());
    }
}

TEST_F(FileCommandsTest, BackupCancelledLoadsWithoutACopy)
{
    state().settings.options.backups = true;
    const QString path = copyFixture(QStringLiteral("crlf.ini"));
    prompts.fileName(std::nullopt);

    open(path);

    EXPECT_EQ(prompts.events().size(), 1);
    // The folder still holds the one INI file, so no copy was made under the proposed name either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("crlf.ini")});
    EXPECT_EQ(state().view.sections.count(), 3);
    EXPECT_EQ(state().view.valueText, QStringLiteral("12"));
}

TEST_F(FileCommandsTest, BackupChosenIsAByteIdenticalCopy)
{
    state().settings.options.backups = true;
    const QString path = copyFixture(QStringLiteral("latin1.ini"));
    const QString backup = dir.file(QStringLiteral("elsewhere/copy.BAK"));
    QDir().mkpath(QFileInfo(backup).absolutePath());
    // Being longer than the INI file, the old content would leave a tail behind if the copy were
    // written over it without replacing it entirely.
    writeBytes(backup, "an older copy that is longer than the file");
    prompts.fileName(backup);

    open(path);

    // Compared with the fixture in bytes: an accented letter that is one byte in Latin-1 would
    // become two if the copy were decoded and written again as UTF-8.
    EXPECT_EQ(readBytes(backup), readBytes(fixture(QStringLiteral("latin1.ini"))));
    EXPECT_EQ(prompts.messages(),
              (QList<Message>{Message{QStringLiteral("Backup file created!")}}));
    EXPECT_EQ(state().view.sections.count(), 1);
    EXPECT_EQ(state().view.valueText, QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e"));
}

TEST_F(FileCommandsTest, BackupOfAPrivateFileIsPrivateToo)
{
    state().settings.options.backups = true;
    // With this mask a newly created file commonly gets mode 0644, so owner-only rights on the
    // backup must come from the original file and not from the mask of whoever runs the test. The
    // mask belongs to the whole process, so the old one is put back after the load.
    const mode_t before = ::umask(022);
    const QString path = copyFixture(QStringLiteral("crlf.ini"));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    const QString backup = dir.file(QStringLiteral("crlf.bak"));
    prompts.fileName(backup);

    open(path);

    ::umask(before);
    EXPECT_EQ(QFile::permissions(backup), QFile::permissions(path));
    EXPECT_EQ(readBytes(backup), readBytes(path));
}

// Someone who may write the folder plants a link at the backup's name: the copy takes the
// name, and the link's target keeps its bytes and its mode.
TEST_F(FileCommandsTest, BackupReplacesALinkPlantedAtItsNameNeverWritesThroughIt)
{
    state().settings.options.backups = true;
    const QString path = copyFixture(QStringLiteral("crlf.ini"));
    const QString secret = dir.write(QStringLiteral("secret.txt"), "private\n");
    // Rights of the owner alone, so that a copy that passed its mode on to the link's target would
    // be noticed as well as one that passed on its bytes.
    ASSERT_TRUE(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
    const QString backup = dir.file(QStringLiteral("crlf.bak"));
    ASSERT_TRUE(QFile::link(secret, backup));
    prompts.fileName(backup);

    open(path);

    EXPECT_EQ(readBytes(secret), QByteArray("private\n"));
    EXPECT_EQ(permissionBits(secret), 0600u);
    // The name now belongs to an ordinary file. If the copy had gone through the link, the link
    // would still be here and secret.txt would hold the INI file's bytes.
    EXPECT_FALSE(QFileInfo(backup).isSymLink());
    EXPECT_EQ(readBytes(backup), readBytes(path));
    EXPECT_EQ(QFile::permissions(backup), QFile::permissions(path));
}

TEST_F(FileCommandsTest, BackupThatCannotBeWrittenStopsTheLoad)
{
    state().settings.options.backups = true;
    const QString path = copyFixture(QStringLiteral("lf.ini"));
    writeBytes(dir.file(QStringLiteral("blocker")), "");
    prompts.fileName(dir.file(QStringLiteral("blocker/copy.bak")));

    open(path);

    const QList<Message> shown = prompts.messages();
    // The one message is the error box, so the note that a backup was created did not appear.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().icon, Icon::Error);
    // Only the form of the text is checked, as the reason given inside it may differ between
    // systems.
    EXPECT_TRUE(shown.first().text.endsWith(u'.'));
    // The backup comes before the lists are filled. When it fails the load ends there, so a file
    // is not opened for editing without the copy that was asked for.
    EXPECT_TRUE(state().view.sections.isEmpty());
    // What was set before the failure stays.
    EXPECT_EQ(state().view.caption, caption(path));
    EXPECT_TRUE(state().view.fileCommandsEnabled);
}

// ---- The Open command ---------------------------------------------------------------------

TEST_F(FileCommandsTest, OpenDialogRequest)
{
    // The dialog is cancelled at once; what is checked is the request that was made to it.
    prompts.fileName(std::nullopt);

    c().files.chooseAndOpen();

    ASSERT_EQ(prompts.events().size(), 1);
    const ScriptedPrompts::Event& e = prompts.events().first();
    EXPECT_EQ(e.kind, Kind::OpenDialog);
    EXPECT_EQ(e.dialog.title, QStringLiteral("Initialization Files"));
    // Descriptions and patterns alternate, separated by "|": two filters, each with its own
    // pattern.
    EXPECT_EQ(e.dialog.filter,
              QStringLiteral("Windows INI Files (*.ini)|*.ini|All Files (*.*)|*.*"));
    EXPECT_EQ(e.dialog.defaultSuffix, QStringLiteral("ini"));
    // Without an active file, the current folder, as every desktop program starts.
    EXPECT_EQ(e.dialog.folder, QDir::currentPath());
    // The dialog accepts a name that does not exist yet once the user agrees, which is the route
    // to a newly created file.
    EXPECT_TRUE(e.dialog.confirmCreate);
}

TEST_F(FileCommandsTest, OpenDialogStartsInTheActiveFilesFolder)
{
    QDir(dir.path()).mkdir(u"elsewhere"_s);
    const QString shown = dir.write(u"elsewhere/shown.ini"_s, "[A]\nk=1\n");
    open(shown);
    // Forgets what the first open recorded, so the dialog is the single event left to look at.
    prompts.clear();
    prompts.fileName(std::nullopt);
    c().files.chooseAndOpen();
    ASSERT_EQ(prompts.events().size(), 1);
    EXPECT_EQ(prompts.events().first().dialog.folder, dir.path() + u"/elsewhere"_s);
}

TEST_F(FileCommandsTest, AFileHoldingNulBytesIsSaidAndNoNulReachesTheLog)
{
    // The length is given because a NUL inside the text would end it early: 7 bytes for "[Data]",
    // 8 for the key line with its NUL and 8 for "other=1", newlines included, make 23.
    const QByteArray bytes("[Data]\nkey=a\0b\nother=1\n", 23);
    const QString path = dir.write(u"image.ini"_s, bytes);
    state().settings.options.logComments = false;
    open(path);
    EXPECT_EQ(prompts.messages(),
              (QList<Message>{Message{path + u"\n\nholds NUL bytes, which no INI file holds.\n\n"
                                             "A change of a line that holds one is refused: the "
                                             "change log cannot hold it."_s,
                                      Icon::Warning, Buttons::Ok}}));
    // The warning does not end the load; the section is listed and its other lines can still be
    // changed.
    EXPECT_EQ(state().view.sections.lines(), QStringList{u"[Data]"_s});
    // Follows the steps of a user: pick a row, let the browser take it over, type a value, then
    // post. Clearing the prompts first limits the later look at the texts to this one post, and
    // the answer has to be queued before post() asks.
    auto post = [this](int row, const QString& value) {
        prompts.clear();
        state().view.parameters.setCurrent(row);
        c().browse.parameterKeyed();
        c().browse.valueEdited(value);
        prompts.answer(Answer::Yes);
        c().edit.post();
    };
    auto logged = [this] {
        QStringList lines;
        (void)readLogLines(state().settings.logFilePath, lines);
        return lines;
    };

    // The value that holds the NUL would be logged as the prior value: refused, with the
    // reason; file and log stay as they were.
    post(0, u"2"_s);
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_EQ(logged(), QStringList());
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_TRUE(prompts.texts().back().contains(u"cannot hold a NUL byte"_s))
        << prompts.texts().back().toStdString();

    // Another key changes, and the NUL stays where it was.
    post(1, u"2"_s);
    // "other=1" and "other=2" have the same length, so the file is still 23 bytes long and every
    // byte but that digit is as before.
    EXPECT_EQ(readBytes(path), QByteArray("[Data]\nkey=a\0b\nother=2\n", 23));
    ASSERT_EQ(logged().size(), 1);
    // The log keeps the entry as it was before the change, "other=1" behind its section. This is
    // why a line with a NUL cannot be changed: its old text would have to go into the log.
    EXPECT_TRUE(logged().front().endsWith(u"[Data]other=1"_s));
}

TEST_F(FileCommandsTest, OpenCancelledChangesNothing)
{
    const QString loaded = copyFixture(QStringLiteral("lf.ini"));
    open(loaded);
    // A copy taken before the command, so that the entries can be compared with those found
    // afterwards.
    const RecentFiles before = state().settings.recentFiles;
    prompts.fileName(std::nullopt);

    c().files.chooseAndOpen();

    EXPECT_EQ(prompts.events().size(), 1);
    EXPECT_EQ(state().document.activeFilePath, loaded);
    EXPECT_EQ(state().view.sections.count(), 3);
    EXPECT_EQ(state().settings.recentFiles.entries(), before.entries());
}

TEST_F(FileCommandsTest, OpenLoadsTheChosenFileAndPutsItFirstInRecentFiles)
{
    // The list is full with four entries. Putting the chosen file first moves the others down by
    // one, and the last, "/x/d.ini", drops out.
    state().settings.recentFiles =
        RecentFiles({QStringLiteral("/x/a.ini"), QStringLiteral("/x/b.ini"),
                     QStringLiteral("/x/c.ini"), QStringLiteral("/x/d.ini")});
    const QString path = copyFixture(QStringLiteral("equals.ini"));
    prompts.fileName(path);

    c().files.chooseAndOpen();

    EXPECT_EQ(prompts.events().size(), 1);
    EXPECT_EQ(state().document.activeFilePath, path);
    EXPECT_EQ(state().view.caption, caption(path));
    EXPECT_EQ(state().view.valueText, QStringLiteral("a=b+c"));
    EXPECT_EQ(state().settings.recentFiles.entries(),
              (QStringList{path, QStringLiteral("/x/a.ini"), QStringLiteral("/x/b.ini"),
                           QStringLiteral("/x/c.ini")}));
}

TEST_F(FileCommandsTest, OpenCreatesANewFileEmptyAndLoadsIt)
{
    const QString path = dir.file(QStringLiteral("new.ini"));
    prompts.fileName(path);

    c().files.chooseAndOpen();

    EXPECT_TRUE(QFileInfo(path).isFile());
    // The file is really on the disk, with no bytes in it, before it is loaded; the load then
    // treats it as an .ini file without sections.
    EXPECT_EQ(readBytes(path), QByteArray());
    EXPECT_EQ(state().document.activeFilePath, path);
    EXPECT_EQ(state().view.caption, caption(path));
    // An empty INI file has no section.
    EXPECT_EQ(prompts.messages(), (QList<Message>{Message{BadIni, Icon::Warning, Buttons::Ok}}));
    // The warning does not keep the new file out of the recent files.
    EXPECT_EQ(state().settings.recentFiles.entry(0), path);
}

// A FIFO (opening it would wait for a writer), a device, or a name that lost bytes to
// decoding (it would make another file) is refused with what it is, whether chosen in the
// dialog or from the recent files; before, nothing happened, or a file of the wrong name was made.
TEST_F(FileCommandsTest, WhatIsNoFileIsRefusedForWhatItIs)
{
    const QString loaded = copyFixture(QStringLiteral("lf.ini"));
    open(loaded);
    const QString fifo = dir.file(QStringLiteral("pipe.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = dir.file(QStringLiteral("zero.ini"));
    // A link with an .ini name whose target is a device: the kind is judged by what the link leads
    // to. Reading it as a file would never reach an end.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    // What Qt's file dialog makes of a name that holds the byte 0xE9.
    const QString lost = dir.file(QStringLiteral("caf\uFFFD.ini"));
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        {fifo, QStringLiteral("Not a regular file (a FIFO)")},
        {device, QStringLiteral("Not a regular file (a character device)")},
        {lost, QStringLiteral("The path holds U+FFFD, the mark of bytes lost in decoding")},
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.path.toStdString());
        for (const bool recent : {false, true}) {
            // Each pass starts from the loaded file again, because a refused recent file empties
            // the lists and the dialog pass expects to find its three sections.
            open(loaded);
            prompts.clear();
            if (recent) {
                state().settings.recentFiles = RecentFiles({file.path});
                c().files.openRecent(0);
            } else {
                prompts.fileName(file.path);
                c().files.chooseAndOpen();
            }
            // The word tells the two routes apart: the dialog's choice fails when it is opened, a
            // recent file when the load reads it.
            const QString verb = recent ? QStringLiteral("read ") : QStringLiteral("open ");
            EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Unable to ") + verb + file.path +
                                                   QStringLiteral(": ") + file.reason + u'.'});
            // A recent file is the active one before it is read, as a missing one is; the
            // dialog's choice never becomes it.
            EXPECT_EQ(state().view.sections.count(), recent ? 0 : 3);
        }
    }
    // The dialog route creates files that do not exist, so this shows that the name with the
    // replacement character was refused before that step.
    EXPECT_FALSE(QFileInfo::exists(lost));
}

TEST_F(FileCommandsTest, OpenOnAnotherFileAsksAndKeepsTheFileShownBefore)
{
    const QString loaded = copyFixture(QStringLiteral("lf.ini"));
    // Loaded through the dialog so that the file also enters the recent files, where it is
    // expected in second place at the end.
    prompts.fileName(loaded);
    c().files.chooseAndOpen();
    prompts.clear();
    const QString other = copyFixture(QStringLiteral("equals.ini"), QStringLiteral("readme.txt"));
    prompts.fileName(other).answer(Answer::No);

    c().files.chooseAndOpen();

    EXPECT_EQ(prompts.messages(),
              (QList<Message>{
                  Message{other + QStringLiteral(" not INI file process with program\nUNDEFINED?"),
                          Icon::Information, Buttons::YesNo}}));
    // Here the routes differ: a load by path fills the lists after this question, while a file
    // chosen in the dialog that is not an .ini file does not become the active one.
    EXPECT_EQ(state().document.activeFilePath, loaded);
    EXPECT_EQ(state().view.caption, caption(loaded));
    EXPECT_EQ(state().view.sections.lines(),
              (QStringList{QStringLiteral("[Colors]"), QStringLiteral("[Empty]"),
                           QStringLiteral("[Fonts]")}));
    EXPECT_EQ(state().view.valueText, QStringLiteral("12"));
    // The other file comes first even though it was neither loaded nor handed to a program. Unused
    // entries read as empty strings, up to four.
    EXPECT_EQ(state().settings.recentFiles.entries(),
              (QStringList{other, loaded, QString(), QString()}));
    EXPECT_TRUE(state().view.statusText.isEmpty());
}

TEST_F(FileCommandsTest, OpenOnAnotherFileStartsTheCustomProgramOnYes)
{
    const QString recorder = writeRecorder(dir, QStringLiteral("tools/recorder"));
    state().settings.editor.customProgram = recorder;
    state().settings.editor.programParameters = QStringLiteral("-a -b");
    // Turns the order of the arguments round: the file comes first, then "-a" and "-b", which were
    // split at the space.
    state().settings.editor.paramsAfterFile = true;
    // The command returns after the program has ended, so the record can be read straight away
    // without waiting for it.
    state().settings.editor.waitForProgram = true;
    const QString other = copyFixture(QStringLiteral("equals.ini"), QStringLiteral("readme.txt"));
    prompts.fileName(other).answer(Answer::Yes);

    c().files.chooseAndOpen();

    // The first entry is the working directory, which this test does not set, so mid(1) skips it
    // and leaves the arguments.
    EXPECT_EQ(recorded(recorder).mid(1),
              (QStringList{other, QStringLiteral("-a"), QStringLiteral("-b")}));
    EXPECT_EQ(state().view.statusText, QStringLiteral("Success"));
    EXPECT_TRUE(state().document.activeFilePath.isEmpty());
    EXPECT_TRUE(state().view.sections.isEmpty());
    EXPECT_EQ(state().settings.recentFiles.entry(0), other);
}

// ---- Recent files and Reset ---------------------------------------------------------------

TEST_F(FileCommandsTest, OpenRecentLoadsTheEntryAndMovesItToTheFront)
{
    const QString a = copyFixture(QStringLiteral("lf.ini"));
    const QString b = copyFixture(QStringLiteral("equals.ini"));
    const QString gone = dir.file(QStringLiteral("gone.ini"));
    state().settings.recentFiles = RecentFiles({a, gone, b});

    // Entry 2, counted from 0, is b. It moves to the front and the two before it slide down, which
    // gives b, a, gone and puts the missing file at index 2 for the next call.
    c().files.openRecent(2);
    EXPECT_EQ(state().document.activeFilePath, b);
    EXPECT_EQ(state().view.valueText, QStringLiteral("a=b+c"));
    EXPECT_EQ(state().settings.recentFiles.entries(), (QStringList{b, a, gone, QString()}));

    // A path that no longer exists empties the lists and still moves to the front.
    c().files.openRecent(2);
    EXPECT_EQ(state().document.activeFilePath, gone);
    EXPECT_TRUE(state().view.sections.isEmpty());
    // The missing file is now the active one, but the caption still names b: the caption changes
    // later in a load than the path does.
    EXPECT_EQ(state().view.caption, caption(b));
    EXPECT_EQ(state().settings.recentFiles.entries(), (QStringList{gone, b, a, QString()}));

    // An empty entry does nothing.
    c().files.openRecent(3);
    EXPECT_EQ(state().document.activeFilePath, gone);
    EXPECT_EQ(state().settings.recentFiles.entries(), (QStringList{gone, b, a, QString()}));
    EXPECT_TRUE(prompts.events().isEmpty());
}

TEST_F(FileCommandsTest, ResetReturnsToTheStateWithoutAFile)
{
    const QString path = copyFixture(QStringLiteral("lf.ini"));
    open(path);
    // A report is put on show first, since a load does not make one and reset has to take it away
    // together with the file.
    state().view.report = QStringList{QStringLiteral("a report line")};
    state().view.reportVisible = true;
    const QStringList recent = state().settings.recentFiles.entries();
    // Set after the load, so that the load does not ask for a backup, and switched on so that a
    // reset that touched the settings would show.
    state().settings.options.backups = true;

    c().files.reset();

    EXPECT_TRUE(state().document.activeFilePath.isEmpty());
    EXPECT_EQ(state().view.caption, QStringLiteral("KARVEN  -  Active File -> "));
    EXPECT_EQ(view(), View{});
    EXPECT_TRUE(state().view.pendingValue.isEmpty());
    EXPECT_FALSE(state().view.fileCommandsEnabled);
    // The two flags part here: the commands that need a file are switched off, while the
    // check-and-fix command stays available without one.
    EXPECT_TRUE(state().view.checkFixEnabled);
    EXPECT_TRUE(state().view.report.isEmpty());
    EXPECT_FALSE(state().view.reportVisible);
    // Settings and the recent files are untouched.
    EXPECT_TRUE(state().settings.options.backups);
    EXPECT_EQ(state().settings.recentFiles.entries(), recent);
    EXPECT_TRUE(prompts.events().isEmpty());
}

} // namespace
