#include "parallelfilesearch.h"

#include "fileio.h"
#include "folderwalk.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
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

namespace {

// The files of a path search as they are met, searched by workers in that order; the results
// are put in the paths' order afterwards. Workers start as files come, one per file up to the
// number of threads.
class PathSearch
{
public:
    PathSearch(QByteArrayView pattern, bool ignoreCase, int threads, const FileSearchOptions& o)
        : m_pattern(pattern.toByteArray()), m_ignoreCase(ignoreCase), m_threads(threads),
          m_asked(threads), m_options(o)
    {
    }
    ~PathSearch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop.store(true, std::memory_order_relaxed);
            m_walking = false;
        }
        m_ready.notify_all();
        for (std::thread& t : m_workers)
            t.join();
    }

    // Files met, handed to the workers when enough have come (or at flush()); the number
    // the first of them will have.
    // found: by a folder's walk, which saw a regular file there.
    size_t meet(QByteArray path, bool found)
    {
        m_met.push_back(File{std::move(path), found});
        const size_t number = m_count++;
        if (m_met.size() >= 64)
            flush();
        return number;
    }
    size_t count() const { return m_count; }
    // The path of a file met: only the calling thread adds them.
    const QByteArray& pathOf(size_t file) const
    {
        return file < m_files.size() ? m_files[file].path : m_met[file - m_files.size()].path;
    }

    void flush()
    {
        if (m_met.empty())
            return;
        bool wake = false;
        {
            const std::lock_guard lock(m_mutex);
            for (File& file : m_met) {
                m_files.push_back(std::move(file));
                m_results.emplace_back();
            }
            wake = m_idle > 0;
        }
        m_met.clear();
        // Fewer threads than wanted still search every file; none at all is an error.
        while (m_workers.size() < std::min<size_t>(size_t(m_threads), m_files.size())) {
            try {
                m_workers.emplace_back(&PathSearch::run, this);
            } catch (const std::system_error&) {
                if (m_workers.empty())
                    throw;
                m_threads = int(m_workers.size());
            }
        }
        if (wake)
            m_ready.notify_all();
    }

    void endWalk()
    {
        flush();
        {
            const std::lock_guard lock(m_mutex);
            m_walking = false;
        }
        m_ready.notify_all();
    }

    // A file's result, and for a file a walk found, its path as text.
    struct Done
    {
        FindResult result;
        QString text;
    };
    Done resultOf(size_t file)
    {
        std::unique_lock lock(m_mutex);
        // While files are left, this thread searches them too instead of waiting: a processor
        // that holds it and a worker would otherwise stand idle at the end of the walk.
        while (!m_results[file] && m_next < m_files.size() &&
               !m_stop.load(std::memory_order_relaxed)) {
            if (!m_own)
                m_own.emplace(m_pattern, m_ignoreCase, m_options);
            searchSome(lock, *m_own);
        }
        if (!m_results[file]) {
            // Woken by the worker that brings this one, not by every other result.
            m_awaited = file;
            m_arrived.wait(lock, [&] { return m_results[file].has_value(); });
            m_awaited = NoFile;
        }
        return std::move(*m_results[file]);
    }

private:
    struct Searching;

    void run()
    {
        Searching own(m_pattern, m_ignoreCase, m_options);
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_ready.wait(lock, [&] {
                return m_stop.load(std::memory_order_relaxed) || m_next < m_files.size() ||
                       !m_walking;
            });
            --m_idle;
            if (m_stop.load(std::memory_order_relaxed) || m_next >= m_files.size())
                return;
            searchSome(lock, own);
        }
    }

    // Searches the next files; called and returns with the lock held, files left.
    void searchSome(std::unique_lock<std::mutex>& lock, Searching& own)
    {
        // Several files at a time, fewer as the queue runs short, so that the threads take
        // the lock once for many small files and still end together.
        const size_t left = m_files.size() - m_next;
        const size_t take = std::clamp<size_t>(left / (2 * size_t(m_asked)), 1, MaxBatch);
        const size_t first = m_next;
        m_next += take;
        own.batch.assign(m_files.begin() + qsizetype(first),
                         m_files.begin() + qsizetype(first + take));
        lock.unlock();
        own.found.clear();
        // The text of a path is made here, not by the thread that reports the results.
        for (const File& file : own.batch) {
            if (m_stop.load(std::memory_order_relaxed))
                break;
            own.found.push_back(Done{own.searcher.searchPath(file.path, &m_stop, file.found),
                                     file.found ? textFromArgument(file.path) : QString()});
        }
        lock.lock();
        // Once stopped, no one waits for the rest.
        for (size_t k = 0; k < own.found.size(); ++k)
            m_results[first + k] = std::move(own.found[k]);
        if (m_awaited >= first && m_awaited < first + take)
            m_arrived.notify_all();
    }

    static constexpr size_t MaxBatch = 16;
    static constexpr size_t NoFile = size_t(-1);

    const QByteArray m_pattern;
    const bool m_ignoreCase;
    int m_threads;
    const int m_asked; // read by the workers
    const FileSearchOptions m_options;
    struct File
    {
        QByteArray path;
        bool found;
    };
    // What a thread that searches keeps from one batch to the next.
    struct Searching
    {
        Searching(const QByteArray& pattern, bool ignoreCase, const FileSearchOptions& options)
            : searcher(pattern, ignoreCase, options)
        {
        }
        FileSearcher searcher;
        std::vector<File> batch;
        std::vector<Done> found;
    };
    std::vector<File> m_met; // met, not yet handed over
    size_t m_count = 0;      // files met

    std::mutex m_mutex;
    std::condition_variable m_ready;            // a file to search, or the end of the walk
    std::condition_variable m_arrived;          // a result
    std::vector<File> m_files;                  // guarded: written by the calling thread alone
    std::vector<std::optional<Done>> m_results; // guarded
    size_t m_next = 0;                          // guarded
    bool m_walking = true;                      // guarded
    size_t m_awaited = NoFile;                  // guarded: the result resultOf waits for
    int m_idle = 0;                             // guarded: workers waiting for files
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_workers;
    std::optional<Searching> m_own; // the calling thread's, once it searches
};

} // namespace

bool findTextInPaths(
    QByteArrayView pattern, const QStringList& paths, bool ignoreCase,
    const std::function<bool(const QString& path, const FindResult&)>& onResult,
    const std::function<void(const QString& folder, const QString& reason)>& onUnreadable,
    int threads, const FileSearchOptions& options)
{
    if (threads <= 0)
        threads = std::min(QThread::idealThreadCount(), ParallelFileSearch::MaxSearchThreads);
    PathSearch search(pattern, ignoreCase, std::max(threads, 1), options);
    // What is reported, in order: a file met (by its number); a path given is shown as given.
    struct Report
    {
        size_t file = 0;
        QString given;
        std::optional<FindResult> known; // a path given that names no file
    };
    std::vector<Report> reports;
    for (const QString& given : paths) {
        // A name that lost bytes to decoding names no file: as the search of one file says.
        if (pathHasLostBytes(given)) {
            reports.push_back(Report{0, given, findTextInFile(pattern, given, ignoreCase)});
            continue;
        }
        const QByteArray path = QFile::encodeName(given);
        struct stat st
        {
        };
        if (path.isEmpty() || ::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            reports.push_back(Report{search.meet(path, false), given, std::nullopt});
            continue;
        }
        // Every path found starts with the folder's: sorted by the rest of it, whose bytes
        // stay where they are while the workers search.
        const qsizetype common = path.size();
        std::vector<std::pair<std::string_view, size_t>> found;
        std::vector<std::pair<QByteArray, int>> unreadable;
        const int error = walkFolder(
            path,
            [&](QByteArray file) {
                const size_t number = search.meet(std::move(file), true);
                const QByteArray& kept = search.pathOf(number);
                found.emplace_back(
                    std::string_view(kept.constData() + common, size_t(kept.size() - common)),
                    number);
            },
            [&](QByteArray folder, int why) { unreadable.emplace_back(std::move(folder), why); });
        if (error != 0)
            unreadable.emplace_back(path, error);
        std::sort(unreadable.begin(), unreadable.end());
        if (onUnreadable) {
            for (const auto& [folder, why] : unreadable)
                onUnreadable(textFromArgument(folder), systemErrorText(why));
        }
        std::sort(found.begin(), found.end());
        for (const auto& [key, number] : found)
            reports.push_back(Report{number, {}, std::nullopt});
    }
    search.endWalk();
    for (const Report& r : reports) {
        if (r.known) {
            if (!onResult(r.given, *r.known))
                return false;
            continue;
        }
        const PathSearch::Done done = search.resultOf(r.file);
        const bool goOn = onResult(r.given.isNull() ? done.text : r.given, done.result);
        if (!goOn)
            return false;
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
