/*
 * Checks the splitting of a parameter text into words, the mapping of window style names, and the
 * starting of real programs through ExecFile. The launch tests write small shell scripts into a
 * temporary folder, start them through the launcher and read back the start folder and arguments
 * the script saw. A script leaves its result in a file beside itself, so the file's presence also
 * tells whether anything ran. Tests that launch in a loop remove this file before each start,
 * since an old one would pass for a new result. Some tests change PATH for the whole process and
 * restore it when they end.
 */
#include "core/execfile.h"
#include "support/testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::waitForFile;

namespace {

// ---- Word splitting -------------------------------------------------------------------------

struct SplitCase
{
    const char* name;
    // GoogleTest finds this friend through the argument's type and prints the case by name in its
    // output, not as raw bytes.
    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
    const char* text;
    QStringList words;
};

// Adds nothing to the base; it exists so that the value-parameterized tests below have a suite to
// be instantiated under.
class SplitShellWords : public ::testing::TestWithParam<SplitCase>
{
};

// The flag starts as false, so the function has to set it on success and not merely leave it
// alone.
TEST_P(SplitShellWords, SplitsIntoWords)
{
    const SplitCase& c = GetParam();
    bool ok = false;
    EXPECT_EQ(splitShellWords(QString::fromUtf8(c.text), &ok), c.words);
    EXPECT_TRUE(ok);
}

// Texts the shell would split without expanding or running anything: /bin/sh must give the
// same words, so the expectations cannot drift from the real shell.
class SplitShellWordsLikeSh : public SplitShellWords
{
};

// Lets /bin/sh split the same text and compares its words with the table, while SplitsIntoWords
// below compares splitShellWords() with that table. Together they tie the function to the shell.
TEST_P(SplitShellWordsLikeSh, AgreesWithBinSh)
{
    const SplitCase& c = GetParam();
    QProcess sh;
    // The case text is appended unquoted, so the shell itself splits it into the arguments of f,
    // which prints each one with a NUL after it. The text is really run as shell code, so cases
    // with operators, variables or globs belong in the NoExpansion list instead.
    sh.start(QStringLiteral("/bin/sh"),
             {QStringLiteral("-c"),
              QStringLiteral("f() { for a in \"$@\"; do printf '%s\\0' \"$a\"; done; }; f ") +
                  QString::fromUtf8(c.text)});
    ASSERT_TRUE(sh.waitForFinished(10000));
    ASSERT_EQ(sh.exitCode(), 0) << sh.readAllStandardError().toStdString();
    // NUL cannot occur in an argument, so words with blanks, line breaks or no characters survive.
    // Output "a\0b\0" splits into "a", "b" and "", and the last piece is dropped. With no words
    // the output is empty, splits into one empty piece, and leaves an empty list.
    QStringList words = QString::fromUtf8(sh.readAllStandardOutput()).split(QChar(0));
    words.removeLast(); // after the last terminator
    EXPECT_EQ(words, c.words);
}

// A TEST_P belongs to the one suite it names and is not inherited by a derived fixture, so the
// check is repeated here for the shell-compatible cases.
TEST_P(SplitShellWordsLikeSh, SplitsIntoWords)
{
    const SplitCase& c = GetParam();
    bool ok = false;
    EXPECT_EQ(splitShellWords(QString::fromUtf8(c.text), &ok), c.words);
    EXPECT_TRUE(ok);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Quoting, SplitShellWordsLikeSh, ::testing::Values(
    SplitCase{"empty", "", {}},
    SplitCase{"only blanks", " \t  ", {}},
    SplitCase{"blanks and tabs separate", "  a b\t\tc  ", {u"a"_s, u"b"_s, u"c"_s}},
    SplitCase{"single quotes keep blanks", "'a  b'", {u"a  b"_s}},
    SplitCase{"double quotes keep blanks", "\"a  b\"", {u"a  b"_s}},
    SplitCase{"empty quotes make empty words", "'' x \"\"", {u""_s, u"x"_s, u""_s}},
    SplitCase{"adjacent parts join", "a'b c'\"d e\"f", {u"ab cd ef"_s}},
    SplitCase{"quote inside single quotes by joining", "'it'\\''s'", {u"it's"_s}},
    SplitCase{"single quotes keep backslashes", "'a\\b\\\\c\\'", {u"a\\b\\\\c\\"_s}},
    SplitCase{"line break inside quotes is kept", "'a\nb' \"c\nd\"", {u"a\nb"_s, u"c\nd"_s}},
    SplitCase{"backslash in double quotes escapes only some",
              "\"\\\" \\\\ \\a \\n\"", {u"\" \\ \\a \\n"_s}},
    SplitCase{"escaped dollar and backtick in double quotes", "\"\\$x \\`y\\`\"", {u"$x `y`"_s}},
    SplitCase{"backslash escapes outside quotes", "a\\ b \\'c\\\" \\\\", {u"a b"_s, u"'c\""_s, u"\\"_s}},
    SplitCase{"line continuation outside quotes", "a\\\nb c \\\n d", {u"ab"_s, u"c"_s, u"d"_s}},
    SplitCase{"line continuation inside double quotes", "\"a\\\nb\"", {u"ab"_s}},
    SplitCase{"trailing backslash stays", "a\\", {u"a\\"_s}},
    SplitCase{"non-ASCII text", "'grüße' ü\\ ß", {u"grüße"_s, u"ü ß"_s}}));

// Where the shell would expand, run or end the command, the text stays literal.
INSTANTIATE_TEST_SUITE_P(NoExpansion, SplitShellWords, ::testing::Values(
    SplitCase{"line breaks separate", "a\nb\n\nc\n", {u"a"_s, u"b"_s, u"c"_s}},
    SplitCase{"variables stay", "$HOME \"$HOME\" '$HOME' ${X}", {u"$HOME"_s, u"$HOME"_s, u"$HOME"_s, u"${X}"_s}},
    SplitCase{"globs and tilde stay", "*.ini ~ ~/x a?[b]", {u"*.ini"_s, u"~"_s, u"~/x"_s, u"a?[b]"_s}},
    SplitCase{"operators are plain", "a;b | c && d > e <f", {u"a;b"_s, u"|"_s, u"c"_s, u"&&"_s, u"d"_s, u">"_s, u"e"_s, u"<f"_s}},
    SplitCase{"command substitution stays", "$(rm x) `rm y`", {u"$(rm"_s, u"x)"_s, u"`rm"_s, u"y`"_s}},
    SplitCase{"hash is plain", "#x a#b", {u"#x"_s, u"a#b"_s}}));
// clang-format on

TEST(SplitShellWords, UnterminatedQuoteFails)
{
    // In the fourth text the last quote is escaped and so closes nothing; in the third and fifth,
    // the other kind of quote is plain text inside the open one.
    for (const char* text : {"'abc", "\"abc", "a 'b\"c", "\"a\\\"", "x \"y' z"}) {
        SCOPED_TRACE(text);
        // Starts as true to prove that failure clears it. The result must be empty even where a
        // word was complete before the open quote, such as the "a" in the third text.
        bool ok = true;
        EXPECT_EQ(splitShellWords(QString::fromUtf8(text), &ok), QStringList());
        EXPECT_FALSE(ok);
    }
}

// ---- Window style ---------------------------------------------------------------------------

TEST(ExecFileWindowStyle, FromEditModeText)
{
    // Names are matched whole: a blank before or after, or the shorter "MINIMIZE", falls back to
    // Normal, as does an empty text.
    const struct
    {
        const char* text;
        ExecFile::WindowStyle style;
    } cases[] = {
        {"MINIMIZED", ExecFile::Minimize},
        {"MAXIMIZED", ExecFile::Maximize},
        {"HIDDEN", ExecFile::Hide},
        {"MINNOACTIVATE", ExecFile::MinNoActivate},
        {"SHOWNOACTIVATE", ExecFile::ShowNoActivate},
        {"SHOWINACTIVE", ExecFile::ShowNoActivate},
        {"minimized", ExecFile::Minimize}, // compared after upper-casing
        {"NORMAL", ExecFile::Normal},
        {"", ExecFile::Normal},
        {"MINIMIZE", ExecFile::Normal},
        {" HIDDEN", ExecFile::Normal},
        {"HIDDEN ", ExecFile::Normal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExecFile::windowStyleFromText(QString::fromUtf8(c.text)), c.style) << c.text;
}

// ---- Launching real processes ---------------------------------------------------------------

// Records its start folder and arguments, NUL-separated, into "<its own path>.record"; written
// aside and renamed, so a poller never sees half of it.
const QByteArray Recorder = "out=\"$0.record\"\n"
                            "{ printf '%s\\0' \"$(pwd -P)\"\n"
                            "  for a in \"$@\"; do printf '%s\\0' \"$a\"; done\n"
                            "} > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n";

// Writes an executable sh script and returns its path. The "#!" line is added here, so the body
// must come without one.
QString writeScript(const TempDir& dir, const QString& name, const QByteArray& body)
{
    const QString path = dir.write(name, "#!/bin/sh\n" + body);
    // Adds the execute bits to the permissions the file already has, so it stays readable for the
    // shell that runs it.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup |
                                    QFile::ExeOther);
    return path;
}

struct Record
{
    // Tells a script that never ran from one that ran without arguments.
    bool found = false;
    QString folder;
    QStringList arguments;
};

// Reads what Recorder wrote beside the script. Without a record the folder and arguments stay
// empty, so a test that expects a real folder fails even if it doesn't look at found.
Record readRecord(const QString& scriptPath)
{
    Record r;
    const QString path = scriptPath + QStringLiteral(".record");
    r.found = QFileInfo::exists(path);
    if (!r.found)
        return r;
    QStringList fields = QString::fromUtf8(readBytes(path)).split(QChar(0));
    // Each field ends in a NUL, so the split leaves an empty piece after the last one. "/tmp\0a\0"
    // gives "/tmp", "a" and "", of which the first is the folder and the second an argument.
    fields.removeLast();
    r.folder = fields.value(0);
    r.arguments = fields.mid(1);
    return r;
}

// Runs the launcher and returns what the script recorded: at once when waiting (the record
// must be there when execute() returns), else polling for it.
Record launch(ExecFile& launcher, const QString& scriptPath)
{
    const bool started = launcher.execute();
    EXPECT_TRUE(started);
    // A detached start can return before the script has written anything, hence the polling. After
    // a failed start there is nothing to wait for.
    if (started && !launcher.wait()) {
        EXPECT_TRUE(waitForFile(scriptPath + QStringLiteral(".record")));
    }
    return readRecord(scriptPath);
}

// The script reports its folder with "pwd -P", which resolves symbolic links, so the expected path
// must be resolved the same way. A path that doesn't exist gives an empty string.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Puts a folder first in PATH for the test's lifetime.
class PathPrefix
{
public:
    // Changes the environment of the test process itself, so the object must live until the launch
    // is done. With alone set, the old PATH is left out and programs in the system folders can't
    // be found by bare name.
    explicit PathPrefix(const QString& folder, bool alone = false) : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", alone ? folder.toLocal8Bit() : folder.toLocal8Bit() + ':' + m_saved);
    }
    ~PathPrefix() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

TEST(ExecFile, PassesShellSplitParametersLiterallyInTheStartFolder)
{
    TempDir dir;
    const QString script = writeScript(dir, QStringLiteral("rec"), Recorder);
    const QString home = dir.file(QStringLiteral("home"));
    QDir().mkpath(home);
    for (const bool wait : {false, true}) {
        SCOPED_TRACE(wait ? "wait" : "detached");
        // Without this the second round could read the first round's record and pass without a
        // start.
        QFile::remove(script + QStringLiteral(".record"));
        ExecFile launcher;
        launcher.setFileName(script);
        launcher.setFilePath(home);
        launcher.setWait(wait);
        // Mixes quoting with characters a shell would act on. The part a'b'"c"d must arrive as the
        // one word abcd, "" as an empty argument, and $HOME, *, | and > as they stand.
        launcher.setParameters(
            QStringLiteral("a;b $HOME *  \"two  words\" 'it'\\''s' \"\" x\\ y "
                           "\"q\\\"uote\" 'back\\slash' a'b'\"c\"d | rm && > out"));
        const Record r = launch(launcher, script);
        ASSERT_TRUE(r.found);
        EXPECT_EQ(r.folder, canonical(home));
        EXPECT_EQ(r.arguments,
                  (QStringList{u"a;b"_s, u"$HOME"_s, u"*"_s, u"two  words"_s, u"it's"_s, u""_s,
                               u"x y"_s, u"q\"uote"_s, u"back\\slash"_s, u"abcd"_s, u"|"_s, u"rm"_s,
                               u"&&"_s, u">"_s, u"out"_s}));
        // Had a shell run the text, "> out" would have created this file in the start folder.
        EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("home/out"))));
    }
}

TEST(ExecFile, FindsAProgramByBareNameInPath)
{
    TempDir dir;
    const QString script = writeScript(dir, QStringLiteral("bin/karven-recorder"), Recorder);
    // The script is named without its folder below, so the lookup can succeed only while this
    // entry is in PATH.
    const PathPrefix path(dir.file(QStringLiteral("bin")));
    ExecFile launcher;
    launcher.setFileName(QStringLiteral("karven-recorder"));
    launcher.setFilePath(dir.path());
    launcher.setParameters(QStringLiteral("x"));
    launcher.setWait(true);
    const Record r = launch(launcher, script);
    EXPECT_EQ(r.folder, canonical(dir.path()));
    EXPECT_EQ(r.arguments, QStringList{u"x"_s});
}

TEST(ExecFile, TakesARelativePathFromTheStartFolder)
{
    TempDir dir;
    const QString script = writeScript(dir, QStringLiteral("tools/rec"), Recorder);
    // Three spellings of one script, each relative to the start folder. All of them must lead to
    // the same file, beside which the record is then expected.
    for (const char* name : {"tools/rec", "./tools/rec", "tools/../tools/rec"}) {
        SCOPED_TRACE(name);
        QFile::remove(script + QStringLiteral(".record"));
        ExecFile launcher;
        launcher.setFileName(QString::fromUtf8(name));
        launcher.setFilePath(dir.path());
        launcher.setWait(true);
        const Record r = launch(launcher, script);
        EXPECT_EQ(r.folder, canonical(dir.path()));
    }
}

TEST(ExecFile, StartsInTheCurrentFolderWithoutAUsableStartFolder)
{
    TempDir dir;
    const QString script = writeScript(dir, QStringLiteral("rec"), Recorder);
    // No folder, one that doesn't exist, a Windows path and a plain file: none can be entered, yet
    // the program must still start, in the folder of the test process.
    for (const QString& folder : {QString(), dir.file(QStringLiteral("missing")),
                                  QStringLiteral("C:\\WINDOWS\\"), script /* a file */}) {
        SCOPED_TRACE(folder.toStdString());
        QFile::remove(script + QStringLiteral(".record"));
        ExecFile launcher;
        launcher.setFileName(script);
        launcher.setFilePath(folder);
        launcher.setWait(true);
        const Record r = launch(launcher, script);
        EXPECT_EQ(r.folder, canonical(QDir::currentPath()));
    }
}

TEST(ExecFile, OpensADocumentOrFolderWithXdgOpen)
{
    TempDir dir;
    // Stands in for the real xdg-open, being first in PATH, and records the call instead of
    // opening a window. The record therefore lies beside this script and not beside the document.
    const QString opener = writeScript(dir, QStringLiteral("bin/xdg-open"), Recorder);
    const PathPrefix path(dir.file(QStringLiteral("bin")));
    const QString document = dir.write(QStringLiteral("docs/notes one.txt"), "text\n");
    const QString start = dir.file(QStringLiteral("docs"));
    const struct
    {
        QString fileName;
        QString opened;
    } cases[] = {
        {document, document},
        {QStringLiteral("./notes one.txt"), document}, // from the start folder
        {start, start},                                // a folder
    };
    for (const bool wait : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.fileName.toStdString() + (wait ? " wait" : " detached"));
            QFile::remove(opener + QStringLiteral(".record"));
            ExecFile launcher;
            launcher.setFileName(c.fileName);
            launcher.setFilePath(start);
            // The open quote makes a program start fail, as a later test shows, but must not
            // matter here: parameters play no part in opening a document.
            launcher.setParameters(QStringLiteral("--ignored 'even unterminated"));
            launcher.setWait(wait);
            const Record r = launch(launcher, opener);
            EXPECT_EQ(r.folder, canonical(start));
            // The opener gets exactly one argument, the full path, with the blank in the file name
            // intact. "./notes one.txt" must arrive as the absolute path too.
            EXPECT_EQ(r.arguments, QStringList{QDir::cleanPath(c.opened)});
        }
    }
}

TEST(ExecFile, DocumentFailsWithoutXdgOpen)
{
    TempDir dir;
    const QString document = dir.write(QStringLiteral("notes.txt"), "text\n");
    QDir().mkpath(dir.file(QStringLiteral("emptybin")));
    // PATH holds nothing but an empty folder, so an xdg-open installed on the machine can't make
    // the call succeed.
    const PathPrefix path(dir.file(QStringLiteral("emptybin")), /*alone=*/true);
    ExecFile launcher;
    launcher.setFileName(document);
    EXPECT_FALSE(launcher.execute());
}

TEST(ExecFile, FailsWithoutStartingAnything)
{
    TempDir dir;
    const QString script = writeScript(dir, QStringLiteral("rec"), Recorder);
    // Executable, but with no "#!" line and no binary: the kernel refuses to run it.
    const QString garbage = dir.write(QStringLiteral("garbage"), "not a program\n");
    // The execute bit makes the launcher take the file for a program; a plain document would be
    // handed to xdg-open instead.
    QFile::setPermissions(garbage, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    dir.write(QStringLiteral("notes.txt"), "text\n");
    // What decoding leaves of a byte that is not UTF-8: a program of that name would be another.
    const QString lost = writeScript(dir, QStringLiteral("rec\uFFFD"), Recorder);
    // Each case must be refused for its own reason: the files behind the quote cases and the lossy
    // name are scripts that could run. 0xDCE9 in the last case is half of a surrogate pair, which
    // has no valid UTF-8 form, so the parameter can't be passed on unchanged.
    const struct
    {
        const char* name;
        QString fileName;
        QString parameters;
    } cases[] = {
        {"empty name", QString(), QString()},
        {"bare name not in PATH", QStringLiteral("karven-no-such-program"), QString()},
        {"bare document name (PATH only)", QStringLiteral("notes.txt"), QString()},
        {"missing absolute path", dir.file(QStringLiteral("nothing")), QString()},
        {"missing relative path", QStringLiteral("sub/rec"), QString()},
        {"unterminated single quote", script, QStringLiteral("a 'b")},
        {"unterminated double quote", script, QStringLiteral("\"a\\\"")},
        {"not a runnable program", garbage, QString()},
        {"a name that lost bytes", lost, QString()},
        {"a parameter that is not UTF-8", script, u"a "_s + QChar(0xDCE9)},
    };
    for (const bool wait : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (wait ? " wait" : " detached"));
            ExecFile launcher;
            launcher.setFileName(c.fileName);
            launcher.setFilePath(dir.path());
            launcher.setParameters(c.parameters);
            launcher.setWait(wait);
            EXPECT_FALSE(launcher.execute());
            // A refused start must not leave the object marked as running, as it would then turn
            // down the next start.
            EXPECT_FALSE(launcher.isRunning());
        }
    }
    // Waiting returns only after a start, so nothing ran if nothing was recorded.
    EXPECT_FALSE(readRecord(script).found);
    EXPECT_FALSE(readRecord(lost).found);
}

TEST(ExecFile, WaitReturnsAfterTheProgramEndedWhileEventsRun)
{
    TempDir dir;
    // The pause keeps the program alive well past the 50 ms timer below; the record is written
    // after it, so a record proves that the wait lasted to the end.
    const QString script = writeScript(dir, QStringLiteral("slow"), "sleep 0.5\n" + Recorder);
    ExecFile launcher;
    launcher.setFileName(script);
    launcher.setParameters(QStringLiteral("done"));
    launcher.setWait(true);

    bool timerRan = false;
    bool runningMeanwhile = false;
    bool secondStartRefused = false;
    QObject context;
    // Fires during the execute() call below, and can do so only if the wait runs an event loop. It
    // sees the object from inside its own wait: running, and refusing a second start.
    QTimer::singleShot(50, &context, [&] {
        timerRan = true;
        runningMeanwhile = launcher.isRunning();
        secondStartRefused = !launcher.execute();
    });

    // Checked before the start as well, so that the value seen by the timer is known to come from
    // the launch.
    EXPECT_FALSE(launcher.isRunning());
    EXPECT_TRUE(launcher.execute());
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(runningMeanwhile);
    EXPECT_TRUE(secondStartRefused);
    EXPECT_FALSE(launcher.isRunning());
    const Record r = readRecord(script);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.arguments, QStringList{u"done"_s});
    // The object can start again once the wait is over.
    QFile::remove(script + QStringLiteral(".record"));
    EXPECT_TRUE(launcher.execute());
    EXPECT_TRUE(readRecord(script).found);
}

// Starts a long-running script with waiting on, quits the event loop while execute() still waits,
// and then proves that the script outlives both the wait and the launcher.
TEST(ExecFile, QuitEndsTheWaitAndLeavesTheProgramRunning)
{
    TempDir dir;
    // Writes its pid, then runs until told to stop (or 20 s), then says it ended on its own.
    const QString script = writeScript(
        dir, QStringLiteral("long"),
        "printf '%s' $$ > \"$0.pid.tmp\" && mv \"$0.pid.tmp\" \"$0.pid\"\n"
        "i=0\n"
        "while [ ! -e \"$0.release\" ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n"
        ": > \"$0.ended\"\n");
    // Held by pointer so that the test can destroy the launcher while the script is still running.
    auto launcher = std::make_unique<ExecFile>();
    launcher->setFileName(script);
    launcher->setWait(true);

    bool returned = false;
    bool started = false;
    bool timedOut = false;
    QObject context;
    // Started from a timer so that execute() waits inside the main event loop; quit() then has to
    // end both the inner wait and the outer exec().
    QTimer::singleShot(0, &context, [&] {
        started = launcher->execute();
        returned = true;
    });
    QTimer poll;
    // The pid file shows that the script is running, so quitting now is sure to interrupt a wait
    // and not come before the start.
    QObject::connect(&poll, &QTimer::timeout, &context, [&] {
        if (QFileInfo::exists(script + QStringLiteral(".pid")))
            QCoreApplication::quit();
    });
    poll.start(10);
    // Ends the test if the pid file never appears. It fires before the script's own 20 s limit.
    QTimer::singleShot(15000, &context, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    poll.stop();

    ASSERT_FALSE(timedOut);
    EXPECT_TRUE(returned);
    // A wait cut short by quitting still counts as a successful start.
    EXPECT_TRUE(started);
    EXPECT_FALSE(launcher->isRunning());
    const pid_t pid = readBytes(script + QStringLiteral(".pid")).toInt();
    ASSERT_GT(pid, 0);
    launcher.reset(); // must not kill the program either
    // Signal 0 delivers nothing and only checks that the process exists.
    EXPECT_EQ(::kill(pid, 0), 0);
    EXPECT_FALSE(QFileInfo::exists(script + QStringLiteral(".ended")));
    karven::test::writeBytes(script + QStringLiteral(".release"), "");
    // Proves that the script was really alive: a process that had been killed but not yet
    // collected would pass the signal check, yet could not notice the release file and write this
    // one.
    EXPECT_TRUE(waitForFile(script + QStringLiteral(".ended")));
}

// The window style must not change whether the program starts or which arguments it gets.
TEST(ExecFile, EveryWindowStyleStartsTheProgramAlike)
{
    TempDir dir;
    const QString script = writeScript(dir, QStringLiteral("rec"), Recorder);
    for (const auto style : {ExecFile::Normal, ExecFile::Minimize, ExecFile::Maximize,
                             ExecFile::Hide, ExecFile::MinNoActivate, ExecFile::ShowNoActivate}) {
        SCOPED_TRACE(int(style));
        QFile::remove(script + QStringLiteral(".record"));
        ExecFile launcher;
        launcher.setFileName(script);
        launcher.setParameters(QStringLiteral("a 'b c'"));
        launcher.setWindowStyle(style);
        launcher.setWait(true);
        // A missing record gives an empty list, so this one comparison also catches a script that
        // never ran.
        EXPECT_EQ(launch(launcher, script).arguments, (QStringList{u"a"_s, u"b c"_s}));
    }
}

} // namespace
