/*
 * Builds a RecentFiles from a list of paths for each case, applies at most one change and compares
 * the whole of entries() with the expected list. The result has four places whatever went in, with
 * empty strings for the free ones at the end, so the expected lists spell those out too. Position
 * carries meaning: the path used last stands at place 0.
 */
#include "core/recentfiles.h"
#include "support/testing.h"

#include <gtest/gtest.h>

using namespace karven;

namespace {

const QString A = QStringLiteral("/x/a.ini");
const QString B = QStringLiteral("/x/b.ini");
const QString C = QStringLiteral("/x/c.ini");
const QString D = QStringLiteral("/x/d.ini");
const QString E = QStringLiteral("/x/e.ini");
const QString Free;

TEST(RecentFiles, StartsWithFourFreePlaces)
{
    // QStringList(4) is a list of four empty strings, so a new object already shows all its
    // places.
    EXPECT_EQ(RecentFiles().entries(), QStringList(4));
    EXPECT_EQ(RecentFiles({A}).entries(), (QStringList{A, Free, Free, Free}));
    EXPECT_EQ(RecentFiles({A, B, C, D, E}).entries(), (QStringList{A, B, C, D}));
    // Index 4 is one past the last place and reads as an empty string.
    EXPECT_EQ(RecentFiles({A}).entry(4), Free);
}

TEST(RecentFiles, UpdatePutsThePathFirstAndKeepsNoOtherCopy)
{
    const struct
    {
        const char* name;
        QStringList before;
        QString path;
        QStringList after;
    } cases[] = {
        {"entry 0", {A, B, C, D}, A, {A, B, C, D}},
        {"entry 1", {A, B, C, D}, B, {B, A, C, D}},
        {"entry 2", {A, B, C, D}, C, {C, A, B, D}},
        {"entry 3", {A, B, C, D}, D, {D, A, B, C}},
        {"a new file drops entry 3", {A, B, C, D}, E, {E, A, B, C}},
        {"into free places", {A, Free, Free, Free}, B, {B, A, Free, Free}},
        {"into an empty list", {}, A, {A, Free, Free, Free}},
        {"letter case makes another file", {A, B, C, D}, A.toUpper(), {A.toUpper(), A, B, C}},
        {"every copy goes", {A, B, A, C}, A, {A, B, C, Free}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecentFiles files(c.before);
        // For {A, B, A, C} and A, both old copies go before A is put in front, which leaves one
        // place free.
        files.update(c.path);
        EXPECT_EQ(files.entries(), c.after);
    }
}

TEST(RecentFiles, RemoveTakesThePathOutAndFillsTheEnd)
{
    const struct
    {
        const char* name;
        QStringList before;
        QString path;
        QStringList after;
    } cases[] = {
        {"entry 0", {A, B, C, D}, A, {B, C, D, Free}},
        {"entry 1", {A, B, C, D}, B, {A, C, D, Free}},
        {"entry 3", {A, B, C, D}, D, {A, B, C, Free}},
        {"not in the list", {A, B, C, D}, E, {A, B, C, D}},
        {"letter case differs", {A, B, C, D}, B.toUpper(), {A, B, C, D}},
        {"every copy goes", {A, B, A, Free}, A, {B, Free, Free, Free}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecentFiles files(c.before);
        // Paths behind the removed one move up: taking A out of {A, B, A, Free} leaves B at place
        // 0 and three free places.
        files.remove(c.path);
        EXPECT_EQ(files.entries(), c.after);
    }
}

} // namespace
