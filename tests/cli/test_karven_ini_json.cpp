// karven-ini --json: one document per run, parsed back as a script's JSON reader does.

#include "cli/karveniniprocess.h"
#include "support/testing.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using karven::test::jsonOf;
using karven::test::karvenIni;
using karven::test::ProgramRun;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

// A Latin-1 file: its texts come out decoded.
const QByteArray Sample = "[Caf\xE9]\r\nname = \"Caf\xE9 Noir\"\r\nempty=\r\nname=second\r\n"
                          "[ Other ] ; note\r\nk=1\r\n";

class KarvenIniJson : public ::testing::Test
{
protected:
    KarvenIniJson() { dir.write(u"work/a.ini"_s, Sample); }

    QJsonObject json(const QStringList& args, int status = 0, const QByteArray& input = {}) const
    {
        const ProgramRun r =
            karvenIni(dir, QStringList{u"--json"_s, u"--no-log"_s} + args, work, {}, input);
        EXPECT_EQ(r.status, status) << r.err.toStdString();
        return jsonOf(r);
    }

    TempDir dir;
    const QString work = dir.file(u"work"_s);
    const QString ini = dir.file(u"work/a.ini"_s);
};

TEST_F(KarvenIniJson, GetTellsAMissingKeyFromAnEmptyOne)
{
    const struct
    {
        QString key;
        bool found;
        QJsonValue value;
    } cases[] = {
        {u"NAME"_s, true, u"Caf\u00E9 Noir"_s},
        {u"empty"_s, true, u""_s},
        {u"nope"_s, false, QJsonValue::Null},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        // DEFAULT does not stand in for a missing value.
        const QJsonObject o = json({u"get"_s, u"a.ini"_s, u"caf\u00E9"_s, c.key, u"fallback"_s});
        EXPECT_EQ(o, (QJsonObject{{u"file"_s, ini},
                                  {u"section"_s, u"caf\u00E9"_s},
                                  {u"key"_s, c.key},
                                  {u"found"_s, c.found},
                                  {u"value"_s, c.value}}));
    }
    EXPECT_EQ(json({u"get"_s, u"none.ini"_s, u"S"_s, u"k"_s}).value(u"found"_s), false);
}

TEST_F(KarvenIniJson, SectionListsEveryKeyOnceAndSectionsTheNames)
{
    const QJsonArray keys{QJsonObject{{u"key"_s, u"name"_s}, {u"value"_s, u"Caf\u00E9 Noir"_s}},
                          QJsonObject{{u"key"_s, u"empty"_s}, {u"value"_s, u""_s}}};
    EXPECT_EQ(json({u"section"_s, u"a.ini"_s, u"Caf\u00E9"_s}),
              (QJsonObject{{u"file"_s, ini},
                           {u"section"_s, u"Caf\u00E9"_s},
                           {u"found"_s, true},
                           {u"keys"_s, keys}}));
    EXPECT_EQ(json({u"section"_s, u"a.ini"_s, u"nope"_s}),
              (QJsonObject{{u"file"_s, ini},
                           {u"section"_s, u"nope"_s},
                           {u"found"_s, false},
                           {u"keys"_s, QJsonArray()}}));
    EXPECT_EQ(
        json({u"sections"_s, u"a.ini"_s}),
        (QJsonObject{{u"file"_s, ini}, {u"sections"_s, QJsonArray{u"Caf\u00E9"_s, u"Other"_s}}}));
    // Standard input is named "-".
    EXPECT_EQ(json({u"sections"_s, u"-"_s}, 0, "[X]\n"),
              (QJsonObject{{u"file"_s, u"-"_s}, {u"sections"_s, QJsonArray{u"X"_s}}}));
}

TEST_F(KarvenIniJson, FindListsTheMatchesWithAbsolutePaths)
{
    dir.write(u"work/d/b.ini"_s, "[S]\nk=needle\n");
    dir.write(u"work/d/c.ini"_s, "[S]\nk=hay\n");
    const QJsonArray matches{
        QJsonObject{{u"file"_s, dir.file(u"work/d/b.ini"_s)}, {u"offset"_s, 6}},
        QJsonObject{{u"file"_s, u"-"_s}, {u"offset"_s, 1}},
    };
    EXPECT_EQ(json({u"find"_s, u"-i"_s, u"NEEDLE"_s, u"d"_s, u"-"_s}, 0, "-needle"),
              (QJsonObject{{u"matches"_s, matches}}));
    EXPECT_EQ(json({u"find"_s, u"needle"_s, u"a.ini"_s}, 1),
              (QJsonObject{{u"matches"_s, QJsonArray()}}));
}

TEST_F(KarvenIniJson, AChangeSaysWhetherItChangedTheFile)
{
    EXPECT_EQ(json({u"set"_s, u"a.ini"_s, u"Other"_s, u"k"_s, u"2"_s}),
              (QJsonObject{{u"file"_s, ini}, {u"changed"_s, true}}));
    EXPECT_EQ(json({u"set"_s, u"a.ini"_s, u"Other"_s, u"k"_s, u"2"_s}),
              (QJsonObject{{u"file"_s, ini}, {u"changed"_s, false}}));
    // The diff of a Latin-1 file, decoded as the file's text.
    const QJsonObject changed =
        json({u"set"_s, u"--diff"_s, u"a.ini"_s, u"Caf\u00E9"_s, u"empty"_s, u"cr\u00E8me"_s});
    EXPECT_EQ(changed.value(u"diff"_s).toString(),
              u"--- a/a.ini\n+++ b/a.ini\n@@ -1,6 +1,6 @@\n [Caf\u00E9]\r\n"
              u" name = \"Caf\u00E9 Noir\"\r\n-empty=\r\n+empty=cr\u00E8me\r\n name=second\r\n"
              u" [ Other ] ; note\r\n k=2\r\n"_s);
}

} // namespace
