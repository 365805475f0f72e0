#include "searchsubcommands.h"

#include "commands/files/filecommands.h"
#include "commands/karvencommands.h"
#include "commands/printing/textprinter.h"
#include "commands/prompts/progress.h"
#include "commands/prompts/prompts.h"
#include "commands/search/searchcommands.h"
#include "commands/search/wholefilescan.h"
#include "core/clock.h"
#include "core/fileio.h"
#include "core/filesearch.h"
#include "core/parallelfilesearch.h"
#include "core/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryFile>
#include <cerrno>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace karven::cli {

namespace {

// The texts' context in the catalogs.
struct SearchText
{
    Q_DECLARE_TR_FUNCTIONS(karven::cli::SearchSubcommands)
};

// Texts that name the file as it was worked on: standard input is read from a copy, whose
// path the texts show as "-".
class ShownName
{
public:
    ShownName() = default;
    explicit ShownName(QString copy) : m_copy(std::move(copy)) {}
    QString operator()(QString text) const
    {
        return m_copy.isEmpty() ? text : text.replace(m_copy, u"-"_s);
    }

private:
    QString m_copy;
};

// The boxes of a script run: shown on out while the scan runs, errors on err; every question
// is answered No, so a load never starts another program.
class ScriptPrompts : public UnattendedPrompts
{
public:
    ScriptPrompts(QTextStream& out, QTextStream& err, ShownName shown)
        : m_out(out), m_err(err), m_shown(std::move(shown))
    {
    }

    bool showBoxes = false;
    bool failed = false;

    Answer show(const Message& message) override
    {
        const QString text = m_shown(message.text);
        if (message.icon == Icon::Error) {
            failed = true;
            m_err << "karven-ini: " << text << '\n';
        } else if (showBoxes) {
            m_out << text;
            if (!text.endsWith(u'\n'))
                m_out << '\n';
        }
        return UnattendedPrompts::show(message);
    }

private:
    QTextStream& m_out;
    QTextStream& m_err;
    ShownName m_shown;
};

// The memo's lines as they come; nothing else of the window is shown.
class PrintedScan : public ScanView
{
public:
    PrintedScan(QTextStream& out, ShownName shown) : m_out(out), m_shown(std::move(shown)) {}

    void showLamps() override {}
    void showGauges() override {}
    void showTotals() override {}
    void memoCleared() override {}
    void memoLineAdded(const QString& line) override { m_out << m_shown(line) << '\n'; }
    void letEventsRun() override {}

private:
    QTextStream& m_out;
    ShownName m_shown;
};

} // namespace

int find(Invocation& c)
{
    QStringList args = c.args;
    const bool ignoreCase = c.has(u"-i"_s);
    const bool namesOnly = c.has(u"-l"_s);
    // The bytes given, whatever their encoding: files are searched byte for byte.
    const QByteArray pattern = argumentBytes(args.takeFirst());
    if (pattern.size() > MaxSearchPatternLength)
        return c.badArguments(
            SearchText::tr("PATTERN is longer than %1 bytes").arg(MaxSearchPatternLength));

    // Keep the order of results and messages when both go to one terminal.
    const auto warn = [&c](const QString& message) {
        c.out.flush();
        c.err << "karven-ini: " << message << '\n';
        c.err.flush();
    };
    const auto unreadable = [&](const QString& folder, const QString& reason) {
        warn(shownArgument(folder) + u": "_s + reason);
    };
    bool matched = false;
    QJsonArray matches;
    const auto report = [&](const QString& file, const FindResult& r) {
        // Nothing to say of a file searched that does not hold the text: most of a folder.
        if (!r.found() && !r.failed())
            return true;
        // A name that is not UTF-8: a given one names no file Karven opens; one found in a
        // folder is printed as its bytes, but JSON holds text only, which cannot tell it.
        const bool lostBytes = pathHasLostBytes(file);
        if (lostBytes && (r.failed() || (r.found() && c.options.json && !file.isValidUtf16()))) {
            warn(SearchText::tr("Cannot scan %1.\n%2.")
                     .arg(shownArgument(file), lostBytesText(file)));
        } else if (r.found()) {
            matched = true;
            if (c.options.json)
                matches.append(
                    QJsonObject{{u"file"_s, absolutePath(file)}, {u"offset"_s, double(r.offset)}});
            else if (lostBytes)
                c.printBytes(argumentBytes(file) +
                             (namesOnly ? QByteArray() : ':' + QByteArray::number(r.offset)) +
                             '\n');
            else if (namesOnly)
                c.out << file << '\n';
            else
                c.out << file << ':' << r.offset << '\n';
        } else if (r.failed()) {
            warn(findFailureMessage(file, r));
        }
        return true;
    };
    // Many files are searched side by side, a folder's while it is still walked; the results
    // still come in the order of the list (filesUnder's). A lone file needs no threads.
    // Standard input ("-", at most once) is searched where it stands.
    const qsizetype input = args.indexOf(u"-"_s);
    const auto searchPaths = [&](const QStringList& list) {
        QFileInfo lone(list.value(0));
        if (list.size() == 1 && !lone.isDir())
            report(list.front(), findTextInFile(pattern, list.front(), ignoreCase));
        else if (!list.isEmpty())
            findTextInPaths(pattern, list, ignoreCase, report, unreadable);
    };
    searchPaths(input < 0 ? args : args.first(input));
    if (input >= 0) {
        FileSearcher searcher(pattern, ignoreCase);
        report(args[input], searcher.searchDescriptor(STDIN_FILENO));
        searchPaths(args.sliced(input + 1));
    }
    if (c.options.json)
        c.printJson({{u"matches"_s, matches}});
    return matched ? ExitDone : ExitFailed;
}

// The whole-file scan of the scan window, through the same commands.
int scan(Invocation& c)
{
    // The scan reads its file through the editor's load: standard input goes into a copy.
    QTemporaryFile copy(QDir::tempPath() + u"/karven-ini-XXXXXX.ini"_s);
    ShownName shown;
    QString path = QFileInfo(c.args[1]).absoluteFilePath();
    if (c.args[1] == u"-") {
        QByteArray bytes;
        if (Status s = readStandardInput(bytes); !s)
            return c.readFailure(c.args[1], s);
        if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
            return c.fail(SearchText::tr("Unable to keep standard input in %1: %2")
                              .arg(copy.fileName(), copy.errorString()));
        path = copy.fileName();
        shown = ShownName(path);
    } else if (Status s = Invocation::checkRegularFile(path); !s) {
        return c.fail(shownArgument(path) + u": "_s + s.message());
    }
    ScriptPrompts prompts(c.out, c.err, shown);
    NoProgress progress;
    NoPrinter printer;
    SystemClock clock;
    KarvenCommands commands(prompts, progress, printer, c.paths, clock);
    // The lists are sorted as the editor's settings say.
    StoredSettings stored;
    if (Status s = loadSettings(c.paths.settingsFile(), stored); !s)
        return c.fail(s.message());
    if (stored.sortSection)
        commands.state.view.sections.setSorted(*stored.sortSection);
    if (stored.sortParam)
        commands.state.view.parameters.setSorted(*stored.sortParam);
    commands.state.document.activeFilePath = path;
    commands.files.openActiveFile();
    if (prompts.failed)
        return 1;

    PrintedScan view(c.out, shown);
    const std::unique_ptr<WholeFileScan> scan = commands.searches.makeWholeFileScan(progress, view);
    commands.searches.step.entireFile();
    // The pattern as the bytes given, where the file's encoding holds them.
    QString pattern = c.args[0];
    if (const auto& document = commands.state.document.shown; document) {
        if (Status s = c.givenText(0, document->buffer(), pattern); !s)
            return c.fail(shown(path) + u": "_s + s.message());
    }
    prompts.showBoxes = true;
    // The scan window's "&Search", with its case and line check boxes.
    scan->search(pattern, c.has(u"-c"_s), c.has(u"--check-invalid"_s));
    return prompts.failed ? 1 : 0;
}

} // namespace karven::cli
