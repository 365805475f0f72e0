// Reading and replacing files: what is refused, what a save keeps, where it writes in place.

#include "core/fileio.h"
#include "support/fixedfolder.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::FolderTakingNoFiles;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

// Turns a path into the bytes that the system calls take. The result is a temporary, so
// constData() on it may be used only within the same expression, as the calls here do.
QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Follows links, so for a link this tells about its target. A failure is recorded but does not
// stop the test; the caller then gets a zeroed struct.
struct stat statOf(const QString& path)
{
    struct stat st
    {
    };
    EXPECT_EQ(::stat(encoded(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// Names in the folder other than the given ones: temp files left behind.
QStringList strayFiles(const QString& folder, const QStringList& expected)
{
    // Hidden entries are asked for because temp names can start with a dot. Without QDir::System,
    // Qt leaves out FIFOs and devices, so these do not show up here. An expected name that is
    // absent is not reported, since names are only taken off the list.
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : expected)
        names.removeAll(name);
    return names;
}

// The files this process holds open in the folder that have no name there: temp files not yet
// linked in.
std::vector<struct stat> unnamedFilesIn(const QString& folder)
{
    std::vector<struct stat> found;
    const QString prefix = folder + u"/#"_s;
    // Linux shows each open descriptor as a link in this folder. The link of a file without a name
    // points to a path that does not exist, and QDir::System is needed for such links to be
    // listed.
    for (const QFileInfo& fd :
         QDir(u"/proc/self/fd"_s).entryInfoList(QDir::AllEntries | QDir::System)) {
        // A file opened without a name appears as the folder, "/#", a number and " (deleted)".
        // Both ends are checked, so that named files in the folder and deleted files elsewhere do
        // not count.
        if (!fd.symLinkTarget().startsWith(prefix) || !fd.symLinkTarget().endsWith(u" (deleted)"_s))
            continue;
        struct stat st
        {
        };
        // Goes through the descriptor's link to the open file itself, which works although the
        // path shown by the link leads nowhere.
        if (::stat(encoded(fd.filePath()).constData(), &st) == 0)
            found.push_back(st);
    }
    return found;
}

// A character device like /dev/null, made where the test may replace it by mistake.
QString makeDevice(const TempDir& dir)
{
    const QString path = dir.file(u"null.ini"_s);
    if (::mknod(encoded(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return path;
    // Without the right to make devices: a link to the real one, which a plain user could not
    // replace anyway.
    EXPECT_TRUE(QFile::link(u"/dev/null"_s, path));
    return path;
}

using karven::test::FileSizeLimit;

// A read of something other than a regular file, or of one above the limit, must fail with its own
// reason. The FIFO has no writer, so an open that waits for one would hang the test here.
TEST(FileIo, OnlyRegularFilesAreReadAndAFifoIsNotWaitedFor)
{
    TempDir dir;
    const QString fifo = dir.file(u"fifo.ini"_s);
    ASSERT_EQ(::mkfifo(encoded(fifo).constData(), 0644), 0);
    const QString sparse = dir.file(u"huge.ini"_s);
    {
        QFile f(sparse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte above the limit, the smallest size that must be refused.
        ASSERT_TRUE(f.resize(MaxFileSize + 1)); // sparse: takes no space
    }
    const struct
    {
        const char* name;
        QString path;
        QString reason;
    } cases[] = {
        {"folder", dir.path(), u"Is a directory"_s},
        {"fifo", fifo, u"Not a regular file (a FIFO)"_s},
        {"device", makeDevice(dir), u"Not a regular file (a character device)"_s},
        {"tooLarge", sparse,
         u"Larger than 1 GiB (1073741824 bytes), the largest file Karven reads"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with content, so that the check below proves that a refused read empties the
        // buffer and does not leave old bytes that could be taken for the file's.
        QByteArray data("left over");
        FileStamp stamp;
        const Status read = readFileWhole(c.path, data, &stamp);
        ASSERT_FALSE(read.isOk());
        EXPECT_EQ(read.message(), c.reason);
        EXPECT_TRUE(data.isEmpty());
        EXPECT_FALSE(stamp.exists);
    }
}

TEST(FileIo, OnlyAMissingFileReadsAsMissing)
{
    TempDir dir;
    QByteArray data;
    FileStamp stamp;
    // A missing file is a success with stamp.exists false, so a caller has to look at the stamp to
    // tell it from an empty file.
    ASSERT_TRUE(readFileWhole(dir.file(u"none.ini"_s), data, &stamp).isOk());
    EXPECT_FALSE(stamp.exists);

    const QString path = dir.write(u"a.ini"_s, "[S]\r\nk=v\r\n");
    ASSERT_TRUE(readFileWhole(path, data, &stamp).isOk());
    EXPECT_EQ(data, QByteArray("[S]\r\nk=v\r\n"));
    EXPECT_EQ(data.capacity(), data.size()); // no spare room beyond the file's size
    EXPECT_TRUE(stamp.exists);
    EXPECT_EQ(stamp, statFile(path));

    // A missing folder on the way is an error of its own, not a missing file.
    const QString underFile = path + u"/b.ini"_s;
    const Status read = readFileWhole(underFile, data, &stamp);
    ASSERT_FALSE(read.isOk());
    EXPECT_EQ(read.message(), u"Not a directory"_s);
}

TEST(FileIo, FilesThatAreNoRegularFilesAreNeverReplaced)
{
    TempDir dir;
    const QString fifo = dir.file(u"fifo.ini"_s);
    ASSERT_EQ(::mkfifo(encoded(fifo).constData(), 0644), 0);
    const QString device = makeDevice(dir);
    const QString folder = dir.file(u"folder.ini"_s);
    // The folder gets something inside, so it could not be replaced even by a call that would
    // remove an empty one.
    ASSERT_TRUE(QDir().mkpath(folder + u"/inside"_s));
    for (const QString& path : {fifo, device, folder}) {
        SCOPED_TRACE(path.toStdString());
        const mode_t before = statOf(path).st_mode;
        EXPECT_FALSE(writeFileAtomically(path, "[S]\nk=v\n").isOk());
        // st_mode holds the type as well as the permissions, so equal values show that a FIFO is
        // still a FIFO and a folder still a folder.
        EXPECT_EQ(statOf(path).st_mode, before);
    }
    EXPECT_EQ(strayFiles(dir.path(), {u"fifo.ini"_s, u"null.ini"_s, u"folder.ini"_s}),
              QStringList());
}

TEST(FileIo, ASaveKeepsTheWholeModeAndTheOwner)
{
    TempDir dir;
    const bool root = ::geteuid() == 0;
    // The modes cover a read-only file, one without any rights, set-user-id, set-group-id, both
    // together, and the sticky bit. A save that carried over only the lower nine bits would fail
    // on the last four.
    for (const mode_t mode : {0644, 0600, 0444, 0000, 04755, 02755, 06711, 01644}) {
        SCOPED_TRACE(mode);
        const QString path = dir.write(u"a.ini"_s, "[S]\nk=1\n");
        // Another owner and group, as a file that root edits for someone else; the mode after
        // it, since a change of owner clears the set-id bits.
        if (root) {
            ASSERT_EQ(::chown(encoded(path).constData(), 4242, 4343), 0);
        }
        ASSERT_EQ(::chmod(encoded(path).constData(), mode), 0);
        const struct stat before = statOf(path);
        // Makes sure the system took the mode as asked, so that a difference after the save comes
        // from the save.
        ASSERT_EQ(before.st_mode & 07777, mode);
        const Status written = writeFileAtomically(path, "[S]\nk=2\n");
        // For 0444 and 0000 the owner's write bit 0200 is not set. The folder would still allow a
        // replacement by rename, but the save has to respect the file's own mode. Root is not
        // bound by it and goes on to the checks below.
        if (!root && !(mode & 0200)) {
            EXPECT_FALSE(written.isOk()); // the owner made it read-only
            ::chmod(encoded(path).constData(), 0644);
            QFile::remove(path);
            continue;
        }
        ASSERT_TRUE(written.isOk()) << written.message().toStdString();
        const struct stat after = statOf(path);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        ::chmod(encoded(path).constData(), 0644);
        // Read only after the mode was opened up to 0644, because a file saved with mode 0000
        // could not be read back by its owner.
        EXPECT_EQ(readBytes(path), QByteArray("[S]\nk=2\n"));
        QFile::remove(path);
    }
    EXPECT_EQ(strayFiles(dir.path(), {}), QStringList());
}

TEST(FileIo, AWritableFileInAFolderThatTakesNoFilesIsWrittenInPlace)
{
    TempDir dir;
    const QString folder = dir.file(u"fixed"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = dir.write(u"fixed/a.ini"_s, "[S]\r\nk=a long old value\r\n");
    // Remembered to tell the two ways of writing apart: a replacement gives the name a new inode,
    // while writing in place keeps the old one.
    const ino_t inode = statOf(path).st_ino;
    {
        // Holds for this block only, so the folder is back to normal before the checks and before
        // TempDir removes it.
        const FolderTakingNoFiles fixed(folder);
        // Shorter than before: the rest of the old content is cut off.
        const Status written = writeFileAtomically(path, "[S]\r\nk=new\r\n");
        ASSERT_TRUE(written.isOk()) << written.message().toStdString();
        // And a write that would not fit the file: a new file there still fails.
        EXPECT_FALSE(writeFileAtomically(folder + u"/new.ini"_s, "x").isOk());
    }
    EXPECT_EQ(readBytes(path), QByteArray("[S]\r\nk=new\r\n"));
    EXPECT_EQ(statOf(path).st_ino, inode);
    EXPECT_EQ(strayFiles(folder, {u"a.ini"_s}), QStringList());
}

TEST(FileIo, ASaveGivesAHardLinkedFileANewInodeAndTheOtherNameKeepsTheOldContent)
{
    TempDir dir;
    const QString path = dir.write(u"a.ini"_s, "[S]\nk=1\n");
    const QString other = dir.file(u"b.ini"_s);
    ASSERT_EQ(::link(encoded(path).constData(), encoded(other).constData()), 0);
    ASSERT_TRUE(writeFileAtomically(path, "[S]\nk=2\n").isOk());
    EXPECT_EQ(readBytes(path), QByteArray("[S]\nk=2\n"));
    EXPECT_EQ(readBytes(other), QByteArray("[S]\nk=1\n"));
    // The new content went into a file of its own that took over the name, so this name no longer
    // shares its inode with b.ini and the link count is 1.
    EXPECT_EQ(statOf(path).st_nlink, 1u);
}

TEST(FileIo, AWriteThatCannotCompleteLeavesTheFileAndNoTempFile)
{
    TempDir dir;
    const QByteArray old = "[S]\nk=1\n";
    const QString path = dir.write(u"a.ini"_s, old);
    const QString fixedFolder = dir.file(u"fixed"_s);
    ASSERT_TRUE(QDir().mkpath(fixedFolder));
    const QString inPlace = dir.write(u"fixed/a.ini"_s, old);
    const QByteArray big(64 * 1024, 'x');
    {
        // The new content has 65536 bytes and the limit is 4096, so the write fails partway. It
        // stays in force for both writes below, the one that goes through a temp file and the one
        // in the folder that takes none.
        const FileSizeLimit limit(4096);
        const Status replaced = writeFileAtomically(path, big);
        ASSERT_FALSE(replaced.isOk());
        EXPECT_EQ(replaced.message(), u"File too large"_s);
        const FolderTakingNoFiles fixed(fixedFolder);
        EXPECT_FALSE(writeFileAtomically(inPlace, big).isOk());
    }
    EXPECT_EQ(readBytes(path), old);
    // Harder to keep than the first file: here the old content lies in the very file that would be
    // written, so the failure must not leave it cut short or half overwritten.
    EXPECT_EQ(readBytes(inPlace), old);
    EXPECT_EQ(strayFiles(dir.path(), {u"a.ini"_s, u"fixed"_s}), QStringList());
    EXPECT_EQ(strayFiles(fixedFolder, {u"a.ini"_s}), QStringList());
}

TEST(FileIo, APreparedWriteChangesNothingUntilItIsCommitted)
{
    TempDir dir;
    const QString path = dir.write(u"a.ini"_s, "old\n");
    const QByteArray parts[] = {"new ", "content\n"};
    // The views only point into parts, so parts has to live until the content is written. The
    // pieces are written one after the other and give "new content".
    const QByteArrayView views[] = {parts[0], parts[1]};
    {
        PreparedWrite write;
        ASSERT_TRUE(PreparedWrite::prepare(path, views, nullptr, write).isOk());
        EXPECT_EQ(readBytes(path), QByteArray("old\n"));
        // The temp file has no name until the commit.
        EXPECT_EQ(strayFiles(dir.path(), {u"a.ini"_s}), QStringList());
        // The new content is already waiting in one open file without a name. Closing it is enough
        // to make it vanish, which is why dropping the PreparedWrite at the end of the block
        // leaves nothing to clean up.
        EXPECT_EQ(unnamedFilesIn(dir.path()).size(), 1u);
    } // dropped without a commit
    EXPECT_EQ(unnamedFilesIn(dir.path()).size(), 0u);
    EXPECT_EQ(readBytes(path), QByteArray("old\n"));
    EXPECT_EQ(strayFiles(dir.path(), {u"a.ini"_s}), QStringList());

    PreparedWrite write;
    ASSERT_TRUE(PreparedWrite::prepare(path, views, nullptr, write).isOk());
    ASSERT_TRUE(write.commit().isOk());
    EXPECT_EQ(readBytes(path), QByteArray("new content\n"));
    // After the commit the object knows the stamp of the file now in place, so a caller can use it
    // for the next save without reading the file again.
    EXPECT_EQ(write.stamp(), statFile(path));
    EXPECT_EQ(strayFiles(dir.path(), {u"a.ini"_s}), QStringList());
}

// A copy of another file (a backup) has the original's mode from its first byte on: before
// it takes its name, nobody may read it who may not read the original.
TEST(FileIo, AFileGivenAModeHasItBeforeItTakesItsName)
{
    // Set to a known value so the result does not depend on the shell that started the test; 022
    // takes no bit from the four modes used. The mask belongs to the whole process and is put back
    // at the end.
    const mode_t before = ::umask(022);
    for (const unsigned mode : {0600u, 0640u, 0444u, 0755u}) {
        TempDir dir;
        const QString path = dir.file(u"copy.bak"_s);
        const QByteArrayView views[] = {"secret=1\n"};
        PreparedWrite write;
        WriteOptions options;
        options.mode = mode;
        ASSERT_TRUE(PreparedWrite::prepare(path, views, nullptr, write, options).isOk());
        // Looks at the temp file between prepare and commit, the moment at which a mode set too
        // late would still be missing.
        const std::vector<struct stat> temp = unnamedFilesIn(dir.path());
        ASSERT_EQ(temp.size(), 1u);
        EXPECT_EQ(temp[0].st_mode & 07777, mode) << std::oct << mode;
        ASSERT_TRUE(write.commit().isOk());
        EXPECT_EQ(statOf(path).st_mode & 07777, mode) << std::oct << mode;

        // The same over an earlier copy of another mode.
        ASSERT_EQ(::chmod(encoded(path).constData(), 0666), 0);
        // The mode in the options wins over that of the file being replaced. A save without it
        // keeps the existing mode, which would be 0666 here.
        ASSERT_TRUE(writeFileAtomically(path, "secret=2\n", options).isOk());
        EXPECT_EQ(statOf(path).st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(readBytes(path), QByteArray("secret=2\n"));
    }
    ::umask(before);
}

TEST(FileIo, ASymbolicLinkIsFollowedEvenWhenItsTargetIsMissing)
{
    TempDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.file(u"real"_s)));
    const QString link = dir.file(u"link.ini"_s);
    // The target is relative, so it counts from the folder of the link and not from the working
    // directory. Nothing exists there yet; the write must create it and leave the link a link.
    ASSERT_TRUE(QFile::link(u"real/target.ini"_s, link));
    ASSERT_TRUE(writeFileAtomically(link, "[S]\n").isOk());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(dir.file(u"real/target.ini"_s)), QByteArray("[S]\n"));
}

} // namespace

namespace {

// A real file whose name holds a byte that is not UTF-8, and the path Qt makes of it.
struct Latin1Name
{
    // The full path as it is on disk, the only way to reach the file; it goes straight to the
    // system calls.
    QByteArray bytes;
    // The same path after decoding, with U+FFFD in place of the lost byte. Encoding it again gives
    // another name, so it does not lead back to the file.
    QString decoded;
};

Latin1Name makeLatin1Name(const TempDir& dir)
{
    Latin1Name name;
    // The byte E9 would open a three-byte sequence in UTF-8, but a "." follows it, so the name
    // cannot be decoded without loss.
    name.bytes = encoded(dir.path()) + "/caf\xE9.ini";
    const int fd = ::open(name.bytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::write(fd, "[A]\nx=1\n", 8), 8);
    ::close(fd);
    name.decoded = QFile::decodeName(name.bytes);
    return name;
}

TEST(FileIo, APathThatLostBytesToDecodingIsRefusedNeverSubstituted)
{
    TempDir dir;
    const Latin1Name name = makeLatin1Name(dir);
    ASSERT_TRUE(pathHasLostBytes(name.decoded));

    // What Qt's decoding leaves (U+FFFD, which a valid UTF-8 name may hold too), and what
    // textFromArgument keeps.
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        {name.decoded, u"The path holds U+FFFD, the mark of bytes lost in decoding"_s},
        {textFromArgument(name.bytes), u"The path is not valid UTF-8"_s},
    };
    for (const auto& c : cases) {
        QByteArray data;
        FileStamp stamp;
        const Status read = readFileWhole(c.path, data, &stamp);
        // Success would mean that the file does not exist, and a caller could then create one
        // under the wrong name. That is why the path is refused before it is looked up.
        ASSERT_FALSE(read.isOk()); // not read as missing
        EXPECT_EQ(read.message(), c.reason);
        const Status written = writeFileAtomically(c.path, "[A]\nx=2\n");
        ASSERT_FALSE(written.isOk());
        EXPECT_EQ(written.message(), c.reason);
    }

    // Neither the file meant nor the one the decoded name would give has been touched.
    QByteArray original(64, '\0');
    const int fd = ::open(name.bytes.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The buffer is larger than the 8 bytes written, so bytes added to the file would be seen too.
    // It is cut to the number that was read.
    original.truncate(::read(fd, original.data(), original.size()));
    ::close(fd);
    EXPECT_EQ(original, QByteArray("[A]\nx=1\n"));
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"caf\uFFFD.ini"_s)));
    // Qt could not remove it with the folder.
    ::unlink(name.bytes.constData());
}

// Takes each byte string through the three ways of handling it: decodePath gives a path or
// nothing, escapedBytes gives a text to show with each bad byte as \x and two hex digits, and
// textFromArgument gives a text from which the bytes can be recovered. In the last row the euro
// sign is whole, but the two bytes after it are a sequence cut short, so only they are escaped.
TEST(FileIo, PathsGivenAsBytesAreTakenOnlyWhenTheyAreUtf8)
{
    const struct
    {
        QByteArray bytes;
        std::optional<QString> path;
        QString shown;
    } cases[] = {
        {"/tmp/a.ini", u"/tmp/a.ini"_s, u"/tmp/a.ini"_s},
        {"/tmp/caf\xC3\xA9.ini", u"/tmp/caf\u00E9.ini"_s, u"/tmp/caf\u00E9.ini"_s},
        {"/tmp/caf\xE9.ini", std::nullopt, u"/tmp/caf\\xE9.ini"_s},
        {"\xFF\xFE/\xC3", std::nullopt, u"\\xFF\\xFE/\\xC3"_s},
        {"\xE2\x82\xAC\xE2\x82", std::nullopt, u"\u20AC\\xE2\\x82"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(decodePath(c.bytes), c.path);
        EXPECT_EQ(escapedBytes(c.bytes), c.shown);
        // An argument keeps its bytes, and is never a path when they are not UTF-8.
        const QString argument = textFromArgument(c.bytes);
        EXPECT_EQ(argumentBytes(argument), c.bytes);
        // The kept bytes are what marks a text as no path, so this has to agree with decodePath on
        // each row.
        EXPECT_EQ(pathHasLostBytes(argument), !c.path.has_value());
        if (c.path) {
            EXPECT_EQ(argument, *c.path);
        }
    }
    // A character outside the BMP whose low surrogate lies among the kept ones is no kept byte.
    const QByteArray linearB = "\xF0\x90\x82\x80"; // U+10080: D800 DC80
    // A kept byte is a lone low surrogate, 0xDC00 plus the byte: DCE9 stands for E9. The DC80
    // before it belongs to a pair with D800, so that pair must come back as its four UTF-8 bytes
    // and not as a kept byte 80.
    EXPECT_EQ(argumentBytes(QString::fromUtf8(linearB) + QChar(char16_t(0xDCE9))),
              linearB + "\xE9");
}

TEST(FileIo, TheSizeLimitIsDecidedBeforeReadingAndAFileOfExactlyItIsRead)
{
    TempDir dir;
    constexpr qint64 Limit = 4096;
    const QString exact = dir.write(u"exact.ini"_s, QByteArray(Limit, 'x'));
    const QString over = dir.write(u"over.ini"_s, QByteArray(Limit + 1, 'x'));
    QByteArray data;
    FileStamp stamp;
    const Status read = readFileWhole(exact, data, &stamp, Limit);
    ASSERT_TRUE(read.isOk()) << read.message().toStdString();
    EXPECT_EQ(data.size(), Limit);
    // Size 4097 against a limit of 4096. The buffer still holds the file read just before, so the
    // check below also shows that the refusal empties it.
    const Status refused = readFileWhole(over, data, &stamp, Limit);
    ASSERT_FALSE(refused.isOk());
    EXPECT_EQ(refused.message(), u"Larger than 4096 bytes, the largest file read here"_s);
    EXPECT_TRUE(data.isEmpty());
}

// Another program (one that does not lock) replaces or rewrites the file after it was read.
TEST(FileIo, AFileChangedAfterItWasReadIsNeverOverwritten)
{
    // The two gaps in which another writer can get in: after the stamp was taken but before
    // prepare, and after prepare but before commit.
    enum class When
    {
        BeforePrepare,
        BeforeCommit,
    };
    const struct
    {
        const char* name;
        // False for the case in which no file is there when the stamp is taken; the stamp then
        // says so, and a file that turns up later counts as a change.
        bool existed;
        bool fixedFolder; // the folder takes no new file: written in place
        // Plays the other program. The rename gives the name a new inode, while the plain rewrite
        // keeps the inode and changes only the content, so a comparison of inodes alone would miss
        // it.
        std::function<void(const QString&)> change;
    } cases[] = {
        {"replacedByRename", true, false,
         [](const QString& path) {
             writeBytes(path + u".new"_s, "[Theirs]\n");
             ASSERT_EQ(::rename(encoded(path + u".new"_s).constData(), encoded(path).constData()),
                       0);
         }},
        {"rewrittenInPlace", true, false,
         [](const QString& path) { writeBytes(path, "[Theirs]\n"); }},
        {"rewrittenInPlaceInAFixedFolder", true, true,
         [](const QString& path) { writeBytes(path, "[Theirs]\n"); }},
        {"madeWhereNoneWas", false, false,
         [](const QString& path) { writeBytes(path, "[Theirs]\n"); }},
    };
    for (const auto& c : cases) {
        for (const When when : {When::BeforePrepare, When::BeforeCommit}) {
            SCOPED_TRACE(std::string(c.name) +
                         (when == When::BeforeCommit ? " before commit" : " before prepare"));
            TempDir dir;
            const QString folder = dir.file(u"files"_s);
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString path = folder + u"/a.ini"_s;
            if (c.existed)
                writeBytes(path, "[Mine]\n");
            // Takes the state of the file before the change; from here on the write may go ahead
            // only if the file still matches it.
            const WriteOptions options = WriteOptions::expecting(statFile(path));
            // Optional, so that the restriction applies only to the cases that ask for it and can
            // be lifted by hand before the checks.
            std::optional<FolderTakingNoFiles> fixed;
            if (c.fixedFolder)
                fixed.emplace(folder);
            const QByteArrayView parts[] = {"[New]\n"};
            PreparedWrite write;
            if (when == When::BeforePrepare)
                c.change(path);
            // Not asserted at once, because the result depends on the moment: with an earlier
            // change prepare itself must fail, otherwise it must succeed and the commit must fail.
            Status s = PreparedWrite::prepare(path, parts, nullptr, write, options);
            if (when == When::BeforeCommit) {
                ASSERT_TRUE(s.isOk()) << s.message().toStdString();
                EXPECT_EQ(write.inPlace(), c.fixedFolder);
                c.change(path);
                s = write.commit();
            }
            fixed.reset();
            ASSERT_FALSE(s.isOk());
            EXPECT_EQ(s.message(), u"The file was changed by another program meanwhile"_s);
            // Lets a caller tell this failure from others without comparing the message.
            EXPECT_TRUE(write.changedMeanwhile());
            EXPECT_EQ(readBytes(path), QByteArray("[Theirs]\n"));
            EXPECT_EQ(strayFiles(folder, {u"a.ini"_s}), QStringList());
        }
    }
}

TEST(FileIo, AKilledWriterLeavesNoTempFile)
{
    TempDir dir;
    const QString path = dir.write(u"a.ini"_s, "[A]\nx=1\n");
    const QByteArray content(3 << 20, 'x');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed with its new content written and flushed, before it takes the file's place.
        PreparedWrite write;
        const QByteArrayView parts[] = {content};
        // When prepare fails the child leaves with code 1 instead of being killed, and the
        // parent's check for SIGKILL then fails. SIGKILL runs no destructors, so the temp file can
        // only vanish because it had no name and the system drops it with the process.
        if (PreparedWrite::prepare(path, parts, nullptr, write))
            ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(strayFiles(dir.path(), {u"a.ini"_s}), QStringList());
    EXPECT_EQ(readBytes(path), QByteArray("[A]\nx=1\n"));
}

TEST(FileIo, TempFilesOfWritersThatAreGoneAreRemovedByTheNextWrite)
{
    TempDir dir;
    const QString path = dir.write(u"a.ini"_s, "[A]\nx=1\n");
    const QString other = dir.write(u"b.ini"_s, "[B]\n");
    // A process that is gone, and one that lives while the write runs.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        ::_exit(0);
    // Collects the ended child. Until then its process id would still be taken and the writer
    // would not count as gone.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const pid_t living = ::fork();
    ASSERT_GE(living, 0);
    if (living == 0) {
        ::pause();
        ::_exit(0);
    }
    const QString stale = hiddenTempName(path, gone);
    // Each name has its own reason to stay: its writer is alive, its writer is this very process,
    // or it belongs to b.ini and not to the file being written.
    const QString kept[] = {hiddenTempName(path, living), hiddenTempName(path, ::getpid()),
                            hiddenTempName(other, gone)};
    for (const QString& name : kept)
        writeBytes(name, "half");
    writeBytes(stale, "half");
    // Checks that the name has the form of a hidden file next to a.ini, so the test works on a
    // name like those the cleanup has to find.
    ASSERT_TRUE(QFileInfo(stale).fileName().startsWith(u".a.ini."_s));

    // The living child must still run during this write, since its process id is what protects its
    // temp file. It is killed only afterwards.
    const Status written = writeFileAtomically(path, "[A]\nx=2\n");
    ::kill(living, SIGKILL);
    ::waitpid(living, nullptr, 0);
    ASSERT_TRUE(written.isOk()) << written.message().toStdString();
    EXPECT_FALSE(QFileInfo::exists(stale));
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(name)) << name.toStdString();
}

TEST(FileIo, AReplacedNameIsNeverWrittenThrough)
{
    const struct
    {
        const char* name;
        bool fixedFolder;
        bool replaced;
    } cases[] = {
        {"linkToAFile", false, true},
        // A link cannot be replaced where no new name can be made, nor written through.
        {"linkToAFileInAFixedFolder", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString folder = dir.file(u"files"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString secret = dir.write(u"secret.txt"_s, "keep me\n");
        ASSERT_EQ(::chmod(encoded(secret).constData(), 0600), 0);
        const QString dangling = dir.file(u"nothing-here"_s);
        // One target exists and must keep its content and mode; the other does not exist and must
        // not come into being through the link.
        for (const QString& target : {secret, dangling}) {
            const QString name = folder + u"/a.bak"_s;
            QFile::remove(name);
            ASSERT_TRUE(QFile::link(target, name));
            WriteOptions options;
            options.mode = 0640;
            // Makes the write act on the name itself. Without it a link is followed, as the test
            // of symbolic links above shows, and the copy would land in the target.
            options.replaceName = true;
            std::optional<FolderTakingNoFiles> fixed;
            if (c.fixedFolder)
                fixed.emplace(folder);
            const Status written = writeFileAtomically(name, "copy\n", options);
            fixed.reset();
            EXPECT_EQ(written.isOk(), c.replaced) << written.message().toStdString();
            EXPECT_EQ(readBytes(secret), QByteArray("keep me\n"));
            EXPECT_EQ(statOf(secret).st_mode & 07777, 0600u);
            EXPECT_FALSE(QFileInfo::exists(dangling));
            // Either the link gave way to a regular file or, where the folder takes no new names,
            // it is still there untouched.
            EXPECT_EQ(QFileInfo(name).isSymLink(), !c.replaced);
            if (c.replaced) {
                EXPECT_EQ(readBytes(name), QByteArray("copy\n"));
                EXPECT_EQ(statOf(name).st_mode & 07777, 0640u);
            }
        }
    }
}

TEST(FileIo, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram)
{
    TempDir dir;
    const QString path = dir.write(u"a.ini"_s, "[A]\nx=1\n");
    // The limit and the signal handling are set in a child, so they do not reach the other tests,
    // and a child ended by the signal can be reported as a failure.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default the signal sent for a write beyond the limit ends the process. With it caught
        // the write returns an error, which the Status can carry.
        catchFileSizeSignal();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers only the soft limit; the hard one is read first and passed back unchanged. 4096
        // bytes are far fewer than the 65536 written below.
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const Status s = writeFileAtomically(path, QByteArray(64 * 1024, 'x'));
        ::_exit(!s.isOk() && s.message() == u"File too large"_s ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells a child ended by a signal from one that returned. Code 0 then means that the write
    // failed with the expected message, and 1 that it succeeded or failed in another way.
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readBytes(path), QByteArray("[A]\nx=1\n"));
    EXPECT_EQ(strayFiles(dir.path(), {u"a.ini"_s}), QStringList());
}

} // namespace
