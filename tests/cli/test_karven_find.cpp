#include "support/testing.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>

using karven::test::TempDir;

namespace {

struct FindRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs "karven-ini find ARGS" in the given folder, with the settings folder inside the temp
// folder; a wrapper program, when given, runs it.
FindRun find(const TempDir& dir, const QStringList& args, const QString& workDir = QString(),
             QStringList wrapper = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir.isEmpty() ? dir.path() : workDir);
    QStringList command = wrapper;
    command << QStringLiteral(KARVEN_INI_PROGRAM) << QStringLiteral("find") << args;
    p.start(command.takeFirst(), command);
    p.waitForFinished(30000);
    return FindRun{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                   p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST(KarvenIniFind, PrintsEachMatchingFileWithItsOffset)
{
    TempDir dir;
    const QString a = dir.write(QStringLiteral("a.ini"), "[Colors]\nBorder=12\n");
    const QString b = dir.write(QStringLiteral("b.ini"), "[Colors]\nShadow=8\n");
    const QString c = dir.write(QStringLiteral("c.ini"), "; x\nBORDER=1\n");

    const FindRun exact = find(dir, {"Border", a, b, c});
    EXPECT_EQ(exact.status, 0);
    EXPECT_EQ(exact.out, (a + QStringLiteral(":9\n")).toUtf8());
    EXPECT_EQ(exact.err, QByteArray());

    const FindRun folded = find(dir, {"-i", "border", a, b, c});
    EXPECT_EQ(folded.status, 0);
    EXPECT_EQ(folded.out, (a + QStringLiteral(":9\n") + c + QStringLiteral(":4\n")).toUtf8());

    const FindRun none = find(dir, {"-i", "margin", a, b, c});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, QByteArray());
    EXPECT_EQ(none.err, QByteArray());
}

TEST(KarvenIniFind, BareNameIsAFileInTheCurrentFolder)
{
    // Unlike the keyed subcommands, which take a bare name from the settings folder.
    TempDir dir;
    dir.write(QStringLiteral("config/karven/KARVEN.INI"), "[Session]\nToolBar=True\n");
    dir.write(QStringLiteral("work/KARVEN.INI"), "[Session]\nStatusBar=True\nToolBar=False\n");
    const FindRun r = find(dir, {"ToolBar=", "KARVEN.INI"}, dir.file(QStringLiteral("work")));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "KARVEN.INI:25\n");
}

TEST(KarvenIniFind, UnreadableFileIsReportedAndTheSearchGoesOn)
{
    TempDir dir;
    const QString a = dir.write(QStringLiteral("a.ini"), "x=1\n");
    const QString missing = dir.file(QStringLiteral("Missing.ini"));
    const QString b = dir.write(QStringLiteral("b.ini"), "x=1\n");
    const FindRun r = find(dir, {"x=", a, missing, dir.path(), b});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, (a + QStringLiteral(":0\n") + b + QStringLiteral(":0\n")).toUtf8());
    EXPECT_EQ(r.err, (QStringLiteral("Cannot scan ") + missing.toUpper() +
                      QStringLiteral(".\nFile not found.\nCannot scan ") + dir.path().toUpper() +
                      QStringLiteral(".\nFile access denied.\n"))
                         .toUtf8());

    const FindRun allFailed = find(dir, {"x=", missing});
    EXPECT_EQ(allFailed.status, 1);
    EXPECT_EQ(allFailed.out, QByteArray());
}

TEST(KarvenIniFind, FileWithoutReadPermissionIsAccessDenied)
{
    // As root, the program runs as the unprivileged user "nobody" so that the mode counts.
    QStringList wrapper;
    if (::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        ASSERT_FALSE(setpriv.isEmpty()) << "setpriv (util-linux) runs the program as a plain user";
        wrapper = {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    }
    TempDir dir;
    const QString file = dir.write(QStringLiteral("locked.ini"), "x=1\n");
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
    // The folder may be entered by anyone; only the file is closed.
    ASSERT_TRUE(QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ExeGroup | QFileDevice::ExeOther));
    const FindRun r = find(dir, {"x", file}, QStringLiteral("/"), wrapper);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, (QStringLiteral("Cannot scan ") + file.toUpper() +
                      QStringLiteral(".\nFile access denied.\n"))
                         .toUtf8());
}

TEST(KarvenIniFind, PatternStartingWithADashAfterTheDoubleDash)
{
    TempDir dir;
    const QString a = dir.write(QStringLiteral("a.ini"), "Opts=-i -x\n");
    const FindRun r = find(dir, {"--", "-x", a});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, (a + QStringLiteral(":8\n")).toUtf8());
}

TEST(KarvenIniFind, BadArgumentsExitTwoWithUsage)
{
    TempDir dir;
    const QString a = dir.write(QStringLiteral("a.ini"), "x\n");
    const QString tooLong = QString(256, u'x');
    for (const QStringList& args :
         {QStringList{}, QStringList{"x"}, QStringList{"-i", "x"}, QStringList{"-q", "x", a},
          QStringList{"--", "x"}, QStringList{tooLong, a}}) {
        const FindRun r = find(dir, args);
        EXPECT_EQ(r.status, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains("usage: karven-ini")) << r.err.toStdString();
        EXPECT_EQ(r.out, QByteArray());
    }
}

} // namespace
