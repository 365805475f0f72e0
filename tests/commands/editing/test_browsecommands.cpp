/*
 * Plays the mouse events of a section list and a parameter list into the browse commands and
 * compares the resulting view and document state. The commands take no row: a test sets the list's
 * current row in the state, then calls press, drag or release. A left press on a section empties
 * the parameter side and the release fills it, while a press on a parameter shows its value at
 * once; view.listMouseDown carries the held button between calls. Recorded prompts show whether a
 * step was silent. The last tests rescan the sections and evaluate the popup rules on that state.
 */
#include "commands/view/popuprules.h"
#include "commandsfixture.h"

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::test;
using Kind = ScriptedPrompts::Event::Kind;

namespace {

// Sorted, the sections list as [Colors], [Expr], [Trailing] ; note, [Unset].
const QByteArray Browse = "[Colors]\n"
                          "Border=12\n"
                          "Shadow=8\n"
                          "[Unset]\n"
                          "a=\n"
                          "b=  \n"
                          "[Expr]\n"
                          "formula=a=b+c\n"
                          "url=http://x/?q=1&r=2\n"
                          "last=z\n"
                          "[Trailing] ; note\n"
                          "t=1\n";

// Fixture with the file above already open. Its helpers stand in for the list control, so each one
// sets the current row before it calls a command.
class BrowseTest : public CommandsTest
{
protected:
    // The tests compare the whole list of prompt events, so a prompt raised by the load would be
    // counted as theirs. The ASSERT stops such a test before its body runs.
    void SetUp() override
    {
        start();
        open(dir.write(QStringLiteral("browse.ini"), Browse));
        ASSERT_TRUE(prompts.events().isEmpty());
    }

    BrowseCommands& browse() { return c().browse; }

    // A left click on a section entry, as the list control delivers it: the selection
    // moves to the entry under the mouse, then the press and the release arrive.
    void clickSection(int row)
    {
        // The row has to be set before the press, because sectionPressed() gets the button alone
        // and the commands look up the entry in the state.
        state().view.sections.setCurrent(row);
        browse().sectionPressed(MouseButton::Left);
        browse().sectionReleased();
    }
    // Leaves the button down: there is no release here, so listMouseDown stays set and a following
    // dragParameterTo() counts as a drag. Tests that need the button up call parameterReleased()
    // themselves.
    void pressParameter(int row)
    {
        state().view.parameters.setCurrent(row);
        browse().parameterPressed(MouseButton::Left);
    }
    // The mouse moves over the entry with the left button held.
    void dragParameterTo(int row)
    {
        // Moving the current row does not change the shown value by itself. parameterDragged()
        // does that, and only while an earlier left press still holds the list.
        state().view.parameters.setCurrent(row);
        browse().parameterDragged();
    }

    // Looks the row up by its text because the list is sorted and file order does not give the
    // row: "[Unset]" is the second section of the file but sits in row 3. Gives -1 when the line
    // is not listed.
    int rowOf(const QString& sectionLine) const
    {
        return int(commands->state.view.sections.lines().indexOf(sectionLine));
    }
};

// ---- Sections -----------------------------------------------------------------------------

struct SectionCase
{
    // The whole list entry, including anything after the closing bracket; rowOf() needs this form.
    const char* line;
    // The part between the brackets, which becomes document.currentSection: "[Trailing] ; note"
    // gives "Trailing".
    const char* name;
    // The expected entries in file order, since the parameter list is not sorted here. Keys with
    // an empty value are left out.
    QStringList parameters;
    // The value of the first listed parameter, because loading a section selects row 0. Empty when
    // nothing is listed.
    const char* value;
    // GoogleTest finds this overload by argument type and prints the section line in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.line; }
};

class SelectSection : public BrowseTest, public ::testing::WithParamInterface<SectionCase>
{
};

// Runs once per SectionCase and follows one full click: the lists, the header, the hint and the
// value box must all agree on the section and its first parameter.
TEST_P(SelectSection, FillsTheParameterSide)
{
    const SectionCase& t = GetParam();
    const int row = rowOf(QString::fromUtf8(t.line));
    // A row of -1 would clear the selection, and the checks below would then fail for a reason
    // that has nothing to do with the section's contents.
    ASSERT_GE(row, 0);

    clickSection(row);

    EXPECT_TRUE(prompts.events().isEmpty());
    EXPECT_EQ(state().document.currentSection, QString::fromUtf8(t.name));
    EXPECT_EQ(state().view.parameters.lines(), t.parameters);
    EXPECT_FALSE(state().view.listMouseDown);
    // The number counts listed entries, not keys in the file: [Colors] gives "|[Colors] has { 2 }
    // parameters", while [Unset], with two keys that have no value, gives { 0 }.
    EXPECT_EQ(state().view.parameterHint, u"|"_s + QString::fromUtf8(t.line) + u" has { "_s +
                                              QString::number(t.parameters.size()) +
                                              u" } parameters"_s);
    // The header is a list of one or two texts. For [Colors] it is "SECTION :  Colors   " with
    // three trailing spaces, then "PARAM :  Border".
    QStringList header{QStringLiteral("SECTION :  ") + QString::fromUtf8(t.name) +
                       QStringLiteral("   ")};
    // With nothing to select, the current row is -1, the header keeps its section text alone and
    // the value box is empty.
    if (t.parameters.isEmpty()) {
        EXPECT_EQ(state().view.parameters.current(), -1);
    } else {
        EXPECT_EQ(state().view.parameters.current(), 0);
        header.append(QStringLiteral("PARAM :  ") + keyOfEntry(t.parameters.first()));
        EXPECT_EQ(state().document.currentParameter, keyOfEntry(t.parameters.first()));
    }
    EXPECT_EQ(state().view.header, header);
    EXPECT_EQ(state().view.valueText, QString::fromUtf8(t.value));
    // The pending value must start out equal to the shown text, so that loading a section does not
    // leave the value of the previous one pending.
    EXPECT_EQ(state().view.pendingValue, QString::fromUtf8(t.value));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sections, SelectSection, ::testing::Values(
    SectionCase{"[Colors]", "Colors", {u"Border=12"_s, u"Shadow=8"_s}, "12"},
    // Keys whose values are all empty list nothing.
    SectionCase{"[Unset]", "Unset", {}, ""},
    // The value is everything after the first "=".
    SectionCase{"[Expr]", "Expr", {u"formula=a=b+c"_s, u"url=http://x/?q=1&r=2"_s, u"last=z"_s}, "a=b+c"},
    // The name ends at the first "]": the comment after it is no part of it.
    SectionCase{"[Trailing] ; note", "Trailing", {u"t=1"_s}, "1"}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });
// clang-format on

// A section line is the file's text, shown as it stands: chained arg() made "[a%1b]" with two
// keys into "[a2b] has { %2 } parameters".
TEST_F(BrowseTest, TextFromTheFileIsNeverTakenAsAFormat)
{
    // The bytes C2 B9 are UTF-8 for the superscript one, a character whose Unicode digit value is
    // 1, so a search for "%1" that goes by digit value could match it too. The space after B9 also
    // ends the hex escape.
    open(dir.write(u"format.ini"_s, "[a%1b]\nx=1\ny=2\n[%\xC2\xB9 %2 %L1]\nz=1\n"));
    const struct
    {
        QString line;
        int parameters;
    } cases[] = {{u"[a%1b]"_s, 2}, {u"[%\u00B9 %2 %L1]"_s, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        clickSection(rowOf(c.line));
        // The expected text is joined with + for the same reason: building it with arg() would
        // alter the percent signs that the test is about.
        EXPECT_EQ(state().view.parameterHint, u"|"_s + c.line + u" has { "_s +
                                                  QString::number(c.parameters) +
                                                  u" } parameters"_s);
    }
    EXPECT_TRUE(prompts.events().isEmpty());
}

// File order is formula, url, last; sorted, url moves behind last. The first entry is formula
// either way, so the value box shows "a=b+c" as it does unsorted.
TEST_F(BrowseTest, SortedParameterListShowsTheSectionSorted)
{
    state().view.parameters.setSorted(true);

    clickSection(rowOf(QStringLiteral("[Expr]")));

    EXPECT_EQ(state().view.parameters.lines(),
              (QStringList{QStringLiteral("formula=a=b+c"), QStringLiteral("last=z"),
                           QStringLiteral("url=http://x/?q=1&r=2")}));
    EXPECT_EQ(state().view.valueText, QStringLiteral("a=b+c"));
}

// Splits the click into its halves. Between them the header, the value and the parameter list are
// all empty, so nothing of the former section can be seen or picked while the button is down.
TEST_F(BrowseTest, SectionPressEmptiesTheParameterSideUntilTheRelease)
{
    state().view.sections.setCurrent(rowOf(QStringLiteral("[Expr]")));

    browse().sectionPressed(MouseButton::Left);

    EXPECT_TRUE(state().view.listMouseDown);
    EXPECT_TRUE(state().view.parameters.isEmpty());
    EXPECT_TRUE(state().view.header.isEmpty());
    EXPECT_TRUE(state().view.valueText.isEmpty());
    // A move with the button held must not fill the list; that waits for the release.
    browse().sectionMoved();
    EXPECT_TRUE(state().view.parameters.isEmpty());

    browse().sectionReleased();

    EXPECT_FALSE(state().view.listMouseDown);
    EXPECT_EQ(state().view.parameters.count(), 3);
}

// The button matters for the press but not for the release, which takes no argument. After a right
// press the third parameter's "z" is still shown; the release then loads the section again and the
// selection falls back to row 0, "a=b+c".
TEST_F(BrowseTest, RightPressLeavesTheParameterSideAndTheReleaseReloads)
{
    clickSection(rowOf(QStringLiteral("[Expr]")));
    pressParameter(2);
    // Ends the left press of the line before, so that the listMouseDown check below tells
    // something about the right press.
    browse().parameterReleased();

    browse().sectionPressed(MouseButton::Right);
    EXPECT_EQ(state().view.valueText, QStringLiteral("z"));
    EXPECT_EQ(state().view.header.size(), 2);
    EXPECT_FALSE(state().view.listMouseDown);

    browse().sectionReleased();
    EXPECT_EQ(state().view.parameters.current(), 0);
    EXPECT_EQ(state().view.valueText, QStringLiteral("a=b+c"));
    EXPECT_TRUE(prompts.events().isEmpty());
}

// The two events cover press and release together: a beep first, then one message. The press has
// already emptied the parameter side, and a release that finds no section leaves it empty.
TEST_F(BrowseTest, ReleaseWithoutASelectedSectionSaysNothingSelected)
{
    clickSection(rowOf(QStringLiteral("[Expr]")));
    state().view.sections.setCurrent(-1); // another command left the list without a selection

    browse().sectionPressed(MouseButton::Left);
    browse().sectionReleased();

    EXPECT_EQ(prompts.events().size(), 2);
    EXPECT_EQ(prompts.events().first().kind, Kind::Beep);
    EXPECT_EQ(prompts.messages(), (QList<Message>{Message{QStringLiteral("Nothing selected!")}}));
    EXPECT_TRUE(state().view.parameters.isEmpty());
}

// Differs from the test before in that the list has no entries at all, so there is nothing the
// user could have selected: no beep and no message, just the hint.
TEST_F(BrowseTest, ReleaseOverAnEmptySectionListSetsTheClickHint)
{
    open(copyFixture(QStringLiteral("nosections.ini")));
    prompts.clear(); // the load's own warning
    // Set by hand to stand for a press, so that the check below can see the release clear it even
    // when the list is empty.
    state().view.listMouseDown = true;

    browse().sectionReleased();

    EXPECT_TRUE(prompts.events().isEmpty());
    EXPECT_FALSE(state().view.listMouseDown);
    EXPECT_EQ(state().view.parameterHint,
              QStringLiteral("Click on Parameter|Select parameter to populate value box"));
}

// ---- Parameters ---------------------------------------------------------------------------

TEST_F(BrowseTest, ParameterPressShowsItsValue)
{
    // The click ends with a release, so listMouseDown is false at this point and the true value
    // seen below comes from the parameter press.
    clickSection(rowOf(QStringLiteral("[Expr]")));

    pressParameter(1);

    EXPECT_TRUE(prompts.events().isEmpty());
    EXPECT_TRUE(state().view.listMouseDown);
    EXPECT_EQ(state().document.currentParameter, QStringLiteral("url"));
    EXPECT_EQ(state().view.valueText, QStringLiteral("http://x/?q=1&r=2"));
    EXPECT_EQ(state().view.pendingValue, QStringLiteral("http://x/?q=1&r=2"));
    EXPECT_EQ(state().view.header,
              (QStringList{QStringLiteral("SECTION :  Expr   "), QStringLiteral("PARAM :  url")}));
    browse().parameterReleased();
    EXPECT_FALSE(state().view.listMouseDown);
}

// A right press shows the value just as a left one does, here row 1 with "8", but leaves
// listMouseDown false, so moving the mouse afterwards does not count as a drag.
TEST_F(BrowseTest, RightPressOnAParameterSelectsWithoutHoldingTheList)
{
    clickSection(rowOf(QStringLiteral("[Colors]")));
    state().view.parameters.setCurrent(1);

    browse().parameterPressed(MouseButton::Right);

    EXPECT_FALSE(state().view.listMouseDown);
    EXPECT_EQ(state().view.valueText, QStringLiteral("8"));
    EXPECT_EQ(state().view.header.last(), QStringLiteral("PARAM :  Shadow"));
}

// The header drops its parameter text but keeps the section. The list still counts as held after
// the message, which is what lets the drag in the next test act.
TEST_F(BrowseTest, ParameterPressWithoutASelectionSaysNothingSelected)
{
    clickSection(rowOf(QStringLiteral("[Colors]")));
    state().view.parameters.setCurrent(-1);

    browse().parameterPressed(MouseButton::Left);

    EXPECT_EQ(prompts.events().size(), 2);
    EXPECT_EQ(prompts.events().first().kind, Kind::Beep);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Nothing selected!")});
    EXPECT_EQ(state().view.header, QStringList{QStringLiteral("SECTION :  Colors   ")});
    EXPECT_TRUE(state().view.listMouseDown);
}

TEST_F(BrowseTest, DragWithoutASelectionBeepsAndSelectsTheFirstEntry)
{
    clickSection(rowOf(QStringLiteral("[Colors]")));
    state().view.parameters.setCurrent(-1);
    browse().parameterPressed(MouseButton::Left); // over empty space
    // Drops the beep and message of the press, so that the counts below belong to the drag alone.
    prompts.clear();

    // Unlike the press, a drag with no selection shows no message box: it beeps once and moves the
    // selection to row 0.
    browse().parameterDragged();

    EXPECT_EQ(prompts.events().size(), 1);
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_EQ(state().view.parameters.current(), 0);
}

// Starts at row 0 with the press, then drags over rows 1 and 2. The value is collected after each
// step, so a skipped or late update would show in the list of three values.
TEST_F(BrowseTest, DragFromFirstToLastShowsEachValueAndEndsOnTheLast)
{
    clickSection(rowOf(QStringLiteral("[Expr]")));
    pressParameter(0);
    QStringList shown{state().view.valueText};

    for (int row = 1; row < state().view.parameters.count(); ++row) {
        dragParameterTo(row);
        shown.append(state().view.valueText);
        // The parameter text is replaced at each step; if it were appended, the header would grow
        // with the drag.
        EXPECT_EQ(state().view.header.size(), 2);
    }
    browse().parameterReleased();

    EXPECT_EQ(shown, (QStringList{QStringLiteral("a=b+c"), QStringLiteral("http://x/?q=1&r=2"),
                                  QStringLiteral("z")}));
    EXPECT_EQ(state().view.parameters.current(), 2);
    EXPECT_EQ(state().document.currentParameter, QStringLiteral("last"));
    EXPECT_EQ(state().view.header,
              (QStringList{QStringLiteral("SECTION :  Expr   "), QStringLiteral("PARAM :  last")}));
    EXPECT_FALSE(state().view.listMouseDown);
    EXPECT_TRUE(prompts.events().isEmpty());
}

// The list's own row does move to 2 here, yet the value box and currentParameter stay with
// "formula". The list's row and the document's current parameter can therefore differ after a move
// without a button.
TEST_F(BrowseTest, MoveWithoutAHeldButtonChangesNothing)
{
    clickSection(rowOf(QStringLiteral("[Expr]")));
    pressParameter(0);
    browse().parameterReleased();

    dragParameterTo(2);

    EXPECT_EQ(state().view.valueText, QStringLiteral("a=b+c"));
    EXPECT_EQ(state().document.currentParameter, QStringLiteral("formula"));
}

// An empty list is not the same as a list without a selection: there is no beep or message, and
// listMouseDown stays false even for the left button.
TEST_F(BrowseTest, PressOnAnEmptyParameterListDropsTheParameterEntry)
{
    clickSection(rowOf(QStringLiteral("[Unset]")));

    browse().parameterPressed(MouseButton::Left);

    EXPECT_TRUE(prompts.events().isEmpty());
    EXPECT_FALSE(state().view.listMouseDown);
    EXPECT_EQ(state().view.header, QStringList{QStringLiteral("SECTION :  Unset   ")});
}

// Accented letters must arrive as their own characters both in the section name and in a value.
// The press on row 1 stays held, so the move to row 0 shows that entry's value.
TEST_F(BrowseTest, LatinOneSectionReadsItsValues)
{
    open(copyFixture(QStringLiteral("latin1.ini")));
    clickSection(0);
    pressParameter(1);

    EXPECT_EQ(state().document.currentSection, QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(state().view.valueText, QStringLiteral("1"));
    dragParameterTo(0);
    EXPECT_EQ(state().view.valueText, QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e"));
}

// An edit in the value box reaches the shown text and the pending value in one call, so the two
// cannot drift apart while the user types.
TEST_F(BrowseTest, ValueFieldChangesFollowIntoThePendingValue)
{
    clickSection(rowOf(QStringLiteral("[Colors]")));

    browse().valueEdited(QStringLiteral("13"));

    EXPECT_EQ(state().view.valueText, QStringLiteral("13"));
    EXPECT_EQ(state().view.pendingValue, QStringLiteral("13"));
}

// ---- Rescan -------------------------------------------------------------------------------

TEST_F(BrowseTest, RescanReadsTheSectionLinesAgain)
{
    clickSection(rowOf(QStringLiteral("[Expr]")));
    // Replaces the file behind the program's back. The new text has two sections, one comment and
    // one blank line, all different from what the load counted, so results left from the load can
    // be told from new ones.
    writeBytes(state().document.activeFilePath, "[Only]\nk=v\n;c\n\n[Also]\n");

    browse().rescanSections();

    EXPECT_TRUE(prompts.events().isEmpty());
    // The list is sorted, while the section table below keeps file order and is filled from slot
    // 1. "[Only]" is therefore slot 1 but the second entry of the list. sectionCount tells how
    // many slots are current.
    EXPECT_EQ(state().view.sections.lines(),
              (QStringList{QStringLiteral("[Also]"), QStringLiteral("[Only]")}));
    EXPECT_EQ(state().document.sectionCount, 2);
    EXPECT_EQ(state().document.sectionTable.slot(1), QStringLiteral("[Only]"));
    EXPECT_EQ(state().document.sectionTable.slot(2), QStringLiteral("[Also]"));
    // Never cleared: the third slot keeps the line of the earlier scan.
    EXPECT_EQ(state().document.sectionTable.slot(3), QStringLiteral("[Expr]"));
    EXPECT_TRUE(state().view.parameters.isEmpty());
    EXPECT_TRUE(state().view.valueText.isEmpty());
    EXPECT_TRUE(state().view.pendingValue.isEmpty());
    // The load's counts are not the rescan's business.
    EXPECT_EQ(state().document.scanCounts, (ScanCounts{8, 4, 0, 0}));
}

TEST_F(BrowseTest, RescanOfAFileThatCannotBeReadIsShownAndLogged)
{
    // A folder exists but cannot be read as text, not even by root.
    const QString folder = dir.file(QStringLiteral("folder.ini"));
    QDir().mkpath(folder);
    // Changes the path in the state directly instead of opening it, so the load's own error
    // handling does not add messages.
    state().document.activeFilePath = folder;

    browse().rescanSections();

    const QList<Message> shown = prompts.messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().icon, Icon::Error);
    // A failed read leaves an empty list and a count of 0, not the sections of the file that was
    // open before.
    EXPECT_TRUE(state().view.sections.isEmpty());
    EXPECT_EQ(state().document.sectionCount, 0);
    // The box's text is compared without its last character, and the log may hold more around it.
    EXPECT_TRUE(readBytes(c().errors.errorLog()).contains(shown.first().text.chopped(1).toUtf8()));
}

// ---- Popup rules --------------------------------------------------------------------------

struct PopupCase
{
    // Also becomes the name of the generated test, so it has to be unique and made of letters and
    // digits.
    const char* name;
    const char* section; // the section clicked, or nullptr for none
    int parameter;       // the parameter selected (-1: none)
    const char* value;   // typed over the stored value when set
    bool fileList;
    // Both rule sets are filled by position in the table below, so a new member in the middle
    // would shift the values after it.
    SectionPopupRules sectionRules;
    ParameterPopupRules parameterRules;
    friend void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }
};

class PopupRules : public BrowseTest, public ::testing::WithParamInterface<PopupCase>
{
};

// Builds the state that each case describes, then asks both rule functions about it. In the cases
// listed, the files entry follows the fileList argument even with no file open, while the other
// entries need an open file.
TEST_P(PopupRules, ShowTheEntriesThatApply)
{
    const PopupCase& t = GetParam();
    // The five values probe what counts as a switch word: "True", "off" and "n" do, "tahoma" and
    // "01" do not. A first letter that fits is therefore not enough.
    const QString path = dir.write(QStringLiteral("popup.ini"), "[Switches]\n"
                                                                "a=True\n"
                                                                "b=tahoma\n"
                                                                "c=off\n"
                                                                "d=01\n"
                                                                "e=n\n"
                                                                "[Empty]\n"
                                                                "x=\n");
    if (t.section) {
        open(path);
        clickSection(rowOf(QString::fromLatin1(t.section)));
        // Overrides the row 0 that the click selected; -1 takes the selection away while the list
        // stays filled.
        state().view.parameters.setCurrent(t.parameter);
    } else {
        // Closes the file that SetUp() opened, which gives the state without a file.
        c().files.reset();
    }
    if (t.value)
        browse().valueEdited(QString::fromLatin1(t.value));

    const SectionPopupRules s = sectionPopupRules(state(), t.fileList);
    EXPECT_EQ(s.eraseSection, t.sectionRules.eraseSection);
    EXPECT_EQ(s.sortSections, t.sectionRules.sortSections);
    EXPECT_EQ(s.stringSearch, t.sectionRules.stringSearch);
    EXPECT_EQ(s.showListOfFiles, t.sectionRules.showListOfFiles);
    const ParameterPopupRules p = parameterPopupRules(state(), t.fileList);
    EXPECT_EQ(p.toggleValue, t.parameterRules.toggleValue);
    // Depends on the list having entries and not on a selected one: it is true for
    // "NoParameterSelected" and false for "EmptyParameterList". The toggle rule does need a
    // selected line.
    EXPECT_EQ(p.deleteParameter, t.parameterRules.deleteParameter);
    EXPECT_EQ(p.sortParameters, t.parameterRules.sortParameters);
    EXPECT_EQ(p.showListOfFiles, t.parameterRules.showListOfFiles);
}

// Section rules: erase, sort, search, files. Parameter rules: toggle, delete, sort, files.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PopupRules, ::testing::Values(
    PopupCase{"NoFile", nullptr, -1, nullptr, false,
              {false, false, false, false}, {false, false, false, false}},
    PopupCase{"NoFileWithFileList", nullptr, -1, nullptr, true,
              {false, false, false, true}, {false, false, false, true}},
    PopupCase{"SwitchWord", "[Switches]", 0, nullptr, false,
              {true, true, true, false}, {true, true, true, false}},
    PopupCase{"NotASwitchWord", "[Switches]", 1, nullptr, false,
              {true, true, true, false}, {false, true, true, false}},
    PopupCase{"SwitchWordInLowerCase", "[Switches]", 2, nullptr, true,
              {true, true, true, true}, {true, true, true, true}},
    PopupCase{"ZeroOneIsNoSwitchWord", "[Switches]", 3, nullptr, false,
              {true, true, true, false}, {false, true, true, false}},
    PopupCase{"OneLetterSwitchWord", "[Switches]", 4, nullptr, false,
              {true, true, true, false}, {true, true, true, false}},
    // The rule looks at the stored value of the selected line, not at the field.
    PopupCase{"TypedValueDoesNotCount", "[Switches]", 1, "True", false,
              {true, true, true, false}, {false, true, true, false}},
    PopupCase{"NoParameterSelected", "[Switches]", -1, nullptr, false,
              {true, true, true, false}, {false, true, true, false}},
    PopupCase{"EmptyParameterList", "[Empty]", -1, nullptr, false,
              {true, true, true, false}, {false, false, false, false}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });
// clang-format on

} // namespace
