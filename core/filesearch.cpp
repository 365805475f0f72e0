#include "filesearch.h"

#include "fileio.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KARVEN_SEARCH_X86 1
#include <immintrin.h>
#endif

namespace karven {

namespace {

// The texts' context in the catalogs.
struct FileSearchText
{
    Q_DECLARE_TR_FUNCTIONS(karven::FileSearch)
};

} // namespace

using Byte = std::uint8_t;

// What the scan learns about a file as it goes.
struct ScanState
{
    // Which probes the scan tests: 0 to 2 the one of that number alone; after the last one,
    // the first two together; after those, all three.
    int stage = 0;
    int rounds = 0;     // rounds of four vectors in the current stretch of 256
    int busyRounds = 0; // those among them that had candidates
};

// The pattern as the scan needs it.
struct FileSearcher::Needle
{
    Byte bytes[MaxSearchPatternLength]; // a to z turned into A to Z when ignoring case
    qsizetype m = 0;
    bool ignoreCase = false;
    // The three positions tested first (fewer distinct ones in a shorter pattern), the
    // bytes wanted there after or-ing in set (0x20 at a letter when ignoring case, else 0),
    // and how many positions they are.
    qsizetype probe[3] = {};
    Byte want[3] = {};
    Byte set[3] = {};
    int distinctProbes = 0;
    // The scan for the instructions chosen, set by the constructor.
    qsizetype (*scan)(const Byte*, qsizetype, qsizetype, const FileSearcher::Needle&,
                      ScanState&) = nullptr;
};

namespace {

using Needle = FileSearcher::Needle;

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

constexpr Byte upper(Byte c)
{
    return Byte(c - (Byte(c - 'a') < 26 ? 0x20 : 0));
}

constexpr bool isUpperLetter(Byte c)
{
    return Byte(c - 'A') < 26;
}

constexpr std::array<Byte, 256> UpperTable = [] {
    std::array<Byte, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[size_t(c)] = upper(Byte(c));
    return t;
}();

// How common each byte is in INI files and other text, on a scale of 0 (never) to 255:
// the scan tests the pattern's rarest bytes first, so that few windows need a full compare.
// A guess from English letter frequencies and the shape of INI lines; any order is correct,
// a good one is fast.
constexpr std::array<Byte, 256> ByteCommonness = [] {
    using namespace std::string_view_literals;
    std::array<Byte, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[size_t(c)] = c < 0x20 ? 8 : c < 0x80 ? 60 : 40; // controls, ASCII punctuation, high
    const std::string_view byFrequency = "etaoinsrhldcumfpgwybvkxjqz"sv;
    for (size_t i = 0; i < byFrequency.size(); ++i) {
        const Byte small = Byte(byFrequency[i]);
        t[small] = Byte(240 - 5 * i);
        t[small - 0x20] = Byte(150 - 4 * i);
    }
    for (const char c : "0123456789"sv)
        t[Byte(c)] = 130;
    for (const char c : " \n="sv)
        t[Byte(c)] = 250;
    t['\r'] = 200;
    t['\t'] = 120;
    for (const char c : ".,;_-/\\:[]"sv)
        t[Byte(c)] = 100;
    return t;
}();

// The three positions of the pattern whose bytes are rarest, preferring bytes other than
// those already chosen where the pattern has some; with ignoreCase, a letter counts with
// both of its cases. A pattern shorter than three bytes repeats a position.
void chooseProbes(Needle& nd)
{
    const auto commonness = [&](qsizetype k) {
        const Byte c = nd.bytes[k];
        return nd.ignoreCase && isUpperLetter(c) ? ByteCommonness[c] + ByteCommonness[c | 0x20]
                                                 : int(ByteCommonness[c]);
    };
    const qsizetype distinct = std::min<qsizetype>(nd.m, 3);
    for (qsizetype n = 0; n < 3; ++n) {
        if (n >= distinct) {
            nd.probe[n] = nd.probe[0];
            continue;
        }
        qsizetype best = -1;
        bool bestIsNew = false;
        for (qsizetype k = 0; k < nd.m; ++k) {
            if (std::find(nd.probe, nd.probe + n, k) != nd.probe + n)
                continue;
            const bool isNew = std::none_of(
                nd.probe, nd.probe + n, [&](qsizetype p) { return nd.bytes[p] == nd.bytes[k]; });
            if (best < 0 || (isNew && !bestIsNew) ||
                (isNew == bestIsNew && commonness(k) < commonness(best))) {
                best = k;
                bestIsNew = isNew;
            }
        }
        nd.probe[n] = best;
    }
    for (int n = 0; n < 3; ++n) {
        const Byte c = nd.bytes[nd.probe[n]];
        nd.set[n] = nd.ignoreCase && isUpperLetter(c) ? 0x20 : 0;
        nd.want[n] = c | nd.set[n];
    }
    nd.distinctProbes = int(distinct);
}

template <bool Fold> inline bool matchesAt(const Byte* window, const Needle& nd)
{
    if constexpr (Fold) {
        for (qsizetype k = 0; k < nd.m; ++k) {
            if (UpperTable[window[k]] != nd.bytes[k])
                return false;
        }
        return true;
    } else {
        return std::memcmp(window, nd.bytes, size_t(nd.m)) == 0;
    }
}

// Plain C++ vectors of 16 bytes; the compiler turns them into the target's vector
// instructions, or into scalar code where it has none.
namespace portable {
struct Ops
{
    typedef Byte Vector __attribute__((vector_size(16)));
    using Mask = Vector;
    static constexpr qsizetype Width = 16;
    static Vector load(const Byte* p)
    {
        Vector v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static Vector splat(Byte b) { return Vector{} + b; }
    static Vector bitOr(Vector a, Vector b) { return a | b; }
    static Mask equal(Vector a, Vector b) { return Mask(a == b); }
    static Mask both(Mask a, Mask b) { return a & b; }
    static Mask either(Mask a, Mask b) { return a | b; }
    static bool any(Mask m)
    {
        std::uint64_t halves[2];
        std::memcpy(halves, &m, sizeof halves);
        return (halves[0] | halves[1]) != 0;
    }
    static std::uint64_t bits(Mask m)
    {
        std::uint64_t r = 0;
        for (int i = 0; i < 16; ++i)
            r |= std::uint64_t(m[i] & 1) << i;
        return r;
    }
};
#include "filesearchkernel.inc"
} // namespace portable

#ifdef KARVEN_SEARCH_X86
namespace sse2 {
struct Ops
{
    using Vector = __m128i;
    using Mask = __m128i;
    static constexpr qsizetype Width = 16;
    static Vector load(const Byte* p)
    {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    static Vector splat(Byte b) { return _mm_set1_epi8(char(b)); }
    static Vector bitOr(Vector a, Vector b) { return _mm_or_si128(a, b); }
    static Mask equal(Vector a, Vector b) { return _mm_cmpeq_epi8(a, b); }
    static Mask both(Mask a, Mask b) { return _mm_and_si128(a, b); }
    static Mask either(Mask a, Mask b) { return _mm_or_si128(a, b); }
    static bool any(Mask m) { return _mm_movemask_epi8(m) != 0; }
    static std::uint64_t bits(Mask m) { return std::uint32_t(_mm_movemask_epi8(m)); }
};
#include "filesearchkernel.inc"
} // namespace sse2

#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {
struct Ops
{
    using Vector = __m256i;
    using Mask = __m256i;
    static constexpr qsizetype Width = 32;
    static Vector load(const Byte* p)
    {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }
    static Vector splat(Byte b) { return _mm256_set1_epi8(char(b)); }
    static Vector bitOr(Vector a, Vector b) { return _mm256_or_si256(a, b); }
    static Mask equal(Vector a, Vector b) { return _mm256_cmpeq_epi8(a, b); }
    static Mask both(Mask a, Mask b) { return _mm256_and_si256(a, b); }
    static Mask either(Mask a, Mask b) { return _mm256_or_si256(a, b); }
    static bool any(Mask m) { return !_mm256_testz_si256(m, m); }
    static std::uint64_t bits(Mask m) { return std::uint32_t(_mm256_movemask_epi8(m)); }
};
#include "filesearchkernel.inc"
} // namespace avx2
#pragma GCC pop_options
#endif

using ScanFunction = qsizetype (*)(const Byte*, qsizetype, qsizetype, const Needle&, ScanState&);

ScanFunction scanFor(FileSearchOptions::Kernel kernel)
{
    using Kernel = FileSearchOptions::Kernel;
#ifdef KARVEN_SEARCH_X86
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    switch (kernel) {
    case Kernel::Best:
        return hasAvx2 ? avx2::scan : sse2::scan;
    case Kernel::Avx2:
        return hasAvx2 ? avx2::scan : nullptr;
    case Kernel::Sse2:
        return sse2::scan;
    case Kernel::Portable:
        return portable::scan;
    }
    return nullptr;
#else
    return kernel == Kernel::Best || kernel == Kernel::Portable ? portable::scan : nullptr;
#endif
}

// The first occurrence among the window starts [from, last] of data, or -1. One-byte
// patterns without a second case go to memchr, the C library's fastest loop.
qsizetype findInBuffer(const Byte* data, qsizetype from, qsizetype last, const Needle& nd,
                       ScanState& state)
{
    if (from > last)
        return -1;
    if (nd.m == 0)
        return from;
    if (nd.m == 1 && nd.set[0] == 0) {
        const void* at = std::memchr(data + from, nd.bytes[0], size_t(last - from + 1));
        return at ? static_cast<const Byte*>(at) - data : -1;
    }
    return nd.scan(data, from, last, nd, state);
}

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

// Reads until want bytes are in, the end of the file or an error; the error's errno, or 0.
int readFully(int fd, Byte* into, qsizetype want, qsizetype& got)
{
    got = 0;
    while (got < want) {
        const ssize_t r = ::read(fd, into + got, size_t(want - got));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (r == 0)
            break;
        got += r;
    }
    return 0;
}

// The end of the first block that holds the whole window of m bytes at offset: the file
// must read without error up to there (or its end) for the window to count. Block k covers
// [k (B - m), k (B - m) + B).
qint64 endOfBlockHolding(qint64 offset, qsizetype m, qsizetype blockSize)
{
    const qint64 step = blockSize - m;
    const qint64 k = offset + m <= blockSize ? 0 : (offset + m - blockSize + step - 1) / step;
    return k * step + blockSize;
}

// Bus errors in a map: a page of a file that was truncated after it was mapped (or that
// cannot be read) faults with SIGBUS when touched. The searching thread marks the map it is
// scanning; the handler jumps back out of the scan when the fault lies in it, and hands
// every other SIGBUS to the handler that was there before.
struct GuardedMap
{
    const Byte* begin;
    const Byte* end;
    sigjmp_buf resume;
};

// Initial-exec: reading it in the handler must not allocate.
__attribute__((tls_model("initial-exec"))) thread_local GuardedMap* guardedMap = nullptr;

struct sigaction previousBusHandler;

void onBusError(int signal, siginfo_t* info, void* context)
{
    GuardedMap* const map = guardedMap;
    const Byte* const at = static_cast<const Byte*>(info->si_addr);
    if (map && info->si_code > 0 && at >= map->begin && at < map->end)
        siglongjmp(map->resume, 1);
    if (previousBusHandler.sa_flags & SA_SIGINFO) {
        previousBusHandler.sa_sigaction(signal, info, context);
        return;
    }
    if (previousBusHandler.sa_handler != SIG_DFL && previousBusHandler.sa_handler != SIG_IGN) {
        previousBusHandler.sa_handler(signal);
        return;
    }
    // The default: a real fault recurs as the instruction runs again, and ends the program
    // as it would have; a signal sent by another process is sent again.
    struct sigaction fallback
    {
    };
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(SIGBUS, &fallback, nullptr);
    if (info->si_code <= 0)
        ::raise(SIGBUS);
}

bool catchBusErrors()
{
    static std::once_flag once;
    static bool installed = false;
    std::call_once(once, [] {
        struct sigaction action
        {
        };
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        installed = ::sigaction(SIGBUS, &action, &previousBusHandler) == 0;
    });
    return installed;
}

// Runs scan(); false when it touched a page of [begin, end) that faulted. scan must leave
// nothing half done that the caller relies on after a false return: it is left at the fault.
template <typename Scan> bool scanGuarded(const Byte* begin, const Byte* end, Scan&& scan)
{
    GuardedMap map{begin, end, {}};
    GuardedMap* const outer = guardedMap;
    if (sigsetjmp(map.resume, 1) != 0) {
        guardedMap = outer;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        return false;
    }
    guardedMap = &map;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    scan();
    std::atomic_signal_fence(std::memory_order_seq_cst);
    guardedMap = outer;
    return true;
}

// What tells one state of an open file from another: a truncation changes the size, a write
// the times.
bool sameFileState(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The map is scanned in stretches of this many window starts, so that a stop is seen soon.
constexpr qsizetype MappedStretch = qsizetype(1) << 20;

// Room before the read position for the bytes kept from the previous read; a multiple of 64
// so that every read lands on an aligned address.
constexpr qsizetype KeptRoom = 256;
static_assert(KeptRoom >= MaxSearchPatternLength && KeptRoom % 64 == 0);

} // namespace

bool searchKernelAvailable(FileSearchOptions::Kernel k)
{
    return scanFor(k) != nullptr;
}

FileSearcher::FileSearcher(QByteArrayView pattern, bool ignoreCase,
                           const FileSearchOptions& options)
    : m_needle(std::make_unique<Needle>()), m_options(options)
{
    Q_ASSERT(options.blockSize == 0 || options.blockSize > MaxSearchPatternLength);
    Needle& nd = *m_needle;
    nd.m = std::min(pattern.size(), MaxSearchPatternLength);
    nd.ignoreCase = ignoreCase;
    for (qsizetype k = 0; k < nd.m; ++k) {
        const Byte c = Byte(pattern[k]);
        nd.bytes[k] = ignoreCase ? upper(c) : c;
    }
    if (nd.m > 0)
        chooseProbes(nd);
    nd.scan = scanFor(options.kernel);
    if (!nd.scan)
        nd.scan = scanFor(FileSearchOptions::Kernel::Best);
}

FileSearcher::~FileSearcher() = default;

void FileSearcher::FreeBuffer::operator()(std::uint8_t* p) const
{
    std::free(p);
}

bool FileSearcher::obtainBuffer()
{
    if (m_triedStorage)
        return bool(m_storage);
    m_triedStorage = true;
    if (m_options.blockSize == 0)
        return false;
    // Large reads cost fewer system calls; with too little memory one block will do.
    const qsizetype large = m_options.readSize > 0 ? m_options.readSize : 4 * m_options.blockSize;
    for (const qsizetype size : {large, m_options.blockSize}) {
        const size_t bytes = size_t(KeptRoom + size + 63) / 64 * 64;
        m_storage.reset(static_cast<Byte*>(std::aligned_alloc(64, bytes)));
        if (m_storage) {
            m_readSize = size;
            return true;
        }
    }
    return false;
}

FindResult FileSearcher::search(const QString& fileName, const std::atomic<bool>* stop)
{
    // A name that lost bytes to decoding names no file: the one meant is not found (code 2),
    // for the reason the name gives.
    if (pathHasLostBytes(fileName)) {
        FindResult r = ioFailure(FileNotFound, ENOENT);
        r.errorText = lostBytesText(fileName);
        return r;
    }
    return searchPath(QFile::encodeName(fileName), stop);
}

FindResult openFailure(const QByteArray& path, int error)
{
    return ioFailure(openErrorCode(error, path), error);
}

FindResult FileSearcher::searchPath(const QByteArray& path, const std::atomic<bool>* stop,
                                    bool regular)
{
    // The buffer first: without one the file is not touched.
    if (!obtainBuffer()) {
        FindResult none;
        none.failure = FindResult::Failure::NoMemory;
        return none;
    }
    // A FIFO or a device is refused as a folder is, before it is opened: opening one can wait
    // for a writer or have effects of its own, and reading one may never end. A file that a
    // folder's walk found regular is not looked at first: the look after the open still
    // refuses one replaced meanwhile.
    struct stat st
    {
    };
    auto isSearchable = [](const struct stat& s) {
        return S_ISREG(s.st_mode) || S_ISDIR(s.st_mode);
    };
    // Code 5 for the result tables, with what the file is as its text.
    auto noFile = [](const struct stat& s) {
        FindResult r = ioFailure(FileAccessDenied, 0);
        r.errorText = refusal(s);
        return r;
    };
    if (!regular && ::stat(path.constData(), &st) == 0 && !isSearchable(st))
        return noFile(st);
    int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A file another program holds a lease on (a file server's): wait for the lease's end.
    if (fd < 0 && errno == EWOULDBLOCK)
        fd = ::open(path.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return openFailure(path, errno);
    const bool looked = ::fstat(fd, &st) == 0;
    if (looked && !isSearchable(st)) {
        ::close(fd);
        return noFile(st);
    }
    FindResult result = searchOpen(fd, stop, looked && S_ISREG(st.st_mode) ? st.st_size : -1);
    // EINTR from close leaves the descriptor closed on Linux: nothing to report.
    if (::close(fd) != 0 && errno != EINTR && !result.failed()) {
        const int error = errno;
        result = ioFailure(closeErrorCode(error), error);
    }
    return result;
}

qsizetype FileSearcher::searchBytes(QByteArrayView bytes) const
{
    ScanState state;
    return findInBuffer(reinterpret_cast<const Byte*>(bytes.data()), 0, bytes.size() - m_needle->m,
                        *m_needle, state);
}

std::optional<FindResult> FileSearcher::searchMapped(int fd, const std::atomic<bool>* stop)
{
    const Needle& nd = *m_needle;
    struct stat before
    {
    };
    if (m_options.mapFrom < 0 || ::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode) ||
        before.st_size < m_options.mapFrom || before.st_size == 0)
        return std::nullopt;
    const off_t position = ::lseek(fd, 0, SEEK_CUR);
    if (position < 0 || position >= before.st_size)
        return std::nullopt;
    static const off_t page = off_t(::sysconf(_SC_PAGESIZE));
    const off_t mapStart = position / page * page;
    const size_t length = size_t(before.st_size - mapStart);
    void* const mapped = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, mapStart);
    if (mapped == MAP_FAILED)
        return std::nullopt;
    if (!catchBusErrors()) {
        ::munmap(mapped, length);
        return std::nullopt;
    }
    if (m_options.whileMapped)
        m_options.whileMapped(fd);
    const Byte* const begin = static_cast<const Byte*>(mapped);
    const Byte* const data = begin + (position - mapStart);
    const qint64 size = before.st_size - position;
    qint64 found = -1;
    bool stopped = false;
    const bool scanned = scanGuarded(begin, begin + length, [&] {
        ScanState state;
        const qint64 lastStart = size - nd.m;
        for (qint64 from = 0; from <= lastStart;) {
            const qint64 last = std::min(lastStart, from + MappedStretch - 1);
            const qsizetype at = findInBuffer(data, qsizetype(from), qsizetype(last), nd, state);
            if (at >= 0) {
                found = at;
                break;
            }
            from = last + 1;
            if (stop && stop->load(std::memory_order_relaxed)) {
                stopped = true;
                break;
            }
        }
        if (found < 0)
            return;
        // As when reading: the block that holds the occurrence must read whole, so a read
        // error there comes first.
        const qint64 needed = std::min(size, endOfBlockHolding(found, nd.m, m_options.blockSize));
        volatile Byte sink = 0;
        for (qint64 at = found / page * page; at < needed; at += page)
            sink = sink + data[at];
        if (needed > 0)
            sink = sink + data[needed - 1];
    });
    ::munmap(mapped, length);
    struct stat after
    {
    };
    if (!scanned || ::fstat(fd, &after) != 0 || !sameFileState(before, after)) {
        // Truncated, rewritten or unreadable meanwhile: read it as it is now.
        if (::lseek(fd, position, SEEK_SET) != position) {
            const int error = errno;
            return ioFailure(readErrorCode(error), error);
        }
        return std::nullopt;
    }
    FindResult result;
    if (!stopped)
        result.offset = found;
    return result;
}

FindResult FileSearcher::searchDescriptor(int fd, const std::atomic<bool>* stop)
{
    if (!obtainBuffer()) {
        FindResult none;
        none.failure = FindResult::Failure::NoMemory;
        return none;
    }
    return searchOpen(fd, stop, -1);
}

FindResult FileSearcher::searchOpen(int fd, const std::atomic<bool>* stop, qint64 regularSize)
{
    const Needle& nd = *m_needle;
    const qsizetype m = nd.m;
    // A large regular file is mapped. Of a descriptor whose kind is not known, only once a
    // first read has filled the buffer, so a small file costs no more than its reads.
    // A regular file is read up to the size it had when it was opened, without a read that
    // only finds its end (not one that tells no size, as the kernel's own files do).
    qint64 limit = regularSize > 0 ? regularSize : -1;
    if (regularSize > 0 && m_options.mapFrom >= 0 && regularSize >= m_options.mapFrom) {
        if (std::optional<FindResult> mapped = searchMapped(fd, stop))
            return *mapped;
        limit = -1; // not mapped, or changed meanwhile: read it as it now is
    }
    bool mayMap = regularSize < 0 && m_options.mapFrom >= 0;

    // Each read lands at readAt; the window starts not yet tested from the read before sit
    // just in front of it, so the data is [readAt - kept, readAt + got) from file offset
    // base on. An occurrence found there is the file's first: every earlier window has been
    // tested.
    Byte* const readAt = m_storage.get() + KeptRoom;
    ScanState state;
    qint64 base = 0;
    qsizetype kept = 0;
    qint64 done = 0; // bytes read
    const auto wanted = [&](qint64 upTo) {
        const qint64 left = limit >= 0 ? std::min(upTo, limit - done) : upTo;
        return qsizetype(std::max<qint64>(0, left));
    };
    for (;;) {
        qsizetype got = 0;
        const qsizetype want = wanted(m_readSize);
        int error = want > 0 ? readFully(fd, readAt, want, got) : 0;
        done += got;
        // The end: a read short of what was asked, or the size the file had.
        const bool atEnd = !error && (got < want || got < m_readSize);
        const Byte* const data = readAt - kept;
        const qsizetype size = kept + got;
        const qsizetype at = findInBuffer(data, 0, size - m, nd, state);
        if (at >= 0) {
            // Reading block by block, a read error in the block that holds the occurrence
            // would have come first.
            const qint64 offset = base + at;
            const qint64 needed = endOfBlockHolding(offset, m, m_options.blockSize);
            qint64 readUpTo = base + size;
            bool ended = atEnd;
            while (!error && !ended && readUpTo < needed) {
                const qsizetype more = wanted(std::min<qint64>(m_readSize, needed - readUpTo));
                qsizetype read = 0;
                error = more > 0 ? readFully(fd, readAt, more, read) : 0;
                readUpTo += read;
                done += read;
                ended = !error && (read < more || more == 0);
            }
            if (error && readUpTo < needed)
                return ioFailure(readErrorCode(error), error);
            FindResult found;
            found.offset = offset;
            return found;
        }
        if (error)
            return ioFailure(readErrorCode(error), error);
        if (atEnd || (stop && stop->load(std::memory_order_relaxed)))
            return FindResult{};
        mayMap = mayMap && base == 0;
        struct stat st
        {
        };
        if (mayMap && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_size >= m_options.mapFrom) {
            mayMap = false;
            if (::lseek(fd, -off_t(got), SEEK_CUR) >= 0) {
                if (std::optional<FindResult> mapped = searchMapped(fd, stop))
                    return *mapped;
                // Not mapped, or changed meanwhile: read from the start, as it now is.
                state = ScanState();
                base = 0;
                kept = 0;
                done = 0;
                continue;
            }
        }
        // The last m - 1 bytes begin the windows not yet tested.
        kept = std::min(m - 1, size);
        std::memmove(readAt - kept, data + size - kept, size_t(kept));
        base += size - kept;
    }
}

QString ioErrorText(int code)
{
    switch (code) {
    case 2:
        return FileSearchText::tr("File not found");
    case 3:
        return FileSearchText::tr("Path not found");
    case 4:
        return FileSearchText::tr("Too many open files");
    case 5:
        return FileSearchText::tr("File access denied");
    case 6:
        return FileSearchText::tr("Invalid file handle");
    case 12:
        return FileSearchText::tr("Invalid file access code");
    case 15:
        return FileSearchText::tr("Invalid drive");
    case 100:
        return FileSearchText::tr("Disk read error");
    case 101:
        return FileSearchText::tr("Disk write error");
    case 102:
        return FileSearchText::tr("File not assigned");
    case 103:
        return FileSearchText::tr("File not open");
    default:
        return QString();
    }
}

FindResult findTextInFile(QByteArrayView pattern, const QString& fileName, bool ignoreCase)
{
    return FileSearcher(pattern, ignoreCase).search(fileName);
}

FindResult findTextInFile(QByteArrayView pattern, const QString& fileName, bool ignoreCase,
                          qsizetype blockSize)
{
    FileSearchOptions options;
    options.blockSize = blockSize;
    options.readSize = blockSize;
    return FileSearcher(pattern, ignoreCase, options).search(fileName);
}

QString findFailureMessage(const QString& fileName, const FindResult& result)
{
    switch (result.failure) {
    case FindResult::Failure::None:
        return QString();
    case FindResult::Failure::NoMemory:
        return FileSearchText::tr("Not enough memory to perform search.");
    case FindResult::Failure::Io:
        break;
    }
    return FileSearchText::tr("Cannot scan %1.\n%2.").arg(fileName.toUpper(), result.errorText);
}

} // namespace karven
