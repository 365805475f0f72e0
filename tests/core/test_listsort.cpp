// The sorted lists' order made from keys: listLessThan's order, equal lines in their own.

#include "core/listsort.h"
#include "core/sectionscan.h"
#include "support/testing.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

using namespace karven;
using namespace Qt::Literals::StringLiterals;

namespace {

// The lines' numbers as a stable sort by listLessThan orders them.
std::vector<int> expectedOrder(const QStringList& lines)
{
    std::vector<int> order(size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return listLessThan(lines[a], lines[b]); });
    return order;
}

ListSorter sorterOf(const QStringList& lines, std::vector<QByteArray>& bytes)
{
    ListSorter sorter;
    bytes.clear();
    bytes.reserve(size_t(lines.size()));
    for (const QString& line : lines) {
        const bool ascii =
            std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii) {
            bytes.push_back(line.toLatin1());
            sorter.addAscii(bytes.back());
        } else {
            sorter.addText(line);
        }
    }
    return sorter;
}

TEST(ListSorter, OrdersAsTheSortedListsDo)
{
    const QStringList cases[] = {
        {},
        {u"[b]"_s},
        {u"[Section2]"_s, u"[section10]"_s, u"[SECTION1]"_s, u"[Section1]"_s},
        // Prefixes of each other, an ASCII zero byte, the characters around the letters.
        {u"ab"_s, u"a"_s, QString(u"ab\0"_s), u"AB"_s, u"a_"_s, u"a["_s, u"a@"_s, u"a`"_s},
        // Other characters: accented letters, a sign that folds to an ASCII letter.
        {u"k=2"_s, u"\u212a=1"_s, u"K=0"_s, u"äb"_s, u"Äa"_s, u"zz"_s, u"éa"_s},
        // A long common start, then the lines differ past the first eight bytes after it.
        {u"[common start of every line 00000001-b]"_s, u"[COMMON START OF EVERY LINE 00000001-a]"_s,
         u"[common start of every line 0000000"_s},
        // Eight bytes and more after the shared start, with the characters around the letters.
        {u"[s]@AZ[`az{1"_s, u"[s]`az{@AZ[2"_s, u"[s]AZ@[az`{3"_s, u"[s]az`{AZ@[4"_s,
         u"[s]{[`@zaZA5"_s, u"[s]@AZ[`az{0"_s, u"[S]@az[`AZ{1"_s},
    };
    for (const QStringList& lines : cases) {
        std::vector<QByteArray> bytes;
        ListSorter sorter = sorterOf(lines, bytes);
        EXPECT_EQ(sorter.order(), expectedOrder(lines)) << lines.join(u" | "_s).toStdString();
        EXPECT_EQ(sorter.isSorted(), std::is_sorted(lines.begin(), lines.end(), listLessThan))
            << lines.join(u" | "_s).toStdString();
    }
}

TEST(ListSorter, AgreesWithAStableSortOnRandomLists)
{
    std::mt19937 random(424242u);
    const auto pick = [&](int n) {
        return int(std::uniform_int_distribution<int>(0, n - 1)(random));
    };
    const QString alphabet = u"aAbBzZ_[]=09 \u00e4\u00c4\u212a"_s;
    for (int round = 0; round < 400; ++round) {
        QStringList lines;
        const QString start = pick(2) ? u"[Section"_s : QString();
        for (int n = pick(60); n > 0; --n) {
            QString line = start;
            for (int k = pick(14); k > 0; --k)
                line += alphabet[pick(round % 3 == 0 ? 13 : int(alphabet.size()))];
            lines << line;
            if (pick(6) == 0)
                lines << line.toUpper();
        }
        std::vector<QByteArray> bytes;
        ListSorter sorter = sorterOf(lines, bytes);
        ASSERT_EQ(sorter.order(), expectedOrder(lines)) << round;
        std::vector<int> sortedOrder = expectedOrder(lines);
        QStringList sorted;
        for (const int i : sortedOrder)
            sorted << lines[i];
        const ListSorter again = sorterOf(sorted, bytes);
        ASSERT_TRUE(again.isSorted()) << round;
    }
}

TEST(ListSorter, OrdersManyLinesOfOneKey)
{
    // Far more lines tie on their first eight bytes after the shared start than a few, the rest
    // differing, some equal, some in another case; with keys that differ in few bits and, with
    // the last lines, in most.
    std::mt19937 random(7u);
    QStringList lines;
    for (int i = 0; i < 200; ++i) {
        const QString line = u"Key%1=a lo%2g value %3"_s.arg(random() % 3)
                                 .arg(u"oOxz"_s[random() % 4])
                                 .arg(random() % 40);
        lines << line;
        if (i % 7 == 0)
            lines << line.toUpper();
    }
    lines << u"Kex"_s << u"Kez=1"_s;
    for (const QStringList& more : {QStringList(), {u"Ke~~~~~~~~"_s, u"Ke!!!!!!!!"_s, u"Ke0"_s}}) {
        const QStringList all = lines + more;
        std::vector<QByteArray> bytes;
        ListSorter sorter = sorterOf(all, bytes);
        EXPECT_EQ(sorter.order(), expectedOrder(all)) << more.size();
    }
}

} // namespace
