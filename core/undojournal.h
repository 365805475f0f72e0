#pragma once

#include "fileio.h"
#include "status.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace karven {

// The undo journal: beside the change log (its path followed by ".undo"), one record for each
// change a ProfileEdit makes while it logs, holding what Undo and Redo need and the log's
// lines cannot say: the exact bytes each change took away and put in, and fingerprints of the
// whole file before and after it. The log stays the record that people, the log viewer,
// restore and purge read; the journal only adds to it.
//
// Consistency. The journal is written under the log's lock (its folder), which every writer
// of a change holds from its read of the file to the rename, so records come in the order of
// the changes. A change writes, in this order: the new file's content in a temp file (on disk),
// its journal record marked pending (on disk), its log lines, the rename; then it marks the
// record done. A writer killed anywhere leaves at worst a pending record, a half-written record
// at the journal's end (cut off by the next writer, ignored by readers) or log lines of a change
// that did not happen; whether a pending record's change happened is told by the file itself:
// its fingerprint is the record's before or after one (or, for an older record, the next
// record's before-fingerprint says which). A change that failed after logging is taken back
// from log and journal; where that fails, its record is marked as not done, so Undo and the
// log viewer's restore skip its lines.
//
// The journal belongs to one log: its header names the log's device, inode and birth time (so a
// new log that got the inode number of a removed one is another), and its records
// where their lines stand in the log. A journal whose log was replaced, removed or cut by another
// program is stale: Undo then works from the log's lines alone, and the next change starts a new
// journal. A damaged journal (a record that does not check) is treated the same way. Purging a
// file's lines drops its records too; emptying the log removes the journal.
//
// Size. The journal keeps at most sizeLimit() bytes: when a record would pass it, the oldest
// records go until half of it is left. A record larger than a quarter of the limit keeps no
// bytes; its change cannot be undone from the journal, and Undo says so.
//
// Format (little-endian): a 48-byte header ("KARVEN-U", version 1, the log's identity),
// then the records one after another: a fixed part of 112 bytes (magic, state, kind, flags,
// length, id, target, fingerprints and sizes, the log range and its fingerprint, the lengths
// that follow), the file's path, its log lines' bytes, the undo lines, the splices, and a 24-byte
// trailer (the
// record's check sum, its length again, an end magic), by which a record is found from the end.

// One replacement within a file's content: at offset, removed became inserted.
struct JournalSplice
{
    qint64 offset = 0;
    QByteArray removed;
    QByteArray inserted;
    friend bool operator==(const JournalSplice&, const JournalSplice&) = default;
};

// Splices that turn before into after, each on the content as the ones before it left it: the
// runs of lines that differ, lines being compared whole with their breaks. Exact for any
// two contents; small when after keeps most lines of before in their order (a repair).
std::vector<JournalSplice> splicesBetween(QByteArrayView before, QByteArrayView after);

struct JournalRecord
{
    enum class Kind : quint8
    {
        Change = 1, // anything but Undo and Redo: edits, restores, repairs
        Undo = 2,   // reverses the record `target`
        Redo = 3,   // reverses the undo `target`
    };
    enum class State : quint8
    {
        Pending = 1,       // written before the change; the file tells whether it happened
        Done = 2,          // the change happened
        NotDone = 3,       // it did not happen, and its log lines were taken back
        NotDoneLogged = 4, // it did not happen, but its log lines stayed in the log
    };

    Kind kind = Kind::Change;
    State state = State::Pending;
    quint64 id = 0;     // given by the journal, rising
    quint64 target = 0; // Undo and Redo: the id of the record they reverse
    QString file;       // absolute path, as the log names the file
    bool existedBefore = true;
    bool existsAfter = true;
    bool bytesKept = true;  // false: too large; the splices are not kept
    quint64 beforeHash = 0; // ContentHash of the whole file (of no bytes when missing)
    quint64 afterHash = 0;
    qint64 beforeSize = 0;
    qint64 afterSize = 0;
    qint64 logOffset = 0; // where its log lines' bytes begin in the log
    qint64 logLength = 0;
    QByteArray logBytes; // those bytes (logLength of them)
    // The logged lines whose re-application (the log viewer's) reverses the change: for an
    // edit its entries; for an undo or a redo the lines of what it replaced. Comment lines are
    // not kept.
    QStringList undoLines;
    std::vector<JournalSplice> splices; // in the order they were made
    qint64 at = -1;                     // its offset in the journal, once written or read
};

// The journal of the log at logPath.
QString journalPathFor(const QString& logPath);

class UndoJournal
{
public:
    static constexpr qint64 DefaultSizeLimit = qint64(64) << 20;
    static qint64 sizeLimit();
    // For tests: 0 restores the default.
    static void setSizeLimit(qint64 bytes);

    enum class Health
    {
        Sound,
        Missing,
        Damaged,
        Stale, // it belongs to a log that was replaced, removed or cut since
    };

    // Where log lines stand in the log, and their bytes.
    struct LogRange
    {
        qint64 offset = 0;
        qint64 length = 0;
        QByteArray bytes;
        friend bool operator==(const LogRange&, const LogRange&) = default;
    };

    struct History
    {
        Health health = Health::Missing;
        QString problem; // why it cannot be used, for a message: "the change log was replaced"
        // The change Undo reverses and the undo Redo reverses, without their lines and
        // splices (load() reads them).
        std::optional<JournalRecord> undo;
        std::optional<JournalRecord> redo;
        // The log lines of the file's changes that did not happen.
        std::vector<LogRange> notDone;
    };

    // The history of file (absolute, as logged). exists and currentHash describe the file as
    // it is now (ContentHash of its bytes): they tell whether its latest change happened when
    // its writer was killed. Takes no lock; a record being written is not seen.
    //
    // Reading the file's records in order: a change goes onto the undo stack and empties the
    // redo stack; an undo of the change on top moves to the redo stack; a redo of the undo on
    // top moves back onto the undo stack. An undo whose change is older than the journal
    // (pruned) goes onto the redo stack when the undo stack is empty; any other undo or redo
    // that fits no stack counts as a change. Changes that did not happen are skipped.
    static History history(const QString& logPath, const QString& file, bool exists,
                           quint64 currentHash);
    // The whole record at its offset, its check sum verified.
    static Status load(const QString& logPath, qint64 at, JournalRecord& out);
    // Of the ranges, those whose lines are still in the log where they were written, each cut
    // to what of its bytes is there (a writer killed while it wrote them leaves a cut line).
    static std::vector<LogRange> stillInLog(const QString& logPath,
                                            const std::vector<LogRange>& ranges);

    // Purge: the log's lines of file were removed (removed: their ranges in the old log, in
    // order) and the log replaced. Drops the file's records and moves the others' log ranges
    // to where their lines now stand. Called under the log's lock. A journal that cannot be
    // rewritten is removed, so it cannot be taken for the new log's.
    static Status forget(const QString& logPath, const QString& file,
                         const std::vector<LogRange>& removed);
    // The log was emptied: its journal goes too. Called under the log's lock.
    static Status clear(const QString& logPath);
};

// The reversal of a record: the splices that undo it, in the order to make them, each
// replacing `expected` (what the change wrote) at offset with what it took away.
struct ReversalSplice
{
    qint64 offset = 0;
    QByteArray expected;
    QByteArray replacement;
};
std::vector<ReversalSplice> reversalOf(const JournalRecord& record);

struct LogIdentity;

// Writing a record, for ProfileEdit, under the log's lock.
class JournalAppend
{
public:
    JournalAppend() = default;
    ~JournalAppend();
    JournalAppend(const JournalAppend&) = delete;
    JournalAppend& operator=(const JournalAppend&) = delete;

    // Opens the journal of the log (logSize: the log's size now), making it when missing. A journal
    // that is damaged, or stale for this log, is started anew; a half-written record at its end is
    // cut off.
    Status open(const QString& logPath, qint64 logSize);
    // Writes the record, marked pending, and flushes it to disk. Makes room first. The record
    // gets its id, its offset, and loses its splices when too large.
    Status append(JournalRecord& record);
    // Marks the record written last.
    Status mark(JournalRecord::State state);
    // Takes the record written last back (a journal made for it goes too).
    Status takeBack();
    void close();

    const QString& path() const { return m_path; }
    // After a failed open(): the journal is there but may not be written by this user (a log
    // shared by several accounts), as opposed to a journal that could not be written at all.
    bool notWritable() const { return m_notWritable; }

private:
    Status startAnew(const LogIdentity& log);
    Status prune(qint64 room);
    Status fail(int error) const;

    QString m_path;
    int m_fd = -1;
    qint64 m_size = 0;
    quint64 m_lastId = 0;
    qint64 m_recordAt = -1;
    bool m_created = false;
    bool m_notWritable = false;
};

} // namespace karven
