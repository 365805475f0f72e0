// The search engine's throughput inside one process, without a process start per run: a
// 64 MiB INI-like text file (warm in the page cache after the first run) searched for
// patterns that do not occur, so that every run reads and scans the whole file; and the cost
// of one call on a small file. bench/search-vs-grep.sh compares whole programs.

#include "core/filesearch.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

// INI-like lines from a fixed word list, like the shell benchmark's.
QByteArray iniText(qsizetype size, std::uint64_t seed)
{
    static const char* const words[] = {
        "window",  "color",  "font",    "size",     "position", "border",  "title",  "recent",
        "file",    "path",   "search",  "pattern",  "history",  "toolbar", "status", "line",
        "section", "key",    "value",   "editor",   "print",    "page",    "margin", "left",
        "right",   "top",    "bottom",  "width",    "height",   "name",    "list",   "count",
        "last",    "first",  "default", "backup",   "save",     "open",    "close",  "view",
        "mode",    "option", "setting", "language", "date",     "time",    "format", "style",
        "theme",   "shadow", "frame",   "button",   "label",    "text"};
    constexpr int n = int(std::size(words));
    std::uint64_t x = seed;
    const auto rnd = [&x](int k) {
        x = x * 16807 % 2147483647;
        return int(x % std::uint64_t(k));
    };
    const auto cap = [](const char* w) {
        QByteArray s(w);
        s[0] = char(s[0] - 'a' + 'A');
        return s;
    };
    QByteArray text;
    text.reserve(size + 256);
    while (text.size() < size) {
        if (rnd(12) == 0) {
            text += '[' + cap(words[rnd(n)]) + ' ' + cap(words[rnd(n)]) + "]\n";
        } else {
            text += cap(words[rnd(n)]) + cap(words[rnd(n)]) + QByteArray::number(rnd(100)) + '=';
            for (int k = 1 + rnd(6); k > 0; --k)
                text += QByteArray(words[rnd(n)]) + (k > 1 ? ' ' : '\n');
        }
    }
    text.truncate(size);
    return text;
}

struct Files
{
    QTemporaryDir dir;
    QString big;
    QString small;
    qint64 bigSize = 0;

    Files()
    {
        big = dir.filePath(QStringLiteral("big.txt"));
        small = dir.filePath(QStringLiteral("small.ini"));
        write(big, iniText(qsizetype(64) << 20, 1));
        write(small, iniText(4096, 2));
        bigSize = QFile(big).size();
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write the benchmark's data");
    }
};

const Files& files()
{
    static const Files f;
    return f;
}

// Patterns absent from the text, from short to long.
const char* const Patterns[] = {"zqxj", "autosave", "screensavertimeout",
                                "windowpositionhistorytoolbarstatus"};

void bigFile(benchmark::State& state, bool ignoreCase)
{
    const Files& f = files();
    const QByteArray pattern = Patterns[state.range(0)];
    state.SetLabel(pattern.toStdString());
    for (auto _ : state) {
        const karven::FindResult r = karven::findTextInFile(pattern, f.big, ignoreCase);
        if (r.offset != -1 || r.failed())
            state.SkipWithError("unexpected result");
        benchmark::DoNotOptimize(r.offset);
    }
    state.SetBytesProcessed(state.iterations() * f.bigSize);
}

void BM_BigFileIgnoringCase(benchmark::State& state)
{
    bigFile(state, true);
}
void BM_BigFileExact(benchmark::State& state)
{
    bigFile(state, false);
}

void BM_SmallFileCall(benchmark::State& state)
{
    const Files& f = files();
    for (auto _ : state)
        benchmark::DoNotOptimize(karven::findTextInFile("screensavertimeout", f.small, true));
}

} // namespace

BENCHMARK(BM_BigFileIgnoringCase)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BigFileExact)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallFileCall)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
