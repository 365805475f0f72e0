/*
 * Checks the window that searches one file chosen in a dialog and can then open it. The file
 * dialog comes first; if it is cancelled, the active file is searched instead. A search reports
 * its result in a box and decides whether opening is enabled. Opening loads the file as the active
 * one, and a file that is not an INI file is first handed to the custom program.
 */
#include "commandsfixture.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::test;
using Kind = ScriptedPrompts::Event::Kind;

namespace {

class SingleFileScanTest : public CommandsTest
{
protected:
    void SetUp() override
    {
        start();
        active = dir.write(u"active.ini"_s, "[Active]\nkey=ACTIVE value\n");
        open(active);
        other = dir.write(u"other.ini"_s, "[Other]\n; a comment Needle\nk=v\n");
        // Drops whatever opening the active file recorded, so that the tests count events from the
        // window alone.
        prompts.clear();
        // Made last, when there is already an active file for the dialog's folder and for the
        // fallback.
        scan = c().searches.makeSingleFileScan();
    }

    // The window opens with the file dialog; the script picks the file, or cancels.
    void created(std::optional<QString> picked)
    {
        // The answer is queued first because chooseFile runs the dialog before it returns. An
        // empty optional stands for Cancel.
        prompts.fileName(picked);
        scan->chooseFile();
    }

    QString active;
    QString other;
    std::unique_ptr<SingleFileScan> scan;
};

TEST_F(SingleFileScanTest, TheFileDialogStartsInTheActiveFilesFolder)
{
    ASSERT_FALSE(active.isEmpty());
    created(other);
    ASSERT_EQ(prompts.events().size(), 1);
    const FileDialogRequest& request = prompts.events().front().dialog;
    EXPECT_EQ(prompts.events().front().kind, Kind::OpenDialog);
    EXPECT_EQ(request.folder, QFileInfo(active).absolutePath());
    EXPECT_EQ(request.filter, u"INI Files|*.ini|All Files|*.*"_s);
    EXPECT_EQ(request.defaultSuffix, u"ini"_s);
    EXPECT_FALSE(request.confirmCreate) << "the file must exist";
    EXPECT_TRUE(request.allowReadOnly) << "a read-only file can be searched";

    EXPECT_EQ(scan->chosenFile(), other);
    EXPECT_EQ(scan->label(), u"Scan file "_s + other + u" for ?"_s);
    EXPECT_TRUE(scan->searchEnabled());
    EXPECT_TRUE(scan->openEnabled()) << "usable right after choosing, without a search";
    EXPECT_EQ(state().document.activeFilePath, active) << "the main window stays as it is";
}

TEST_F(SingleFileScanTest, WithoutAChosenFileTheActiveFileIsSearched)
{
    created(std::nullopt);
    EXPECT_EQ(scan->chosenFile(), active);
    EXPECT_EQ(scan->label(), u"Enter search string"_s);
    EXPECT_FALSE(scan->searchEnabled());
    EXPECT_FALSE(scan->openEnabled());

    // Enter in the string field searches all the same; a hit enables "&Open...".
    scan->search(u"active VALUE"_s);
    EXPECT_TRUE(scan->openEnabled());
    // Stands for an edit of the search string: the hit belonged to the old text, so opening is
    // disabled until a new search succeeds.
    scan->requireNewSearch();
    EXPECT_FALSE(scan->openEnabled()) << "any edit waits for the next successful search";
    scan->search(u"elsewhere"_s);
    EXPECT_FALSE(scan->openEnabled());
    // An empty text shows no box, so the three searches leave two texts.
    scan->search(QString());
    EXPECT_EQ(prompts.texts(),
              (QStringList{u"String found in "_s + active, u"String NOT found in "_s + active}));
}

TEST_F(SingleFileScanTest, TheWholeFileIsSearchedIgnoringTheCaseOfAToZ)
{
    created(other);
    // The three texts lie in a comment, a section line and a key line, and each differs in case
    // from the file.
    for (const QString& text : {u"needle"_s, u"[other]"_s, u"K=V"_s}) {
        prompts.clear();
        scan->search(text);
        EXPECT_EQ(prompts.texts(), QStringList{u"String found in "_s + other})
            << text.toStdString();
    }
}

TEST_F(SingleFileScanTest, AFileThatCannotBeReadIsReportedThenNotFound)
{
    created(other);
    // Removed after it was chosen, so the failure shows up in the search and not in the dialog.
    QFile::remove(other);
    scan->search(u"k"_s);
    // The failed read gives two boxes: the error, with the path in upper case, and then the usual
    // "NOT found" with the path as it is.
    EXPECT_EQ(prompts.messages(),
              (QList<Message>{Message{u"Cannot scan "_s + other.toUpper() + u".\nFile not found."_s,
                                      Icon::Error},
                              Message{u"String NOT found in "_s + other}}));
    EXPECT_FALSE(scan->openEnabled());
}

TEST_F(SingleFileScanTest, OpeningAnIniFileMakesItTheActiveFile)
{
    created(other);
    // Taken just before opening, so the comparison shows that this way of opening adds no recent
    // file.
    const QStringList recent = state().settings.recentFiles.entries();
    scan->open();
    EXPECT_TRUE(scan->closeRequested());
    EXPECT_EQ(state().document.activeFilePath, other);
    EXPECT_EQ(state().view.sections.lines(), QStringList{u"[Other]"_s});
    EXPECT_EQ(state().settings.recentFiles.entries(), recent) << "recent files untouched";
    EXPECT_EQ(prompts.texts(), QStringList());
}

TEST_F(SingleFileScanTest, AnotherFileGoesToTheCustomProgramAndIsLoadedToo)
{
    const QString recorder = writeRecorder(dir, u"editor.sh"_s);
    state().settings.editor.customProgram = recorder;
    // The apostrophe and the space would split or break the name if the command line were built
    // without care; the program has to get it as one argument.
    const QString text = dir.write(u"notes's file.txt"_s, "[Inside]\nk=v\n");
    created(text);
    prompts.answer(Answer::No); // the load's own question about a file that is not an INI file
    scan->open();
    // The program runs as a separate process and may still be writing when open returns, so the
    // test waits for its record.
    ASSERT_TRUE(waitForFile(recorder + u".record"_s));
    // Started in the settings folder, with the file as its one argument.
    EXPECT_EQ(recorded(recorder),
              (QStringList{QFileInfo(paths.settingsFolder).canonicalFilePath(), text}));
    // The first box is a notice, shown before the program is started. The second is the load's
    // question, and No to it loads the file here.
    EXPECT_EQ(prompts.texts(),
              (QStringList{text + u" not INI file"_s,
                           text + u" not INI file process using \n"_s + recorder + u'?'}));
    EXPECT_EQ(prompts.messages().front().icon, Icon::Information);
    EXPECT_TRUE(scan->closeRequested());
    EXPECT_EQ(state().view.statusText, u"Success"_s);
    EXPECT_EQ(state().document.activeFilePath, text);
    EXPECT_EQ(state().view.sections.lines(), QStringList{u"[Inside]"_s});
}

TEST_F(SingleFileScanTest, AProgramThatCannotStartIsReported)
{
    // No such file exists, so the start itself fails.
    state().settings.editor.customProgram = dir.file(u"no-such-editor"_s);
    const QString text = dir.write(u"notes.txt"_s, "plain\n");
    created(text);
    prompts.answer(Answer::No);
    scan->open();
    // The error stands between the notice and the question, which shows that the program is tried
    // before the file is loaded and that a failed start does not stop the load.
    EXPECT_EQ(prompts.texts(),
              (QStringList{text + u" not INI file"_s,
                           u"An Error occured while trying to open "_s + text + u'!',
                           text + u" not INI file process using \n"_s +
                               state().settings.editor.customProgram + u'?'}));
    EXPECT_NE(state().view.statusText, u"Success"_s);
    EXPECT_EQ(state().document.activeFilePath, text) << "loaded all the same";
}

} // namespace
