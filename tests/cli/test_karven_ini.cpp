#include "support/testing.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using karven::test::readBytes;
using karven::test::TempDir;

namespace {

struct ProgramRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the real program, with the settings folder inside the temp folder.
ProgramRun karvenIni(const TempDir& dir, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KARVEN_INI_PROGRAM), args);
    p.waitForFinished(30000);
    return ProgramRun{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
               p.readAllStandardError()};
}

TEST(KarvenIni, GetSetEraseSectionSections)
{
    TempDir dir;
    const QString ini = dir.write(QStringLiteral("a.ini"), "[A]\r\nx=1\r\ny=\r\nz=a=b\r\n[B]\r\n");

    EXPECT_EQ(karvenIni(dir, {"get", ini, "a", "X"}).out, "1\n");
    EXPECT_EQ(karvenIni(dir, {"get", ini, "A", "nope", "fallback"}).out, "fallback\n");
    EXPECT_EQ(karvenIni(dir, {"get", ini, "A", "nope"}).out, "\n");
    EXPECT_EQ(karvenIni(dir, {"get", ini, "A", "y", "fallback"}).out, "\n");

    EXPECT_EQ(karvenIni(dir, {"set", ini, "B", "k", "v w"}).status, 0);
    EXPECT_EQ(readBytes(ini), QByteArray("[A]\r\nx=1\r\ny=\r\nz=a=b\r\n[B]\r\nk=v w\r\n"));

    EXPECT_EQ(karvenIni(dir, {"section", ini, "A"}).out, "x=1\nz=a=b\n");
    EXPECT_EQ(karvenIni(dir, {"sections", ini}).out, "[A]\n[B]\n");

    EXPECT_EQ(karvenIni(dir, {"erase", ini, "A"}).status, 0);
    EXPECT_EQ(readBytes(ini), QByteArray("[B]\r\nk=v w\r\n"));
}

TEST(KarvenIni, BareNameMeansSettingsFolder)
{
    TempDir dir;
    EXPECT_EQ(karvenIni(dir, {"set", "KARVEN.INI", "Session", "ToolBar", "True"}).status, 0);
    EXPECT_EQ(readBytes(dir.file(QStringLiteral("config/karven/KARVEN.INI"))),
              QByteArray("[Session]\nToolBar=True\n"));
}

TEST(KarvenIni, FailedWriteExitsOneWithMessage)
{
    TempDir dir;
    const QString ini = dir.file(QStringLiteral("missing/folder/a.ini"));
    const ProgramRun r = karvenIni(dir, {"set", ini, "S", "k", "v"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, (QStringLiteral("Unable to write to ") + ini + u'\n').toUtf8());
}

TEST(KarvenIni, BadArgumentsExitTwoWithUsage)
{
    TempDir dir;
    for (const QStringList& args : {QStringList{}, QStringList{"frobnicate"}, QStringList{"get", "a.ini"},
                                    QStringList{"set", "a.ini", "S", "k"}}) {
        const ProgramRun r = karvenIni(dir, args);
        EXPECT_EQ(r.status, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("usage: karven-ini")) << r.err.toStdString();
    }
}

} // namespace
