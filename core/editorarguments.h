#pragma once

#include <QString>
#include <QStringList>

namespace karven {

// What the editor's command line asks for: karven [OPTION]... [FILE].
struct EditorArguments
{
    enum class Action
    {
        Run,     // start, and open file when there is one
        Help,    // print helpText() and end
        Version, // print versionLine() and end
        Refused, // print error (with the hint to --help) and end with status 2
    };
    Action action = Action::Run;
    QString file;  // the first operand; empty when none
    QString error; // for Refused: what is wrong, as "karven: ..." lines
};

// The arguments after the program's name. Before the toolkit has taken its own options
// (-platform NAME, -style NAME, ...) pass qtOptionsPresent: they are passed over then, and no
// FILE is taken (a value of theirs may look like one), so that --help, --version and an unknown
// option are answered before a display is needed. "--" ends the options; a FILE that begins
// with "-" follows it.
EditorArguments parseEditorArguments(const QStringList& arguments, bool qtOptionsPresent = false);

QString editorHelpText();
QString editorVersionLine();

} // namespace karven
