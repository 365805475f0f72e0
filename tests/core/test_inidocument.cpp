// The parsed file: refused names, line breaks of inserted lines, wide encodings, the cache.

#include "core/inidocument.h"
#include "core/profileedit.h"
#include "core/profilefile.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <utime.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::readBytes;
using karven::test::TempDir;

namespace {

// Each row gives three texts, and the reason is what the first failing check says. A row with an
// empty reason needs all three checks to pass.
TEST(NameChecks, RefuseWhatWouldChangeTheFileStructure)
{
    // The first two rows mark how far the rules go: a value may hold "=", brackets and ";", a
    // section name may begin with "[", a key may have blanks inside and around it, and a value may
    // be empty. The "  [B]" row is refused because blanks before "[" do not stop a line from being
    // read as a header. Its message repeats the key with its blanks.
    const struct
    {
        QString section, key, value;
        QString reason; // empty: accepted
    } cases[] = {
        {u"S"_s, u"k"_s, u"v=w [x] ;y"_s, {}},
        {u" [S "_s, u" k y "_s, u""_s, {}},
        {u""_s, u"k"_s, u"v"_s, u"A section name cannot be blank"_s},
        {u" \t"_s, u"k"_s, u"v"_s, u"A section name cannot be blank"_s},
        {u"A]B"_s, u"k"_s, u"v"_s, u"A section name cannot hold \"]\": A]B"_s},
        {u"A\nB"_s, u"k"_s, u"v"_s, u"A name or value cannot hold a line break"_s},
        {u"S"_s, u""_s, u"v"_s, u"A key cannot be blank"_s},
        {u"S"_s, u"[B]"_s, u"v"_s, u"A key cannot begin with \"[\" or \";\": [B]"_s},
        {u"S"_s, u"  [B]"_s, u"v"_s, u"A key cannot begin with \"[\" or \";\":   [B]"_s},
        {u"S"_s, u";c"_s, u"v"_s, u"A key cannot begin with \"[\" or \";\": ;c"_s},
        {u"S"_s, u"a=b"_s, u"v"_s, u"A key cannot hold \"=\": a=b"_s},
        {u"S"_s, u"k\r"_s, u"v"_s, u"A name or value cannot hold a line break"_s},
        {u"S"_s, u"k"_s, u"v\r\n[Evil]"_s, u"A name or value cannot hold a line break"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.section + u'|' + c.key + u'|' + c.value).toStdString());
        QString reason;
        // The order section, key, value matters, since only the first refusal is kept. All three
        // checks still run, so a row meant to test the value needs a good section and key, or the
        // earlier reason hides the value's.
        for (const Status& s :
             {checkSectionName(c.section), checkKeyName(c.key), checkValue(c.value)}) {
            if (!s && reason.isEmpty())
                reason = s.message();
        }
        EXPECT_EQ(reason, c.reason);
    }
}

// The same rules seen through a real write: the reason gets the path put before it, and the bytes
// on disk must equal those from before the attempt.
TEST(ProfileWrites, NamesThatWouldBreakTheFileAreRefusedAndNothingIsWritten)
{
    TempDir dir;
    const QByteArray before = "[A]\nk=1\n[B]\nx=2\n";
    // The byte E9 followed by a line break is not valid UTF-8, and that alone makes this file
    // Latin-1. Adding a valid UTF-8 sequence elsewhere would not change that, but replacing E9
    // would turn the Latin-1 rows into UTF-8 ones, where the euro sign fits.
    const QByteArray latin1 = "[A]\nname=caf\xE9\n";
    const struct
    {
        const char* name;
        QByteArray file;
        QString section, key, value;
        QString reason;
    } cases[] = {
        {"keyReadAsHeader", before, u"A"_s, u"[B]"_s, u"v"_s,
         u"A key cannot begin with \"[\" or \";\": [B]"_s},
        {"keyHoldingEquals", before, u"A"_s, u"a=b"_s, u"v"_s, u"A key cannot hold \"=\": a=b"_s},
        {"sectionHoldingBracket", before, u"A]B"_s, u"k"_s, u"v"_s,
         u"A section name cannot hold \"]\": A]B"_s},
        {"blankSection", before, u" "_s, u"k"_s, u"v"_s, u"A section name cannot be blank"_s},
        {"valueWithLineBreak", before, u"A"_s, u"k"_s, u"1\n[B]"_s,
         u"A name or value cannot hold a line break"_s},
        {"latin1CannotHoldTheEuro", latin1, u"A"_s, u"name"_s, u"5 \u20AC"_s,
         u"The file is Latin-1 text, which cannot hold \"\u20AC\" (U+20AC)"_s},
        {"latin1CannotHoldItInANameEither", latin1, u"\u0141\u00F3d\u017A"_s, u"k"_s, u"v"_s,
         u"The file is Latin-1 text, which cannot hold \"\u0141\" (U+0141)"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row writes the same name again, so a row starts from its own bytes and not from
        // what the one before left.
        const QString path = dir.write(u"a.ini"_s, c.file);
        ProfileFile file(path);
        const Status s = file.writeString(c.section, c.key, c.value);
        // ASSERT and not EXPECT: if a write got through, the message compared next would belong to
        // no refusal.
        ASSERT_FALSE(s.isOk());
        EXPECT_EQ(s.message(), u"Unable to write to "_s + path + u": "_s + c.reason);
        EXPECT_EQ(readBytes(path), c.file);
    }
    // Latin-1 holds every character up to U+00FF, written as one byte.
    const QString path = dir.write(u"a.ini"_s, latin1);
    // The section exists and the key does not, so a line is added after name=. U+00FF and U+00E9
    // come out as the single bytes FF and E9, not as two-byte UTF-8 sequences.
    ASSERT_TRUE(ProfileFile(path).writeString(u"A"_s, u"k"_s, u"\u00FF\u00E9"_s).isOk());
    EXPECT_EQ(readBytes(path), latin1 + "k=\xFF\xE9\n");
}

// Text that comes in as bytes (karven-ini's arguments) is written as given where the file's
// encoding holds those bytes, and refused where it would have to be changed to fit.
TEST(ProfileWrites, TextGivenAsBytesIsWrittenAsGivenOrRefused)
{
    TempDir dir;
    // C3 A9 is é in UTF-8, so this file and the next hold the same text and differ only in
    // encoding.
    const QByteArray utf8 = "[A]\nname=caf\xC3\xA9\n";
    const QByteArray latin1 = "[A]\nname=caf\xE9\n";
    const struct
    {
        const char* name;
        QByteArray file;
        QByteArray value;
        QByteArray written; // empty: refused
        QString reason;
    } cases[] = {
        {"latin1BytesInALatin1File", latin1, "cr\xE8me", latin1 + "k=cr\xE8me\n", {}},
        {"utf8TextInALatin1File", latin1, "cr\xC3\xA8me", latin1 + "k=cr\xE8me\n", {}},
        {"utf8TextInAUtf8File", utf8, "cr\xC3\xA8me", utf8 + "k=cr\xC3\xA8me\n", {}},
        {"latin1BytesInAUtf8File",
         utf8,
         "cr\xE8me",
         {},
         u"The file is UTF-8 text, which cannot hold \"cr\\xE8me\" (not valid UTF-8)"_s},
        {"latin1BytesInANewFile",
         {},
         "cr\xE8me",
         {},
         u"The file is UTF-8 text, which cannot hold \"cr\\xE8me\" (not valid UTF-8)"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.file(u"a.ini"_s);
        // Removed first, so that the row with no bytes really starts without a file. The other
        // rows write theirs again just below.
        QFile::remove(path);
        if (!c.file.isEmpty())
            dir.write(u"a.ini"_s, c.file);
        // begin() has to come before document(): the bytes are decoded by the encoding of the file
        // as it was read there.
        ProfileEdit edit(path);
        ASSERT_TRUE(edit.begin().isOk());
        QString value;
        // The file's encoding decides, not the look of the bytes alone. C3 A8 is è in UTF-8 and
        // ends as the one byte E8 in the Latin-1 file, while a lone E8 is taken there as it is. In
        // the UTF-8 file the lone E8 is no character, so it is refused, and a file that does not
        // exist yet counts as UTF-8.
        const Status decoded = edit.document().buffer().decodeGiven(c.value, value);
        if (c.written.isEmpty()) {
            ASSERT_FALSE(decoded.isOk());
            EXPECT_EQ(decoded.message(), c.reason);
            continue;
        }
        ASSERT_TRUE(decoded.isOk()) << decoded.message().toStdString();
        ASSERT_TRUE(edit.writeString(u"A"_s, u"k"_s, value).isOk());
        // The bytes are compared only after commit(), the step that puts the edit on disk.
        ASSERT_TRUE(edit.commit().isOk());
        EXPECT_EQ(readBytes(path), c.written);
    }
}

// One write into a file: the value is "3" in every case, so a row names just the section, the key
// and the whole file before and after.
struct BreakCase
{
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    QByteArray after;
};

// A new key goes after the last line of its section that is not blank, so the blank lines before
// the next header stay where they are: in "[S], a=1, blank, [T]" the line c=3 lands between a=1
// and the blank. A new section goes after the last line of the file. Where the line before has no
// break, as in the last row, it gets one first, or the two lines would run together.
TEST(ProfileWrites, InsertedLinesTakeTheBreakOfTheLineTheyFollowAndNoBlankLineIsLost)
{
    const BreakCase cases[] = {
        {"crOnlyKey", "[S]\ra=1\r\r[T]\rb=2\r", "S", "c", "[S]\ra=1\rc=3\r\r[T]\rb=2\r"},
        {"crOnlyBlankLinesAtTheEnd", "[S]\r\r\ra=1", "S", "c", "[S]\r\r\ra=1\rc=3\r"},
        {"crOnlyNewSection", "\r\r[S]\r", "T", "c", "\r\r[S]\r[T]\rc=3\r"},
        {"crOnlyEmptySection", "[S]\r\r[T]\r", "S", "c", "[S]\rc=3\r\r[T]\r"},
        // The file's first break is a lone CR, but the line written after is LF: a CR there
        // would merge with the blank line's LF into one CRLF.
        {"mixedBreaksKeepTheBlankLine", "a\r[S]\nk=1\n\n[T]\n", "S", "c",
         "a\r[S]\nk=1\nc=3\n\n[T]\n"},
        {"mixedNewSectionAfterLfLine", "a\r[S]\nk=1\n", "T", "c", "a\r[S]\nk=1\n[T]\nc=3\n"},
        {"crlfAfterLoneCrFirst", "x\r[S]\r\nk=1\r\n", "S", "c", "x\r[S]\r\nk=1\r\nc=3\r\n"},
        {"noFinalBreakTakesTheFilesBreak", "[S]\r\nk=1", "S", "c", "[S]\r\nk=1\r\nc=3\r\n"},
    };
    TempDir dir;
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.write(u"a.ini"_s, c.before);
        // The object lives for this one call, so the write must be on disk when writeString
        // returns. The bytes read back next depend on it.
        ASSERT_TRUE(ProfileFile(path)
                        .writeString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), u"3"_s)
                        .isOk());
        EXPECT_EQ(readBytes(path), c.after);
    }
}

// Writes the byte order mark and then two bytes for each UTF-16 unit. For ï (U+00EF) that is EF 00
// in little endian and 00 EF in big endian.
QByteArray utf16(const QString& text, bool littleEndian)
{
    QByteArray out = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        out += littleEndian ? lo : hi;
        out += littleEndian ? hi : lo;
    }
    return out;
}

// Gives each UTF-16 unit four bytes with the upper two zero. This is right only for characters up
// to U+FFFF: a character beyond that is two units in a QString and would come out as two separate
// surrogates.
QByteArray utf32LE(const QString& text)
{
    // The length is given because the mark holds zero bytes. Without it the text would end at the
    // first zero and only FF FE, the UTF-16 mark, would be left.
    QByteArray out("\xFF\xFE\0\0", 4);
    for (QChar c : text) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
        out += QByteArray(2, '\0');
    }
    return out;
}

// The little-endian UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the third row
// also checks that the longer mark wins. The encoding named in the refusal shows which one was
// recognised.
TEST(ProfileWrites, WideFilesAreReadRightAndNeverWritten)
{
    TempDir dir;
    const QString text = u"[Fonts]\r\nTitle=Ar\u00EFal\r\n[Empty]\r\n"_s;
    const struct
    {
        const char* name;
        QByteArray bytes;
        QString encoding;
    } cases[] = {
        {"utf16le", utf16(text, true), u"UTF-16"_s},
        {"utf16be", utf16(text, false), u"UTF-16"_s},
        {"utf32le", utf32LE(text), u"UTF-32"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.write(u"wide.ini"_s, c.bytes);
        ProfileFile file(path);
        // The names are asked for in other letter case than the file has, so the lookup must
        // ignore case in converted text too.
        EXPECT_EQ(file.readString(u"fonts"_s, u"TITLE"_s, QString()), u"Ar\u00EFal"_s);
        EXPECT_TRUE(file.hasSection(u"Empty"_s));
        IniDocument document;
        ASSERT_TRUE(IniDocument::load(path, document).isOk());
        EXPECT_EQ(document.scan().sectionLines, (QStringList{u"[Fonts]"_s, u"[Empty]"_s}));

        const QString refused = u"Unable to write to "_s + path + u": The file is "_s + c.encoding +
                                u" text, which Karven reads but does not write"_s;
        // Setting a value and erasing a section are refused with the same message, and the bytes
        // are compared after both, so neither may touch the file.
        EXPECT_EQ(file.writeString(u"Fonts"_s, u"Title"_s, u"x"_s).message(), refused);
        EXPECT_EQ(file.eraseSection(u"Empty"_s).message(), refused);
        EXPECT_EQ(readBytes(path), c.bytes);
    }
}

// ---- the cache -----------------------------------------------------------------------------

class DocumentCache : public ::testing::Test
{
protected:
    // EXPECT is used because the ASSERT macros return without a value and so fit only void
    // functions. After a failed lookup the test goes on with whatever the cache left in the
    // pointer.
    std::shared_ptr<const IniDocument> get(const QString& path)
    {
        std::shared_ptr<const IniDocument> document;
        EXPECT_TRUE(cache.get(path, document).isOk());
        return document;
    }
    QString value(const QString& path)
    {
        return get(path)->readString(u"S"_s, u"k"_s, u"<none>"_s);
    }

    // The framework makes a new fixture for each test, so the folder starts empty and the count of
    // parses starts at zero.
    TempDir dir;
    IniDocumentCache cache;
};

TEST_F(DocumentCache, KeepsTheParseWhileTheFileStaysTheSame)
{
    const QString path = dir.write(u"a.ini"_s, "[S]\nk=1\n");
    // Older than any clock tick: no byte comparison is needed to trust the stamp.
    const struct utimbuf old
    {
        1000000000, 1000000000
    };
    // Sets both the access and the modification time. The path is passed in the encoding the file
    // system uses, as utime takes bytes and not a QString.
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &old), 0);
    const auto first = get(path);
    // Compares pointers: the same object must come back, not an equal one parsed again.
    EXPECT_EQ(get(path), first);
    EXPECT_EQ(value(path), u"1"_s);
    // Three lookups were made, and only the first may parse.
    EXPECT_EQ(cache.parses(), 1);
}

// Each step ends in a lookup, so the cache has taken in one change before the next is made.
// Leaving a lookup out would merge two changes into one and test less.
TEST_F(DocumentCache, IsRebuiltAfterEveryKindOfOutsideChange)
{
    const QString path = dir.write(u"a.ini"_s, "[S]\nk=1\n");
    EXPECT_EQ(value(path), u"1"_s);

    // Same size, rewritten in place at once: same inode, maybe the same clock tick.
    karven::test::writeBytes(path, "[S]\nk=2\n");
    EXPECT_EQ(value(path), u"2"_s);

    // Same size and content length, and the times set back to what they were.
    const struct utimbuf old
    {
        1000000000, 1000000000
    };
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &old), 0);
    // The content has not changed here, but the lookup makes the cache take note of the old times.
    // After the next rewrite the size and modification time match that note again, although the
    // value is now 3.
    EXPECT_EQ(value(path), u"2"_s);
    karven::test::writeBytes(path, "[S]\nk=3\n");
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &old), 0);
    EXPECT_EQ(value(path), u"3"_s); // the change time still tells

    // Replaced by a rename.
    const QString other = dir.write(u"new.ini"_s, "[S]\nk=4\n");
    // QFile::rename does not replace an existing file, so where the first call fails the target is
    // removed and the rename is tried again. Either way the path then names a different file from
    // the one that was cached.
    ASSERT_TRUE(QFile::rename(other, path) || (QFile::remove(path) && QFile::rename(other, path)));
    EXPECT_EQ(value(path), u"4"_s);

    // Deleted, then made again.
    ASSERT_TRUE(QFile::remove(path));
    // A missing file is no error: get() still succeeds and gives a document without keys, whose
    // exists() is false.
    EXPECT_EQ(value(path), u"<none>"_s);
    EXPECT_FALSE(get(path)->exists());
    dir.write(u"a.ini"_s, "[S]\nk=5\n");
    EXPECT_EQ(value(path), u"5"_s);
}

// Follows a document from the edit into the cache: the edit is begun, changed and committed, its
// result is adopted, and the next lookup must hand out that very object.
TEST_F(DocumentCache, AfterItsOwnWriteKeepsTheDocumentOfTheBytesWritten)
{
    const QString path = dir.write(u"a.ini"_s, "[S]\nk=1\n");
    EXPECT_EQ(value(path), u"1"_s);
    ProfileEdit edit(path);
    ASSERT_TRUE(edit.begin().isOk());
    ASSERT_TRUE(edit.writeString(u"S"_s, u"k"_s, u"2"_s).isOk());
    ASSERT_TRUE(edit.commit().isOk());
    // Taken after commit(), when the document matches the bytes on disk.
    const std::shared_ptr<const IniDocument> written = edit.result();
    cache.adopt(written);
    EXPECT_EQ(get(path), written); // no parse: the file on disk is what was written
    EXPECT_EQ(value(path), u"2"_s);
    // The one parse is that of the first lookup. Neither the edit nor adopt() adds to the count.
    EXPECT_EQ(cache.parses(), 1);

    // Another program's write right after it is still seen.
    karven::test::writeBytes(path, "[S]\nk=3\n");
    // The new content has the same size as the adopted one and may be written within the same
    // clock tick, so adopting must not make the cache trust the size and time alone.
    EXPECT_EQ(value(path), u"3"_s);
    EXPECT_EQ(cache.parses(), 2);
}

// Both files have the same size and are made one right after the other, so little but the path
// tells them apart. Going back to the first after the second catches a document kept for the wrong
// path.
TEST_F(DocumentCache, NeverServesAnotherFilesData)
{
    const QString a = dir.write(u"a.ini"_s, "[S]\nk=a\n");
    const QString b = dir.write(u"b.ini"_s, "[S]\nk=b\n");
    EXPECT_EQ(value(a), u"a"_s);
    EXPECT_EQ(value(b), u"b"_s);
    EXPECT_EQ(value(a), u"a"_s);
    EXPECT_EQ(get(a)->path(), a);
}

TEST_F(DocumentCache, AFileThatCannotBeReadDropsTheKeptOne)
{
    const QString path = dir.write(u"a.ini"_s, "[S]\nk=1\n");
    EXPECT_EQ(value(path), u"1"_s);
    ASSERT_TRUE(QFile::remove(path));
    // A folder of the same name takes the file's place. The path still exists but cannot be read
    // as a file, unlike the deleted file above, which gives an empty document.
    ASSERT_TRUE(QDir().mkdir(path));
    std::shared_ptr<const IniDocument> document;
    EXPECT_EQ(cache.get(path, document).message(), u"Is a directory"_s);
    // The pointer started out null, so this shows that the document cached earlier is not handed
    // out along with the error.
    EXPECT_EQ(document, nullptr);
}

TEST(IniDocument, RepeatedLookupsInALargeSectionFindTheFirstOccurrenceOfEachKey)
{
    QByteArray data = "[Big]\n";
    for (int i = 0; i < 2000; ++i)
        data += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    data += "key7=repeated\n  KEY8 = spaced\n;Key9=comment\n[Next]\nKey1=other\n";
    // The braces matter: with round brackets this line would declare a function with a parameter
    // called data.
    const IniDocument document{TextBuffer(data)};
    // Past the first lookup the section's keys are indexed; the answers stay the same.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(document.readString(u"big"_s, u"key7"_s, {}), u"7"_s);
        EXPECT_EQ(document.readString(u"Big"_s, u"kEY1999"_s, {}), u"1999"_s);
        // Key2000 is one past the last key, so the fallback comes back, from the index as well as
        // from the plain search.
        EXPECT_EQ(document.readString(u"Big"_s, u"Key2000"_s, u"-"_s), u"-"_s);
        EXPECT_EQ(document.readString(u"Next"_s, u"Key1"_s, {}), u"other"_s);
    }
    const QList<KeyValue> keys = document.readSection(u"Big"_s);
    // Of the three lines added after Key1999, two repeat Key7 and Key8 in other letter case or
    // with blanks and one is a comment. None of them counts, so Key1999 stays last.
    EXPECT_EQ(keys.size(), 2000);
    EXPECT_EQ(keys.back(), (KeyValue{u"Key1999"_s, u"1999"_s}));
}

TEST(IniDocument, EveryWayOfListingASectionKeepsTheFirstLineOfEachName)
{
    // Names alike but for letter case (ASCII and not) and blanks, a blank name, empty values.
    const QByteArray data = "[S]\n\xc3\x84pfel=1\n\xc3\xa4PFEL=2\nKey=3\n  kEY =4\n  =5\n"
                            "\xc3\x89"
                            "cole=\"\"\n\xc3\xa9"
                            "cole=x\nk=''\nK=y\nlast=\n";
    // The literal above breaks off after \x89 and \xa9 because the c of "cole" is a hex digit and
    // would otherwise become part of the escape.
    const IniDocument document{TextBuffer(data)};
    // Ten lines leave five: äPFEL, kEY, école and K repeat earlier names, and "=5" has a blank
    // name. The names keep the spelling of their first line, and a value of nothing but a pair of
    // quotes is empty.
    const QList<KeyValue> expected = {
        {u"\u00c4pfel"_s, u"1"_s}, {u"Key"_s, u"3"_s}, {u"\u00c9cole"_s, {}}, {u"k"_s, {}},
        {u"last"_s, {}},
    };
    EXPECT_EQ(document.readSection(u"s"_s), expected);
    QList<KeyValue> lines;
    QList<bool> empty;
    // The callback gets the position where the line starts, and keyValueAt turns that into name
    // and value. The flag must be true for "" and '' as well as for nothing after the "=".
    EXPECT_TRUE(document.forEachKeyLine(u"S"_s, [&](qsizetype start, bool emptyValue) {
        lines.append(document.keyValueAt(start));
        empty.append(emptyValue);
    }));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(empty, (QList<bool>{false, false, true, true, true}));
    // Lookups past the first go through the section's index of first lines.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(document.readString(u"S"_s, u"\u00e4pfel"_s, {}), u"1"_s);
        EXPECT_EQ(document.readString(u"S"_s, u" KEY"_s, {}), u"3"_s);
        // The fallback is "-", so an empty answer proves that the key was found with an empty
        // value. The later école=x must not fill it in.
        EXPECT_EQ(document.readString(u"S"_s, u"\u00c9COLE"_s, u"-"_s), QString());
        EXPECT_EQ(document.readString(u"S"_s, u"K"_s, u"-"_s), QString());
    }
}

} // namespace

namespace {

// Makes a document from bytes in memory, so these tests need no file.
IniDocument documentOf(const QByteArray& bytes)
{
    return IniDocument(TextBuffer(bytes));
}

// Replaces the bytes from splice.from up to but not including splice.to, in a copy. When both are
// equal and there is nothing to insert, the bytes come back unchanged, which is what the rows with
// nothing to remove expect.
QByteArray applied(const QByteArray& bytes, const IniDocument::Splice& splice)
{
    return QByteArray(bytes).replace(splice.from, splice.to - splice.from, splice.insert);
}

// The line goes together with its break. After k=1 is taken out of the first row, "K = 2" becomes
// the line that reads find. In the third row the first [A] has no k, so the k=2 under the later
// [a] stays, as reads do not look there either.
TEST(IniDocument, RemovingAKeyTakesOutTheLineThatIsRead)
{
    const struct
    {
        const char* name;
        QByteArray before;
        QString section, key;
        QByteArray after;
    } cases[] = {
        {"first of two", "[A]\r\nk=1\r\nK = 2\r\n", u"a"_s, u"k"_s, "[A]\r\nK = 2\r\n"},
        {"last line without a break", "[A]\nx=1\nk=1", u"A"_s, u"k"_s, "[A]\nx=1\n"},
        {"in the first section of the name", "[A]\n[B]\nk=1\n[a]\nk=2\n", u"A"_s, u"k"_s,
         "[A]\n[B]\nk=1\n[a]\nk=2\n"},
        {"missing key", "[A]\nx=1\n", u"A"_s, u"k"_s, "[A]\nx=1\n"},
        {"missing section", "[A]\nk=1\n", u"B"_s, u"k"_s, "[A]\nk=1\n"},
        {"a comment is no key", "[A]\n;k=1\n", u"A"_s, u";k"_s, "[A]\n;k=1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IniDocument document = documentOf(c.before);
        IniDocument::Splice splice;
        // Nothing to remove is still a success, also when the section is missing.
        ASSERT_TRUE(document.removeKeySplice(c.section, c.key, splice).isOk());
        EXPECT_EQ(applied(c.before, splice), c.after);
    }
}

TEST(IniDocument, SectionNamesAndValueTextsAsTheReadsFindThem)
{
    const IniDocument document =
        documentOf("k=0\n[ One ]\nk = \"a b\" \n[two] ; x\n[ONE]\nk=2\n  [Three\n");
    // [ONE] repeats One and is left out, the blanks inside the brackets are dropped, and "[Three"
    // counts as a header without its closing bracket. The k=0 before the first header belongs to
    // no named section.
    EXPECT_EQ(document.sectionNames(), (QStringList{u"One"_s, u"two"_s, u"Three"_s}));
    QStringList texts;
    // valueTextAt drops the blanks around the value but keeps the quotes, which value() takes off.
    // Only one text is found, as the second section of the name is not listed.
    document.forEachKeyLine(
        u"one"_s, [&](qsizetype line, bool) { texts.append(document.valueTextAt(line)); });
    EXPECT_EQ(texts, QStringList{u"\"a b\""_s});
    // Written as a value, the text reads back as the value did.
    IniDocument::Splice splice;
    // Writing the text with its quotes gives a line that reads as a b again. Writing the unquoted
    // value could lose blanks at its ends.
    ASSERT_TRUE(documentOf("[S]\n").writeSplice(u"S"_s, u"k"_s, texts[0], splice).isOk());
    EXPECT_EQ(documentOf(applied("[S]\n", splice)).value(u"S"_s, u"k"_s),
              document.value(u"One"_s, u"k"_s));
}

} // namespace
