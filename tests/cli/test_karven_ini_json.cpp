// karven-ini --json: one document per run, parsed back as a script's JSON reader does.

#include "cli/karveniniprocess.h"
#include "support/testing.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using karven::test::jsonOf;
using karven::test::karvenIni;
using karven::test::karvenIniWithBytes;
using karven::test::ProgramRun;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

// A Latin-1 file: its texts come out decoded.
const QByteArray Sample = "[Caf\xE9]\r\nname = \"Caf\xE9 Noir\"\r\nempty=\r\nname=second\r\n"
                          "[ Other ] ; note\r\nk=1\r\n";

// Runs karven-ini on a small Latin-1 INI file and compares the JSON it prints with documents built
// by hand. The fixture gives each test a temporary folder holding work/a.ini, and json() starts
// the program in work/, so a test passes the bare name a.ini and expects the absolute path back in
// "file". The test of names given as raw bytes starts the program itself, because its arguments
// are not valid text.
class KarvenIniJson : public ::testing::Test
{
protected:
    KarvenIniJson() { dir.write(u"work/a.ini"_s, Sample); }

    // Puts --json and --no-log before the subcommand, so that set writes no change log here. A
    // status other than the expected one is reported and the output still parsed: gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    QJsonObject json(const QStringList& args, int status = 0, const QByteArray& input = {}) const
    {
        const ProgramRun r =
            karvenIni(dir, QStringList{u"--json"_s, u"--no-log"_s} + args, work, {}, input);
        EXPECT_EQ(r.status, status) << r.err.toStdString();
        return jsonOf(r);
    }

    // Has to stay before work and ini: members are initialized in the order of declaration, and
    // both call dir.file().
    TempDir dir;
    const QString work = dir.file(u"work"_s);
    const QString ini = dir.file(u"work/a.ini"_s);
};

// NAME finds name, and of the two name lines the first gives the value, without its quotes. The
// section is asked for as café where the file has Café, and is echoed as asked. A missing key
// exits 0 too: only found and the null value tell it.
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
    // A file that does not exist is no error for get: found is false and the status 0.
    EXPECT_EQ(json({u"get"_s, u"none.ini"_s, u"S"_s, u"k"_s}).value(u"found"_s), false);
}

TEST_F(KarvenIniJson, SectionListsEveryKeyOnceAndSectionsTheNames)
{
    // Sample has name twice: the first value is kept, in the first one's place, and "second" is
    // left out.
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
    // "[ Other ] ; note" is listed as Other, without the inner spaces and the trailing comment.
    EXPECT_EQ(
        json({u"sections"_s, u"a.ini"_s}),
        (QJsonObject{{u"file"_s, ini}, {u"sections"_s, QJsonArray{u"Caf\u00E9"_s, u"Other"_s}}}));
    // Standard input is named "-".
    EXPECT_EQ(json({u"sections"_s, u"-"_s}, 0, "[X]\n"),
              (QJsonObject{{u"file"_s, u"-"_s}, {u"sections"_s, QJsonArray{u"X"_s}}}));
}

// A name given in bytes that are not UTF-8 came back as lone surrogates ("caf\udce9"), which
// no JSON reader takes for text: it is echoed as the file's encoding reads it, U+FFFD for bytes
// that encoding cannot hold.
TEST_F(KarvenIniJson, NamesGivenAsBytesAreEchoedAsTheFileReadsThem)
{
    const QString latin1 = dir.write(u"l1.ini"_s, "[caf\xE9]\nk=na\xEFve\n");
    // 0xFF and 0xFE occur nowhere in valid UTF-8, so each becomes one U+FFFD below, and the
    // section name made that way does not match [s].
    const QString utf8 = dir.write(u"u8.ini"_s, "[s]\nk=1\n");
    const QJsonArray latin1Keys{QJsonObject{{u"key"_s, u"k"_s}, {u"value"_s, u"na\u00EFve"_s}}};
    const struct
    {
        const char* name;
        QList<QByteArray> args;
        QJsonObject expected; // without "file"
    } cases[] = {
        {"getFromALatin1File",
         {"get", QFile::encodeName(latin1), "caf\xE9", "k"},
         {{u"section"_s, u"caf\u00E9"_s},
          {u"key"_s, u"k"_s},
          {u"found"_s, true},
          {u"value"_s, u"na\u00EFve"_s}}},
        {"missingKeyOfALatin1File",
         {"get", QFile::encodeName(latin1), "caf\xE9", "cl\xE9"},
         {{u"section"_s, u"caf\u00E9"_s},
          {u"key"_s, u"cl\u00E9"_s},
          {u"found"_s, false},
          {u"value"_s, QJsonValue::Null}}},
        {"getFromAUtf8File",
         {"get", QFile::encodeName(utf8), "s\xFF", "k\xFE"},
         {{u"section"_s, u"s\uFFFD"_s},
          {u"key"_s, u"k\uFFFD"_s},
          {u"found"_s, false},
          {u"value"_s, QJsonValue::Null}}},
        {"sectionOfALatin1File",
         {"section", QFile::encodeName(latin1), "caf\xE9"},
         {{u"section"_s, u"caf\u00E9"_s}, {u"found"_s, true}, {u"keys"_s, latin1Keys}}},
        {"sectionOfAUtf8File",
         {"section", QFile::encodeName(utf8), "s\xFF"},
         {{u"section"_s, u"s\uFFFD"_s}, {u"found"_s, false}, {u"keys"_s, QJsonArray()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun r = karvenIniWithBytes(dir, QList<QByteArray>{"--json"} + c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.isValidUtf8());
        EXPECT_FALSE(r.out.contains("\\ud")) << r.out.toStdString();
        QJsonObject expected = c.expected;
        expected.insert(u"file"_s, QString::fromUtf8(c.args[1]));
        EXPECT_EQ(jsonOf(r), expected);
    }
}

TEST_F(KarvenIniJson, FindListsTheMatchesWithAbsolutePaths)
{
    dir.write(u"work/d/b.ini"_s, "[S]\nk=needle\n");
    dir.write(u"work/d/c.ini"_s, "[S]\nk=hay\n");
    // Offsets count from 0: "[S]\n" takes 0 to 3 and "k=" 4 and 5, so needle starts at 6; in
    // "-needle" it starts at 1. The matches follow the order of the operands, d before standard
    // input.
    const QJsonArray matches{
        QJsonObject{{u"file"_s, dir.file(u"work/d/b.ini"_s)}, {u"offset"_s, 6}},
        QJsonObject{{u"file"_s, u"-"_s}, {u"offset"_s, 1}},
    };
    EXPECT_EQ(json({u"find"_s, u"-i"_s, u"NEEDLE"_s, u"d"_s, u"-"_s}, 0, "-needle"),
              (QJsonObject{{u"matches"_s, matches}}));
    // No match exits 1, unlike a missing key of get, but the document is still printed.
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
    // The hunk covers the whole file: two lines before the changed one and three after it. The k=2
    // was written by the first set above.
    EXPECT_EQ(changed.value(u"diff"_s).toString(),
              u"--- a/a.ini\n+++ b/a.ini\n@@ -1,6 +1,6 @@\n [Caf\u00E9]\r\n"
              u" name = \"Caf\u00E9 Noir\"\r\n-empty=\r\n+empty=cr\u00E8me\r\n name=second\r\n"
              u" [ Other ] ; note\r\n k=2\r\n"_s);
}

} // namespace
