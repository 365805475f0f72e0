/*
 * Holds unifiedDiff against the command line tools diff and patch, which the tests start as
 * processes. The fixed cases must match diff's output byte for byte and also carry the old text to
 * the new one through patch; the random cases use patch alone. unifiedDiff returns its hunks
 * without the two file header lines, so both checks put them in front. Equal texts must give an
 * empty result.
 */
#include "core/unifieddiff.h"
#include "support/testing.h"

#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using karven::unifiedDiff;
using karven::test::readBytes;
using karven::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

// What diff -u prints for the same two files, under the same labels.
QByteArray diffTool(const TempDir& dir, const QByteArray& before, const QByteArray& after)
{
    QProcess diff;
    // The labels take the place of the file names and times in the header, so the output does not
    // depend on the temporary folder. The exit code is not looked at, since diff returns 1 when
    // the files differ.
    diff.start(u"diff"_s, {u"-u"_s, u"--label"_s, u"a/f.ini"_s, u"--label"_s, u"b/f.ini"_s,
                           dir.write(u"old"_s, before), dir.write(u"new"_s, after)});
    diff.waitForFinished(30000);
    return diff.readAllStandardOutput();
}

// The file that patch makes of before with the diff.
QByteArray patched(const TempDir& dir, const QByteArray& before, const QByteArray& diff)
{
    const QString work = dir.write(u"work"_s, before);
    QProcess patch;
    // The result goes to a file of its own, so the input stays as it was. Naming the input here
    // also means that patch need not look for the f.ini of the header.
    patch.start(u"patch"_s, {u"-s"_s, u"-o"_s, dir.file(u"out"_s), work});
    patch.write("--- a/f.ini\n+++ b/f.ini\n" + diff);
    // patch reads the diff from its standard input up to the end; without this close it would go
    // on waiting until the timeout.
    patch.closeWriteChannel();
    patch.waitForFinished(30000);
    EXPECT_EQ(patch.exitCode(), 0) << patch.readAllStandardError().toStdString();
    return readBytes(dir.file(u"out"_s));
}

TEST(UnifiedDiff, PrintsWhatDiffPrints)
{
    TempDir dir;
    QByteArray long20;
    for (int i = 1; i <= 20; ++i)
        long20 += "k" + QByteArray::number(i) + "=v\r\n";
    QByteArray farApart = long20;
    farApart.replace("k2=v", "k2=w").replace("k18=v", "k18=w");
    QByteArray near = long20;
    near.replace("k5=v", "k5=w").replace("k11=v", "k11=w");
    const struct
    {
        const char* name;
        QByteArray before, after;
    } cases[] = {
        {"one value", "[A]\nx=1\ny=2\n", "[A]\nx=9\ny=2\n"},
        {"CRLF lines keep their CR", "[A]\r\nx=1\r\n", "[A]\r\nx=1\r\nz=3\r\n"},
        {"a new file", "", "[A]\nx=1\n"},
        {"emptied", "[A]\nx=1\n", ""},
        {"no break at the end, before", "[A]\nx=1", "[A]\nx=2\n"},
        {"no break at the end, after", "[A]\nx=1\n", "[A]\nx=1"},
        {"no break at the end, both", "[A]\nx=1", "[A]\nx=2"},
        {"context at the start is cut", "a\nb\n", "z\na\nb\n"},
        {"changes far apart are two hunks", long20, farApart},
        {"changes near each other share one", long20, near},
        {"a line taken out of a run of equal ones", "a\n\n\n\nb\n", "a\n\n\nb\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray diff = unifiedDiff(c.before, c.after);
        EXPECT_EQ("--- a/f.ini\n+++ b/f.ini\n" + diff, diffTool(dir, c.before, c.after));
        EXPECT_EQ(patched(dir, c.before, diff), c.after);
    }
    EXPECT_EQ(unifiedDiff("[A]\nx=1\n", "[A]\nx=1\n"), QByteArray());
}

// Random edits of files made of few distinct lines, where many edits are equally short: the
// diff may choose another one than diff does, but patch makes the new file of it.
TEST(UnifiedDiff, PatchMakesTheNewFileOfIt)
{
    TempDir dir;
    QRandomGenerator random(21);
    const char* lines[] = {"a\n", "b\n", "c\r\n", "[S]\n", "k=1\n", "\n"};
    for (int round = 0; round < 150; ++round) {
        QByteArray before;
        for (int i = random.bounded(15); i > 0; --i)
            before += lines[random.bounded(6)];
        QByteArray after = before;
        for (int edits = random.bounded(1, 5); edits > 0; --edits) {
            // Moves back to the start of a line, so that edits take whole lines. In "a\nb\n" a
            // draw of 3 goes back to 2, and a removal then takes the two bytes "b\n". At the very
            // end no break follows: an insert appends, while the other two edits do nothing.
            qsizetype at = random.bounded(int(after.size()) + 1);
            while (at > 0 && after[at - 1] != '\n')
                --at;
            const qsizetype end = after.indexOf('\n', at);
            switch (random.bounded(3)) {
            case 0:
                after.insert(at, lines[random.bounded(6)]);
                break;
            case 1:
                if (end >= 0)
                    after.remove(at, end + 1 - at);
                break;
            default:
                if (end >= 0)
                    after.replace(at, end + 1 - at, lines[random.bounded(6)]);
            }
        }
        // Added after the edits, which count on each line ending in a break. The two draws are
        // independent, so either text, both or neither can end without one.
        if (random.bounded(4) == 0)
            before += "last";
        if (random.bounded(4) == 0)
            after += "other last";
        SCOPED_TRACE(round);
        const QByteArray diff = unifiedDiff(before, after);
        // Edits can cancel out or replace a line with its equal; there is then no hunk to give to
        // patch.
        if (before == after) {
            EXPECT_EQ(diff, QByteArray());
        } else {
            EXPECT_EQ(patched(dir, before, diff), after) << diff.toStdString();
        }
    }
}

} // namespace
