// The editor's commands on large files, each figure measured beside its peer in one run:
//  - posting a value and deleting a parameter in a section of 20,000 keys and in one of 9 keys
//    of the same file (goal: the ratio of the two at most 1.5);
//  - switching sections in a file of 50 MB (sections of 9 keys, as bench/make-ini-shapes.sh
//    makes ordinary.ini) and in one of 1,000 lines (goal: the ratio at most 3).
// The commands run as the main window runs them, over prompts that answer Yes and a progress
// seam that only counts; the list views are not part of it.
#include "commands/editing/browsecommands.h"
#include "commands/editing/editcommands.h"
#include "commands/files/filecommands.h"
#include "commands/karvencommands.h"
#include "commands/printing/textprinter.h"
#include "commands/prompts/progress.h"
#include "commands/prompts/prompts.h"
#include "core/apppaths.h"
#include "core/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

using namespace karven;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Sections of 9 keys of about 35 bytes, CRLF, to about size bytes; first, when bigKeys, a
// section [Big] of that many keys.
QString writeFile(const QString& name, qint64 size, int bigKeys = 0)
{
    const QString path = folder().filePath(name);
    QByteArray data;
    data.reserve(size + 1024);
    if (bigKeys > 0) {
        data += "[Big]\r\n";
        for (int k = 1; k <= bigKeys; ++k)
            data += "Key" + QByteArray::number(k) + "=value " + QByteArray::number(k) + "\r\n";
    }
    for (int s = 1; data.size() < size; ++s) {
        data += "[Section" + QByteArray::number(s).rightJustified(6, '0') + "]\r\n";
        for (int k = 1; k <= 9; ++k)
            data += "Key" + QByteArray::number(k) + "=value " + QByteArray::number(k) +
                    " of section " + QByteArray::number(s) + ", some text\r\n";
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The editor's commands over one file, its log in the temp folder, comments off.
struct Editor
{
    explicit Editor(const QString& file)
    {
        paths.programFile = folder().filePath(QStringLiteral("karven"));
        paths.settingsFolder = folder().path();
        commands.emplace(prompts, progress, printer, paths, clock);
        MainState& s = commands->state;
        s.settings.logFilePath = folder().filePath(QStringLiteral("bench.log"));
        s.settings.options.logComments = false;
        s.view.sections.setSorted(false);
        s.document.activeFilePath = file;
        commands->files.openActiveFile();
    }
    MainState& state() { return commands->state; }
    void select(int row)
    {
        state().view.sections.setCurrent(row);
        commands->browse.sectionPressed(MouseButton::Left);
        commands->browse.sectionReleased();
    }
    void selectKey(int row)
    {
        state().view.parameters.setCurrent(row);
        commands->browse.parameterPressed(MouseButton::Left);
        commands->browse.parameterReleased();
    }

    UnattendedPrompts prompts{Answer::Yes};
    NoProgress progress;
    NoPrinter printer;
    AppPaths paths;
    SystemClock clock;
    std::optional<KarvenCommands> commands;
};

// Times a in one section and b in another, turn about, and reports both and their ratio.
template <typename Step>
void pairOfSections(benchmark::State& state, Editor& editor, int rowA, int rowB, Step&& step)
{
    QElapsedTimer timer;
    qint64 a = 0, b = 0;
    for (auto _ : state) {
        for (const int row : {rowA, rowB}) {
            editor.select(row);
            timer.start();
            step();
            (row == rowA ? a : b) += timer.nsecsElapsed();
        }
    }
    const double n = double(state.iterations());
    state.counters["big_ms"] = double(a) / n / 1e6;
    state.counters["small_ms"] = double(b) / n / 1e6;
    state.counters["ratio"] = double(a) / double(b);
}

// A post, then a post of the value back, in the 20,000-key section and in a 9-key one.
void PostBigAgainstSmallSection(benchmark::State& state)
{
    static const QString file = writeFile(QStringLiteral("post.ini"), 2'000'000, 20'000);
    Editor editor(file);
    int n = 0;
    pairOfSections(state, editor, 0, 1000, [&] {
        editor.selectKey(5);
        editor.commands->browse.valueEdited(QString::number(++n));
        editor.commands->edit.post();
    });
}
BENCHMARK(PostBigAgainstSmallSection)->Unit(benchmark::kMillisecond)->Iterations(30);

// A deletion; the key gets its value back between the timed steps.
void DeleteBigAgainstSmallSection(benchmark::State& state)
{
    static const QString file = writeFile(QStringLiteral("delete.ini"), 2'000'000, 20'000);
    Editor editor(file);
    QElapsedTimer timer;
    qint64 big = 0, small = 0;
    for (auto _ : state) {
        for (const int row : {0, 1000}) {
            editor.select(row);
            editor.selectKey(5);
            const QString key = editor.state().document.currentParameter;
            timer.start();
            editor.commands->edit.deleteParameter();
            (row == 0 ? big : small) += timer.nsecsElapsed();
            editor.state().document.currentParameter = key;
            editor.commands->browse.valueEdited(QStringLiteral("back"));
            editor.commands->edit.post();
        }
    }
    const double n = double(state.iterations());
    state.counters["big_ms"] = double(big) / n / 1e6;
    state.counters["small_ms"] = double(small) / n / 1e6;
    state.counters["ratio"] = double(big) / double(small);
}
BENCHMARK(DeleteBigAgainstSmallSection)->Unit(benchmark::kMillisecond)->Iterations(30);

// A click on a section, far from the last one, in the 50 MB file and in a 1,000-line one.
void SectionSwitch50MBAgainst1000Lines(benchmark::State& state)
{
    static const QString big = writeFile(QStringLiteral("ordinary.ini"), 50'000'000);
    static const QString small = writeFile(QStringLiteral("small.ini"), 38'000); // 1,000 lines
    Editor large(big);
    Editor little(small);
    const int rows = large.state().view.sections.count();
    const int fewRows = little.state().view.sections.count();
    // Once each, so lookups that build an index once per file do it before the timing.
    for (const int row : {1, rows - 1, 2})
        large.select(row);
    for (const int row : {1, fewRows - 1, 2})
        little.select(row);
    QElapsedTimer timer;
    qint64 a = 0, b = 0;
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        timer.start();
        large.select(turn % 2 ? rows - 1 - turn % 1000 : turn % 1000);
        a += timer.nsecsElapsed();
        timer.start();
        little.select(turn % 2 ? fewRows - 1 - turn % 50 : turn % 50);
        b += timer.nsecsElapsed();
    }
    const double n = double(state.iterations());
    state.counters["50MB_us"] = double(a) / n / 1e3;
    state.counters["1000lines_us"] = double(b) / n / 1e3;
    state.counters["ratio"] = double(a) / double(b);
    state.counters["sections"] = rows;
}
BENCHMARK(SectionSwitch50MBAgainst1000Lines)->Unit(benchmark::kMicrosecond)->Iterations(20000);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
