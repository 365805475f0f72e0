#include "scanscript.h"

#include "commands/karvencommands.h"
#include "core/clock.h"
#include "core/fileio.h"
#include "core/settings.h"

#include <QFileInfo>
#include <cerrno>

namespace karven {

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

int runScan(const ScanArguments& args, QTextStream& out, QTextStream& err, const AppPaths& paths)
{
    const QString path = QFileInfo(args.file).absoluteFilePath();
    if (!QFileInfo(path).isFile()) {
        err << path << ": "
            << (QFileInfo(path).isDir() ? systemErrorText(EISDIR) : systemErrorText(ENOENT))
            << '\n';
        return 1;
    }
    ScriptPrompts prompts(out, err);
    NoProgress progress;
    NoPrinter printer;
    SystemClock clock;
    KarvenCommands commands(prompts, progress, printer, paths, clock);
    // The lists are sorted as the editor's settings say.
    if (QFileInfo::exists(paths.settingsFile())) {
        const StoredSettings stored = readSettings(ProfileFile(paths.settingsFile()));
        if (stored.sortSection)
            commands.state.view.sections.setSorted(*stored.sortSection);
        if (stored.sortParam)
            commands.state.view.parameters.setSorted(*stored.sortParam);
    }
    commands.state.document.activeFilePath = path;
    commands.files.openActiveFile();
    if (prompts.failed)
        return 1;

    PrintedScan view(out);
    const std::unique_ptr<WholeFileScan> scan = commands.searches.makeWholeFileScan(progress, view);
    commands.searches.step.entireFile();
    prompts.showBoxes = true;
    scan->search(args.pattern, args.caseSensitive, args.checkInvalid);
    return prompts.failed ? 1 : 0;
}

} // namespace karven
