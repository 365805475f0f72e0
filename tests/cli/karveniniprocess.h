#pragma once

#include "core/changelog.h"
#include "support/testing.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace karven::test {

struct ProgramRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program with the settings folder at config/karven inside the temp folder;
// workingFolder empty: the test's own. extraEnvironment: NAME=VALUE entries to add. input is
// all that its standard input holds. inChild runs in the child before the program starts (a
// limit, another user).
inline ProgramRun runProgram(const QString& program, const TempDir& dir, const QStringList& args,
                             const QString& workingFolder = QString(),
                             const QStringList& extraEnvironment = {}, const QByteArray& input = {},
                             const std::function<void()>& inChild = {})
{
    QProcess p;
    if (inChild)
        p.setChildProcessModifier(inChild);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    for (const QString& entry : extraEnvironment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    p.setProcessEnvironment(env);
    if (!workingFolder.isEmpty())
        p.setWorkingDirectory(workingFolder);
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return ProgramRun{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                      p.readAllStandardOutput(), p.readAllStandardError()};
}

// Runs the real karven-ini of the build, as runProgram does.
inline ProgramRun karvenIni(const TempDir& dir, const QStringList& args,
                            const QString& workingFolder = QString(),
                            const QStringList& extraEnvironment = {}, const QByteArray& input = {},
                            const std::function<void()>& inChild = {})
{
    return runProgram(QStringLiteral(KARVEN_INI_PROGRAM), dir, args, workingFolder,
                      extraEnvironment, input, inChild);
}

// An argument for bash's $'...' quoting: every byte but letters, digits and "/._-" as \xHH.
inline QString bashQuoted(const QByteArray& bytes)
{
    QString quoted = QStringLiteral("$'");
    for (const char c : bytes) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '.' || c == '_' || c == '-';
        quoted +=
            plain ? QString(QLatin1Char(c))
                  : QStringLiteral("\\x") + QString::number(quint8(c), 16).rightJustified(2, u'0');
    }
    return quoted + u'\'';
}

// Runs karven-ini with arguments given as bytes, which QProcess cannot pass (it encodes text):
// bash makes them from its quoting. The locale reaches karven-ini through env, so that bash
// never sets it (it warns of a locale the machine lacks).
inline ProgramRun karvenIniWithBytes(const TempDir& dir, const QList<QByteArray>& args)
{
    QString command = QStringLiteral("exec env");
    const QByteArray locale = qgetenv("LC_ALL");
    if (!locale.isEmpty())
        command += QStringLiteral(" LC_ALL=") + bashQuoted(locale);
    command += u' ' + bashQuoted(KARVEN_INI_PROGRAM);
    for (const QByteArray& arg : args)
        command += u' ' + bashQuoted(arg);
    return runProgram(QStringLiteral("/usr/bin/env"), dir,
                      {QStringLiteral("-u"), QStringLiteral("LC_ALL"), QStringLiteral("/bin/bash"),
                       QStringLiteral("-c"), command});
}

// Every file under a folder, by its path relative to it, with its bytes: what a run that must
// change nothing leaves as it was, no new file included.
inline QMap<QString, QByteArray> folderContents(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readBytes(path));
    }
    return files;
}

// The change log's lines, as the log viewer reads them; none for a missing log.
inline QStringList logLinesOf(const QString& log)
{
    QStringList lines;
    EXPECT_TRUE(karven::readLogLines(log, lines).isOk());
    return lines;
}

// The JSON document a run printed; a null document when the output is none.
inline QJsonObject jsonOf(const ProgramRun& run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith('\n') && run.out.count('\n') == 1) << run.out.toStdString();
    return document.object();
}
// What karven-ini writes on err for a failed operation: its name, then the message.
inline QByteArray runtimeError(const QString& message)
{
    return "karven-ini: " + message.toUtf8() + '\n';
}

// What karven-ini writes on err for bad arguments: what is wrong, then the hint.
inline QByteArray usageError(const QString& message)
{
    return "karven-ini: " + message.toUtf8() + "\nTry 'karven-ini --help'.\n";
}

} // namespace karven::test
