#include "cli/karveniniprocess.h"
#include "support/testing.h"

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

    EXPECT_EQ(karvenIni(dir, {u"get"_s, ini, u"a"_s, u"X"_s}).out, "1\n");
    EXPECT_EQ(karvenIni(dir, {u"get"_s, ini, u"A"_s, u"nope"_s, u"fallback"_s}).out, "fallback\n");
    EXPECT_EQ(karvenIni(dir, {u"get"_s, ini, u"A"_s, u"nope"_s}).out, "\n");
    EXPECT_EQ(karvenIni(dir, {u"get"_s, ini, u"A"_s, u"y"_s, u"fallback"_s}).out, "\n");

    const QString log = dir.file(QStringLiteral("changes.log"));
    EXPECT_EQ(karvenIni(dir, {u"--log"_s, log, u"set"_s, ini, u"B"_s, u"k"_s, u"v w"_s}).status, 0);
    EXPECT_EQ(readBytes(ini), QByteArray("[A]\r\nx=1\r\ny=\r\nz=a=b\r\n[B]\r\nk=v w\r\n"));

    EXPECT_EQ(karvenIni(dir, {u"section"_s, ini, u"A"_s}).out, "x=1\nz=a=b\n");
    EXPECT_EQ(karvenIni(dir, {u"sections"_s, ini}).out, "[A]\n[B]\n");

    EXPECT_EQ(karvenIni(dir, {u"--log"_s, log, u"erase"_s, ini, u"A"_s}).status, 0);
    EXPECT_EQ(readBytes(ini), QByteArray("[B]\r\nk=v w\r\n"));
}

TEST(KarvenIni, BareNameMeansSettingsFolder)
{
    TempDir dir;
    EXPECT_EQ(karvenIni(dir, {u"--no-log"_s, u"set"_s, u"KARVEN.INI"_s, u"Session"_s, u"ToolBar"_s,
                              u"True"_s})
                  .status,
              0);
    EXPECT_EQ(readBytes(dir.file(QStringLiteral("config/karven/KARVEN.INI"))),
              QByteArray("[Session]\nToolBar=True\n"));
}

TEST(KarvenIni, FailedWriteExitsOneWithMessage)
{
    TempDir dir;
    const QString ini = dir.file(QStringLiteral("missing/folder/a.ini"));
    const ProgramRun r = karvenIni(dir, {u"--no-log"_s, u"set"_s, ini, u"S"_s, u"k"_s, u"v"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, (QStringLiteral("Unable to write to ") + ini +
                      QStringLiteral(": No such file or directory\n"))
                         .toUtf8());
}

TEST(KarvenIni, BadArgumentsExitTwoWithUsage)
{
    TempDir dir;
    for (const QStringList& args :
         {QStringList{}, QStringList{u"frobnicate"_s}, QStringList{u"get"_s, u"a.ini"_s},
          QStringList{u"set"_s, u"a.ini"_s, u"S"_s, u"k"_s}}) {
        const ProgramRun r = karvenIni(dir, args);
        EXPECT_EQ(r.status, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("usage: karven-ini")) << r.err.toStdString();
    }
}

} // namespace
