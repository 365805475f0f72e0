// Keyed access on a 100,000-line file: what browsing and editing cost per call.
#include "core/profilefile.h"
#include "core/sectionscan.h"
#include "core/textbuffer.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 1,000 sections of 99 keys, like the big test fixture.
const QString& bigFile()
{
    // Both statics live until the program ends, so the benchmarks share one file, written on the
    // first call; later calls only return its path.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("big.ini"));
        QByteArray data;
        // Each section is a header and 99 keys, so 1,000 of them make 100,000 lines. The padding
        // gives the names the benchmarks ask for, such as Section0999 and Key50.
        for (int s = 1; s <= 1000; ++s) {
            data += "[Section" + QByteArray::number(s).rightJustified(4, '0') + "]\n";
            for (int k = 1; k <= 99; ++k)
                data += "Key" + QByteArray::number(k).rightJustified(2, '0') + "=value " +
                        QByteArray::number(k) + " of section " + QByteArray::number(s) + "\n";
        }
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return p;
    }();
    return path;
}

void ReadSectionNearEnd(benchmark::State& state)
{
    // Section 999 starts after 998 sections of 100 lines, so 99,800 lines lie before it.
    const karven::ProfileFile file(bigFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(file.readSection(QStringLiteral("Section0999")));
}
BENCHMARK(ReadSectionNearEnd)->Unit(benchmark::kMillisecond);

void ReadStringNearEnd(benchmark::State& state)
{
    const karven::ProfileFile file(bigFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            file.readString(QStringLiteral("Section0999"), QStringLiteral("Key99"), QString()));
}
BENCHMARK(ReadStringNearEnd)->Unit(benchmark::kMillisecond);

void WriteStringNearEnd(benchmark::State& state)
{
    karven::ProfileFile file(bigFile());
    int n = 0;
    for (auto _ : state) {
        // The counter makes each value differ from the one before (1, 2, 3, ...), so each pass
        // really changes the entry. The file is the shared one: benchmarks that run later find the
        // last number in Key50.
        if (!file.writeString(QStringLiteral("Section0999"), QStringLiteral("Key50"),
                              QString::number(++n)))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(WriteStringNearEnd)->Unit(benchmark::kMillisecond);

void LoadScan(benchmark::State& state)
{
    for (auto _ : state) {
        // A new result for each pass, so no scan starts with the sections of the last.
        karven::SectionScan scan;
        benchmark::DoNotOptimize(karven::scanSections(bigFile(), scan).isOk());
    }
}
BENCHMARK(LoadScan)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
