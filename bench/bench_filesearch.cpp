// The search engine inside one process, without a process start per run:
// - a 64 MiB INI-like text file (warm in the page cache after the first run) searched for
//   patterns of 2 to 32 bytes that do not occur, so that every run reads and scans the whole
//   file, with each scan the processor runs;
// - one call on a small file;
// - 10,000 small files searched side by side with 1 to 16 threads.
// bench/search-vs-grep.sh compares whole programs with grep and ripgrep.

#include "core/filesearch.h"
#include "core/parallelfilesearch.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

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

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the benchmark's data");
}

struct Files
{
    QTemporaryDir dir;
    QString big;
    QString small;
    QStringList many;
    qint64 bigSize = 0;

    Files()
    {
        big = dir.filePath(u"big.txt"_s);
        small = dir.filePath(u"small.ini"_s);
        write(big, iniText(qsizetype(64) << 20, 1));
        write(small, iniText(4096, 2));
        bigSize = QFile(big).size();
        // 200 bytes to 8 KiB each, as in the shell benchmark.
        for (int i = 0; i < 10000; ++i) {
            many << dir.filePath(u"many%1.ini"_s.arg(i));
            write(many.back(), iniText(200 + (i * 7919) % 8000, std::uint64_t(i) + 3));
        }
    }
};

const Files& files()
{
    static const Files f;
    return f;
}

// Absent from the text, of 2, 3, 4, 8, 16 and 32 bytes, made of its common letters.
const char* const Patterns[] = {
    "oe", "tie", "note", "autosave", "printertimeoutms", "recentfilelistmaxentriesdefault1",
    "zq", "zqxj"};

using Kernel = karven::FileSearchOptions::Kernel;

void BM_BigFile(benchmark::State& state)
{
    const Files& f = files();
    const QByteArray pattern = Patterns[state.range(0)];
    const bool ignoreCase = state.range(1) != 0;
    state.SetLabel(pattern.toStdString() + (ignoreCase ? " -i" : ""));
    for (auto _ : state) {
        const karven::FindResult r = karven::findTextInFile(pattern, f.big, ignoreCase);
        if (r.offset != -1 || r.failed())
            state.SkipWithError("unexpected result");
        benchmark::DoNotOptimize(r.offset);
    }
    state.SetBytesProcessed(state.iterations() * f.bigSize);
}

// The scan alone, over text in the processor's cache: what each scan costs besides reading.
void BM_Scan(benchmark::State& state)
{
    const Kernel kernel = Kernel(state.range(2));
    if (!karven::searchKernelAvailable(kernel)) {
        state.SkipWithError("not on this processor");
        return;
    }
    static const QByteArray text = iniText(256 << 10, 5);
    const QByteArray pattern = Patterns[state.range(0)];
    const bool ignoreCase = state.range(1) != 0;
    state.SetLabel(pattern.toStdString() + (ignoreCase ? " -i" : ""));
    karven::FileSearchOptions options;
    options.kernel = kernel;
    const karven::FileSearcher searcher(pattern, ignoreCase, options);
    for (auto _ : state) {
        if (searcher.searchBytes(text) != -1)
            state.SkipWithError("unexpected result");
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void scanArgs(benchmark::internal::Benchmark* b)
{
    for (Kernel k : {Kernel::Avx2, Kernel::Sse2, Kernel::Portable}) {
        for (int ignoreCase : {0, 1}) {
            for (int i = 0; i < int(std::size(Patterns)); ++i)
                b->Args({i, ignoreCase, int(k)});
        }
    }
}

void BM_SmallFileCall(benchmark::State& state)
{
    const Files& f = files();
    for (auto _ : state)
        benchmark::DoNotOptimize(karven::findTextInFile("screensavertimeout", f.small, true));
}

void BM_ManySmallFiles(benchmark::State& state)
{
    const Files& f = files();
    for (auto _ : state) {
        const std::vector<karven::FindResult> r =
            karven::findTextInFiles("screensavertimeout", f.many, true, int(state.range(0)));
        benchmark::DoNotOptimize(r.data());
    }
    state.SetItemsProcessed(state.iterations() * f.many.size());
}

void patternArgs(benchmark::internal::Benchmark* b)
{
    for (int ignoreCase : {0, 1}) {
        for (int i = 0; i < int(std::size(Patterns)); ++i)
            b->Args({i, ignoreCase});
    }
}

} // namespace

BENCHMARK(BM_BigFile)->Apply(patternArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scan)->Apply(scanArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmallFileCall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManySmallFiles)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
