// karven-ini's options for scripts: where they stand, --existing, --dry-run, --diff, and the
// rule that a change which leaves the bytes as they were is none.

#include "cli/karveniniprocess.h"
#include "core/changelog.h"
#include "support/testing.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using karven::test::folderContents;
using karven::test::jsonOf;
using karven::test::karvenIni;
using karven::test::logLinesOf;
using karven::test::ProgramRun;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

// Runs karven-ini as a script would, in a working folder with relative file names, and checks how
// options are parsed and what they promise: nothing touched on a refusal or a dry run, and neither
// a write nor a log line for a change that alters no byte. The fixture writes the sample and a
// settings file naming the change log, and run() starts the program in work/. Tables of cases
// drive the tests; where nothing may change, a snapshot of the whole folder is compared with its
// state after the runs. Diffs are checked against the diff and patch programs, which have to be
// installed.
const QByteArray Sample = "; hosts\r\n[net]\r\nport=80\r\nhost = \"a b\"\r\nempty=\r\n\r\n"
                          "[old]\r\nx=1\r\n";

// A script's view: a.ini in the current folder work/, the change log that the settings name.
class KarvenIniOptions : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so each starts from Sample and without a log.
    // The body runs after the member initialisers, so log already has its path when the settings
    // are written.
    KarvenIniOptions()
    {
        dir.write(u"work/a.ini"_s, Sample);
        dir.write(u"config/karven/KARVEN.INI"_s, "[Files]\nLogFileSpec=" + log.toUtf8() + "\n");
    }

    // Passes work as the current folder, which is what lets the cases say "a.ini". No --log is
    // added: the log comes from the settings.
    ProgramRun run(const QStringList& args, const QByteArray& input = {}) const
    {
        return karvenIni(dir, args, work, {}, input);
    }
    // Has to stay the first member: the paths below are initialised from it, in the order of
    // declaration.
    TempDir dir;
    const QString work = dir.file(u"work"_s);
    const QString ini = dir.file(u"work/a.ini"_s);
    const QString log = dir.file(u"changes.log"_s);
};

TEST_F(KarvenIniOptions, OptionsStandBeforeOrAfterTheSubcommandsName)
{
    const struct
    {
        QStringList args;
        // Left empty, it means that the case asks for JSON, whose value must be 80. Otherwise it
        // is the exact output, here the default that get prints for a key that is not there.
        QByteArray out;
    } cases[] = {
        {{u"--json"_s, u"get"_s, u"a.ini"_s, u"net"_s, u"port"_s}, {}},
        {{u"get"_s, u"--json"_s, u"a.ini"_s, u"net"_s, u"port"_s}, {}},
        {{u"-e"_s, u"get"_s, u"--json"_s, u"--"_s, u"a.ini"_s, u"net"_s, u"port"_s}, {}},
        {{u"get"_s, u"--existing"_s, u"--json"_s, u"a.ini"_s, u"net"_s, u"port"_s}, {}},
        // "--" ends them: an operand may then begin with "-".
        {{u"get"_s, u"--"_s, u"a.ini"_s, u"net"_s, u"nope"_s, u"--json"_s}, "--json\n"},
        {{u"get"_s, u"a.ini"_s, u"net"_s, u"nope"_s, u"-5"_s}, "-5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const ProgramRun r = run(c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        if (c.out.isEmpty()) {
            EXPECT_EQ(jsonOf(r).value(u"value"_s).toString(), u"80"_s);
        } else {
            EXPECT_EQ(r.out, c.out);
        }
    }
    // Single-letter switches together, and a value that looks like an option after "--".
    ASSERT_EQ(
        run({u"set"_s, u"-en"_s, u"--json"_s, u"a.ini"_s, u"net"_s, u"port"_s, u"1"_s}).status, 0);
    // "-en" stands for -e and -n together. The dry run is why the port is still 80 after a set
    // that succeeded.
    EXPECT_EQ(readBytes(ini), Sample);
    ASSERT_EQ(
        run({u"--no-log"_s, u"set"_s, u"--"_s, u"a.ini"_s, u"net"_s, u"port"_s, u"-n"_s}).status,
        0);
    // The earlier "--" made "-n" the value to store; taken as the dry run switch it would have
    // left 80 here.
    EXPECT_EQ(run({u"get"_s, u"a.ini"_s, u"net"_s, u"port"_s}).out, "-n\n");
}

TEST_F(KarvenIniOptions, MisplacedAndUnknownOptionsAreNamedAndNothingIsDone)
{
    // Begins with the quote that closes the option's name, so that a case can write its own option
    // in front of it.
    const QString after = u"' after the operands: options come first (an operand that begins "
                          u"with \"-\" follows \"--\")"_s;
    // An unknown option before the subcommand is reported without the subcommand's name, one after
    // it with the name. A cluster such as "-ex" is refused as a whole, although -e alone would be
    // valid. For merge -e there is no b.ini, yet the message is about the option: the arguments
    // are judged before a file is read.
    const struct
    {
        QStringList args;
        QString message;
    } cases[] = {
        {{u"get"_s, u"a.ini"_s, u"net"_s, u"port"_s, u"--json"_s},
         u"get: option '--json"_s + after},
        {{u"set"_s, u"a.ini"_s, u"net"_s, u"port"_s, u"1"_s, u"-n"_s},
         u"set: option '-n"_s + after},
        {{u"find"_s, u"x"_s, u"a.ini"_s, u"-l"_s}, u"find: option '-l"_s + after},
        {{u"--frob"_s, u"get"_s, u"a.ini"_s, u"net"_s, u"port"_s}, u"unknown option '--frob'"_s},
        {{u"get"_s, u"--frob"_s, u"a.ini"_s, u"net"_s, u"port"_s},
         u"get: unknown option '--frob'"_s},
        {{u"get"_s, u"-ex"_s, u"a.ini"_s, u"net"_s, u"port"_s}, u"get: unknown option '-ex'"_s},
        {{u"get"_s, u"--diff"_s, u"a.ini"_s, u"net"_s, u"port"_s},
         u"get: option '--diff' does not go with get"_s},
        {{u"-n"_s, u"sections"_s, u"a.ini"_s},
         u"sections: option '-n' does not go with sections"_s},
        {{u"merge"_s, u"-e"_s, u"a.ini"_s, u"b.ini"_s},
         u"merge: option '-e' does not go with merge"_s},
        {{u"set"_s, u"-i"_s, u"a.ini"_s, u"net"_s, u"port"_s, u"1"_s},
         u"set: option '-i' does not go with set"_s},
        {{u"set"_s, u"--json"_s, u"--json"_s, u"a.ini"_s, u"net"_s, u"port"_s, u"1"_s},
         u"set: --json given twice"_s},
        {{u"set"_s, u"-"_s, u"net"_s, u"port"_s, u"1"_s},
         u"set: \"-\" (standard input) cannot be written: name a file"_s},
        {{u"merge"_s, u"-"_s, u"a.ini"_s},
         u"merge: \"-\" (standard input) cannot be written: name a file"_s},
        {{u"log"_s, u"-"_s}, u"log: reads no standard input (\"-\")"_s},
        {{u"find"_s, u"x"_s, u"-"_s, u"-"_s}, u"find: standard input (\"-\") given twice"_s},
    };
    // One snapshot serves the whole table, since no case may change anything. It covers the
    // settings and would show a log that was made.
    const auto before = folderContents(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const ProgramRun r = run(c.args);
        EXPECT_EQ(r.status, 2);
        // Even a case that asked for --json gets nothing on standard output; the message goes to
        // the error stream with status 2.
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_EQ(r.err, karven::test::usageError(c.message));
    }
    EXPECT_EQ(folderContents(dir.path()), before);
}

// Each subcommand that takes --existing, for a missing file, section and key: exit 3, nothing
// printed, nothing written, logged or made. With what it looks for there, it works as always.
TEST_F(KarvenIniOptions, ExistingExitsThreeAndTouchesNothing)
{
    // The key "empty" has no value but is there, so get and delete give 0 for it. For
    // "no/such/none.ini" the snapshot also shows that the missing folders were not made.
    const struct
    {
        QStringList args;
        int status;
    } cases[] = {
        {{u"get"_s, u"a.ini"_s, u"net"_s, u"nope"_s}, 3},
        {{u"get"_s, u"a.ini"_s, u"nope"_s, u"port"_s}, 3},
        {{u"get"_s, u"none.ini"_s, u"net"_s, u"port"_s}, 3},
        {{u"get"_s, u"a.ini"_s, u"net"_s, u"empty"_s}, 0},
        {{u"section"_s, u"a.ini"_s, u"nope"_s}, 3},
        {{u"section"_s, u"none.ini"_s, u"net"_s}, 3},
        {{u"set"_s, u"a.ini"_s, u"net"_s, u"nope"_s, u"1"_s}, 3},
        {{u"set"_s, u"a.ini"_s, u"nope"_s, u"port"_s, u"1"_s}, 3},
        {{u"set"_s, u"none.ini"_s, u"net"_s, u"port"_s, u"1"_s}, 3},
        {{u"set"_s, u"no/such/none.ini"_s, u"net"_s, u"port"_s, u"1"_s}, 3},
        {{u"erase"_s, u"a.ini"_s, u"nope"_s}, 3},
        {{u"erase"_s, u"none.ini"_s, u"net"_s}, 3},
        {{u"delete"_s, u"a.ini"_s, u"net"_s, u"nope"_s}, 3},
        {{u"delete"_s, u"none.ini"_s, u"net"_s, u"port"_s}, 3},
        {{u"remove"_s, u"a.ini"_s, u"net"_s, u"nope"_s}, 3},
        {{u"remove"_s, u"a.ini"_s, u"nope"_s, u"port"_s}, 3},
        {{u"remove"_s, u"none.ini"_s, u"net"_s, u"port"_s}, 3},
        // A key without a value is there: nothing to empty, but no exit 3.
        {{u"delete"_s, u"a.ini"_s, u"net"_s, u"empty"_s}, 0},
    };
    // Valid for the cases with status 0 as well: they read, or empty a key that is already empty.
    const auto before = folderContents(dir.path());
    for (const auto& c : cases) {
        for (const QStringList& extra :
             {QStringList{u"-e"_s}, QStringList{u"--existing"_s, u"--json"_s}}) {
            SCOPED_TRACE((extra + c.args).join(u' ').toStdString());
            // Puts the options between the subcommand's name and its operands: get a.ini net nope
            // becomes get -e a.ini net nope.
            const ProgramRun r = run(QStringList{c.args.front()} + extra + c.args.mid(1));
            EXPECT_EQ(r.status, c.status) << r.err.toStdString();
            // With --json too, exit 3 prints no object, so a script has to look at the status
            // before it parses. The cases with status 0 may print, and their output is not
            // compared here.
            if (c.status == 3) {
                EXPECT_EQ(r.out, QByteArray());
            }
            EXPECT_EQ(r.err, QByteArray());
            EXPECT_EQ(folderContents(dir.path()), before);
        }
    }
    // The counterpart to the table: the key is there, so the same switch lets the change through.
    EXPECT_EQ(run({u"set"_s, u"-e"_s, u"a.ini"_s, u"net"_s, u"port"_s, u"81"_s}).status, 0);
    EXPECT_EQ(readBytes(ini), QByteArray(Sample).replace("port=80", "port=81"));
}

// The table for every subcommand that changes a file: the dry run says what the change does
// and leaves everything as it was; the change itself then does exactly that, and its diff
// applied by patch to the file as it was gives the file as it is.
TEST_F(KarvenIniOptions, DryRunAndDiffSayWhatTheChangeDoes)
{
    // For merge: one key that differs, one that is new and one new section, so that the diff has
    // changed as well as added lines.
    dir.write(u"work/other.ini"_s, "[net]\nport=81\nnew='q'\n[more]\nk=v\n");
    // Gives repair one of each: a blank line, an empty value and text after a section's "]".
    dir.write(u"work/doubtful.ini"_s, "[A]\r\n\r\nk=\r\n[B] x\r\n");
    const QStringList setPort = {u"set"_s, u"a.ini"_s, u"net"_s, u"port"_s, u"81"_s};
    const struct
    {
        const char* name;
        QStringList before; // a change first, for undo and redo
        QStringList change;
        QString file;
    } cases[] = {
        {"set", {}, setPort, u"a.ini"_s},
        {"set a new key", {}, {u"set"_s, u"a.ini"_s, u"old"_s, u"y"_s, u"2"_s}, u"a.ini"_s},
        {"erase", {}, {u"erase"_s, u"a.ini"_s, u"net"_s}, u"a.ini"_s},
        {"delete", {}, {u"delete"_s, u"a.ini"_s, u"net"_s, u"host"_s}, u"a.ini"_s},
        {"remove", {}, {u"remove"_s, u"a.ini"_s, u"old"_s, u"x"_s}, u"a.ini"_s},
        {"merge", {}, {u"merge"_s, u"a.ini"_s, u"other.ini"_s}, u"a.ini"_s},
        {"undo", setPort, {u"undo"_s, u"a.ini"_s}, u"a.ini"_s},
        {"redo", setPort, {u"redo"_s, u"a.ini"_s}, u"a.ini"_s},
        {"repair", {}, {u"repair"_s, u"doubtful.ini"_s}, u"doubtful.ini"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture. Without the reset, a case would start from the previous
        // one's bytes, and undo and redo would find its log lines. doubtful.ini is used by the
        // last case alone and needs none.
        writeBytes(ini, Sample);
        QFile::remove(log);
        if (!c.before.isEmpty()) {
            ASSERT_EQ(run(c.before).status, 0);
            // Redo needs something undone: the port goes from 80 to 81 and back to 80, and the
            // change under test then makes it 81 again.
            if (QString::fromLatin1(c.name) == u"redo") {
                ASSERT_EQ(run({u"undo"_s, u"a.ini"_s}).status, 0);
            }
        }
        const QString path = work + u'/' + c.file;
        // Taken after the preparation: for undo the original is the file with port=81, not Sample.
        const QByteArray original = readBytes(path);
        const auto everything = folderContents(dir.path());
        const QString subcommand = c.change.front();
        const QStringList operands = c.change.mid(1);

        const ProgramRun dry =
            run(QStringList{subcommand, u"-n"_s, u"--diff"_s, u"--json"_s} + operands);
        ASSERT_EQ(dry.status, 0) << dry.err.toStdString();
        EXPECT_EQ(folderContents(dir.path()), everything);
        const QJsonObject planned = jsonOf(dry);
        // The file was given relative to work/, but the JSON names it with its full path.
        EXPECT_EQ(planned.value(u"file"_s).toString(), path);
        EXPECT_TRUE(planned.value(u"changed"_s).toBool());
        const QString diff = planned.value(u"diff"_s).toString();
        EXPECT_TRUE(diff.startsWith(u"--- a/"_s + c.file + u"\n+++ b/"_s + c.file + u"\n@@ "_s))
            << diff.toStdString();

        // Without --json the same text (after the report of a repair).
        const ProgramRun text =
            run(QStringList{subcommand, u"--dry-run"_s, u"--diff"_s} + operands);
        // A repair prints its report before the diff, so here the diff is looked for at the end,
        // after a line break.
        if (subcommand == u"repair") {
            EXPECT_TRUE(text.out.endsWith(u"\n"_s.toUtf8() + diff.toUtf8()))
                << text.out.toStdString();
        } else {
            EXPECT_EQ(text.out, diff.toUtf8());
        }
        EXPECT_EQ(folderContents(dir.path()), everything);

        const ProgramRun done = run(QStringList{subcommand, u"--json"_s, u"--diff"_s} + operands);
        ASSERT_EQ(done.status, 0) << done.err.toStdString();
        // The dry run's diff must come out again, character for character, from the run that
        // writes.
        EXPECT_EQ(jsonOf(done).value(u"diff"_s).toString(), diff);
        EXPECT_TRUE(jsonOf(done).value(u"changed"_s).toBool());
        // Without this, an empty diff and an untouched file would pass the patch check below.
        EXPECT_NE(readBytes(path), original);

        QProcess patch;
        patch.setWorkingDirectory(dir.path());
        // The copy holds the bytes from before the change; the file in work/ is already changed by
        // now.
        dir.write(u"patched/"_s + c.file, original);
        // -p1 strips the "a/" and "b/" of the diff's header, which leaves the plain file name
        // inside the folder given with -d.
        patch.start(u"patch"_s, {u"-s"_s, u"-p1"_s, u"-d"_s, dir.file(u"patched"_s)});
        patch.write(diff.toUtf8());
        // patch reads the diff from standard input up to its end; with the channel left open it
        // would go on waiting until the time runs out.
        patch.closeWriteChannel();
        patch.waitForFinished(30000);
        EXPECT_EQ(patch.exitCode(), 0) << patch.readAllStandardError().toStdString();
        EXPECT_EQ(readBytes(dir.file(u"patched/"_s + c.file)), readBytes(path));
        // What patch may leave beside the file does not reach the next case or its snapshot.
        QDir(dir.file(u"patched"_s)).removeRecursively();
    }
}

// The diff as diff -u prints it: here the file's CRLF line breaks stay in it.
TEST_F(KarvenIniOptions, TheDiffIsTheOneDiffPrints)
{
    const ProgramRun r = run({u"set"_s, u"--diff"_s, u"a.ini"_s, u"old"_s, u"x"_s, u"2"_s});
    ASSERT_EQ(r.status, 0);
    // Written from Sample because a.ini already holds the new value. The labels replace the names
    // and times that diff would otherwise print in its header.
    dir.write(u"before"_s, Sample);
    QProcess diff;
    diff.start(u"diff"_s, {u"-u"_s, u"--label"_s, u"a/a.ini"_s, u"--label"_s, u"b/a.ini"_s,
                           dir.file(u"before"_s), ini});
    diff.waitForFinished(30000);
    EXPECT_EQ(r.out, diff.readAllStandardOutput());
    // The comparison above would also hold for two empty outputs, as when diff cannot be started;
    // this one asks for the changed line itself, with its CR before the line break.
    EXPECT_TRUE(r.out.contains("-x=1\r\n+x=2\r\n")) << r.out.toStdString();
}

// A change that leaves the bytes as they were writes nothing (the file keeps its inode and
// times) and logs nothing; changed is false and the exit status 0.
TEST_F(KarvenIniOptions, AChangeThatLeavesTheBytesIsNone)
{
    // "x = 1" is spaced differently but reads as the same value as x=1, so the merge finds nothing
    // to set; the comment in it is not carried over either.
    dir.write(u"work/same.ini"_s, "[old]\nx = 1\n; not copied\n");
    dir.write(u"work/clean.ini"_s, "[A]\r\nk=1\r\n");
    // The first entry is the subcommand and the second the file, which the loop relies on. Without
    // -e, a missing key or section is no error for erase, delete and remove: there is just nothing
    // to do.
    const QStringList cases[] = {
        {u"set"_s, u"a.ini"_s, u"old"_s, u"x"_s, u"1"_s},
        {u"set"_s, u"a.ini"_s, u"net"_s, u"empty"_s, u""_s},
        {u"erase"_s, u"a.ini"_s, u"nope"_s},
        {u"delete"_s, u"a.ini"_s, u"net"_s, u"empty"_s},
        {u"delete"_s, u"a.ini"_s, u"net"_s, u"nope"_s},
        {u"remove"_s, u"a.ini"_s, u"net"_s, u"nope"_s},
        {u"merge"_s, u"a.ini"_s, u"same.ini"_s},
        {u"repair"_s, u"clean.ini"_s},
    };
    for (const QStringList& c : cases) {
        SCOPED_TRACE(c.join(u' ').toStdString());
        const QString path = work + u'/' + c[1];
        struct stat before
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
        const QByteArray bytes = readBytes(path);
        const ProgramRun r = run(QStringList{c.front(), u"--json"_s, u"--diff"_s} + c.mid(1));
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        const QJsonObject result = jsonOf(r);
        EXPECT_FALSE(result.value(u"changed"_s).toBool());
        EXPECT_EQ(result.value(u"diff"_s).toString(), QString());
        struct stat after
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
        // A new file put in the place of the old one would have another inode even with equal
        // bytes, which the comparison of the contents alone would miss.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(readBytes(path), bytes);
        // The log does not exist at the start and is looked for after each case, so the first case
        // that logs something is the one that fails.
        EXPECT_FALSE(QFileInfo::exists(log));
    }
    // The same set that changes the value is logged once.
    ASSERT_EQ(run({u"set"_s, u"a.ini"_s, u"old"_s, u"x"_s, u"2"_s}).status, 0);
    // The value is 2 already, so this run adds no line and the log keeps the single one of the set
    // before.
    ASSERT_EQ(run({u"set"_s, u"a.ini"_s, u"old"_s, u"x"_s, u"2"_s}).status, 0);
    EXPECT_EQ(logLinesOf(log).size(), 1);
}

} // namespace
