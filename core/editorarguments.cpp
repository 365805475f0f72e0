/*
 * Turns the command line into one EditorArguments value and supplies the help and version texts;
 * nothing is printed here, the returned action says what is to be done. The parser walks the
 * arguments once, left to right, and the first help, version or unknown option it meets ends the
 * walk and decides the result. With qtOptionsPresent, two lists of toolkit options tell it what to
 * step over.
 */
#include "editorarguments.h"

#include "core/version.h"

#include <QCoreApplication>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct EditorArgumentsText
{
    Q_DECLARE_TR_FUNCTIONS(karven::EditorArguments)
};

// The toolkit's own options (QGuiApplication, QApplication, the X11 platform), which it takes
// out of the arguments itself: with a value in the next argument, or on their own.
const QStringList QtOptionsWithValue = {QStringLiteral("platform"),
                                        QStringLiteral("platformpluginpath"),
                                        QStringLiteral("platformtheme"),
                                        QStringLiteral("plugin"),
                                        QStringLiteral("qwindowgeometry"),
                                        QStringLiteral("qwindowicon"),
                                        QStringLiteral("qwindowtitle"),
                                        QStringLiteral("session"),
                                        QStringLiteral("display"),
                                        QStringLiteral("geometry"),
                                        QStringLiteral("style"),
                                        QStringLiteral("stylesheet"),
                                        QStringLiteral("name"),
                                        QStringLiteral("title"),
                                        QStringLiteral("visual"),
                                        QStringLiteral("ncols"),
                                        QStringLiteral("cmap"),
                                        QStringLiteral("im")};
// A value for one of these can only be joined on with "=": "-qmljsdebugger=port:1234" is found
// because optionName() cuts it at "=", and the argument after it is read as usual.
const QStringList QtFlags = {
    QStringLiteral("reverse"),       QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),        QStringLiteral("sync"),        QStringLiteral("testability"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("dialogs"),     QStringLiteral("fontengine")};

// "-name", "--name" or "-name=value" as the name.
QString optionName(const QString& argument)
{
    // Expects an argument that begins with "-": "--style=fusion" loses its two dashes and then
    // everything from "=", which leaves "style".
    QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
    return name.section(u'=', 0, 0);
}

} // namespace

EditorArguments parseEditorArguments(const QStringList& arguments, bool qtOptionsPresent)
{
    EditorArguments result;
    bool options = true;
    bool skipValue = false;
    for (const QString& argument : arguments) {
        // Comes before the other tests, so that a toolkit option's value that looks like an option
        // itself, even "--" or "-h", is dropped unread.
        if (skipValue) {
            skipValue = false;
            continue;
        }
        // Only the first "--" is a separator; a second one finds options false and counts as an
        // operand.
        if (options && argument == u"--") {
            options = false;
            continue;
        }
        // The order on the command line decides: "-h --bad" gives Help, "--bad -h" gives Refused.
        if (options && (argument == u"-h" || argument == u"--help")) {
            return EditorArguments{EditorArguments::Action::Help, {}, {}};
        }
        if (options && (argument == u"-v" || argument == u"--version")) {
            return EditorArguments{EditorArguments::Action::Version, {}, {}};
        }
        // A lone "-" has size 1 and so is an operand, not an option.
        const bool option = options && argument.size() > 1 && argument.startsWith(u'-');
        // The toolkit's own options are still there before it has taken them.
        if (qtOptionsPresent && option) {
            const QString name = optionName(argument);
            if (QtOptionsWithValue.contains(name)) {
                // "-platform xcb" takes two arguments and "-platform=xcb" one, so the next is
                // skipped only when there is no "=".
                skipValue = !argument.contains(u'=');
                continue;
            }
            if (QtFlags.contains(name))
                continue;
        }
        if (option) {
            // A fresh value, so a file found earlier in the walk is not handed on with the
            // refusal.
            return EditorArguments{
                EditorArguments::Action::Refused,
                {},
                QStringLiteral("karven: ") +
                    EditorArgumentsText::tr("unknown option '%1'\nTry 'karven --help'.")
                        .arg(argument) +
                    u'\n'};
        }
        // The first operand that is not empty wins; later ones are passed over without an error.
        if (result.file.isEmpty() && !qtOptionsPresent)
            result.file = argument;
    }
    return result;
}

QString editorHelpText()
{
    return EditorArgumentsText::tr(
        "Usage: karven [OPTION]... [FILE]\n"
        "Edit the INI file FILE: its sections on the left, the selected section's key=value\n"
        "lines on the right, the value below. Every change goes straight into the file and into\n"
        "one change log, from which it can be undone.\n"
        "\n"
        "  -h, --help     show this help and end\n"
        "  -v, --version  show the version and end\n"
        "  --             end of the options: a FILE that begins with \"-\" follows\n"
        "\n"
        "The toolkit's own options are taken too (-platform NAME, -style NAME, -reverse, ...).\n"
        "karven-ini changes INI files from scripts through the same change log.\n"
        "See karven(1) and karven-ini(1).\n");
}

QString editorVersionLine()
{
    return QStringLiteral("karven ") + versionText() + u'\n';
}

} // namespace karven
