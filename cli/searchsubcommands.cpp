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

#include <QFileInfo>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace karven::cli {

namespace {

// The boxes of a script run: shown on out while the scan runs, errors on err; every question
// is answered No, so a load never starts another program.
class ScriptPrompts : public UnattendedPrompts
{
public:
    ScriptPrompts(QTextStream& out, QTextStream& err) : m_out(out), m_err(err) {}

    bool showBoxes = false;
    bool failed = false;

    Answer show(const Message& message) override
    {
        if (message.icon == Icon::Error) {
            failed = true;
            m_err << message.text << '\n';
        } else if (showBoxes) {
            m_out << message.text;
            if (!message.text.endsWith(u'\n'))
                m_out << '\n';
        }
        return UnattendedPrompts::show(message);
    }

private:
    QTextStream& m_out;
    QTextStream& m_err;
};

// The memo's lines as they come; nothing else of the window is shown.
class PrintedScan : public ScanView
{
public:
    explicit PrintedScan(QTextStream& out) : m_out(out) {}

    void showLamps() override {}
    void showGauges() override {}
    void showTotals() override {}
    void memoCleared() override {}
    void memoLineAdded(const QString& line) override { m_out << line << '\n'; }
    void letEventsRun() override {}

private:
    QTextStream& m_out;
};

} // namespace

int find(Invocation& c)
{
    QStringList args = c.args;
    const bool ignoreCase = c.has(u"-i"_s);
    const QByteArray pattern = args.takeFirst().toUtf8();
    if (pattern.size() > MaxSearchPatternLength)
        return c.badArguments(u"PATTERN is longer than %1 bytes"_s.arg(MaxSearchPatternLength));

    bool matched = false;
    const auto report = [&](const QString& file, const FindResult& r) {
        if (r.found()) {
            c.out << file << ':' << r.offset << '\n';
            matched = true;
        } else if (r.failed()) {
            // Keep the order of results and messages when both go to one terminal.
            c.out.flush();
            c.err << findFailureMessage(file, r) << '\n';
            c.err.flush();
        }
        return true;
    };
    // Many files are searched side by side; the results still come in argument order.
    if (args.size() == 1)
        report(args.front(), findTextInFile(pattern, args.front(), ignoreCase));
    else
        findTextInFiles(pattern, args, ignoreCase,
                        [&](qsizetype i, const FindResult& r) { return report(args.at(i), r); });
    return matched ? 0 : 1;
}

// The whole-file scan of the scan window, through the same commands.
int scan(Invocation& c)
{
    const QString path = QFileInfo(c.args[1]).absoluteFilePath();
    if (!QFileInfo(path).isFile()) {
        c.err << path << ": "
              << (QFileInfo(path).isDir() ? systemErrorText(EISDIR) : systemErrorText(ENOENT))
              << '\n';
        return 1;
    }
    ScriptPrompts prompts(c.out, c.err);
    NoProgress progress;
    NoPrinter printer;
    SystemClock clock;
    KarvenCommands commands(prompts, progress, printer, c.paths, clock);
    // The lists are sorted as the editor's settings say.
    if (QFileInfo::exists(c.paths.settingsFile())) {
        const StoredSettings stored = readSettings(ProfileFile(c.paths.settingsFile()));
        if (stored.sortSection)
            commands.state.view.sections.setSorted(*stored.sortSection);
        if (stored.sortParam)
            commands.state.view.parameters.setSorted(*stored.sortParam);
    }
    commands.state.document.activeFilePath = path;
    commands.files.openActiveFile();
    if (prompts.failed)
        return 1;

    PrintedScan view(c.out);
    const std::unique_ptr<WholeFileScan> scan = commands.searches.makeWholeFileScan(progress, view);
    commands.searches.step.entireFile();
    prompts.showBoxes = true;
    // The scan window's "&Search", with its case and line check boxes.
    scan->search(c.args[0], c.has(u"-c"_s), c.has(u"--check-invalid"_s));
    return prompts.failed ? 1 : 0;
}

} // namespace karven::cli
