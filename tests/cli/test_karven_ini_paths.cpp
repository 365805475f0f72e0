// Where karven-ini's files are: every FILE as given, relative to the current folder, and "-"
// for standard input where a subcommand only reads.

#include "cli/karveniniprocess.h"
#include "core/changelog.h"
#include "support/testing.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using karven::test::folderContents;
using karven::test::karvenIni;
using karven::test::ProgramRun;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

const QByteArray Sample = "[net]\nport=80\n\n[old]\nx=1\n";
// The same name in the settings folder: never read, never written.
const QByteArray Decoy = "[net]\nport=1\n";

class KarvenIniPaths : public ::testing::Test
{
protected:
    KarvenIniPaths()
    {
        dir.write(u"hosts/h1.ini"_s, Sample);
        dir.write(u"hosts/sub/other.ini"_s, "[net]\nport=81\n");
        dir.write(u"config/karven/h1.ini"_s, Decoy);
    }

    ProgramRun run(const QStringList& args, const QByteArray& input = {}) const
    {
        return karvenIni(dir, QStringList{u"--log"_s, log} + args, hosts, {}, input);
    }

    TempDir dir;
    const QString hosts = dir.file(u"hosts"_s);
    const QString h1 = dir.file(u"hosts/h1.ini"_s);
    const QString log = dir.file(u"changes.log"_s);
};

// Each subcommand on a bare name, a name in a subfolder and one through "..": the file of the
// current folder, and the log names it by its absolute path.
TEST_F(KarvenIniPaths, EveryFileIsTakenAsGivenRelativeToTheCurrentFolder)
{
    for (const QString& name : {u"h1.ini"_s, u"./h1.ini"_s, u"../hosts/h1.ini"_s}) {
        SCOPED_TRACE(name.toStdString());
        writeBytes(h1, Sample);
        QFile::remove(log);
        EXPECT_EQ(run({u"get"_s, name, u"net"_s, u"port"_s}).out, "80\n");
        EXPECT_EQ(run({u"section"_s, name, u"net"_s}).out, "port=80\n");
        EXPECT_EQ(run({u"sections"_s, name}).out, "[net]\n[old]\n");
        EXPECT_EQ(run({u"find"_s, u"port"_s, name}).out, (name + u":6\n"_s).toUtf8());
        EXPECT_TRUE(run({u"info"_s, name}).out.contains("File Path   : " + hosts.toUtf8()));
        EXPECT_TRUE(run({u"check"_s, name}).out.contains("Path : " + hosts.toUtf8()));
        EXPECT_TRUE(run({u"listing"_s, name, u"net"_s}).out.contains("[net]\n"));
        EXPECT_EQ(run({u"scan"_s, u"port"_s, name}).status, 0);

        ASSERT_EQ(run({u"set"_s, name, u"net"_s, u"port"_s, u"9999"_s}).status, 0);
        ASSERT_EQ(run({u"merge"_s, name, u"sub/other.ini"_s}).status, 0);
        EXPECT_EQ(readBytes(h1), QByteArray(Sample).replace("port=80", "port=81"));
        ASSERT_EQ(run({u"undo"_s, name}).status, 0);
        ASSERT_EQ(run({u"remove"_s, name, u"old"_s, u"x"_s}).status, 0);
        ASSERT_EQ(run({u"delete"_s, name, u"net"_s, u"port"_s}).status, 0);
        ASSERT_EQ(run({u"erase"_s, name, u"net"_s}).status, 0);
        EXPECT_EQ(readBytes(h1), QByteArray("[old]\n"));
        ASSERT_EQ(run({u"repair"_s, name}).status, 0);

        const QStringList lines = karven::test::logLinesOf(log);
        ASSERT_FALSE(lines.isEmpty());
        for (const QString& line : std::as_const(lines))
            EXPECT_TRUE(karven::lineBelongsTo(line, h1)) << line.toStdString();
        EXPECT_EQ(run({u"log"_s, name}).out.count('\n'), lines.size());
        EXPECT_EQ(readBytes(dir.file(u"config/karven/h1.ini"_s)), Decoy);
    }
}

// The subcommands that only read take "-" for standard input and answer as for the file.
TEST_F(KarvenIniPaths, StandardInputForTheSubcommandsThatRead)
{
    const QStringList cases[] = {
        {u"get"_s, u"FILE"_s, u"old"_s, u"x"_s},
        {u"get"_s, u"FILE"_s, u"old"_s, u"nope"_s, u"fallback"_s},
        {u"section"_s, u"FILE"_s, u"net"_s},
        {u"sections"_s, u"FILE"_s},
        {u"find"_s, u"-i"_s, u"X=1"_s, u"FILE"_s},
        {u"scan"_s, u"-c"_s, u"port"_s, u"FILE"_s},
    };
    for (QStringList c : cases) {
        SCOPED_TRACE(c.join(u' ').toStdString());
        const qsizetype at = c.indexOf(u"FILE"_s);
        c[at] = h1;
        const ProgramRun fromFile = run(c);
        c[at] = u"-"_s;
        const ProgramRun fromInput = run(c, Sample);
        EXPECT_EQ(fromInput.status, fromFile.status);
        EXPECT_EQ(fromInput.err, fromFile.err);
        EXPECT_EQ(
            QString::fromUtf8(fromInput.out),
            QString::fromUtf8(fromFile.out).replace(h1.toUpper(), u"-"_s).replace(h1, u"-"_s));
    }
    // The check's report and the File Info block of what came in.
    const ProgramRun check = run({u"check"_s, u"-"_s}, "[A]\n\nk=\n");
    EXPECT_EQ(check.status, 0);
    EXPECT_TRUE(check.out.contains("Name : -\n")) << check.out.toStdString();
    EXPECT_TRUE(check.out.contains("Total Blank Values                   = 1"))
        << check.out.toStdString();
    const ProgramRun info = run({u"info"_s, u"-"_s}, Sample);
    EXPECT_TRUE(info.out.contains("File Name   : -\nFile Size   : 25 bytes\n"))
        << info.out.toStdString();
}

} // namespace
