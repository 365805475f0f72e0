#pragma once

#include "filesearch.h"

#include <QByteArray>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace karven {

// Searches a list of files for one pattern on worker threads and hands the results back in
// the order of the list, each as soon as it and all before it are in. Each worker searches
// one file at a time with its own FileSearcher, so every result is exactly what
// findTextInFile() gives for that file.
//
// The workers start in the constructor. next() and cancel() may be called from any thread;
// next() from one thread at a time. The destructor cancels and waits for the workers, which
// stop at their next read; like the search of one file, a worker waits as long as opening or
// reading waits (a FIFO without a writer, a terminal).
class ParallelFileSearch
{
public:
    struct Item
    {
        qsizetype index = -1; // position in the file list
        FindResult result;
    };

    // threads 0 chooses one per processor this process may run on, at most
    // MaxSearchThreads and at most one per file. Throws std::system_error when not even one
    // thread can be started. onReady, when given, is called on a worker
    // thread each time the next result in list order becomes available; keep it short (post
    // an event, wake a thread) and let it not call back into this object.
    ParallelFileSearch(QByteArrayView pattern, const QStringList& files, bool ignoreCase,
                       int threads = 0, std::function<void()> onReady = {},
                       const FileSearchOptions& options = {});
    ~ParallelFileSearch();
    ParallelFileSearch(const ParallelFileSearch&) = delete;
    ParallelFileSearch& operator=(const ParallelFileSearch&) = delete;

    // The next result in list order, waiting at most timeout for it. Nothing when the time
    // ran out, after the last one, or after cancel(); atEnd() tells these apart.
    [[nodiscard]] std::optional<Item> next(std::chrono::milliseconds timeout);
    // Every result has been handed out, or the search was cancelled.
    [[nodiscard]] bool atEnd() const;
    // Files not yet started are not searched, files being searched stop at their next read,
    // and next() hands out nothing more.
    void cancel();

    int threadCount() const;

    static constexpr int MaxSearchThreads = 16;

private:
    struct Shared;
    std::unique_ptr<Shared> m_shared;
};

// Searches the files with ParallelFileSearch and hands every result to the calling thread,
// in list order. onResult(index, result) is called for each file as soon as its result and
// all before it are in. keepAlive, when given, is called on the calling thread whenever
// interval has passed since its last call (or the start), between two results or while
// waiting for one: a window processes its pending events there. Either returning false
// cancels the rest of the search; the return value is false then.
bool findTextInFiles(QByteArrayView pattern, const QStringList& files, bool ignoreCase,
                     const std::function<bool(qsizetype, const FindResult&)>& onResult,
                     const std::function<bool()>& keepAlive = {},
                     std::chrono::milliseconds interval = std::chrono::milliseconds(100),
                     int threads = 0);

// Searches paths for one pattern, as filesUnder (folderwalk.h) lists the files they stand for:
// a folder's walk goes on while worker threads already search the files met. Every result
// goes to onResult(path, result) on the calling thread, in filesUnder's order, once every walk
// is done; the folders that could not be read go to onUnreadable (may be empty) during the
// walks, in the order of their paths. A path that is no folder is searched as a file, so a
// missing one fails as a missing file does. Paths found in folders are text as filesUnder
// gives them (bytes that are not UTF-8 kept). onResult returning false cancels the rest; the
// return value is false then. threads as for ParallelFileSearch.
bool findTextInPaths(
    QByteArrayView pattern, const QStringList& paths, bool ignoreCase,
    const std::function<bool(const QString& path, const FindResult&)>& onResult,
    const std::function<void(const QString& folder, const QString& reason)>& onUnreadable = {},
    int threads = 0, const FileSearchOptions& options = {});

// Every file's result, in list order.
[[nodiscard]] std::vector<FindResult>
findTextInFiles(QByteArrayView pattern, const QStringList& files, bool ignoreCase, int threads = 0);

} // namespace karven
