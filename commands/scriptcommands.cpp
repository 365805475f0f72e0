#include "scriptcommands.h"

#include "core/filesearch.h"
#include "core/profilefile.h"
#include "core/sectionscan.h"

#include <functional>
#include <limits>
#include <map>

namespace karven {

namespace {

const char* const Usage =
    "usage: karven-ini get FILE SECTION KEY [DEFAULT]\n"
    "       karven-ini set FILE SECTION KEY VALUE\n"
    "       karven-ini erase FILE SECTION\n"
    "       karven-ini section FILE SECTION\n"
    "       karven-ini sections FILE\n"
    "       karven-ini find [-i] [--] PATTERN FILE...\n";

struct Invocation
{
    QStringList args; // after the subcommand
    QTextStream& out;
    QTextStream& err;
    const AppPaths& paths;

    int fail(const QString& message)
    {
        err << message << '\n';
        return 1;
    }

    int badArguments(const QString& message)
    {
        err << "karven-ini: " << message << '\n' << Usage;
        return 2;
    }
};

using Handler = std::function<int(Invocation&)>;

struct Subcommand
{
    int minArgs;
    int maxArgs;
    Handler run;
};

int get(Invocation& c)
{
    const ProfileFile file(c.args[0]);
    c.out << file.readString(c.args[1], c.args[2], c.args.value(3)) << '\n';
    return 0;
}

int set(Invocation& c)
{
    ProfileFile file(c.args[0]);
    if (Status s = file.writeString(c.args[1], c.args[2], c.args[3]); !s)
        return c.fail(s.message());
    return 0;
}

int erase(Invocation& c)
{
    ProfileFile file(c.args[0]);
    if (Status s = file.eraseSection(c.args[1]); !s)
        return c.fail(s.message());
    return 0;
}

int section(Invocation& c)
{
    const ProfileFile file(c.args[0]);
    for (const KeyValue& kv : file.readSection(c.args[1])) {
        // As in the editor's parameter list: a key with an empty value has no line.
        if (!kv.value.isEmpty())
            c.out << kv.key << '=' << kv.value << '\n';
    }
    return 0;
}

int sections(Invocation& c)
{
    SectionScan scan;
    if (Status s = scanSections(resolveProfilePath(c.args[0]), scan); !s)
        return c.fail(s.message());
    for (const QString& line : scan.sectionLines)
        c.out << line << '\n';
    return 0;
}

// Unlike the keyed subcommands, which look for a bare INI name in the settings folder, find
// searches any file: each FILE is used as given, so a bare name is a file in the current
// folder. Prints "FILE:OFFSET" for each file that contains the pattern; a file that cannot
// be read gets the search engine's message on err and the search goes on. Exit 0 when any
// file matched, else 1.
int find(Invocation& c)
{
    QStringList args = c.args;
    bool ignoreCase = false;
    while (!args.isEmpty() && args.front().startsWith(u'-') && args.front().size() > 1) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--"))
            break;
        if (option != QLatin1String("-i"))
            return c.badArguments(QStringLiteral("find: unknown option ") + option);
        ignoreCase = true;
    }
    if (args.size() < 2)
        return c.badArguments(QStringLiteral("find: PATTERN and at least one FILE are needed"));
    const QByteArray pattern = args.takeFirst().toUtf8();
    if (pattern.size() > MaxSearchPatternLength)
        return c.badArguments(
            QStringLiteral("find: PATTERN is longer than %1 bytes").arg(MaxSearchPatternLength));

    bool matched = false;
    for (const QString& file : std::as_const(args)) {
        const FindResult r = findTextInFile(pattern, file, ignoreCase);
        if (r.found()) {
            c.out << file << ':' << r.offset << '\n';
            matched = true;
        } else if (r.failed()) {
            // Keep the order of results and messages when both go to one terminal.
            c.out.flush();
            c.err << findFailureMessage(file, r) << '\n';
            c.err.flush();
        }
    }
    return matched ? 0 : 1;
}

const std::map<QString, Subcommand>& subcommands()
{
    static const std::map<QString, Subcommand> table = {
        {QStringLiteral("get"), {3, 4, get}},
        {QStringLiteral("set"), {4, 4, set}},
        {QStringLiteral("erase"), {2, 2, erase}},
        {QStringLiteral("section"), {2, 2, section}},
        {QStringLiteral("sections"), {1, 1, sections}},
        {QStringLiteral("find"), {2, std::numeric_limits<int>::max(), find}},
    };
    return table;
}

} // namespace

int runKarvenIni(const QStringList& arguments, QTextStream& out, QTextStream& err,
                 const AppPaths& paths)
{
    const auto& table = subcommands();
    const auto it = arguments.isEmpty() ? table.end() : table.find(arguments.front());
    const QStringList rest = arguments.mid(1);
    if (it == table.end() || rest.size() < it->second.minArgs ||
        rest.size() > it->second.maxArgs) {
        err << Usage;
        return 2;
    }
    Invocation invocation{rest, out, err, paths};
    return it->second.run(invocation);
}

} // namespace karven
