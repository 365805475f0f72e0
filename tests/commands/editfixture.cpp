/*
 * Drives the editor's commands over a temporary folder through the same press, release and typing
 * handlers for each test, and reads back the log and the message boxes as text. The constructor
 * points the settings at a log in that folder; open() then writes a file, loads it and sets
 * filePath, which logLine() puts into expected lines. Selecting needs the lists that loading
 * fills, so open() comes first, then the section, then its key, then the value.
 */
#include "editfixture.h"

#include "core/sectionscan.h"

#include <QDir>
#include <QTimeZone>

namespace karven::edittest {

QDateTime at(int hour, int minute, int second)
{
    return QDateTime(QDate(1996, 3, 14), QTime(hour, minute, second), QTimeZone::utc());
}

// The hook runs before the scripted reply is taken, so what it does happens while the command is
// still waiting for its comment.
CommentReply EditPrompts::comment()
{
    if (onComment)
        onComment();
    return ScriptedPrompts::comment();
}

QString describe(const Message& message)
{
    // These tables are indexed by the enumerators' integer values, so their order must match the
    // enums, and an enumerator without an entry would read past the end.
    static const char* const icons[] = {"None", "Information", "Warning", "Error", "Question"};
    static const char* const buttons[] = {"Ok", "OkCancel", "YesNo"};
    static const char* const placements[] = {"Centred", "MainTopLeft", "DialogAnchor"};
    // One arg() call fills all four places in a single pass, so a "%1" inside the message text
    // stays as it is.
    return QStringLiteral("%1 %2 %3: %4")
        .arg(QLatin1String(icons[int(message.icon)]), QLatin1String(buttons[int(message.buttons)]),
             QLatin1String(placements[int(message.placement)]), message.text);
}

namespace {

AppPaths tempPaths(const TempDir& dir)
{
    AppPaths paths;
    paths.programFile = dir.write(QStringLiteral("bin/karven"), "#!/bin/sh\n");
    paths.settingsFolder = dir.file(QStringLiteral("settings"));
    QDir().mkpath(paths.settingsFolder);
    return paths;
}

} // namespace

EditTest::EditTest()
    : paths(tempPaths(dir)), clock(at(10, 40, 0)), k(prompts, progress, printer, paths, clock),
      state(k.state), logPath(dir.file(QStringLiteral("karven.log"))),
      errorLogPath(dir.file(QStringLiteral("KARVEN.ERR")))
{
    state.settings.logFilePath = logPath;
    state.settings.options.logComments = false;
    k.errors.setErrorLog(errorLogPath);
    setSorting(false, false);
}

void EditTest::TearDown()
{
    EXPECT_EQ(prompts.problems(), QStringList());
}

QString EditTest::open(const QByteArray& contents, const QString& name)
{
    filePath = dir.write(name, contents);
    state.document.activeFilePath = filePath;
    k.files.openActiveFile();
    EXPECT_EQ(prompts.problems(), QStringList()) << "while loading";
    prompts.clear();
    return filePath;
}

void EditTest::selectSection(const QString& line)
{
    // The whole line must match, brackets included. A missing line gives -1, and the assertion
    // then leaves only this helper: the calling test runs on.
    const int row = int(state.view.sections.lines().indexOf(line));
    ASSERT_GE(row, 0) << line.toStdString();
    state.view.sections.setCurrent(row);
    k.browse.sectionPressed(MouseButton::Left);
    k.browse.sectionReleased();
}

void EditTest::selectParameter(const QString& key)
{
    int row = -1;
    // The loop does not stop at a match, so of duplicate keys the last one is selected.
    for (int i = 0; i < state.view.parameters.count(); ++i) {
        if (keyOfEntry(state.view.parameters.line(i)) == key)
            row = i;
    }
    ASSERT_GE(row, 0) << key.toStdString();
    state.view.parameters.setCurrent(row);
    k.browse.parameterPressed(MouseButton::Left);
    k.browse.parameterReleased();
}

void EditTest::typeValue(const QString& text)
{
    k.browse.valueEdited(text);
}

void EditTest::setSorting(bool sections, bool parameters)
{
    state.view.sections.setSorted(sections);
    state.view.parameters.setSorted(parameters);
}

QStringList EditTest::logLines() const
{
    const QString text = QString::fromUtf8(readBytes(logPath));
    if (text.isEmpty())
        return {};
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n"))) << "the log's last line has no CRLF";
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The closing CRLF leaves an empty last element: "a\r\nb\r\n" splits into "a", "b" and "".
    lines.removeLast();
    for (const QString& line : std::as_const(lines))
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r')) << "a line break without CR";
    return lines;
}

QStringList EditTest::boxes() const
{
    QStringList result;
    for (const Message& m : prompts.messages())
        result.append(describe(m));
    return result;
}

QString EditTest::changeLogFailure(const QString& log, const QString& reason) const
{
    return QStringLiteral("Error Ok Centred: Unable to write to the change log ") + log +
           QStringLiteral(": ") + reason +
           QStringLiteral("\n\nThe change log is [Files] LogFileSpec in ") + paths.settingsFile() +
           QStringLiteral(" (empty: the default log); Options > Preferences > Master Logfile "
                          "changes it.");
}

QString EditTest::logLine(const QString& layout, const QString& stamp) const
{
    return QString(layout)
        .replace(QStringLiteral("%1"), stamp)
        .replace(QStringLiteral("%2"), filePath);
}

} // namespace karven::edittest
