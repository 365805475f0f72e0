// Undo, Redo and a file's log lines on a large change log shared by many files, with a full
// undo journal beside it. The data is made at run time (bench/README.md):
//
//   bench_undo                  makes the data in a temp folder, measures, removes it
//   bench_undo --make-data DIR  only makes it (for bench/undo-big-log.sh)
//   bench_undo --data DIR       measures on data made before
//
// KARVEN_BENCH_LOG_MB (500) sets the log's size, KARVEN_BENCH_JOURNAL_MB (48) how full the
// journal is; TMPDIR where the data goes.

#include "core/changelog.h"
#include "core/profileedit.h"
#include "core/undojournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace karven;

namespace {

QString g_folder;

QString logPath(const QString& folder)
{
    return folder + QStringLiteral("/changes.log");
}

QString targetPath(const QString& folder)
{
    return folder + QStringLiteral("/configs/target.ini");
}

qint64 megabytes(const char* name, qint64 fallback)
{
    const QByteArray value = qgetenv(name);
    return (value.isEmpty() ? fallback : value.toLongLong()) << 20;
}

// Lines of 200 files, one in a hundred of them the target's, with stamps and values of
// everyday lengths: the log of years of use.
bool makeLog(const QString& folder, qint64 size)
{
    QFile log(logPath(folder));
    if (!log.open(QIODevice::WriteOnly))
        return false;
    const QByteArray target = QFile::encodeName(targetPath(folder));
    QByteArray block;
    quint64 seed = 19;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return quint32(seed >> 33);
    };
    qint64 written = 0;
    while (written < size) {
        block.clear();
        while (block.size() < (4 << 20)) {
            const quint32 r = next();
            const QByteArray file = r % 100 == 0 ? target
                                                 : QFile::encodeName(folder) + "/configs/file" +
                                                       QByteArray::number(r % 200) + ".ini";
            const QByteArray stamp = "3/14/96-10:" + QByteArray::number(10 + r % 50) + ":07 AM";
            if (r % 37 == 0)
                block += "c( " + stamp + " < " + file + " > /*nightly tidy*/\r\n";
            else
                block += "*( " + stamp + " < " + file + " > Prior value )[Section" +
                         QByteArray::number(r % 40) + "]Key" + QByteArray::number(r % 300) + "=" +
                         QByteArray(int(8 + r % 50), 'v') + "\r\n";
        }
        if (log.write(block) != block.size())
            return false;
        written += block.size();
    }
    return true;
}

// Records of the other files until the journal is as full as asked, then real changes of the
// target, so that its undo and redo have something to do.
bool makeJournal(const QString& folder, qint64 size)
{
    const QString log = logPath(folder);
    JournalAppend journal;
    if (!journal.open(log, QFileInfo(log).size()))
        return false;
    JournalRecord r;
    r.undoLines = {QStringLiteral(
        "*( 3/14/96-10:42:07 AM < /x/file.ini > Prior value )[Section1]Key1=vvvvvvvvvv")};
    r.splices = {JournalSplice{1000, "vvvvvvvvvv", "wwwwwwwwwwwww"}};
    r.logBytes = r.undoLines.front().toUtf8() + "\r\n";
    for (int i = 0; QFileInfo(journalPathFor(log)).size() < size; ++i) {
        r.file = folder + QStringLiteral("/configs/file") + QString::number(i % 200) +
                 QStringLiteral(".ini");
        r.beforeHash = quint64(i);
        r.afterHash = quint64(i + 1);
        if (!journal.append(r) || !journal.mark(JournalRecord::State::Done))
            return false;
    }
    journal.close();
    QDir().mkpath(folder + QStringLiteral("/configs"));
    QByteArray ini;
    for (int s = 0; s < 200; ++s) {
        ini += "[Section" + QByteArray::number(s) + "]\r\n";
        for (int k = 0; k < 50; ++k)
            ini += "Key" + QByteArray::number(k) + "=value " + QByteArray::number(s * k) + "\r\n";
    }
    QFile file(targetPath(folder));
    if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size())
        return false;
    file.close();
    for (int i = 0; i < 20; ++i) {
        ProfileEdit edit(targetPath(folder), log);
        if (!edit.begin() || !edit.writeString(QStringLiteral("Section100"), QStringLiteral("Key7"),
                                               QString::number(i)))
            return false;
        edit.addLogLines({QStringLiteral("*( 3/14/96-11:00:00 AM < ") + targetPath(folder) +
                          QStringLiteral(" > Prior value )[Section100]Key7=") +
                          QString::number(i - 1)});
        if (!edit.commit())
            return false;
    }
    return true;
}

bool makeData(const QString& folder)
{
    std::fprintf(stderr, "making the data in %s\n", qPrintable(folder));
    return makeLog(folder, megabytes("KARVEN_BENCH_LOG_MB", 500)) &&
           makeJournal(folder, megabytes("KARVEN_BENCH_JOURNAL_MB", 48));
}

void BM_LogLinesOfOneFile(benchmark::State& state)
{
    qint64 lines = 0;
    for (auto _ : state) {
        lines = 0;
        if (!forEachLogLineOf(logPath(g_folder), targetPath(g_folder),
                              [&](const QString&, qint64, qint64) { ++lines; }))
            state.SkipWithError("the log could not be read");
    }
    state.counters["lines"] = double(lines);
    state.SetBytesProcessed(state.iterations() * QFileInfo(logPath(g_folder)).size());
}

void BM_UndoHistory(benchmark::State& state)
{
    ProfileEdit edit(targetPath(g_folder), logPath(g_folder));
    if (!edit.begin()) {
        state.SkipWithError("the target could not be read");
        return;
    }
    for (auto _ : state) {
        const ProfileEdit::JournalStep step = edit.journalStep(false);
        if (!step.record)
            state.SkipWithError("nothing to undo");
        benchmark::DoNotOptimize(step.record);
    }
}

// One undo and one redo, each a whole change: lock, read, history, reversal, journal, rename.
void BM_UndoAndRedo(benchmark::State& state)
{
    for (auto _ : state) {
        for (bool redo : {false, true}) {
            ProfileEdit edit(targetPath(g_folder), logPath(g_folder));
            Status s = edit.begin();
            const ProfileEdit::JournalStep step = edit.journalStep(redo);
            if (s && step.record)
                s = edit.stageReversal(*step.record, redo ? JournalRecord::Kind::Redo
                                                          : JournalRecord::Kind::Undo);
            if (s)
                s = edit.commit();
            if (!s || !step.record)
                state.SkipWithError("undo or redo failed");
        }
    }
}

BENCHMARK(BM_LogLinesOfOneFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoAndRedo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--make-data") == 0) {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        return makeData(QDir(QString::fromLocal8Bit(argv[2])).absolutePath()) ? 0 : 1;
    }
    QTemporaryDir dir;
    if (argc >= 3 && std::strcmp(argv[1], "--data") == 0) {
        g_folder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    } else {
        g_folder = dir.path();
        if (!makeData(g_folder))
            return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
