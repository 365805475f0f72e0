#include "fileio.h"

#include "descriptor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct FileIoText
{
    Q_DECLARE_TR_FUNCTIONS(karven::FileIo)
};

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

qint64 nanoseconds(const struct timespec& t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

FileStamp stampOf(const struct stat& st)
{
    return FileStamp{true,
                     quint64(st.st_dev),
                     quint64(st.st_ino),
                     qint64(st.st_size),
                     nanoseconds(st.st_mtim),
                     nanoseconds(st.st_ctim),
                     nowNanoseconds()};
}

} // namespace

QString refusal(const struct stat& st)
{
    if (S_ISREG(st.st_mode))
        return QString();
    if (S_ISDIR(st.st_mode))
        return systemErrorText(EISDIR);
    const QString kind = S_ISCHR(st.st_mode)    ? FileIoText::tr("a character device")
                         : S_ISBLK(st.st_mode)  ? FileIoText::tr("a block device")
                         : S_ISFIFO(st.st_mode) ? FileIoText::tr("a FIFO")
                         : S_ISSOCK(st.st_mode) ? FileIoText::tr("a socket")
                                                : FileIoText::tr("not a file");
    return FileIoText::tr("Not a regular file (%1)").arg(kind);
}

namespace {

QString tooLarge(qint64 limit)
{
    if (limit != MaxFileSize)
        return FileIoText::tr("Larger than %1 bytes, the largest file read here").arg(limit);
    return FileIoText::tr("Larger than 1 GiB (%1 bytes), the largest file Karven reads")
        .arg(MaxFileSize);
}

// Writes the parts one after another from offset (or at the file position when offset < 0).
int writeParts(int fd, std::span<const QByteArrayView> parts, qint64 offset)
{
    std::vector<struct iovec> vec;
    vec.reserve(parts.size());
    for (QByteArrayView part : parts) {
        if (!part.isEmpty())
            vec.push_back({const_cast<char*>(part.data()), size_t(part.size())});
    }
    size_t first = 0;
    while (first < vec.size()) {
        const int count = int(std::min<size_t>(vec.size() - first, IOV_MAX));
        const ssize_t n = offset < 0 ? ::writev(fd, &vec[first], count)
                                     : ::pwritev(fd, &vec[first], count, off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        if (offset >= 0)
            offset += n;
        size_t left = size_t(n);
        while (left > 0 && first < vec.size()) {
            if (left >= vec[first].iov_len) {
                left -= vec[first].iov_len;
                ++first;
            } else {
                vec[first].iov_base = static_cast<char*>(vec[first].iov_base) + left;
                vec[first].iov_len -= left;
                left = 0;
            }
        }
    }
    return 0;
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

int syncFolder(const QString& folder)
{
    Descriptor dir(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return errno;
    // Some file systems cannot flush a folder; the rename is done all the same.
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

} // namespace

qint64 nowNanoseconds()
{
    struct timespec t
    {
    };
    ::clock_gettime(CLOCK_REALTIME, &t);
    return nanoseconds(t);
}

bool FileStamp::isCloseToLastChange() const
{
    if (!exists)
        return false;
    // File systems with whole-second times (or coarser) show it in their nanoseconds; the
    // others take their times from a clock that advances in ticks of a few milliseconds.
    const bool wholeSeconds = modified % 1000000000 == 0 && changed % 1000000000 == 0;
    const qint64 granularity = wholeSeconds ? qint64(2000000000) : qint64(100000000);
    return std::max(modified, changed) + granularity > takenAt;
}

FileStamp statFile(const QString& path)
{
    struct stat st
    {
    };
    if (::stat(encoded(path).constData(), &st) != 0)
        return FileStamp();
    return stampOf(st);
}

namespace {

constexpr qsizetype LargePageFileSize = qsizetype(4) << 20;

void adviseLargePages(QByteArray& data)
{
#if defined(MADV_HUGEPAGE)
    const auto page = quintptr(2) << 20;
    const auto from = (quintptr(data.data()) + page - 1) & ~(page - 1);
    const auto to = (quintptr(data.data()) + quintptr(data.size())) & ~(page - 1);
    if (to > from)
        (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
#endif
}

} // namespace

Status openFileToRead(const QString& path, int& fd, FileStamp* stamp, qint64 limit)
{
    fd = -1;
    if (stamp)
        *stamp = FileStamp();
    if (pathHasLostBytes(path))
        return Status::failure(lostBytesText(path));
    const QByteArray name = encoded(path);
    // Refused before it is opened: opening a device or a FIFO can have effects of its own.
    struct stat st
    {
    };
    if (::stat(name.constData(), &st) == 0) {
        if (const QString why = refusal(st); !why.isEmpty())
            return Status::failure(why);
    }
    Descriptor opened(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // A file another program holds a lease on (a file server's): wait for the lease's end.
    if (opened.get() < 0 && errno == EWOULDBLOCK)
        opened.reset(::open(name.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    if (opened.get() < 0) {
        if (errno == ENOENT)
            return Status::success();
        return Status::failure(systemErrorText(errno));
    }
    if (Status s = checkOpenFileToRead(opened.get(), stamp, limit); !s)
        return s;
    fd = opened.release();
    return Status::success();
}

Status checkOpenFileToRead(int fd, FileStamp* stamp, qint64 limit)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return Status::failure(systemErrorText(errno));
    if (const QString why = refusal(st); !why.isEmpty())
        return Status::failure(why);
    // Decided from the size before a byte is read: a file of exactly the limit is read.
    if (st.st_size > limit)
        return Status::failure(tooLarge(limit));
    if (stamp)
        *stamp = stampOf(st);
    return Status::success();
}

Status readFileWhole(const QString& path, QByteArray& out, FileStamp* stamp, qint64 limit)
{
    out.clear();
    if (stamp)
        *stamp = FileStamp();
    int opened = -1;
    if (Status s = openFileToRead(path, opened, nullptr, limit); !s || opened < 0)
        return s;
    Descriptor fd(opened);
    for (int attempt = 0;; ++attempt) {
        FileStamp before;
        if (Status s = checkOpenFileToRead(fd.get(), &before, limit); !s)
            return s;
        const qint64 size = before.size;
        // One buffer of the file's size; a file that grows meanwhile is read on to its end.
        QByteArray data(qsizetype(size), Qt::Uninitialized);
        // Large pages for a large file: its pages cost a fault each when first written.
        if (data.size() >= LargePageFileSize)
            adviseLargePages(data);
        qsizetype got = 0;
        for (;;) {
            if (got == data.size()) {
                // Grown since fstat(): only what lies beyond the limit refuses it.
                char probe[4096];
                const ssize_t n = ::pread(fd.get(), probe, sizeof probe, off_t(got));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    return Status::failure(systemErrorText(errno));
                if (n == 0)
                    break;
                if (got + n > limit)
                    return Status::failure(tooLarge(limit));
                data.append(probe, qsizetype(n));
                got += n;
                continue;
            }
            const ssize_t n =
                ::pread(fd.get(), data.data() + got, size_t(data.size() - got), off_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return Status::failure(systemErrorText(errno));
            if (n == 0) {
                data.truncate(got);
                break;
            }
            got += n;
        }
        struct stat after
        {
        };
        if (::fstat(fd.get(), &after) != 0)
            return Status::failure(systemErrorText(errno));
        // A file rewritten in place while it was read: read it again, so that the bytes and
        // the stamp belong together.
        if (attempt < 3 && !(stampOf(after) == before))
            continue;
        out = std::move(data);
        if (stamp) {
            *stamp = stampOf(after);
            // From before the read: a change during it, in the same tick, counts as close.
            stamp->takenAt = before.takenAt;
        }
        return Status::success();
    }
}

bool writeAll(QFileDevice& file, QByteArrayView data)
{
    while (!data.isEmpty()) {
        const qint64 written = file.write(data.data(), data.size());
        if (written <= 0)
            return false;
        data = data.sliced(written);
    }
    return true;
}

QString followSymlinks(const QString& path)
{
    QString current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st
        {
        };
        if (::lstat(encoded(current).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        const QString target = QFileInfo(current).symLinkTarget();
        if (target.isEmpty())
            return current;
        current = target;
    }
    return current;
}

namespace {

// A short mark of this machine in temp names: a folder shared over the network is written
// from several machines, whose process ids say nothing about each other.
QByteArray hostMark()
{
    static const QByteArray mark = [] {
        char host[256] = {};
        (void)::gethostname(host, sizeof host - 1);
        quint32 hash = 2166136261u; // FNV-1a
        for (const char* p = host; *p; ++p)
            hash = (hash ^ quint8(*p)) * 16777619u;
        return QByteArray::number(hash, 16).rightJustified(8, '0');
    }();
    return mark;
}

// The start of the temp names of a file: "." + its name (cut so that the whole temp name stays
// within NAME_MAX, at a character's start) + ".karven-".
QByteArray tempNamePrefix(const QString& target)
{
    QByteArray name = encoded(fileNameOf(target));
    if (name.size() > 160) {
        qsizetype cut = 160;
        while (cut > 0 && (quint8(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    return '.' + name + ".karven-";
}

QByteArray tempName(const QString& target, qint64 processId)
{
    return encoded(folderOf(target)) + '/' + tempNamePrefix(target) +
           QByteArray::number(processId) + '-' + hostMark() + '-' +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// Removes the named temp files of the target whose writer, a process of this machine, is
// gone: a writer killed between naming its temp file and the rename, or one on a file system
// without unnamed files.
void sweepStaleTempFiles(const QString& target)
{
    const QByteArray prefix = tempNamePrefix(target);
    DIR* dir = ::opendir(encoded(folderOf(target)).constData());
    if (!dir)
        return;
    const qint64 self = ::getpid();
    while (const struct dirent* entry = ::readdir(dir)) {
        const QByteArray name =
            QByteArray::fromRawData(entry->d_name, qsizetype(std::strlen(entry->d_name)));
        if (!name.startsWith(prefix))
            continue;
        const QList<QByteArray> fields = name.sliced(prefix.size()).split('-');
        if (fields.size() != 3 || fields[1] != hostMark())
            continue;
        bool isNumber = false;
        const qint64 pid = fields[0].toLongLong(&isNumber);
        if (!isNumber || pid <= 0 || pid == self)
            continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        (void)::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Gives an unnamed file a name; 0 or the errno.
int linkUnnamed(int fd, const QByteArray& name)
{
    char proc[64];
    std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, proc, AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    const int why = errno;
    // Without /proc: the direct way, which needs the right to open any file.
    if (why == ENOENT && ::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0)
        return 0;
    return why;
}

} // namespace

int openTempFileFor(const QString& target, unsigned mode, QByteArray& name)
{
    name.clear();
    sweepStaleTempFiles(target);
    const int fd =
        ::open(encoded(folderOf(target)).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode_t(mode));
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    // No unnamed files here: a hidden name beside the target, never an existing one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = tempName(target, ::getpid());
        const int named =
            ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
        if (named >= 0)
            return named;
        if (errno != EEXIST)
            break;
    }
    const int why = errno;
    name.clear();
    errno = why;
    return -1;
}

int nameTempFile(int fd, const QString& target, QByteArray& name)
{
    // A name for the few moments until the rename; a writer killed in between leaves it to
    // the next writer's sweep.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = tempName(target, ::getpid());
        const int why = linkUnnamed(fd, candidate);
        if (why == 0) {
            name = candidate;
            return 0;
        }
        if (why != EEXIST)
            return why;
    }
    return EEXIST;
}

QString changedMeanwhileText()
{
    return FileIoText::tr("The file was changed by another program meanwhile");
}

QString hiddenTempName(const QString& target, qint64 processId)
{
    return QFile::decodeName(tempName(target, processId));
}

PreparedWrite::PreparedWrite(PreparedWrite&& other) noexcept
{
    *this = std::move(other);
}

PreparedWrite& PreparedWrite::operator=(PreparedWrite&& other) noexcept
{
    if (this != &other) {
        discard();
        m_target = std::move(other.m_target);
        m_tempName = std::move(other.m_tempName);
        m_fd = std::exchange(other.m_fd, -1);
        m_unnamed = other.m_unnamed;
        m_inPlace = other.m_inPlace;
        m_parts = other.m_parts;
        m_original = std::move(other.m_original);
        m_size = other.m_size;
        m_mode = other.m_mode;
        m_expected = other.m_expected;
        m_changedMeanwhile = other.m_changedMeanwhile;
        m_stamp = other.m_stamp;
        other.m_tempName.clear();
    }
    return *this;
}

PreparedWrite::~PreparedWrite()
{
    discard();
}

void PreparedWrite::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_tempName.isEmpty())
        ::unlink(m_tempName.constData());
    m_tempName.clear();
}

bool PreparedWrite::isAsExpected() const
{
    return !m_expected || statFile(m_target) == *m_expected;
}

Status PreparedWrite::refuseChanged()
{
    m_changedMeanwhile = true;
    discard();
    return Status::failure(changedMeanwhileText());
}

Status PreparedWrite::prepare(const QString& path, std::span<const QByteArrayView> parts,
                              const QByteArray* original, PreparedWrite& out,
                              const WriteOptions& options)
{
    out = PreparedWrite();
    if (path.isEmpty())
        return Status::failure(systemErrorText(ENOENT));
    if (pathHasLostBytes(path))
        return Status::failure(lostBytesText(path));
    out.m_target = options.replaceName ? path : followSymlinks(path);
    out.m_expected = options.expected;
    const QByteArray target = encoded(out.m_target);
    qint64 size = 0;
    for (QByteArrayView part : parts)
        size += part.size();
    out.m_size = size;
    if (!out.isAsExpected())
        return out.refuseChanged();

    // What stands at the name; when the name is replaced, a link there is no file to keep.
    struct stat st
    {
    };
    bool exists = (options.replaceName ? ::lstat(target.constData(), &st)
                                       : ::stat(target.constData(), &st)) == 0;
    if (!exists && errno != ENOENT)
        return Status::failure(systemErrorText(errno));
    if (exists && options.replaceName && S_ISLNK(st.st_mode))
        exists = false;
    if (exists) {
        if (const QString why = refusal(st); !why.isEmpty())
            return Status::failure(why);
        // A file its owner made read-only stays so (root passes this test, as it may write).
        if (::access(target.constData(), W_OK) != 0)
            return Status::failure(systemErrorText(errno));
    }

    // A new file gets the usual mode (umask applied); a replacement, or a file given a mode,
    // gets its mode below.
    QByteArray named;
    Descriptor temp(openTempFileFor(out.m_target, exists || options.mode ? 0600 : 0666, named));
    const int why = errno;
    const bool unnamed = temp.get() >= 0 && named.isEmpty();
    auto dropTemp = [&] {
        if (!named.isEmpty())
            ::unlink(named.constData());
        temp.reset();
    };
    bool inPlace = false;
    if (temp.get() < 0) {
        if (!exists || (why != EACCES && why != EPERM && why != EROFS))
            return Status::failure(systemErrorText(why));
        inPlace = true;
    } else if (exists && !options.replaceName && ::fchown(temp.get(), st.st_uid, st.st_gid) != 0) {
        // The owner cannot be carried over: keep the file, and with it its owner.
        dropTemp();
        inPlace = true;
    }

    if (inPlace) {
        const int noFollow = options.replaceName ? O_NOFOLLOW : 0;
        Descriptor fd(
            ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow));
        if (fd.get() < 0)
            return Status::failure(systemErrorText(errno));
        struct stat now
        {
        };
        if (::fstat(fd.get(), &now) != 0)
            return Status::failure(systemErrorText(errno));
        if (const QString refused = refusal(now); !refused.isEmpty())
            return Status::failure(refused);
        if (out.m_expected && !(stampOf(now) == *out.m_expected))
            return out.refuseChanged();
        // Reserve the blocks now, so that a full disk stops the write before it begins.
        if (size > now.st_size && ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(size)) != 0 &&
            errno != EOPNOTSUPP && errno != ENOSYS)
            return Status::failure(systemErrorText(errno));
        // The reservation may have touched the file's times: what commit() expects is the
        // file as it stands now.
        if (out.m_expected && ::fstat(fd.get(), &now) == 0)
            out.m_expected = stampOf(now);
        out.m_fd = fd.release();
        out.m_inPlace = true;
        out.m_parts = parts;
        out.m_mode = options.mode;
        if (original) {
            out.m_original = *original;
        } else if (Status read = readFileWhole(out.m_target, out.m_original); !read) {
            out.discard();
            return read;
        }
        return Status::success();
    }

    auto fail = [&](int error) {
        dropTemp();
        return Status::failure(systemErrorText(error));
    };
    if (const int error = writeParts(temp.get(), parts, -1); error != 0)
        return fail(error);
    // After the owner: a change of owner clears the set-id bits.
    if ((options.mode || exists) &&
        ::fchmod(temp.get(), options.mode ? *options.mode & 07777 : st.st_mode & 07777) != 0)
        return fail(errno);
    if (::fdatasync(temp.get()) != 0)
        return fail(errno);
    out.m_fd = temp.release();
    out.m_unnamed = unnamed;
    out.m_tempName = named;
    return Status::success();
}

Status PreparedWrite::commit()
{
    if (m_fd < 0)
        return Status::failure(systemErrorText(EBADF));
    struct stat st
    {
    };
    if (!m_inPlace) {
        if (m_unnamed) {
            m_unnamed = false;
            if (const int why = nameTempFile(m_fd, m_target, m_tempName); why != 0) {
                discard();
                return Status::failure(systemErrorText(why));
            }
        }
        if (!isAsExpected())
            return refuseChanged();
        const QByteArray target = encoded(m_target);
        int renamed = -1;
        if (m_expected && !m_expected->exists) {
            // None may have appeared: the kernel checks that as it renames, where it can.
            renamed = ::renameat2(AT_FDCWD, m_tempName.constData(), AT_FDCWD, target.constData(),
                                  RENAME_NOREPLACE);
            if (renamed != 0 && errno == EEXIST)
                return refuseChanged();
            if (renamed != 0 && errno != EINVAL && errno != ENOSYS) {
                const int why = errno;
                discard();
                return Status::failure(systemErrorText(why));
            }
        }
        if (renamed != 0 && ::rename(m_tempName.constData(), target.constData()) != 0) {
            const int why = errno;
            discard();
            return Status::failure(systemErrorText(why));
        }
        m_tempName.clear();
        const int synced = syncFolder(folderOf(m_target));
        if (::fstat(m_fd, &st) == 0)
            m_stamp = stampOf(st);
        ::close(m_fd);
        m_fd = -1;
        // The new content is in place; a folder that could not be flushed is still reported.
        if (synced != 0)
            return Status::failure(systemErrorText(synced));
        return Status::success();
    }

    if (!isAsExpected())
        return refuseChanged();
    int why = 0;
    // A copy that may be read by fewer people than its earlier self: before its new bytes.
    if (m_mode && ::fchmod(m_fd, *m_mode & 07777) != 0)
        why = errno;
    if (why == 0)
        why = writeParts(m_fd, m_parts, 0);
    if (why == 0 && ::ftruncate(m_fd, off_t(m_size)) != 0)
        why = errno;
    if (why == 0 && ::fdatasync(m_fd) != 0)
        why = errno;
    if (why != 0) {
        // Put back what the file held; the first failure is the one reported.
        const QByteArrayView old(m_original);
        if (writeParts(m_fd, std::span<const QByteArrayView>(&old, 1), 0) == 0) {
            // Best effort: the first failure is the one reported.
            [[maybe_unused]] const int restored = ::ftruncate(m_fd, off_t(old.size()));
        }
        (void)::fdatasync(m_fd);
        discard();
        return Status::failure(systemErrorText(why));
    }
    if (::fstat(m_fd, &st) == 0)
        m_stamp = stampOf(st);
    discard();
    return Status::success();
}

Status writeFileAtomically(const QString& path, QByteArrayView data, const WriteOptions& options)
{
    PreparedWrite write;
    const QByteArrayView parts[] = {data};
    if (Status prepared = PreparedWrite::prepare(path, parts, nullptr, write, options); !prepared)
        return prepared;
    return write.commit();
}

namespace {

void dropFileSizeSignal(int) {}

} // namespace

void catchFileSizeSignal()
{
    struct sigaction action
    {
    };
    action.sa_handler = dropFileSizeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

bool pathHasLostBytes(QStringView path)
{
    return path.contains(QChar::ReplacementCharacter) || !path.isValidUtf16();
}

namespace {

// The length of the valid UTF-8 run at the start of bytes.
qsizetype validUtf8Run(QByteArrayView bytes)
{
    qsizetype end = 0;
    while (end < bytes.size()) {
        const quint8 lead = quint8(bytes[end]);
        const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (end + length > bytes.size() || !bytes.sliced(end, length).isValidUtf8())
            break;
        end += length;
    }
    return end;
}

} // namespace

QString textFromArgument(QByteArrayView bytes)
{
    QString text;
    while (!bytes.isEmpty()) {
        const qsizetype run = validUtf8Run(bytes);
        text += QString::fromUtf8(bytes.first(run));
        if (run < bytes.size())
            text += QChar(char16_t(0xDC00 + quint8(bytes[run])));
        bytes = bytes.sliced(std::min(run + 1, bytes.size()));
    }
    return text;
}

QByteArray argumentBytes(QStringView text)
{
    QByteArray bytes;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool kept = i < text.size() && text[i].unicode() >= 0xDC80 &&
                          text[i].unicode() <= 0xDCFF && (i == 0 || !text[i - 1].isHighSurrogate());
        if (i < text.size() && !kept)
            continue;
        bytes += text.sliced(from, i - from).toUtf8();
        if (kept)
            bytes += char(text[i].unicode() - 0xDC00);
        from = i + 1;
    }
    return bytes;
}

QString notUtf8PathText()
{
    return FileIoText::tr("The path is not valid UTF-8");
}

QString lostBytesText(QStringView path)
{
    if (!path.isValidUtf16())
        return notUtf8PathText();
    return FileIoText::tr("The path holds U+FFFD, the mark of bytes lost in decoding");
}

std::optional<QString> decodePath(QByteArrayView bytes)
{
    if (!bytes.isValidUtf8())
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

QString shownArgument(QStringView path)
{
    return escapedBytes(argumentBytes(path));
}

QString escapedBytes(QByteArrayView bytes)
{
    QString text;
    while (!bytes.isEmpty()) {
        // The longest valid run, then one byte that is not part of it.
        const qsizetype run = validUtf8Run(bytes);
        text += QString::fromUtf8(bytes.first(run));
        if (run < bytes.size())
            text += QStringLiteral("\\x") +
                    QString::number(quint8(bytes[run]), 16).toUpper().rightJustified(2, u'0');
        bytes = bytes.sliced(std::min(run + 1, bytes.size()));
    }
    return text;
}

Status checkFileKind(const QString& path)
{
    if (pathHasLostBytes(path))
        return Status::failure(lostBytesText(path));
    struct stat st
    {
    };
    if (::stat(encoded(path).constData(), &st) != 0)
        return Status::success();
    if (const QString why = refusal(st); !why.isEmpty())
        return Status::failure(why);
    return Status::success();
}

std::optional<unsigned> permissionBits(const QString& path)
{
    struct stat st
    {
    };
    if (::stat(encoded(path).constData(), &st) != 0)
        return std::nullopt;
    return unsigned(st.st_mode & 07777);
}

QString systemErrorText(int errnoValue)
{
    return QString::fromLocal8Bit(std::strerror(errnoValue));
}

} // namespace karven
