#pragma once

#include "status.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace karven {

// Serialises the changes of files across processes (the editor, karven-ini, several scripts):
// whoever holds it may read a file, work out its new content and put it in place before the
// next one reads it.
//
// It is an exclusive flock() on the folder that holds the file (symbolic links followed). The
// folder is the one thing a save never replaces, so the lock survives the rename over the file;
// it needs no lock file, so nothing is left in users' folders and it works where the folder
// takes no new files (there the file is written in place); and every process finds it,
// whichever user runs it and wherever its settings are. The price: writers of different files
// in one folder wait for each other too, for the few milliseconds a write takes.
//
// Locks are re-entrant within a thread: a folder the thread holds already is not waited for.
// Readers take no lock: a rename puts a whole file in place at once.
class FileLock
{
public:
    static constexpr int DefaultTimeoutMs = 5000;

    FileLock() = default;
    FileLock(FileLock&& other) noexcept : m_held(std::move(other.m_held)) { other.m_held.clear(); }
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { unlock(); }

    // Locks the folders of all the files, in one order for every process, so two writers
    // that need the same two folders never wait for each other for good. Fails, holding
    // nothing, when a folder cannot be opened or stays locked for timeoutMs; the message is the
    // reason only, and failedPath (may be null) the index of the path whose folder failed.
    Status lock(const QStringList& filePaths, int timeoutMs = DefaultTimeoutMs,
                qsizetype* failedPath = nullptr);
    void unlock();
    bool isLocked() const { return !m_held.empty(); }

private:
    struct Held
    {
        quint64 device;
        quint64 inode;
    };
    std::vector<Held> m_held;
};

} // namespace karven
