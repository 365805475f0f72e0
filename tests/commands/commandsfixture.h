#pragma once

// The main window's commands over temp folders, as the window builds them: a program
// folder "bin" holding the program file "karven" and its help file, a settings folder,
// a fixed clock and scripted prompts. Every test that uses it ends with no prompt left
// unanswered and no scripted answer left unused.

#include "core/apppaths.h"
#include "core/clock.h"
#include "support/allcommands.h"
#include "support/recordingprinter.h"
#include "support/scriptedprogress.h"
#include "support/scriptedprompts.h"
#include "support/testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <optional>

namespace karven {
inline void PrintTo(const Message& m, std::ostream* os)
{
    *os << "{\"" << m.text.toStdString() << "\" icon " << int(m.icon) << " buttons "
        << int(m.buttons) << " placement " << int(m.placement) << '}';
}
} // namespace karven

namespace karven::test {

// 5 March 2024, 10:42:07; the short date is "3/5/24" under the pinned test locale.
inline QDateTime fixedNow()
{
    return QDateTime(QDate(2024, 3, 5), QTime(10, 42, 7));
}

class CommandsTest : public ::testing::Test
{
protected:
    CommandsTest()
    {
        QDir().mkpath(dir.file(QStringLiteral("bin")));
        QDir().mkpath(dir.file(QStringLiteral("config/karven")));
        dir.write(QStringLiteral("bin/KARVENE.HLP"), "help");
        paths.programFile = dir.file(QStringLiteral("bin/karven"));
        paths.settingsFolder = dir.file(QStringLiteral("config/karven"));
        writeBytes(paths.programFile, "");
        commands.emplace(prompts, progress, printer, paths, clock);
    }

    void TearDown() override { EXPECT_EQ(prompts.problems(), QStringList()); }

    MainState& state() { return commands->state; }
    KarvenCommands& c() { return *commands; }

    // A second start over the same folders, as after a restart of the program.
    void restart() { commands.emplace(prompts, progress, printer, paths, clock); }

    QString settingsFile() const { return paths.settingsFile(); }
    QString programFolder() const { return paths.programFolder(); }

    // Writes the settings file and runs start-up; nothing is shown on this path.
    void startWith(const QByteArray& settings, const QStringList& arguments = {})
    {
        writeBytes(settingsFile(), settings);
        c().startup.start(arguments);
    }
    void start() { startWith("[Session]\n"); }

    // A copy of a fixture in the temp folder, so that a test may change it.
    QString copyFixture(const QString& name, const QString& as = QString())
    {
        const QString target = dir.file(as.isEmpty() ? name : as);
        QDir().mkpath(QFileInfo(target).absolutePath());
        writeBytes(target, readBytes(fixture(name)));
        return target;
    }

    // Sets the active file and loads it, as every way of opening does.
    void open(const QString& path)
    {
        state().document.activeFilePath = path;
        c().files.openActiveFile();
    }

    TempDir dir;
    AppPaths paths;
    FixedClock clock{fixedNow()};
    ScriptedPrompts prompts;
    ScriptedProgress progress;
    RecordingPrinter printer;
    std::optional<KarvenCommands> commands;
};

// ---- A real program for the launcher ------------------------------------------------------

// Records its start folder and its arguments, one per line, into "<its own path>.record";
// written aside and renamed, so that a poller never sees half of it.
inline QString writeRecorder(const TempDir& dir, const QString& name)
{
    const QString path = dir.write(name, "#!/bin/sh\n"
                                         "out=\"$0.record\"\n"
                                         "{ pwd -P\n"
                                         "  for a in \"$@\"; do printf '%s\\n' \"$a\"; done\n"
                                         "} > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup |
                                    QFile::ExeOther);
    return path;
}

// What the recorder wrote: its start folder, then its arguments; empty when it never ran.
inline QStringList recorded(const QString& recorderPath)
{
    QString text = QString::fromUtf8(readBytes(recorderPath + QStringLiteral(".record")));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

} // namespace karven::test
