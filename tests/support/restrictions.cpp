/*
 * Brings about conditions under which file access fails, so that tests can meet real system
 * errors. The classes set a condition in the constructor and lift it in the destructor, so it
 * lasts as long as the object. User ids, groups and the file size limit belong to the whole
 * process and affect all code running meanwhile. Some conditions need root: PlainUser does nothing
 * without it, and FullFolder falls back on a size limit that the caller has to apply through
 * limitThisProcess() or limitChild().
 */
#include "restrictions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <stdexcept>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karven::test {

namespace {

// "nobody" on Debian; only the number matters, so no account needs to exist.
constexpr uid_t PlainUid = 65534;
constexpr gid_t PlainGid = 65534;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

} // namespace

// Only root has to step down; for anyone else the constructor leaves everything alone. The folder
// is handed over while the process is still root, as chown needs that, and it is not handed back
// later.
PlainUser::PlainUser(const QString& folder)
{
    if (::geteuid() != 0)
        return;
    const QByteArray path = QFile::encodeName(folder);
    if (::chown(path.constData(), PlainUid, PlainGid) != 0)
        fail("cannot hand " + path.toStdString() + " to the plain user");
    m_gid = ::getegid();
    // The first call only asks for the number of groups, the second fills the list that restore()
    // sets again.
    const int count = ::getgroups(0, nullptr);
    m_groups.resize(count > 0 ? count : 0);
    if (count > 0 && ::getgroups(count, m_groups.data()) != count)
        fail("getgroups");
    // Set before the ids change, so that a failure halfway is still undone by restore(). A
    // constructor that throws gets no destructor call, which is why the failures below go through
    // restoreAndFail().
    m_dropped = true;
    // Groups first: once the user id is not root, they can no longer be changed.
    if (::setgroups(0, nullptr) != 0 || ::setegid(PlainGid) != 0 || ::seteuid(PlainUid) != 0)
        restoreAndFail("cannot become the plain user");
    if (::access(path.constData(), R_OK | W_OK | X_OK) != 0)
        restoreAndFail("the plain user cannot reach " + path.toStdString() +
                       " (is TMPDIR a private folder?)");
}

PlainUser::~PlainUser()
{
    restore();
}

void PlainUser::restore()
{
    if (!m_dropped)
        return;
    // Cleared first, so a second call does nothing. The user id has to come back before the
    // groups, because only root may set those.
    m_dropped = false;
    // The saved user id is still root's, which lets the process take root back.
    if (::seteuid(0) != 0 || ::setegid(m_gid) != 0 ||
        ::setgroups(m_groups.size(), m_groups.data()) != 0) {
        // This can run in a destructor, where throwing is no way out, and going on under the wrong
        // ids would distort the tests that follow.
        std::perror("cannot return to root");
        std::abort();
    }
}

void PlainUser::restoreAndFail(const std::string& what)
{
    // restore() makes system calls that can overwrite errno, so the cause is kept aside for the
    // message of fail().
    const int error = errno;
    restore();
    errno = error;
    fail(what);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    if (::getrlimit(RLIMIT_FSIZE, &m_old) != 0)
        fail("getrlimit");
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with EFBIG instead.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the soft
    // one again without root.
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        std::signal(SIGXFSZ, m_oldHandler);
        fail("setrlimit");
    }
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    // The handler comes back after the limit, so the default action is not in force while the low
    // limit still is.
    std::signal(SIGXFSZ, m_oldHandler);
}

// Adds the append flag to those the file already has. If the file cannot be opened or the flag is
// refused, m_fd ends as -1 and the destructor has nothing to undo; otherwise the descriptor stays
// open for clearing the flag.
AppendOnlyFile::AppendOnlyFile(const QString& path)
{
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags |= FS_APPEND_FL;
        if (::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0)
            return;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

AppendOnlyFile::~AppendOnlyFile()
{
    if (m_fd < 0)
        return;
    int flags = 0;
    if (::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_APPEND_FL;
        ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(m_fd);
}

// Mounts a tiny tmpfs over the folder, hiding what it held, and fills it up. Without root, or if
// the mount fails, m_mounted stays false and the other methods turn to the size limit.
FullFolder::FullFolder(const QString& folder) : m_folder(QFile::encodeName(folder))
{
    if (::geteuid() != 0 || ::mount("karven-test", m_folder.constData(), "tmpfs",
                                    MS_NOSUID | MS_NODEV, "size=16k") != 0)
        return;
    m_mounted = true;
    // Every block taken: the next write, of a byte even, fails.
    const QByteArray filler = m_folder + "/filler";
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    char block[4096] = {};
    while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
    }
    // Whole blocks may stop fitting while some bytes are still free, so single bytes take up the
    // rest.
    while (fd >= 0 && ::write(fd, block, 1) > 0) {
    }
    if (fd >= 0)
        ::close(fd);
}

// The detaching unmount works even while a file inside is still open.
FullFolder::~FullFolder()
{
    if (m_mounted)
        ::umount2(m_folder.constData(), MNT_DETACH);
}

// The error text to expect: no space left on the full mount, file too large under the size limit.
QString FullFolder::reason() const
{
    return QString::fromLocal8Bit(std::strerror(m_mounted ? ENOSPC : EFBIG));
}

// Null when the mount already does the job; otherwise the limit holds for as long as the caller
// keeps the object.
std::unique_ptr<FileSizeLimit> FullFolder::limitThisProcess() const
{
    if (m_mounted)
        return nullptr;
    return std::make_unique<FileSizeLimit>(LimitBytes);
}

// The function captures nothing, so it may outlive this object. It lowers the limit of whichever
// process runs it and does not restore it.
std::function<void()> FullFolder::limitChild() const
{
    if (m_mounted)
        return [] {};
    return [] {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = LimitBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
}

const std::vector<UnreadableFile>& unreadableFiles()
{
    // Built once, on the first call. Each entry pairs a function that makes the obstacle at a
    // given path with the reason expected for it. Mode 0000 does not stop root, so the first entry
    // is unreadable only for another user.
    static const std::vector<UnreadableFile> files = {
        {"unreadable",
         [](const QString& path) {
             QFile file(path);
             if (!file.open(QIODevice::WriteOnly) ||
                 file.write("[Files]\nLogFileSpec=/x.log\n") < 0)
                 fail("cannot write " + path.toStdString());
             file.close();
             ::chmod(QFile::encodeName(path).constData(), 0000);
         },
         QStringLiteral("Permission denied"), true},
        {"folder", [](const QString& path) { QDir().mkpath(path); },
         QStringLiteral("Is a directory")},
        {"fifo", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
         QStringLiteral("Not a regular file (a FIFO)")},
        {"linkToADevice",
         [](const QString& path) { QFile::link(QStringLiteral("/dev/zero"), path); },
         QStringLiteral("Not a regular file (a character device)")},
        {"tooLarge",
         [](const QString& path) {
             QFile file(path);
             // One byte over the limit: 1073741825. Growing the file by resize writes no data, so
             // on file systems with sparse files it takes hardly any space.
             if (!file.open(QIODevice::WriteOnly) || !file.resize((qint64(1) << 30) + 1))
                 fail("cannot make " + path.toStdString());
         },
         QStringLiteral("Larger than 1 GiB (1073741824 bytes), the largest file Karven reads")},
    };
    return files;
}

void removeUnreadableFile(const QString& path)
{
    ::chmod(QFile::encodeName(path).constData(), 0600);
    // isDir() follows links, so links are excluded here and removed themselves, not the contents
    // of their target.
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace karven::test
