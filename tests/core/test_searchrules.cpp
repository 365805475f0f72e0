// When a list entry matches a search pattern.

#include "core/searchrules.h"
#include "support/testing.h"

#include <gtest/gtest.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;

namespace {

// The typed text may stand anywhere in the entry, and a partial match must not hide a later one:
// AB is found in aab at index 1. Empty typed text matches nothing. "{" and "[" lie as far apart as
// "z" and "Z", so folding beyond z would wrongly pair them.
TEST(EntryMatches, UpperCasesATooZOfTheEntryUnlessTheCaseCounts)
{
    const struct
    {
        QString entry, typed;
        bool caseSensitive;
        bool matches;
    } cases[] = {
        {u"Key=Value"_s, u"value"_s, false, true},
        {u"Key=Value"_s, u"value"_s, true, false},
        {u"Key=Value"_s, u"Value"_s, true, true},
        {u"[Section]"_s, u"n]"_s, false, true},
        {u"ab"_s, u"abc"_s, false, false},
        {u"aab"_s, u"AB"_s, false, true},
        {u"x"_s, u""_s, false, false},
        // Only a to z: other letters match only themselves.
        {u"café"_s, u"CAFÉ"_s, false, false},
        {u"xCAFé"_s, u"café"_s, false, true},
        {u"straße"_s, u"STRASSE"_s, false, false},
        {u"{`@["_s, u"[`@{"_s, false, false},
        {u"a{b"_s, u"A{B"_s, false, true},
    };
    for (const auto& c : cases) {
        // The pattern and the match get the same case flag, as the pattern is prepared for one way
        // of comparing.
        EXPECT_EQ(entryMatches(c.entry, searchPattern(c.typed, c.caseSensitive), c.caseSensitive),
                  c.matches)
            << c.entry.toStdString() << " / " << c.typed.toStdString();
    }
}

} // namespace
