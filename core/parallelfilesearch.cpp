/*
 * Worker threads draw file indexes from one atomic counter, search each file and store its result
 * in the slot of the same index under a mutex. A count of the leading slots filled so far turns
 * the order of finishing back into list order: next() hands out slots below that count and waits
 * on a condition variable when it has caught up. findTextInFiles() runs this on the calling thread
 * as a loop over next(), with a regular callback in between. One stop flag ends workers and
 * waiting callers alike.
 */
#include "parallelfilesearch.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace karven {

// State used by the workers and the owner. The workers hold a plain pointer to it, so it must stay
// at its address until they are joined.
struct ParallelFileSearch::Shared
{
    // Read by every worker: const, so that no access detaches a shared Qt container.
    const QByteArray pattern;
    const QStringList files;
    const bool ignoreCase;
    const FileSearchOptions options;
    const std::function<void()> onReady;

    Shared(QByteArrayView p, const QStringList& f, bool i, const FileSearchOptions& o,
           std::function<void()> r)
        : pattern(p.toByteArray()), files(f), ignoreCase(i), options(o), onReady(std::move(r)),
          results(size_t(f.size()))
    {
    }

    // Relaxed order is enough: the counter only has to give each index to one worker, and the
    // results themselves pass through the mutex.
    std::atomic<qsizetype> nextToStart{0};
    std::atomic<bool> stop{false};

    std::mutex mutex;
    std::condition_variable arrived;
    // Sized once in the constructor and never resized, so slot i belongs to files[i] for the whole
    // search.
    std::vector<std::optional<FindResult>> results; // guarded by mutex
    qsizetype readyPrefix = 0;                      // guarded: results [0, readyPrefix) are in
    qsizetype handedOut = 0;                        // guarded

    std::vector<std::thread> workers;

    void work()
    {
        FileSearcher searcher(pattern, ignoreCase, options);
        const qsizetype count = files.size();
        while (!stop.load(std::memory_order_relaxed)) {
            const qsizetype i = nextToStart.fetch_add(1, std::memory_order_relaxed);
            // The counter runs past the end, by one step for each worker that finds the list used
            // up.
            if (i >= count)
                return;
            FindResult r = searcher.search(files.at(i), &stop);
            bool advanced = false;
            {
                const std::lock_guard lock(mutex);
                results[size_t(i)] = std::move(r);
                // Only the worker that fills the first gap moves the prefix. With results 0 and 2
                // in, it stands at 1; when result 1 arrives it goes to 3 in one pass. Slots
                // emptied by next() lie below the prefix and are not looked at again.
                while (readyPrefix < count && results[size_t(readyPrefix)]) {
                    ++readyPrefix;
                    advanced = true;
                }
            }
            // Done after the lock is released, so that a woken next() does not run straight into a
            // held mutex. One advance over several results gives one call of onReady, so its
            // receiver must fetch until nothing more is ready.
            if (advanced) {
                arrived.notify_all();
                if (onReady)
                    onReady();
            }
        }
    }
};

ParallelFileSearch::ParallelFileSearch(QByteArrayView pattern, const QStringList& files,
                                       bool ignoreCase, int threads, std::function<void()> onReady,
                                       const FileSearchOptions& options)
    : m_shared(std::make_unique<Shared>(pattern, files, ignoreCase, options, std::move(onReady)))
{
    Shared& s = *m_shared;
    if (threads <= 0)
        threads = std::min(QThread::idealThreadCount(), MaxSearchThreads);
    // At least one worker whatever the processor count says, yet none for an empty list, where
    // atEnd() is true from the start.
    const qsizetype workers = std::min<qsizetype>(std::max(threads, 1), files.size());
    // Room for all is taken before the first thread runs, so adding a thread cannot fail on
    // growing the vector while others are already running.
    s.workers.reserve(size_t(workers));
    // Fewer threads than asked for still search every file; none at all is an error.
    try {
        for (qsizetype i = 0; i < workers; ++i)
            s.workers.emplace_back(&Shared::work, &s);
    } catch (const std::system_error&) {
        // Reached only when a thread was refused. With none started there is nothing to join, so
        // the exception can leave the constructor although the destructor will not run.
        if (s.workers.empty())
            throw;
    }
}

ParallelFileSearch::~ParallelFileSearch()
{
    // Without the stop flag the joins would wait until the whole rest of the list had been
    // searched.
    cancel();
    for (std::thread& t : m_shared->workers)
        t.join();
}

std::optional<ParallelFileSearch::Item> ParallelFileSearch::next(std::chrono::milliseconds timeout)
{
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    const auto available = [&] {
        return s.stop.load(std::memory_order_relaxed) || s.handedOut < s.readyPrefix;
    };
    // The first test keeps a call after the last result from waiting out its timeout. A cancel
    // also satisfies the wait, so stop is tested once more to hold back results that are already
    // in.
    if (s.handedOut >= s.files.size() || !s.arrived.wait_for(lock, timeout, available) ||
        s.stop.load(std::memory_order_relaxed))
        return std::nullopt;
    const qsizetype i = s.handedOut++;
    // The slot is filled, since i lies below readyPrefix, and the lock is still held, so no worker
    // touches the vector during the move.
    Item item{i, std::move(*s.results[size_t(i)])};
    s.results[size_t(i)].reset();
    return item;
}

bool ParallelFileSearch::atEnd() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->stop.load(std::memory_order_relaxed) ||
           m_shared->handedOut >= m_shared->files.size();
}

void ParallelFileSearch::cancel()
{
    {
        // Under the lock, so that a next() between its test and its wait cannot miss it.
        const std::lock_guard lock(m_shared->mutex);
        m_shared->stop.store(true, std::memory_order_relaxed);
    }
    m_shared->arrived.notify_all();
}

int ParallelFileSearch::threadCount() const
{
    return int(m_shared->workers.size());
}

bool findTextInFiles(QByteArrayView pattern, const QStringList& files, bool ignoreCase,
                     const std::function<bool(qsizetype, const FindResult&)>& onResult,
                     const std::function<bool()>& keepAlive, std::chrono::milliseconds interval,
                     int threads)
{
    using Clock = std::chrono::steady_clock;
    ParallelFileSearch search(pattern, files, ignoreCase, threads);
    Clock::time_point lastCall = Clock::now();
    for (qsizetype delivered = 0; delivered < files.size();) {
        // Without keepAlive nothing has to happen in between; a wait that runs out is simply
        // started again.
        std::chrono::milliseconds wait = std::chrono::hours(1);
        if (keepAlive) {
            const Clock::time_point now = Clock::now();
            if (now - lastCall >= interval) {
                if (!keepAlive()) {
                    search.cancel();
                    return false;
                }
                // Read afresh, so that the time spent inside keepAlive does not count towards the
                // next interval.
                lastCall = Clock::now();
            }
            // Rounded up: with 69.6 ms left the wait is 70 ms. Rounding down would turn the last
            // fraction of a millisecond into waits of zero and a busy loop.
            wait = std::chrono::ceil<std::chrono::milliseconds>(lastCall + interval - Clock::now());
            wait = std::max(wait, std::chrono::milliseconds(0));
        }
        std::optional<ParallelFileSearch::Item> item = search.next(wait);
        // Only a timeout leads here, because each cancel in this loop returns at once.
        if (!item)
            continue;
        ++delivered;
        if (!onResult(item->index, item->result)) {
            search.cancel();
            return false;
        }
    }
    return true;
}

std::vector<FindResult> findTextInFiles(QByteArrayView pattern, const QStringList& files,
                                        bool ignoreCase, int threads)
{
    std::vector<FindResult> results(size_t(files.size()));
    findTextInFiles(
        pattern, files, ignoreCase,
        [&](qsizetype i, const FindResult& r) {
            results[size_t(i)] = r;
            return true;
        },
        {}, std::chrono::milliseconds(100), threads);
    return results;
}

} // namespace karven
