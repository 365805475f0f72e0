/*
 * Checks how a list of names is turned into one comma-terminated text and back, and how that text
 * is kept in a settings file. The first test needs no file; the second writes through a
 * ProfileFile and reads the result back.
 */
#include "core/picklist.h"
#include "support/testing.h"

#include <gtest/gtest.h>

using namespace karven;
using karven::test::TempDir;

namespace {

TEST(PickList, StoredAsNamesEachFollowedByAComma)
{
    // The closing comma may be missing, and a doubled one gives an empty name. Empty text falls
    // back to the designed items, while a lone comma is a list of one empty name.
    const struct
    {
        const char* stored;
        QStringList items;
    } cases[] = {
        {"gedit,kate,", {QStringLiteral("gedit"), QStringLiteral("kate")}},
        {"gedit,kate", {QStringLiteral("gedit"), QStringLiteral("kate")}},
        {"gedit,,kate,", {QStringLiteral("gedit"), QString(), QStringLiteral("kate")}},
        {",", {QString()}},
        {"", PickList::designedItems()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PickList::itemsFromText(QString::fromLatin1(c.stored)), c.items) << c.stored;
    EXPECT_EQ(PickList::textFromItems({QStringLiteral("gedit"), QStringLiteral("kate")}),
              QStringLiteral("gedit,kate,"));
}

TEST(PickList, KeptWholeUnderToolsEditor)
{
    TempDir dir;
    const QString path = dir.write(QStringLiteral("KARVEN.INI"), "[Tools]\nPath=/usr/bin\n");
    ProfileFile settings(path);
    EXPECT_EQ(PickList::read(settings), PickList::designedItems());
    // Far past 255 characters, and nothing of it cut.
    QStringList items;
    // Ten names of 27 characters and thirty of 28, each with its comma, make 1150 characters.
    for (int n = 0; n < 40; ++n)
        items.append(QStringLiteral("/opt/tools/program-number-%1").arg(n));
    ASSERT_TRUE(PickList::write(settings, items));
    EXPECT_EQ(PickList::read(settings), items);
    EXPECT_TRUE(settings.readString(QStringLiteral("Tools"), QStringLiteral("Editor"), QString())
                    .endsWith(QStringLiteral("program-number-39,")));
    // Writing Editor must leave the other key of the section alone.
    EXPECT_EQ(settings.readString(QStringLiteral("Tools"), QStringLiteral("Path"), QString()),
              QStringLiteral("/usr/bin"));
}

} // namespace
