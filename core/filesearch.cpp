#include "filesearch.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace karven {

namespace {

using Byte = std::uint8_t;

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KARVEN_FOLD_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KARVEN_FOLD_CLONES
#endif

enum IoCode
{
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    FileAccessDenied = 5,
    InvalidFileHandle = 6,
    InvalidDrive = 15,
    DiskReadError = 100,
};

// The folder part of an encoded path ("." for a bare name), to tell a missing file from a
// missing folder: Linux reports both as ENOENT.
bool folderOfExists(const QByteArray& path)
{
    QByteArray folder = path;
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash < 0)
        folder = ".";
    else
        folder.truncate(slash == 0 ? 1 : slash);
    struct stat st;
    return ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

int openErrorCode(int error, const QByteArray& path)
{
    switch (error) {
    case ENOENT:
        return folderOfExists(path) ? FileNotFound : PathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return PathNotFound;
    case EMFILE:
    case ENFILE:
        return TooManyOpenFiles;
    case EACCES:
    case EPERM:
        return FileAccessDenied;
    case ENXIO:
    case ENODEV:
        return InvalidDrive;
    default:
        return UnmappedIoError + error;
    }
}

int readErrorCode(int error)
{
    switch (error) {
    case EISDIR:
        return FileAccessDenied;
    case EBADF:
        return InvalidFileHandle;
    default:
        return DiskReadError;
    }
}

int closeErrorCode(int error)
{
    switch (error) {
    case EBADF:
        return InvalidFileHandle;
    case EIO:
        return DiskReadError;
    default:
        return UnmappedIoError + error;
    }
}

FindResult ioFailure(int code, int error)
{
    FindResult r;
    r.failure = FindResult::Failure::Io;
    r.code = code;
    r.errorText = ioErrorText(code);
    r.systemError = error;
    return r;
}

// a..z to A..Z in place, every other byte unchanged. The fixed-length inner loop lets the
// compiler vectorise it at -O2, where a loop of unknown length stays scalar; on x86-64 an
// AVX2 copy is chosen at load time where the processor has it.
KARVEN_FOLD_CLONES void foldLetters(Byte* bytes, qsizetype n)
{
    constexpr qsizetype Chunk = 64;
    qsizetype i = 0;
    for (; i + Chunk <= n; i += Chunk) {
        Byte* chunk = bytes + i;
        for (qsizetype j = 0; j < Chunk; ++j)
            chunk[j] = Byte(chunk[j] - (Byte(chunk[j] - 'a') < 26 ? 0x20 : 0));
    }
    for (; i < n; ++i)
        bytes[i] = Byte(bytes[i] - (Byte(bytes[i] - 'a') < 26 ? 0x20 : 0));
}

// Whether the window whose last byte is data[pos] holds the pattern, its last byte being
// known to match: the other bytes are compared backwards from the next to last.
inline bool windowMatches(const Byte* data, qsizetype pos, const Byte* pattern, qsizetype m)
{
    const Byte* d = data + pos - 1;
    for (qsizetype k = m - 2; k >= 0; --k, --d) {
        if (pattern[k] != *d)
            return false;
    }
    return true;
}

// Whether the window ending at data[pos] can hold the pattern, by the pattern's last byte and
// the one before it. Computed without a branch: the last byte alone matches often (a letter
// in text), both together seldom, so the one branch on the result is well predicted.
inline bool candidate(const Byte* data, qsizetype pos, Byte last, Byte prev)
{
    return ((data[pos] ^ last) | (data[pos - 1] ^ prev)) == 0;
}

// Horspool with bounds tests: the window end moves from pos while it is before stop. The
// index of the first matching window's last byte, or -1. m is at least 2.
qsizetype horspoolRange(const Byte* data, qsizetype pos, qsizetype stop, const Byte* pattern,
                        qsizetype m, const Byte* shift)
{
    const Byte last = pattern[m - 1];
    const Byte prev = pattern[m - 2];
    while (pos < stop) {
        if (candidate(data, pos, last, prev) && windowMatches(data, pos, pattern, m))
            return pos;
        pos += shift[data[pos]];
    }
    return -1;
}

// Horspool over data[0, n): the 0-based start of the first occurrence, or -1; m is at least
// 2 and n at least m. At each window the data byte under the pattern's last byte is compared
// first, then the other bytes backwards; after a mismatch the window moves by the shift of
// that data byte.
//
// The chain load byte, load shift, add is what limits a Horspool scan, so the window ends
// are split into Lanes consecutive ranges scanned side by side: their chains overlap in the
// processor. Each lane is an ordinary Horspool scan of its range, so it finds its range's
// first occurrence, and the first lane with one has the block's first occurrence. The lanes
// take Steps shifts each between bounds tests; once a lane is near its end, or one has found
// an occurrence, the lanes are finished one after the other with bounds tests. Lanes of the
// same length over similar text end close together, so the finish is short.
template <int Lanes, int Steps>
qsizetype horspoolLanes(const Byte* data, qsizetype n, const Byte* pattern, qsizetype m,
                        const Byte* shift)
{
    const Byte last = pattern[m - 1];
    const Byte prev = pattern[m - 2];
    const qsizetype reach = Steps * m; // the farthest one round of steps can move a lane

    const qsizetype windows = n - m + 1;
    qsizetype pos[Lanes], stop[Lanes];
    for (int i = 0; i < Lanes; ++i) {
        pos[i] = m - 1 + windows * i / Lanes;
        stop[i] = m - 1 + windows * (i + 1) / Lanes;
    }

    for (;;) {
        bool nearEnd = false;
        for (int i = 0; i < Lanes; ++i)
            nearEnd |= pos[i] + reach >= stop[i];
        if (nearEnd)
            break;
#pragma GCC unroll 8
        for (int k = 0; k < Steps; ++k) {
#pragma GCC unroll 8
            for (int i = 0; i < Lanes; ++i) {
                if (candidate(data, pos[i], last, prev)) [[unlikely]] {
                    if (windowMatches(data, pos[i], pattern, m)) {
                        // The finish stops this lane here and never reaches the later ones.
                        stop[i] = pos[i] + 1;
                        goto finish;
                    }
                }
                pos[i] += shift[data[pos[i]]];
            }
        }
    }
finish:
    for (int i = 0; i < Lanes; ++i) {
        const qsizetype at = horspoolRange(data, pos[i], stop[i], pattern, m, shift);
        if (at >= 0)
            return at - (m - 1);
    }
    return -1;
}

qsizetype horspool(const Byte* data, qsizetype n, const Byte* pattern, qsizetype m,
                   const Byte* shift)
{
    if (m == 0)
        return 0;
    if (n < m)
        return -1;
    // With one byte every shift is 1: the scan is a byte search.
    if (m == 1) {
        const Byte* at = static_cast<const Byte*>(std::memchr(data, pattern[0], size_t(n)));
        return at ? at - data : -1;
    }
    // Lanes pay off only over ranges much longer than a round of steps.
    if (n < 64 * m + 1024) {
        const qsizetype at = horspoolRange(data, m - 1, n, pattern, m, shift);
        return at < 0 ? -1 : at - (m - 1);
    }
    // Four lanes of four steps measured best on the benchmark's text (bench/README.md).
    return horspoolLanes<4, 4>(data, n, pattern, m, shift);
}

// Reads until the buffer is full or the end of the file; false on an error (errno set).
bool readBlock(int fd, Byte* into, qsizetype want, qsizetype& got)
{
    got = 0;
    while (got < want) {
        const ssize_t r = ::read(fd, into + got, size_t(want - got));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (r == 0)
            break;
        got += r;
    }
    return true;
}

} // namespace

QString ioErrorText(int code)
{
    switch (code) {
    case 2:
        return QStringLiteral("File not found");
    case 3:
        return QStringLiteral("Path not found");
    case 4:
        return QStringLiteral("Too many open files");
    case 5:
        return QStringLiteral("File access denied");
    case 6:
        return QStringLiteral("Invalid file handle");
    case 12:
        return QStringLiteral("Invalid file access code");
    case 15:
        return QStringLiteral("Invalid drive");
    case 100:
        return QStringLiteral("Disk read error");
    case 101:
        return QStringLiteral("Disk write error");
    case 102:
        return QStringLiteral("File not assigned");
    case 103:
        return QStringLiteral("File not open");
    default:
        return QString();
    }
}

FindResult findTextInFile(QByteArrayView pattern, const QString& fileName, bool ignoreCase)
{
    return findTextInFile(pattern, fileName, ignoreCase, SearchBlockSize);
}

FindResult findTextInFile(QByteArrayView pattern, const QString& fileName, bool ignoreCase,
                          qsizetype blockSize)
{
    Q_ASSERT(blockSize == 0 || blockSize > MaxSearchPatternLength);
    const qsizetype m = std::min(pattern.size(), MaxSearchPatternLength);

    std::unique_ptr<Byte[]> buffer;
    if (blockSize > 0)
        buffer.reset(new (std::nothrow) Byte[size_t(blockSize)]);
    if (!buffer) {
        FindResult r;
        r.failure = FindResult::Failure::NoMemory;
        return r;
    }

    Byte needle[MaxSearchPatternLength];
    if (m > 0)
        std::memcpy(needle, pattern.data(), size_t(m));
    if (ignoreCase)
        foldLetters(needle, m);

    // Every byte shifts by m, except the bytes at positions 1 to m - 1 (1-based), which shift
    // by their distance from the last position; a later position overwrites an earlier one.
    Byte shift[256];
    std::memset(shift, int(m), sizeof shift);
    for (qsizetype j = 0; j + 1 < m; ++j)
        shift[needle[j]] = Byte(m - 1 - j);

    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return ioFailure(openErrorCode(error, path), error);
    }

    // The buffer always holds the file's bytes from blockStart on. After a full block its
    // last m bytes move to the front and the next read appends to them: the blocks overlap
    // by m bytes exactly as if the file position had been moved back by m.
    Byte* const data = buffer.get();
    FindResult result;
    qint64 blockStart = 0;
    qsizetype kept = 0;
    for (;;) {
        qsizetype got = 0;
        if (!readBlock(fd, data + kept, blockSize - kept, got)) {
            const int error = errno;
            result = ioFailure(readErrorCode(error), error);
            break;
        }
        if (ignoreCase)
            foldLetters(data + kept, got);
        const qsizetype n = kept + got;
        const qsizetype at = horspool(data, n, needle, m, shift);
        if (at >= 0) {
            result.offset = blockStart + at;
            break;
        }
        if (n < blockSize)
            break; // the end of the file
        std::memmove(data, data + n - m, size_t(m));
        blockStart += n - m;
        kept = m;
    }

    // EINTR from close leaves the descriptor closed on Linux: nothing to report.
    if (::close(fd) != 0 && errno != EINTR && !result.failed()) {
        const int error = errno;
        result = ioFailure(closeErrorCode(error), error);
    }
    return result;
}

QString findFailureMessage(const QString& fileName, const FindResult& result)
{
    switch (result.failure) {
    case FindResult::Failure::None:
        return QString();
    case FindResult::Failure::NoMemory:
        return QStringLiteral("Not enough memory to perform search.");
    case FindResult::Failure::Io:
        break;
    }
    return QStringLiteral("Cannot scan ") + fileName.toUpper() + QStringLiteral(".\n") +
           result.errorText + u'.';
}

} // namespace karven
