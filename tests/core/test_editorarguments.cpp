/*
 * Checks how a command line becomes an action, a file name and an error text, and what the help
 * and version texts contain. A table of argument lists goes through parseEditorArguments(), and
 * each row is compared on all three result fields, so it also proves that the fields it leaves
 * blank stay empty.
 */
#include "core/editorarguments.h"
#include "core/version.h"

#include <gtest/gtest.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using Action = EditorArguments::Action;

namespace {

struct ArgumentsCase
{
    const char* name;
    QStringList arguments;
    // True for the rows whose list still holds the toolkit's own options. With it set, the row
    // that ends in a.ini expects Run with an empty file.
    bool qtOptionsPresent;
    Action action;
    QString file;
    // Read only when the action is Refused; the other rows leave it empty.
    QString refused; // the option named in the error
};

} // namespace

TEST(EditorArguments, OptionsFileAndTheToolkitsOwn)
{
    const ArgumentsCase cases[] = {
        {"nothing", {}, false, Action::Run, {}, {}},
        {"a file", {u"a.ini"_s}, false, Action::Run, u"a.ini"_s, {}},
        {"the first file counts", {u"a.ini"_s, u"b.ini"_s}, false, Action::Run, u"a.ini"_s, {}},
        {"help", {u"--help"_s}, false, Action::Help, {}, {}},
        {"help, short", {u"a.ini"_s, u"-h"_s}, false, Action::Help, {}, {}},
        {"version", {u"--version"_s}, false, Action::Version, {}, {}},
        {"version, short", {u"-v"_s}, false, Action::Version, {}, {}},
        {"the first of help and version", {u"-v"_s, u"--help"_s}, false, Action::Version, {}, {}},
        {"an unknown option",
         {u"--frobnicate"_s, u"a.ini"_s},
         false,
         Action::Refused,
         {},
         u"--frobnicate"_s},
        {"an unknown short option", {u"-x"_s}, false, Action::Refused, {}, u"-x"_s},
        {"a file that begins with a dash",
         {u"--"_s, u"-x.ini"_s},
         false,
         Action::Run,
         u"-x.ini"_s,
         {}},
        {"help after the end of the options is a file",
         {u"--"_s, u"--help"_s},
         false,
         Action::Run,
         u"--help"_s,
         {}},
        {"a lone dash is a file", {u"-"_s}, false, Action::Run, u"-"_s, {}},
        // Before the toolkit took its options: they and their values are passed over.
        {"the toolkit's options and values",
         {u"-platform"_s, u"offscreen"_s, u"-reverse"_s, u"--style=fusion"_s, u"a.ini"_s},
         true,
         Action::Run,
         {},
         {}},
        {"help after the toolkit's options",
         {u"-style"_s, u"--help"_s, u"--help"_s},
         true,
         Action::Help,
         {},
         {}},
        {"an unknown option among the toolkit's",
         {u"-platform"_s, u"xcb"_s, u"--frob"_s},
         true,
         Action::Refused,
         {},
         u"--frob"_s},
    };
    for (const ArgumentsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EditorArguments parsed = parseEditorArguments(c.arguments, c.qtOptionsPresent);
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.file, c.file);
        // The whole message is compared, line ends included: "-x" must give "karven: unknown
        // option '-x'" and then the hint on a second line.
        if (c.action == Action::Refused)
            EXPECT_EQ(parsed.error,
                      u"karven: unknown option '"_s + c.refused + u"'\nTry 'karven --help'.\n"_s);
        else
            EXPECT_EQ(parsed.error, QString());
    }
}

TEST(EditorArguments, HelpNamesEveryOptionAndVersionTheVersion)
{
    const QString help = editorHelpText();
    EXPECT_TRUE(help.startsWith(u"Usage: karven [OPTION]... [FILE]\n"_s));
    // The blanks after the dashes in the last entry matter: they match the entry for the end of
    // the options, where a plain "--" would already be found inside "--help".
    for (const QString& option : {u"-h, --help"_s, u"-v, --version"_s, u"--  "_s})
        EXPECT_TRUE(help.contains(option)) << option.toStdString();
    // Built from versionText(), so a new version number needs no change here.
    EXPECT_EQ(editorVersionLine(), u"karven "_s + versionText() + u'\n');
}
