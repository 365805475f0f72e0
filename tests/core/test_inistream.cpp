// Reads that stream a file: the parsed document's answers, block boundaries anywhere, only as
// much read as the answer needs.

#include "core/inidocument.h"
#include "core/inistream.h"
#include "core/sectionscan.h"
#include "support/testing.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <random>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

// What the parsed document answers, to compare the streams with.
struct Answers
{
    // No value means that the key or its section is missing. A key with nothing after the "=" has
    // an empty value instead.
    std::optional<QString> value;
    // Kept apart from the keys, since a section can be there and list none.
    bool sectionFound = false;
    QStringList keys; // "key=value"
    QStringList sectionLines;

    // Compares all members, so one added later is checked without further work. PrintTo has to be
    // extended by hand to show it.
    friend bool operator==(const Answers&, const Answers&) = default;
};

// googletest finds this function by the type's namespace and calls it when a comparison fails. A
// value is printed in quotes and a missing one as none, so the two cannot be mixed up.
void PrintTo(const Answers& a, std::ostream* os)
{
    *os << "value " << (a.value ? '"' + a.value->toStdString() + '"' : std::string("none"))
        << ", section " << (a.sectionFound ? "found" : "missing") << ", keys {"
        << a.keys.join(u" | "_s).toStdString() << "}, section lines {"
        << a.sectionLines.join(u" | "_s).toStdString() << '}';
}

// Asks one loaded document for everything, so the three answers come from the same bytes.
Answers parsed(const QString& file, const QString& section, const QString& key)
{
    IniDocument document;
    EXPECT_TRUE(IniDocument::load(file, document));
    Answers a;
    a.value = document.value(section, key);
    a.sectionFound = document.forEachKey(
        section, [&](const QString& k, const QString& v) { a.keys << k + u'=' + v; });
    a.sectionLines = scanSections(document.buffer()).sectionLines;
    return a;
}

// Three separate streams over the same file, each with the given block size. The section lines do
// not depend on the section or key asked for.
Answers streamed(const QString& file, const QString& section, const QString& key,
                 qsizetype blockSize)
{
    IniStreamOptions options;
    options.blockSize = blockSize;
    Answers a;
    EXPECT_TRUE(streamValue(file, section, key, a.value, options));
    EXPECT_TRUE(streamSectionKeys(
        file, section, [&](const QString& k, const QString& v) { a.keys << k + u'=' + v; },
        &a.sectionFound, options));
    EXPECT_TRUE(streamSectionLines(
        file, [&](const QString& line) { a.sectionLines << line; }, options));
    return a;
}

// The value and keys are written out by hand, so the parsed document is checked as well and a
// mistake it shares with the streams still shows.
struct StreamCase
{
    const char* name;
    QByteArray bytes;
    QString section;
    QString key;
    std::optional<QString> value; // what get answers
    QStringList keys;             // what section lists
};

// The parsed answers are first held against the row, then the streams against the parsed answers.
// Blocks of one byte put a boundary inside every CRLF, every UTF-8 sequence and the byte order
// mark.
TEST(IniStream, AnswersAsTheParsedFileAtEveryBlockSize)
{
    // With "k=" and its break the line has 3003 bytes, so it runs over more than 46 blocks of 64
    // but fits into one of 4096.
    const QByteArray longValue(3000, 'v');
    const StreamCase cases[] = {
        {"plain",
         "[A]\r\nk=1\r\n[B]\r\nk=2\r\nx= \"q\" \r\n",
         u"b"_s,
         u"X"_s,
         u"q"_s,
         {u"k=2"_s, u"x=q"_s}},
        {"first section and key of each name",
         "[S]\nk=1\n[s]\nk=2\n[S]\nK=3\nk=4\n",
         u" S "_s,
         u"k"_s,
         u"1"_s,
         {u"k=1"_s}},
        {"repeated key, letter case and blanks",
         "[S]\n Key =a\nKEY=b\nk2=\n",
         u"S"_s,
         u"key"_s,
         u"a"_s,
         {u"Key=a"_s, u"k2="_s}},
        {"header after blanks, CR breaks",
         "x\r  \t[S] c\r k = v \r[T]\rk=w",
         u"S"_s,
         u"k"_s,
         u"v"_s,
         {u"k=v"_s}},
        {"no section", "[A]\nk=1\n", u"B"_s, u"k"_s, std::nullopt, {}},
        {"no key", "[A]\nk=1\n[B]\nk=2", u"A"_s, u"q"_s, std::nullopt, {u"k=1"_s}},
        {"key in the last line without a break",
         "[A]\nj=0\nk=last",
         u"A"_s,
         u"k"_s,
         u"last"_s,
         {u"j=0"_s, u"k=last"_s}},
        {"comments, blank keys, lines without =",
         "[A]\n;k=1\n =2\nk\nk=3\n",
         u"A"_s,
         u"k"_s,
         u"3"_s,
         {u"k=3"_s}},
        {"byte order mark", "\xEF\xBB\xBF[A]\nk=1\n", u"A"_s, u"k"_s, u"1"_s, {u"k=1"_s}},
        {"a line longer than many blocks",
         "[A]\nk=" + longValue + "\nj=1\n",
         u"A"_s,
         u"j"_s,
         u"1"_s,
         {u"k="_s + QString::fromLatin1(longValue), u"j=1"_s}},
        {"UTF-8 names and values",
         "[Caf\xC3\xA9]\nn\xC3\xA4me=gr\xC3\xBC\xC3\x9F\n",
         u"CAFÉ"_s,
         u"NÄME"_s,
         u"grüß"_s,
         {u"näme=grüß"_s}},
        // One byte that is not UTF-8 at the very end makes the whole file Latin-1.
        {"Latin-1 for a byte far behind the answer",
         "[Caf\xC3\xA9]\nk=\xC3\xA9\n" + QByteArray(2000, ';') + "\n\xE9\n",
         u"CafÃ©"_s,
         u"k"_s,
         u"Ã©"_s,
         {u"k=Ã©"_s}},
        // A sign that folds to an ASCII letter matches it, as the parsed file compares.
        {"Kelvin sign", "[\xE2\x84\xAA]\nk=1\n", u"k"_s, u"k"_s, u"1"_s, {u"k=1"_s}},
        {"empty file", "", u"A"_s, u"k"_s, std::nullopt, {}},
    };
    TempDir dir;
    const QString file = dir.file(u"f.ini"_s);
    for (const StreamCase& c : cases) {
        writeBytes(file, c.bytes);
        const Answers expected = parsed(file, c.section, c.key);
        EXPECT_EQ(expected.value, c.value) << c.name;
        EXPECT_EQ(expected.keys, c.keys) << c.name;
        for (const qsizetype block : {1, 2, 3, 7, 64, 4096}) {
            EXPECT_EQ(streamed(file, c.section, c.key, block), expected)
                << c.name << ", blocks of " << block;
        }
    }
}

// Block sizes of 1, 3 and 5 bytes cut through the two- and four-byte units. U+1F600 is a surrogate
// pair in UTF-16, so its halves can fall into different blocks too.
TEST(IniStream, WideFilesAreConvertedAsTheyAreRead)
{
    const QString text = u"[Grüße]\r\nk=wert \U0001F600\r\n[B]\r\nk=2\r\n"_s;
    TempDir dir;
    const QString file = dir.file(u"wide.ini"_s);
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE,
                                QStringConverter::Utf32LE, QStringConverter::Utf32BE}) {
        // A new encoder for each encoding, as the byte order mark is written only at the start of
        // its output. The mark is what tells the reader the encoding.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        writeBytes(file, encoder.encode(text));
        const Answers expected = parsed(file, u"grüße"_s, u"K"_s);
        ASSERT_EQ(expected.value, u"wert \U0001F600"_s) << int(encoding);
        for (const qsizetype block : {1, 3, 5, 4096})
            EXPECT_EQ(streamed(file, u"grüße"_s, u"K"_s, block), expected) << int(encoding);
    }
}

TEST(IniStream, AgreesWithTheParsedFileOnRandomFiles)
{
    // Few names, so that sections and keys repeat in every case; every kind of break, blanks,
    // quotes, comments, and now and then a letter that is not ASCII.
    const char* const names[] = {"a", "A", " a ", "b", "\xC3\xA4", "\xC3\x84", "k\xC3\xA4", ""};
    const char* const breaks[] = {"\n", "\r\n", "\r"};
    // The seed is fixed, so a failing round comes back on the next run.
    std::mt19937 random(20240611u);
    // Gives 0 to n - 1. The numbers passed below for names and breaks must match the lengths of
    // those arrays, 8 and 3.
    const auto pick = [&](int n) {
        return int(std::uniform_int_distribution<int>(0, n - 1)(random));
    };
    TempDir dir;
    const QString file = dir.file(u"random.ini"_s);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = pick(8) == 0 ? "\xEF\xBB\xBF"_ba : QByteArray();
        // Counts down from at most 29, so the line numbered 1 is the last one.
        for (int line = pick(30); line > 0; --line) {
            switch (pick(6)) {
            case 0:
                // Up to two blanks before the bracket, and in one case of four no closing bracket.
                bytes += QByteArray(pick(3), ' ') + '[' + names[pick(8)] + (pick(4) ? "]" : "");
                break;
            case 1:
                bytes += pick(2) ? ";c=1" : "";
                break;
            default:
                // The line number goes into the value, so a wrong choice among repeated keys shows
                // as a different value. One line in eight lacks its "=".
                bytes += QByteArray(names[pick(8)]) + (pick(8) ? "=" : "") +
                         (pick(4) ? "v" + QByteArray::number(line) : " \"\" ");
                break;
            }
            // Only the last line can go without a break, in one case of ten.
            if (pick(10) || line > 1)
                bytes += breaks[pick(3)];
        }
        if (pick(6) == 0)
            bytes += "\n\xE9"; // not UTF-8: the file is Latin-1
        writeBytes(file, bytes);
        const QString section = QString::fromUtf8(names[pick(8)]);
        const QString key = QString::fromUtf8(names[pick(8)]);
        const Answers expected = parsed(file, section, key);
        // Stops at the first mismatch and prints the bytes percent-encoded, so that the file can
        // be rebuilt from the message.
        for (const qsizetype block : {1, 5, 64})
            ASSERT_EQ(streamed(file, section, key, block), expected)
                << "round " << round << ", blocks of " << block << ", bytes "
                << bytes.toPercentEncoding().toStdString();
    }
}

// Bytes this process has read from files so far.
qint64 bytesRead()
{
    // Linux counts here, as rchar, the bytes handed over by read calls, also those served from the
    // page cache. Reading this file adds a little to the count itself, which the limits below
    // leave room for.
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

TEST(IniStream, ReadsOnlyAsFarAsTheAnswerNeeds)
{
    TempDir dir;
    // Plain ASCII reads the same as UTF-8 and as Latin-1. With an é in the answer, a byte far
    // behind it could still change the text, as the Latin-1 case above shows, and a short read
    // would not be enough.
    QByteArray bytes = "[First]\nk=1\nj=2\n[Second]\nk=3\n";
    // Fills up to 8 MiB, eight times the 1 MiB the early answers may read.
    while (bytes.size() < (8 << 20))
        bytes += "[Later]\nk=some value that fills the file\n";
    bytes += "[Last]\nk=4\n";
    const QString file = dir.write(u"big.ini"_s, bytes);
    const struct
    {
        const char* name;
        QString section, key;
        std::optional<QString> value;
        // The last section may cost the file's size and 1 MiB more, about 9 MiB, so reading the
        // file twice would fail.
        qint64 atMost; // bytes read
    } cases[] = {
        {"a key of the first section", u"first"_s, u"j"_s, u"2"_s, 1 << 20},
        {"a key missing from the second section", u"second"_s, u"x"_s, std::nullopt, 1 << 20},
        {"the last section, read to the end", u"last"_s, u"k"_s, u"4"_s,
         qint64(bytes.size()) + (1 << 20)},
    };
    for (const auto& c : cases) {
        const qint64 before = bytesRead();
        // Without this a counter that cannot be read would give -1 both times, and the difference
        // of 0 would meet every limit.
        ASSERT_GE(before, 0);
        std::optional<QString> value;
        EXPECT_TRUE(streamValue(file, c.section, c.key, value)) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_LE(bytesRead() - before, c.atMost) << c.name;
    }
    // A section's keys end at the next header.
    const qint64 before = bytesRead();
    QStringList keys;
    EXPECT_TRUE(
        streamSectionKeys(file, u"First"_s, [&](const QString& k, const QString&) { keys << k; }));
    EXPECT_EQ(keys, (QStringList{u"k"_s, u"j"_s}));
    EXPECT_LE(bytesRead() - before, 1 << 20);
}

TEST(IniStream, FilesAreOpenedAsTheParsedFileOpensThem)
{
    TempDir dir;
    // Starts with a value, so the check below proves that a missing file clears it. The flag
    // further down starts as true for the same reason.
    std::optional<QString> value = u"stale"_s;
    // Missing: empty, and no error.
    EXPECT_TRUE(streamValue(dir.file(u"missing.ini"_s), u"A"_s, u"k"_s, value));
    EXPECT_EQ(value, std::nullopt);
    bool found = true;
    EXPECT_TRUE(streamSectionKeys(
        dir.file(u"missing.ini"_s), u"A"_s, [](const QString&, const QString&) {}, &found));
    EXPECT_FALSE(found);
    // A folder is refused with the reason readFileWhole gives.
    QByteArray ignored;
    // The reason is taken from readFileWhole and not written out here, so the streams are held to
    // the same message whatever its wording.
    const Status whole = readFileWhole(dir.path(), ignored);
    ASSERT_FALSE(whole);
    EXPECT_EQ(streamValue(dir.path(), u"A"_s, u"k"_s, value).message(), whole.message());
    EXPECT_EQ(streamSectionLines(dir.path(), [](const QString&) {}).message(), whole.message());
}

} // namespace
