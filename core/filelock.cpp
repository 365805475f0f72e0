/*
 * Takes and drops exclusive flock() locks on the folders of a list of files. lock() first opens
 * every folder and identifies it by device and inode, then sorts the candidates and acquires them
 * one by one. A per-thread map owns the locked descriptors and counts their holders, while each
 * FileLock remembers only the keys it counted. unlock() gives those counts back, and the last one
 * closes the descriptor. Since the map belongs to the thread, a lock has to be released on the
 * thread that took it.
 */
#include "filelock.h"

#include "fileio.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct FileLockText
{
    Q_DECLARE_TR_FUNCTIONS(karven::FileLock)
};

struct Entry
{
    int fd = -1;
    int count = 0;
};

using Key = std::pair<quint64, quint64>;

// Per thread: a lock held by one thread must still keep out another thread's open of the
// same folder, and flock() does that only between separate open descriptions.
std::map<Key, Entry>& heldLocks()
{
    thread_local std::map<Key, Entry> held;
    return held;
}

QString folderOfFile(const QString& path)
{
    // With /a/x.ini a link to /b/y.ini the folder is /b, where the rename will happen.
    const QString target = followSymlinks(path);
    const QString folder = QFileInfo(target).absolutePath();
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

void release(const Key& key)
{
    auto& held = heldLocks();
    const auto it = held.find(key);
    if (it == held.end())
        return;
    if (--it->second.count == 0) {
        ::close(it->second.fd); // drops the flock
        held.erase(it);
    }
}

} // namespace

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        unlock();
        // The counts in the thread's map stay as they are: the keys change owner, so other must
        // forget them or they would be released twice.
        m_held = std::move(other.m_held);
        other.m_held.clear();
    }
    return *this;
}

Status FileLock::lock(const QStringList& filePaths, int timeoutMs, qsizetype* failedPath)
{
    // A new call replaces what this object held and does not add to it.
    unlock();
    if (failedPath)
        *failedPath = -1;
    struct Candidate
    {
        Key key;
        int fd;
        QString folder;
        qsizetype path;
    };
    std::vector<Candidate> candidates;
    auto closeAll = [&] {
        for (const Candidate& c : candidates) {
            if (c.fd >= 0)
                ::close(c.fd);
        }
    };
    for (qsizetype p = 0; p < filePaths.size(); ++p) {
        if (failedPath)
            *failedPath = p;
        if (pathHasLostBytes(filePaths[p])) {
            closeAll();
            return Status::failure(lostBytesText(filePaths[p]));
        }
        const QString folder = folderOfFile(filePaths[p]);
        // Close-on-exec matters here: a started program inheriting the descriptor would keep the
        // folder locked after this process closed its own.
        const int fd =
            ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            // Saved first, as the close() calls in closeAll may overwrite errno.
            const int why = errno;
            closeAll();
            return Status::failure(systemErrorText(why));
        }
        struct stat st
        {
        };
        if (::fstat(fd, &st) != 0) {
            const int why = errno;
            ::close(fd);
            closeAll();
            return Status::failure(systemErrorText(why));
        }
        candidates.push_back({Key{quint64(st.st_dev), quint64(st.st_ino)}, fd, folder, p});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.key < b.key; });

    // One deadline covers all the folders together, not each in turn.
    const QDeadlineTimer deadline(timeoutMs);
    auto& held = heldLocks();
    for (size_t i = 0; i < candidates.size(); ++i) {
        Candidate& c = candidates[i];
        // Two files in one folder are neighbours after the sort; the folder is counted once, so
        // one release matches it.
        if (i > 0 && c.key == candidates[i - 1].key) {
            ::close(c.fd);
            c.fd = -1;
            continue;
        }
        if (const auto it = held.find(c.key); it != held.end()) {
            // A second flock() through the new descriptor would conflict with this thread's own
            // lock and wait until the timeout.
            ++it->second.count;
            ::close(c.fd);
            c.fd = -1;
            m_held.push_back({c.key.first, c.key.second});
            continue;
        }
        // Polled rather than blocking, so the wait has an end; short naps keep the wait
        // close to the holder's few milliseconds.
        int napUs = 200;
        if (failedPath)
            *failedPath = c.path;
        for (;;) {
            if (::flock(c.fd, LOCK_EX | LOCK_NB) == 0)
                break;
            if (errno != EWOULDBLOCK && errno != EINTR) {
                const int why = errno;
                closeAll();
                // Gives back the folders already acquired in this call; closeAll skipped them,
                // their fd being -1.
                unlock();
                return Status::failure(systemErrorText(why));
            }
            // Tested after the attempt, so a timeout of 0 still tries once.
            if (deadline.hasExpired()) {
                closeAll();
                unlock();
                // One pass of arg: a folder's name may hold "%1".
                return Status::failure(
                    FileLockText::tr("Another program kept the folder %1 locked for %2 seconds")
                        .arg(c.folder, QString::number(timeoutMs / 1000.0)));
            }
            QThread::usleep(napUs);
            // Naps run 200, 400, 800, 1600, 3200, then 5000 microseconds.
            napUs = std::min(napUs * 2, 5000);
        }
        // The map owns the descriptor from here; the -1 keeps closeAll from dropping the lock if a
        // later folder fails.
        held[c.key] = Entry{c.fd, 1};
        c.fd = -1;
        m_held.push_back({c.key.first, c.key.second});
    }
    if (failedPath)
        *failedPath = -1;
    return Status::success();
}

void FileLock::unlock()
{
    for (const Held& h : m_held)
        release(Key{h.device, h.inode});
    m_held.clear();
}

} // namespace karven
