/*
 * Runs karven-ini through the helper karvenIni() and checks the exit status, the output streams
 * and the bytes left in the files. The tests cover reading and changing keys, where a bare file
 * name is looked up, and how failures differ: status 1 for a write that fails, 2 for wrong
 * arguments. The help text is held against the tables from subcommandHelp() and globalOptions(),
 * so an entry that the help leaves out fails. Each test has its own TempDir, but the steps of the
 * first test depend on their order, as set changes the file that the later ones read.
 */
#include "cli/karvenini.h"
#include "cli/karveniniprocess.h"
#include "core/version.h"
#include "support/testing.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

using karven::test::karvenIni;
using namespace Qt::Literals::StringLiterals;
using karven::test::ProgramRun;
using karven::test::readBytes;
using karven::test::TempDir;

namespace {

TEST(KarvenIni, GetSetEraseSectionSections)
{
    TempDir dir;
    const QString ini = dir.write(QStringLiteral("a.ini"), "[A]\r\nx=1\r\ny=\r\nz=a=b\r\n[B]\r\n");

    // Section and key are matched without regard to case: "a" and "X" find x=1 under [A].
    EXPECT_EQ(karvenIni(dir, {u"get"_s, ini, u"a"_s, u"X"_s}).out, "1\n");
    // The default stands in only for a missing key. y is there with an empty value, so it prints
    // an empty line even with a default, the same output as a missing key without one.
    EXPECT_EQ(karvenIni(dir, {u"get"_s, ini, u"A"_s, u"nope"_s, u"fallback"_s}).out, "fallback\n");
    EXPECT_EQ(karvenIni(dir, {u"get"_s, ini, u"A"_s, u"nope"_s}).out, "\n");
    EXPECT_EQ(karvenIni(dir, {u"get"_s, ini, u"A"_s, u"y"_s, u"fallback"_s}).out, "\n");

    const QString log = dir.file(QStringLiteral("changes.log"));
    EXPECT_EQ(karvenIni(dir, {u"--log"_s, log, u"set"_s, ini, u"B"_s, u"k"_s, u"v w"_s}).status, 0);
    // The new line takes the CRLF of the file, and the other bytes are unchanged.
    EXPECT_EQ(readBytes(ini), QByteArray("[A]\r\nx=1\r\ny=\r\nz=a=b\r\n[B]\r\nk=v w\r\n"));

    // y is left out because its value is empty, and z keeps all that follows its first "=". The
    // output ends its lines with LF although the file has CRLF.
    EXPECT_EQ(karvenIni(dir, {u"section"_s, ini, u"A"_s}).out, "x=1\nz=a=b\n");
    EXPECT_EQ(karvenIni(dir, {u"sections"_s, ini}).out, "[A]\n[B]\n");

    EXPECT_EQ(karvenIni(dir, {u"--log"_s, log, u"erase"_s, ini, u"A"_s}).status, 0);
    // Without a key, erase takes the header and all lines of the section.
    EXPECT_EQ(readBytes(ini), QByteArray("[B]\r\nk=v w\r\n"));
}

// Even the editor's own settings file: a bare name is a file of the current folder.
TEST(KarvenIni, BareNameIsAFileOfTheCurrentFolder)
{
    TempDir dir;
    const QString work = dir.file(QStringLiteral("work"));
    ASSERT_TRUE(QDir().mkpath(work));
    EXPECT_EQ(
        karvenIni(dir,
                  {u"--no-log"_s, u"set"_s, u"KARVEN.INI"_s, u"Session"_s, u"ToolBar"_s, u"True"_s},
                  work)
            .status,
        0);
    // set creates a file that is not there yet, and with no line ends to follow it writes LF.
    EXPECT_EQ(readBytes(work + u"/KARVEN.INI"_s), QByteArray("[Session]\nToolBar=True\n"));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("config/karven/KARVEN.INI"))));
}

TEST(KarvenIni, FailedWriteExitsOneWithMessage)
{
    TempDir dir;
    // A missing file would be created, but missing folders are not, so the write fails with the
    // system's own error text.
    const QString ini = dir.file(QStringLiteral("missing/folder/a.ini"));
    const ProgramRun r = karvenIni(dir, {u"--no-log"_s, u"set"_s, ini, u"S"_s, u"k"_s, u"v"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, karven::test::runtimeError(QStringLiteral("Unable to write to ") + ini +
                                                QStringLiteral(": No such file or directory")));
}

TEST(KarvenIni, BadArgumentsExitTwoNamingWhatIsWrong)
{
    TempDir dir;
    // a.ini is never written here, yet the messages speak of the arguments alone: these are
    // checked before the file is opened. A wrong option before the subcommand is named without a
    // prefix, one after it with the subcommand's name in front. The last case shows that a clash
    // of options is reported ahead of the operands that get lacks.
    const struct
    {
        QStringList args;
        QString message;
    } cases[] = {
        {{}, u"no subcommand given"_s},
        {{u"frob"_s}, u"unknown subcommand 'frob'"_s},
        {{u"--frob"_s, u"get"_s}, u"unknown option '--frob'"_s},
        {{u"-x"_s, u"get"_s}, u"unknown option '-x'"_s},
        {{u"get"_s, u"a.ini"_s}, u"get: too few arguments (expected FILE SECTION KEY [DEFAULT])"_s},
        {{u"set"_s, u"a.ini"_s, u"S"_s, u"k"_s},
         u"set: too few arguments (expected FILE SECTION KEY VALUE)"_s},
        {{u"set"_s, u"a.ini"_s, u"S"_s, u"k"_s, u"v"_s, u"w"_s},
         u"set: too many arguments (expected FILE SECTION KEY VALUE)"_s},
        {{u"find"_s, u"-x"_s, u"p"_s, u"a.ini"_s}, u"find: unknown option '-x'"_s},
        {{u"sections"_s, u"-x"_s, u"a.ini"_s}, u"sections: unknown option '-x'"_s},
        {{u"listing"_s, u"a.ini"_s, u"--to"_s}, u"listing: --to needs a path"_s},
        {{u"listing"_s, u"a.ini"_s, u"--to"_s, u"x"_s, u"--to"_s, u"y"_s},
         u"listing: --to given twice"_s},
        {{u"listing"_s, u"a.ini"_s, u"S"_s, u"T"_s, u"--to"_s, u"x"_s},
         u"listing: too many arguments (expected FILE [SECTION] [--to OUTFILE])"_s},
        {{u"--log"_s}, u"--log needs a path"_s},
        {{u"--no-log"_s, u"--comment"_s, u"c"_s, u"get"_s},
         u"--no-log goes with neither --log nor --comment"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const ProgramRun r = karvenIni(dir, c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_EQ(r.err, karven::test::usageError(c.message));
    }
}

TEST(KarvenIni, HelpAndVersionGoToOutAndExitZero)
{
    TempDir dir;
    const ProgramRun help = karvenIni(dir, {u"--help"_s});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, QByteArray());
    EXPECT_TRUE(help.out.startsWith("Usage: karven-ini ")) << help.out.toStdString();
    // -h is the same; either ends the options, whatever follows them.
    for (const QStringList& args : {QStringList{u"-h"_s}, QStringList{u"--help"_s, u"frob"_s},
                                    QStringList{u"--log"_s, u"x.log"_s, u"--help"_s, u"--frob"_s},
                                    QStringList{u"--help"_s, u"print"_s, u"a.ini"_s}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const ProgramRun r = karvenIni(dir, args);
        EXPECT_EQ(r.status, 0);
        // The whole text is compared, so naming a subcommand after --help does not narrow the help
        // to it.
        EXPECT_EQ(r.out, help.out);
    }

    const ProgramRun version = karvenIni(dir, {u"--version"_s});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, QByteArray());
    EXPECT_EQ(version.out, (u"karven-ini "_s + karven::versionText() + u'\n').toUtf8());
}

// The help is made from the table that parses the arguments: each subcommand with its
// synopsis, its line and its options, then the options before the subcommand.
TEST(KarvenIni, HelpListsEverySubcommandAndOption)
{
    TempDir dir;
    const QString help = QString::fromUtf8(karvenIni(dir, {u"--help"_s}).out);
    const QStringList lines = help.split(u'\n');
    // An option's line starts with alias, comma, name and value, as far as it has them, and ends
    // with the description. The space that closes start keeps a name from matching a longer one:
    // "--log " does not fit a line that begins "--logs". How wide the gap before the description
    // is does not matter.
    const auto hasOptionLine = [&lines](const karven::CommandLineOption& o) {
        return std::any_of(lines.begin(), lines.end(), [&o](const QString& line) {
            const QString start = (o.alias.isEmpty() ? o.name : o.alias + u", "_s + o.name) +
                                  (o.value.isEmpty() ? QString() : u' ' + o.value) + u' ';
            return line.trimmed().startsWith(start) && line.endsWith(u' ' + o.description);
        });
    };
    const QList<karven::SubcommandHelp> table = karven::subcommandHelp();
    // With an empty table the loop below would check nothing and still pass.
    ASSERT_FALSE(table.isEmpty());
    for (const karven::SubcommandHelp& s : table) {
        SCOPED_TRACE(s.name.toStdString());
        // The entry is looked up as one piece, name and synopsis after two spaces and the
        // description on the next line after six. The newlines at both ends rule out a match on
        // part of a line.
        EXPECT_TRUE(help.contains(u"\n  "_s + s.name + u' ' + s.synopsis + u"\n      "_s +
                                  s.description + u'\n'));
        for (const karven::CommandLineOption& o : s.options) {
            EXPECT_TRUE(hasOptionLine(o)) << o.name.toStdString();
            EXPECT_TRUE(s.synopsis.contains(o.name)) << o.name.toStdString();
        }
    }
    for (const karven::CommandLineOption& o : karven::globalOptions())
        EXPECT_TRUE(hasOptionLine(o)) << o.name.toStdString();
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

} // namespace
