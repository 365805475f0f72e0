/*
 * Checks two related questions about a value: what its opposite is, and whether it is a plain
 * switch word. toggledValue is the looser one, since it judges some values by their first letter,
 * while isSwitchWord wants the whole word; "Tahoma" and "nope" therefore toggle but are no switch
 * words.
 */
#include "core/toggle.h"
#include "support/testing.h"

#include <gtest/gtest.h>

using namespace karven;

namespace {

TEST(Toggle, GivesTheOppositeOfATwoStateValue)
{
    // A single letter gives a single letter and a longer word gives a full word, spelled in one
    // fixed way whatever the case of the input: "oN" gives "Off". On, off, 0 and 1 must match
    // whole, so "one" and "offset" have no opposite.
    const struct
    {
        const char* value;
        const char* result; // nullptr: no rule applies
    } cases[] = {
        {"true", "False"},
        {"True", "False"},
        {"TRUE", "False"},
        {"tx", "False"},
        {"t", "F"},
        {"T", "F"},
        {"false", "True"},
        {"FALSE", "True"},
        {"f", "T"},
        {"F", "T"},
        {"yes", "No"},
        {"Yep", "No"},
        {"y", "N"},
        {"no", "Yes"},
        {"nope", "Yes"},
        {"n", "Y"},
        {"N", "Y"},
        {"on", "Off"},
        {"ON", "Off"},
        {"oN", "Off"},
        {"Off", "On"},
        {"OFF", "On"},
        {"0", "1"},
        {"1", "0"},
        // Whatever starts with T counts as true, a name included.
        {"Tahoma", "False"},
        // Neither a word nor a whole match.
        {"01", nullptr},
        {"10", nullptr},
        {"2", nullptr},
        {"", nullptr},
        {"offset", nullptr},
        {"one", nullptr},
        {" true", nullptr},
        {"-1", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> result = toggledValue(QString::fromUtf8(c.value));
        if (c.result) {
            EXPECT_EQ(result, QString::fromUtf8(c.result)) << '"' << c.value << '"';
        } else {
            EXPECT_EQ(result, std::nullopt) << '"' << c.value << '"';
        }
    }
}

TEST(Toggle, ResultToggledAgainGivesTheWordBack)
{
    // The words are spelled as toggledValue returns them; "TRUE" would come back as "True".
    for (const char* value :
         {"True", "False", "Yes", "No", "On", "Off", "T", "F", "Y", "N", "1", "0"}) {
        // With no result, the empty string takes its place; it has no opposite either, so the next
        // check fails.
        const QString once = toggledValue(QString::fromUtf8(value)).value_or(QString());
        EXPECT_EQ(toggledValue(once), QString::fromUtf8(value)) << value;
    }
}

TEST(Toggle, SwitchWordsAreTheTwelveWordsInAnyCase)
{
    for (const char* word :
         {"ON", "OFF", "TRUE", "FALSE", "YES",   "NO",  "1",  "0", "T", "F", "Y",
          "N",  "on",  "Off",  "true",  "fAlSe", "yes", "no", "t", "f", "y", "n"})
        EXPECT_TRUE(isSwitchWord(QString::fromUtf8(word))) << word;
    for (const char* other : {"01", "10", "Tahoma", "", "2", "tru", " true", "yes ", "nope", "-1"})
        EXPECT_FALSE(isSwitchWord(QString::fromUtf8(other))) << '"' << other << '"';
}

} // namespace
