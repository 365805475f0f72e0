// Reading and replacing files: what is refused, what a save keeps, where it writes in place.

#include "core/fileio.h"
#include "support/fixedfolder.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::FolderTakingNoFiles;
using karven::test::readBytes;
using karven::test::TempDir;

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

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
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : expected)
        names.removeAll(name);
    return names;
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

TEST(FileIo, OnlyRegularFilesAreReadAndAFifoIsNotWaitedFor)
{
    TempDir dir;
    const QString fifo = dir.file(u"fifo.ini"_s);
    ASSERT_EQ(::mkfifo(encoded(fifo).constData(), 0644), 0);
    const QString sparse = dir.file(u"huge.ini"_s);
    {
        QFile f(sparse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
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
    ASSERT_TRUE(QDir().mkpath(folder + u"/inside"_s));
    for (const QString& path : {fifo, device, folder}) {
        SCOPED_TRACE(path.toStdString());
        const mode_t before = statOf(path).st_mode;
        EXPECT_FALSE(writeFileAtomically(path, "[S]\nk=v\n").isOk());
        EXPECT_EQ(statOf(path).st_mode, before);
    }
    EXPECT_EQ(strayFiles(dir.path(), {u"fifo.ini"_s, u"null.ini"_s, u"folder.ini"_s}),
              QStringList());
}

TEST(FileIo, ASaveKeepsTheWholeModeAndTheOwner)
{
    TempDir dir;
    const bool root = ::geteuid() == 0;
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
        ASSERT_EQ(before.st_mode & 07777, mode);
        const Status written = writeFileAtomically(path, "[S]\nk=2\n");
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
    const ino_t inode = statOf(path).st_ino;
    {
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
        const FileSizeLimit limit(4096);
        const Status replaced = writeFileAtomically(path, big);
        ASSERT_FALSE(replaced.isOk());
        EXPECT_EQ(replaced.message(), u"File too large"_s);
        const FolderTakingNoFiles fixed(fixedFolder);
        EXPECT_FALSE(writeFileAtomically(inPlace, big).isOk());
    }
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(readBytes(inPlace), old);
    EXPECT_EQ(strayFiles(dir.path(), {u"a.ini"_s, u"fixed"_s}), QStringList());
    EXPECT_EQ(strayFiles(fixedFolder, {u"a.ini"_s}), QStringList());
}

TEST(FileIo, APreparedWriteChangesNothingUntilItIsCommitted)
{
    TempDir dir;
    const QString path = dir.write(u"a.ini"_s, "old\n");
    const QByteArray parts[] = {"new ", "content\n"};
    const QByteArrayView views[] = {parts[0], parts[1]};
    {
        PreparedWrite write;
        ASSERT_TRUE(PreparedWrite::prepare(path, views, nullptr, write).isOk());
        EXPECT_EQ(readBytes(path), QByteArray("old\n"));
        EXPECT_EQ(strayFiles(dir.path(), {u"a.ini"_s}).size(), 1); // the temp file
    }                                                              // dropped without a commit
    EXPECT_EQ(readBytes(path), QByteArray("old\n"));
    EXPECT_EQ(strayFiles(dir.path(), {u"a.ini"_s}), QStringList());

    PreparedWrite write;
    ASSERT_TRUE(PreparedWrite::prepare(path, views, nullptr, write).isOk());
    ASSERT_TRUE(write.commit().isOk());
    EXPECT_EQ(readBytes(path), QByteArray("new content\n"));
    EXPECT_EQ(write.stamp(), statFile(path));
    EXPECT_EQ(strayFiles(dir.path(), {u"a.ini"_s}), QStringList());
}

// A copy of another file (a backup) has the original's mode from its first byte on: before
// it takes its name, nobody may read it who may not read the original.
TEST(FileIo, AFileGivenAModeHasItBeforeItTakesItsName)
{
    const mode_t before = ::umask(022);
    for (const unsigned mode : {0600u, 0640u, 0444u, 0755u}) {
        TempDir dir;
        const QString path = dir.file(u"copy.bak"_s);
        const QByteArrayView views[] = {"secret=1\n"};
        PreparedWrite write;
        ASSERT_TRUE(PreparedWrite::prepare(path, views, nullptr, write, mode).isOk());
        const QStringList temp = strayFiles(dir.path(), {});
        ASSERT_EQ(temp.size(), 1);
        EXPECT_EQ(statOf(dir.file(temp[0])).st_mode & 07777, mode) << std::oct << mode;
        ASSERT_TRUE(write.commit().isOk());
        EXPECT_EQ(statOf(path).st_mode & 07777, mode) << std::oct << mode;

        // The same over an earlier copy of another mode.
        ASSERT_EQ(::chmod(encoded(path).constData(), 0666), 0);
        ASSERT_TRUE(writeFileAtomically(path, "secret=2\n", mode).isOk());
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
    ASSERT_TRUE(QFile::link(u"real/target.ini"_s, link));
    ASSERT_TRUE(writeFileAtomically(link, "[S]\n").isOk());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(dir.file(u"real/target.ini"_s)), QByteArray("[S]\n"));
}

} // namespace
