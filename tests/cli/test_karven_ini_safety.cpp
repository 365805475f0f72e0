// karven-ini refuses what would break or replace a file, and says why.

#include "cli/karveniniprocess.h"
#include "support/testing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using karven::test::karvenIni;
using karven::test::ProgramRun;
using karven::test::readBytes;
using karven::test::TempDir;

namespace {

// CRLF line ends, so that a rewrite which turned them into plain LF would show in the byte
// comparisons even where sections and keys had stayed the same.
const QByteArray Sample = "[A]\r\nk=1\r\n[B]\r\nx=2\r\n";

// A refusal has to leave three traces and no more: exit status 1, the message on standard error,
// and the file byte for byte as it was. The cases share one log path, so a log made by one case
// would fail the later ones too.
TEST(KarvenIniSafety, NamesAndValuesThatWouldBreakTheFileAreRefusedUnlogged)
{
    TempDir dir;
    const QString log = dir.file(u"changes.log"_s);
    const struct
    {
        const char* name;
        QByteArray file;
        QStringList args; // SECTION KEY VALUE
        // The text expected on standard error. INI in it stands for the path of the file, which is
        // known only once the file is written; a message with INI in capitals for another reason
        // would be changed as well.
        QString message;
    } cases[] = {
        {"keyReadAsHeader",
         Sample,
         {u"A"_s, u"[B]"_s, u"V"_s},
         u"A key cannot begin with \"[\" or \";\": [B]"_s},
        {"commentKey",
         Sample,
         {u"A"_s, u";k"_s, u"V"_s},
         u"A key cannot begin with \"[\" or \";\": ;k"_s},
        {"keyHoldingEquals", Sample, {u"A"_s, u"a=b"_s, u"V"_s}, u"A key cannot hold \"=\": a=b"_s},
        {"blankKey", Sample, {u"A"_s, u" "_s, u"V"_s}, u"A key cannot be blank"_s},
        {"headerInSectionName",
         Sample,
         {u"A]B"_s, u"k"_s, u"V"_s},
         u"A section name cannot hold \"]\": A]B"_s},
        {"blankSection", Sample, {u""_s, u"k"_s, u"V"_s}, u"A section name cannot be blank"_s},
        {"lineBreakInValue",
         Sample,
         {u"A"_s, u"k"_s, u"1\n[B]"_s},
         u"A name or value cannot hold a line break"_s},
        {"euroInLatin1",
         "[A]\nname=caf\xE9\n",
         {u"A"_s, u"k"_s, u"5 \u20AC"_s},
         u"Unable to write to INI: The file is Latin-1 text, which cannot hold \"\u20AC\" "
         u"(U+20AC)"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString ini = dir.write(u"a.ini"_s, c.file);
        const ProgramRun r = karvenIni(dir, QStringList{u"--log"_s, log, u"set"_s, ini} + c.args);
        EXPECT_EQ(r.status, 1);
        // The message is copied first because replace() works in place and the case is const.
        EXPECT_EQ(r.err, karven::test::runtimeError(QString(c.message).replace(u"INI"_s, ini)));
        EXPECT_EQ(readBytes(ini), c.file);
        EXPECT_FALSE(QFileInfo::exists(log));
    }
}

// Gives a path that stat() reports as a character device. Device 1, 3 is the null device on Linux,
// and making such a node needs privileges, so without them a link to /dev/null takes its place.
// stat() follows the link, and the expected reason is the same either way.
QString makeDevice(const TempDir& dir)
{
    const QString path = dir.file(u"null.ini"_s);
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        EXPECT_TRUE(QFile::link(u"/dev/null"_s, path)); // a plain user cannot replace it
    }
    return path;
}

// Three commands that write and three that read are tried on each path. They must name the same
// reason and differ only in "Unable to write to" or "Unable to read".
TEST(KarvenIniSafety, FilesThatAreNoIniFilesAreRefusedAndNeverReplaced)
{
    TempDir dir;
    const QString fifo = dir.file(u"fifo.ini"_s);
    // A plain open of a FIFO for reading blocks until a writer comes, and none does here, so a
    // program that opened it without looking at its type first would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString folder = dir.file(u"folder.ini"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString huge = dir.file(u"huge.ini"_s);
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 1 << 30 is 1073741824 bytes, the limit named in the message, so one byte more is the
        // smallest size to be refused. The limit itself is not tried.
        ASSERT_TRUE(f.resize((qint64(1) << 30) + 1)); // sparse
    }
    const QString log = dir.file(u"changes.log"_s);
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        {fifo, u"Not a regular file (a FIFO)"_s},
        {makeDevice(dir), u"Not a regular file (a character device)"_s},
        {folder, u"Is a directory"_s},
        {huge, u"Larger than 1 GiB (1073741824 bytes), the largest file Karven reads"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Taken before the first command and compared after the last. Where the device is a link,
        // these are the mode and inode of /dev/null, so a regular file put in place of the link
        // would change both.
        struct stat before
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(c.path).constData(), &before), 0);
        for (const QStringList& change : {QStringList{u"set"_s, c.path, u"S"_s, u"k"_s, u"v"_s},
                                          QStringList{u"erase"_s, c.path, u"S"_s},
                                          QStringList{u"delete"_s, c.path, u"S"_s, u"k"_s}}) {
            const ProgramRun r = karvenIni(dir, QStringList{u"--log"_s, log} + change);
            EXPECT_EQ(r.status, 1) << change.front().toStdString();
            EXPECT_EQ(r.err, karven::test::runtimeError(u"Unable to write to "_s + c.path +
                                                        u": "_s + c.reason));
        }
        // Reading one is an error too, not a missing key.
        for (const QStringList& query :
             {QStringList{u"get"_s, c.path, u"S"_s, u"k"_s, u"d"_s},
              QStringList{u"section"_s, c.path, u"S"_s}, QStringList{u"sections"_s, c.path}}) {
            const ProgramRun r = karvenIni(dir, query);
            EXPECT_EQ(r.status, 1) << query.front().toStdString();
            // The get ends in an extra argument, d. Nothing on standard output means that it was
            // not printed in place of a value that could not be read.
            EXPECT_EQ(r.out, QByteArray());
            EXPECT_EQ(r.err, karven::test::runtimeError(u"Unable to read "_s + c.path + u": "_s +
                                                        c.reason));
        }
        struct stat after
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(c.path).constData(), &after), 0);
        // st_mode holds the file type as well as the permissions, so a regular file put in place
        // of the FIFO or the folder shows here. The inode also tells a new file of the same type
        // from the old one.
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_FALSE(QFileInfo::exists(log));
}

TEST(KarvenIniSafety, Utf16FilesAreReadAndNotWritten)
{
    TempDir dir;
    // FF FE is the byte order mark of little-endian UTF-16. The loop then puts a zero byte after
    // each ASCII character, so "[" becomes 5B 00. The zero has to be appended as a char, since the
    // string "\0" would end before it and add nothing.
    QByteArray bytes("\xFF\xFE");
    for (char c : QByteArray("[A]\r\nk=1\r\n")) {
        bytes += c;
        bytes += '\0';
    }
    const QString ini = dir.write(u"wide.ini"_s, bytes);
    EXPECT_EQ(karvenIni(dir, {u"get"_s, ini, u"A"_s, u"k"_s}).out, QByteArray("1\n"));
    EXPECT_EQ(karvenIni(dir, {u"sections"_s, ini}).out, QByteArray("[A]\n"));
    const ProgramRun r = karvenIni(dir, {u"--no-log"_s, u"set"_s, ini, u"A"_s, u"k"_s, u"2"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, karven::test::runtimeError(u"Unable to write to "_s + ini +
                                                u": The file is UTF-16 text, which Karven reads "
                                                u"but does not write"_s));
    EXPECT_EQ(readBytes(ini), bytes);
}

TEST(KarvenIniSafety, AWriterThatCannotGetTheLockGivesUpAndChangesNothing)
{
    TempDir dir;
    const QString ini = dir.write(u"a.ini"_s, Sample);
    const QString log = dir.file(u"logs/changes.log"_s);
    // The log gets a folder of its own, already made and not the locked one, so the set-up does
    // not stand in the way of a log entry.
    ASSERT_TRUE(QDir().mkpath(dir.file(u"logs"_s)));
    // Another writer, stuck in the middle of its change.
    const int fd = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    // flock() ties the lock to this open file description, so the same folder opened by another
    // process conflicts with it until the close after the run.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    QElapsedTimer timer;
    timer.start();
    const ProgramRun r = karvenIni(dir, {u"--log"_s, log, u"set"_s, ini, u"A"_s, u"k"_s, u"2"_s});
    const qint64 waited = timer.elapsed();
    ::close(fd);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, karven::test::runtimeError(u"Unable to write to "_s + ini +
                                                u": Another program kept the folder "_s +
                                                dir.path() + u" locked for 5 seconds"_s));
    // The message speaks of 5 seconds, so giving up sooner is wrong. The upper bound leaves ten
    // more for a slow machine, while three full waits in a row would fail.
    EXPECT_GE(waited, 5000);
    EXPECT_LT(waited, 15000);
    EXPECT_EQ(readBytes(ini), Sample);
    EXPECT_FALSE(QFileInfo::exists(log));
}

// Whatever the umask, the settings folder and the missing folders above it are made private, as
// the XDG base directory rules ask.
TEST(KarvenIniSafety, TheSettingsFolderIsMadePrivateUnderAnyUmask)
{
    TempDir dir;
    // Two missing levels, home and .config, lie above the karven folder, so the program has to
    // make three folders.
    const QString config = dir.file(u"home/.config"_s);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, config);
    p.setProcessEnvironment(env);
    // Runs in the child between fork and exec, so the umask of the test process stays as it is. A
    // umask of 0 takes no permission away: a folder made with mode 0777 would keep it and fail the
    // check below.
    p.setChildProcessModifier([] { ::umask(0); });
    const QString ini = dir.write(u"a.ini"_s, Sample);
    p.start(QStringLiteral(KARVEN_INI_PROGRAM), {u"get"_s, ini, u"A"_s, u"k"_s});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.readAllStandardOutput(), QByteArray("1\n"));
    for (const QString& folder : {config + u"/karven"_s, config, dir.file(u"home"_s)}) {
        struct stat st
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0) << folder.toStdString();
        // 07777 drops the file type and keeps the permissions with the setuid, setgid and sticky
        // bits, so 0700 means the owner's access and nothing else.
        EXPECT_EQ(st.st_mode & 07777, 0700u) << folder.toStdString();
    }
}

} // namespace
