#include "core/inidocument.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace karven;

namespace {

// A document asked again and again (its later lookups go through an index of the names)
// answers as a fresh one does (whose first lookups walk the headers), for names repeated in
// other letter cases, with blanks, empty, and beyond ASCII, in UTF-8 and Latin-1 files.
TEST(SectionLookup, ARepeatedLookupAnswersAsAFreshOne)
{
    static const char* const headers[] = {"[A]",        "  [b]",      "[a]", "[]",   "[ C ] ; note",
                                          "[\xc3\xa9]", "[\xc3\x89]", "[B",  "x[D]", "[d]"};
    static const char* const names[] = {"A", "a",        "b",        "B", "",  "C",
                                        "c", "\xc3\xa9", "\xc3\x89", "D", "d", "missing"};
    for (quint32 seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        QByteArray bytes;
        for (int n = random.bounded(12); n > 0; --n) {
            bytes += headers[random.bounded(10)];
            bytes += "\nk=" + QByteArray::number(n) + "\n";
        }
        if (random.bounded(2) == 0)
            bytes.replace("\xc3\xa9", "\xe9").replace("\xc3\x89", "\xc9");
        const IniDocument reused{TextBuffer(bytes)};
        for (int ask = 0; ask < 30; ++ask) {
            const QString name = QString::fromUtf8(names[random.bounded(12)]);
            const IniDocument fresh{TextBuffer(bytes)};
            ASSERT_EQ(reused.hasSection(name), fresh.hasSection(name)) << name.toStdString();
            ASSERT_EQ(reused.readSection(name), IniDocument{TextBuffer(bytes)}.readSection(name))
                << name.toStdString();
        }
        ASSERT_EQ(reused.sectionCount(), IniDocument{TextBuffer(bytes)}.sectionCount());
    }
}

} // namespace
