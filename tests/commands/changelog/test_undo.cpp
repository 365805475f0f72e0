#include "commands/changelog/undohistory.h"
#include "core/changelog.h"
#include "core/inidocument.h"
#include "core/undojournal.h"
#include "editfixture.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

// The file as the lists would show it: each section line with the keys that have a value,
// the sections in sorted order (an erased section comes back at the file's end).
QStringList contentOf(const QString& path)
{
    IniDocument document;
    if (!IniDocument::load(path, document))
        return {u"<unreadable>"_s};
    QStringList sections;
    for (const QString& line : document.scan().sectionLines) {
        QStringList block{line};
        block += sectionValueLines(document.readSection(sectionNameOfLine(line)));
        sections.append(block.join(u'\n'));
    }
    sections.sort();
    return sections;
}

class Undo : public EditTest
{
protected:
    void SetUp() override { open(DemoIni); }

    void undo() { k.undo.undo(); }
    void redo() { k.undo.redo(); }
    void post(const QString& sectionLine, const QString& key, const QString& value)
    {
        selectSection(sectionLine);
        selectParameter(key);
        typeValue(value);
        prompts.answer(Answer::Yes);
        k.edit.post();
    }
    void eraseSection(const QString& sectionLine)
    {
        selectSection(sectionLine);
        prompts.answer(Answer::Yes);
        k.edit.removeSection();
        prompts.clear(); // "File is empty !" when it was the last
    }
    void addParameter(const QString& sectionLine, const QString& key, const QString& value)
    {
        selectSection(sectionLine);
        prompts.input({key, value}).answer(Answer::Yes);
        k.edit.addParameter();
    }
    // Restarts the program: a new set of commands over the same files and log.
    void restart()
    {
        again.emplace(prompts, progress, printer, paths, clock);
        again->state.settings.logFilePath = logPath;
        again->state.settings.options.logComments = false;
        again->state.document.activeFilePath = filePath;
        again->files.openActiveFile();
    }
    std::optional<KarvenCommands> again;
};

struct ChangeCase
{
    const char* name;
    std::function<void()> change;
};

// Every kind of change is undone, redone and undone again, each step a change of its own.
TEST_F(Undo, EveryKindOfChangeIsUndoneAndRedone)
{
    const QList<ChangeCase> cases = {
        {"post", [this] { post(u"[Colors]"_s, u"Shadow"_s, u"9"_s); }},
        {"post of an empty value", [this] { post(u"[Colors]"_s, u"Border"_s, QString()); }},
        {"delete parameter",
         [this] {
             selectSection(u"[Fonts]"_s);
             selectParameter(u"Size"_s);
             prompts.answer(Answer::Yes);
             k.edit.deleteParameter();
         }},
        {"insert a new parameter", [this] { addParameter(u"[Colors]"_s, u"Frame"_s, u"blue"_s); }},
        {"insert over a key", [this] { addParameter(u"[Colors]"_s, u"Shadow"_s, u"3"_s); }},
        {"add section",
         [this] {
             prompts.input({u"Printing"_s, QString()}).answer(Answer::Yes);
             k.edit.addSection();
         }},
        {"erase a section with keys", [this] { eraseSection(u"[Fonts]"_s); }},
        {"erase an empty section", [this] { eraseSection(u"[Empty]"_s); }},
    };
    const QStringList original = contentOf(filePath);
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(filePath, DemoIni);
        QFile::remove(logPath);
        k.files.openActiveFile();
        prompts.clear();

        c.change();
        const QByteArray changed = readBytes(filePath);
        const QStringList changedContent = contentOf(filePath);
        ASSERT_NE(changedContent, original);
        prompts.clear();

        // Byte for byte: an erased section comes back where it was, with its comments and
        // blank lines; an added key or section leaves nothing behind.
        undo();
        EXPECT_EQ(readBytes(filePath), DemoIni);
        redo();
        EXPECT_EQ(readBytes(filePath), changed);
        undo();
        EXPECT_EQ(readBytes(filePath), DemoIni);
        // Nothing asked: Undo and Redo are the user's own keys.
        EXPECT_TRUE(prompts.events().isEmpty());
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
}

TEST_F(Undo, StepsBackAndForwardThroughSeveralChanges)
{
    post(u"[Colors]"_s, u"Border"_s, u"1"_s);
    post(u"[Colors]"_s, u"Border"_s, u"2"_s);
    post(u"[Fonts]"_s, u"Size"_s, u"3"_s);
    const QByteArray last = readBytes(filePath);
    prompts.clear();

    undo();
    EXPECT_EQ(state.view.statusText, u"Undone: [Fonts] Size"_s);
    undo();
    EXPECT_EQ(readBytes(filePath), QByteArray(DemoIni).replace("Border=12", "Border=1"));
    undo();
    EXPECT_EQ(readBytes(filePath), DemoIni);
    undo();
    EXPECT_EQ(state.view.statusText, u"Nothing to undo"_s);
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_EQ(readBytes(filePath), DemoIni);

    redo();
    redo();
    redo();
    EXPECT_EQ(readBytes(filePath), last);
    EXPECT_EQ(state.view.statusText, u"Redone: [Fonts] Size"_s);
    redo();
    EXPECT_EQ(state.view.statusText, u"Nothing to redo"_s);
    EXPECT_EQ(prompts.beeps(), 2);
}

TEST_F(Undo, ANewChangeAfterAnUndoLeavesNothingToRedo)
{
    post(u"[Colors]"_s, u"Border"_s, u"1"_s);
    undo();
    post(u"[Colors]"_s, u"Shadow"_s, u"2"_s);
    prompts.clear();
    redo();
    EXPECT_EQ(state.view.statusText, u"Nothing to redo"_s);
    undo();
    EXPECT_EQ(readBytes(filePath), DemoIni);
}

TEST_F(Undo, TheHistorySurvivesARestart)
{
    post(u"[Colors]"_s, u"Border"_s, u"1"_s);
    const QByteArray posted = readBytes(filePath);
    eraseSection(u"[Fonts]"_s);
    const QByteArray erased = readBytes(filePath);
    undo();
    restart();
    // The erase was undone before the restart: redone now, then both changes undone.
    again->undo.redo();
    EXPECT_EQ(readBytes(filePath), erased);
    EXPECT_EQ(contentOf(filePath), (QStringList{u"[Colors]\nBorder=1\nShadow=8"_s, u"[Empty]"_s}));
    again->undo.undo();
    EXPECT_EQ(readBytes(filePath), posted);
    again->undo.undo();
    EXPECT_EQ(readBytes(filePath), DemoIni);
}

// Bytes that a read does not give come back too: padding, quotes, a ";" the quotes protect,
// comments, blank lines and empty keys of an erased section, mixed line breaks, Latin-1.
TEST_F(Undo, TheBytesComeBackThatAReadDoesNotGive)
{
    struct Case
    {
        const char* name;
        QByteArray file;
        std::function<void()> change;
    };
    const QList<Case> cases = {
        {"padding", "[A]\r\nx = 1 \r\n", [this] { post(u"[A]"_s, u"x"_s, u"2"_s); }},
        {"quotes", "[A]\ny=\"a b\"\nz=\"a;b\"\n", [this] { post(u"[A]"_s, u"z"_s, u"c"_s); }},
        {"an erased section's other lines",
         "[A]\r\n; note\r\nk=1\r\n\r\n=empty\r\njunk\rv=2\n[B]\r\nx=1\r\n",
         [this] { eraseSection(u"[A]"_s); }},
        {"Latin-1", "[A]\nk=caf\xe9\n", [this] { post(u"[A]"_s, u"k"_s, u"th\u00e9"_s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.file);
        QFile::remove(logPath);
        QFile::remove(journalPathFor(logPath));
        c.change();
        const QByteArray changed = readBytes(filePath);
        ASSERT_NE(changed, c.file);
        undo();
        EXPECT_EQ(readBytes(filePath), c.file);
        redo();
        EXPECT_EQ(readBytes(filePath), changed);
        prompts.clear();
    }
}

// All on the clock's one second: each change is one step, and nothing is confused.
TEST_F(Undo, ChangesWithinOneSecondAreUndoneOneByOne)
{
    std::vector<QByteArray> states{readBytes(filePath)};
    for (const QString& value : {u"2"_s, u"1"_s, u"2"_s, u"3"_s}) {
        post(u"[Colors]"_s, u"Border"_s, value);
        states.push_back(readBytes(filePath));
    }
    prompts.clear();
    for (size_t i = states.size() - 1; i > 0; --i) {
        undo();
        ASSERT_EQ(readBytes(filePath), states[i - 1]);
    }
    undo();
    EXPECT_EQ(state.view.statusText, u"Nothing to undo"_s);
}

TEST_F(Undo, APostThatChangesNothingIsNothingToUndo)
{
    post(u"[Colors]"_s, u"Border"_s, u"12"_s);
    EXPECT_TRUE(logLines().isEmpty());
    prompts.clear();
    undo();
    EXPECT_EQ(state.view.statusText, u"Nothing to undo"_s);
    EXPECT_EQ(prompts.beeps(), 1);
}

// Another program (one that does not log) changed what the change wrote: nothing is undone.
TEST_F(Undo, AFileChangedByAnotherProgramIsNotUndone)
{
    post(u"[Colors]"_s, u"Border"_s, u"1"_s);
    const QByteArray other = QByteArray(DemoIni).replace("Border=12", "Border=77");
    writeBytes(filePath, other);
    const QStringList logged = logLines();
    prompts.clear();
    undo();
    EXPECT_EQ(prompts.texts(), QStringList{u"Nothing was undone: "_s + filePath +
                                           u" was changed by another program since."_s});
    EXPECT_EQ(readBytes(filePath), other);
    EXPECT_EQ(logLines(), logged);
    // What it changed elsewhere does not stand in the way.
    writeBytes(filePath, QByteArray(DemoIni).replace("Border=12", "Border=1") + "; later\n");
    prompts.clear();
    undo();
    EXPECT_EQ(readBytes(filePath), DemoIni + "; later\n");
}

// A journal that is missing, damaged or another log's: Undo works from the log's lines alone,
// as before there was a journal, and says so.
TEST_F(Undo, WithoutAJournalToUseUndoWorksFromTheLogAndSaysSo)
{
    struct Case
    {
        const char* name;
        std::function<void()> spoil;
        QString why;
    };
    const QString journal = journalPathFor(logPath);
    const QList<Case> cases = {
        {"missing", [&] { QFile::remove(journal); }, u"is missing"_s},
        {"damaged", [&] { writeBytes(journal, QByteArray(100, 'x')); },
         u"is damaged (its header is not a journal's)"_s},
        {"another log's",
         [&] {
             const QString copy = dir.write(u"copy.log"_s, readBytes(logPath));
             QFile::remove(logPath);
             QFile::rename(copy, logPath);
         },
         u"does not belong to this change log (the change log was replaced since)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(DemoIni);
        QFile::remove(logPath);
        QFile::remove(journal);
        post(u"[Colors]"_s, u"Border"_s, u"1"_s);
        c.spoil();
        prompts.clear();
        undo();
        EXPECT_EQ(readBytes(filePath), DemoIni);
        EXPECT_EQ(prompts.texts(),
                  QStringList{u"The undo journal "_s + journal + u" "_s + c.why +
                              u": undone from the change log's lines alone, which give values "
                              u"as they read, not their bytes."_s});
        EXPECT_EQ(state.view.statusText, u"Undone: [Colors] Border"_s);
        prompts.clear();
        redo();
        EXPECT_EQ(readBytes(filePath), QByteArray(DemoIni).replace("Border=12", "Border=1"));
    }
}

TEST_F(Undo, TheListsShowTheChangedSectionAndKey)
{
    post(u"[Fonts]"_s, u"Title"_s, u"Serif"_s);
    selectSection(u"[Colors]"_s);
    typeValue(u"typed"_s);
    undo();
    EXPECT_EQ(state.view.sections.currentLine(), u"[Fonts]"_s);
    EXPECT_EQ(state.view.parameters.currentLine(), u"Title=Arial"_s);
    EXPECT_EQ(state.document.currentSection, u"Fonts"_s);
    EXPECT_EQ(state.document.currentParameter, u"Title"_s);
    EXPECT_EQ(state.view.valueText, u"Arial"_s);
    EXPECT_EQ(state.view.header, (QStringList{u"SECTION :  Fonts   "_s, u"PARAM :  Title"_s}));
}

// The log viewer's restores and karven-ini's changes are changes like any other.
TEST_F(Undo, ARestoreFromTheLogViewerIsUndoneLikeAnyChange)
{
    post(u"[Colors]"_s, u"Border"_s, u"1"_s);
    post(u"[Colors]"_s, u"Border"_s, u"2"_s);
    k.logViewer.listLines();
    // The first post's prior value, restored: Border is 12 again.
    k.logViewer.lines.setCurrent(0);
    prompts.answer(Answer::Yes);
    k.logViewer.restore();
    ASSERT_EQ(readBytes(filePath), DemoIni);
    prompts.clear();

    undo();
    EXPECT_EQ(readBytes(filePath), QByteArray(DemoIni).replace("Border=12", "Border=2"));
    undo();
    EXPECT_EQ(readBytes(filePath), QByteArray(DemoIni).replace("Border=12", "Border=1"));
}

TEST_F(Undo, WithCommentsOnTheCommentPromptIsShownAndLogged)
{
    post(u"[Colors]"_s, u"Border"_s, u"1"_s);
    state.settings.options.logComments = true;
    prompts.clear();
    setNow(11, 0, 0);
    prompts.comment({CommentClose::Ok, u"back"_s}).answer(Answer::Yes);
    undo();
    EXPECT_EQ(readBytes(filePath), DemoIni);
    const QString now = u"3/14/96-11:00:00 AM UTC"_s;
    EXPECT_EQ(logLines().mid(1),
              (QStringList{logLine(u"c( %1 < %2 > /*back*/"_s, now),
                           logLine(u"*( %1 < %2 > Prior value )[Colors]Border=12"_s, Stamp1040),
                           logLine(u"*( %1 < %2 > Prior value )[Colors]Border=1"_s, now)}));
    prompts.comment({CommentClose::Cancel, QString()});
    redo(); // comments end changes, not change what comes next
    EXPECT_EQ(readBytes(filePath), QByteArray(DemoIni).replace("Border=12", "Border=1"));
}

TEST_F(Undo, AFailedUndoChangesAndLogsNothing)
{
    post(u"[Colors]"_s, u"Border"_s, u"1"_s);
    const QStringList logged = logLines();
    ASSERT_TRUE(QFile::remove(filePath));
    ASSERT_TRUE(QDir().mkdir(filePath));
    prompts.clear();
    undo();
    EXPECT_EQ(prompts.texts(),
              QStringList{u"Unable to write to "_s + filePath + u": Is a directory."_s});
    EXPECT_EQ(logLines(), logged);
}

// ---- The history, from hand-written logs --------------------------------------------------

class History : public ::testing::Test
{
protected:
    const QString file = u"/data/a.ini"_s;
    const QString other = u"/data/b.ini"_s;
    QString line(const QString& layout, const QString& stamp, const QString& path = QString()) const
    {
        return QString(layout)
            .replace(u"%1"_s, stamp)
            .replace(u"%2"_s, path.isEmpty() ? file : path);
    }
    UndoHistory history(const QStringList& lines) const { return UndoHistory::of(lines, file); }
};

TEST_F(History, TheLinesOfOneChangeAreUndoneTogether)
{
    const QString s = u"1/1/24-9:00:00 AM UTC"_s;
    const QString a = line(u"-( %1 < %2 > Section )[S]a=1"_s, s);
    const QString b = line(u"-( %1 < %2 > Section )[S]b=2"_s, s);
    const QString prior = line(u"*( %1 < %2 > Prior value )[T]k=old"_s, s);
    const QString added = line(u"+( %1 < %2 > Param )[T]k=new"_s, s);
    // An erased section: its keys in their order.
    EXPECT_EQ(history({a, b}).undo()->lines, (QStringList{a, b}));
    // A key inserted over an old value: the added line is taken back firs
    EXPECT_EQ(history({prior, added}).undo()->lines, (QStringList{added, prior}));
    EXPECT_EQ(history({prior, added}).undo()->key, u"k"_s);
    // Another file's line or a comment between two lines parts them.
    const QString c = line(u"c( %1 < %2 > /*x*/"_s, s);
    const QString elsewhere = line(u"+( %1 < %2 > Param )[S]x=1"_s, s, other);
    EXPECT_EQ(history({a, elsewhere, b}).undo()->lines, QStringList{b});
    EXPECT_EQ(history({a, c, b}).undo()->lines, QStringList{b});
    // Lines of another moment or another section are other changes.
    EXPECT_EQ(history({a, line(u"-( %1 < %2 > Section )[S]b=2"_s, u"1/1/24-9:00:01 AM UTC"_s)})
                  .undo()
                  ->lines.size(),
              1);
    EXPECT_EQ(history({prior, line(u"+( %1 < %2 > Param )[U]k=new"_s, s)}).undo()->section, u"U"_s);
}

// A merge's lines after its comment are one change whatever their sections, and the lines
// that its undo logs (copies and what they replaced, section after section) are its undo.
TEST_F(History, TheLinesOfAMergeAreOneChange)
{
    const QString s = u"1/1/24-9:00:00 AM UTC"_s;
    const QString n = u"1/1/24-9:05:00 AM UTC"_s;
    const QString set = line(u"*( %1 < %2 > Prior value )[S]k=0"_s, s);
    const QString merged =
        line(u"c( %1 < %2 > /*"_s, s) + karven::mergeComment(u"/data/o.ini"_s, 3) + u"*/"_s;
    const QString a = line(u"*( %1 < %2 > Prior value )[S]a=1"_s, s);
    const QString b = line(u"*( %1 < %2 > Prior value )[T]b="_s, s);
    const QString u = line(u"+( %1 < %2 > Section )[U]"_s, s);
    const UndoHistory h = history({set, merged, a, b, u});
    ASSERT_TRUE(h.undo());
    EXPECT_EQ(h.undo()->lines, (QStringList{u, b, a}));
    // Without the comment they would be changes of their own; after the lines it counts, a
    // line of the same moment is another change.
    EXPECT_EQ(history({set, a, b, u}).undo()->lines, QStringList{u});
    const QString later = line(u"*( %1 < %2 > Prior value )[V]z="_s, s);
    EXPECT_EQ(history({set, merged, a, b, u, later}).undo()->lines, QStringList{later});

    const QString undoneU = line(u"-( %1 < %2 > Section )[U]"_s, n);
    const QString undoneB = line(u"*( %1 < %2 > Prior value )[T]b=2"_s, n);
    const QString undoneA = line(u"*( %1 < %2 > Prior value )[S]a=3"_s, n);
    const QString copyU = line(u"-( %1 < %2 > Section )[U]"_s, s);
    const QStringList undoLines = {copyU, undoneU, b, undoneB, a, undoneA};
    const UndoHistory afterUndo = history(QStringList{set, merged, a, b, u} + undoLines);
    ASSERT_TRUE(afterUndo.undo());
    EXPECT_EQ(afterUndo.undo()->lines, QStringList{set});
    ASSERT_TRUE(afterUndo.redo());
    EXPECT_EQ(afterUndo.redo()->lines, (QStringList{undoneA, undoneB, undoneU}));
}

TEST_F(History, AnUndoIsFoundByTheStampsItKeeps)
{
    const QString s = u"1/1/24-9:00:00 AM UTC"_s;
    const QString n = u"1/1/24-9:05:00 AM UTC"_s;
    const QString posted = line(u"*( %1 < %2 > Prior value )[S]k=1"_s, s);
    // Undo logged the re-applied line (its stamp kept), then the value it replaced.
    const QString undone = line(u"*( %1 < %2 > Prior value )[S]k=2"_s, n);
    const UndoHistory h = history({posted, posted, undone});
    EXPECT_FALSE(h.undo());
    ASSERT_TRUE(h.redo());
    EXPECT_EQ(h.redo()->lines, QStringList{undone});
    // Within the same second too.
    const QString same = line(u"*( %1 < %2 > Prior value )[S]k=2"_s, s);
    EXPECT_FALSE(history({posted, posted, same}).undo());
    EXPECT_EQ(history({posted, posted, same}).redo()->lines, QStringList{same});

    // A restore of a line that is not the latest change is a new change of its own.
    const QString second = line(u"-( %1 < %2 > Param )[S]j=5"_s, n);
    const QString restoredFirst = line(u"*( %1 < %2 > Prior value )[S]k=9"_s, n);
    const UndoHistory h2 = history({posted, second, posted, restoredFirst});
    ASSERT_TRUE(h2.undo());
    EXPECT_EQ(h2.undo()->lines, QStringList{restoredFirst});
    EXPECT_FALSE(h2.redo());
}

TEST_F(History, ARestoreThatLoggedNothingOfItsOwnIsAChangeOfItsOwn)
{
    // Logs of before: a restore logged only the re-applied line. Re-applying that line
    // reverses it: a re-applied addition takes the key away again.
    const QString s = u"1/1/24-9:00:00 AM UTC"_s;
    const QString removed = line(u"-( %1 < %2 > Param )[S]k=1"_s, s);
    const QString restored = line(u"+( %1 < %2 > Param )[S]k=1"_s, s);
    const UndoHistory h = history({removed, restored});
    ASSERT_TRUE(h.undo());
    EXPECT_EQ(h.undo()->lines, QStringList{restored});
    EXPECT_FALSE(h.redo());
}

} // namespace
