#pragma once

#include "status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <span>

class QFileDevice;

namespace karven {

// The largest file read whole. No INI file or change log comes near it; a larger one (a sparse
// file, a disk image given by mistake) is refused before a byte is read.
inline constexpr qint64 MaxFileSize = qint64(1) << 30;

// What identifies one state of a file on disk: a rewrite changes the times or the size, a
// rename over the path changes the inode. Times are in nanoseconds since the epoch.
struct FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    qint64 takenAt = 0; // when it was read from the file system; not part of the identity

    friend bool operator==(const FileStamp& a, const FileStamp& b)
    {
        return a.exists == b.exists && a.device == b.device && a.inode == b.inode &&
               a.size == b.size && a.modified == b.modified && a.changed == b.changed;
    }
    // True when a later change of the file could carry the same times as this stamp: it was
    // taken within the file system's timestamp granularity of the file's last change.
    bool isCloseToLastChange() const;
};

// The real-time clock in nanoseconds, as file times count.
qint64 nowNanoseconds();

// The stamp of the file at path now (symbolic links followed); exists false when there is none.
FileStamp statFile(const QString& path);

// Reads a regular file whole into a buffer of its size. Only a missing file (ENOENT) counts as
// missing: out is then empty, stamp->exists false, and the result success. A folder, a device,
// a FIFO (never waited for) or a socket, and a file larger than MaxFileSize, are refused with
// the reason. stamp (may be null) gets the stamp of the bytes read: the read is repeated when
// the file changed while it was read.
Status readFileWhole(const QString& path, QByteArray& out, FileStamp* stamp = nullptr);

// Writes all of data, continuing a short write, so that a failure is reported by the call
// that gets no byte through: only that one carries the platform's reason. The device must
// be unbuffered for the reason to be the write's own.
[[nodiscard]] bool writeAll(QFileDevice& file, QByteArrayView data);

// A new content for a file, complete and on disk, waiting to take the file's place: the first
// half of a write that must not happen unless something else (a change log entry) happened
// first. prepare() does everything that can fail for want of space, rights or a sound target;
// commit() only puts the prepared content in place.
//
// Normally the content goes into a temp file beside the file (symbolic links are followed, so
// it is beside the link's target) with the file's owner, group and whole mode (set-id and
// sticky bits, 0444 and 0000 included), flushed to disk; commit() renames it over the file and
// flushes the folder, so readers see the old file or the new one, never a mixture. A file with
// other hard links loses them: its other names keep the old content.
//
// When the folder takes no new file, or the file's owner cannot be carried over (another
// user's file that this one may write), the file is written in place, as editors do: prepare()
// checks that it may be written and reserves the space; commit() overwrites it, truncates it
// to size and flushes it, and on failure puts the original content back.
class PreparedWrite
{
public:
    PreparedWrite() = default;
    PreparedWrite(PreparedWrite&& other) noexcept;
    PreparedWrite& operator=(PreparedWrite&& other) noexcept;
    PreparedWrite(const PreparedWrite&) = delete;
    PreparedWrite& operator=(const PreparedWrite&) = delete;
    // An uncommitted temp file is removed.
    ~PreparedWrite();

    // The new content is the parts one after another. In-place writes keep the parts to
    // write them at commit: they must stay valid until then. original is the file's content
    // as the caller read it: what an in-place write puts back when it fails (null: read here
    // when needed). Failures carry the reason only; callers name the file.
    // mode: the permission bits the new file gets before it takes the path's place (default:
    // those of the file it replaces, else the usual ones for a new file).
    static Status prepare(const QString& path, std::span<const QByteArrayView> parts,
                          const QByteArray* original, PreparedWrite& out,
                          std::optional<unsigned> mode = std::nullopt);
    Status commit();

    bool inPlace() const { return m_inPlace; }
    // The stamp of the file as written; valid after a successful commit.
    const FileStamp& stamp() const { return m_stamp; }
    // The path written: the target of a symbolic link.
    const QString& target() const { return m_target; }

private:
    void discard();

    QString m_target;
    QByteArray m_tempName; // encoded; empty when writing in place
    int m_fd = -1;
    bool m_inPlace = false;
    std::span<const QByteArrayView> m_parts;
    QByteArray m_original;
    qint64 m_size = 0;
    FileStamp m_stamp;
};

// Replaces the file at path with data: prepare() and commit() in one. On failure the file is
// left as it was (an in-place write puts back what it held). mode as for prepare(): a copy of
// another file is given the original's, so it is never readable by anyone who may not read
// the original.
Status writeFileAtomically(const QString& path, QByteArrayView data,
                           std::optional<unsigned> mode = std::nullopt);

// The permission bits of the file at path (set-id and sticky included); none when it cannot
// be looked at.
std::optional<unsigned> permissionBits(const QString& path);

// The platform's text for an errno value, for messages.
QString systemErrorText(int errnoValue);

// The path with every symbolic link along the file's own name followed (not those of its
// folders, which the rename does not replace); a dangling link gives the path it points to.
QString followSymlinks(const QString& path);

} // namespace karven
