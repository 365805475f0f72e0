#include "karvenini.h"

#include "core/version.h"
#include "historysubcommands.h"
#include "invocation.h"
#include "keyedsubcommands.h"
#include "maintenancesubcommands.h"
#include "printsubcommands.h"
#include "searchsubcommands.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace karven {

using cli::Invocation;
using cli::LogOptions;
using cli::usageError;

namespace {

using Handler = std::function<int(Invocation&)>;

// One entry of the table that parses the arguments and gives --help its text. Switches come
// before the operands ("--" ends them, so a PATTERN may begin with "-"); an option with a
// value may stand anywhere among them, once.
struct Subcommand
{
    SubcommandHelp help;
    int minArgs; // operands, the options not counted
    int maxArgs;
    Handler run;
};

constexpr int Unlimited = std::numeric_limits<int>::max();

// In the order --help lists them.
const std::vector<Subcommand>& subcommands()
{
    static const std::vector<Subcommand> table = {
        {{u"get"_s,
          u"FILE SECTION KEY [DEFAULT]"_s,
          u"print the value (DEFAULT, or empty, when absent)"_s,
          {}},
         3,
         4,
         cli::get},
        {{u"set"_s, u"FILE SECTION KEY VALUE"_s, u"log the prior value, then write"_s, {}},
         4,
         4,
         cli::set},
        {{u"erase"_s, u"FILE SECTION"_s, u"log every key of the section, then erase it"_s, {}},
         2,
         2,
         cli::erase},
        {{u"delete"_s,
          u"FILE SECTION KEY"_s,
          u"log the key, then leave it with an empty value"_s,
          {}},
         3,
         3,
         cli::remove},
        {{u"section"_s, u"FILE SECTION"_s, u"print the key=value lines of the section"_s, {}},
         2,
         2,
         cli::section},
        {{u"sections"_s, u"FILE"_s, u"print the section header lines"_s, {}}, 1, 1, cli::sections},
        {{u"log"_s, u"FILE"_s, u"print the change log's lines of FILE"_s, {}}, 1, 1, cli::printLog},
        {{u"undo"_s, u"FILE"_s, u"reverse the latest logged change of FILE"_s, {}},
         1,
         1,
         cli::undo},
        {{u"redo"_s, u"FILE"_s, u"apply the latest undone change of FILE again"_s, {}},
         1,
         1,
         cli::redo},
        {{u"find"_s,
          u"[-i] [--] PATTERN FILE..."_s,
          u"print FILE:OFFSET for each file holding PATTERN"_s,
          {{u"-i"_s, {}, {}, u"ignore letter case"_s}}},
         2,
         Unlimited,
         cli::find},
        {{u"check"_s, u"FILE"_s, u"print the editor's check report, with its summary"_s, {}},
         1,
         1,
         cli::check},
        {{u"repair"_s,
          u"FILE"_s,
          u"back FILE up (x.ini to x.bck), repair it, log it; print the report"_s,
          {}},
         1,
         1,
         cli::repair},
        {{u"info"_s, u"FILE"_s, u"print the editor's File Info block"_s, {}}, 1, 1, cli::info},
        {{u"listing"_s,
          u"FILE [SECTION] [--to OUTFILE]"_s,
          u"print a section's listing, or that of all sections"_s,
          {{u"--to"_s, u"OUTFILE"_s, {}, u"append it to OUTFILE instead"_s}}},
         1,
         2,
         cli::listing},
        {{u"print"_s,
          u"FILE [--pdf OUT.pdf]"_s,
          u"print FILE as the editor does, on the printer of the settings"_s,
          {{u"--pdf"_s, u"OUT.pdf"_s, {}, u"print into a PDF file instead"_s}}},
         1,
         1,
         cli::print},
        {{u"scan"_s,
          u"[-c] [--check-invalid] [--] PATTERN FILE"_s,
          u"the editor's whole-file scan: the memo lines, then its boxes' texts"_s,
          {{u"-c"_s, {}, {}, u"letter case counts"_s},
           {u"--check-invalid"_s, {}, {}, u"also warn of lines the lists do not show"_s}}},
         2,
         2,
         cli::scan},
    };
    return table;
}

const Subcommand* findSubcommand(const QString& name)
{
    const auto& table = subcommands();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&name](const Subcommand& s) { return s.help.name == name; });
    return it == table.end() ? nullptr : &*it;
}

// Takes the options off the front of args: the usage error's message, else empty. Each
// option may be given once, and --no-log goes with neither of the others; --help and
// --version end the options, whatever follows.
QString takeOptions(QStringList& args, LogOptions& options)
{
    while (!args.isEmpty() && args.front().startsWith(u'-') && args.front().size() > 1) {
        const QString option = args.takeFirst();
        if (option == u"--help" || option == u"-h") {
            options.help = true;
            return {};
        }
        if (option == u"--version") {
            options.version = true;
            return {};
        }
        if (option == u"--no-log") {
            if (options.off)
                return option + u" given twice"_s;
            options.off = true;
        } else if (option == u"--log") {
            if (options.path)
                return option + u" given twice"_s;
            if (args.isEmpty() || args.front().isEmpty())
                return u"--log needs a path"_s;
            options.path = args.takeFirst();
        } else if (option == u"--comment") {
            if (options.comment)
                return option + u" given twice"_s;
            if (args.isEmpty())
                return u"--comment needs a text"_s;
            options.comment = args.takeFirst();
        } else {
            return u"unknown option '"_s + option + u'\'';
        }
    }
    if (options.off && (options.path || options.comment))
        return u"--no-log goes with neither --log nor --comment"_s;
    return {};
}

// Takes the subcommand's options out of c.args into c.switches and c.optionValues, then
// counts the operands: the usage error's message, else empty.
QString takeSubcommandOptions(const Subcommand& subcommand, Invocation& c)
{
    const QList<CommandLineOption>& options = subcommand.help.options;
    const auto isSwitch = [](const CommandLineOption& o) { return o.value.isEmpty(); };
    if (std::any_of(options.begin(), options.end(), isSwitch)) {
        while (!c.args.isEmpty() && c.args.front().startsWith(u'-') && c.args.front().size() > 1) {
            const QString option = c.args.takeFirst();
            if (option == u"--")
                break;
            if (std::none_of(options.begin(), options.end(), [&](const CommandLineOption& o) {
                    return isSwitch(o) && o.name == option;
                }))
                return u"unknown option '"_s + option + u'\'';
            c.switches.append(option);
        }
    }
    for (const CommandLineOption& option : options) {
        const qsizetype at = isSwitch(option) ? -1 : c.args.indexOf(option.name);
        if (at < 0)
            continue;
        if (at + 1 >= c.args.size() || c.args[at + 1].isEmpty())
            return option.name + u" needs a path"_s; // --to, --pdf
        c.optionValues[option.name] = c.args[at + 1];
        c.args.remove(at, 2);
        if (c.args.contains(option.name))
            return option.name + u" given twice"_s;
    }
    const auto expected = [&] { return u" (expected "_s + subcommand.help.synopsis + u')'; };
    if (c.args.size() < subcommand.minArgs)
        return u"too few arguments"_s + expected();
    if (c.args.size() > subcommand.maxArgs)
        return u"too many arguments"_s + expected();
    return {};
}

// "  NAME VALUE" lines with their descriptions in a column, after indent.
void listOptions(QString& text, const QList<CommandLineOption>& options, int indent)
{
    const auto shown = [](const CommandLineOption& o) {
        QString s = o.alias.isEmpty() ? o.name : o.alias + u", "_s + o.name;
        return o.value.isEmpty() ? s : s + u' ' + o.value;
    };
    qsizetype width = 0;
    for (const CommandLineOption& o : options)
        width = std::max(width, shown(o).size());
    for (const CommandLineOption& o : options)
        text += QString(indent, u' ') + shown(o).leftJustified(width + 2) + o.description + u'\n';
}

} // namespace

QList<SubcommandHelp> subcommandHelp()
{
    QList<SubcommandHelp> list;
    for (const Subcommand& s : subcommands())
        list.append(s.help);
    return list;
}

QList<CommandLineOption> globalOptions()
{
    return {
        {u"--no-log"_s, {}, {}, u"change the file without logging the change"_s},
        {u"--log"_s, u"PATH"_s, {}, u"the change log to write (or, for log, to read)"_s},
        {u"--comment"_s, u"TEXT"_s, {}, u"log a comment line before the change"_s},
        {u"--help"_s, {}, u"-h"_s, u"print this help and exit"_s},
        {u"--version"_s, {}, {}, u"print the version and exit"_s},
    };
}

QString karvenIniHelpText()
{
    QString text = u"Usage: karven-ini [OPTION]... SUBCOMMAND ARGUMENT...\n"
                   "Reads and changes INI files from the shell, through Karven's change log.\n"
                   "\nSubcommands:\n"_s;
    for (const Subcommand& s : subcommands()) {
        text += u"  "_s + s.help.name + u' ' + s.help.synopsis + u"\n      "_s +
                s.help.description + u'\n';
        listOptions(text, s.help.options, 6);
    }
    text += u"\nOptions, before the subcommand:\n"_s;
    listOptions(text, globalOptions(), 2);
    text += u"\nA FILE without a folder is one in the settings folder ($XDG_CONFIG_HOME/karven),\n"
            "except for find and scan. Exit status: 0 success, 1 a failed operation (find: no\n"
            "file matched), 2 bad arguments. See karven-ini(1).\n"_s;
    return text;
}

QString subcommandOf(const QStringList& arguments)
{
    QStringList args = arguments;
    LogOptions options;
    if (!takeOptions(args, options).isEmpty() || options.help || options.version)
        return {};
    return args.value(0);
}

int runKarvenIni(const QStringList& arguments, QTextStream& out, QTextStream& err,
                 const AppPaths& paths, TextPrinter* printer)
{
    QStringList args = arguments;
    LogOptions options;
    if (const QString wrong = takeOptions(args, options); !wrong.isEmpty())
        return usageError(err, wrong);
    if (options.help) {
        out << karvenIniHelpText();
        return 0;
    }
    if (options.version) {
        out << "karven-ini " << versionText() << '\n';
        return 0;
    }
    if (args.isEmpty())
        return usageError(err, u"no subcommand given"_s);
    const Subcommand* subcommand = findSubcommand(args.front());
    if (!subcommand)
        return usageError(err, u"unknown subcommand '"_s + args.front() + u'\'');
    Invocation invocation{
        subcommand->help.name, args.mid(1), {}, {}, out, err, paths, options, printer};
    if (const QString wrong = takeSubcommandOptions(*subcommand, invocation); !wrong.isEmpty())
        return invocation.badArguments(wrong);
    return subcommand->run(invocation);
}

} // namespace karven
