#include "commands/documentlines.h"
#include "commands/liststate.h"
#include "core/inidocument.h"
#include "core/sectionscan.h"
#include "support/testing.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace karven;

namespace {

std::shared_ptr<const IniDocument> documentOf(const QByteArray& bytes)
{
    return std::make_shared<const IniDocument>(TextBuffer(bytes));
}

// A random file of the shapes the lists must read as the rules do: blanks around names and
// values, quotes, repeated keys and sections in other letter cases, empty values, lines that
// are no keys, non-ASCII names, every kind of line break.
QByteArray randomFile(QRandomGenerator& random)
{
    static const char* const keys[] = {"a",   "A", " b ", "b",        "Clé",
                                       "clé", "z", "Z ",  "long key", "Y"};
    static const char* const values[] = {"1", "", " 2 ", "\"\"", "'q'", "\"x y\"", "v=w", "é", " "};
    static const char* const breaks[] = {"\n", "\r\n", "\r"};
    static const char* const sections[] = {"[S]", "[s]", "  [T]", "[U] ; note", "[é]", "[]"};
    const char* lineBreak = breaks[random.bounded(3)];
    QByteArray bytes;
    for (int n = random.bounded(40); n > 0; --n) {
        switch (random.bounded(6)) {
        case 0:
            bytes += sections[random.bounded(6)];
            break;
        case 1:
            bytes += "; a comment";
            break;
        case 2:
            bytes += "no equals";
            break;
        default:
            bytes += QByteArray(keys[random.bounded(10)]) + '=' + values[random.bounded(9)];
        }
        bytes += lineBreak;
    }
    return bytes;
}

TEST(DocumentLines, SectionKeysAreTheLinesOfTheSectionsValues)
{
    for (quint32 seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        QByteArray bytes = randomFile(random);
        if (random.bounded(3) == 0)
            bytes.replace("\xc3\xa9", "\xe9"); // Latin-1
        const auto document = documentOf(bytes);
        for (const QString& section : {u"S"_s, u"T"_s, u"U"_s, u"\u00e9"_s, u""_s, u"none"_s}) {
            const QStringList expected = sectionValueLines(document->readSection(section));
            ListState list;
            list.setSource(std::make_shared<SectionKeys>(document, section));
            ASSERT_EQ(list.lines(), expected) << section.toStdString();
            // Sorted, the order of the same lines as strings.
            ListState strings;
            strings.setSorted(true);
            strings.setLines(expected);
            list.setSorted(true);
            ASSERT_EQ(list.lines(), strings.lines()) << section.toStdString();
        }
    }
}

TEST(DocumentLines, SectionLinesAreTheLoadScansLines)
{
    for (quint32 seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        QByteArray bytes = randomFile(random);
        if (random.bounded(3) == 0)
            bytes.replace("\xc3\xa9", "\xe9");
        const auto document = documentOf(bytes);
        const SectionScan scan = scanSections(document->buffer());
        ScanCounts counts;
        const auto lines = SectionLines::scan(document, &counts);
        EXPECT_EQ(counts, scan.counts);
        ListState list;
        list.setSource(lines);
        ASSERT_EQ(list.lines(), scan.sectionLines);
        ListState strings;
        strings.setSorted(true);
        strings.setLines(scan.sectionLines);
        list.setSorted(true);
        ASSERT_EQ(list.lines(), strings.lines());
    }
}

// After a write of a key the section lines are found again in the bytes written without a
// scan: the same lines as a scan finds, or none when a scan must tell.
TEST(DocumentLines, SectionLinesFollowAWriteOfAKey)
{
    int rebased = 0;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        const auto before = documentOf(randomFile(random));
        static const char* const sections[] = {"S", "T", "new"};
        static const char* const values[] = {"", "x", "a much longer value", "[v]"};
        IniDocument::Splice splice;
        if (!before->writeSplice(QString::fromUtf8(sections[random.bounded(3)]),
                                 u"k%1"_s.arg(random.bounded(3)),
                                 QString::fromUtf8(values[random.bounded(4)]), splice))
            continue;
        QByteArray bytes = before->buffer().data();
        bytes.replace(splice.from, splice.to - splice.from, splice.insert);
        const auto after = documentOf(bytes);
        const auto lines = SectionLines::scan(before)->rebasedOnto(after);
        if (!lines)
            continue;
        ++rebased;
        ListState list;
        list.setSource(lines);
        ASSERT_EQ(list.lines(), scanSections(after->buffer()).sectionLines);
    }
    EXPECT_GT(rebased, 50); // most writes are found again without a scan
}

// After a write of a key's value the parameter list takes the new value (or loses the key) in
// place: the same list, sorted or not, as the section read again.
TEST(DocumentLines, SectionKeysFollowAWriteOfAValue)
{
    int rebased = 0;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        const auto before = documentOf(randomFile(random));
        static const char* const keys[] = {"a", "b", "z", "Y", "new"};
        static const char* const values[] = {"", "x", "a much longer value", "\"q\""};
        const QString key = QString::fromUtf8(keys[random.bounded(5)]);
        IniDocument::Splice splice;
        if (!before->writeSplice(u"S"_s, key, QString::fromUtf8(values[random.bounded(4)]), splice))
            continue;
        QByteArray bytes = before->buffer().data();
        bytes.replace(splice.from, splice.to - splice.from, splice.insert);
        const auto after = documentOf(bytes);
        for (const bool sorted : {false, true}) {
            ListState list;
            list.setSorted(sorted);
            const auto keysBefore = std::make_shared<SectionKeys>(before, u"S"_s);
            list.setSource(keysBefore);
            int changed = -1;
            bool removed = false;
            auto keysAfter = keysBefore->rebasedOnto(after, &changed, &removed);
            if (!keysAfter)
                continue;
            ++rebased;
            list.replaceSource(std::move(keysAfter), removed ? -1 : changed,
                               removed ? changed : -1);
            ListState fresh;
            fresh.setSorted(sorted);
            fresh.setSource(std::make_shared<SectionKeys>(after, u"S"_s));
            ASSERT_EQ(list.lines(), fresh.lines()) << sorted;
        }
    }
    EXPECT_GT(rebased, 50);
}

// A write that adds a line after a last line without a break is no new value of that line,
// though its bytes follow it: the list is read again and shows the added key.
TEST(DocumentLines, SectionKeysTakeNoAddedLineForANewValue)
{
    struct Case
    {
        const char* file;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"[S]\na=1", "new", "x"},
        {"[S]\r\na=1\r\nb=2", "c", "3"},
        {"[S]\ra=1", "b", "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto before = documentOf(c.file);
        IniDocument::Splice splice;
        ASSERT_TRUE(before->writeSplice(u"S"_s, QString::fromUtf8(c.key),
                                        QString::fromUtf8(c.value), splice));
        QByteArray bytes = before->buffer().data();
        bytes.replace(splice.from, splice.to - splice.from, splice.insert);
        const auto after = documentOf(bytes);
        const auto keysBefore = std::make_shared<SectionKeys>(before, u"S"_s);
        int changed = -1;
        bool removed = false;
        auto keysAfter = keysBefore->rebasedOnto(after, &changed, &removed);
        ListState list;
        list.setSource(keysBefore);
        if (keysAfter)
            list.replaceSource(std::move(keysAfter), removed ? -1 : changed,
                               removed ? changed : -1);
        else
            list.setSource(std::make_shared<SectionKeys>(after, u"S"_s));
        EXPECT_EQ(list.lines(), sectionValueLines(after->readSection(u"S"_s)));
    }
}

// A list over a source acts as the same list of strings: selection, sorting on and off,
// a line added.
TEST(DocumentLines, AListOverASourceActsAsOneOfStrings)
{
    const auto lines = SectionLines::scan(documentOf("[b]\n[C]\n[a]\n[B]\n"));
    ListState list;
    list.setSource(lines);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.line(1), u"[C]"_s);
    EXPECT_EQ(list.indexOf(u"[a]"_s), 2);
    list.setCurrent(2);
    list.setSorted(true);
    EXPECT_EQ(list.lines(), (QStringList{u"[a]"_s, u"[b]"_s, u"[B]"_s, u"[C]"_s}));
    EXPECT_EQ(list.currentLine(), u"[a]"_s);
    list.setSorted(false); // keeps the order
    EXPECT_EQ(list.line(3), u"[C]"_s);
    list.setSorted(true);
    EXPECT_EQ(list.addLine(u"[AA]"_s), 1);
    EXPECT_FALSE(list.hasSource());
    EXPECT_EQ(list.lines(), (QStringList{u"[a]"_s, u"[AA]"_s, u"[b]"_s, u"[B]"_s, u"[C]"_s}));
}

} // namespace
