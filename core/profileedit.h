#pragma once

#include "filelock.h"
#include "inidocument.h"
#include "status.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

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
// the log the log's own reason (logFailed() tells which).
class ProfileEdit
{
public:
    // A bare name ("KARVEN.INI") means that file in the settings folder, as for ProfileFile.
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
    Status eraseSection(const QString& section);
    // Stages a whole new content in place of the file's and of the changes staged so far (a
    // repair's output).
    Status replaceContent(QByteArray bytes);
    // Lines to append to the log before the file changes, in order.
    void addLogLines(const QStringList& lines);

    // 1. prepares the new content completely (a temp file written and flushed, or for an
    //    in-place write the checks and the space), 2. appends the log lines, 3. puts the content
    //    in place. When 1 or 2 fails nothing has changed; when 3 fails the log lines are taken
    //    back (the log is cut to its length before them). Staged changes that leave the bytes
    //    as they were write nothing, but are logged. Ends the edit and releases the locks.
    Status commit();
    bool logFailed() const { return m_logFailed; }

    // After a successful commit: the document of the bytes written, with the file's new stamp
    // (built from those bytes, not read back).
    std::shared_ptr<const IniDocument> result();

    // Ends the edit without a change (the destructor does the same).
    void cancel();

    const QString& fileName() const { return m_fileName; }
    const QString& path() const { return m_path; }

private:
    Status failure(const QString& reason) const;
    Status stage(const IniDocument::Splice& splice);
    void applyPending();

    QString m_fileName;
    QString m_path;
    QString m_logPath;
    FileLock m_lock;
    int m_lockTimeoutMs = FileLock::DefaultTimeoutMs;
    bool m_begun = false;
    QByteArray m_original; // as read
    QByteArray m_bytes;    // the content so far, without the pending splice
    FileStamp m_stamp;
    std::optional<IniDocument::Splice> m_pending;
    mutable std::unique_ptr<IniDocument> m_document;
    QStringList m_logLines;
    bool m_logFailed = false;
    bool m_committed = false;
    FileStamp m_written;
};

} // namespace karven
