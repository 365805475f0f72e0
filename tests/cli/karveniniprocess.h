#pragma once

#include "support/testing.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace karven::test {

struct ProgramRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program with the settings folder at config/karven inside the temp folder;
// workingFolder empty: the test's own. extraEnvironment: NAME=VALUE entries to add.
inline ProgramRun runProgram(const QString& program, const TempDir& dir, const QStringList& args,
                             const QString& workingFolder = QString(),
                             const QStringList& extraEnvironment = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    for (const QString& entry : extraEnvironment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    p.setProcessEnvironment(env);
    if (!workingFolder.isEmpty())
        p.setWorkingDirectory(workingFolder);
    p.start(program, args);
    p.waitForFinished(30000);
    return ProgramRun{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                      p.readAllStandardOutput(), p.readAllStandardError()};
}

// Runs the real karven-ini of the build, as runProgram does.
inline ProgramRun karvenIni(const TempDir& dir, const QStringList& args,
                            const QString& workingFolder = QString(),
                            const QStringList& extraEnvironment = {})
{
    return runProgram(QStringLiteral(KARVEN_INI_PROGRAM), dir, args, workingFolder,
                      extraEnvironment);
}
// What karven-ini writes on err for bad arguments: what is wrong, then the hint.
inline QByteArray usageError(const QString& message)
{
    return "karven-ini: " + message.toUtf8() + "\nTry 'karven-ini --help'.\n";
}

} // namespace karven::test
