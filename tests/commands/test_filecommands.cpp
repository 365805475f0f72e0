/*
 * Runs the commands that open, back up and reset files, and checks what they leave in the shared
 * state, on disk and in the record of prompts shown. A test copies a fixture or writes a file into
 * the test folder, queues the replies the scripted prompts will give, runs one or more commands
 * and then compares the results. Replies and options have to be in place before the command, since
 * the questions come up while it runs. Loading is reached three ways: directly by path, through
 * the Open dialog and from the recent files. The tests pin down which parts of the state a
 * cancelled, refused or failed load leaves as they were.
 */
#include "commandsfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace karven;
using namespace karven::test;
using Kind = ScriptedPrompts::Event::Kind;

namespace {

// Compared character for character, line breaks included, so a change of wording in the program
// has to be made here too. A file with the ini extension and no section gives this text, and so
// does a new, empty one.
const QString BadIni =
    QStringLiteral("Bad INI File!\n\nNo Sections Found!\n\nEdit and fix using text editor!");

// Runs start() before each test body, so state() and the commands are ready when a test sets its
// options. The helpers here build the expected caption and gather the visible parts of the state
// into one comparable value.
class FileCommandsTest : public CommandsTest
{
protected:
    void SetUp() override { start(); }

    // With an empty path this is the caption that remains after a reset, trailing space included.
    QString caption(const QString& path) const
    {
        return QStringLiteral("KARVEN  -  Active File -> ") + path;
    }

    // Whatever the load shows besides the lists.
    struct View
    {
        QStringList sections, parameters, header;
        QString value;
        // -1 means that no line is selected. A default View therefore describes an empty screen,
        // and tests compare with View{} after a failed load or a reset.
        int currentSection = -1, currentParameter = -1;
        // The defaulted comparison covers each field, so a field added to View takes part in all
        // the view checks at once and must also be filled in by view().
        friend bool operator==(const View&, const View&) = default;
        // GoogleTest finds this overload through the argument type and prints both views when a
        // comparison fails.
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
    // Takes a snapshot by value, so call it after the command under test. The initialisers follow
    // the order in which View declares its fields: lists and header first, then the value, then
    // the two positions.
    View view()
    {
        const MainState& s = state();
        return View{s.sections.lines(), s.parameters.lines(), s.header,
                    s.valueText,        s.sections.current(), s.parameters.current()};
    }
};

// ---- Loading ------------------------------------------------------------------------------

struct LoadCase
{
    const char* fixture;
    // Affects the order of the list and not the section table: headers.ini appears with both
    // settings, and its fileOrder is the same in the two cases.
    bool sorted;
    QStringList sections;   // as listed
    QStringList fileOrder;  // as read, the section table's slots
    ScanCounts counts;      // parameters, sections, blanks, comments
    // The bare name without brackets, as the state and the header hold it, while the list shows
    // the whole line.
    QString section;        // the first listed section's name
    // Must hold at least one entry, because the test calls first() on it to work out the expected
    // key and value.
    QStringList parameters; // its parameter list
    friend void PrintTo(const LoadCase& c, std::ostream* os)
    {
        *os << c.fixture << (c.sorted ? " sorted" : " in file order");
    }
};

// SetUp has already run start() when the test body begins, which is why the body applies the sort
// setting itself, before it opens the file.
class Load : public FileCommandsTest, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(Load, ListsScansAndSelectsTheFirstSection)
{
    const LoadCase& t = GetParam();
    // The state and the section list each carry a sort setting. Both are set before the load so
    // that they agree when the lines are listed.
    state().sortSections = t.sorted;
    state().sections.setSorted(t.sorted);
    const QString path = copyFixture(QString::fromLatin1(t.fixture));

    open(path);

    // An ini file with at least one section and a parameter in its first listed section loads
    // without a question, a warning or a beep.
    EXPECT_TRUE(prompts.events().isEmpty());
    // The expected selection is derived from the first entry. For "formula=a=b+c" the key is
    // "formula" and the value is "a=b+c", as the split is at the first equals sign.
    const QString firstParameter = t.parameters.first();
    EXPECT_EQ(view(),
              (View{t.sections, t.parameters,
                    QStringList{QStringLiteral("SECTION :  ") + t.section + QStringLiteral("   "),
                                QStringLiteral("PARAM :  ") + keyOfEntry(firstParameter)},
                    valueOfEntry(firstParameter), 0, 0}));
    EXPECT_EQ(state().currentSection, t.section);
    EXPECT_EQ(state().currentParameter, keyOfEntry(firstParameter));
    // The value waiting to be posted starts out equal to the one shown, so nothing counts as typed
    // right after a load.
    EXPECT_EQ(state().pendingValue, valueOfEntry(firstParameter));
    EXPECT_EQ(state().scanCounts, t.counts);
    EXPECT_EQ(state().sectionCount, t.fileOrder.size());
    // Slots are numbered from 1 and follow the file, not the list. In the sorted headers.ini case
    // slot 2 holds "[Trailing] ; a comment" while the second listed line is "[Open".
    for (int slot = 1; slot <= t.fileOrder.size(); ++slot)
        EXPECT_EQ(state().sectionTable.slot(slot), t.fileOrder[slot - 1]) << "slot " << slot;
    // The slot after the last section is empty because this is the first load of the test. After a
    // longer file it would still hold an old line.
    EXPECT_EQ(state().sectionTable.slot(int(t.fileOrder.size()) + 1), QString());
    EXPECT_EQ(state().caption, caption(path));
    EXPECT_EQ(state().sectionHint,
              QStringLiteral("There are [ %1 ] sections").arg(t.sections.size()));
    EXPECT_TRUE(state().fileCommandsEnabled);
    EXPECT_TRUE(state().checkFixEnabled);
    EXPECT_FALSE(state().listMouseDown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fixtures, Load, ::testing::Values(
    LoadCase{"crlf.ini", true,
             {"[Colors]", "[Empty]", "[Fonts]"}, {"[Colors]", "[Fonts]", "[Empty]"},
             ScanCounts{4, 3, 1, 1}, "Colors", {"Border=12", "Shadow=8"}},
    LoadCase{"lf.ini", false,
             {"[Colors]", "[Fonts]", "[Empty]"}, {"[Colors]", "[Fonts]", "[Empty]"},
             ScanCounts{4, 3, 1, 1}, "Colors", {"Border=12", "Shadow=8"}},
    // A "[" after blanks is a parameter line; the name ends at the first "]".
    LoadCase{"headers.ini", false,
             {"[Main]", "[Trailing] ; a comment", "[Open"},
             {"[Main]", "[Trailing] ; a comment", "[Open"},
             ScanCounts{5, 3, 0, 0}, "Main", {"x=1"}},
    LoadCase{"headers.ini", true,
             {"[Main]", "[Open", "[Trailing] ; a comment"},
             {"[Main]", "[Trailing] ; a comment", "[Open"},
             ScanCounts{5, 3, 0, 0}, "Main", {"x=1"}},
    LoadCase{"equals.ini", true, {"[Expr]"}, {"[Expr]"},
             ScanCounts{2, 1, 0, 0}, "Expr", {"formula=a=b+c", "url=http://x/?q=1&r=2"}},
    LoadCase{"latin1.ini", true, {"[Caf\u00e9]"}, {"[Caf\u00e9]"},
             ScanCounts{2, 1, 0, 0}, "Caf\u00e9", {"name=Cr\u00e8me br\u00fbl\u00e9e", "plain=1"}}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });
// clang-format on

TEST_F(FileCommandsTest, LoadLeavesTheParameterHintAlone)
{
    // The marker text would be lost if the load wrote to this hint, even if it wrote an empty
    // string.
    state().parameterHint = QStringLiteral("as it was");

    open(copyFixture(QStringLiteral("lf.ini")));

    EXPECT_EQ(state().parameterHint, QStringLiteral("as it was"));
}

TEST_F(FileCommandsTest, IniWithoutSectionsIsABadIniFile)
{
    open(copyFixture(QStringLiteral("nosections.ini")));

    // The two events are one beep and one message box, and the beep comes first.
    EXPECT_EQ(prompts.events().size(), 2);
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_EQ(prompts.events().first().kind, Kind::Beep);
    EXPECT_EQ(prompts.messages(), (QList<Message>{Message{BadIni, Icon::Warning, Buttons::Ok}}));
    EXPECT_EQ(view(), View{});
    // The two parameter lines are counted although they belong to no section, so the counts are
    // filled in even when the lists stay empty.
    EXPECT_EQ(state().scanCounts, (ScanCounts{2, 0, 0, 0}));
    EXPECT_EQ(state().sectionHint, QStringLiteral("There are [ 0 ] sections"));
    EXPECT_TRUE(state().fileCommandsEnabled);
}

TEST_F(FileCommandsTest, OtherFileWithoutSectionsAsksAboutTheProgramAndGivesNoWarning)
{
    // The contents are those of the test above. The changed extension alone replaces the beep and
    // warning with a question.
    const QString path = copyFixture(QStringLiteral("nosections.ini"), QStringLiteral("keys.txt"));
    prompts.answer(Answer::No);

    open(path);

    // A single event shows that neither the beep nor the bad file warning follows the question,
    // even though the file has no section. UNDEFINED stands in the text because no custom program
    // is set.
    EXPECT_EQ(prompts.events().size(), 1);
    EXPECT_EQ(
        prompts.messages(),
        (QList<Message>{Message{path + QStringLiteral(" not INI file process using \nUNDEFINED?"),
                                Icon::Information, Buttons::YesNo}}));
    // Loading goes on either way.
    EXPECT_EQ(state().caption, caption(path));
    EXPECT_EQ(state().scanCounts, (ScanCounts{2, 0, 0, 0}));
    // The status text is written when a program is started, so after No it has to stay empty.
    EXPECT_TRUE(state().statusText.isEmpty());
}

TEST_F(FileCommandsTest, OtherFileWithSectionsIsLoadedAfterTheQuestion)
{
    const QString path = copyFixture(QStringLiteral("lf.ini"), QStringLiteral("settings.conf"));
    prompts.answer(Answer::No);

    open(path);

    EXPECT_EQ(prompts.texts(),
              QStringList{path + QStringLiteral(" not INI file process using \nUNDEFINED?")});
    EXPECT_EQ(state().sections.count(), 3);
    EXPECT_EQ(state().valueText, QStringLiteral("12"));
}

TEST_F(FileCommandsTest, YesStartsTheCustomProgramOnTheFile)
{
    const QString recorder = writeRecorder(dir, QStringLiteral("tools/recorder"));
    // The folder has to exist before the program is started, because it becomes the program's
    // working folder.
    QDir().mkpath(dir.file(QStringLiteral("work")));
    state().editor.customProgram = recorder;
    state().editor.programPath = dir.file(QStringLiteral("work"));
    state().editor.programParameters = QStringLiteral("-v");
    const QString path = copyFixture(QStringLiteral("lf.ini"), QStringLiteral("notes.txt"));
    prompts.answer(Answer::Yes);

    open(path);

    // This test does not set waitForProgram, so open() can return before the program has written
    // its record. Reading the record without waiting would depend on timing.
    ASSERT_TRUE(waitForFile(recorder + QStringLiteral(".record")));
    // The record lists the working folder, then the arguments. By default the parameters come
    // before the file path. The expected folder is made canonical, since a temporary folder can be
    // reached through a symbolic link.
    EXPECT_EQ(recorded(recorder),
              (QStringList{QFileInfo(dir.file(QStringLiteral("work"))).canonicalFilePath(),
                           QStringLiteral("-v"), path}));
    EXPECT_EQ(state().statusText, QStringLiteral("Success"));
    EXPECT_EQ(prompts.texts(), QStringList{path + QStringLiteral(" not INI file process using \n") +
                                           recorder + u'?'});
    // Starting the program does not replace the load: the three sections are listed as well.
    EXPECT_EQ(state().sections.count(), 3);
}

TEST_F(FileCommandsTest, NoStartsNothing)
{
    const QString recorder = writeRecorder(dir, QStringLiteral("tools/recorder"));
    state().editor.customProgram = recorder;
    state().editor.waitForProgram = true; // a start would have recorded before returning
    prompts.answer(Answer::No);

    open(copyFixture(QStringLiteral("lf.ini"), QStringLiteral("notes.txt")));

    EXPECT_FALSE(QFileInfo::exists(recorder + QStringLiteral(".record")));
    EXPECT_TRUE(state().statusText.isEmpty());
}

TEST_F(FileCommandsTest, FirstSectionWithoutParametersBeepsAndShowsOnlyTheSection)
{
    // [Beta] comes first in the file, but the sorted list puts [Alpha] on top, so [Alpha] is
    // selected. Its one entry, "blank=", has an empty value and is left out of the parameter list,
    // which leaves nothing to select there.
    const QString path = dir.write(QStringLiteral("gap.ini"), "[Beta]\nk=v\n[Alpha]\nblank=\n");

    open(path);

    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_EQ(prompts.events().size(), 1);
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
    open(loaded);

    // The path was never created. The lists, header and value are emptied without a prompt, while
    // the caption and scan counts still describe the file loaded before.
    open(dir.file(QStringLiteral("gone.ini")));

    EXPECT_TRUE(prompts.events().isEmpty());
    EXPECT_EQ(view(), View{});
    EXPECT_EQ(state().caption, caption(loaded));
    EXPECT_TRUE(state().fileCommandsEnabled);
    EXPECT_EQ(state().scanCounts, (ScanCounts{4, 3, 1, 1}));
}

TEST_F(FileCommandsTest, OpeningAgainRescansAndSelectsTheFirstSectionAgain)
{
    const QString path = copyFixture(QStringLiteral("lf.ini"));
    open(path);
    // The list is sorted as [Colors], [Empty], [Fonts], so index 2 is [Fonts]. Moving the list
    // position is not enough: selectSection() carries it over into the current section.
    state().sections.setCurrent(2);
    c().browse.selectSection();
    ASSERT_EQ(state().currentSection, QStringLiteral("Fonts"));
    // The added name sorts last, so [Colors] is still the first listed section. In file order it
    // is the fourth, which is why slot 4 is checked below.
    writeBytes(path, readBytes(path) + "[Zadded]\nnew=1\n");

    open(path);

    EXPECT_EQ(state().sections.current(), 0);
    EXPECT_EQ(state().currentSection, QStringLiteral("Colors"));
    EXPECT_EQ(state().header, (QStringList{QStringLiteral("SECTION :  Colors   "),
                                           QStringLiteral("PARAM :  Border")}));
    EXPECT_EQ(state().sections.count(), 4);
    EXPECT_EQ(state().sectionTable.slot(4), QStringLiteral("[Zadded]"));
}

TEST_F(FileCommandsTest, ShorterFileLeavesTheHigherSlotsOfTheTable)
{
    open(copyFixture(QStringLiteral("lf.ini")));

    open(copyFixture(QStringLiteral("equals.ini")));

    // sectionCount tells how many slots belong to the current file. The new load writes slot 1
    // alone, so slots 2 and 3 still hold lines of lf.ini and must not be taken for sections of
    // equals.ini.
    EXPECT_EQ(state().sectionCount, 1);
    EXPECT_EQ(state().sectionTable.slot(1), QStringLiteral("[Expr]"));
    EXPECT_EQ(state().sectionTable.slot(2), QStringLiteral("[Fonts]"));
    EXPECT_EQ(state().sectionTable.slot(3), QStringLiteral("[Empty]"));
}

TEST_F(FileCommandsTest, BigFileListsEverySectionAndStoresTheFirstHundred)
{
    open(QStringLiteral(KARVEN_GENERATED_FIXTURES "/big.ini"));

    EXPECT_TRUE(prompts.events().isEmpty());
    EXPECT_EQ(state().sections.count(), 1000);
    EXPECT_EQ(state().sectionCount, 1000);
    // 1000 sections with 99 parameters each make 99000 parameter lines.
    EXPECT_EQ(state().scanCounts, (ScanCounts{99000, 1000, 0, 0}));
    EXPECT_EQ(state().sections.line(999), QStringLiteral("[Section1000]"));
    // The table ends at slot 100, while the list and sectionCount go on to 1000. Code that needs a
    // later section has to take it from the list.
    EXPECT_EQ(state().sectionTable.slot(100), QStringLiteral("[Section0100]"));
    EXPECT_EQ(state().sectionTable.slot(101), QString());
    EXPECT_EQ(state().sectionHint, QStringLiteral("There are [ 1000 ] sections"));
    EXPECT_EQ(state().parameters.count(), 99);
    EXPECT_EQ(state().valueText, QStringLiteral("value 1 of section 1"));
}

// ---- Backups ------------------------------------------------------------------------------

TEST_F(FileCommandsTest, BackupDialogProposesTheNameWithBak)
{
    state().options.backups = true;
    // The names cover a plain folder, a folder with a dot and a file without an extension. A dot
    // in the folder name must not cut the path short.
    for (const QString& name : {QStringLiteral("plain/app.ini"), QStringLiteral("my.dir/app.ini"),
                                QStringLiteral("my.dir/noext")}) {
        SCOPED_TRACE(name.toStdString());
        // Events and replies of the previous name would otherwise be counted again for this one.
        prompts.clear();
        const QString path = copyFixture(QStringLiteral("lf.ini"), name);
        if (!hasIniExtension(path))
            prompts.answer(Answer::No); // the question comes before the backup
        // A missing file name stands for a cancelled dialog, so the request can be examined
        // without any copy being made.
        prompts.fileName(std::nullopt);

        open(path);

        // The file without an extension also raises a question, so the save dialog is picked out
        // by kind instead of by position.
        QList<ScriptedPrompts::Event> dialogs;
        for (const ScriptedPrompts::Event& e : prompts.events()) {
            if (e.kind == Kind::SaveDialog)
                dialogs.append(e);
        }
        ASSERT_EQ(dialogs.size(), 1);
        const FileDialogRequest& r = dialogs.first().dialog;
        EXPECT_EQ(r.title, QStringLiteral("Make backup copy"));
        EXPECT_EQ(r.filter, QStringLiteral("Backup files *.BAK|*.BAK"));
        // The proposed name keeps the folder and takes the file name up to its first dot:
        // my.dir/app.ini gives my.dir/app.bak, and my.dir/noext gives my.dir/noext.bak.
        EXPECT_EQ(r.fileName, QFileInfo(path).absolutePath() + u'/' +
                                  QFileInfo(path).fileName().section(u'.', 0, 0) +
                                  QStringLiteral(".bak"));
        EXPECT_EQ(r.folder, QFileInfo(path).absolutePath());
        EXPECT_TRUE(r.folderMustExist);
        EXPECT_EQ(prompts.problems(), QStringList());
    }
}

TEST_F(FileCommandsTest, BackupCancelledLoadsWithoutACopy)
{
    state().options.backups = true;
    const QString path = copyFixture(QStringLiteral("crlf.ini"));
    prompts.fileName(std::nullopt);

    open(path);

    EXPECT_EQ(prompts.events().size(), 1);
    // The folder still holds just the opened file, so cancelling leaves no empty or partial backup
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("crlf.ini")});
    EXPECT_EQ(state().sections.count(), 3);
    EXPECT_EQ(state().valueText, QStringLiteral("12"));
}

TEST_F(FileCommandsTest, BackupChosenIsAByteIdenticalCopy)
{
    state().options.backups = true;
    const QString path = copyFixture(QStringLiteral("latin1.ini"));
    const QString backup = dir.file(QStringLiteral("elsewhere/copy.BAK"));
    QDir().mkpath(QFileInfo(backup).absolutePath());
    // The target already exists and is longer than the new contents. A copy that wrote over it
    // without shortening it would leave a tail and fail the byte comparison.
    writeBytes(backup, "an older copy that is longer than the file");
    prompts.fileName(backup);

    open(path);

    // Compared with the fixture itself and not with the opened copy, which also shows that the
    // Latin-1 bytes went through without being converted.
    EXPECT_EQ(readBytes(backup), readBytes(fixture(QStringLiteral("latin1.ini"))));
    EXPECT_EQ(prompts.messages(),
              (QList<Message>{Message{QStringLiteral("Backup file created!")}}));
    EXPECT_EQ(state().sections.count(), 1);
    EXPECT_EQ(state().valueText, QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e"));
}

TEST_F(FileCommandsTest, BackupThatCannotBeWrittenStopsTheLoad)
{
    state().options.backups = true;
    const QString path = copyFixture(QStringLiteral("lf.ini"));
    // A plain file named blocker stands where the backup path needs a folder, so copy.bak cannot
    // be created under it.
    writeBytes(dir.file(QStringLiteral("blocker")), "");
    prompts.fileName(dir.file(QStringLiteral("blocker/copy.bak")));

    open(path);

    const QList<Message> shown = prompts.messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().icon, Icon::Error);
    // The wording of the reason is left open, and just the closing full stop is checked.
    EXPECT_TRUE(shown.first().text.endsWith(u'.'));
    EXPECT_TRUE(state().sections.isEmpty());
    // What was set before the failure stays.
    EXPECT_EQ(state().caption, caption(path));
    EXPECT_TRUE(state().fileCommandsEnabled);
}

// ---- The Open command ---------------------------------------------------------------------

TEST_F(FileCommandsTest, OpenDialogRequest)
{
    prompts.fileName(std::nullopt);

    c().files.openItemClick();

    ASSERT_EQ(prompts.events().size(), 1);
    const ScriptedPrompts::Event& e = prompts.events().first();
    EXPECT_EQ(e.kind, Kind::OpenDialog);
    EXPECT_EQ(e.dialog.title, QStringLiteral("Initialization Files"));
    EXPECT_EQ(e.dialog.filter,
              QStringLiteral("Windows INI Files (*.ini)|*.ini|All Files (*.*)|*.*"));
    EXPECT_EQ(e.dialog.defaultSuffix, QStringLiteral("ini"));
    EXPECT_EQ(e.dialog.folder, paths.settingsFolder);
    EXPECT_TRUE(e.dialog.confirmCreate);
}

TEST_F(FileCommandsTest, OpenCancelledChangesNothing)
{
    const QString loaded = copyFixture(QStringLiteral("lf.ini"));
    open(loaded);
    // Held as a copy, so the entries after the cancelled dialog are compared with those from
    // before it.
    const RecentFiles before = state().recentFiles;
    prompts.fileName(std::nullopt);

    c().files.openItemClick();

    EXPECT_EQ(prompts.events().size(), 1);
    EXPECT_EQ(state().activeFilePath, loaded);
    EXPECT_EQ(state().sections.count(), 3);
    EXPECT_EQ(state().recentFiles.entries(), before.entries());
}

TEST_F(FileCommandsTest, OpenLoadsTheChosenFileAndPutsItFirstInRecentFiles)
{
    // Four entries fill the list. Putting the chosen path in front therefore drops the last one,
    // /x/d.ini.
    state().recentFiles = RecentFiles({QStringLiteral("/x/a.ini"), QStringLiteral("/x/b.ini"),
                                       QStringLiteral("/x/c.ini"), QStringLiteral("/x/d.ini")});
    const QString path = copyFixture(QStringLiteral("equals.ini"));
    prompts.fileName(path);

    c().files.openItemClick();

    EXPECT_EQ(prompts.events().size(), 1);
    EXPECT_EQ(state().activeFilePath, path);
    EXPECT_EQ(state().caption, caption(path));
    EXPECT_EQ(state().valueText, QStringLiteral("a=b+c"));
    EXPECT_EQ(state().recentFiles.entries(),
              (QStringList{path, QStringLiteral("/x/a.ini"), QStringLiteral("/x/b.ini"),
                           QStringLiteral("/x/c.ini")}));
}

TEST_F(FileCommandsTest, OpenCreatesANewFileEmptyAndLoadsIt)
{
    // Nothing exists at this path yet. Choosing it in the dialog makes the command create the
    // file, empty, before loading it.
    const QString path = dir.file(QStringLiteral("new.ini"));
    prompts.fileName(path);

    c().files.openItemClick();

    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(readBytes(path), QByteArray());
    EXPECT_EQ(state().activeFilePath, path);
    EXPECT_EQ(state().caption, caption(path));
    // An empty INI file has no section.
    EXPECT_EQ(prompts.messages(), (QList<Message>{Message{BadIni, Icon::Warning, Buttons::Ok}}));
    EXPECT_EQ(state().recentFiles.entry(0), path);
}

TEST_F(FileCommandsTest, OpenOnAnotherFileAsksAndKeepsTheFileShownBefore)
{
    const QString loaded = copyFixture(QStringLiteral("lf.ini"));
    // The first file is opened through the dialog and not by open(), so that it is also entered in
    // the recent files checked at the end.
    prompts.fileName(loaded);
    c().files.openItemClick();
    prompts.clear();
    const QString other = copyFixture(QStringLiteral("equals.ini"), QStringLiteral("readme.txt"));
    prompts.fileName(other).answer(Answer::No);

    c().files.openItemClick();

    // The Open command words its question differently from a direct load: "process with program"
    // here, "process using" there. The two texts are not interchangeable.
    EXPECT_EQ(prompts.messages(),
              (QList<Message>{
                  Message{other + QStringLiteral(" not INI file process with program\nUNDEFINED?"),
                          Icon::Information, Buttons::YesNo}}));
    EXPECT_EQ(state().activeFilePath, loaded);
    EXPECT_EQ(state().caption, caption(loaded));
    EXPECT_EQ(state().sections.lines(),
              (QStringList{QStringLiteral("[Colors]"), QStringLiteral("[Empty]"),
                           QStringLiteral("[Fonts]")}));
    EXPECT_EQ(state().valueText, QStringLiteral("12"));
    // The refused file still goes to the front of the recent files, although the active file has
    // not changed. Unused places up to four read as empty strings.
    EXPECT_EQ(state().recentFiles.entries(), (QStringList{other, loaded, QString(), QString()}));
    EXPECT_TRUE(state().statusText.isEmpty());
}

TEST_F(FileCommandsTest, OpenOnAnotherFileStartsTheCustomProgramOnYes)
{
    const QString recorder = writeRecorder(dir, QStringLiteral("tools/recorder"));
    state().editor.customProgram = recorder;
    state().editor.programParameters = QStringLiteral("-a -b");
    // Turns the argument order round: the file comes first, then "-a" and "-b", which are passed
    // as two separate arguments.
    state().editor.paramsAfterFile = true;
    // With this set the command returns after the program has ended, so the record can be read at
    // once.
    state().editor.waitForProgram = true;
    const QString other = copyFixture(QStringLiteral("equals.ini"), QStringLiteral("readme.txt"));
    prompts.fileName(other).answer(Answer::Yes);

    c().files.openItemClick();

    // The first recorded line is the working folder, which this test does not set, so it is
    // skipped.
    EXPECT_EQ(recorded(recorder).mid(1),
              (QStringList{other, QStringLiteral("-a"), QStringLiteral("-b")}));
    EXPECT_EQ(state().statusText, QStringLiteral("Success"));
    // No file was loaded before, and handing one to the custom program does not make it the active
    // file.
    EXPECT_TRUE(state().activeFilePath.isEmpty());
    EXPECT_TRUE(state().sections.isEmpty());
    EXPECT_EQ(state().recentFiles.entry(0), other);
}

// ---- Recent files and Reset ---------------------------------------------------------------

TEST_F(FileCommandsTest, OpenRecentLoadsTheEntryAndMovesItToTheFront)
{
    const QString a = copyFixture(QStringLiteral("lf.ini"));
    const QString b = copyFixture(QStringLiteral("equals.ini"));
    const QString gone = dir.file(QStringLiteral("gone.ini"));
    state().recentFiles = RecentFiles({a, gone, b});

    // Indexes count from 0, so 2 is b. Moving it to the front shifts the others down, and the next
    // call with the same index opens gone.
    c().files.openRecent(2);
    EXPECT_EQ(state().activeFilePath, b);
    EXPECT_EQ(state().valueText, QStringLiteral("a=b+c"));
    EXPECT_EQ(state().recentFiles.entries(), (QStringList{b, a, gone, QString()}));

    // A path that no longer exists empties the lists and still moves to the front.
    c().files.openRecent(2);
    EXPECT_EQ(state().activeFilePath, gone);
    EXPECT_TRUE(state().sections.isEmpty());
    EXPECT_EQ(state().caption, caption(b));
    EXPECT_EQ(state().recentFiles.entries(), (QStringList{gone, b, a, QString()}));

    // An empty entry does nothing.
    c().files.openRecent(3);
    EXPECT_EQ(state().activeFilePath, gone);
    EXPECT_EQ(state().recentFiles.entries(), (QStringList{gone, b, a, QString()}));
    EXPECT_TRUE(prompts.events().isEmpty());
}

TEST_F(FileCommandsTest, ResetReturnsToTheStateWithoutAFile)
{
    const QString path = copyFixture(QStringLiteral("lf.ini"));
    open(path);
    // A report is put on show first, so that the reset has something to clear there.
    state().memo = QStringList{QStringLiteral("a report line")};
    state().memoVisible = true;
    const QStringList recent = state().recentFiles.entries();
    state().options.backups = true;

    c().files.reset();

    EXPECT_TRUE(state().activeFilePath.isEmpty());
    EXPECT_EQ(state().caption, QStringLiteral("KARVEN  -  Active File -> "));
    EXPECT_EQ(view(), View{});
    EXPECT_TRUE(state().pendingValue.isEmpty());
    // The commands that need a file are switched off again, while the check and fix command stays
    // available without one.
    EXPECT_FALSE(state().fileCommandsEnabled);
    EXPECT_TRUE(state().checkFixEnabled);
    EXPECT_TRUE(state().memo.isEmpty());
    EXPECT_FALSE(state().memoVisible);
    // Settings and the recent files are untouched.
    EXPECT_TRUE(state().options.backups);
    EXPECT_EQ(state().recentFiles.entries(), recent);
    EXPECT_TRUE(prompts.events().isEmpty());
}

} // namespace
