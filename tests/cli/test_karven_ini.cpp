#include "cli/karveniniprocess.h"
#include "support/testing.h"

#include <gtest/gtest.h>

using karven::test::karvenIni;
using karven::test::ProgramRun;
using karven::test::readBytes;
using karven::test::TempDir;

namespace {

TEST(KarvenIni, GetSetEraseSectionSections)
{
    TempDir dir;
    const QString ini = dir.write(QStringLiteral("a.ini"), "[A]\r\nx=1\r\ny=\r\nz=a=b\r\n[B]\r\n");

    EXPECT_EQ(karvenIni(dir, {"get", ini, "a", "X"}).out, "1\n");
    EXPECT_EQ(karvenIni(dir, {"get", ini, "A", "nope", "fallback"}).out, "fallback\n");
    EXPECT_EQ(karvenIni(dir, {"get", ini, "A", "nope"}).out, "\n");
    EXPECT_EQ(karvenIni(dir, {"get", ini, "A", "y", "fallback"}).out, "\n");

    const QString log = dir.file(QStringLiteral("changes.log"));
    EXPECT_EQ(karvenIni(dir, {"--log", log, "set", ini, "B", "k", "v w"}).status, 0);
    EXPECT_EQ(readBytes(ini), QByteArray("[A]\r\nx=1\r\ny=\r\nz=a=b\r\n[B]\r\nk=v w\r\n"));

    EXPECT_EQ(karvenIni(dir, {"section", ini, "A"}).out, "x=1\nz=a=b\n");
    EXPECT_EQ(karvenIni(dir, {"sections", ini}).out, "[A]\n[B]\n");

    EXPECT_EQ(karvenIni(dir, {"--log", log, "erase", ini, "A"}).status, 0);
    EXPECT_EQ(readBytes(ini), QByteArray("[B]\r\nk=v w\r\n"));
}

TEST(KarvenIni, BareNameMeansSettingsFolder)
{
    TempDir dir;
    EXPECT_EQ(
        karvenIni(dir, {"--no-log", "set", "KARVEN.INI", "Session", "ToolBar", "True"}).status, 0);
    EXPECT_EQ(readBytes(dir.file(QStringLiteral("config/karven/KARVEN.INI"))),
              QByteArray("[Session]\nToolBar=True\n"));
}

TEST(KarvenIni, FailedWriteExitsOneWithMessage)
{
    TempDir dir;
    const QString ini = dir.file(QStringLiteral("missing/folder/a.ini"));
    const ProgramRun r = karvenIni(dir, {"--no-log", "set", ini, "S", "k", "v"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, (QStringLiteral("Unable to write to ") + ini +
                      QStringLiteral(": No such file or directory\n"))
                         .toUtf8());
}

TEST(KarvenIni, BadArgumentsExitTwoWithUsage)
{
    TempDir dir;
    for (const QStringList& args :
         {QStringList{}, QStringList{"frobnicate"}, QStringList{"get", "a.ini"},
          QStringList{"set", "a.ini", "S", "k"}}) {
        const ProgramRun r = karvenIni(dir, args);
        EXPECT_EQ(r.status, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("usage: karven-ini")) << r.err.toStdString();
    }
}

} // namespace
