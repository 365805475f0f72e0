/*
 * Checks the search of many files, from browsing folders and filtering names to the list of hits.
 * A window reads the files of its folder, search takes a text and row numbers in that list, and
 * the hits go to a result list that windows share. Tests write their files before the window reads
 * the folder, because the list is kept from then on and can differ from the disk. A finished
 * search asks to close the window and show the results, while a cancelled one only asks to close
 * it.
 */
#include "commands/search/filesearchcommand.h"
#include "commandsfixture.h"
#include "core/translations.h"
#include "support/restrictions.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::test;

namespace {

class MultiFileSearchTest : public CommandsTest
{
protected:
    void SetUp() override
    {
        start();
        // A folder of its own keeps the settings files, which lie under the same temporary
        // directory, out of the file lists compared below.
        folder = dir.file(u"files"_s);
        QDir().mkpath(folder);
    }

    // Makes a window without start places and moves it to the test folder. Tests take a new one
    // for each search, since a search asks its window to close.
    std::unique_ptr<MultiFileSearch> window()
    {
        auto w = c().searches.makeMultiFileSearch(progress, {});
        w->setFolder(folder);
        return w;
    }
    // The name is relative to the test folder and may hold folders: "sub/inner.ini" goes below it
    // and "../plain/" beside it.
    QString file(const QString& name, const QByteArray& contents)
    {
        return dir.write(u"files/"_s + name, contents);
    }
    // Every row of the window's file list.
    static QList<int> allRows(const MultiFileSearch& w)
    {
        // Rows are indexes into files(), so they hold for the filter and folder the window has at
        // this moment.
        QList<int> rows;
        for (int i = 0; i < w.files().size(); ++i)
            rows.append(i);
        return rows;
    }
    ResultList& results() { return c().searches.results; }

    QString folder;
};

TEST_F(MultiFileSearchTest, StartsInTheSettingsFolderElseTheCurrentOne)
{
    dir.write(u"config/karven/KARVEN.INI"_s, "[Session]\n");
    auto w = c().searches.makeMultiFileSearch(progress, {});
    EXPECT_EQ(w->folder(), paths.settingsFolder);
    EXPECT_TRUE(w->files().contains(u"KARVEN.INI"_s));
    EXPECT_FALSE(w->searchEnabled());

    // With no settings folder to start in, the window must take the current directory instead.
    paths.settingsFolder = dir.file(u"no-such-folder"_s);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    auto elsewhere = c().searches.makeMultiFileSearch(progress, {});
    // The current directory belongs to the whole process, so it is put back as soon as the window
    // has read it, before a check can fail.
    QDir::setCurrent(previous);
    // The system reports the current directory with symbolic links resolved, so the expected path
    // is resolved too.
    EXPECT_EQ(elsewhere->folder(), QDir(folder).canonicalPath());
}

TEST_F(MultiFileSearchTest, BrowsesFoldersAndFiltersFiles)
{
    file(u"a.ini"_s, "x");
    file(u"B.INI"_s, "x");
    file(u"notes.txt"_s, "x");
    file(u"README"_s, "x");
    file(u"sub/inner.ini"_s, "x");
    auto w = window();
    EXPECT_EQ(w->folders(), (QStringList{u".."_s, u"sub"_s}));
    // The first filter is active at the start. It takes .ini in either case, and the order ignores
    // case as well, which puts a.ini before B.INI.
    EXPECT_EQ(w->files(), (QStringList{u"a.ini"_s, u"B.INI"_s}));
    w->chooseFilter(1);
    EXPECT_EQ(w->files(), QStringList{u"notes.txt"_s});
    w->chooseFilter(2);
    // "*.*" lists README too, although the name has no dot.
    EXPECT_EQ(w->files(), (QStringList{u"a.ini"_s, u"B.INI"_s, u"notes.txt"_s, u"README"_s}));
    w->chooseFilter(0);

    // Row 0 is "..", so row 1 is sub. Inside sub, row 0 leads back up.
    w->openFolder(1);
    EXPECT_EQ(w->folder(), folder + u"/sub"_s);
    EXPECT_EQ(w->files(), QStringList{u"inner.ini"_s});
    w->openFolder(0);
    EXPECT_EQ(w->folder(), folder);
    EXPECT_EQ(prompts.texts(), QStringList());

    // A folder that went away meanwhile is reported; the list stays where it was.
    QDir(folder + u"/sub"_s).removeRecursively();
    // Row 1 still names sub, because the folder list was read before the removal.
    w->openFolder(1);
    EXPECT_EQ(w->folder(), folder);
    EXPECT_EQ(prompts.texts(), QStringList{folder + u"/sub: No such file or directory."_s});
    EXPECT_EQ(MultiFileSearch::filters()[2].description, u"All Files (*.*)"_s);
}

TEST_F(MultiFileSearchTest, ThePlaceOfTheFolderAndAPickOfAnother)
{
    // The test folder lies in both places, so the longer path has to win, which gives index 1.
    // After the move to "/" just the first place fits.
    const QList<StartPlace> places{{u"/"_s, u"/"_s}, {dir.path(), dir.path()}};
    auto w = c().searches.makeMultiFileSearch(progress, places);
    w->setFolder(folder);
    EXPECT_EQ(w->place(), 1) << "the longest place the folder lies in";
    w->choosePlace(0);
    EXPECT_EQ(w->folder(), u"/"_s);
    EXPECT_EQ(w->place(), 0);
}

TEST_F(MultiFileSearchTest, ListsTheSelectedFilesThatHoldTheTextInFileListOrder)
{
    file(u"a.ini"_s, "[A]\nk=ABC\n");
    file(u"b.ini"_s, "[B]\nk=xyz\n");
    file(u"C.INI"_s, "; abc in a comment\n");
    file(u"d.ini"_s, "[D]\nk=abc\n"); // holds it, but is not selected
    auto w = window();
    ASSERT_EQ(w->files(), (QStringList{u"a.ini"_s, u"b.ini"_s, u"C.INI"_s, u"d.ini"_s}));
    // The rows are given out of order on purpose. The hits still come as a.ini, then C.INI,
    // because the file list sets the order, and b.ini drops out for lack of the text.
    w->search(u"abc"_s, {2, 0, 1});
    EXPECT_TRUE(w->closeRequested());
    EXPECT_TRUE(w->showResultsRequested());
    EXPECT_EQ(results().lines.lines(), (QStringList{folder + u"/a.ini"_s, folder + u"/C.INI"_s}))
        << "paths as on disk, never upper-cased";
    EXPECT_EQ(results().caption, u"2 Files contain *abc*"_s);
    EXPECT_FALSE(prompts.busy());

    // A second search replaces the list; one without hits empties it.
    auto again = window();
    again->search(u"xyz"_s, allRows(*again));
    EXPECT_EQ(results().lines.lines(), QStringList{folder + u"/b.ini"_s});
    auto none = window();
    none->search(u"nowhere"_s, allRows(*none));
    EXPECT_EQ(results().lines.lines(), QStringList());
    EXPECT_EQ(results().caption, u"0 Files contain *nowhere*"_s);
    EXPECT_EQ(prompts.texts(), QStringList());
}

TEST_F(MultiFileSearchTest, NoTextOrNoSelectionSearchesNothing)
{
    file(u"a.ini"_s, "abc");
    // The first pair has a row but no text, the second a text but no row. Either way the old hits
    // are replaced by none, and the caption of the first pair reads "0 Files contain **".
    for (const auto& [text, rows] :
         {std::pair{QString(), QList<int>{0}}, std::pair{u"abc"_s, QList<int>{}}}) {
        auto w = window();
        w->search(text, rows);
        EXPECT_TRUE(w->closeRequested());
        EXPECT_TRUE(w->showResultsRequested());
        EXPECT_EQ(results().lines.lines(), QStringList());
        EXPECT_EQ(results().caption, u"0 Files contain *"_s + text + u'*');
    }
    EXPECT_TRUE(progress.runs().isEmpty()) << "no search ran";
}

// The parallel search reports exactly what a search of one file after the other does: the
// same files, the same boxes, in the same order.
TEST_F(MultiFileSearchTest, TheParallelSearchGivesWhatASequentialOneGives)
{
    // Root reads any file; a plain user does not. Its files are made after it takes over.
    const PlainUser plainUser(dir.path());
    folder = dir.file(u"plain"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    QList<int> locked;
    QStringList names;
    // Of the 60 files, every third holds the text, which makes 20. Those with i % 7 == 3 are to be
    // locked: 3, 10 and so on to 59, which makes 9. Three of them, 3, 24 and 45, would have been
    // hits, so 17 remain.
    for (int i = 0; i < 60; ++i) {
        const QString name = u"f%1.ini"_s.arg(i, 2, 10, QLatin1Char('0'));
        names.append(name);
        // file() writes below the files folder, hence the step up to reach plain.
        file(u"../plain/"_s + name, i % 3 == 0 ? "[S]\nk=Needle\n" : "[S]\nk=hay\n");
        if (i % 7 == 3)
            locked.append(i);
    }
    auto w = window();
    ASSERT_EQ(w->files(), names);
    // A file replaced by a folder after it was listed, and files that cannot be read.
    QFile::remove(folder + u"/f11.ini"_s);
    QDir().mkdir(folder + u"/f11.ini"_s);
    // Write permission alone makes the read fail while the name stays listed.
    for (int i : locked)
        ASSERT_TRUE(QFile::setPermissions(folder + u'/' + names[i], QFileDevice::WriteOwner));

    // The one-by-one run gets prompts of its own, so that its boxes can be compared with those of
    // the window.
    ScriptedPrompts sequentialBoxes;
    QStringList expected;
    for (const QString& name : names) {
        const QString path = folder + u'/' + name;
        if (findTextShowingFailures(sequentialBoxes, u"needle"_s, path, true) != -1)
            expected.append(path);
    }
    // Nine locked files and the folder f11.ini give 10 boxes. This makes sure that the comparison
    // below covers failures and not just hits.
    ASSERT_EQ(sequentialBoxes.texts().size(), locked.size() + 1);

    w->search(u"needle"_s, allRows(*w));
    EXPECT_EQ(results().lines.lines(), expected);
    // Box order is compared too: it must follow the file list, not the order in which parallel
    // reads happen to finish.
    EXPECT_EQ(prompts.messages(), sequentialBoxes.messages());
    EXPECT_EQ(results().caption, u"%1 Files contain *needle*"_s.arg(expected.size()));
}

TEST_F(MultiFileSearchTest, ASearchStoppedByTheWindowLeavesTheListAsItWas)
{
    file(u"a.ini"_s, "abc");
    file(u"b.ini"_s, "abc");
    // An earlier result has to be there, or an untouched list could not be told from an emptied
    // one.
    results().replace({u"/earlier.ini"_s}, u"old"_s);
    auto w = window();
    // The hook is set before the search, which runs to its end inside the call. Both files hold
    // the text, so a partial result written after the cancel would show in the list.
    progress.atStep(1, [this] { progress.cancel(); });
    w->search(u"abc"_s, allRows(*w));
    EXPECT_TRUE(w->closeRequested());
    EXPECT_FALSE(w->showResultsRequested());
    EXPECT_EQ(results().lines.lines(), QStringList{u"/earlier.ini"_s});
    EXPECT_EQ(results().caption, u"1 Files contain *old*"_s);
    EXPECT_TRUE(progress.runs().back().ended);
    EXPECT_FALSE(prompts.busy());
}

// The caption counts in the number forms of the language; the English has one for all.
TEST_F(MultiFileSearchTest, TheCaptionSaysHowManyFilesInTheLanguagesNumberForms)
{
    const QStringList one{u"/a.ini"_s};
    const QStringList two{u"/a.ini"_s, u"/b.ini"_s};
    QProcessEnvironment german;
    german.insert(u"LANG"_s, u"de_DE.UTF-8"_s);
    const auto translations = installTranslations(QStringLiteral(KARVEN_PROGRAM), german);
    ASSERT_TRUE(translations);
    // German uses the singular for 1 and the plural for 0 and 2. The searched text is "%1" itself:
    // if it were put in before the count, the count would replace it.
    for (const auto& [files, caption] : {std::pair{QStringList(), u"0 Dateien enthalten *%1*"_s},
                                         std::pair{one, u"1 Datei enthält *%1*"_s},
                                         std::pair{two, u"2 Dateien enthalten *%1*"_s}}) {
        results().replace(files, u"%1"_s); // a searched text is never taken as a format
        EXPECT_EQ(results().caption, caption);
    }
}

TEST_F(MultiFileSearchTest, OpeningAListedFileMakesItActiveAndRecent)
{
    const QString a = file(u"a.ini"_s, "[A]\nk=1\n");
    const QString b = file(u"b.ini"_s, "[B]\nk=2\n");
    results().replace({a, b}, u"k"_s);
    // Filling the list selects no line, so opening has nothing to go by and must leave the active
    // file empty.
    results().openFile();
    EXPECT_EQ(prompts.texts(), QStringList{u"No File Selected!"_s});
    EXPECT_TRUE(state().document.activeFilePath.isEmpty());

    results().lines.setCurrent(1);
    results().openFileClearingHeader();
    EXPECT_EQ(state().document.activeFilePath, b);
    EXPECT_EQ(state().view.sections.lines(), QStringList{u"[B]"_s});
    // The header ends up with the section and parameter of the file just opened, not blank.
    EXPECT_EQ(state().view.header, (QStringList{u"SECTION :  B   "_s, u"PARAM :  k"_s}));
    EXPECT_EQ(state().settings.recentFiles.entry(0), b);
    results().lines.setCurrent(0);
    results().openFile();
    // The file opened last moves to the front and pushes b.ini to second place.
    EXPECT_EQ(state().settings.recentFiles.entry(0), a);
    EXPECT_EQ(state().settings.recentFiles.entry(1), b);
    EXPECT_FALSE(prompts.busy());
}

} // namespace
