#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

// Real ways to make file operations fail that hold for root as well: CI runs as root, for
// whom file modes do not count.
namespace karven::test {

// While it lives, this process's file access is checked as for a plain user (uid and gid
// 65534), so that modes count for root too; for a user who is not root it changes nothing.
// The folder, a test's own temp folder, is handed to that user first, so that the test can
// go on writing, changing modes and reading in it.
class PlainUser
{
public:
    explicit PlainUser(const QString& folder);
    ~PlainUser();
    PlainUser(const PlainUser&) = delete;
    PlainUser& operator=(const PlainUser&) = delete;

private:
    void restore();
    [[noreturn]] void restoreAndFail(const std::string& what);

    bool m_dropped = false;
    gid_t m_gid = 0;
    std::vector<gid_t> m_groups;
};

// While it lives, no file this process writes may grow past the given size: a write beyond
// it fails with EFBIG, as on a full disk, even for root. The signal that would end the
// process is ignored meanwhile.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// While it lives, the file may be appended to but never cut or replaced: its append-only
// flag, which only root may set (on a file system that has it). isSet() says whether it
// could be set here.
class AppendOnlyFile
{
public:
    explicit AppendOnlyFile(const QString& path);
    ~AppendOnlyFile();
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;
    bool isSet() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// A folder on a file system that is full, while it lives: a tmpfs of 16 KiB mounted on it and
// filled up, where this process may mount one (root, as in CI). Elsewhere (a plain user) the
// folder stays as it is and writes are made to fail by a file size limit instead, of this
// process (limitThisProcess) or of a program started from the test (limitChild, for
// QProcess::setChildProcessModifier). reason() is what a failed write says either way.
class FullFolder
{
public:
    explicit FullFolder(const QString& folder);
    ~FullFolder();
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    bool isFullFileSystem() const { return m_mounted; }
    QString reason() const;
    // The limit that stands for the full file system; none when it is one.
    std::unique_ptr<FileSizeLimit> limitThisProcess() const;
    std::function<void()> limitChild() const;

    static constexpr rlim_t LimitBytes = 512;

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

// The ways a file can be there and yet not be read as a text file: mode 000 (which needs a
// plain user to count, see PlainUser), a folder, a FIFO, a link to a device, more than 1 GiB
// (sparse). make() puts one at a path that does not exist yet; reason is what the read says.
struct UnreadableFile
{
    const char* name;
    void (*make)(const QString& path);
    QString reason;
    bool needsPlainUser = false;
};
const std::vector<UnreadableFile>& unreadableFiles();
// Undoes what make() did for the next case.
void removeUnreadableFile(const QString& path);

} // namespace karven::test
