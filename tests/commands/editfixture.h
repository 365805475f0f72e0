#pragma once

#include "support/allcommands.h"
#include "support/recordingprinter.h"
#include "support/scriptedprogress.h"
#include "support/scriptedprompts.h"
#include "support/testing.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace karven::edittest {

using karven::test::readBytes;
using karven::test::RecordingPrinter;
using karven::test::ScriptedProgress;
using karven::test::TempDir;
using karven::test::writeBytes;

// 14 March 1996 at the given time, UTC.
QDateTime at(int hour, int minute, int second);

// Scripted prompts that can run a step when the comment prompt opens, so a test can move
// the clock while the user is typing a comment.
class EditPrompts : public karven::test::ScriptedPrompts
{
public:
    using ScriptedPrompts::comment;
    std::function<void()> onComment;
    CommentReply comment() override;
};

// A message box in one line: "<icon> <buttons> <placement>: <text>".
QString describe(const Message& message);

// The commands over temp folders: the program file in "<tmp>/bin", the change log and the
// error log in the temp folder, a fixed clock at 10:40:00, comments off, both lists in file
// order.
class EditTest : public ::testing::Test
{
protected:
    EditTest();
    void TearDown() override;

    // Writes the bytes to the name in the temp folder, opens it as the active file and
    // forgets the prompts of the load. Returns the file's absolute path.
    QString open(const QByteArray& contents, const QString& name = QStringLiteral("demo.ini"));
    // The user's clicks: a section by its line, a parameter by its key, typing a value.
    void selectSection(const QString& line);
    void selectParameter(const QString& key);
    void typeValue(const QString& text);
    // Both lists' sorted modes, which are the check marks, as start-up applies them.
    void setSorting(bool sections, bool parameters);
    void setNow(int hour, int minute, int second) { clock.setNow(at(hour, minute, second)); }

    // The change log's lines; every line must end with CRLF.
    QStringList logLines() const;
    // The message boxes shown so far, described.
    QStringList boxes() const;
    // The error box of a change log that cannot be written: it names the log, and where the
    // settings name it.
    QString changeLogFailure(const QString& log, const QString& reason) const;
    // A change log line with "%1" standing for the stamp and "%2" for the active file.
    QString logLine(const QString& layout, const QString& stamp) const;

    TempDir dir;
    AppPaths paths;
    FixedClock clock;
    EditPrompts prompts;
    ScriptedProgress progress;
    RecordingPrinter printer;
    KarvenCommands k;
    MainState& state;
    QString logPath;
    QString errorLogPath;
    QString filePath;
};

// A small file like the change log's example: two sections with keys, an empty one, a
// comment before the first section and a blank line inside the first.
inline const QByteArray DemoIni = "; demo\n"
                                  "[Colors]\n"
                                  "Border=12\n"
                                  "Shadow=8\n"
                                  "\n"
                                  "[Fonts]\n"
                                  "Title=Arial\n"
                                  "Size=10\n"
                                  "[Empty]\n";

// The stamp of the fixed clock's start in the pinned locale.
inline const QString Stamp1040 = QStringLiteral("3/14/96-10:40:00 AM UTC");

} // namespace karven::edittest
