// The whole-file scan against opening the file, over files of 10 lines per section: the scan
// visits every section and parameter through the main window, so its cost must grow with the
// file as the load's does (twice the lines, at most 2.2 times the time).
#include "commands/files/filecommands.h"
#include "commands/karvencommands.h"
#include "commands/printing/textprinter.h"
#include "commands/prompts/prompts.h"
#include "commands/search/searchcommands.h"
#include "core/clock.h"
#include "windows/mainwindow.h"
#include "windows/qtprogress.h"
#include "windows/search/wholefilescanwindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

using namespace karven;

// A file of `sections` sections of 9 keys each: 10 lines per section.
const QString& fileOf(int sections)
{
    // Both statics live until the program exits, so each size is written once and the same file
    // serves both benchmarks. A std::map never moves its entries, so a path returned earlier stays
    // valid when later sizes are added.
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    // A size not asked for before gets an empty path here, which marks its file as still to be
    // written.
    auto& path = files[sections];
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("scan%1.ini").arg(sections));
        QByteArray data;
        for (int s = 1; s <= sections; ++s) {
            data += "[Section" + QByteArray::number(s).rightJustified(5, '0') + "]\n";
            // With the header above them, 9 keys make the 10 lines that the "lines" counters
            // assume.
            for (int k = 1; k <= 9; ++k)
                data += "Key" + QByteArray::number(k) + "=value " + QByteArray::number(k) +
                        " of section " + QByteArray::number(s) + "\n";
        }
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            qFatal("cannot write the benchmark's file");
    }
    return path;
}

struct Session
{
    Session()
        : paths{QStringLiteral("/nonexistent/karven"), dir.path()},
          commands(prompts, progress, printer, paths, clock), window(commands)
    {
    }
    void load(const QString& path)
    {
        // openActiveFile() takes no path: it is passed through the shared document state, so it
        // has to be set first.
        commands.state.document.activeFilePath = path;
        commands.files.openActiveFile();
        window.refresh();
    }

    // Members are built in this order and destroyed in reverse: dir must exist before paths asks
    // for its path, and commands before the window that is built on it.
    QTemporaryDir dir;
    AppPaths paths;
    UnattendedPrompts prompts;
    QtProgress progress;
    NoPrinter printer;
    SystemClock clock;
    KarvenCommands commands;
    MainWindow window;
};

void OpenFile(benchmark::State& state)
{
    const QString& path = fileOf(int(state.range(0)));
    Session session;
    // The session is made outside the loop, so only the load and the refresh are timed.
    for (auto _ : state)
        session.load(path);
    state.counters["lines"] = double(state.range(0) * 10);
}

void WholeFileScan(benchmark::State& state)
{
    const QString& path = fileOf(int(state.range(0)));
    Session session;
    session.window.show();
    session.load(path);
    session.commands.searches.step.entireFile();
    auto* scan = new WholeFileScanWindow(session.window, QStringLiteral("Search ") + path);
    scan->show();
    // Sections whose number begins with 77 hold this text too: of 1250 sections, 77 and 770 to 779
    // do, 99 keys in all; of 10000, 7700 to 7799 as well, 999 keys.
    scan->controls().scanString->setText(QStringLiteral("of section 77"));
    for (auto _ : state) {
        session.commands.searches.step.entireFile();
        scan->controls().search->click();
    }
    // Looked at after the timing, so a scan that did no work is reported as an error and not as a
    // fast one.
    if (scan->scan().window().parameterTotal.isEmpty())
        state.SkipWithError("the scan found nothing");
    state.counters["lines"] = double(state.range(0) * 10);
    scan->close();
}

BENCHMARK(OpenFile)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeFileScan)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen when QApplication is constructed, so the default has to be in
    // the environment before that; a platform already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
