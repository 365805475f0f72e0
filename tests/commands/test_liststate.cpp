/*
 * Checks how ListState merges the values of a section into a list of "key=value" lines. The
 * expected result comes from fixed cases and from referenceMerge, a slow but plain version of the
 * same rule. The fixed cases test both, and the random test then relies on the reference for lists
 * too varied to write out. The other tests look at what the lines alone do not show: the selection
 * and the change signals.
 */
#include "commands/liststate.h"
#include "core/sectionscan.h"
#include "support/testing.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace karven;

namespace {

// The merge as the rule states it, key by key, each step on the list the one before left.
QStringList referenceMerge(QStringList lines, bool sorted, const QList<KeyValue>& values)
{
    // Gives the first row with the key, ignoring letter case, or -1. It searches afresh for each
    // value because removals and insertions shift the rows.
    auto rowOf = [&](const QString& key) {
        for (int row = 0; row < lines.size(); ++row) {
            if (keyOfEntry(lines[row]).compare(key, Qt::CaseInsensitive) == 0)
                return row;
        }
        return -1;
    };
    for (const KeyValue& kv : values) {
        const int row = rowOf(kv.key);
        // Emptiness is tested before anything is added, so an unknown key with an empty value is
        // ignored and does not become "key=".
        if (kv.value.isEmpty()) {
            if (row >= 0)
                lines.removeAt(row);
        } else if (row >= 0) {
            // The whole line is replaced, so the key takes the section's spelling: "A=2" merged
            // with a and 9 becomes "a=9" in the same row.
            lines[row] = kv.key + u'=' + kv.value;
        } else if (sorted) {
            // upper_bound needs the lines to be in listLessThan order already. With a=1 and z=1,
            // m=2 goes to row 1, and B=3 then takes row 1 and pushes it to row 2.
            const QString line = kv.key + u'=' + kv.value;
            lines.insert(std::upper_bound(lines.begin(), lines.end(), line, listLessThan) -
                             lines.begin(),
                         line);
        } else {
            lines.append(kv.key + u'=' + kv.value);
        }
    }
    return lines;
}

TEST(ListStateMerge, ReplacesInPlaceRemovesEmptyValuesAndAddsAtTheEndOrItsSortedPlace)
{
    struct Case
    {
        const char* name;
        bool sorted;
        QStringList before;
        QList<KeyValue> values;
        QStringList after;
    };
    const QList<Case> cases = {
        {"replaced in place, letter case ignored",
         false,
         {u"b=1"_s, u"A=2"_s, u"c=3"_s},
         {{u"a"_s, u"9"_s}},
         {u"b=1"_s, u"a=9"_s, u"c=3"_s}},
        {"an empty value removes the line",
         false,
         {u"b=1"_s, u"A=2"_s},
         {{u"a"_s, QString()}, {u"missing"_s, QString()}},
         {u"b=1"_s}},
        {"unsorted: added at the end in file order",
         false,
         {u"z=1"_s},
         {{u"m"_s, u"2"_s}, {u"a"_s, u"3"_s}},
         {u"z=1"_s, u"m=2"_s, u"a=3"_s}},
        {"sorted: added at the sorted place",
         true,
         {u"a=1"_s, u"z=1"_s},
         {{u"m"_s, u"2"_s}, {u"B"_s, u"3"_s}},
         {u"a=1"_s, u"B=3"_s, u"m=2"_s, u"z=1"_s}},
        {"a value holding =", false, {u"k=1"_s}, {{u"k"_s, u"a=b"_s}}, {u"k=a=b"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListState list;
        list.setSorted(c.sorted);
        list.setLines(c.before);
        list.mergeSectionValues(c.values);
        EXPECT_EQ(list.lines(), c.after);
        // Holding the reference to the same expected lines shows that it can be relied on in the
        // random test.
        EXPECT_EQ(list.lines(), referenceMerge(c.before, c.sorted, c.values));
    }
}

TEST(ListStateMerge, TheSelectionStaysOnItsLine)
{
    for (const int extra : {0, 100}) { // a few changes, and enough for one reset of the list
        SCOPED_TRACE(extra);
        ListState list;
        QStringList lines = {u"a=1"_s, u"b=2"_s, u"c=3"_s, u"d=4"_s};
        for (int n = 0; n < extra; ++n)
            lines.append(u"x%1=1"_s.arg(n));
        list.setLines(lines);
        list.setCurrent(2); // c=3
        QList<KeyValue> values = {{u"a"_s, QString()}, {u"c"_s, u"30"_s}, {u"e"_s, u"5"_s}};
        for (int n = 0; n < extra; ++n)
            values.append({u"x%1"_s.arg(n), QString()});
        list.mergeSectionValues(values);
        // Removing a=1 moves the selected line from row 2 to row 1, so the selection has to follow
        // the line and not the row number.
        EXPECT_EQ(list.currentLine(), u"c=30"_s);
        list.mergeSectionValues({{u"c"_s, QString()}});
        // When the selected line itself is removed, nothing is selected; no neighbour takes its
        // place.
        EXPECT_EQ(list.current(), -1);
    }
}

// Random sections merged into random lists, small and large, sorted and not: the result is
// always the rule's, whichever way the merge takes.
TEST(ListStateMerge, MatchesTheRuleForRandomSections)
{
    for (quint32 seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed repeats the same lists on every run, so the seed in a failure trace is
        // enough to reproduce it.
        QRandomGenerator random(seed);
        // bounded excludes its limit: the lists get at most 5 or 119 draws, and sometimes none, so
        // empty lists and empty sections occur too.
        const int keys = random.bounded(2) ? 6 : 120;
        auto key = [&] {
            QString k = u"k%1"_s.arg(random.bounded(keys));
            return random.bounded(4) == 0 ? k.toUpper() : k;
        };
        QStringList before;
        for (int n = random.bounded(keys); n > 0; --n) {
            const QString k = key();
            bool listed = false;
            for (const QString& line : std::as_const(before))
                listed = listed || keyOfEntry(line).compare(k, Qt::CaseInsensitive) == 0;
            // Keys have to be unique apart from letter case, as the reference changes only the
            // first matching row.
            if (!listed)
                before.append(k + u'=' + QString::number(random.bounded(3)));
        }
        QList<KeyValue> values;
        QStringList taken;
        for (int n = random.bounded(keys); n > 0; --n) {
            const QString k = key();
            if (taken.contains(k, Qt::CaseInsensitive))
                continue; // a section lists each key once
            taken.append(k);
            // About a third of the values are empty and so remove lines. The others lie between 0
            // and 2, so that many equal the old value.
            values.append(
                {k, random.bounded(3) == 0 ? QString() : QString::number(random.bounded(3))});
        }
        const bool sorted = random.bounded(2) == 1;
        ListState list;
        list.setSorted(sorted);
        list.setLines(before);
        list.mergeSectionValues(values);
        // A sorted list has put the lines in order before the merge, so the reference has to start
        // from a sorted copy.
        ASSERT_EQ(list.lines(), referenceMerge(list.isSorted() ? [&] {
            QStringList s = before;
            std::stable_sort(s.begin(), s.end(), listLessThan);
            return s;
        }()
                                                               : before,
                                               sorted, values));
    }
}

// One changed key of a large section changes one row: the view is not reset.
TEST(ListStateMerge, OneChangedKeyChangesOneRow)
{
    ListState list;
    QStringList lines;
    QList<KeyValue> values;
    for (int n = 0; n < 20000; ++n) {
        lines.append(u"key%1=v"_s.arg(n));
        values.append({u"key%1"_s.arg(n), u"v"_s});
    }
    list.setLines(lines);
    // The other 19999 values equal what the list already holds and must not cause a signal.
    values[12345].value = u"new"_s;
    int changed = 0;
    int reset = 0;
    // Connected after setLines, so that filling the list is not counted.
    QObject::connect(&list, &ListState::dataChanged, [&] { ++changed; });
    QObject::connect(&list, &ListState::modelReset, [&] { ++reset; });
    list.mergeSectionValues(values);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(reset, 0);
    EXPECT_EQ(list.line(12345), u"key12345=new"_s);
}

} // namespace
