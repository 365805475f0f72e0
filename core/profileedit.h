#pragma once

#include "filelock.h"
#include "inidocument.h"
#include "status.h"
#include "undojournal.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace karven {

// One change of an INI file and its change log entry, all or nothing, serialised against every
// other writer (the editor, karven-ini, scripts): the file's folder and the log's are locked
// from the read to the rename, so no update is lost and the logged prior value is the value
// the change replaced.
//
//     ProfileEdit edit(fileName, logPath);          // empty logPath: nothing is logged
//     if (Status s = edit.begin(); !s) ...          // locks, reads and parses the file
//     const QString prior = edit.document().readString(section, key, QString());
//     if (Status s = edit.writeString(section, key, value); !s) ...  // checked, staged only
//     edit.addLogLines({priorValueLine(stamp, absolutePath, section, key + u'=' + prior)});
//     if (Status s = edit.commit(); !s) ...         // nothing changed, nothing logged
//     cache.adopt(edit.result());                   // the document of the bytes written
//
// Build the log lines from document() after begin(), never from an earlier read: only then
// do they describe the state the change applies to. Never prompt the user between begin() and
// commit(): every other writer of the folder waits meanwhile, and gives up after
// FileLock::DefaultTimeoutMs. Ask for a comment before begin().
//
// Failures of the file read "Unable to write to FILE: REASON" (FILE the name given), those of
// the log the log's own reason (logFailed() tells which), those of the undo journal "Unable to
// write to JOURNAL: REASON".
//
// A change that leaves the file's bytes as they were is no change: commit() writes nothing,
// logs nothing and journals nothing, and changed() is false. Every change that is logged is
// also journaled (see undojournal.h), so that Undo can give back its exact bytes: its splices,
// the lines whose re-application reverses it, the fingerprints of the file before and after.
class ProfileEdit
{
    Q_DECLARE_TR_FUNCTIONS(karven::ProfileEdit)

public:
    // The path as given: a relative one is relative to the current folder (ProfileFile finds a
    // bare name in the settings folder before it gets here).
    explicit ProfileEdit(QString fileName, QString logPath = QString());
    ~ProfileEdit();
    ProfileEdit(const ProfileEdit&) = delete;
    ProfileEdit& operator=(const ProfileEdit&) = delete;

    // Locks the file's folder (and the log's), then reads and parses the file. Fails, having
    // changed nothing, when a lock stays taken for FileLock::DefaultTimeoutMs, or the file
    // cannot be read or is one that is never written (a folder, a device, a FIFO, too large).
    Status begin();
    // How long begin() waits for the locks (FileLock::DefaultTimeoutMs unless set).
    void setLockTimeout(int ms) { m_lockTimeoutMs = ms; }

    // The file as read, with the changes staged so far.
    const IniDocument& document() const;

    // Stage a change; nothing is written yet. A refused change (see IniDocument::writeSplice)
    // stages nothing and gives the reason.
    Status writeString(const QString& section, const QString& key, const QString& value);
    // A value that names a file, written as its bytes (argumentBytes), also in a Latin-1 file:
    // IniDocument::readPath gives it back. A UTF-8 file refuses bytes that are not UTF-8.
    Status writePath(const QString& section, const QString& key, const QString& path);
    Status eraseSection(const QString& section);
    // Takes the key's line out whole (IniDocument::removeKeySplice); a missing key stages
    // nothing.
    Status removeKey(const QString& section, const QString& key);
    // Stages a whole new content in place of the file's and of the changes staged so far (a
    // repair's output).
    Status replaceContent(QByteArray bytes);
    // Lines to append to the log before the file changes, in order.
    void addLogLines(const QStringList& lines);

    // Undo and Redo: stages, in place of everything staged so far, the exact reversal of a
    // journaled change (record read whole with UndoJournal::load), and journals this change as
    // its Undo or Redo. Refused, staging nothing, when the file no longer holds what that change
    // wrote (another program changed it since: "Nothing was undone: FILE was changed by another
    // program since"), or when the record kept no bytes. A change that made the file is undone
    // by removing it.
    Status stageReversal(const JournalRecord& record, JournalRecord::Kind kind);
    // What the journal says Undo (redo false) or Redo reverses next in this file, read whole
    // under this edit's locks (after begin()). A sound journal without a record: nothing to
    // undo. Any other health: the journal cannot be used (problem says why), and Undo works
    // from the log's lines. notDone: the file's log lines of changes that were not made.
    struct JournalStep
    {
        UndoJournal::Health health = UndoJournal::Health::Missing;
        QString problem;
        std::optional<JournalRecord> record;
        std::vector<UndoJournal::LogRange> notDone;
    };
    JournalStep journalStep(bool redo) const;
    // The lines whose re-application reverses this change, for the journal (the log viewer's
    // way back when the journal is lost); by default the log lines, comment lines left out.
    void setUndoLines(const QStringList& lines) { m_undoLines = lines; }
    // Whether the change is journaled (by default whenever it is logged). Undo working from
    // the log's lines alone journals nothing, so a lost journal is not begun again by it.
    void setJournaled(bool journaled) { m_journaled = journaled; }
    // The file's absolute path, as the log and the journal name it.
    QString absolutePath() const;
    // After begin(): the fingerprint of the file as read (ContentHash), for
    // UndoJournal::history.
    quint64 originalHash() const;
    bool originalExists() const { return m_stamp.exists; }

    // Whether the changes staged so far would change the file's bytes: a change that leaves
    // them as they were is none, and callers log nothing for it.
    bool changesFile() const;
    // The bytes as read, and as the changes staged so far make them (a diff, a dry run).
    const QByteArray& originalContent() const { return m_original; }
    QByteArray content() const;

    // 1. prepares the new content completely (a temp file written and flushed, or for an
    //    in-place write the checks and the space), 2. writes the journal record (marked
    //    pending, flushed), 3. appends the log lines, 4. puts the content in place and marks the
    //    record done. When 1, 2 or 3 fails nothing has changed; when 4 fails the log lines and
    //    the record are taken back. Where taking back fails, the failure says so after the
    //    write's reason, and the record is marked as not done, so that Undo and restore skip
    //    its lines. Staged changes that leave the bytes as they were write, log and journal
    //    nothing. Ends the edit and releases the locks. The file must still be the one begin()
    //    read as the new content takes its place (checked in 1 and again in 4): a program that
    //    does not lock (another editor) may have replaced it meanwhile; the change is then
    //    refused (changedMeanwhile()) and taken back as in 4.
    Status commit();
    bool logFailed() const { return m_logFailed; }
    bool changedMeanwhile() const { return m_changedMeanwhile; }
    // After a successful commit: whether the file's bytes changed (false: nothing was written,
    // logged or journaled).
    bool changed() const { return m_changed; }
    // After a successful commit: what went wrong once the change was made (its folder could
    // not be flushed to disk), for the user; empty when nothing did.
    const QString& warning() const { return m_warning; }
    // After a successful commit that was journaled: its record's id.
    quint64 journalId() const { return m_journalId; }

    // Test seam: called at each step of commit() with its number (1 the content prepared, 2
    // the record written, 3 the log written, 4 the content in place), so a test can kill the
    // process there.
    static void setCommitStepHook(void (*hook)(int step));

    // After a successful commit: the document of the bytes written, with the file's new stamp
    // (built from those bytes, not read back).
    std::shared_ptr<const IniDocument> result();

    // Ends the edit without a change (the destructor does the same).
    void cancel();

    const QString& fileName() const { return m_fileName; }
    const QString& path() const { return m_path; }

private:
    Status failure(const QString& reason) const;
    // The warning of a change made whose folder could not be flushed.
    static QString unflushedText(const QString& path, const QString& reason);
    Status stage(const IniDocument::Splice& splice);
    void applyPending();
    void record(qsizetype from, qsizetype to, const QByteArray& insert);
    bool contentUnchanged(std::span<const QByteArrayView> parts) const;
    JournalRecord journalRecord(std::span<const QByteArrayView> parts) const;
    Status finishWithoutChange();
    // The new content as the unchanged parts around the pending splice, so a change of one
    // line in a large file needs no second copy of it: the number of parts.
    qsizetype contentParts(QByteArrayView (&parts)[3]) const;

    QString m_fileName;
    QString m_path;
    QString m_logPath;
    FileLock m_lock;
    int m_lockTimeoutMs = FileLock::DefaultTimeoutMs;
    bool m_begun = false;
    QByteArray m_original; // as read
    QByteArray m_bytes;    // the content so far, without the pending splice
    // A file read as Latin-1 stays Latin-1 for all of its changes, also once one of them has
    // taken out the last byte that is not UTF-8: the ones after it write bytes as Latin-1.
    std::optional<bool> m_keepLatin1; // known at the first splice
    FileStamp m_stamp;
    std::optional<IniDocument::Splice> m_pending;
    mutable std::unique_ptr<IniDocument> m_document;
    QStringList m_logLines;
    bool m_logFailed = false;
    bool m_changedMeanwhile = false;
    bool m_committed = false;
    bool m_changed = false;
    QString m_warning;
    FileStamp m_written;

    // What the journal gets: the splices as they were made (in order, each with what it took
    // away), unless they grew too large to keep.
    std::vector<JournalSplice> m_splices;
    qint64 m_splicedBytes = 0;
    bool m_splicesDropped = false;
    bool m_removesFile = false;
    bool m_journaled = true;
    JournalRecord::Kind m_kind = JournalRecord::Kind::Change;
    quint64 m_target = 0;
    std::optional<quint64> m_expectedHash; // a reversal of the exact state: the result's
    std::optional<QStringList> m_undoLines;
    mutable std::optional<quint64> m_originalHash;
    quint64 m_journalId = 0;
};

} // namespace karven
