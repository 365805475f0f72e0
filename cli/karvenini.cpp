/*
 * Parses the arguments of karven-ini and runs the subcommand they name. One table describes the
 * subcommands, and the parse, the synopses and the help text all read from it, so they cannot
 * disagree. runKarvenIni() has parse() fill a Parsed or return the message of a usage error; it
 * then answers --help or --version, or builds an Invocation from what was parsed. A handler is
 * called only after the operands, the paths and the comment have been checked, so a refused call
 * has changed nothing.
 */
#include "karvenini.h"

#include "core/fileio.h"
#include "core/version.h"
#include "historysubcommands.h"
#include "invocation.h"
#include "keyedsubcommands.h"
#include "maintenancesubcommands.h"
#include "printsubcommands.h"
#include "searchsubcommands.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace karven {

using cli::Invocation;
using cli::SharedOptions;
using cli::usageError;

namespace {

// The texts' context in the catalogs.
struct KarvenIniText
{
    // This context has to be the same as the first argument of each QT_TRANSLATE_NOOP in the
    // table; otherwise translated() would find no entry and the help would stay in English.
    Q_DECLARE_TR_FUNCTIONS(karven::KarvenIni)
};

// A text of the table below as it is written there, in English; --help shows it translated.
QString source(const char* text)
{
    return QString::fromUtf8(text);
}

QString translated(const QString& text)
{
    // Looked up at each call, since the table is filled only once: a translator installed after
    // that still takes effect. A text with no translation comes back as it is.
    return KarvenIniText::tr(text.toUtf8().constData());
}

using Handler = std::function<int(Invocation&)>;

// Which operands may be "-", standard input.
enum class Input
{
    Files,      // none: "-" is refused
    First,      // the first (FILE of a reading subcommand)
    Second,     // the second (merge's OTHER, scan's FILE)
    AllButFirst // every one after the first (find's PATHs)
};

// One entry of the table that parses the arguments and gives --help its text. Options go
// before or after the subcommand's name, before its operands ("--" ends them, so an operand may
// begin with "-"); an option of its own with a value (--to, --pdf) may also stand among them.
struct Subcommand
{
    QString name;
    QString operands; // as the synopsis shows them, after the options
    QString description;
    QList<CommandLineOption> options; // its own
    QStringList shared;               // the shared options it takes
    // minArgs and maxArgs are neighbouring ints filled by position in the table, so a swapped pair
    // would compile and then refuse every call of that subcommand whose limits differ.
    int minArgs;                      // operands, the options not counted
    int maxArgs;
    Input input;
    Handler run;
};

// The largest int serves as "no limit", so the check of the operand count needs no special case
// for find.
constexpr int Unlimited = std::numeric_limits<int>::max();

// These strings are built before main() starts, and the table and globalOptions() copy them;
// neither may therefore be called from the initializer of a static object in another source file.
// The parse compares options by these long names, whichever form was typed.
const QString NoLog = u"--no-log"_s;
const QString Log = u"--log"_s;
const QString Comment = u"--comment"_s;
const QString Existing = u"--existing"_s;
const QString DryRun = u"--dry-run"_s;
const QString Diff = u"--diff"_s;
const QString Json = u"--json"_s;
const QString Help = u"--help"_s;
const QString Version = u"--version"_s;

// The shared options of the subcommands that change a file.
QStringList changing(bool existing)
{
    // parse() also takes --dry-run in a subcommand's list as the sign that it writes its first
    // operand, and words its refusal of "-" accordingly.
    QStringList names{NoLog, Log, Comment};
    if (existing)
        names.append(Existing);
    return names + QStringList{DryRun, Diff, Json};
}

// In the order --help lists them.
const std::vector<Subcommand>& subcommands()
{
    // Built at the first call and never changed after, so the pointers that findSubcommand() hands
    // out, one of which Parsed keeps, stay valid until the program ends.
    static const std::vector<Subcommand> table = {
        {u"get"_s,
         u"FILE SECTION KEY [DEFAULT]"_s,
         source(QT_TRANSLATE_NOOP("karven::KarvenIni",
                                  "print the value (DEFAULT, or empty, when absent)")),
         {},
         {Existing, Json},
         3,
         4,
         Input::First,
         cli::get},
        {u"set"_s,
         u"FILE SECTION KEY VALUE"_s,
         source(QT_TRANSLATE_NOOP("karven::KarvenIni", "log the prior value, then write")),
         {},
         changing(true),
         4,
         4,
         Input::Files,
         cli::set},
        {u"erase"_s,
         u"FILE SECTION"_s,
         source(
             QT_TRANSLATE_NOOP("karven::KarvenIni", "log every key of the section, then erase it")),
         {},
         changing(true),
         2,
         2,
         Input::Files,
         cli::erase},
        {u"delete"_s,
         u"FILE SECTION KEY"_s,
         source(QT_TRANSLATE_NOOP("karven::KarvenIni",
                                  "log the key, then leave it with an empty value")),
         {},
         changing(true),
         3,
         3,
         Input::Files,
         cli::emptyKey},
        {u"remove"_s,
         u"FILE SECTION KEY"_s,
         source(QT_TRANSLATE_NOOP("karven::KarvenIni",
                                  "log the key with its value, then take its line out")),
         {},
         changing(true),
         3,
         3,
         Input::Files,
         cli::removeKey},
        {u"merge"_s,
         u"FILE OTHER"_s,
         source(QT_TRANSLATE_NOOP(
             "karven::KarvenIni",
             "set every key of OTHER (\"-\": standard input) in FILE, as one change")),
         {},
         changing(false),
         2,
         2,
         Input::Second,
         cli::merge},
        {u"section"_s,
         u"FILE SECTION"_s,
         source(QT_TRANSLATE_NOOP("karven::KarvenIni", "print the key=value lines of the section")),
         {},
         {Existing, Json},
         2,
         2,
         Input::First,
         cli::section},
        {u"sections"_s,
         u"FILE"_s,
         source(QT_TRANSLATE_NOOP("karven::KarvenIni", "print the section header lines")),
         {},
         {Json},
         1,
         1,
         Input::First,
         cli::sections},
        {u"log"_s,
         u"FILE"_s,
         source(QT_TRANSLATE_NOOP("karven::KarvenIni", "print the change log's lines of FILE")),
         {},
         {Log},
         1,
         1,
         Input::Files,
         cli::printLog},
        {u"undo"_s,
         u"FILE"_s,
         source(QT_TRANSLATE_NOOP("karven::KarvenIni",
                                  "reverse the latest change of FILE, byte for byte")),
         {},
         changing(false),
         1,
         1,
         Input::Files,
         cli::undo},
        {u"redo"_s,
         u"FILE"_s,
         source(
             QT_TRANSLATE_NOOP("karven::KarvenIni", "make the latest undone change of FILE again")),
         {},
         changing(false),
         1,
         1,
         Input::Files,
         cli::redo},
        {u"find"_s,
         u"PATTERN PATH..."_s,
         source(QT_TRANSLATE_NOOP(
             "karven::KarvenIni",
             "print FILE:OFFSET for each file holding PATTERN, a folder's files included")),
         {{u"-i"_s, {}, {}, source(QT_TRANSLATE_NOOP("karven::KarvenIni", "ignore letter case"))},
          {u"-l"_s,
           {},
           {},
           source(QT_TRANSLATE_NOOP("karven::KarvenIni", "print the names of the files only"))}},
         {Json},
         2,
         Unlimited,
         Input::AllButFirst,
         cli::find},
        {u"check"_s,
         u"FILE"_s,
         source(QT_TRANSLATE_NOOP("karven::KarvenIni",
                                  "print the editor's check report, with its summary")),
         {},
         {},
         1,
         1,
         Input::First,
         cli::check},
        {u"repair"_s,
         u"FILE"_s,
         source(QT_TRANSLATE_NOOP(
             "karven::KarvenIni",
             "back FILE up (x.ini to x.bck), repair it, log it; print the report")),
         {},
         changing(false),
         1,
         1,
         Input::Files,
         cli::repair},
        {u"info"_s,
         u"FILE"_s,
         source(QT_TRANSLATE_NOOP("karven::KarvenIni", "print the editor's File Info block")),
         {},
         {},
         1,
         1,
         Input::First,
         cli::info},
        {u"listing"_s,
         u"FILE [SECTION] [--to OUTFILE]"_s,
         source(QT_TRANSLATE_NOOP("karven::KarvenIni",
                                  "print a section's listing, or that of all sections")),
         {{u"--to"_s,
           u"OUTFILE"_s,
           {},
           source(QT_TRANSLATE_NOOP("karven::KarvenIni", "append it to OUTFILE instead"))}},
         {},
         1,
         2,
         Input::Files,
         cli::listing},
        {u"print"_s,
         u"FILE [--pdf OUT.pdf]"_s,
         source(QT_TRANSLATE_NOOP("karven::KarvenIni",
                                  "print FILE as the editor does, on the printer of the settings")),
         {{u"--pdf"_s,
           u"OUT.pdf"_s,
           {},
           source(QT_TRANSLATE_NOOP("karven::KarvenIni", "print into a PDF file instead"))}},
         {},
         1,
         1,
         Input::Files,
         cli::print},
        {u"scan"_s,
         u"PATTERN FILE"_s,
         source(QT_TRANSLATE_NOOP(
             "karven::KarvenIni",
             "the editor's whole-file scan: the memo lines, then its boxes' texts")),
         {{u"-c"_s, {}, {}, source(QT_TRANSLATE_NOOP("karven::KarvenIni", "letter case counts"))},
          {u"--check-invalid"_s,
           {},
           {},
           source(QT_TRANSLATE_NOOP("karven::KarvenIni",
                                    "also warn of lines the lists do not show"))}},
         {},
         2,
         2,
         Input::Second,
         cli::scan},
    };
    return table;
}

const Subcommand* findSubcommand(const QString& name)
{
    const auto& table = subcommands();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&name](const Subcommand& s) { return s.name == name; });
    // Null for an unknown name, which parse() turns into a usage error. The match is exact, letter
    // case included.
    return it == table.end() ? nullptr : &*it;
}

bool isSwitch(const CommandLineOption& o)
{
    // The value's placeholder, such as OUTFILE, does two jobs: the help shows it, and its presence
    // tells the parse to take the next argument as the value.
    return o.value.isEmpty();
}

// The synopsis: its switches and the shared options it takes but the log's, then the operands
// (its options with a value among them, where they may stand).
QString synopsisOf(const Subcommand& s)
{
    // For set this gives "[-e] [-n] [--diff] [--json] [--] FILE SECTION KEY VALUE". For log it
    // gives "FILE" alone, since --log takes a value and is left out, and with no option shown
    // "[--]" is left out too.
    QStringList parts;
    for (const CommandLineOption& o : s.options) {
        if (isSwitch(o))
            parts.append(u'[' + o.name + u']');
    }
    // Walks the global list and not s.shared, so the options stand in the same order in every
    // synopsis and their aliases are at hand.
    for (const CommandLineOption& o : globalOptions()) {
        if (s.shared.contains(o.name) && o.value.isEmpty() && o.name != NoLog)
            parts.append(u'[' + (o.alias.isEmpty() ? o.name : o.alias) + u']');
    }
    if (!parts.isEmpty())
        parts.append(u"[--]"_s);
    parts.append(s.operands);
    return parts.join(u' ');
}

// A known option: one of the shared ones or a subcommand's own, by its name or its alias.
struct KnownOption
{
    // A copy, since globalOptions() returns a temporary list that is gone once the search ends.
    CommandLineOption option;
    // Tells takeOption() whether the option sets a field of SharedOptions or is recorded for the
    // handler.
    bool shared = false;
};

std::optional<KnownOption> knownOption(const QString& word)
{
    // The shared options come first, so a subcommand's own option of the same name would never be
    // reached.
    for (const CommandLineOption& o : globalOptions()) {
        if (o.name == word || (!o.alias.isEmpty() && o.alias == word))
            return KnownOption{o, true};
    }
    // Options may come before the subcommand's name, so at this point the options of all
    // subcommands are known words. Whether one goes with the subcommand called is settled at the
    // end of parse(). Own options are matched by name only, not by alias.
    for (const Subcommand& s : subcommands()) {
        for (const CommandLineOption& o : s.options) {
            if (o.name == word)
                return KnownOption{o, false};
        }
    }
    return std::nullopt;
}

// "-in" for "-i -n": single-letter switches written together, when every letter is one.
QStringList expanded(const QString& word)
{
    // A single dash with one letter needs no splitting, and a word with two dashes is one long
    // name.
    if (word.size() <= 2 || word.startsWith(u"--"_s))
        return {word};
    QStringList letters;
    for (qsizetype i = 1; i < word.size(); ++i) {
        const QString letter = u'-' + word[i];
        const std::optional<KnownOption> known = knownOption(letter);
        // One letter that is unknown or needs a value leaves the whole word as typed: "-ix" comes
        // back as "-ix", and the error then names what the user wrote. Nothing is applied for half
        // of a word.
        if (!known || !isSwitch(known->option))
            return {word};
        letters.append(letter);
    }
    return letters;
}

bool isOptionWord(const QString& word)
{
    // A lone "-" means standard input and so counts as an operand. "--" does pass this test, so
    // parse() has to look for it before calling takeOption().
    return word.size() > 1 && word.startsWith(u'-');
}

// What the parse makes of the arguments.
struct Parsed
{
    // Stays null when --help or --version comes before a subcommand's name, so those two must be
    // handled before this is used.
    const Subcommand* subcommand = nullptr;
    SharedOptions options;
    QStringList operands;
    QStringList switches;                    // the subcommand's own switches given
    std::map<QString, QString> optionValues; // the subcommand's own options with a value
    // Long names are stored even when an alias was typed, which is how repeats are found.
    QStringList given;                       // every option given, by its name, in order
    std::map<QString, QString> typed;        // each as it was typed ("-e" for --existing)
};

// Takes the option at args[i] (and its value), moving i past them: the usage error's message,
// else empty. --help and --version end the parse.
QString takeOption(const QStringList& args, qsizetype& i, Parsed& p)
{
    // i moves past the word at once, so a value, if one is needed, is at args[i] from here on.
    const QString word = args[i++];
    for (const QString& name : expanded(word)) {
        const std::optional<KnownOption> known = knownOption(name);
        if (!known)
            return KarvenIniText::tr("unknown option '%1'").arg(word);
        const CommandLineOption& o = known->option;
        // Works across spellings: "-n --dry-run" and "-nn" are both refused as --dry-run given
        // twice.
        if (p.given.contains(o.name))
            return KarvenIniText::tr("%1 given twice").arg(o.name);
        p.given.append(o.name);
        p.typed[o.name] = name;
        std::optional<QString> value;
        if (!isSwitch(o)) {
            // Only --comment may have an empty value, which commentText() turns into the log's
            // words for no comment. An empty path names no file and is refused here.
            if (i >= args.size() || (o.name != Comment && args[i].isEmpty()))
                return (o.name == Comment ? KarvenIniText::tr("%1 needs a text")
                                          : KarvenIniText::tr("%1 needs a path"))
                    .arg(o.name);
            // The argument is taken whatever it looks like: in "--log --json", --json is the log's
            // path.
            value = args[i++];
        }
        // A handler reads these back through Invocation::has() and value(), by the option's name
        // in the table.
        if (!known->shared) {
            if (value)
                p.optionValues[o.name] = *value;
            else
                p.switches.append(o.name);
            continue;
        }
        // Each option of globalOptions() needs a branch here. One added there alone would be
        // accepted and have no effect.
        SharedOptions& s = p.options;
        if (o.name == NoLog)
            s.noLog = true;
        else if (o.name == Log)
            s.logPath = value;
        else if (o.name == Comment)
            s.comment = value;
        else if (o.name == Existing)
            s.existing = true;
        else if (o.name == DryRun)
            s.dryRun = true;
        else if (o.name == Diff)
            s.diff = true;
        else if (o.name == Json)
            s.json = true;
        else if (o.name == Help)
            s.help = true;
        else if (o.name == Version)
            s.version = true;
    }
    return {};
}

// The subcommand's own options with a value that stand among the operands ("listing FILE
// --to OUT"), taken out.
QString takeValuedAmongOperands(Parsed& p)
{
    for (const CommandLineOption& o : p.subcommand->options) {
        // Switches are not picked out here: one that stands after the operands is refused by
        // parse() as misplaced.
        if (isSwitch(o))
            continue;
        const qsizetype at = p.operands.indexOf(o.name);
        if (at < 0)
            continue;
        // The option may already have come before the operands, where takeOption() recorded it.
        if (p.given.contains(o.name))
            return KarvenIniText::tr("%1 given twice").arg(o.name);
        if (at + 1 >= p.operands.size() || p.operands[at + 1].isEmpty())
            return KarvenIniText::tr("%1 needs a path").arg(o.name);
        // For "listing x.ini --to out.txt", at is 1: out.txt becomes the value and both words are
        // removed, which leaves x.ini as the only operand for the count in parse().
        p.optionValues[o.name] = p.operands[at + 1];
        p.given.append(o.name);
        p.operands.remove(at, 2);
        // indexOf() found only the first one, so a name still there after the removal is a repeat.
        if (p.operands.contains(o.name))
            return KarvenIniText::tr("%1 given twice").arg(o.name);
    }
    return {};
}

// Parses the arguments: the usage error's message, else empty. What is wrong after the
// subcommand's name is said as its own.
QString parse(const QStringList& args, Parsed& p)
{
    qsizetype i = 0;
    // Set by "--" on either side of the subcommand's name. From then on a word is never read as an
    // option, even if it begins with "-".
    bool ended = false;
    // Tested before each further word, so nothing after --help or --version is checked: "--help
    // nonsense" prints the help. The parse then succeeds without operands and perhaps without a
    // subcommand, so a caller has to look at both flags first.
    const auto done = [&p] { return p.options.help || p.options.version; };
    while (i < args.size() && isOptionWord(args[i]) && !done()) {
        if (args[i] == u"--") {
            ++i;
            ended = true;
            break;
        }
        if (QString wrong = takeOption(args, i, p); !wrong.isEmpty())
            return wrong;
    }
    if (done())
        return {};
    if (i >= args.size())
        return KarvenIniText::tr("no subcommand given");
    p.subcommand = findSubcommand(args[i]);
    if (!p.subcommand)
        return KarvenIniText::tr("unknown subcommand '%1'").arg(args[i]);
    ++i;
    const Subcommand& s = *p.subcommand;
    // Used once the subcommand is known, so its messages read like those of
    // Invocation::badArguments().
    const auto own = [&s](const QString& message) { return s.name + u": "_s + message; };
    // After a "--" before the name this loop is skipped, and all that follows the name is
    // operands.
    while (!ended && i < args.size() && isOptionWord(args[i]) && !done()) {
        if (args[i] == u"--") {
            ++i;
            ended = true;
            break;
        }
        if (QString wrong = takeOption(args, i, p); !wrong.isEmpty())
            return own(wrong);
    }
    if (done())
        return {};
    // mid() gives an empty list when i is at the end, which the check for too few arguments then
    // deals with.
    p.operands = args.mid(i);
    if (!ended) {
        // Has to come before the loop below, which would otherwise refuse a --to or --pdf that may
        // stand here.
        if (QString wrong = takeValuedAmongOperands(p); !wrong.isEmpty())
            return own(wrong);
        // An option after the operands is taken for an operand by no one: it is named.
        for (const QString& operand : std::as_const(p.operands)) {
            // Only a word that is a known option is refused. In "set x.ini S K -5" the value -5
            // goes through as an operand, while a value of "-n" has to follow "--".
            if (knownOption(operand))
                return own(KarvenIniText::tr("option '%1' after the operands: options come first "
                                             "(an operand that begins with \"-\" follows \"--\")")
                               .arg(operand));
        }
    }
    // Left until now because an option before the subcommand's name could not be judged earlier.
    // "-c find" gets this far since -c is an option of scan, and is refused here under the form
    // that was typed.
    for (const QString& name : std::as_const(p.given)) {
        const bool isOwn = std::any_of(s.options.begin(), s.options.end(),
                                       [&](const CommandLineOption& o) { return o.name == name; });
        // The log's options go with every subcommand, as they always did; the others that
        // take nothing from them ignore them.
        const bool log = name == NoLog || name == Log || name == Comment;
        if (!isOwn && !log && !s.shared.contains(name))
            return own(
                KarvenIniText::tr("option '%1' does not go with %2").arg(p.typed[name], s.name));
    }
    if (p.options.noLog && (p.options.logPath || p.options.comment))
        return KarvenIniText::tr("--no-log goes with neither --log nor --comment");
    // Counted after the options with a value were taken out, so --to and its path do not count as
    // operands.
    if (p.operands.size() < s.minArgs)
        return own(KarvenIniText::tr("too few arguments (expected %1)").arg(s.operands));
    if (p.operands.size() > s.maxArgs)
        return own(KarvenIniText::tr("too many arguments (expected %1)").arg(s.operands));
    // "-" means standard input even after "--", so each one is held against the place that the
    // table allows. In "merge x.ini -" it is operand 1 and allowed.
    for (qsizetype n = 0; n < p.operands.size(); ++n) {
        if (p.operands[n] != u"-")
            continue;
        const bool allowed = (s.input == Input::First && n == 0) ||
                             (s.input == Input::Second && n == 1) ||
                             (s.input == Input::AllButFirst && n > 0);
        // "merge - x.ini" has it as operand 0, the file to be written, and gets the first message.
        // "set x.ini S K -" has it as operand 3 and gets the second.
        if (!allowed)
            return own(
                n == 0 && s.shared.contains(DryRun)
                    ? KarvenIniText::tr("\"-\" (standard input) cannot be written: name a file")
                    : KarvenIniText::tr("reads no standard input (\"-\")"));
        // Standard input can be read only once. The search begins at n + 1, so a match is at least
        // 1, and -1 means that there is none.
        if (p.operands.indexOf(u"-"_s, n + 1) > 0)
            return own(KarvenIniText::tr("standard input (\"-\") given twice"));
    }
    return {};
}

// "  NAME VALUE" lines with their descriptions in a column, after indent.
void listOptions(QString& text, const QList<CommandLineOption>& options, int indent)
{
    // Gives "-n, --dry-run" for an option with an alias and "--log PATH" for one with a value.
    const auto shown = [](const CommandLineOption& o) {
        QString s = o.alias.isEmpty() ? o.name : o.alias + u", "_s + o.name;
        return o.value.isEmpty() ? s : s + u' ' + o.value;
    };
    // Measured over this list alone, so each list has a column of its own, two spaces past its
    // longest entry.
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
    for (const Subcommand& s : subcommands()) {
        // A copy, since the table is const and has to keep the English texts, which are the keys
        // of the translation.
        QList<CommandLineOption> options = s.options;
        for (CommandLineOption& o : options)
            o.description = translated(o.description);
        // The shared options go out by name only; their descriptions come from globalOptions(),
        // which translates them itself.
        list.append(
            SubcommandHelp{s.name, synopsisOf(s), translated(s.description), options, s.shared});
    }
    return list;
}

QList<CommandLineOption> globalOptions()
{
    // Built anew at each call, so the descriptions follow the language in use. The fields are
    // name, value, alias and description, and the order of the entries is the one that the help
    // and each synopsis show.
    return {
        {NoLog, {}, {}, KarvenIniText::tr("change the file without logging the change")},
        {Log, u"PATH"_s, {}, KarvenIniText::tr("the change log to write (or, for log, to read)")},
        {Comment, u"TEXT"_s, {}, KarvenIniText::tr("log a comment line before the change")},
        {Existing,
         {},
         u"-e"_s,
         KarvenIniText::tr("a missing file, section or key: exit 3, nothing done")},
        {DryRun, {}, u"-n"_s, KarvenIniText::tr("work the change out, write and log nothing")},
        {Diff, {}, {}, KarvenIniText::tr("print the change as a unified diff")},
        {Json, {}, {}, KarvenIniText::tr("print one JSON document")},
        {Help, {}, u"-h"_s, KarvenIniText::tr("print this help and exit")},
        {Version, {}, {}, KarvenIniText::tr("print the version and exit")},
    };
}

QString karvenIniHelpText()
{
    QString text =
        KarvenIniText::tr("Usage: karven-ini [OPTION]... SUBCOMMAND [OPTION]... [--] ARGUMENT...\n"
                          "Reads and changes INI files from the shell, through Karven's change "
                          "log.\n\nSubcommands:\n");
    for (const SubcommandHelp& s : subcommandHelp()) {
        text += u"  "_s + s.name + u' ' + s.synopsis + u"\n      "_s + s.description + u'\n';
        // Indented to stand under the subcommand's description; a subcommand without options of
        // its own adds no line.
        listOptions(text, s.options, 6);
    }
    text += KarvenIniText::tr(
        "\nOptions, before or after the subcommand, before its operands (\"--\" ends them):\n");
    listOptions(text, globalOptions(), 2);
    text += KarvenIniText::tr(
        "\nEvery FILE is taken as given, relative to the current folder; \"-\" is standard\n"
        "input for get, section, sections, check, info, find and scan, and as merge's\n"
        "OTHER. A value read is trimmed and loses one pair of surrounding quotes; a value\n"
        "written is written as given. A change that leaves the file's bytes as they were\n"
        "writes and logs nothing.\n"
        "Exit status: 0 done (changed or not), 1 an error (find: no file matched), 2 bad\n"
        "arguments, 3 not found with --existing. See karven-ini(1).\n");
    return text;
}

QString subcommandOf(const QStringList& arguments)
{
    // Runs the same parse as runKarvenIni(), so both agree on which subcommand is meant, but calls
    // no handler. The name is empty for a usage error, for --help and for --version.
    Parsed p;
    if (!parse(arguments, p).isEmpty() || !p.subcommand || p.options.help || p.options.version)
        return {};
    return p.subcommand->name;
}

namespace {

// A path that could not name the file meant (its bytes are not UTF-8) is refused before
// anything is read or written: the message, else empty. find takes its PATHs one by one.
QString unusablePath(const Parsed& p)
{
    QStringList paths;
    // Operands are paired by position with the words of the synopsis. "FILE [SECTION] [--to
    // OUTFILE]" splits into four words, and an operand count of at most two keeps the option's
    // words out of the pairing.
    const QStringList names = p.subcommand->operands.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < p.operands.size() && i < names.size(); ++i) {
        const QString name = QString(names[i]).remove(u'[').remove(u']');
        // The operand texts in the table thus do more than fill the help: a path shown there under
        // another name would not be checked here.
        if (name == u"FILE" || name == u"OTHER")
            paths.append(p.operands[i]);
    }
    // Every option value of a subcommand is taken for a path, so an option added with another kind
    // of value would need to be left out.
    for (const auto& option : p.optionValues)
        paths.append(option.second); // --to, --pdf
    if (p.options.logPath)
        paths.append(*p.options.logPath);
    for (const QString& path : std::as_const(paths)) {
        if (pathHasLostBytes(path))
            return KarvenIniText::tr("Unable to use %1: %2")
                .arg(shownArgument(path), lostBytesText(path));
    }
    return {};
}

} // namespace

int runKarvenIni(const QStringList& arguments, QTextStream& out, QTextStream& err,
                 const AppPaths& paths, TextPrinter* printer)
{
    Parsed p;
    // Comes first, so a usage error is reported with exit status 2 even when the paths or the
    // settings folder have a problem as well.
    if (const QString wrong = parse(arguments, p); !wrong.isEmpty())
        return usageError(err, wrong);
    // Answered before p.subcommand is read, which may still be null here. Both also work when the
    // settings folder has a problem, since that is looked at further down.
    if (p.options.help) {
        out << karvenIniHelpText();
        return cli::ExitDone;
    }
    if (p.options.version) {
        out << "karven-ini " << versionText() << '\n';
        return cli::ExitDone;
    }
    // Filled by position, in the order of Invocation's fields; resolvedLog is left to its default,
    // meaning not looked up yet. The options are held by reference, so p has to outlive the
    // invocation, as it does in this function.
    Invocation invocation{
        p.subcommand->name, p.operands, p.switches, p.optionValues, out, err, paths,
        p.options,          printer};
    // The arguments are well formed at this point, so this and the refusals below end with exit
    // status 1, not 2.
    if (const QString wrong = unusablePath(p); !wrong.isEmpty())
        return invocation.fail(wrong);
    // The comment goes into the change log, which is UTF-8 text.
    if (p.options.comment && !p.options.comment->isValidUtf16())
        return invocation.fail(
            KarvenIniText::tr("Unable to log the comment %1: it is not valid UTF-8")
                .arg(shownArgument(*p.options.comment)));
    // Checked for every subcommand, even one that would not need the settings.
    if (!paths.settingsFolderProblem.isEmpty())
        return invocation.fail(paths.settingsFolderProblem);
    // The handler's result is the exit status. parse() has made sure of the number of operands, so
    // a handler may index args up to its minArgs without a test.
    return p.subcommand->run(invocation);
}

} // namespace karven
