// karven-ini with hostile and unlucky input: names that are not UTF-8, a file size limit,
// settings it cannot read, FIFOs and devices. Only the named file changes, and only as reported.

#include "cli/karveniniprocess.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using karven::test::karvenIni;
using karven::test::karvenIniWithBytes;
using karven::test::ProgramRun;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

// The names in a folder as bytes: QDir drops those that are not UTF-8.
QList<QByteArray> namesIn(const QString& folder)
{
    QList<QByteArray> names;
    const QByteArray path = QFile::encodeName(folder);
    if (DIR* d = ::opendir(path.constData())) {
        while (const dirent* e = ::readdir(d)) {
            const QByteArray name(e->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray readRaw(const QByteArray& path)
{
    QFile file;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "<unreadable>";
    return file.readAll();
}

// P=$'/tmp/x/caf\xe9.ini'; karven-ini set "$P" A x 2 wrote a new file caf\357\277\275.ini and
// said nothing; get read the original as missing; check, info, repair said "No such file".
TEST(KarvenIniRefusals, APathThatIsNotUtf8IsRefusedAndNoOtherFileIsTouched)
{
    TempDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/files";
    ASSERT_TRUE(QDir().mkpath(dir.file(u"files"_s)));
    const QByteArray path = folder + "/caf\xE9.ini";
    const QByteArray content = "[A]\nx=1\n";
    {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, content.constData(), content.size()), content.size());
        ::close(fd);
    }
    const QByteArray log = QFile::encodeName(dir.file(u"changes.log"_s));
    const QString refused = u"karven-ini: Unable to use "_s + dir.file(u"files/caf\\xE9.ini"_s) +
                            u": The path is not valid UTF-8\n"_s;
    const QList<QList<QByteArray>> runs = {
        {"--log", log, "set", path, "A", "x", "2"},
        {"--log", log, "erase", path, "A"},
        {"--log", log, "delete", path, "A", "x"},
        {"get", path, "A", "x", "fallback"},
        {"section", path, "A"},
        {"sections", path},
        {"check", path},
        {"info", path},
        {"--log", log, "repair", path},
        {"--log", log, "undo", path},
        {"--log", log, "log", path},
        {"listing", path},
        {"listing", QFile::encodeName(dir.file(u"a.ini"_s)), "--to", path},
        {"--log", path, "set", QFile::encodeName(dir.file(u"a.ini"_s)), "A", "x", "2"},
    };
    for (const QList<QByteArray>& args : runs) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ProgramRun r = karvenIniWithBytes(dir, args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(QString::fromUtf8(r.err), refused);
        EXPECT_EQ(r.out, QByteArray());
    }
    // find goes on with the other files.
    const QString other = dir.write(u"files/other.ini"_s, content);
    const ProgramRun found =
        karvenIniWithBytes(dir, {"find", "x=", path, QFile::encodeName(other)});
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(QString::fromUtf8(found.out), other + u":4\n"_s);
    EXPECT_EQ(QString::fromUtf8(found.err), u"karven-ini: Cannot scan "_s +
                                                dir.file(u"files/caf\\xE9.ini"_s) +
                                                u".\nThe path is not valid UTF-8.\n"_s);

    EXPECT_EQ(readRaw(path), content);
    EXPECT_EQ(namesIn(dir.file(u"files"_s)), (QList<QByteArray>{"caf\xE9.ini", "other.ini"}));
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"changes.log"_s)));
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"a.ini"_s)));
    ::unlink(path.constData()); // QTemporaryDir cannot remove it

    // A valid UTF-8 name may hold U+FFFD: refused for what it holds, which decoding leaves.
    const QString marked = dir.write(u"caf\uFFFD.ini"_s, content);
    const ProgramRun r = karvenIni(dir, {u"set"_s, marked, u"A"_s, u"x"_s, u"2"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(QString::fromUtf8(r.err),
              u"karven-ini: Unable to use "_s + marked +
                  u": The path holds U+FFFD, the mark of bytes lost in decoding\n"_s);
    EXPECT_EQ(readBytes(marked), content);
}

// A value with bytes that are not UTF-8 was written as U+FFFD, and exit 0.
TEST(KarvenIniRefusals, NamesAndValuesGivenAsBytesAreWrittenAsGivenOrRefused)
{
    TempDir dir;
    const QByteArray latin1 = "[A]\nname=caf\xE9\n";
    const QByteArray utf8 = "[A]\nname=caf\xC3\xA9\n";
    const struct
    {
        const char* name;
        QByteArray file;
        QList<QByteArray> args; // SECTION KEY VALUE
        QByteArray after;       // empty: refused, the file as it was
        QString message;
    } cases[] = {
        {"latin1ValueInALatin1File", latin1, {"A", "k", "cr\xE8me"}, latin1 + "k=cr\xE8me\n", {}},
        {"latin1NamesInALatin1File",
         latin1,
         {"Caf\xE9", "cl\xE9", "1"},
         latin1 + "[Caf\xE9]\ncl\xE9=1\n",
         {}},
        {"utf8ValueInALatin1File", latin1, {"A", "k", "cr\xC3\xA8me"}, latin1 + "k=cr\xE8me\n", {}},
        {"latin1ValueInAUtf8File",
         utf8,
         {"A", "k", "cr\xE8me"},
         {},
         u": The file is UTF-8 text, which cannot hold \"cr\\xE8me\" (not valid UTF-8)\n"_s},
        {"latin1KeyInAUtf8File",
         utf8,
         {"A", "cl\xE9", "1"},
         {},
         u": The file is UTF-8 text, which cannot hold \"cl\\xE9\" (not valid UTF-8)\n"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString ini = dir.write(u"a.ini"_s, c.file);
        const ProgramRun r = karvenIniWithBytes(
            dir, QList<QByteArray>{"--no-log", "set", QFile::encodeName(ini)} + c.args);
        EXPECT_EQ(r.status, c.after.isEmpty() ? 1 : 0);
        EXPECT_EQ(QString::fromUtf8(r.err),
                  c.after.isEmpty() ? u"karven-ini: Unable to write to "_s + ini + c.message
                                    : QString());
        EXPECT_EQ(readBytes(ini), c.after.isEmpty() ? c.file : c.after);
    }

    // Reading and searching take the bytes as given too.
    const QString ini = dir.write(u"a.ini"_s, latin1);
    const QByteArray name = QFile::encodeName(ini);
    EXPECT_EQ(karvenIniWithBytes(dir, {"get", name, "A", "name"}).out, "caf\xC3\xA9\n");
    EXPECT_EQ(karvenIniWithBytes(dir, {"find", "caf\xE9", name}).out, name + ":9\n");
    const QString plain = dir.write(u"u.ini"_s, utf8);
    EXPECT_EQ(
        karvenIniWithBytes(dir, {"get", QFile::encodeName(plain), "A", "nam\xE9", "d\xE9"}).out,
        "d\xE9\n");
}

// Under ulimit -f, SIGXFSZ ended karven-ini (exit 153, no message) and the log kept a cut line.
TEST(KarvenIniRefusals, AFileSizeLimitFailsTheWriteAndLeavesFileAndLogAsTheyWere)
{
    TempDir dir;
    constexpr rlim_t Limit = 4096;
    const auto limited = [] {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = Limit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    const QByteArray small = "[A]\r\nk=1\r\n";
    const QByteArray large = small + "big=" + QByteArray(2 * Limit, 'x') + "\r\n";
    const struct
    {
        const char* name;
        QByteArray file;
        QByteArray log;
        bool logFails;
    } cases[] = {
        {"theFileIsTooLarge", large, "earlier line\r\n", false},
        {"theLogIsTooLarge", small, "earlier line\r\n" + QByteArray(Limit, 'l') + "\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString ini = dir.write(u"a.ini"_s, c.file);
        const QString log = dir.write(u"changes.log"_s, c.log);
        const ProgramRun r =
            karvenIni(dir, {u"--log"_s, log, u"set"_s, ini, u"A"_s, u"k"_s, u"2"_s}, QString(), {},
                      {}, limited);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(QString::fromUtf8(r.err),
                  u"karven-ini: "_s + (c.logFails ? log : u"Unable to write to "_s + ini) +
                      u": File too large\n"_s);
        EXPECT_EQ(readBytes(ini), c.file);
        EXPECT_EQ(readBytes(log), c.log);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{u"a.ini"_s, u"changes.log"_s}));
    }
}

// Settings at mode 000, a folder, a FIFO, a link to /dev/zero or over 1 GiB: karven-ini said
// nothing and logged into the default log, not the one the settings name.
TEST(KarvenIniRefusals, SettingsThatCannotBeReadStopEveryChangeThatWouldBeLogged)
{
    TempDir dir;
    const QString folder = dir.file(u"config/karven"_s);
    const QString settings = folder + u"/KARVEN.INI"_s;
    const QString ini = dir.write(u"a.ini"_s, "[A]\nk=1\n");
    ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0666), 0);
    const QStringList changes[] = {
        {u"set"_s, ini, u"A"_s, u"k"_s, u"2"_s},
        {u"erase"_s, ini, u"A"_s},
        {u"delete"_s, ini, u"A"_s, u"k"_s},
        {u"repair"_s, ini},
        {u"undo"_s, ini},
        {u"log"_s, ini},
    };
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& c : karven::test::unreadableFiles()) {
        SCOPED_TRACE(c.name);
        c.make(settings);
        for (const QStringList& change : changes) {
            SCOPED_TRACE(change.front().toStdString());
            // Modes count for root too: karven-ini runs as a plain user there.
            std::function<void()> asPlainUser;
            if (c.needsPlainUser && ::geteuid() == 0) {
                for (const QString& f : {dir.path(), dir.file(u"config"_s), folder})
                    ASSERT_EQ(::chown(QFile::encodeName(f).constData(), 65534, 65534), 0);
                asPlainUser = [] {
                    if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                        ::setresuid(65534, 65534, 65534) != 0)
                        ::_exit(99);
                };
            }
            const ProgramRun r = karvenIni(dir, change, QString(), {}, {}, asPlainUser);
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(QString::fromUtf8(r.err), u"karven-ini: Unable to read "_s + settings +
                                                    u": "_s + c.reason +
                                                    u"; the change log it names is not known\n"_s);
        }
        EXPECT_EQ(readBytes(ini), QByteArray("[A]\nk=1\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.ini"_s});
        karven::test::removeUnreadableFile(settings);
    }
    // A change that names its log needs no settings.
    const QString log = dir.file(u"named.log"_s);
    EXPECT_EQ(karvenIni(dir, {u"--log"_s, log, u"set"_s, ini, u"A"_s, u"k"_s, u"3"_s}).status, 0);
    EXPECT_EQ(readBytes(ini), QByteArray("[A]\nk=3\n"));
}

// A settings file that is not UTF-8 was read as Latin-1, so LogFileSpec=.../l\xE9.log logged into
// l\xC3\xA9.log and [Printer] File= printed into p\xC3\xA9.pdf, exit 0: another file than named.
TEST(KarvenIniRefusals, PathsInALatin1SettingsFileAreTheirBytes)
{
    TempDir dir;
    const QByteArray top = QFile::encodeName(dir.path());
    const QString ini = dir.write(u"a.ini"_s, "[A]\nk=1\n");
    const QString settings = dir.file(u"config/karven/KARVEN.INI"_s);
    ASSERT_TRUE(QDir().mkpath(dir.file(u"config/karven"_s)));
    // Both names of each pair are there, empty: neither may be written but the one named.
    for (const char* name : {"/l\xE9.log", "/l\xC3\xA9.log", "/p\xE9.pdf", "/p\xC3\xA9.pdf"})
        ASSERT_EQ(::close(::open((top + name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644)),
                  0);
    const QString shown = dir.path() + u"/"_s;
    const struct
    {
        const char* name;
        QByteArray settings; // Latin-1 by the \xE9 of the printer's name at least
        QStringList args;
        QString err;
        QByteArray written; // the one file that is no longer empty, if any
    } cases[] = {
        {"aLogThatIsNotUtf8",
         "[Files]\nLogFileSpec=" + top + "/l\xE9.log\n[Printer]\nName=\xE9\n",
         {u"set"_s, ini, u"A"_s, u"k"_s, u"2"_s},
         u"karven-ini: Unable to use "_s + shown +
             u"l\\xE9.log: The path is not valid UTF-8; the change log it names is not known\n"_s,
         {}},
        {"aPdfThatIsNotUtf8",
         "[Printer]\nName=\nFile=" + top + "/p\xE9.pdf\n",
         {u"print"_s, ini},
         u"karven-ini: Unable to print "_s + ini + u": Cannot print to "_s + shown +
             u"p\\xE9.pdf: The path is not valid UTF-8\n"_s,
         {}},
        {"aUtf8LogInALatin1File",
         "[Files]\nLogFileSpec=" + top + "/l\xC3\xA9.log\n[Printer]\nName=\xE9\n",
         {u"set"_s, ini, u"A"_s, u"k"_s, u"2"_s},
         {},
         "/l\xC3\xA9.log"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(settings, c.settings);
        const ProgramRun r = karvenIni(dir, c.args, QString(), {u"CUPS_SERVER=/nonexistent"_s});
        EXPECT_EQ(QString::fromUtf8(r.err), c.err);
        EXPECT_EQ(r.status, c.err.isEmpty() ? 0 : 1);
        for (const char* name : {"/l\xE9.log", "/l\xC3\xA9.log", "/p\xE9.pdf", "/p\xC3\xA9.pdf"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(readRaw(top + name).isEmpty(), c.written != name);
        }
        EXPECT_EQ(readBytes(ini), c.written.isEmpty() ? "[A]\nk=1\n"_ba : "[A]\nk=2\n"_ba);
        writeBytes(ini, "[A]\nk=1\n");
    }
    for (const char* name : {"/l\xE9.log", "/p\xE9.pdf"})
        ::unlink((top + name).constData()); // QTemporaryDir cannot remove them
}

// A log line of caf\xE9.ini (written by another program) was read as Latin-1, so it was listed
// under caf\xC3\xA9.ini, and an undo without the journal wrote its value into that file.
TEST(KarvenIniRefusals, ALogLineOfAPathThatIsNotUtf8IsNoLineOfAnotherFile)
{
    TempDir dir;
    const QString ini = dir.write(u"caf\u00e9.ini"_s, "[A]\nwhich=utf8name\n");
    const QString log =
        dir.write(u"c.log"_s, "*( 2 Jan 2027-21:31:16 UTC < " + QFile::encodeName(dir.path()) +
                                  "/caf\xE9.ini > Prior value )[A]which=other\n");
    const ProgramRun listed = karvenIni(dir, {u"--log"_s, log, u"log"_s, ini});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, QByteArray());
    const ProgramRun undone = karvenIni(dir, {u"--log"_s, log, u"undo"_s, ini});
    EXPECT_EQ(undone.status, 1);
    EXPECT_EQ(QString::fromUtf8(undone.err), u"karven-ini: Nothing to undo in "_s + ini + u"\n"_s);
    EXPECT_EQ(readBytes(ini), "[A]\nwhich=utf8name\n"_ba);
}

// A relative LogFileSpec was taken relative to the current folder, so each folder a script ran
// in got a log of its own.
TEST(KarvenIniRefusals, ARelativeLogFileSpecIsInTheSettingsFolder)
{
    TempDir dir;
    const QString folder = dir.file(u"config/karven"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(folder + u"/KARVEN.INI"_s, "[Files]\nLogFileSpec=logs/changes.log\n");
    ASSERT_TRUE(QDir().mkpath(folder + u"/logs"_s));
    const QString ini = dir.write(u"a.ini"_s, "[A]\nk=1\n");
    const QString elsewhere = dir.file(u"elsewhere"_s);
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const ProgramRun r = karvenIni(dir, {u"set"_s, ini, u"A"_s, u"k"_s, u"2"_s}, elsewhere);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(readBytes(folder + u"/logs/changes.log"_s).contains("Prior value )[A]k=1"));
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

// find hung on a FIFO and on /dev/zero, print --pdf onto a FIFO hung, and scan, check, info,
// repair and listing refused them as "No such file or directory".
TEST(KarvenIniRefusals, EverySubcommandRefusesAFifoOrADeviceForWhatItIs)
{
    TempDir dir;
    const QString fifo = dir.file(u"pipe.ini"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = dir.file(u"zero.ini"_s);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, device));
    const QString ini = dir.write(u"a.ini"_s, "[A]\nk=1\n");
    const struct
    {
        QString path;
        QString reason;
    } files[] = {
        {fifo, u"Not a regular file (a FIFO)"_s},
        {device, u"Not a regular file (a character device)"_s},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.path.toStdString());
        const QString unreadable = u"Unable to read "_s + f.path + u": "_s + f.reason + u'\n';
        const struct
        {
            QStringList args;
            QString err;
        } runs[] = {
            {{u"check"_s, f.path}, unreadable},
            {{u"info"_s, f.path}, unreadable},
            {{u"--no-log"_s, u"repair"_s, f.path}, unreadable},
            {{u"listing"_s, f.path}, unreadable},
            {{u"scan"_s, u"x"_s, f.path}, f.path + u": "_s + f.reason + u'\n'},
            {{u"print"_s, f.path, u"--pdf"_s, dir.file(u"out.pdf"_s)},
             u"Unable to print "_s + f.path + u": "_s + f.reason + u'\n'},
            {{u"print"_s, ini, u"--pdf"_s, f.path},
             u"Unable to print "_s + ini + u": Cannot print to "_s + f.path + u": "_s + f.reason +
                 u'\n'},
            {{u"--no-log"_s, u"listing"_s, ini, u"--to"_s, f.path},
             u"Unable to write to "_s + f.path + u": "_s + f.reason + u'\n'},
        };
        for (const auto& r : runs) {
            SCOPED_TRACE(r.args.join(u' ').toStdString());
            const ProgramRun run = karvenIni(dir, r.args);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(QString::fromUtf8(run.err), u"karven-ini: "_s + r.err);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"out.pdf"_s)));
}

} // namespace
