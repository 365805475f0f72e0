#pragma once

#include "status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <span>

class QFileDevice;
struct stat;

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
// a FIFO (never waited for) or a socket, a file larger than limit (decided from its size before
// a byte is read: a file of exactly the limit is read), and a path that holds bytes that are not
// UTF-8 (see pathHasLostBytes) are refused with the reason. stamp (may be null) gets the stamp
// of the bytes read: the read is repeated when the file changed while it was read. limit is
// MaxFileSize unless a caller (or a test) needs less.
Status readFileWhole(const QString& path, QByteArray& out, FileStamp* stamp = nullptr,
                     qint64 limit = MaxFileSize);

// Opens a file to be read as readFileWhole reads it, without reading it: refused alike, a
// missing file (ENOENT) gives success with fd -1. The caller closes fd. stamp (may be null)
// gets the stamp of the file opened.
Status openFileToRead(const QString& path, int& fd, FileStamp* stamp = nullptr,
                      qint64 limit = MaxFileSize);
// The checks of openFileToRead on a descriptor open already (a file opened again, or given).
Status checkOpenFileToRead(int fd, FileStamp* stamp = nullptr, qint64 limit = MaxFileSize);

// Writes all of data, continuing a short write, so that a failure is reported by the call
// that gets no byte through: only that one carries the platform's reason. The device must
// be unbuffered for the reason to be the write's own.
[[nodiscard]] bool writeAll(QFileDevice& file, QByteArrayView data);

// How a new content takes a file's place.
struct WriteOptions
{
    // The permission bits the new file gets before it takes the path's place (default: those of
    // the file it replaces, else the usual ones for a new file).
    std::optional<unsigned> mode;
    // The state of the file that the new content was made from. The write is refused, leaving
    // the file as it is, when the file at the path is no longer that one, checked when the
    // write is prepared and again immediately before the new content takes its place; a stamp
    // of a missing file means that none may have appeared. Unset: whatever is there is replaced.
    std::optional<FileStamp> expected;
    // For a file made beside another (a backup): the name itself is replaced, a symbolic link
    // standing there included, never written through; nothing of what stood there (its owner,
    // a link's target) is carried over.
    bool replaceName = false;

    static WriteOptions expecting(const FileStamp& stamp)
    {
        WriteOptions options;
        options.expected = stamp;
        return options;
    }
};

// A new content for a file, complete and on disk, waiting to take the file's place: the first
// half of a write that must not happen unless something else (a change log entry) happened
// first. prepare() does everything that can fail for want of space, rights or a sound target;
// commit() only puts the prepared content in place.
//
// Normally the content goes into an unnamed temp file in the file's folder (symbolic links are
// followed, so it is beside the link's target) with the file's owner, group and whole mode
// (set-id and sticky bits, 0444 and 0000 included), flushed to disk; commit() gives it a hidden
// name and renames it over the file at once, then flushes the folder, so readers see the old
// file or the new one, never a mixture. A writer that is killed leaves nothing behind: the
// unnamed file goes with it. Where the file system makes no unnamed files the temp file is
// named from the start; a later write of the same file removes the ones whose writer is gone.
// A file with other hard links loses them: its other names keep the old content.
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
    static Status prepare(const QString& path, std::span<const QByteArrayView> parts,
                          const QByteArray* original, PreparedWrite& out,
                          const WriteOptions& options = {});
    Status commit();

    bool inPlace() const { return m_inPlace; }
    // True when prepare() or commit() refused because the file was no longer the expected one.
    bool changedMeanwhile() const { return m_changedMeanwhile; }
    // The stamp of the file as written; valid after a successful commit.
    const FileStamp& stamp() const { return m_stamp; }
    // The path written: the target of a symbolic link (unless the name is replaced).
    const QString& target() const { return m_target; }

private:
    void discard();
    Status refuseChanged();
    bool isAsExpected() const;

    QString m_target;
    QByteArray
        m_tempName; // encoded; empty when writing in place or before an unnamed file is linked
    int m_fd = -1;
    bool m_unnamed = false; // the temp file has no name yet
    bool m_inPlace = false;
    std::span<const QByteArrayView> m_parts;
    QByteArray m_original;
    qint64 m_size = 0;
    std::optional<unsigned> m_mode; // in place: given to the file before it is written
    std::optional<FileStamp> m_expected;
    bool m_changedMeanwhile = false;
    FileStamp m_stamp;
};

// The reason a write gives when the file was replaced or changed by another program after it
// was read.
QString changedMeanwhileText();

// The name a writer's temp file has while it is named, in the target's folder: hidden, after the
// target's file name, with the writer's process id, so that a later writer can tell a temp file
// whose writer is gone.
QString hiddenTempName(const QString& target, qint64 processId);

// The temp file of a new content for target, as PreparedWrite makes its own, for writers that
// fill it themselves (the undo journal): unnamed, in the target's folder (symbolic links not
// followed), with the given mode (umask applied); where the file system makes no unnamed files,
// named (see hiddenTempName; name gets it). Temp files of the target whose writer is gone are
// removed first. The descriptor, or -1 with errno set.
int openTempFileFor(const QString& target, unsigned mode, QByteArray& name);
// Gives an unnamed temp file of target its hidden name (name), for the rename that follows at
// once; 0 or the errno.
int nameTempFile(int fd, const QString& target, QByteArray& name);

// Replaces the file at path with data: prepare() and commit() in one. On failure the file is
// left as it was (an in-place write puts back what it held). A copy of another file is given
// the original's mode, so it is never readable by anyone who may not read the original.
Status writeFileAtomically(const QString& path, QByteArrayView data,
                           const WriteOptions& options = {});

// Makes a write past the file size limit (ulimit -f) fail with EFBIG, "File too large", as a
// full disk does, instead of ending the process in the middle of it: SIGXFSZ is caught and
// dropped. A handler rather than SIG_IGN, so that programs started from this one get the
// signal's default action back. Call once at start.
void catchFileSizeSignal();

// Why the file at path is none that Karven reads or writes, before anything opens it: a path
// that lost bytes (see pathHasLostBytes), a folder, a device, a FIFO or a socket (symbolic
// links followed). Success for a regular file, for a missing one, and where the file cannot be
// looked at (the read or write that follows gives the reason).
Status checkFileKind(const QString& path);

// The permission bits of the file at path (set-id and sticky included); none when it cannot
// be looked at.
std::optional<unsigned> permissionBits(const QString& path);

// Why a file that is there cannot be read or written as a text file (a folder, a device, a
// FIFO: "Not a regular file (a FIFO)"); empty when it can.
QString refusal(const struct stat& st);

// The platform's text for an errno value, for messages.
QString systemErrorText(int errnoValue);

// Paths are text here (QString), given to the system as UTF-8. Qt turns bytes that are not UTF-8
// into U+FFFD, which cannot be turned back: such a path names another file than the one meant.
// Karven refuses it, at every place a path comes in and again wherever a file is opened.
//
// True when the path holds U+FFFD, or a lone surrogate (a byte kept by textFromArgument).
bool pathHasLostBytes(QStringView path);
// A program argument as text that gives its bytes back: valid UTF-8 as it is, every other byte
// as a lone surrogate U+DC80 to U+DCFF (as Python's "surrogateescape" does), so that such an
// argument is never taken for a path (pathHasLostBytes), and argumentBytes() gives the bytes
// exactly, for a value that a Latin-1 file takes as given.
QString textFromArgument(QByteArrayView bytes);
QByteArray argumentBytes(QStringView text);
// An argument or path for a message: the bytes it kept (see textFromArgument) shown as \xHH.
QString shownArgument(QStringView path);
// The reason a path holding bytes that are not UTF-8 is refused.
QString notUtf8PathText();
// The reason a path that pathHasLostBytes is refused: notUtf8PathText for bytes kept by
// textFromArgument; for U+FFFD, which a valid UTF-8 name may hold too, that it holds it.
QString lostBytesText(QStringView path);
// A path given as bytes (a program argument): the path, or nullopt when the bytes are not
// valid UTF-8.
std::optional<QString> decodePath(QByteArrayView bytes);
// Bytes as text for a message: valid UTF-8 as it is, every other byte as \xHH.
QString escapedBytes(QByteArrayView bytes);

// The path with every symbolic link along the file's own name followed (not those of its
// folders, which the rename does not replace); a dangling link gives the path it points to.
QString followSymlinks(const QString& path);

} // namespace karven
