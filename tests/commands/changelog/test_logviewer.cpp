/*
 * Runs the log viewer on real files: a test opens a settings file, writes change log lines for it,
 * has listLines() show them and lets restore() apply the selected one. The outcome is read back
 * from the bytes of both files, the boxes shown, the viewer's flags and the main window's lists.
 * Order matters: restore() works on the rows of the last listLines() and does not list again by
 * itself, and the answers it needs must be queued before it runs. A restore that changes the file
 * logs the line again with the marker that fits, then a record of what it replaced.
 */
#include "core/profileedit.h"
#include "core/sectionscan.h"
#include "editfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

// The stamp of lines logged earlier, before the clock's time.
const QString OldStamp = QStringLiteral("3/13/96-9:15:00 AM UTC");

// The viewer, the queued prompts and the paths come from the fixture header; this class adds what
// the restore tests share. Log lines are written as raw bytes, so a test can start from entries
// that carry an earlier stamp than the clock would give them.
class LogViewer : public EditTest
{
protected:
    // Writes the log's lines, each ended with CRLF.
    void writeLog(const QStringList& lines)
    {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += line.toUtf8() + "\r\n";
        writeBytes(logPath, bytes);
    }
    // A line of the active file with the old stamp.
    QString old(const QString& layout) const { return logLine(layout, OldStamp); }
    // The section lines the main window should list for the file as it stands.
    QStringList scannedSections() const
    {
        // Scans the file on disk anew, so the expected list does not depend on what the view
        // holds. EXPECT_TRUE is used because the ASSERT macros return without a value and do not
        // compile in a function that returns one.
        SectionScan scan;
        EXPECT_TRUE(scanSections(filePath, scan));
        return scan.sectionLines;
    }
    // Compares the view with a fresh scan and requires that nothing is selected or shown for a
    // section. The check for -1 has the most force after restoreLine(), which selects section 0
    // first: a restore that left the main window alone would fail it.
    void expectMainWindowRescannedWithoutSelection()
    {
        EXPECT_EQ(state.view.sections.lines(), scannedSections());
        EXPECT_EQ(state.view.sections.current(), -1);
        EXPECT_TRUE(state.view.parameters.isEmpty());
        // A null QString equals an empty one, so either passes here.
        EXPECT_EQ(state.view.valueText, QString());
        EXPECT_TRUE(state.view.header.isEmpty());
    }
    // Selects the viewer's line and restores it with the answer; the main window has a
    // section selected before.
    void restoreLine(int row, Answer answer)
    {
        // Makes a leftover selection visible: without it, current() could be -1 after the restore
        // merely because nothing had been selected.
        state.view.sections.setCurrent(0);
        k.logViewer.lines.setCurrent(row);
        // The answer has to be queued first, since restore() asks its question before it returns.
        prompts.answer(answer);
        k.logViewer.restore();
    }
};

TEST_F(LogViewer, CreationSetsTheDefaultLogPathOnlyWhenNoneIsSet)
{
    state.settings.logFilePath.clear();
    k.logViewer.useDefaultLogIfUnset();
    EXPECT_EQ(state.settings.logFilePath, paths.defaultLogFile());
    EXPECT_EQ(state.settings.logFilePath, dir.file(QStringLiteral("bin/karven.log")));

    // A path that is already set must survive the same call; only an empty one is filled in.
    state.settings.logFilePath = logPath;
    k.logViewer.useDefaultLogIfUnset();
    EXPECT_EQ(state.settings.logFilePath, logPath);
    // No file is open yet, so the title ends right after "for ".
    EXPECT_EQ(k.logViewer.title(), logPath + QStringLiteral(" entries for "));
}

TEST_F(LogViewer, ActivationCreatesAMissingLogWithItsHeader)
{
    // Before the first listing the list holds a placeholder row, which the listing below removes
    // even though it finds no entries.
    EXPECT_EQ(k.logViewer.lines.lines(), QStringList{u"Empty Log File"_s});
    open(DemoIni);
    k.logViewer.listLines();

    EXPECT_EQ(readBytes(logPath), QByteArray("New Logfile created: 3/14/96 10:40:00 AM UTC\r\n"));
    EXPECT_EQ(boxes(),
              QStringList{u"None Ok Centred: No records in log for "_s + filePath + u"!"_s});
    // The header line names no file, so a log that holds nothing else gives an empty list, a
    // disabled list and the box above.
    EXPECT_TRUE(k.logViewer.lines.isEmpty());
    EXPECT_FALSE(k.logViewer.listEnabled);

    // An existing log is left as it is.
    setNow(11, 0, 0);
    // The clock now stands at 11:00, so a header written again would differ from the 10:40 one.
    k.logViewer.listLines();
    EXPECT_EQ(readBytes(logPath), QByteArray("New Logfile created: 3/14/96 10:40:00 AM UTC\r\n"));
}

// A line belongs to the active file only if the path between "<" and ">" equals the file's path
// exactly, in the same letter case. The path found elsewhere in the line, or as the start of a
// longer path, does not count.
TEST_F(LogViewer, ListsOnlyTheLinesOfTheActiveFile)
{
    open(DemoIni);
    const QString other = dir.file(QStringLiteral("other.ini"));
    // A long line is listed whole.
    const QString mine1 =
        old(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Border=")) + QString(300, u'b');
    const QString mine2 = old(QStringLiteral("c( %1 < %2 > /*a comment*/"));
    const QString mine3 = old(QStringLiteral("-( %1 < %2 > Section )[Empty]"));
    // Of the eight lines written, three name the active file as their subject; the header and the
    // four near misses must be left out.
    writeLog({
        QStringLiteral("New Logfile created: 3/13/96 9:00:00 AM UTC"),
        mine1,
        u"*( "_s + OldStamp + u" < "_s + other + u" > Prior value )[Colors]Border=1"_s,
        mine2,
        // A path that merely holds the file's path, and one differing in letter case.
        u"*( "_s + OldStamp + u" < "_s + filePath + u".bak > Prior value )[Colors]Border=2"_s,
        u"*( "_s + OldStamp + u" < "_s + filePath.toUpper() + u" > Prior value )[Colors]Border=3"_s,
        // The file's path as a value of another file.
        u"+( "_s + OldStamp + u" < "_s + other + u" > Param )[Recent]last="_s + filePath,
        mine3,
    });
    k.logViewer.listLines();

    // The rows keep the order of the log and the full text of the lines, including the value of
    // 300 characters. The first row is selected at once.
    EXPECT_EQ(k.logViewer.lines.lines(), (QStringList{mine1, mine2, mine3}));
    EXPECT_EQ(k.logViewer.lines.current(), 0);
    EXPECT_TRUE(k.logViewer.listEnabled);
    EXPECT_EQ(k.logViewer.listHint, QStringLiteral("3 items|The logfile contains 3 items"));
    EXPECT_EQ(k.logViewer.title(), logPath + QStringLiteral(" entries for ") + filePath);
    EXPECT_TRUE(prompts.events().isEmpty());

    // Moves the selection away from row 0 first, as the listing had already put it there and the
    // call would otherwise prove nothing.
    k.logViewer.lines.setCurrent(2);
    k.logViewer.selectFirstLine();
    EXPECT_EQ(k.logViewer.lines.current(), 0);
}

TEST_F(LogViewer, WithoutAnActiveFileNothingIsListed)
{
    // The log does hold an entry, but for a file that was not opened. With no active path nothing
    // matches, and the box shows an empty name before the exclamation mark.
    writeLog({QStringLiteral("*( ") + OldStamp + u" < "_s + dir.file(u"demo.ini"_s) +
              u" > Prior value )[Colors]Border=12"_s});
    k.logViewer.listLines();
    EXPECT_EQ(boxes(), QStringList{u"None Ok Centred: No records in log for !"_s});
    EXPECT_TRUE(k.logViewer.lines.isEmpty());
}

// The first character of the line decides: "+" (added) can be deleted, "-" (removed) and "*"
// (changed) can be added or updated, and "c" (comment) allows neither.
TEST_F(LogViewer, PopupEnablesTheEntriesByMarker)
{
    open(DemoIni);
    writeLog({old(QStringLiteral("+( %1 < %2 > Param )[Colors]Frame=x")),
              old(QStringLiteral("-( %1 < %2 > Param )[Colors]Shadow=8")),
              old(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Border=12")),
              old(QStringLiteral("c( %1 < %2 > /*why*/"))});
    k.logViewer.listLines();
    struct Expected
    {
        int row;
        bool addUpdate, remove;
    };
    for (const Expected& e : {Expected{0, false, true}, Expected{1, true, false},
                              Expected{2, true, false}, Expected{3, false, false}}) {
        SCOPED_TRACE(e.row);
        // Both flags start at the opposite of what is expected, so a flag the call failed to set
        // shows up as an error.
        k.logViewer.addUpdateEnabled = !e.addUpdate;
        k.logViewer.deleteEnabled = !e.remove;
        k.logViewer.lines.setCurrent(e.row);
        k.logViewer.enableRestoreEntries();
        EXPECT_EQ(k.logViewer.addUpdateEnabled, e.addUpdate);
        EXPECT_EQ(k.logViewer.deleteEnabled, e.remove);
    }
    // Without a selected line both keep their state.
    for (const bool enabled : {false, true}) {
        // The flags are set to opposite values and swapped in the second round; a call that forced
        // either one to a fixed value would fail in one of the rounds.
        k.logViewer.addUpdateEnabled = enabled;
        k.logViewer.deleteEnabled = !enabled;
        k.logViewer.lines.setCurrent(-1);
        k.logViewer.enableRestoreEntries();
        EXPECT_EQ(k.logViewer.addUpdateEnabled, enabled);
        EXPECT_EQ(k.logViewer.deleteEnabled, !enabled);
    }
}

// One logged line with the file it is restored into and all that should follow. The test that
// answers Yes uses every field; the one that answers No needs just the name, the starting file,
// the line and the question.
struct RestoreCase
{
    const char* name;
    QByteArray before;
    QString line; // %1 the old stamp, %2 the file
    // The question as asked, without the box prefix that the tests put in front.
    QString question;
    QByteArray after;
    QString logged;   // the line as re-applied, with the old stamp
    QString replaced; // what the restore replaced, with the stamp of the restore
    // Whether the viewer asks to be hidden after a Yes. In the table this is false just for the
    // added section, whose restore deletes the whole section.
    bool hides;
    QString report;
};

// The texts hold placeholders because the file's path is known only while a test runs. The tests
// fill %1 and %2 through old(); %3 is replaced with Stamp1040 afterwards, as that part of the log
// is written at the time of the restore.
QList<RestoreCase> restoreCases()
{
    // A section with a comment line but no keys. Deleting it takes the comment along, and the log
    // records what was replaced as the bare section header.
    const QByteArray printing = "[Colors]\nBorder=12\n[Printing]\n;Section Printing Created by "
                                "=/BIN/KARVEN on 3/14/96\n";
    // A "*" line stays "*" when it is logged again, while "-" becomes "+" and "+" becomes "-". For
    // example, with Border=14 in the file, restoring the prior value 12 logs Border=12 under the
    // old stamp and then Border=14 under the new one. A value is all that follows the first "=":
    // "formula=a=b+c" gives the key "formula" and the value "a=b+c". Undoing an added parameter
    // empties its value and keeps the key.
    return {
        {"prior value", "[Colors]\nBorder=14\nShadow=8\n",
         u"*( %1 < %2 > Prior value )[Colors]Border=12"_s,
         u"Add/Alter Parameter:[Colors]  Param: (Border) New Value = <12>?"_s,
         "[Colors]\nBorder=12\nShadow=8\n", u"*( %1 < %2 > Prior value )[Colors]Border=12"_s,
         u"*( %3 < %2 > Prior value )[Colors]Border=14"_s, true,
         u"Re-Select the Section [Colors]  Parameter {Border} to verify changes"_s},
        {"removed parameter", "[Colors]\nBorder=12\nShadow=\n",
         u"-( %1 < %2 > Param )[Colors]Shadow=8"_s,
         u"Add/Alter Parameter:[Colors]  Param: (Shadow) New Value = <8>?"_s,
         "[Colors]\nBorder=12\nShadow=8\n", u"+( %1 < %2 > Param )[Colors]Shadow=8"_s,
         u"*( %3 < %2 > Prior value )[Colors]Shadow="_s, true,
         u"Re-Select the Section [Colors]  Parameter {Shadow} to verify changes"_s},
        {"removed parameter with =", "[Expr]\nformula=\n",
         u"-( %1 < %2 > Param )[Expr]formula=a=b+c"_s,
         u"Add/Alter Parameter:[Expr]  Param: (formula) New Value = <a=b+c>?"_s,
         "[Expr]\nformula=a=b+c\n", u"+( %1 < %2 > Param )[Expr]formula=a=b+c"_s,
         u"*( %3 < %2 > Prior value )[Expr]formula="_s, true,
         u"Re-Select the Section [Expr]  Parameter {formula} to verify changes"_s},
        {"removed parameter with a long value", "[Colors]\nNote=\n",
         u"-( %1 < %2 > Param )[Colors]Note="_s + QString(300, u'n'),
         u"Add/Alter Parameter:[Colors]  Param: (Note) New Value = <"_s + QString(300, u'n') +
             u">?"_s,
         "[Colors]\nNote=" + QByteArray(300, 'n') + "\n",
         u"+( %1 < %2 > Param )[Colors]Note="_s + QString(300, u'n'),
         u"*( %3 < %2 > Prior value )[Colors]Note="_s, true,
         u"Re-Select the Section [Colors]  Parameter {Note} to verify changes"_s},
        {"key of a removed section", "[Colors]\nBorder=12\n",
         u"-( %1 < %2 > Section )[Fonts]Title=Arial"_s,
         u"Add/Alter Parameter:[Fonts]  Param: (Title) New Value = <Arial>?"_s,
         "[Colors]\nBorder=12\n[Fonts]\nTitle=Arial\n",
         u"+( %1 < %2 > Section )[Fonts]Title=Arial"_s, u"+( %3 < %2 > Section )[Fonts]"_s, true,
         u"Re-Select the Section [Fonts]  Parameter {Title} to verify changes"_s},
        {"removed empty section", "[Colors]\nBorder=12\n", u"-( %1 < %2 > Section )[Empty]"_s,
         u"Add/Alter Parameter:[Empty]  Param: () New Value = <>?"_s,
         "[Colors]\nBorder=12\n[Empty]\n", u"+( %1 < %2 > Section )[Empty]"_s,
         u"+( %3 < %2 > Section )[Empty]"_s, true,
         u"Re-Select the Section [Empty]  Parameter {} to verify changes"_s},
        {"added parameter", "[Colors]\nBorder=12\nFrame=<insert your variable here>\n",
         u"+( %1 < %2 > Param )[Colors]Frame=<insert your variable here>"_s,
         u"Delete/Alter Parameter:[Colors]  Param: (Frame) New Value = <>?"_s,
         "[Colors]\nBorder=12\nFrame=\n",
         u"-( %1 < %2 > Param )[Colors]Frame=<insert your variable here>"_s,
         u"*( %3 < %2 > Prior value )[Colors]Frame=<insert your variable here>"_s, true,
         u"Re-Select the Section [Colors]  Parameter {Frame} to verify changes"_s},
        {"added section", printing, u"+( %1 < %2 > Section )[Printing]"_s,
         u"Delete Section:[Printing]  Param: () New Value = <>?"_s, "[Colors]\nBorder=12\n",
         u"-( %1 < %2 > Section )[Printing]"_s, u"-( %3 < %2 > Section )[Printing]"_s, false,
         u"Re-Select the Section [Printing]  Parameter {} to verify changes"_s},
    };
}

// Takes every case through list, select, Yes and restore with the same viewer, so whatever one
// case leaves behind has to be reset before the next.
TEST_F(LogViewer, RestoreAppliesEachKindOfLineAndLogsItsCounterpart)
{
    for (const RestoreCase& c : restoreCases()) {
        SCOPED_TRACE(c.name);
        open(c.before);
        const QString line = old(c.line);
        writeLog({line});
        k.logViewer.listLines();
        // Stops here if the line was not listed, as the restore below would then act on a row that
        // is not there.
        ASSERT_EQ(k.logViewer.lines.lines(), QStringList{line});
        // The cases before the last one set this flag, and the last expects it to be false;
        // without the reset it would see the value of its predecessor.
        k.logViewer.hideRequested = false;
        restoreLine(0, Answer::Yes);

        EXPECT_EQ(boxes(), (QStringList{u"Question YesNo MainTopLeft: "_s + c.question,
                                        u"None Ok Centred: "_s + c.report}));
        // Compares the whole file, so a change to a neighbouring key or section, or to a line
        // ending, fails as well.
        EXPECT_EQ(readBytes(filePath), c.after);
        // The line as re-applied, then what it replaced: re-applying that takes it back.
        EXPECT_EQ(logLines(),
                  (QStringList{line, old(c.logged), old(c.replaced).replace(u"%3"_s, Stamp1040)}));
        EXPECT_EQ(k.logViewer.hideRequested, c.hides);
        expectMainWindowRescannedWithoutSelection();
        EXPECT_EQ(state.view.sectionHint,
                  QStringLiteral("There are [ %1 ] sections").arg(state.view.sections.count()));
        // The list shows the new line only after the next activation.
        EXPECT_EQ(k.logViewer.lines.lines(), QStringList{line});
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
}

// A refusal leaves the file, the log and the hide flag as they were, yet the main window still
// loses its selection and lists the sections again.
TEST_F(LogViewer, RestoreAnsweredNoChangesNothingButRescans)
{
    for (const RestoreCase& c : restoreCases()) {
        SCOPED_TRACE(c.name);
        open(c.before);
        const QString line = old(c.line);
        writeLog({line});
        k.logViewer.listLines();
        k.logViewer.hideRequested = false;
        restoreLine(0, Answer::No);

        EXPECT_EQ(boxes(), (QStringList{u"Question YesNo MainTopLeft: "_s + c.question,
                                        u"None Ok Centred: No changes made!"_s}));
        EXPECT_EQ(readBytes(filePath), c.before);
        EXPECT_EQ(logLines(), QStringList{line});
        // The viewer stays open after a No.
        EXPECT_FALSE(k.logViewer.hideRequested);
        expectMainWindowRescannedWithoutSelection();
        EXPECT_EQ(prompts.problems(), QStringList());
        prompts.clear();
    }
}

// DemoIni already has Border=12, so writing 12 once more gives the same bytes. The restore then
// counts as no change and must not add lines to the log, even though the answer was Yes.
TEST_F(LogViewer, ARestoreThatLeavesTheFileAsItWasSaysNoChangesMade)
{
    open(DemoIni);
    const QString line = old(u"*( %1 < %2 > Prior value )[Colors]Border=12"_s);
    writeLog({line});
    k.logViewer.listLines();
    restoreLine(0, Answer::Yes);
    // Looks at the last box because the question comes before it.
    EXPECT_EQ(boxes().last(), u"None Ok Centred: No changes made!"_s);
    EXPECT_EQ(logLines(), QStringList{line});
    EXPECT_EQ(readBytes(filePath), DemoIni);
}

// A writer killed after it logged its change and before the file took it: the line is listed
// but never applied, for the change it records was never made.
TEST_F(LogViewer, ALineOfAChangeThatWasNeverMadeIsNotApplied)
{
    open(DemoIni);
    // Both lines have the same form and stamp; what tells them apart is only whether their change
    // reached the file.
    const QString made = logLine(u"*( %1 < %2 > Prior value )[Colors]Shadow=8"_s, Stamp1040);
    const QString notMade = logLine(u"*( %1 < %2 > Prior value )[Colors]Border=12"_s, Stamp1040);
    // Makes one change through ProfileEdit directly, so the test chooses the log line itself. The
    // commit is skipped if begin() or writeString() failed, and that status is returned instead.
    auto change = [&](const QString& key, const QString& line) {
        ProfileEdit edit(filePath, logPath);
        Status s = edit.begin();
        if (s)
            s = edit.writeString(u"Colors"_s, key, u"99"_s);
        edit.addLogLines({line});
        return s ? edit.commit() : s;
    };
    // The first change runs to its end in this process, which gives the log a line that may be
    // restored.
    ASSERT_TRUE(change(u"Shadow"_s, made).isOk());
    // Taken after the first change, so these bytes hold Shadow=99 and not the 8 of DemoIni.
    const QByteArray before = readBytes(filePath);
    // The kill has to hit a process of its own, since SIGKILL cannot be caught and would end the
    // test run. The child has its own copy of memory, so the hook it sets does not affect later
    // commits in the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        ProfileEdit::setCommitStepHook([](int step) {
            if (step == 3) // logged, the file not yet in place
                ::raise(SIGKILL);
        });
        (void)change(u"Border"_s, notMade);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // If the hook never fired, the child would leave through _exit(0) and this stops the test. A
    // kill is thus proven, not assumed.
    ASSERT_TRUE(WIFSIGNALED(status));
    // The second line did reach the log, which is the state the viewer has to cope with.
    ASSERT_EQ(logLines(), (QStringList{made, notMade}));

    k.logViewer.listLines();
    ASSERT_EQ(k.logViewer.lines.lines(), (QStringList{made, notMade}));
    prompts.clear();
    // Selects the row directly instead of using restoreLine(), because no question is expected and
    // a queued answer would go unused.
    k.logViewer.lines.setCurrent(1);
    k.logViewer.restore();
    EXPECT_EQ(boxes(), QStringList{u"None Ok Centred: This line belongs to a change that was "
                                   u"never made: it is not applied."_s});
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_EQ(readBytes(filePath), before);
    // The other is restored as ever.
    restoreLine(0, Answer::Yes);
    // Row 0 puts Shadow back from 99 to 8, and Border was never changed, so the file equals
    // DemoIni again.
    EXPECT_EQ(readBytes(filePath), DemoIni);
}

TEST_F(LogViewer, CommentLinesAndOtherFilesLinesChangeNothing)
{
    open(DemoIni);
    const QString comment = old(QStringLiteral("c( %1 < %2 > /*Border=1*/"));
    const QString prior = old(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Border=1"));
    writeLog({comment, prior});
    k.logViewer.listLines();

    // The text inside the comment looks like a key and a value, but a "c" line is never applied.
    k.logViewer.lines.setCurrent(0);
    k.logViewer.restore(); // nothing is asked
    EXPECT_EQ(boxes(), QStringList{u"None Ok Centred: No changes made!"_s});
    EXPECT_EQ(readBytes(filePath), DemoIni);
    prompts.clear();

    // The viewer still lists the first file's lines while another file is open.
    const QString first = filePath;
    // Opening another file does not refresh the viewer, so row 1 still names the first file while
    // the active one is second.ini.
    open(DemoIni, QStringLiteral("second.ini"));
    k.logViewer.lines.setCurrent(1);
    k.logViewer.restore();
    EXPECT_EQ(boxes(), QStringList{u"None Ok Centred: No changes made!"_s});
    // Neither file may change: not the one the line names, nor the one now open, which has the
    // same section and key.
    EXPECT_EQ(readBytes(first), DemoIni);
    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_EQ(logLines(), (QStringList{comment, prior}));
    expectMainWindowRescannedWithoutSelection();
}

// A selection of -1 is reported as an error box with the index in it. No question comes first, and
// the file and the log stay as they were.
TEST_F(LogViewer, RestoreWithoutASelectedLineIsAnIndexError)
{
    open(DemoIni);
    writeLog({old(QStringLiteral("-( %1 < %2 > Param )[Colors]Shadow=8"))});
    k.logViewer.listLines();
    k.logViewer.lines.setCurrent(-1);
    k.logViewer.restore();
    EXPECT_EQ(boxes(), QStringList{u"Error Ok Centred: List index out of bounds (-1)."_s});
    EXPECT_EQ(readBytes(filePath), DemoIni);
    EXPECT_EQ(logLines().size(), 1);
}

TEST_F(LogViewer, AFileThatCannotBeWrittenIsReportedAndNothingLogged)
{
    open(DemoIni);
    const QString line = old(QStringLiteral("-( %1 < %2 > Param )[Colors]Shadow=9"));
    writeLog({line});
    k.logViewer.listLines();
    // A directory takes the place of the file after the listing, which leaves the rows usable.
    // Writing to a directory fails whatever rights the user has, which cannot be said of a
    // read-only file.
    ASSERT_TRUE(QFile::remove(filePath));
    ASSERT_TRUE(QDir().mkdir(filePath));
    restoreLine(0, Answer::Yes);

    EXPECT_EQ(boxes(), (QStringList{u"Question YesNo MainTopLeft: Add/Alter Parameter:[Colors]  "
                                    "Param: (Shadow) New Value = <9>?"_s,
                                    u"Error Ok Centred: Unable to write to "_s + filePath +
                                        u": Is a directory."_s}));
    // The failed restore leaves no trace in the change log; the failure goes to the error log
    // instead.
    EXPECT_EQ(logLines(), QStringList{line});
    EXPECT_TRUE(QString::fromUtf8(readBytes(errorLogPath)).contains(u"Unable to write to"_s));
    EXPECT_FALSE(k.logViewer.hideRequested); // the viewer stays to show what failed
}

TEST_F(LogViewer, ALogThatCannotBeWrittenStopsTheRestore)
{
    open("[Colors]\nBorder=12\nShadow=\n");
    writeLog({old(QStringLiteral("-( %1 < %2 > Param )[Colors]Shadow=8"))});
    k.logViewer.listLines();
    // The rows were read from the good log; only now does the path point into a folder that does
    // not exist, so the failure comes when the restore writes its entries.
    state.settings.logFilePath = dir.file(QStringLiteral("missing/karven.log"));
    restoreLine(0, Answer::Yes);

    EXPECT_EQ(boxes(), (QStringList{u"Question YesNo MainTopLeft: Add/Alter Parameter:[Colors]  "
                                    "Param: (Shadow) New Value = <8>?"_s,
                                    changeLogFailure(state.settings.logFilePath,
                                                     u"No such file or directory"_s)}));
    // Shadow is still empty: when the log cannot take the entries, the file is not written either.
    EXPECT_EQ(readBytes(filePath), QByteArray("[Colors]\nBorder=12\nShadow=\n"));
    EXPECT_TRUE(
        QString::fromUtf8(readBytes(errorLogPath)).contains(u"No such file or directory"_s));
    EXPECT_FALSE(k.logViewer.hideRequested);
}

// A restore never destroys what the log cannot bring back: what it replaces is logged first.
TEST_F(LogViewer, RestoringAnAddedSectionLogsEveryKeyItErases)
{
    // Three keys, one of them without a value. Tray and Duplex get a log line under the new stamp;
    // Blank= gets none, and it is absent after the two restores at the end.
    open("[Colors]\nBorder=12\n[Printing]\nTray=2\nDuplex=on\nBlank=\n");
    const QString added = old(QStringLiteral("+( %1 < %2 > Section )[Printing]"));
    writeLog({added});
    k.logViewer.listLines();
    restoreLine(0, Answer::Yes);

    EXPECT_EQ(readBytes(filePath), QByteArray("[Colors]\nBorder=12\n"));
    EXPECT_EQ(
        logLines(),
        (QStringList{
            added, old(QStringLiteral("-( %1 < %2 > Section )[Printing]")),
            logLine(QStringLiteral("-( %1 < %2 > Section )[Printing]Tray=2"), Stamp1040),
            logLine(QStringLiteral("-( %1 < %2 > Section )[Printing]Duplex=on"), Stamp1040)}));
    // The keys it logged bring the section back.
    k.logViewer.listLines();
    // After the new listing, row 0 is the original line, row 1 its "-" copy, and rows 2 and 3 are
    // the keys. The first restore appends to the log but does not move the rows, so row 3 is still
    // Duplex.
    restoreLine(2, Answer::Yes);
    restoreLine(3, Answer::Yes);
    EXPECT_EQ(readBytes(filePath),
              QByteArray("[Colors]\nBorder=12\n[Printing]\nTray=2\nDuplex=on\n"));
}

// A section without a name: its restore says why it cannot be written, never that the file
// cannot be written.
TEST_F(LogViewer, ALineOfASectionWithoutANameIsRefusedWithTheReason)
{
    // The line has empty brackets where the section name belongs. The question is still asked, and
    // the refusal comes only after the Yes, with file and log unchanged.
    open("[Colors]\nBorder=12\n");
    writeLog({old(QStringLiteral("-( %1 < %2 > Section )[]A=1"))});
    k.logViewer.listLines();
    restoreLine(0, Answer::Yes);

    EXPECT_EQ(boxes(), (QStringList{u"Question YesNo MainTopLeft: Add/Alter Parameter:[]  "
                                    "Param: (A) New Value = <1>?"_s,
                                    u"Error Ok Centred: A section name cannot be blank."_s}));
    EXPECT_EQ(readBytes(filePath), QByteArray("[Colors]\nBorder=12\n"));
    EXPECT_EQ(logLines().size(), 1);
}

TEST_F(LogViewer, KeysOfARemovedSectionAreRestoredOneAtATime)
{
    open("[Colors]\nBorder=12\n");
    const QString title = old(QStringLiteral("-( %1 < %2 > Section )[Fonts]Title=Arial"));
    const QString size = old(QStringLiteral("-( %1 < %2 > Section )[Fonts]Size=10"));
    writeLog({title, size});
    k.logViewer.listLines();

    // The section does not exist yet, so this restore creates it along with Title; the log records
    // the new section as what has to be undone.
    restoreLine(0, Answer::Yes);
    EXPECT_EQ(readBytes(filePath), QByteArray("[Colors]\nBorder=12\n[Fonts]\nTitle=Arial\n"));
    // Now the section exists and just the key is new. A key that was absent is logged as a prior
    // value that is empty, "Size=".
    restoreLine(1, Answer::Yes);
    EXPECT_EQ(readBytes(filePath),
              QByteArray("[Colors]\nBorder=12\n[Fonts]\nTitle=Arial\nSize=10\n"));
    // The first restore made the section, the second a key of it.
    EXPECT_EQ(logLines(),
              (QStringList{
                  title, size, QString(title).replace(0, 1, u'+'),
                  logLine(QStringLiteral("+( %1 < %2 > Section )[Fonts]"), Stamp1040),
                  QString(size).replace(0, 1, u'+'),
                  logLine(QStringLiteral("*( %1 < %2 > Prior value )[Fonts]Size="), Stamp1040)}));

    // The next activation lists the re-applied lines too.
    k.logViewer.listLines();
    // Two lines from the start and two from each of the two restores.
    EXPECT_EQ(k.logViewer.lines.count(), 6);
}

// Goes back and forth once: restoring the "+" line empties the value, and restoring the "-" copy
// it left in the log writes the value back.
TEST_F(LogViewer, UndoingAnAdditionThenRestoringItsCopyWritesTheValueBack)
{
    open("[Colors]\nBorder=12\nFrame=<insert your variable here>\n");
    const QString added = old(QStringLiteral("+( %1 < %2 > Param )[Colors]Frame=<insert your "
                                             "variable here>"));
    writeLog({added});
    k.logViewer.listLines();
    restoreLine(0, Answer::Yes);
    EXPECT_EQ(readBytes(filePath), QByteArray("[Colors]\nBorder=12\nFrame=\n"));

    k.logViewer.listLines();
    ASSERT_EQ(k.logViewer.lines.count(), 3);
    // The copy differs from the original line in its marker alone; it keeps the old stamp and the
    // full value, which is what makes the second restore possible.
    EXPECT_EQ(k.logViewer.lines.line(1), QString(added).replace(0, 1, u'-'));
    restoreLine(1, Answer::Yes);
    EXPECT_EQ(readBytes(filePath),
              QByteArray("[Colors]\nBorder=12\nFrame=<insert your variable here>\n"));
    // What the second restore replaces is the empty value left by the first.
    const QString emptied =
        logLine(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Frame="), Stamp1040);
    // The "-" copy turns into "+" when it is logged again and keeps its old stamp, so the fourth
    // line is identical to the first.
    EXPECT_EQ(logLines(),
              (QStringList{added, QString(added).replace(0, 1, u'-'),
                           logLine(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Frame=<insert "
                                                  "your variable here>"),
                                   Stamp1040),
                           added, emptied}));
}

TEST_F(LogViewer, ACommentOnARestoreCarriesTheCurrentStamp)
{
    open("[Colors]\nBorder=12\nShadow=\n");
    const QString removed = old(QStringLiteral("-( %1 < %2 > Param )[Colors]Shadow=8"));
    writeLog({removed});
    k.logViewer.listLines();
    state.settings.options.logComments = true;
    // Moves the clock away from the fixture's 10:40, so the lines written now can be told from
    // anything stamped earlier.
    setNow(10, 55, 0);
    k.logViewer.lines.setCurrent(0);
    // With logComments on, the restore needs more than one reply, so a Yes, the comment and
    // another Yes are queued together before it starts.
    prompts.answer(Answer::Yes)
        .comment({CommentClose::Ok, QStringLiteral("shadow back")})
        .answer(Answer::Yes);
    k.logViewer.restore();

    const QString now = QStringLiteral("3/14/96-10:55:00 AM UTC");
    // The comment goes ahead of the lines it explains. It and the replaced value carry 10:55,
    // while the line logged again keeps its old stamp.
    EXPECT_EQ(
        logLines(),
        (QStringList{removed, logLine(QStringLiteral("c( %1 < %2 > /*shadow back*/"), now),
                     QString(removed).replace(0, 1, u'+'),
                     logLine(QStringLiteral("*( %1 < %2 > Prior value )[Colors]Shadow="), now)}));
}

} // namespace
