/*
 * Runs the find subcommand of the real karven-ini program in a child process and checks its exit
 * status, output and messages. Each test writes its own files into a fresh TempDir, passes the
 * arguments to find() and compares the FindRun it gets back. The status expected is 0 when
 * something matched, even if other paths failed, 1 when nothing did and 2 for bad arguments. A
 * plain result is path:offset, counted from 0, while a failed path gives a message on stderr.
 * Tests of the order between results and messages ask for one merged stream, since two separate
 * pipes would lose it.
 */
#include "cli/karveniniprocess.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using karven::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

struct FindRun
{
    // Is -1 when the program did not exit normally, so a crash cannot pass for one of the statuses
    // 0, 1 and 2 that the tests expect.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

struct FindOptions
{
    QString workDir;     // default: the temp folder
    QStringList wrapper; // a program that runs karven-ini
    bool merged = false; // stderr into out, in the order written
};

// Runs "karven-ini find ARGS" with the settings folder inside the temp folder.
FindRun find(const TempDir& dir, const QStringList& args, const FindOptions& options = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Keeps the run away from the settings of whoever runs the tests. The rest of the environment
    // is passed on as it is.
    env.insert(u"XDG_CONFIG_HOME"_s, dir.file(u"config"_s));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(options.workDir.isEmpty() ? dir.path() : options.workDir);
    if (options.merged)
        p.setProcessChannelMode(QProcess::MergedChannels);
    // With a wrapper the list is the wrapper, its arguments, the program, find and ARGS; without
    // one the program itself comes first.
    QStringList command = options.wrapper;
    command << QStringLiteral(KARVEN_INI_PROGRAM) << u"find"_s << args;
    // start() takes the arguments by reference, so it sees the list after takeFirst() has removed
    // the program, whichever of the two is evaluated first.
    p.start(command.takeFirst(), command);
    p.waitForFinished(60000);
    // In merged mode the messages are already in out, so err stays empty and a test must look for
    // them in out.
    return FindRun{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                   p.readAllStandardOutput(),
                   options.merged ? QByteArray() : p.readAllStandardError()};
}

FindOptions mergedOutput()
{
    FindOptions options;
    options.merged = true;
    return options;
}

TEST(KarvenIniFind, PrintsEachMatchingFileWithItsOffset)
{
    TempDir dir;
    // "[Colors]" and its newline take 9 bytes, so Border starts at offset 9. In c.ini "; x" and
    // its newline take 4.
    const QString a = dir.write(u"a.ini"_s, "[Colors]\nBorder=12\n"_ba);
    const QString b = dir.write(u"b.ini"_s, "[Colors]\nShadow=8\n"_ba);
    const QString c = dir.write(u"c.ini"_s, "; x\nBORDER=1\n"_ba);

    const FindRun exact = find(dir, {u"Border"_s, a, b, c});
    EXPECT_EQ(exact.status, 0);
    EXPECT_EQ(exact.out, (a + u":9\n"_s).toUtf8());
    EXPECT_EQ(exact.err, QByteArray());

    const FindRun folded = find(dir, {u"-i"_s, u"border"_s, a, b, c});
    EXPECT_EQ(folded.status, 0);
    EXPECT_EQ(folded.out, (a + u":9\n"_s + c + u":4\n"_s).toUtf8());

    // Finding nothing is a result, not an error: the status is 1 and both streams stay empty.
    const FindRun none = find(dir, {u"-i"_s, u"margin"_s, a, b, c});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, QByteArray());
    EXPECT_EQ(none.err, QByteArray());
}

TEST(KarvenIniFind, BareNameIsAFileInTheCurrentFolder)
{
    // Unlike the keyed subcommands, which take a bare name from the settings folder.
    TempDir dir;
    // ToolBar= stands at offset 10 here and at 25 in the file in work/ (10 bytes of section line,
    // 15 of StatusBar line), so the offset printed shows which of the two was read.
    dir.write(u"config/karven/KARVEN.INI"_s, "[Session]\nToolBar=True\n"_ba);
    dir.write(u"work/KARVEN.INI"_s, "[Session]\nStatusBar=True\nToolBar=False\n"_ba);
    FindOptions inWork;
    inWork.workDir = dir.file(u"work"_s);
    const FindRun r = find(dir, {u"ToolBar="_s, u"KARVEN.INI"_s}, inWork);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "KARVEN.INI:25\n"_ba);
}

TEST(KarvenIniFind, AFifoOrADeviceIsRefusedAtOnceAndTheSearchGoesOn)
{
    TempDir dir;
    const QString fifo = dir.file(u"pipe.ini"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString b = dir.write(u"b.ini"_s, "x=1\n"_ba);
    // Before, the FIFO waited for a writer and /dev/zero was read without end.
    const FindRun r = find(dir, {u"x="_s, fifo, u"/dev/zero"_s, b});
    // The match in b.ini decides the status; the two paths refused before it do not turn it into
    // 1.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, (b + u":0\n"_s).toUtf8());
    // The messages put the path in capitals, while the results on stdout keep its case.
    EXPECT_EQ(r.err, (u"karven-ini: Cannot scan "_s + fifo.toUpper() +
                      u".\nNot a regular file (a FIFO).\nkarven-ini: Cannot scan /DEV/ZERO.\nNot a "
                      u"regular file (a character device).\n"_s)
                         .toUtf8());
}

TEST(KarvenIniFind, UnreadableFileIsReportedAndTheSearchGoesOn)
{
    TempDir dir;
    const QString a = dir.write(u"a.ini"_s, "x=1\n"_ba);
    const QString missing = dir.file(u"Missing.ini"_s);
    const QString b = dir.write(u"b.ini"_s, "x=1\n"_ba);
    // Goes through a.ini, a regular file, as if it were a folder. That is "Path not found", as
    // opposed to "File not found" where just the last part of the path is missing.
    const QString inFile = a + u"/x.ini"_s;
    const FindRun r = find(dir, {u"x="_s, a, missing, inFile, b});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, (a + u":0\n"_s + b + u":0\n"_s).toUtf8());
    EXPECT_EQ(r.err, (u"karven-ini: Cannot scan "_s + missing.toUpper() +
                      u".\nFile not found.\nkarven-ini: Cannot scan "_s + inFile.toUpper() +
                      u".\nPath not found.\n"_s)
                         .toUtf8());

    // The same missing file with no match beside it: now the status is 1.
    const FindRun allFailed = find(dir, {u"x="_s, missing});
    EXPECT_EQ(allFailed.status, 1);
    EXPECT_EQ(allFailed.out, QByteArray());
}

TEST(KarvenIniFind, ManyFilesComeOutInArgumentOrder)
{
    // Many files are searched side by side. A large file first and files of every kind after
    // it: results and messages still come in argument order, interleaved as they would be
    // one file after the other.
    TempDir dir;
    QStringList files;
    QString expected;
    // 16 << 20 is 16777216 bytes. NEEDLE fills the last six, so its offset is 16777210 and the
    // first result is known only once the search has reached the end of the largest file.
    const qsizetype bigSize = 16 << 20;
    QByteArray big(bigSize, '.');
    big.replace(bigSize - 6, 6, "NEEDLE"_ba);
    files << dir.write(u"big.ini"_s, big);
    // arg() applies to the literal alone, before the path is put in front, so a "%1" in the path
    // could not be replaced by mistake.
    expected += files.back() + u":%1\n"_s.arg(bigSize - 6);
    for (int i = 0; i < 200; ++i) {
        const QString name = u"f%1.ini"_s.arg(i);
        // The kinds take turns, 40 files of each: a match, a near miss, a missing file, an empty
        // folder and a path through a regular file.
        switch (i % 5) {
        case 0:
            // The i semicolons and "x=" put the match at i + 2: f5.ini holds ";;;;;x=Needle", so
            // its offset is 7.
            files << dir.write(name, QByteArray(i, ';') + "x=Needle\n"_ba);
            expected += files.back() + u":%1\n"_s.arg(i + 2);
            break;
        case 1:
            files << dir.write(name, "x=needl\n"_ba);
            break;
        case 2:
            files << dir.file(name);
            expected +=
                u"karven-ini: Cannot scan "_s + files.back().toUpper() + u".\nFile not found.\n"_s;
            break;
        case 3:
            // A folder stands for its files: an empty one for none.
            QDir(dir.path()).mkdir(name);
            files << dir.file(name);
            break;
        default:
            // files[0] is big.ini and files[1] is f0.ini, which the first turn of the loop has
            // added, so it exists by the time this case is reached.
            files << files[1] + u"/"_s + name;
            expected +=
                u"karven-ini: Cannot scan "_s + files.back().toUpper() + u".\nPath not found.\n"_s;
            break;
        }
    }
    const FindRun merged = find(dir, QStringList{u"-i"_s, u"needle"_s} + files, mergedOutput());
    EXPECT_EQ(merged.status, 0);
    EXPECT_EQ(QString::fromUtf8(merged.out), expected);

    // The same as searching each file on its own.
    const QStringList first = files.mid(0, 11);
    // The eleven files are big.ini and f0.ini to f9.ini, so each of the five kinds is among them
    // twice.
    QByteArray oneByOne;
    for (const QString& file : first)
        oneByOne += find(dir, {u"-i"_s, u"needle"_s, file}, mergedOutput()).out;
    EXPECT_EQ(find(dir, QStringList{u"-i"_s, u"needle"_s} + first, mergedOutput()).out, oneByOne);
}

TEST(KarvenIniFind, FileWithoutReadPermissionIsAccessDenied)
{
    // As root, the program runs as the unprivileged user "nobody" so that the mode counts.
    FindOptions options;
    // A plain user can enter this folder too, and the file is given by its full path.
    options.workDir = u"/"_s;
    // Root may read a file whatever its mode, so without the change of user the refusal would not
    // come.
    if (::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
        ASSERT_FALSE(setpriv.isEmpty()) << "setpriv (util-linux) runs the program as a plain user";
        options.wrapper = {setpriv, u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s,
                           u"--"_s};
    }
    TempDir dir;
    const QString file = dir.write(u"locked.ini"_s, "x=1\n"_ba);
    // Not even the owner may read, so the program is also refused when the tests run as a plain
    // user who owns the file.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
    // The folder may be entered by anyone; only the file is closed.
    ASSERT_TRUE(QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ExeGroup | QFileDevice::ExeOther));
    const FindRun r = find(dir, {u"x"_s, file}, options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        r.err,
        (u"karven-ini: Cannot scan "_s + file.toUpper() + u".\nFile access denied.\n"_s).toUtf8());
}

// A folder stands for the files under it, as grep -r finds them: regular files only, no
// symbolic link met inside followed, the files in the byte order of their paths, the paths in
// the order given.
TEST(KarvenIniFind, FoldersAreSearchedThroughAsGrepDoes)
{
    TempDir dir;
    dir.write(u"tree/b.ini"_s, "k=Needle\n"_ba);
    dir.write(u"tree/a/deep/x.ini"_s, "needle"_ba);
    dir.write(u"tree/a-b.ini"_s, "no\n"_ba);
    dir.write(u"tree/.hidden.ini"_s, "needle\n"_ba);
    dir.write(u"tree/A.ini"_s, "NEEDLE"_ba);
    dir.write(u"outside/o.ini"_s, "needle\n"_ba);
    // Both links lead to a match. If they were followed, tree/linked/o.ini and tree/link.ini would
    // show up in the output.
    ASSERT_TRUE(QFile::link(dir.file(u"outside"_s), dir.file(u"tree/linked"_s)));
    ASSERT_TRUE(QFile::link(dir.file(u"outside/o.ini"_s), dir.file(u"tree/link.ini"_s)));
    // A FIFO given by name is reported, but one met inside a folder is passed over in silence,
    // hence the empty err below.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(u"tree/fifo.ini"_s)).constData(), 0600), 0);
    QDir(dir.path()).mkpath(u"tree/empty"_s);

    // The slash after tree is not doubled in the results, and outside comes last because it is
    // given last, though it sorts before tree.
    const FindRun r = find(dir, {u"-i"_s, u"needle"_s, u"tree/"_s, u"outside"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, QByteArray());
    // In byte order '.' (0x2E) comes before 'A' (0x41), and 'A' before 'a' (0x61), so the hidden
    // file is first.
    EXPECT_EQ(r.out, "tree/.hidden.ini:0\ntree/A.ini:0\ntree/a/deep/x.ini:0\ntree/b.ini:2\n"
                     "outside/o.ini:0\n"_ba);

    // The same files as grep's, for a pattern in every case; a link given is followed.
    for (const QStringList& args :
         {QStringList{u"-i"_s, u"needle"_s, u"tree"_s}, QStringList{u"needle"_s, u"tree"_s},
          QStringList{u"needle"_s, u"tree/linked"_s}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        QProcess grep;
        grep.setWorkingDirectory(dir.path());
        // With -r grep follows a link given as an argument but none it meets on the way; -F takes
        // the pattern as plain text.
        grep.start(u"grep"_s, QStringList{u"-rlF"_s} + args);
        grep.waitForFinished(30000);
        QStringList expected = QString::fromUtf8(grep.readAllStandardOutput()).split(u'\n');
        expected.removeAll(QString());
        // grep lists files in the order it meets them. For these ASCII names the order of QString
        // is the byte order that find keeps.
        std::sort(expected.begin(), expected.end());
        const FindRun names = find(dir, QStringList{u"-l"_s} + args);
        // The last newline supposes at least one match, which each of the three argument lists
        // has.
        EXPECT_EQ(QString::fromUtf8(names.out), expected.join(u'\n') + u'\n');
    }
}

// A name found in a folder that is not UTF-8 was printed with U+FFFD: a file that does not exist.
TEST(KarvenIniFind, ANameFoundThatIsNotUtf8IsPrintedAsItsBytesAndRefusedInJson)
{
    TempDir dir;
    const QString b = dir.write(u"x/b.ini"_s, "x=1\n"_ba);
    // In UTF-8 the byte E9 opens a sequence of three, and the '.' after it cannot continue one, so
    // the name is not valid.
    const QByteArray lost = QFile::encodeName(dir.file(u"x"_s)) + "/caf\xE9.ini";
    const int fd = ::open(lost.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "x=1\n", 4), 4);
    ::close(fd);
    // The bad byte is spelled out as the four characters \xE9, and this path keeps its case,
    // unlike those in the other messages.
    const QByteArray refused = "karven-ini: Cannot scan " + QFile::encodeName(dir.path()) +
                               "/x/caf\\xE9.ini.\nThe path is not valid UTF-8.\n";
    const struct
    {
        const char* name;
        QStringList options;
        QByteArray out;
        QByteArray err;
    } cases[] = {
        {"plain", {}, b.toUtf8() + ":0\n" + lost + ":0\n", {}},
        {"names", {u"-l"_s}, b.toUtf8() + "\n" + lost + "\n", {}},
        {"json",
         {u"--json"_s},
         "{\"matches\":[{\"file\":\"" + b.toUtf8() + "\",\"offset\":0}]}\n",
         refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FindRun r = find(dir, c.options + QStringList{u"x="_s, dir.file(u"x"_s)});
        // b.ini matches in each case, so the JSON run is 0 as well although it refuses the second
        // file.
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
    ::unlink(lost.constData()); // QTemporaryDir cannot remove it
}

TEST(KarvenIniFind, PatternStartingWithADashAfterTheDoubleDash)
{
    TempDir dir;
    // "Opts=" takes offsets 0 to 4, "-i" 5 and 6 and the space 7, so "-x" is at 8.
    const QString a = dir.write(u"a.ini"_s, "Opts=-i -x\n"_ba);
    const FindRun r = find(dir, {u"--"_s, u"-x"_s, a});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, (a + u":8\n"_s).toUtf8());
}

TEST(KarvenIniFind, BadArgumentsExitTwoNamingWhatIsWrong)
{
    TempDir dir;
    const QString a = dir.write(u"a.ini"_s, "x\n"_ba);
    // One byte over the limit; the text is ASCII, so characters and bytes count the same.
    const QString tooLong = QString(256, u'x');
    // Neither an option nor "--" counts as an operand: in "-i x" and "-- x" the x is still PATTERN
    // and the PATH is missing.
    const QString tooFew = u"find: too few arguments (expected PATTERN PATH...)"_s;
    const struct
    {
        QStringList args;
        QString message;
    } cases[] = {
        {{}, tooFew},
        {{u"x"_s}, tooFew},
        {{u"-i"_s, u"x"_s}, tooFew},
        {{u"--"_s, u"x"_s}, tooFew},
        {{u"-q"_s, u"x"_s, a}, u"find: unknown option '-q'"_s},
        {{tooLong, a}, u"find: PATTERN is longer than 255 bytes"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const FindRun r = find(dir, c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, karven::test::usageError(c.message));
        EXPECT_EQ(r.out, QByteArray());
    }
}

} // namespace
