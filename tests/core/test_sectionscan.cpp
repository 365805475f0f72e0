/*
 * Checks how INI text is divided into section lines and line counts, how names, keys and values
 * are cut out of single lines, and how section lines are held in numbered slots. scanSections
 * comes in two forms: one returns the scan of a TextBuffer, the other reads a path into a scan
 * passed in and reports whether that worked. The string helpers work on one line without a scan,
 * so they are tested on plain text.
 */
#include "core/sectionscan.h"
#include "core/textbuffer.h"
#include "support/testing.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace karven;
using karven::test::TempDir;

namespace {

// Nothing is trimmed before the first character is looked at. A blank in front therefore turns a
// header or a comment into a parameter, and a line of one space is a parameter, not a blank line.
TEST(SectionScan, ClassifiesEachLineByItsFirstCharacter)
{
    const struct
    {
        const char* line;
        ScanCounts counts; // parameters, sections, blanks, comments
    } cases[] = {
        {"[Colors]", {0, 1, 0, 0}},
        {"[Open", {0, 1, 0, 0}},
        {"[Trailing] ; a comment", {0, 1, 0, 0}},
        {"[]", {0, 1, 0, 0}},
        {"", {0, 0, 1, 0}},
        {"; a comment", {0, 0, 0, 1}},
        {";", {0, 0, 0, 1}},
        {"key=value", {1, 0, 0, 0}},
        {"  [Indented]", {1, 0, 0, 0}},
        {"\t[Tabbed]", {1, 0, 0, 0}},
        {" ", {1, 0, 0, 0}},
        {"  ; indented comment", {1, 0, 0, 0}},
        {"# hash", {1, 0, 0, 0}},
        {"text without equals", {1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The added line break makes the "" case a line of its own. It also shows that a break at
        // the end of the text starts no further blank line, which would raise the blank count by
        // one.
        const SectionScan scan = scanSections(TextBuffer(QByteArray(c.line) + "\n"));
        EXPECT_EQ(scan.counts, c.counts) << '"' << c.line << '"';
        EXPECT_EQ(scan.sectionLines.size(), c.counts.sections) << c.line;
    }
}

TEST(SectionScan, KeepsSectionLinesAsReadWhateverTheLineBreaks)
{
    // The text mixes CRLF, LF and a lone CR, and its last line has no break. The three parameters
    // are "k=v", the indented "  [D]" and "last=1".
    const SectionScan scan =
        scanSections(TextBuffer("[A]\r\nk=v\r\n\r\n[B] ; note\n;c\r[C\n  [D]\nlast=1"));

    EXPECT_EQ(scan.sectionLines, (QStringList{QStringLiteral("[A]"), QStringLiteral("[B] ; note"),
                                              QStringLiteral("[C")}));
    EXPECT_EQ(scan.counts, (ScanCounts{3, 3, 1, 1}));
}

TEST(SectionScan, FromAFile)
{
    TempDir dir;
    // One scan takes all three reads, so the empty result for the missing file also shows that the
    // lines and counts of the first read are replaced.
    SectionScan scan;

    ASSERT_TRUE(scanSections(karven::test::fixture(QStringLiteral("crlf.ini")), scan));
    EXPECT_EQ(scan.sectionLines, (QStringList{QStringLiteral("[Colors]"), QStringLiteral("[Fonts]"),
                                              QStringLiteral("[Empty]")}));
    EXPECT_EQ(scan.counts, (ScanCounts{4, 3, 1, 1}));

    // A missing file scans as empty.
    ASSERT_TRUE(scanSections(dir.file(QStringLiteral("missing.ini")), scan));
    EXPECT_EQ(scan.sectionLines, QStringList());
    EXPECT_EQ(scan.counts, ScanCounts());

    // A folder cannot be read.
    EXPECT_FALSE(scanSections(dir.path(), scan));
    EXPECT_EQ(scan.counts, ScanCounts());
}

// A second opening bracket is plain text, so "[a[b]" gives "a[b". Without a closing bracket the
// name runs to the end of the line, and blanks inside the brackets stay.
TEST(SectionScan, SectionNameRunsFromTheFirstOpeningToTheFirstClosingBracket)
{
    const struct
    {
        const char* line;
        const char* name;
    } cases[] = {
        {"[Colors]", "Colors"},
        {"[Trailing] ; a comment", "Trailing"},
        {"[Open", "Open"},
        {"[]", ""},
        {"[a]b]", "a"},
        {"[a[b]", "a[b"},
        {"[ Spaced ]", " Spaced "},
        {"[Caf\u00e9]", "Caf\u00e9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sectionNameOfLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.name))
            << c.line;
}

// Later equals signs belong to the value, and neither side is trimmed: "k = v" gives "k " and "
// v". An entry without one is all key, with an empty value.
TEST(SectionScan, KeyAndValueSplitAtTheFirstEquals)
{
    const struct
    {
        const char* entry;
        const char* key;
        const char* value;
    } cases[] = {
        {"Border=12", "Border", "12"},
        {"formula=a=b+c", "formula", "a=b+c"},
        {"url=http://x/?q=1&r=2", "url", "http://x/?q=1&r=2"},
        {"k=", "k", ""},
        {"=v", "", "v"},
        {"noequals", "noequals", ""},
        {"k = v", "k ", " v"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyOfEntry(QString::fromUtf8(c.entry)), QString::fromUtf8(c.key)) << c.entry;
        EXPECT_EQ(valueOfEntry(QString::fromUtf8(c.entry)), QString::fromUtf8(c.value)) << c.entry;
    }
}

// Both ends are included, so with from = 1 the line "[Sn]" belongs in slot n.
QStringList numberedLines(int from, int to)
{
    QStringList lines;
    for (int n = from; n <= to; ++n)
        lines.append(QStringLiteral("[S%1]").arg(n));
    return lines;
}

TEST(SectionTable, HoldsAHundredSlotsNumberedFromOne)
{
    SectionTable table;
    EXPECT_EQ(table.slot(1), QString());

    table.fill(numberedLines(1, 150));

    EXPECT_EQ(table.slot(1), QStringLiteral("[S1]"));
    EXPECT_EQ(table.slot(100), QStringLiteral("[S100]"));
    // Nothing outside the slots is kept.
    EXPECT_EQ(table.slot(101), QString());
    EXPECT_EQ(table.slot(0), QString());
    EXPECT_EQ(table.slot(-1), QString());
    // A store outside 1 to 100 is ignored, which the empty reads below confirm.
    table.store(0, QStringLiteral("[zero]"));
    table.store(101, QStringLiteral("[past]"));
    EXPECT_EQ(table.slot(0), QString());
    EXPECT_EQ(table.slot(101), QString());
    table.store(100, QStringLiteral("[last]"));
    EXPECT_EQ(table.slot(100), QStringLiteral("[last]"));
}

TEST(SectionTable, ShorterFillLeavesTheHigherSlots)
{
    SectionTable table;
    table.fill(numberedLines(1, 5));

    // Two lines overwrite slots 1 and 2 only, so 3 to 5 still hold what the first fill put there.
    table.fill({QStringLiteral("[New1]"), QStringLiteral("[New2]")});

    EXPECT_EQ(table.slot(1), QStringLiteral("[New1]"));
    EXPECT_EQ(table.slot(2), QStringLiteral("[New2]"));
    EXPECT_EQ(table.slot(3), QStringLiteral("[S3]"));
    EXPECT_EQ(table.slot(5), QStringLiteral("[S5]"));
    EXPECT_EQ(table.slot(6), QString());

    // An empty list writes no slot, so it does not clear the table.
    table.fill({});
    EXPECT_EQ(table.slot(1), QStringLiteral("[New1]"));
}

} // namespace
