#include "core/filesearch.h"
#include "core/folderwalk.h"
#include "core/parallelfilesearch.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <grp.h>
#include <gtest/gtest.h>
#include <mutex>
#include <random>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::TempDir;
using karven::test::writeBytes;
using Kernel = FileSearchOptions::Kernel;

namespace karven {
void PrintTo(const FindResult& r, std::ostream* os)
{
    *os << "{offset " << r.offset << ", failure " << int(r.failure) << ", code " << r.code << '}';
}
} // namespace karven

namespace {

// Every scan this processor can run: they must all give the same results.
std::vector<Kernel> kernels()
{
    std::vector<Kernel> all;
    for (const Kernel k : {Kernel::Portable, Kernel::Sse2, Kernel::Avx2}) {
        if (searchKernelAvailable(k))
            all.push_back(k);
    }
    return all;
}

const char* kernelName(Kernel k)
{
    switch (k) {
    case Kernel::Best:
        return "best";
    case Kernel::Portable:
        return "portable";
    case Kernel::Sse2:
        return "sse2";
    case Kernel::Avx2:
        return "avx2";
    }
    return "?";
}

FindResult searchWith(Kernel kernel, QByteArrayView pattern, const QString& file, bool ignoreCase,
                      qsizetype readSize = 0, qsizetype blockSize = SearchBlockSize,
                      qint64 mapFrom = -1)
{
    FileSearchOptions options;
    options.kernel = kernel;
    options.blockSize = blockSize;
    options.readSize = readSize;
    options.mapFrom = mapFrom;
    return FileSearcher(pattern, ignoreCase, options).search(file);
}

struct SearchCase
{
    const char* name;
    friend void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }
    QByteArray file;
    QByteArray pattern;
    bool ignoreCase;
    qint64 expected;
};

class FindText : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(FindText, GivesTheFirstOccurrenceOrMinusOne)
{
    const SearchCase& c = GetParam();
    TempDir dir;
    const QString file = dir.write(u"f.bin"_s, c.file);
    const FindResult r = findTextInFile(c.pattern, file, c.ignoreCase);
    EXPECT_EQ(r.failure, FindResult::Failure::None);
    EXPECT_EQ(r.offset, c.expected);
    for (const Kernel k : kernels())
        EXPECT_EQ(searchWith(k, c.pattern, file, c.ignoreCase).offset, c.expected) << kernelName(k);
}

const QByteArray Long300 = QByteArray(255, 'k') + QByteArray(45, 'z');

INSTANTIATE_TEST_SUITE_P(
    Cases, FindText,
    ::testing::Values(
        SearchCase{"at the start", "Border=12\n"_ba, "Border"_ba, false, 0},
        SearchCase{"at the very end", "[Colors]\nBorder=12"_ba, "=12"_ba, false, 15},
        SearchCase{"the first of several", "xxabyyabzzab"_ba, "ab"_ba, false, 2},
        SearchCase{"absent", "[Colors]\nBorder=12\n"_ba, "Shadow"_ba, false, -1},
        SearchCase{"file shorter than the pattern", "Bord"_ba, "Border"_ba, false, -1},
        SearchCase{"empty file", ""_ba, "x"_ba, false, -1},
        SearchCase{"empty pattern", "abc"_ba, ""_ba, false, 0},
        SearchCase{"empty pattern, empty file", ""_ba, ""_ba, true, 0},
        SearchCase{"one-byte pattern", "[A]\nk=v\n"_ba, "="_ba, false, 5},
        SearchCase{"one-byte pattern, absent", "[A]\nk=v\n"_ba, "#"_ba, false, -1},
        SearchCase{"one-byte pattern, ignoring case", "[a]\nk=v\n"_ba, "K"_ba, true, 4},
        SearchCase{"two-byte pattern, ignoring case", "x=1 aB"_ba, "Ab"_ba, true, 4},
        // A last byte that also occurs earlier gets a short shift; a wrong table skips past.
        SearchCase{"repeated last byte", "abcbcbcabcb"_ba, "bcab"_ba, false, 5},
        SearchCase{"self-overlapping pattern", "aaaaaab"_ba, "aaab"_ba, false, 3},
        SearchCase{"pattern of one repeated byte", "aaa-aaaAaaaa"_ba, "aaaa"_ba, false, 8},
        SearchCase{"mismatch before the last byte", "abcXbcdabcd"_ba, "abcd"_ba, false, 7},
        SearchCase{"case differs, exact", "ABC aBc abc"_ba, "abc"_ba, false, 8},
        SearchCase{"ignoring case finds ABC", "xx ABC"_ba, "abc"_ba, true, 3},
        SearchCase{"ignoring case finds aBc", "xx aBc"_ba, "abc"_ba, true, 3},
        SearchCase{"ignoring case folds the pattern too", "xx abc"_ba, "ABC"_ba, true, 3},
        SearchCase{"ignoring case over the whole alphabet", "<ABCDEFGHIJKLMNOPQRSTUVWXYZ>"_ba,
                   "abcdefghijklmnopqrstuvwxyz"_ba, true, 1},
        // The neighbours of the letters are no letters: folding by a bit mask breaks these.
        SearchCase{"[ is not {", "[x["_ba, "{x{"_ba, true, -1},
        SearchCase{"@ is not `", "@x"_ba, "`x"_ba, true, -1},
        // Bytes that differ from a letter or a digit in bit 0x20 only.
        SearchCase{"0xC1 is not 0xE1", "\xc1t"_ba, "\xe1t"_ba, true, -1},
        SearchCase{"0x11 is not 1", "\x11\x12"_ba, "12"_ba, true, -1},
        SearchCase{"Latin-1 accented capital is not the small one", "caf\xc9"_ba, "caf\xe9"_ba,
                   true, -1},
        SearchCase{"UTF-8 accented capital is not the small one", "caf\xc3\x89"_ba,
                   "caf\xc3\xa9"_ba, true, -1},
        SearchCase{"bytes above 127 match themselves", "x caf\xc3\xa9"_ba, "CAF\xc3\xa9"_ba, true,
                   2},
        SearchCase{"zero bytes", "a\0b\0\0c"_ba, "\0\0c"_ba, false, 3},
        // Only the first 255 bytes of a pattern count.
        SearchCase{"long pattern cut to 255 bytes", "x"_ba + QByteArray(255, 'k') + "y"_ba, Long300,
                   false, 1}));

// A file of filler with the pattern written at the given offsets.
QByteArray planted(qsizetype size, QByteArrayView pattern, std::initializer_list<qsizetype> at)
{
    QByteArray bytes(size, '.');
    for (qsizetype offset : at)
        bytes.replace(offset, pattern.size(), pattern.toByteArray());
    return bytes;
}

TEST(FindTextBlocks, FindsOccurrencesAtAndAcrossBlockBoundaries)
{
    // Full blocks overlap by the pattern's length: block k starts at k * (B - m). Reads of
    // other sizes than a block have their own boundaries, at multiples of the read size.
    constexpr qsizetype B = SearchBlockSize;
    const QByteArray pattern = "Needle"_ba;
    const qsizetype m = pattern.size();
    const qsizetype second = B - m; // where the second block starts
    TempDir dir;
    for (const qsizetype at : {B - m, B - m + 1, B - 2, B - 1, B, second + B - m, second + B - 2,
                               second + B - 1, 3 * B, 4 * B - 3, 4 * B + 1, 5 * B - 2}) {
        const QString file = dir.write(u"f.bin"_s, planted(6 * B, pattern, {at}));
        EXPECT_EQ(findTextInFile(pattern, file, false).offset, at) << at;
        EXPECT_EQ(findTextInFile("nEEDLE", file, true).offset, at) << at;
        EXPECT_EQ(findTextInFile("nEEDLE", file, true, B).offset, at) << at;
        EXPECT_EQ(searchWith(Kernel::Best, pattern, file, false, B + 1000).offset, at) << at;
    }
    // The first occurrence wins over a later one in the same or the next block.
    const QString twice = dir.write(u"f.bin"_s, planted(3 * B, pattern, {B - 2, B + 100}));
    EXPECT_EQ(findTextInFile(pattern, twice, false).offset, B - 2);
}

TEST(FindTextBlocks, FilesOfExactlyOneBlockAndAroundIt)
{
    constexpr qsizetype B = SearchBlockSize;
    TempDir dir;
    for (const qsizetype size : {B - 1, B, B + 1, 4 * B - 1, 4 * B, 4 * B + 1}) {
        const QString file = dir.write(u"f.bin"_s, planted(size, "END", {size - 3}));
        EXPECT_EQ(findTextInFile("END", file, false).offset, size - 3) << size;
        EXPECT_EQ(findTextInFile("ENDX", file, false).offset, -1) << size;
    }
}

TEST(FindTextBlocks, OffsetsBeyondTwoGibibytes)
{
    // A sparse file: the holes read as zero bytes and take no disk space.
    TempDir dir;
    const QString file = dir.file(u"sparse.bin"_s);
    const qint64 at = (qint64(1) << 31) + 12345;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.seek(at));
        ASSERT_EQ(f.write("Needle\n"), 7);
    }
    EXPECT_EQ(findTextInFile("needle", file, true).offset, at);
}

TEST(FindTextBlocks, AReusedSearcherNeverSeesTheLastFilesBytes)
{
    // The second file is the first one cut short: bytes left in the buffer past its end
    // would complete the pattern.
    TempDir dir;
    const QString longer = dir.write(u"long.bin"_s, QByteArray(100000, '.') + "Needle"_ba);
    const QString shorter = dir.write(u"short.bin"_s, QByteArray(100000, '.') + "Need"_ba);
    const QString tiny = dir.write(u"tiny.bin"_s, "Ne"_ba);
    for (const Kernel k : kernels()) {
        FileSearchOptions options;
        options.kernel = k;
        FileSearcher searcher("needle", true, options);
        EXPECT_EQ(searcher.search(longer).offset, 100000) << kernelName(k);
        EXPECT_EQ(searcher.search(shorter).offset, -1) << kernelName(k);
        EXPECT_EQ(searcher.search(tiny).offset, -1) << kernelName(k);
        EXPECT_EQ(searcher.search(longer).offset, 100000) << kernelName(k);
    }
}

// The plain search that the engine must agree with.
qint64 referenceSearch(QByteArray data, QByteArray pattern, bool ignoreCase)
{
    pattern.truncate(MaxSearchPatternLength);
    if (ignoreCase) {
        for (QByteArray* bytes : {&data, &pattern}) {
            for (char& c : *bytes) {
                if (c >= 'a' && c <= 'z')
                    c = char(c - 'a' + 'A');
            }
        }
    }
    for (qsizetype i = 0; i + pattern.size() <= data.size(); ++i) {
        if (std::equal(pattern.cbegin(), pattern.cend(), data.cbegin() + i))
            return i;
    }
    return -1;
}

TEST(FindTextRandom, AgreesWithAPlainSearch)
{
    // Few distinct bytes, so that partial matches and repeated bytes are common; the letters
    // test the folding, the others its limits: neighbours of letters, bytes one bit 0x20 away
    // from a letter, bytes above 127, a zero byte.
    const QByteArray alphabet = "abAB{[`@1\x11\xe1\xc1\xff \0"_ba;
    // Bytes that no text holds: a pattern's rarest byte, which the scan looks for first.
    const QByteArray rare = "Zq\x01\xe9"_ba;
    // Sizes of reads: small ones put many boundaries into small files; the large ones run
    // the vector loops over long stretches.
    const qsizetype readSizes[] = {256, 257, 300, 1024, 4099, 65536};
    const std::vector<Kernel> scans = kernels();
    TempDir dir;
    const QString file = dir.file(u"random.bin"_s);
    for (const unsigned seed : {20240501u, 7u, 1234567u, 99u}) {
        std::mt19937 random(seed);
        const auto pick = [&](qsizetype n) {
            return qsizetype(std::uniform_int_distribution<qsizetype>(0, n - 1)(random));
        };
        const auto anyOf = [&](const QByteArray& bytes) { return bytes[pick(bytes.size())]; };
        for (int round = 0; round < 1500; ++round) {
            const qsizetype readSize = readSizes[pick(std::size(readSizes))];
            const qsizetype size = pick(3 * readSize);
            const int shape = int(pick(5));
            QByteArray pattern;
            const qsizetype m = pick(10) == 0 ? 1 + pick(300) : 1 + pick(8);
            for (qsizetype i = 0; i < m; ++i) {
                switch (shape) {
                case 2:
                    pattern += pick(8) == 0 ? 'A' : 'a';
                    break;
                case 3:
                    pattern += pick(m) == 0 ? anyOf(rare) : "etaoin ETAOIN="[pick(14)];
                    break;
                default:
                    pattern += anyOf(alphabet);
                    break;
                }
            }
            QByteArray data(size, '\0');
            for (char& c : data) {
                switch (shape) {
                case 0: // mostly one byte with some others: long stretches without candidates
                    c = pick(8) == 0 ? anyOf(alphabet) : ' ';
                    break;
                case 1: // uniform bytes from the small alphabet
                    c = anyOf(alphabet);
                    break;
                case 2: // runs of one letter, now and then in the other case
                    c = pick(16) == 0 ? 'A' : 'a';
                    break;
                case 3: // text-like letters, the rare bytes planted below only
                    c = "etaoin ETAOIN="[pick(14)];
                    break;
                default: // the pattern's own bytes: every byte the scan tests has candidates
                    c = pattern[pick(std::min(m, MaxSearchPatternLength))];
                    if (pick(2) == 0 && c >= 'a' && c <= 'z')
                        c = char(c - 0x20);
                    break;
                }
            }
            const qsizetype used = std::min(m, MaxSearchPatternLength);
            // Copies and near misses (one byte changed), some with their letters' case
            // changed, anywhere or just around a read boundary.
            for (int k = int(pick(5)); k > 0 && size >= used; --k) {
                QByteArray copy = pattern.left(used);
                if (pick(2) == 0) {
                    for (char& c : copy) {
                        if (c >= 'a' && c <= 'z')
                            c = char(c - 0x20);
                    }
                }
                if (pick(3) == 0)
                    copy[pick(used)] = anyOf(alphabet);
                qsizetype at = pick(size - used + 1);
                if (pick(2) == 0 && size > readSize) {
                    const qsizetype edge = readSize * (1 + pick(size / readSize));
                    at = std::clamp<qsizetype>(edge - pick(used + 2), 0, size - used);
                }
                data.replace(at, used, copy);
            }
            writeBytes(file, data);
            const bool ignoreCase = pick(2) == 0;
            const qint64 expected = referenceSearch(data, pattern, ignoreCase);
            for (const Kernel k : scans) {
                // Read, and through a map of the file.
                for (const qint64 mapFrom : {qint64(-1), qint64(0)}) {
                    const FindResult r =
                        searchWith(k, pattern, file, ignoreCase, readSize, 256, mapFrom);
                    ASSERT_EQ(r.offset, expected)
                        << "seed " << seed << ", round " << round << ", " << kernelName(k)
                        << ", read " << readSize << ", size " << size << ", pattern length " << m
                        << (ignoreCase ? ", ignoring case" : "") << (mapFrom ? "" : ", mapped");
                }
            }
        }
    }
}

// A descriptor whose reads give the bytes and then fail with ECONNRESET: a socket whose peer
// closed with data of its own unread.
int failingAfter(const QByteArray& bytes)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return -1;
    bool ok = ::write(fds[1], "!", 1) == 1;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fds[0], bytes.constData() + done, size_t(bytes.size() - done));
        ok = n > 0;
        done += n;
    }
    ::close(fds[0]);
    if (!ok) {
        ::close(fds[1]);
        return -1;
    }
    return fds[1];
}

TEST(FindTextReadErrors, OnlyTheBlocksReadWholeCount)
{
    // Blocks of 300 bytes overlapping by the pattern's 4: they end at 300, 596, 892, 1188,
    // 1484, 1780 and 2076. A read error fails the block it falls in, whatever the size of
    // the reads that met it.
    struct Case
    {
        qsizetype failsAt;
        qsizetype plantedAt; // -1: nowhere
        qint64 expected;     // -1: the read error
    };
    const Case cases[] = {
        {2000, 100, 100},   // in the first block
        {2000, 1776, 1776}, // ends with the last whole block
        {2000, 1777, -1},   // reaches into the failing block
        {2000, 1990, -1},   // read before the error, but in the failing block
        {2076, 1777, 1777}, // its block read whole just before the error
        {2075, 1777, -1},   // one byte short of that
        {300, 296, 296},    // the first block read whole
        {299, 0, -1},       // the first block fails: nothing counts
        {0, -1, -1},        // nothing read at all
    };
    for (const qsizetype readSize : {300, 1000, 4096}) {
        for (const Case& c : cases) {
            QByteArray bytes(c.failsAt, '.');
            if (c.plantedAt >= 0)
                bytes.replace(c.plantedAt, 4, "Mark"_ba);
            const int fd = failingAfter(bytes);
            ASSERT_GE(fd, 0);
            FileSearchOptions options;
            options.blockSize = 300;
            options.readSize = readSize;
            const FindResult r = FileSearcher("mark", true, options).searchDescriptor(fd);
            ::close(fd);
            const std::string where = "read " + std::to_string(readSize) + ", fails at " +
                                      std::to_string(c.failsAt) + ", planted at " +
                                      std::to_string(c.plantedAt);
            EXPECT_EQ(r.offset, c.expected) << where;
            if (c.expected < 0) {
                EXPECT_EQ(r.failure, FindResult::Failure::Io) << where;
                EXPECT_EQ(r.code, 100) << where;
                EXPECT_EQ(r.systemError, ECONNRESET) << where;
            }
        }
    }
    // The empty pattern is found once the first block is read whole.
    for (const auto& [failsAt, expected] :
         {std::pair{299, qint64(-1)}, std::pair{300, qint64(0)}}) {
        const int fd = failingAfter(QByteArray(failsAt, '.'));
        ASSERT_GE(fd, 0);
        FileSearchOptions options;
        options.blockSize = 300;
        const FindResult r = FileSearcher("", false, options).searchDescriptor(fd);
        ::close(fd);
        EXPECT_EQ(r.offset, expected) << failsAt;
        EXPECT_EQ(r.failed(), expected < 0) << failsAt;
    }
}

TEST(FindTextMapped, MapsRegularFilesFromTheSizeGiven)
{
    TempDir dir;
    const qint64 from = 100000;
    const QString shorter = dir.write(u"shorter.bin"_s, planted(from - 1, "needle", {from - 7}));
    const QString large = dir.write(u"large.bin"_s, planted(from, "needle", {from - 6}));
    struct Case
    {
        QString file;
        qint64 mapFrom;
        bool mapped;
        qint64 expected;
    } const cases[] = {
        {shorter, from, false, from - 7},
        {large, from, true, from - 6},
        {large, -1, false, from - 6},
        {large, 0, true, from - 6},
    };
    for (const Case& c : cases) {
        FileSearchOptions options;
        options.mapFrom = c.mapFrom;
        // A descriptor of a kind not known is mapped once a first read has filled the buffer.
        options.blockSize = 1024;
        options.readSize = 1024;
        bool mapped = false;
        options.whileMapped = [&mapped](int) { mapped = true; };
        EXPECT_EQ(FileSearcher("Needle", true, options).search(c.file).offset, c.expected)
            << c.file.toStdString() << ' ' << c.mapFrom;
        EXPECT_EQ(mapped, c.mapped) << c.file.toStdString() << ' ' << c.mapFrom;
        mapped = false;
        const int fd = ::open(QFile::encodeName(c.file).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(FileSearcher("Needle", true, options).searchDescriptor(fd).offset, c.expected);
        ::close(fd);
        EXPECT_EQ(mapped, c.mapped) << "descriptor " << c.file.toStdString() << ' ' << c.mapFrom;
    }
    // The default maps the files whose reading costs the most.
    EXPECT_EQ(FileSearchOptions().mapFrom, qint64(4) << 20);
}

// A file that another program truncates or rewrites while its map is searched: the search
// never faults, and gives what a search of the file as it then is gives, never an offset it
// found in bytes that went.
TEST(FindTextMapped, AFileChangedWhileMappedGivesTheResultOfItsNewState)
{
    constexpr qint64 MiB = qint64(1) << 20;
    const qint64 size = 5 * MiB + 100; // a last page only partly used
    const QByteArray original = planted(size, "Needle", {5 * MiB + 50});
    struct Case
    {
        const char* name;
        QByteArray pattern;
        std::function<void(int)> change; // on a descriptor open for writing
        qint64 expected;
    };
    const auto rewrite = [](int fd, const QByteArray& bytes) {
        ASSERT_EQ(::ftruncate(fd, 0), 0);
        ASSERT_EQ(::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0), bytes.size());
    };
    const Case cases[] = {
        {"cut before the occurrence", "needle",
         [](int fd) { ASSERT_EQ(::ftruncate(fd, 2 * MiB + 1000), 0); }, -1},
        {"cut to nothing", "needle", [](int fd) { ASSERT_EQ(::ftruncate(fd, 0), 0); }, -1},
        {"cut inside the occurrence", "needle",
         [](int fd) { ASSERT_EQ(::ftruncate(fd, 5 * MiB + 53), 0); }, -1},
        {"rewritten in place, the occurrence moved", "needle",
         [](int fd) {
             ASSERT_EQ(::pwrite(fd, "......", 6, 5 * MiB + 50), 6);
             ASSERT_EQ(::pwrite(fd, "NEEDLE", 6, 1000), 6);
         },
         1000},
        {"cut and written again at its size, the occurrence elsewhere", "needle",
         [&](int fd) { rewrite(fd, planted(size, "needle", {3 * MiB + 7})); }, 3 * MiB + 7},
        {"cut and written again longer", "needle",
         [&](int fd) { rewrite(fd, planted(size + 3 * MiB, "needle", {size + MiB})); }, size + MiB},
        // The rest of the page past a new end reads as zero bytes through a map: no
        // occurrence lies there.
        {"zero bytes sought, cut inside a page", QByteArray(4, '\0'),
         [](int fd) { ASSERT_EQ(::ftruncate(fd, 3 * MiB + 123), 0); }, -1},
        {"unchanged", "needle", [](int) {}, 5 * MiB + 50},
    };
    TempDir dir;
    const QString file = dir.file(u"changing.bin"_s);
    for (const Case& c : cases) {
        writeBytes(file, original);
        FileSearchOptions options;
        options.mapFrom = 0;
        bool mapped = false;
        options.whileMapped = [&](int) {
            mapped = true;
            const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            c.change(fd);
            ::close(fd);
        };
        const FindResult r = FileSearcher(c.pattern, true, options).search(file);
        EXPECT_TRUE(mapped) << c.name;
        EXPECT_FALSE(r.failed()) << c.name;
        EXPECT_EQ(r.offset, c.expected) << c.name;
    }
}

TEST(FindTextMapped, TruncatedAgainAndAgainDuringSearches)
{
    // Another thread cuts the file short and grows it back while it is searched: a search
    // finds the occurrence or, while it is gone, nothing.
    constexpr qint64 MiB = qint64(1) << 20;
    TempDir dir;
    const QString file = dir.write(u"cut.bin"_s, planted(8 * MiB, "needle", {7 * MiB}));
    const QByteArray name = QFile::encodeName(file);
    std::atomic<bool> done{false};
    std::thread cutter([&] {
        const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
        while (fd >= 0 && !done.load()) {
            const bool ok = ::ftruncate(fd, MiB) == 0 && ::ftruncate(fd, 8 * MiB) == 0 &&
                            ::pwrite(fd, "needle", 6, 7 * MiB) == 6;
            if (!ok)
                break;
        }
        if (fd >= 0)
            ::close(fd);
    });
    FileSearchOptions options;
    options.mapFrom = 0;
    for (int i = 0; i < 40; ++i) {
        const FindResult r = FileSearcher("needle", false, options).search(file);
        ASSERT_FALSE(r.failed()) << i;
        ASSERT_TRUE(r.offset == -1 || r.offset == 7 * MiB) << i << ": " << r.offset;
    }
    done = true;
    cutter.join();
    // Once left alone the file is searched through its map as ever.
    EXPECT_EQ(FileSearcher("needle", false, options).search(file).offset, 7 * MiB);
}

TEST(FindTextMappedDeathTest, BusErrorsOutsideTheSearchStillEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Killed by the signal, or ended by a sanitizer that reports it.
    const auto died = [](int status) {
        return (WIFSIGNALED(status) && WTERMSIG(status) == SIGBUS) ||
               (WIFEXITED(status) && WEXITSTATUS(status) != 0);
    };
    TempDir dir;
    const QString file = dir.write(u"f.bin"_s, planted(1 << 16, "needle", {100}));
    const auto searchOnce = [&] {
        FileSearchOptions options;
        options.mapFrom = 0;
        return FileSearcher("needle", false, options).search(file).offset;
    };
    // A map of the program's own whose file was cut short.
    EXPECT_EXIT(
        {
            if (searchOnce() != 100)
                std::_Exit(0);
            const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CLOEXEC);
            auto* bytes =
                static_cast<volatile char*>(::mmap(nullptr, 1 << 16, PROT_READ, MAP_SHARED, fd, 0));
            if (bytes == MAP_FAILED || ::ftruncate(fd, 0) != 0)
                std::_Exit(0);
            (void)bytes[1 << 15];
            std::_Exit(0);
        },
        died, "");
    // A SIGBUS sent by another process.
    EXPECT_EXIT(
        {
            if (searchOnce() != 100)
                std::_Exit(0);
            ::kill(::getpid(), SIGBUS);
            std::_Exit(0);
        },
        died, "");
}

TEST(FindTextConcurrency, SimultaneousSearchesKeepTheirOwnState)
{
    // Different patterns, cases and block counts: a shared buffer, table or counter would
    // mix them up.
    TempDir dir;
    const QString a = dir.write(u"a.bin"_s, planted(600000, "alpha", {550000}));
    const QString b = dir.write(u"b.bin"_s, planted(70000, "BETA-TWO", {64510}));
    const auto run = [](const QString& file, QByteArray pattern, bool ignoreCase, qint64 expected,
                        bool* ok) {
        for (int i = 0; i < 200; ++i)
            *ok = *ok && findTextInFile(pattern, file, ignoreCase).offset == expected;
    };
    bool okA = true;
    bool okB = true;
    std::thread first(run, a, "ALPHA"_ba, true, 550000, &okA);
    std::thread second(run, b, "BETA-TWO"_ba, false, 64510, &okB);
    first.join();
    second.join();
    EXPECT_TRUE(okA);
    EXPECT_TRUE(okB);
}

void expectIoFailure(const FindResult& r, int code, const char* text)
{
    EXPECT_EQ(r.failure, FindResult::Failure::Io);
    EXPECT_EQ(r.offset, -1);
    EXPECT_EQ(r.code, code);
    EXPECT_EQ(r.errorText, QString::fromLatin1(text));
}

TEST(FindTextErrors, MissingFileAndMissingFolder)
{
    TempDir dir;
    expectIoFailure(findTextInFile("x", dir.file(u"missing.ini"_s), false), 2, "File not found");
    // The empty pattern still needs the file.
    expectIoFailure(findTextInFile("", dir.file(u"missing.ini"_s), false), 2, "File not found");
    expectIoFailure(findTextInFile("x", dir.file(u"no/such/folder/a.ini"_s), false), 3,
                    "Path not found");
    // A file used as a folder.
    const QString file = dir.write(u"plain.ini"_s, "x"_ba);
    expectIoFailure(findTextInFile("x", file + u"/a.ini"_s, false), 3, "Path not found");
}

TEST(FindTextErrors, RelativeNamesStartAtTheCurrentFolder)
{
    TempDir dir;
    dir.write(u"here.ini"_s, "[A]\nx=1\n"_ba);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const FindResult found = findTextInFile("x=1", u"here.ini"_s, false);
    const FindResult missing = findTextInFile("x=1", u"gone.ini"_s, false);
    const FindResult noFolder = findTextInFile("x=1", u"gone/here.ini"_s, false);
    QDir::setCurrent(previous);
    EXPECT_EQ(found.offset, 4);
    expectIoFailure(missing, 2, "File not found");
    expectIoFailure(noFolder, 3, "Path not found");
}

TEST(FindTextErrors, FolderGivenAsTheFileIsAccessDenied)
{
    // Opening a folder read-only works on Linux; reading it fails with EISDIR.
    TempDir dir;
    expectIoFailure(findTextInFile("x", dir.path(), false), 5, "File access denied");
}

TEST(FindTextErrors, AFifoOrADeviceIsRefusedAtOnceAsAFolderIs)
{
    // Opening a FIFO waits for a writer, and a device like /dev/zero never ends: neither may
    // hold up a search.
    TempDir dir;
    const QString fifo = dir.file(u"pipe.ini"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = dir.file(u"zero.ini"_s);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, device));
    const struct
    {
        QString path;
        const char* reason;
    } cases[] = {
        {fifo, "Not a regular file (a FIFO)"},
        {device, "Not a regular file (a character device)"},
        {u"/dev/zero"_s, "Not a regular file (a character device)"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.toStdString());
        std::atomic<bool> stop{false};
        FileSearcher searcher("needle", false);
        auto search = std::async(std::launch::async, [&] { return searcher.search(path, &stop); });
        const bool atOnce = search.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        if (!atOnce) {
            // Free a search that hangs before failing: a writer ends the FIFO's wait, the stop
            // ends the device's reads.
            stop = true;
            const int writer =
                ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
        }
        const FindResult r = search.get();
        EXPECT_TRUE(atOnce);
        expectIoFailure(r, 5, reason);
    }
}

TEST(FindTextErrors, FileWithoutReadPermissionIsAccessDenied)
{
    TempDir dir;
    const QString file = dir.write(u"locked.ini"_s, "x"_ba);
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
    if (::geteuid() != 0) {
        expectIoFailure(findTextInFile("x", file, false), 5, "File access denied");
        return;
    }
    // Root reads any file: the search runs in a child process that has become the
    // unprivileged user "nobody", in a folder anyone may enter.
    ASSERT_TRUE(QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ExeGroup | QFileDevice::ExeOther));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const FindResult r = findTextInFile("x", file, false);
        ::_exit(r.code == 5 && r.errorText == u"File access denied"_s && r.offset == -1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another result, 2: could not become nobody";
}

TEST(FindTextErrors, ReadErrorIsADiskReadError)
{
    // Reading a process's memory at address 0, which is never mapped, fails with EIO.
    const FindResult r = findTextInFile("x", u"/proc/self/mem"_s, false);
    expectIoFailure(r, 100, "Disk read error");
    EXPECT_EQ(r.systemError, EIO);
}

TEST(FindTextErrors, TooManyOpenFiles)
{
    TempDir dir;
    const QString file = dir.write(u"a.ini"_s, "x"_ba);
    // The lowest free descriptor as the limit: the next open fails with EMFILE.
    const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowest, 0);
    ::close(lowest);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = rlim_t(lowest);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    const FindResult r = findTextInFile("x", file, false);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    expectIoFailure(r, 4, "Too many open files");
}

TEST(FindTextErrors, NoBufferMeansNotEnoughMemoryAndTheFileIsNotTouched)
{
    TempDir dir;
    // A missing file would be an I/O failure if it were opened.
    const FindResult r = findTextInFile("x", dir.file(u"missing.ini"_s), false, 0);
    EXPECT_EQ(r.failure, FindResult::Failure::NoMemory);
    EXPECT_EQ(r.offset, -1);
    EXPECT_EQ(findFailureMessage(u"a.ini"_s, r), u"Not enough memory to perform search."_s);
}

TEST(FindFailureMessage, NamesTheFileInUpperCase)
{
    TempDir dir;
    const QString name = dir.file(u"Mixed Case.Ini"_s);
    const FindResult r = findTextInFile("x", name, true);
    EXPECT_EQ(findFailureMessage(name, r),
              u"Cannot scan "_s + name.toUpper() + u".\nFile not found."_s);
    EXPECT_EQ(findFailureMessage(u"dir/sub/Caf\u00e9.ini"_s, r),
              u"Cannot scan DIR/SUB/CAF\u00c9.INI.\nFile not found."_s);
    EXPECT_TRUE(findFailureMessage(name, FindResult{}).isEmpty());
}

TEST(FindFailureMessage, ErrorTextsByCode)
{
    const std::pair<int, const char*> table[] = {
        {2, "File not found"},
        {3, "Path not found"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {6, "Invalid file handle"},
        {12, "Invalid file access code"},
        {15, "Invalid drive"},
        {100, "Disk read error"},
        {101, "Disk write error"},
        {102, "File not assigned"},
        {103, "File not open"},
        {0, ""},
        {1, ""},
        {7, ""},
        {104, ""},
        {UnmappedIoError + ENOMEM, ""},
    };
    for (const auto& [code, text] : table)
        EXPECT_EQ(ioErrorText(code), QString::fromLatin1(text)) << code;

    // An unknown code leaves the second line with its full stop only.
    FindResult unknown;
    unknown.failure = FindResult::Failure::Io;
    unknown.code = UnmappedIoError + ENOMEM;
    EXPECT_EQ(findFailureMessage(u"a.ini"_s, unknown), u"Cannot scan A.INI.\n."_s);
}

// A folder of files of every kind the multi-file search meets, listed in an order where a
// slow file comes first: files that match (at various offsets, in various cases), files
// that do not, an empty file, a missing file, a folder, a path through a file, a file in a
// folder that is gone, and a large file that matches only at its end.
struct MixedFolder
{
    TempDir dir;
    QStringList files;

    MixedFolder()
    {
        files << dir.write(u"big.ini"_s, planted(3 << 20, "MARGIN", {(3 << 20) - 6}));
        for (int i = 0; i < 120; ++i) {
            const QString name = u"f%1.ini"_s.arg(i);
            switch (i % 6) {
            case 0:
                files << dir.write(name, planted(200 + 37 * i, "Margin", {17 * i}));
                break;
            case 1:
                files << dir.write(name, planted(100 + i, "margi", {i}));
                break;
            case 2:
                files << dir.write(name, QByteArray());
                break;
            case 3:
                files << dir.file(u"missing%1.ini"_s.arg(i));
                break;
            case 4:
                files << dir.write(name, planted(70000, "mARGIN", {64512 - 3}));
                break;
            default:
                files << dir.path();
                break;
            }
        }
        files << files[1] + u"/a.ini"_s;
        QDir(dir.path()).mkdir(u"gone"_s);
        files << dir.write(u"gone/a.ini"_s, "margin"_ba);
        QDir(dir.file(u"gone"_s)).removeRecursively();
        files << files[1];
    }
};

TEST(ParallelSearch, GivesTheSequentialResultsInListOrder)
{
    const MixedFolder folder;
    std::vector<FindResult> sequential;
    for (const QString& file : folder.files)
        sequential.push_back(findTextInFile("margin", file, true));
    // The fixture holds every kind of result.
    const auto count = [&](auto what) {
        return std::count_if(sequential.begin(), sequential.end(), what);
    };
    EXPECT_GT(count([](const FindResult& r) { return r.found(); }), 20);
    EXPECT_GT(count([](const FindResult& r) { return !r.found() && !r.failed(); }), 20);
    EXPECT_GT(count([](const FindResult& r) { return r.code == 2; }), 10);
    EXPECT_GT(count([](const FindResult& r) { return r.code == 3; }), 1);
    EXPECT_GT(count([](const FindResult& r) { return r.code == 5; }), 10);

    for (const int threads : {1, 2, 3, 8, 0}) {
        EXPECT_EQ(findTextInFiles("margin", folder.files, true, threads), sequential) << threads;
        qsizetype expectedIndex = 0;
        const bool completed = findTextInFiles(
            "margin", folder.files, true,
            [&](qsizetype i, const FindResult& r) {
                EXPECT_EQ(i, expectedIndex);
                EXPECT_EQ(r, sequential[size_t(i)]) << i;
                ++expectedIndex;
                return true;
            },
            {}, std::chrono::milliseconds(100), threads);
        EXPECT_TRUE(completed);
        EXPECT_EQ(expectedIndex, folder.files.size());
    }
}

TEST(ParallelSearch, ReturningFalseCancelsTheRest)
{
    const MixedFolder folder;
    QList<qsizetype> seen;
    const bool completed =
        findTextInFiles("margin", folder.files, true, [&](qsizetype i, const FindResult&) {
            seen << i;
            return i < 5;
        });
    EXPECT_FALSE(completed);
    EXPECT_EQ(seen, (QList<qsizetype>{0, 1, 2, 3, 4, 5}));

    // Cancelling from keepAlive: the very first call ends the search.
    seen.clear();
    const bool kept = findTextInFiles(
        "margin", folder.files, true,
        [&](qsizetype i, const FindResult&) {
            seen << i;
            return true;
        },
        [] { return false; }, std::chrono::milliseconds(0));
    EXPECT_FALSE(kept);
    EXPECT_TRUE(seen.isEmpty());

    EXPECT_TRUE(findTextInFiles("margin", QStringList(), true,
                                [](qsizetype, const FindResult&) { return false; }));
}

TEST(ParallelSearch, KeepAliveRunsWhileAFileHoldsUpTheOnesAfterIt)
{
    // Opening a file that another holds a write lease on waits until the lease ends: the
    // second file is not done until keepAlive ends it, while the workers finish the files after
    // it. Their results still wait their turn.
    TempDir dir;
    const QString slow = dir.write(u"slow.ini"_s, "..needle"_ba);
    // The lease's holder is told by SIGIO, whose default would end the test.
    const auto oldHandler = std::signal(SIGIO, SIG_IGN);
    const int lease = ::open(QFile::encodeName(slow).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lease, 0);
    ASSERT_EQ(::fcntl(lease, F_SETLEASE, F_WRLCK), 0) << std::strerror(errno);
    const QStringList files = {dir.write(u"a.ini"_s, "x=needle"_ba), slow,
                               dir.write(u"b.ini"_s, "needle"_ba), dir.write(u"c.ini"_s, "x"_ba)};
    QStringList events;
    bool written = false;
    const bool completed = findTextInFiles(
        "needle", files, false,
        [&](qsizetype i, const FindResult& r) {
            events << u"result %1 at %2"_s.arg(i).arg(r.offset);
            return true;
        },
        [&] {
            if (!written && !events.isEmpty()) {
                events << u"keepAlive"_s;
                written = ::fcntl(lease, F_SETLEASE, F_UNLCK) == 0;
            }
            return true;
        },
        std::chrono::milliseconds(20), 2);
    ::close(lease);
    std::signal(SIGIO, oldHandler);
    EXPECT_TRUE(completed);
    EXPECT_EQ(events, (QStringList{u"result 0 at 2"_s, u"keepAlive"_s, u"result 1 at 2"_s,
                                   u"result 2 at 0"_s, u"result 3 at -1"_s}));
}

TEST(ParallelSearch, NotifiesWhenTheNextResultIsReady)
{
    // What a window needs to wait without blocking: it takes what next() hands out at once
    // each time it is notified, and is notified again whenever more is ready.
    const MixedFolder folder;
    std::mutex mutex;
    std::condition_variable woken;
    int notifications = 0;
    ParallelFileSearch search("margin", folder.files, true, 3, [&] {
        const std::lock_guard lock(mutex);
        ++notifications;
        woken.notify_one();
    });
    qsizetype handedOut = 0;
    int seenNotifications = 0;
    while (handedOut < folder.files.size()) {
        // A result without a notification after it would leave this wait to time out.
        {
            std::unique_lock lock(mutex);
            ASSERT_TRUE(woken.wait_for(lock, std::chrono::seconds(30), [&] {
                return notifications > seenNotifications;
            })) << handedOut;
            seenNotifications = notifications;
        }
        while (std::optional<ParallelFileSearch::Item> item =
                   search.next(std::chrono::milliseconds(0)))
            EXPECT_EQ(item->index, handedOut++);
    }
    EXPECT_TRUE(search.atEnd());
    EXPECT_EQ(handedOut, folder.files.size());
    EXPECT_FALSE(search.next(std::chrono::milliseconds(0)));
}

} // namespace

namespace {

// A path search's reports as "path result" lines, and the folders it could not read.
QStringList searchedPaths(const QStringList& paths, int threads, int stopAfter = -1,
                          QStringList* unreadable = nullptr)
{
    QStringList seen;
    findTextInPaths(
        "needle", paths, true,
        [&](const QString& path, const FindResult& r) {
            seen << path + u' ' +
                        (r.failed() ? u"failed %1"_s.arg(r.code) : QString::number(r.offset));
            return seen.size() != stopAfter;
        },
        [&](const QString& folder, const QString&) {
            if (unreadable)
                *unreadable << folder;
        },
        threads);
    return seen;
}

TEST(PathSearch, FilesAsGivenAndFoldersWalkedInPathOrder)
{
    TempDir dir;
    const QString top = dir.file(u"top"_s);
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"top/sub/closed"_s));
    for (int i = 0; i < 150; ++i)
        dir.write(u"top/f%1.ini"_s.arg(i, 3, 10, QChar(u'0')), planted(100 + i, "Needle", {i}));
    dir.write(u"top/sub/deep.ini"_s, planted(5000, "NEEDLE", {4000}));
    dir.write(u"top/sub.txt"_s, "no");
    dir.write(u"top/sub/closed/hidden.ini"_s, "needle");
    const QString lone = dir.write(u"lone.ini"_s, "a needle");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.file(u"top/sub/closed"_s)).constData(), 0), 0);
    // The files as filesUnder lists them, each with what a search of it alone gives.
    const QStringList paths{lone, top, dir.file(u"missing.ini"_s), lone};
    const test::PlainUser plain(dir.path());
    QStringList expected;
    for (const QString& file : filesUnder(paths)) {
        const FindResult r = findTextInFile("needle", file, true);
        expected << file + u' ' +
                        (r.failed() ? u"failed %1"_s.arg(r.code) : QString::number(r.offset));
    }
    ASSERT_EQ(expected.size(), 155);
    EXPECT_EQ(expected[1], top + u"/f000.ini 0"_s);
    EXPECT_EQ(expected[152], dir.file(u"top/sub/deep.ini 4000"_s));
    EXPECT_EQ(expected[153], dir.file(u"missing.ini failed 2"_s));
    for (const int threads : {1, 3, 0}) {
        QStringList unreadable;
        EXPECT_EQ(searchedPaths(paths, threads, -1, &unreadable), expected) << threads;
        EXPECT_EQ(unreadable, QStringList{dir.file(u"top/sub/closed"_s)}) << threads;
    }
    // Returning false ends the search there.
    EXPECT_EQ(searchedPaths(paths, 2, 3), expected.mid(0, 3));
}

} // namespace
