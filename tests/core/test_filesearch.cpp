#include "core/filesearch.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace karven;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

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
    const FindResult r =
        findTextInFile(c.pattern, dir.write(QStringLiteral("f.bin"), c.file), c.ignoreCase);
    EXPECT_EQ(r.failure, FindResult::Failure::None);
    EXPECT_EQ(r.offset, c.expected);
}

const QByteArray Long300 = QByteArray(255, 'k') + QByteArray(45, 'z');

INSTANTIATE_TEST_SUITE_P(
    Cases, FindText,
    ::testing::Values(
        SearchCase{"at the start", "Border=12\n", "Border", false, 0},
        SearchCase{"at the very end", "[Colors]\nBorder=12", "=12", false, 15},
        SearchCase{"the first of several", "xxabyyabzzab", "ab", false, 2},
        SearchCase{"absent", "[Colors]\nBorder=12\n", "Shadow", false, -1},
        SearchCase{"file shorter than the pattern", "Bord", "Border", false, -1},
        SearchCase{"empty file", "", "x", false, -1},
        SearchCase{"empty pattern", "abc", "", false, 0},
        SearchCase{"empty pattern, empty file", "", "", true, 0},
        SearchCase{"one-byte pattern", "[A]\nk=v\n", "=", false, 5},
        SearchCase{"one-byte pattern, absent", "[A]\nk=v\n", "#", false, -1},
        SearchCase{"one-byte pattern, ignoring case", "[a]\nk=v\n", "K", true, 4},
        // A last byte that also occurs earlier gets a short shift; a wrong table skips past.
        SearchCase{"repeated last byte", "abcbcbcabcb", "bcab", false, 5},
        SearchCase{"self-overlapping pattern", "aaaaaab", "aaab", false, 3},
        SearchCase{"mismatch before the last byte", "abcXbcdabcd", "abcd", false, 7},
        SearchCase{"case differs, exact", "ABC aBc abc", "abc", false, 8},
        SearchCase{"ignoring case finds ABC", "xx ABC", "abc", true, 3},
        SearchCase{"ignoring case finds aBc", "xx aBc", "abc", true, 3},
        SearchCase{"ignoring case folds the pattern too", "xx abc", "ABC", true, 3},
        SearchCase{"ignoring case over the whole alphabet", "<ABCDEFGHIJKLMNOPQRSTUVWXYZ>",
                   "abcdefghijklmnopqrstuvwxyz", true, 1},
        // The neighbours of the letters are no letters: folding by a bit mask breaks these.
        SearchCase{"[ is not {", "[x[", "{x{", true, -1},
        SearchCase{"@ is not `", "@x", "`x", true, -1},
        SearchCase{"Latin-1 accented capital is not the small one", "caf\xc9", "caf\xe9", true, -1},
        SearchCase{"UTF-8 accented capital is not the small one", "caf\xc3\x89", "caf\xc3\xa9",
                   true, -1},
        SearchCase{"bytes above 127 match themselves", "x caf\xc3\xa9", "CAF\xc3\xa9", true, 2},
        SearchCase{"zero bytes", QByteArray("a\0b\0\0c", 6), QByteArray("\0\0c", 3), false, 3},
        // Only the first 255 bytes of a pattern count.
        SearchCase{"long pattern cut to 255 bytes", "x" + QByteArray(255, 'k') + "y", Long300,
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
    // Full blocks overlap by the pattern's length: block k starts at k * (B - m).
    constexpr qsizetype B = SearchBlockSize;
    const QByteArray pattern = "Needle";
    const qsizetype m = pattern.size();
    const qsizetype second = B - m; // where the second block starts
    TempDir dir;
    for (const qsizetype at : {B - m, B - m + 1, B - 2, B - 1, B, second + B - m, second + B - 2,
                               second + B - 1, 3 * B}) {
        const QString file = dir.write(QStringLiteral("f.bin"), planted(4 * B, pattern, {at}));
        EXPECT_EQ(findTextInFile(pattern, file, false).offset, at) << at;
        EXPECT_EQ(findTextInFile("nEEDLE", file, true).offset, at) << at;
    }
    // The first occurrence wins over a later one in the same or the next block.
    const QString twice =
        dir.write(QStringLiteral("f.bin"), planted(3 * B, pattern, {B - 2, B + 100}));
    EXPECT_EQ(findTextInFile(pattern, twice, false).offset, B - 2);
}

TEST(FindTextBlocks, FilesOfExactlyOneBlockAndAroundIt)
{
    constexpr qsizetype B = SearchBlockSize;
    TempDir dir;
    for (const qsizetype size : {B - 1, B, B + 1}) {
        const QString file = dir.write(QStringLiteral("f.bin"), planted(size, "END", {size - 3}));
        EXPECT_EQ(findTextInFile("END", file, false).offset, size - 3) << size;
        EXPECT_EQ(findTextInFile("ENDX", file, false).offset, -1) << size;
    }
}

TEST(FindTextBlocks, OffsetsBeyondTwoGibibytes)
{
    // A sparse file: the holes read as zero bytes and take no disk space.
    TempDir dir;
    const QString file = dir.file(QStringLiteral("sparse.bin"));
    const qint64 at = (qint64(1) << 31) + 12345;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.seek(at));
        ASSERT_EQ(f.write("Needle\n"), 7);
    }
    EXPECT_EQ(findTextInFile("needle", file, true).offset, at);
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
    // test the folding, the others its limits.
    const QByteArray alphabet = QByteArray("abAB{[`@\xe1\xc1 ", 11) + '\0';
    std::mt19937 random(20240501);
    const auto pick = [&](qsizetype n) {
        return qsizetype(std::uniform_int_distribution<qsizetype>(0, n - 1)(random));
    };
    // Small blocks put many boundaries into small files; the larger ones also run the
    // scan's side-by-side lanes, which need long blocks.
    const qsizetype blockSizes[] = {256, 300, 1024, 8192, SearchBlockSize};
    TempDir dir;
    const QString file = dir.file(QStringLiteral("random.bin"));
    for (int round = 0; round < 3000; ++round) {
        const qsizetype blockSize = blockSizes[pick(std::size(blockSizes))];
        const qsizetype size = pick(3 * blockSize);
        QByteArray data(size, '\0');
        // Mostly one byte value with some others: long shifts and rare candidates, as in
        // text; now and then uniform bytes from the small alphabet.
        const bool uniform = pick(4) == 0;
        for (char& c : data)
            c = uniform || pick(8) == 0 ? alphabet[pick(alphabet.size())] : ' ';
        QByteArray pattern;
        const qsizetype m = 1 + pick(pick(10) == 0 ? 40 : 8);
        for (qsizetype i = 0; i < m; ++i)
            pattern += alphabet[pick(alphabet.size())];
        // Plant up to three copies, some with the case of their letters changed.
        for (int k = pick(4); k > 0 && size >= m; --k) {
            QByteArray copy = pattern;
            if (pick(2) == 0) {
                for (char& c : copy) {
                    if (c == 'a' || c == 'b')
                        c = char(c - 0x20);
                }
            }
            data.replace(pick(size - m + 1), m, copy);
        }
        writeBytes(file, data);
        const bool ignoreCase = pick(2) == 0;
        const FindResult r = findTextInFile(pattern, file, ignoreCase, blockSize);
        ASSERT_EQ(r.offset, referenceSearch(data, pattern, ignoreCase))
            << "round " << round << ", block " << blockSize << ", size " << size
            << ", pattern length " << m << (ignoreCase ? ", ignoring case" : "");
    }
}

TEST(FindTextConcurrency, SimultaneousSearchesKeepTheirOwnState)
{
    // Different patterns, cases and block counts: a shared buffer, table or counter would
    // mix them up.
    TempDir dir;
    const QString a = dir.write(QStringLiteral("a.bin"), planted(200000, "alpha", {150000}));
    const QString b = dir.write(QStringLiteral("b.bin"), planted(70000, "BETA-TWO", {64510}));
    const auto run = [](const QString& file, QByteArray pattern, bool ignoreCase, qint64 expected,
                        bool* ok) {
        for (int i = 0; i < 200; ++i)
            *ok = *ok && findTextInFile(pattern, file, ignoreCase).offset == expected;
    };
    bool okA = true;
    bool okB = true;
    std::thread first(run, a, QByteArray("ALPHA"), true, 150000, &okA);
    std::thread second(run, b, QByteArray("BETA-TWO"), false, 64510, &okB);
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
    expectIoFailure(findTextInFile("x", dir.file(QStringLiteral("missing.ini")), false), 2,
                    "File not found");
    // The empty pattern still needs the file.
    expectIoFailure(findTextInFile("", dir.file(QStringLiteral("missing.ini")), false), 2,
                    "File not found");
    expectIoFailure(findTextInFile("x", dir.file(QStringLiteral("no/such/folder/a.ini")), false), 3,
                    "Path not found");
    // A file used as a folder.
    const QString file = dir.write(QStringLiteral("plain.ini"), "x");
    expectIoFailure(findTextInFile("x", file + QStringLiteral("/a.ini"), false), 3,
                    "Path not found");
}

TEST(FindTextErrors, RelativeNamesStartAtTheCurrentFolder)
{
    TempDir dir;
    dir.write(QStringLiteral("here.ini"), "[A]\nx=1\n");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const FindResult found = findTextInFile("x=1", QStringLiteral("here.ini"), false);
    const FindResult missing = findTextInFile("x=1", QStringLiteral("gone.ini"), false);
    const FindResult noFolder = findTextInFile("x=1", QStringLiteral("gone/here.ini"), false);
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

TEST(FindTextErrors, FileWithoutReadPermissionIsAccessDenied)
{
    TempDir dir;
    // Root reads any file; a plain user does not.
    const karven::test::PlainUser plainUser(dir.path());
    const QString file = dir.write(QStringLiteral("locked.ini"), "x");
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
    expectIoFailure(findTextInFile("x", file, false), 5, "File access denied");
}

TEST(FindTextErrors, ReadErrorIsADiskReadError)
{
    // Reading a process's memory at address 0, which is never mapped, fails with EIO.
    const FindResult r = findTextInFile("x", QStringLiteral("/proc/self/mem"), false);
    expectIoFailure(r, 100, "Disk read error");
    EXPECT_EQ(r.systemError, EIO);
}

TEST(FindTextErrors, TooManyOpenFiles)
{
    TempDir dir;
    const QString file = dir.write(QStringLiteral("a.ini"), "x");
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
    const FindResult r = findTextInFile("x", dir.file(QStringLiteral("missing.ini")), false, 0);
    EXPECT_EQ(r.failure, FindResult::Failure::NoMemory);
    EXPECT_EQ(r.offset, -1);
    EXPECT_EQ(findFailureMessage(QStringLiteral("a.ini"), r),
              QStringLiteral("Not enough memory to perform search."));
}

TEST(FindFailureMessage, NamesTheFileInUpperCase)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("Mixed Case.Ini"));
    const FindResult r = findTextInFile("x", name, true);
    EXPECT_EQ(findFailureMessage(name, r), QStringLiteral("Cannot scan ") + name.toUpper() +
                                               QStringLiteral(".\nFile not found."));
    EXPECT_EQ(findFailureMessage(QStringLiteral("dir/sub/Caf\u00e9.ini"), r),
              QStringLiteral("Cannot scan DIR/SUB/CAF\u00c9.INI.\nFile not found."));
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
    EXPECT_EQ(findFailureMessage(QStringLiteral("a.ini"), unknown),
              QStringLiteral("Cannot scan A.INI.\n."));
}

} // namespace
