/*
 * Checks how ProfileFile reads, changes and erases keys of INI files on disk. Three tables of
 * cases (read, write, erase) feed one parameterised test each: the body puts the starting bytes in
 * a temporary folder, makes one call and compares the returned value or the whole file with the
 * expected one. Write and erase cases compare raw bytes, so a changed blank, line break or
 * encoding anywhere in the file fails them. The plain tests between and after the tables cover the
 * rest, such as failures, permissions, links and batches.
 */
#include "core/profilefile.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::readBytes;
using karven::test::TempDir;

namespace {

struct ReadCase
{
    const char* name;
    // GoogleTest finds PrintTo by argument lookup, so a friend inside the struct is enough. A
    // failing case then prints its short name instead of a dump of the struct's bytes.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
    QByteArray file;
    const char* section;
    const char* key;
    const char* expected; // nullptr: the default is returned
};

class ProfileRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ProfileRead, ReadsAsTheProfileFunctionsDo)
{
    const ReadCase& c = GetParam();
    TempDir dir;
    const ProfileFile file(dir.write(QStringLiteral("a.ini"), c.file));
    // The default is a text no row expects from a file, which keeps an empty value apart from a
    // missing key: "Empty=" must give "", "NoEquals" must give "<default>".
    const QString value = file.readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                          QStringLiteral("<default>"));
    EXPECT_EQ(value, c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("<default>"));
}

// Shared with the readSection test below, so a changed line affects both. The second "Border" must
// not replace 12 with 99, and "[colors]" names the first section again in another case, so its
// "Late" must not be found.
const QByteArray Colors = "; leading comment\n"
                          "stray=before any section\n"
                          "[Colors]\n"
                          "Border=12\n"
                          "  Shadow  =  8  \n"
                          "Title=\"  quoted  \"\n"
                          "Mixed='a\"\n"
                          "Expr=a=b=c\n"
                          "Empty=\n"
                          ";Hidden=1\n"
                          "NoEquals\n"
                          "Border=99\n"
                          "[ Spaced ]\n"
                          "x=1\n"
                          "[colors]\n"
                          "Late=1\n";

// In latin1Value the byte E9 stands before a line break, which is not valid UTF-8, so the file is
// read as Latin-1 and é comes back, expected here as the UTF-8 bytes C3 A9. The lambda names each
// test after its row, so row names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    ::testing::Values(ReadCase{"plain", Colors, "Colors", "Border", "12"},
                      ReadCase{"caseInsensitiveNames", Colors, "COLORS", "border", "12"},
                      ReadCase{"blanksAroundKeyAndValue", Colors, "Colors", "Shadow", "8"},
                      ReadCase{"outerQuotesRemovedOnce", Colors, "Colors", "Title", "  quoted  "},
                      ReadCase{"unmatchedQuotesKept", Colors, "Colors", "Mixed", "'a\""},
                      ReadCase{"firstEqualsSplits", Colors, "Colors", "Expr", "a=b=c"},
                      ReadCase{"emptyValueIsNotTheDefault", Colors, "Colors", "Empty", ""},
                      ReadCase{"commentIsNoKey", Colors, "Colors", ";Hidden", nullptr},
                      ReadCase{"lineWithoutEqualsIsNoKey", Colors, "Colors", "NoEquals", nullptr},
                      ReadCase{"textBeforeFirstSectionIsNoKey", Colors, "", "stray", nullptr},
                      ReadCase{"blanksAroundSectionName", Colors, "Spaced", "x", "1"},
                      ReadCase{"repeatedSectionUsesFirst", Colors, "Colors", "Late", nullptr},
                      ReadCase{"missingSection", Colors, "Nope", "Border", nullptr},
                      ReadCase{"crlf", "[S]\r\nk=v\r\nj=w\r\n", "S", "j", "w"},
                      ReadCase{"crOnly", "[S]\rk=v\rj=w\r", "S", "j", "w"},
                      ReadCase{"noFinalBreak", "[S]\nk=v", "S", "k", "v"},
                      ReadCase{"sectionLineWithComment", "[S] ; note\nk=v\n", "S", "k", "v"},
                      ReadCase{"headerWithoutClosingBracket", "[Open\nk=v\n", "Open", "k", "v"},
                      ReadCase{"utf8ByteOrderMark", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
                      ReadCase{"latin1Value", "[S]\nk=caf\xE9\n", "S", "k", "caf\xC3\xA9"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ProfileFile, ValuesAreNeverCut)
{
    TempDir dir;
    const QByteArray longValue(5000, 'x');
    const ProfileFile file(dir.write(QStringLiteral("a.ini"), "[S]\nk=" + longValue + "\n"));
    EXPECT_EQ(file.readString(QStringLiteral("S"), QStringLiteral("k"), QString()).size(), 5000);
}

TEST(ProfileFile, MissingFileReadsDefaults)
{
    TempDir dir;
    const ProfileFile file(dir.file(QStringLiteral("none.ini")));
    EXPECT_EQ(file.readString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_TRUE(file.readSection(QStringLiteral("S")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file.path()));
}

TEST(ProfileFile, ReadsIntegersAndBools)
{
    TempDir dir;
    // Hex 0x1F is 1 * 16 + 15 = 31. "12ab" must not be read as 12: a value that is no number as a
    // whole gives the default.
    const ProfileFile file(dir.write(
        QStringLiteral("a.ini"), "[N]\ndec=42\nneg=-7\nhex=0x1F\nHEX=0XfF\nbad=12ab\nzero=0\n"));
    const QString n = QStringLiteral("N");
    EXPECT_EQ(file.readInteger(n, QStringLiteral("dec"), -1), 42);
    EXPECT_EQ(file.readInteger(n, QStringLiteral("neg"), -1), -7);
    EXPECT_EQ(file.readInteger(n, QStringLiteral("hex"), -1), 31);
    EXPECT_EQ(file.readInteger(n, QStringLiteral("bad"), -1), -1);
    EXPECT_EQ(file.readInteger(n, QStringLiteral("absent"), -1), -1);
    // For the two stored keys the default is the opposite of the expected result, so falling back
    // to it would fail the test: 42 gives true over false, 0 gives false over true.
    EXPECT_TRUE(file.readBool(n, QStringLiteral("dec"), false));
    EXPECT_FALSE(file.readBool(n, QStringLiteral("zero"), true));
    EXPECT_TRUE(file.readBool(n, QStringLiteral("absent"), true));
}

TEST(ProfileFile, ReadSectionListsKeysInFileOrderWithFirstValues)
{
    TempDir dir;
    const ProfileFile file(dir.write(QStringLiteral("a.ini"), Colors));
    // Nine lines stand between "[Colors]" and "[ Spaced ]", and six come back: ";Hidden" is a
    // comment, "NoEquals" has no "=", and "Border=99" repeats a listed key. The null QString for
    // "Empty" compares equal to an empty one.
    const QList<KeyValue> expected = {
        {QStringLiteral("Border"), QStringLiteral("12")},
        {QStringLiteral("Shadow"), QStringLiteral("8")},
        {QStringLiteral("Title"), QStringLiteral("  quoted  ")},
        {QStringLiteral("Mixed"), QStringLiteral("'a\"")},
        {QStringLiteral("Expr"), QStringLiteral("a=b=c")},
        {QStringLiteral("Empty"), QString()},
    };
    EXPECT_EQ(file.readSection(QStringLiteral("colors")), expected);
}

TEST(ProfileFile, HasSectionFindsHeadersAsTheReadersDo)
{
    TempDir dir;
    const ProfileFile file(dir.write(QStringLiteral("a.ini"),
                                     "; [Commented]\nx=[NotAHeader]\n"
                                     "  [ Indented ]\n[Empty]\n[K]\na=1\n"));
    for (const char* name : {"indented", "Empty", "k", " K "})
        EXPECT_TRUE(file.hasSection(QString::fromUtf8(name))) << name;
    // A bracket opens a header only as the first character after blanks, so the ones behind ";"
    // and "x=" do not count.
    for (const char* name : {"Commented", "NotAHeader", "Missing", ""})
        EXPECT_FALSE(file.hasSection(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(ProfileFile(dir.file(QStringLiteral("none.ini"))).hasSection(QStringLiteral("K")));
}

struct WriteCase
{
    const char* name;
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

class ProfileWrite : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(ProfileWrite, ChangesOnlyWhatItMust)
{
    const WriteCase& c = GetParam();
    TempDir dir;
    const QString path = dir.file(QStringLiteral("a.ini"));
    // QByteArray() is null while one made from a literal is not, so only the null row starts
    // without a file and makes writeString create it.
    if (!c.before.isNull())
        karven::test::writeBytes(path, c.before);
    ProfileFile file(path);
    ASSERT_TRUE(file.writeString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                 QString::fromUtf8(c.value))
                    .isOk());
    EXPECT_EQ(readBytes(path), c.after);
}

// An existing key keeps its line up to the "=": "  Key = old ; note" becomes "  Key =new", so
// spelling and indent stay, while the note, being part of the value, goes. A missing key goes
// after the section's last non-blank line, comments included, which leaves the blank lines before
// the next header in place. Added lines use the file's own kind of break. A lone E9 makes a file
// Latin-1, so é is written there as the one byte E9, but as C3 A9 in the UTF-8 file.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    ::testing::Values(
        WriteCase{"existingKeyKeepsItsLineUpToEquals", "; c\n[S]\n  Key = old ; note\nz=1\n", "s",
                  "key", "new", "; c\n[S]\n  Key =new\nz=1\n"},
        WriteCase{"missingKeyAfterLastNonBlankLine", "[S]\na=1\n\n\n[T]\nb=2\n", "S", "c", "3",
                  "[S]\na=1\nc=3\n\n\n[T]\nb=2\n"},
        WriteCase{"missingKeyAfterTrailingComment", "[S]\na=1\n;end\n\n[T]\n", "S", "c", "3",
                  "[S]\na=1\n;end\nc=3\n\n[T]\n"},
        WriteCase{"missingKeyInLastSectionWithoutFinalBreak", "[S]\na=1", "S", "c", "3",
                  "[S]\na=1\nc=3\n"},
        WriteCase{"missingKeyInEmptySection", "[S]\n[T]\n", "S", "c", "3", "[S]\nc=3\n[T]\n"},
        WriteCase{"missingSectionAtEnd", "[S]\na=1\n", "New", "k", "v", "[S]\na=1\n[New]\nk=v\n"},
        WriteCase{"missingSectionAfterMissingBreak", "[S]\na=1", "New", "k", "v",
                  "[S]\na=1\n[New]\nk=v\n"},
        WriteCase{"missingFileIsCreated", QByteArray(), "S", "k", "v", "[S]\nk=v\n"},
        WriteCase{"crlfFileGetsCrlfLines", "[S]\r\na=1\r\n", "S", "b", "2",
                  "[S]\r\na=1\r\nb=2\r\n"},
        WriteCase{"crOnlyFileGetsCrLines", "[S]\ra=1\r", "T", "b", "2", "[S]\ra=1\r[T]\rb=2\r"},
        WriteCase{"valueHoldingEquals", "[S]\na=1\n", "S", "a", "x=y", "[S]\na=x=y\n"},
        WriteCase{"emptyValueKeepsTheKey", "[S]\na=1\n", "S", "a", "", "[S]\na=\n"},
        WriteCase{"emptyKeyOnlyMakesTheSection", "[S]\n", "T", "", "", "[S]\n[T]\n"},
        WriteCase{"emptyKeyOnExistingSectionChangesNothing", "[S]\na=1\n", "S", "", "",
                  "[S]\na=1\n"},
        WriteCase{"repeatedKeyWritesFirst", "[S]\na=1\na=2\n", "S", "a", "9", "[S]\na=9\na=2\n"},
        WriteCase{"repeatedSectionWritesFirst", "[S]\na=1\n[s]\nb=2\n", "S", "b", "3",
                  "[S]\na=1\nb=3\n[s]\nb=2\n"},
        WriteCase{"latin1BytesElsewhereStay", "[S]\nname=caf\xE9\r\na=1\n", "S", "a", "\xC3\xA9",
                  "[S]\nname=caf\xE9\r\na=\xE9\n"},
        WriteCase{"utf8FileStaysUtf8", "[S]\nname=caf\xC3\xA9\n", "S", "a", "\xC3\xA9",
                  "[S]\nname=caf\xC3\xA9\na=\xC3\xA9\n"},
        WriteCase{"byteOrderMarkStays", "\xEF\xBB\xBF[S]\na=1\n", "S", "a", "2",
                  "\xEF\xBB\xBF[S]\na=2\n"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct EraseCase
{
    const char* name;
    friend void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.name; }
    QByteArray before;
    const char* section;
    QByteArray after;
};

class ProfileErase : public ::testing::TestWithParam<EraseCase>
{
};

TEST_P(ProfileErase, RemovesHeaderAndLinesUpToNextHeader)
{
    const EraseCase& c = GetParam();
    TempDir dir;
    const QString path = dir.write(QStringLiteral("a.ini"), c.before);
    ProfileFile file(path);
    // Erasing a section that is not there counts as success too, as the last row of the table
    // expects.
    ASSERT_TRUE(file.eraseSection(QString::fromUtf8(c.section)).isOk());
    EXPECT_EQ(readBytes(path), c.after);
}

// Comments and blank lines below a header belong to its section: in "middle" the "; c" and the
// blank line before "[C]" go with B, while the blank line above "[B]" belongs to A and stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileErase,
    ::testing::Values(EraseCase{"middle", "; top\n[A]\na=1\n\n[B]\nb=2\n; c\n\n[C]\nc=3\n", "b",
                                "; top\n[A]\na=1\n\n[C]\nc=3\n"},
                      EraseCase{"last", "[A]\na=1\n[B]\nb=2", "B", "[A]\na=1\n"},
                      EraseCase{"first", "[A]\r\na=1\r\n[B]\r\n", "A", "[B]\r\n"},
                      EraseCase{"missingSectionChangesNothing", "[A]\na=1\n", "Z", "[A]\na=1\n"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ProfileFile, WriteOverAFolderFailsEvenForRoot)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("folder.ini"));
    // A folder in the file's place cannot be opened for writing or replaced by a renamed file,
    // even by root, whom permission bits would not stop. The subfolder keeps it from being removed
    // as an empty folder could be, and shows at the end that it was left alone.
    QDir().mkpath(path + QStringLiteral("/inside"));
    ProfileFile file(path);
    EXPECT_FALSE(
        file.writeString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1")).isOk());
    EXPECT_FALSE(file.eraseSection(QStringLiteral("S")).isOk());
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/inside")).isDir());
}

TEST(ProfileFile, WriteIntoMissingFolderFails)
{
    TempDir dir;
    ProfileFile file(dir.file(QStringLiteral("no/such/a.ini")));
    const Status s =
        file.writeString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
    ASSERT_FALSE(s.isOk());
    EXPECT_EQ(s.message(), QStringLiteral("Unable to write to ") + file.fileName() +
                               u": No such file or directory"_s);
}

TEST(ProfileFile, LineBreaksInNamesOrValuesAreRefused)
{
    TempDir dir;
    const QString path = dir.write(QStringLiteral("a.ini"), "[S]\na=1\n");
    ProfileFile file(path);
    // Written as it stands, this value would end the line after "a=x" and make "[Evil]" a header
    // of its own. CR is refused like LF, since it ends a line too.
    EXPECT_FALSE(
        file.writeString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("x\n[Evil]"))
            .isOk());
    EXPECT_FALSE(
        file.writeString(QStringLiteral("S\r"), QStringLiteral("a"), QStringLiteral("x")).isOk());
    EXPECT_EQ(readBytes(path), QByteArray("[S]\na=1\n"));
}

TEST(ProfileFile, EmptyPathRefusesWrites)
{
    // Braces are needed: with round brackets the line would declare a function instead of an
    // object.
    ProfileFile file{QString()};
    EXPECT_EQ(
        file.writeString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1")).message(),
        u"Unable to write to : No such file or directory"_s);
    EXPECT_EQ(file.readString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST(ProfileFile, WriteKeepsPermissionsAndFollowsSymlinks)
{
    TempDir dir;
    // The mode is set by hand because a new file's mode depends on the umask. A writer that puts a
    // new file in place of the old one must replace the target, not the link, and carry the mode
    // over.
    const QString target = dir.write(QStringLiteral("real.ini"), "[S]\na=1\n");
    ::chmod(QFile::encodeName(target).constData(), 0640);
    const QString link = dir.file(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(target, link));
    ProfileFile file(link);
    ASSERT_TRUE(
        file.writeString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("2")).isOk());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), QByteArray("[S]\na=2\n"));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // st_mode also holds the file type, so the mask leaves just the permission bits to compare.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(ProfileFile, BareNameMeansSettingsFolder)
{
    const QString folder = karven::test::isolateSettings();
    // A name without a slash resolves into the settings folder, not the working folder.
    // isolateSettings runs first because the expected path is built from the folder it returns.
    ProfileFile file(QStringLiteral("KARVEN.INI"));
    EXPECT_EQ(file.path(), folder + QStringLiteral("/KARVEN.INI"));
    ASSERT_TRUE(
        file.writeString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1")).isOk());
    EXPECT_EQ(readBytes(folder + QStringLiteral("/KARVEN.INI")), QByteArray("[S]\na=1\n"));
}

TEST(ProfileFile, BatchWriteEqualsWritesInOrder)
{
    TempDir dir;
    const QByteArray start = "[A]\nx=1\n\n[B]\n";
    const QString one = dir.write(QStringLiteral("one.ini"), start);
    const QString batch = dir.write(QStringLiteral("batch.ini"), start);
    // The order matters: the second write creates section C and the fourth must find it as "c", so
    // a batch has to see its own earlier changes. Both files should end with x=2 in A, z=4 in B
    // and a last section C holding y=3, then w=5.
    const QList<ProfileFile::Write> writes = {
        {QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")},
        {QStringLiteral("C"), QStringLiteral("y"), QStringLiteral("3")},
        {QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("4")},
        {QStringLiteral("c"), QStringLiteral("w"), QStringLiteral("5")},
    };
    ProfileFile singles(one);
    for (const auto& w : writes)
        ASSERT_TRUE(singles.writeString(w.section, w.key, w.value).isOk());
    ProfileFile batched(batch);
    ASSERT_TRUE(batched.writeStrings(writes).isOk());
    EXPECT_EQ(readBytes(batch), readBytes(one));
}

} // namespace
