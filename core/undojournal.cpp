/*
 * Keeps a binary journal beside a change log, so that changes to files can be undone and redone.
 * JournalAppend opens the journal, appends a record as Pending, then marks how the change ended or
 * takes the record back. For one file, history settles which changes happened and gives the next
 * record to undo and to redo; load reads such a record whole, and reversalOf turns its splices
 * round. The header ties the journal to one log, which history and open check first. Rewrites go
 * through replaceJournal, so the old journal stays in place until the new one is complete.
 */
#include "undojournal.h"

#include "contenthash.h"
#include "descriptor.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct UndoJournalText
{
    Q_DECLARE_TR_FUNCTIONS(karven::UndoJournal)
};

constexpr char HeaderMagic[8] = {'K', 'A', 'R', 'V', 'E', 'N', '-', 'U'};
constexpr quint32 Version = 1;
// 8 bytes of magic, 4 of version, 4 of zero, then device, inode, birth time and a zero of 8 each:
// 48. The first record starts here.
constexpr qint64 HeaderSize = 48;
constexpr quint32 RecordMagic = 0x4A52564B; // "KVRJ"
constexpr quint32 EndMagic = 0x4552564B;    // "KVRE"
// 16 bytes up to and with the total, nine 8-byte fields, four 4-byte fields and the 8-byte length
// of the splices: 16 + 72 + 16 + 8 = 112. serialize and parseFixed must agree on it.
constexpr qint64 FixedSize = 112;
// Check sum 8, total again 8, end magic 4, zero 4. The repeated total lets endsWithRecord step
// back from the journal's end to the start of its last record.
constexpr qint64 TrailerSize = 24;
// The state is the byte right after the 4-byte magic; mark overwrites it alone.
constexpr qint64 StateOffset = 4;
constexpr qint64 WindowSize = qint64(1) << 20;

// Bits of one byte: a file that was there before and after, with its bytes kept, has 1 + 2 + 4 =
// 7.
enum Flag : quint8
{
    ExistedBefore = 1,
    ExistsAfter = 2,
    BytesKept = 4,
};

std::atomic<qint64> g_sizeLimit{0};

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString errorText(int error)
{
    return systemErrorText(error);
}

// Little-endian fields into a buffer.
class Writer
{
public:
    // Holds a reference: the buffer must outlive the Writer, and each call adds at the buffer's
    // end.
    explicit Writer(QByteArray& out) : m_out(out) {}
    void u8(quint8 v) { m_out.append(char(v)); }
    void u32(quint32 v)
    {
        const quint32 le = qToLittleEndian(v);
        m_out.append(reinterpret_cast<const char*>(&le), 4);
    }
    void u64(quint64 v)
    {
        const quint64 le = qToLittleEndian(v);
        m_out.append(reinterpret_cast<const char*>(&le), 8);
    }
    void bytes(QByteArrayView b) { m_out.append(b); }

private:
    QByteArray& m_out;
};

quint32 get32(const char* p)
{
    // Copied, not cast: a field in a record can lie at an address that is not aligned for its
    // type.
    quint32 v;
    std::memcpy(&v, p, 4);
    return qFromLittleEndian(v);
}

quint64 get64(const char* p)
{
    quint64 v;
    std::memcpy(&v, p, 8);
    return qFromLittleEndian(v);
}

void put64(char* p, quint64 v)
{
    const quint64 le = qToLittleEndian(v);
    std::memcpy(p, &le, 8);
}

// The fixed part of a record.
struct Fixed
{
    // Plain numbers as the file holds them; parseFixed checks the ranges of state and kind before
    // headerFields turns them into enums.
    quint8 state = 0;
    quint8 kind = 0;
    quint8 flags = 0;
    qint64 total = 0;
    quint64 id = 0;
    quint64 target = 0;
    quint64 beforeHash = 0;
    quint64 afterHash = 0;
    qint64 beforeSize = 0;
    qint64 afterSize = 0;
    qint64 logOffset = 0;
    qint64 logLength = 0;
    quint64 logHash = 0;
    quint32 fileLength = 0;
    quint32 linesLength = 0;
    quint32 spliceCount = 0;
    quint64 splicesLength = 0;
};

namespace field {
constexpr int Total = 8;
// Counted from the record's start. forget patches the field here, so it must stay where serialize
// writes it.
constexpr int LogOffset = 64;
} // namespace field

// Checks only what the first 112 bytes can tell. The check sum needs the whole record and is left
// to parseRecord, so a walk can pass records by without reading their contents.
bool parseFixed(QByteArrayView b, Fixed& f)
{
    if (b.size() < FixedSize || get32(b.data()) != RecordMagic)
        return false;
    const char* p = b.data();
    f.state = quint8(p[4]);
    f.kind = quint8(p[5]);
    f.flags = quint8(p[6]);
    f.total = qint64(get64(p + 8));
    f.id = get64(p + 16);
    f.target = get64(p + 24);
    f.beforeHash = get64(p + 32);
    f.afterHash = get64(p + 40);
    f.beforeSize = qint64(get64(p + 48));
    f.afterSize = qint64(get64(p + 56));
    f.logOffset = qint64(get64(p + 64));
    f.logLength = qint64(get64(p + 72));
    f.logHash = get64(p + 80);
    f.fileLength = get32(p + 88);
    f.linesLength = get32(p + 92);
    f.spliceCount = get32(p + 96);
    f.splicesLength = get64(p + 104);
    const bool kindOk = f.kind >= 1 && f.kind <= 3;
    const bool stateOk = f.state >= 1 && f.state <= 4;
    // The parts must add up to the total exactly: a path of 10 bytes, 50 log bytes, 14 bytes of
    // lines and no splices make 112 + 24 + 10 + 50 + 14 = 210.
    const quint64 parts = quint64(FixedSize + TrailerSize) + f.fileLength + quint64(f.logLength) +
                          f.linesLength + f.splicesLength;
    return kindOk && stateOk && f.total > 0 && f.logLength >= 0 && quint64(f.total) == parts;
}

// The check sum of a record's bytes before its trailer, its state taken as 0 (the state is
// marked after the record is written).
quint64 checksumOf(QByteArrayView recordWithoutTrailer)
{
    // Three pieces, so that the state byte is replaced by a zero without a copy of the record.
    // mark can then change the state and the sum still holds.
    ContentHash hash;
    hash.add(recordWithoutTrailer.first(StateOffset));
    hash.add(QByteArrayView("\0", 1));
    hash.add(recordWithoutTrailer.sliced(StateOffset + 1));
    return hash.value();
}

QByteArray serialize(const JournalRecord& r)
{
    // The variable parts are encoded first, because the fixed part that goes before them holds
    // their lengths.
    QByteArray file = r.file.toUtf8();
    QByteArray lines;
    {
        Writer w(lines);
        // Each line has its length before it and no separator, so a line may hold any character:
        // "ab" and "c" take 4 + 2 + 4 + 1 = 11 bytes.
        for (const QString& line : r.undoLines) {
            const QByteArray utf8 = line.toUtf8();
            w.u32(quint32(utf8.size()));
            w.bytes(utf8);
        }
    }
    QByteArray splices;
    if (r.bytesKept) {
        Writer w(splices);
        for (const JournalSplice& s : r.splices) {
            w.u64(quint64(s.offset));
            w.u64(quint64(s.removed.size()));
            w.u64(quint64(s.inserted.size()));
            w.bytes(s.removed);
            w.bytes(s.inserted);
        }
    }
    const qint64 total =
        FixedSize + file.size() + r.logBytes.size() + lines.size() + splices.size() + TrailerSize;
    QByteArray out;
    out.reserve(total);
    Writer w(out);
    w.u32(RecordMagic);
    w.u8(quint8(r.state));
    w.u8(quint8(r.kind));
    w.u8(quint8((r.existedBefore ? ExistedBefore : 0) | (r.existsAfter ? ExistsAfter : 0) |
                (r.bytesKept ? BytesKept : 0)));
    w.u8(0);
    w.u64(quint64(total));
    w.u64(r.id);
    w.u64(r.target);
    w.u64(r.beforeHash);
    w.u64(r.afterHash);
    w.u64(quint64(r.beforeSize));
    w.u64(quint64(r.afterSize));
    w.u64(quint64(r.logOffset));
    w.u64(quint64(r.logBytes.size()));
    w.u64(ContentHash::of(r.logBytes));
    w.u32(quint32(file.size()));
    w.u32(quint32(lines.size()));
    w.u32(r.bytesKept ? quint32(r.splices.size()) : 0);
    w.u32(0);
    w.u64(quint64(splices.size()));
    w.bytes(file);
    w.bytes(r.logBytes);
    w.bytes(lines);
    w.bytes(splices);
    // The sum is worked out before its own bytes are appended, so it covers all that lies before
    // the trailer, as parseRecord expects.
    w.u64(checksumOf(out));
    w.u64(quint64(total));
    w.u32(EndMagic);
    w.u32(0);
    return out;
}

// Fills what the fixed part alone can give. The path, log bytes, lines and splices stay as they
// are, so logLength can be set while logBytes is empty.
void headerFields(const Fixed& f, JournalRecord& r)
{
    r.state = JournalRecord::State(f.state);
    r.kind = JournalRecord::Kind(f.kind);
    r.id = f.id;
    r.target = f.target;
    r.existedBefore = f.flags & ExistedBefore;
    r.existsAfter = f.flags & ExistsAfter;
    r.bytesKept = f.flags & BytesKept;
    r.beforeHash = f.beforeHash;
    r.afterHash = f.afterHash;
    r.beforeSize = f.beforeSize;
    r.afterSize = f.afterSize;
    r.logOffset = f.logOffset;
    r.logLength = f.logLength;
}

// A whole record's bytes, checked.
bool parseRecord(QByteArrayView b, JournalRecord& r)
{
    Fixed f;
    // Takes exactly one record: a view longer or shorter than its total is refused.
    if (!parseFixed(b, f) || b.size() != f.total)
        return false;
    const char* trailer = b.data() + f.total - TrailerSize;
    if (get32(trailer + 16) != EndMagic || qint64(get64(trailer + 8)) != f.total ||
        get64(trailer) != checksumOf(b.first(f.total - TrailerSize)))
        return false;
    r = JournalRecord();
    headerFields(f, r);
    qint64 at = FixedSize;
    r.file = QString::fromUtf8(b.sliced(at, f.fileLength));
    at += f.fileLength;
    r.logBytes = b.sliced(at, f.logLength).toByteArray();
    at += f.logLength;
    const qint64 linesEnd = at + f.linesLength;
    // Each length is checked against what is left of the lines part before it is used, so a wrong
    // length cannot reach into the splices.
    while (at < linesEnd) {
        if (linesEnd - at < 4)
            return false;
        const qint64 n = get32(b.data() + at);
        at += 4;
        if (n > linesEnd - at)
            return false;
        r.undoLines.append(QString::fromUtf8(b.sliced(at, n)));
        at += n;
    }
    const qint64 splicesEnd = at + qint64(f.splicesLength);
    for (quint32 i = 0; i < f.spliceCount; ++i) {
        if (splicesEnd - at < 24)
            return false;
        JournalSplice s;
        s.offset = qint64(get64(b.data() + at));
        const quint64 removed = get64(b.data() + at + 8);
        const quint64 inserted = get64(b.data() + at + 16);
        at += 24;
        // Compared with what is left, not added up, because a sum of two lengths from the file
        // could overflow. removed is tested first, so the second subtraction does not go below
        // zero.
        if (removed > quint64(splicesEnd - at) || inserted > quint64(splicesEnd - at - removed))
            return false;
        s.removed = b.sliced(at, qint64(removed)).toByteArray();
        at += qint64(removed);
        s.inserted = b.sliced(at, qint64(inserted)).toByteArray();
        at += qint64(inserted);
        r.splices.push_back(std::move(s));
    }
    // Bytes left over mean that the count and the length of the splices disagree.
    return at == splicesEnd;
}

// Reads bytes of a file by offset through a window, so that walking many small records costs
// few reads.
class WindowReader
{
public:
    WindowReader(int fd, qint64 size) : m_fd(fd), m_size(size) {}
    qint64 size() const { return m_size; }

    // The bytes [at, at + length), or an empty view when they are not all there.
    QByteArrayView view(qint64 at, qint64 length)
    {
        if (at < 0 || length < 0 || at + length > m_size)
            return {};
        // Asked for bytes outside the window, it starts a new window at this offset: 1 MiB, or
        // more when the request is longer, but not past the size given. This overwrites the
        // buffer, so views handed out before are no longer valid.
        if (at < m_from || at + length > m_from + m_window.size()) {
            const qint64 want = qMin(qMax(length, WindowSize), m_size - at);
            m_window.resize(want);
            qint64 got = 0;
            while (got < want) {
                const ssize_t n =
                    ::pread(m_fd, m_window.data() + got, size_t(want - got), off_t(at + got));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                got += n;
            }
            // A file that became shorter since its size was taken ends the reading early; what did
            // arrive stays usable for smaller requests.
            m_window.resize(got);
            m_from = at;
            if (got < length)
                return {};
        }
        return QByteArrayView(m_window).sliced(at - m_from, length);
    }

private:
    int m_fd;
    qint64 m_size;
    QByteArray m_window;
    qint64 m_from = 0;
};

// One record found while walking the journal.
struct Walked
{
    // The journal offset of the record's first byte; load takes the same number.
    qint64 at = 0;
    Fixed fixed;
    QByteArrayView file; // valid until the next read
};

// Walks the records from the header on. f returns false to stop. The result is where the
// walk ended: the journal's size when every record was sound, else the offset of the first
// one that is not (cut off by a killed writer, or damaged).
template <typename F> qint64 walkRecords(WindowReader& reader, F&& f)
{
    // Tests the frame of each record (magics, ranges, both totals), not its check sum, so a change
    // inside a record's contents is found only when parseRecord reads it.
    qint64 at = HeaderSize;
    while (at < reader.size()) {
        Walked w;
        w.at = at;
        const QByteArrayView fixed = reader.view(at, FixedSize);
        if (fixed.isEmpty() || !parseFixed(fixed, w.fixed) || at + w.fixed.total > reader.size())
            return at;
        const QByteArrayView trailer = reader.view(at + w.fixed.total - TrailerSize, TrailerSize);
        if (trailer.isEmpty() || get32(trailer.data() + 16) != EndMagic ||
            qint64(get64(trailer.data() + 8)) != w.fixed.total)
            return at;
        // The trailer may have moved the window: read the path after it.
        w.file = reader.view(at + FixedSize, w.fixed.fileLength);
        if (w.fixed.fileLength > 0 && w.file.isEmpty())
            return at;
        // A stop asked for by f is reported like a full walk, so that a caller does not take it
        // for damage.
        if (!f(w))
            return reader.size();
        at += w.fixed.total;
    }
    return at;
}

// Does the journal end with a whole record? A killed writer leaves a half-written one at the
// end; a journal that ends with a whole record but holds a bad one before it is damaged.
bool endsWithRecord(WindowReader& reader)
{
    // A journal with a header and no records is whole too.
    if (reader.size() == HeaderSize)
        return true;
    const QByteArrayView trailer = reader.view(reader.size() - TrailerSize, TrailerSize);
    if (trailer.isEmpty() || get32(trailer.data() + 16) != EndMagic)
        return false;
    const qint64 total = qint64(get64(trailer.data() + 8));
    // The total must leave room for the header: in a journal of 348 bytes a last record can have
    // at most 300. A larger number would place its start inside the header or before the file.
    if (total < FixedSize + TrailerSize || total > reader.size() - HeaderSize)
        return false;
    Fixed f;
    return parseFixed(reader.view(reader.size() - total, FixedSize), f) && f.total == total;
}

} // namespace

// What tells one log from another that took its name, or its inode number after it was
// removed: device, inode and the moment the inode was made (0 where the file system keeps none).
struct LogIdentity
{
    // False when the log cannot be looked up; the other fields are then 0.
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 born = 0;
    qint64 size = 0;
};

namespace {

LogIdentity identityOf(const QString& logPath)
{
    // statx follows links, so a log reached through a link is known by the file behind it.
    LogIdentity id;
    struct statx stx
    {
    };
    if (::statx(AT_FDCWD, encoded(logPath).constData(), AT_STATX_SYNC_AS_STAT,
                STATX_BASIC_STATS | STATX_BTIME, &stx) != 0)
        return id;
    id.exists = true;
    id.device = quint64(makedev(stx.stx_dev_major, stx.stx_dev_minor));
    id.inode = quint64(stx.stx_ino);
    // Seconds and nanoseconds in one number: 2 s and 5 ns are 2000000005. The mask tells whether
    // the file system gave the time at all.
    if (stx.stx_mask & STATX_BTIME)
        id.born = qint64(stx.stx_btime.tv_sec) * 1000000000 + stx.stx_btime.tv_nsec;
    id.size = qint64(stx.stx_size);
    return id;
}

QByteArray headerFor(const LogIdentity& log)
{
    // For a log that does not exist the identity is all zero, and checkHeader does not accept such
    // a header later either: the log has to be there before its journal is opened.
    QByteArray out;
    Writer w(out);
    w.bytes(QByteArrayView(HeaderMagic, 8));
    w.u32(Version);
    w.u32(0);
    w.u64(log.device);
    w.u64(log.inode);
    w.u64(quint64(log.born));
    w.u64(0);
    return out;
}

enum class HeaderCheck
{
    Sound,
    Damaged,
    OtherLog,
};

HeaderCheck checkHeader(QByteArrayView header, const LogIdentity& log)
{
    // Damage is told first: the identity fields mean something only under the right magic and
    // version.
    if (header.size() < HeaderSize || std::memcmp(header.data(), HeaderMagic, 8) != 0 ||
        get32(header.data() + 8) != Version)
        return HeaderCheck::Damaged;
    if (!log.exists || get64(header.data() + 16) != log.device ||
        get64(header.data() + 24) != log.inode || qint64(get64(header.data() + 32)) != log.born)
        return HeaderCheck::OtherLog;
    return HeaderCheck::Sound;
}

int writeFully(int fd, QByteArrayView bytes, qint64 at)
{
    // Returns 0 or an error number. pwrite may write less than asked, so the rest follows at the
    // moved offset; a write of nothing counts as EIO, or the loop would not end.
    while (!bytes.isEmpty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), size_t(bytes.size()), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        bytes = bytes.sliced(n);
        at += n;
    }
    return 0;
}

QString folderOf(const QString& path)
{
    // "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives ".".
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

int syncFolder(const QString& path)
{
    Descriptor dir(::open(encoded(folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return errno;
    // EINVAL counts as success: it is the answer of file systems that cannot sync a folder.
    return ::fsync(dir.get()) == 0 || errno == EINVAL ? 0 : errno;
}

// A new journal file beside path holding the header and the given pieces of an old one, put
// in place by a rename. Returns its descriptor (or -1, errno set).
int replaceJournal(const QString& path, QByteArrayView header,
                   const std::function<int(int fd, qint64& size)>& fill, qint64& size)
{
    // Unnamed until it is complete: a writer killed meanwhile leaves nothing behind.
    QByteArray temp;
    // temp stays empty while the file has no name, which is tested again before the rename.
    const int fd = openTempFileFor(path, 0600, temp);
    if (fd < 0)
        return -1;
    // The error is passed in and put into errno last, since close and unlink may overwrite errno
    // and the callers read it after -1.
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temp.constData());
        errno = error;
        return -1;
    };
    size = header.size();
    if (int e = writeFully(fd, header, 0); e != 0)
        return fail(e);
    // fill writes at size and must move it on by what it wrote; the caller gets the final value as
    // the journal's length.
    if (int e = fill(fd, size); e != 0)
        return fail(e);
    // The contents go to the disk before the name does. Otherwise a crash after the rename could
    // leave the journal's name on an incomplete file.
    if (::fdatasync(fd) != 0)
        return fail(errno);
    if (temp.isEmpty()) {
        if (int e = nameTempFile(fd, path, temp); e != 0)
            return fail(e);
    }
    if (::rename(temp.constData(), encoded(path).constData()) != 0)
        return fail(errno);
    (void)syncFolder(path);
    // The descriptor still refers to the renamed file, so the caller can go on writing to it, and
    // has to close it.
    return fd;
}

// The state of a file a record describes before or after its change.
struct FileState
{
    // Both fields are compared, so for a missing file too the hash must match the one in the
    // record.
    bool exists;
    quint64 hash;
    bool operator==(const FileState&) const = default;
};

} // namespace

QString journalPathFor(const QString& logPath)
{
    return logPath + QStringLiteral(".undo");
}

qint64 UndoJournal::sizeLimit()
{
    // Zero or less stands for the default, so setSizeLimit(0) brings it back.
    const qint64 set = g_sizeLimit.load();
    return set > 0 ? set : DefaultSizeLimit;
}

void UndoJournal::setSizeLimit(qint64 bytes)
{
    g_sizeLimit.store(bytes);
}

// Each splice's offset counts in the text with the earlier splices already made. Going back from
// the last one therefore finds every offset as it was, and what was inserted becomes what has to
// be there and make way for what was removed.
std::vector<ReversalSplice> reversalOf(const JournalRecord& record)
{
    std::vector<ReversalSplice> out;
    out.reserve(record.splices.size());
    for (auto it = record.splices.rbegin(); it != record.splices.rend(); ++it)
        out.push_back(ReversalSplice{it->offset, it->inserted, it->removed});
    return out;
}

// ---- the difference of two contents ----

namespace {

struct LineRef
{
    qsizetype start;
    qsizetype length; // break included
    quint64 hash;
};

std::vector<LineRef> linesOf(QByteArrayView text)
{
    std::vector<LineRef> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        // A break is "\n", "\r\n" or a lone "\r". The "\r" of a pair is passed over, so the pair
        // stays in one line: "a\r\nb\rc" gives lines of 3, 2 and 1 bytes.
        if (c == '\n' || (c == '\r' && (i + 1 == n || text[i + 1] != '\n'))) {
            lines.push_back(
                {start, i + 1 - start, ContentHash::of(text.sliced(start, i + 1 - start))});
            start = i + 1;
        }
    }
    // Text after the last break is a line too; an empty text has none.
    if (start < n)
        lines.push_back({start, n - start, ContentHash::of(text.sliced(start))});
    return lines;
}

} // namespace

// Each splice holds an offset in after, the bytes taken out and the bytes put in. For "a\nb\nc\n"
// and "a\nX\nc\n" the common start is 2 bytes and the common end, cut to whole lines, 2 bytes;
// what remains is one splice at 2 with "b\n" out and "X\n" in.
std::vector<JournalSplice> splicesBetween(QByteArrayView before, QByteArrayView after)
{
    // The common start and end, cut back to whole lines, leave the part that differs.
    qsizetype prefix = 0;
    const qsizetype shorter = qMin(before.size(), after.size());
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    while (prefix > 0 && before[prefix - 1] != '\n' && before[prefix - 1] != '\r')
        --prefix;
    // The end may use only what the start left of the shorter text, so the two never overlap: for
    // "a\na\n" and "a\n" the start takes both bytes of the shorter one, the end none, and the
    // splice at 2 removes "a\n".
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    // The end keeps whole lines: it begins after a break.
    while (suffix > 0) {
        const char c = before[before.size() - suffix - 1];
        if (c == '\n' || (c == '\r' && before[before.size() - suffix] != '\n'))
            break;
        --suffix;
    }
    const QByteArrayView b = before.sliced(prefix, before.size() - prefix - suffix);
    const QByteArrayView a = after.sliced(prefix, after.size() - prefix - suffix);
    if (b.isEmpty() && a.isEmpty())
        return {};
    // Up to this many bytes on both sides together, one splice costs little and the comparison by
    // lines is spared.
    constexpr qsizetype SmallDifference = 4096;
    if (b.size() + a.size() <= SmallDifference)
        return {JournalSplice{prefix, b.toByteArray(), a.toByteArray()}};

    const std::vector<LineRef> bl = linesOf(b);
    const std::vector<LineRef> al = linesOf(a);
    // The hash and the length rule out most pairs quickly; the bytes decide, so equal hashes alone
    // do not make lines equal.
    auto same = [&](size_t i, size_t j) {
        return bl[i].hash == al[j].hash && bl[i].length == al[j].length &&
               std::memcmp(b.data() + bl[i].start, a.data() + al[j].start, size_t(bl[i].length)) ==
                   0;
    };
    std::vector<JournalSplice> out;
    // An index one past the last line stands for the end of the text, so a run can reach the end
    // without a case of its own.
    auto startOf = [](const std::vector<LineRef>& lines, size_t i, qsizetype size) {
        return i < lines.size() ? lines[i].start : size;
    };
    // The ends are exclusive. A run without lines on either side gives no splice; one with lines
    // on a single side is a pure removal or insertion.
    auto emit = [&](size_t bi, size_t bEnd, size_t aj, size_t aEnd) {
        if (bi == bEnd && aj == aEnd)
            return;
        const qsizetype bFrom = startOf(bl, bi, b.size());
        const qsizetype bTo = startOf(bl, bEnd, b.size());
        const qsizetype aFrom = startOf(al, aj, a.size());
        const qsizetype aTo = startOf(al, aEnd, a.size());
        out.push_back(JournalSplice{prefix + aFrom, b.sliced(bFrom, bTo - bFrom).toByteArray(),
                                    a.sliced(aFrom, aTo - aFrom).toByteArray()});
    };
    // Greedy: where lines differ, the nearest way back to equal lines (within a window) ends
    // the run: lines taken out, lines put in, or one line changed.
    constexpr size_t Window = 64;
    // i and j are the next lines of b and a; runB and runA are where the present run of differing
    // lines began, and count only while inRun is set.
    size_t i = 0, j = 0;
    size_t runB = 0, runA = 0;
    bool inRun = false;
    while (i < bl.size() && j < al.size()) {
        if (same(i, j)) {
            if (inRun)
                emit(runB, i, runA, j);
            inRun = false;
            ++i;
            ++j;
            continue;
        }
        if (!inRun) {
            runB = i;
            runA = j;
            inRun = true;
        }
        size_t removed = 0, inserted = 0;
        // With B C left in b and C in a, B differs from C but the next line of b is equal: removed
        // is 1, i moves on by one, and the equal pair then ends the run with B taken out.
        for (size_t d = 1; d <= Window && i + d < bl.size(); ++d) {
            if (same(i + d, j)) {
                removed = d;
                break;
            }
        }
        for (size_t d = 1; d <= Window && j + d < al.size(); ++d) {
            if (same(i, j + d)) {
                inserted = d;
                break;
            }
        }
        // The shorter way wins, and a tie goes to the removal. The result need not be the smallest
        // difference, but a step looks at no more than 64 lines on each side.
        if (removed && (!inserted || removed <= inserted))
            i += removed;
        else if (inserted)
            j += inserted;
        else {
            ++i;
            ++j;
        }
    }
    // One side is used up. Lines left on the other form a last run, or lengthen the open one; when
    // none are left, emit adds nothing.
    if (!inRun) {
        runB = i;
        runA = j;
    }
    emit(runB, bl.size(), runA, al.size());
    return out;
}

// ---- reading ----

UndoJournal::History UndoJournal::history(const QString& logPath, const QString& file, bool exists,
                                          quint64 currentHash)
{
    History h;
    const QString path = journalPathFor(logPath);
    Descriptor fd(::open(encoded(path).constData(),
                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // O_NOFOLLOW makes a link at this name fail, and O_NONBLOCK keeps a FIFO from holding up the
    // open. Only a missing file counts as Missing; other failures are Damaged.
    if (fd.get() < 0) {
        h.health = errno == ENOENT ? Health::Missing : Health::Damaged;
        h.problem = errno == ENOENT ? UndoJournalText::tr("there is none") : errorText(errno);
        return h;
    }
    struct stat st
    {
    };
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        h.health = Health::Damaged;
        h.problem = UndoJournalText::tr("it is not a regular file");
        return h;
    }
    WindowReader reader(fd.get(), qint64(st.st_size));
    // An empty file is no damage: startAnew cuts the journal to nothing before it writes the
    // header, and a writer killed there leaves this.
    if (reader.size() == 0) {
        h.health = Health::Missing;
        h.problem = UndoJournalText::tr("there is none");
        return h;
    }
    const LogIdentity log = identityOf(logPath);
    switch (checkHeader(reader.view(0, HeaderSize), log)) {
    case HeaderCheck::Damaged:
        h.health = Health::Damaged;
        h.problem = UndoJournalText::tr("its header is not a journal's");
        return h;
    case HeaderCheck::OtherLog:
        h.health = Health::Stale;
        h.problem = log.exists ? UndoJournalText::tr("the change log was replaced since")
                               : UndoJournalText::tr("the change log is gone");
        return h;
    case HeaderCheck::Sound:
        break;
    }

    struct Entry
    {
        qint64 at;
        Fixed f;
    };
    std::vector<Entry> entries;
    const QByteArray wanted = file.toUtf8();
    qint64 lastDoneLogEnd = 0;
    // Entries are taken for the wanted file alone, but the log's end from the done records of all
    // files, because each of them had its lines in the log.
    const qint64 end = walkRecords(reader, [&](const Walked& w) {
        if (w.fixed.state == quint8(JournalRecord::State::Done))
            lastDoneLogEnd = w.fixed.logOffset + w.fixed.logLength;
        if (w.file == QByteArrayView(wanted))
            entries.push_back({w.at, w.fixed});
        return true;
    });
    // When the end is no whole record, the writer was cut off there, and the records before that
    // point still count. A whole record at the end means that the bad one lies in the middle.
    if (end < reader.size() && endsWithRecord(reader)) {
        h.health = Health::Damaged;
        h.problem = UndoJournalText::tr("a record at byte %1 does not check").arg(end);
        return h;
    }
    // The last done record's lines must still lie inside the log. With an end at 500 and a log of
    // 450 bytes, the offsets no longer fit.
    if (log.size < lastDoneLogEnd) {
        h.health = Health::Stale;
        h.problem = UndoJournalText::tr("the change log was cut since");
        return h;
    }
    h.health = Health::Sound;

    // Whether each change happened: a pending record is told by the state that followed it.
    const size_t n = entries.size();
    std::vector<bool> happened(n);
    for (size_t i = 0; i < n; ++i) {
        const Fixed& f = entries[i].f;
        switch (JournalRecord::State(f.state)) {
        case JournalRecord::State::Done:
            happened[i] = true;
            break;
        case JournalRecord::State::NotDone:
        case JournalRecord::State::NotDoneLogged:
            happened[i] = false;
            break;
        case JournalRecord::State::Pending: {
            // The state after a pending change is the before state of this file's next record, or
            // the file as it is now. With hash 10 before and 20 after, a following 20 means made,
            // 10 means not made, and 30 counts as made.
            const FileState next = i + 1 < n
                                       ? FileState{bool(entries[i + 1].f.flags & ExistedBefore),
                                                   entries[i + 1].f.beforeHash}
                                       : FileState{exists, currentHash};
            const FileState before{bool(f.flags & ExistedBefore), f.beforeHash};
            const FileState after{bool(f.flags & ExistsAfter), f.afterHash};
            // Neither: another program changed the file since; count it as made, so that its
            // undo checks the bytes it wrote.
            happened[i] = next == after || next != before;
            break;
        }
        }
        // Gathers the log lines of changes that were not made. A NotDone record is left out; a
        // pending one may have its lines in the log or not, which stillInLog finds out. The bytes
        // are copied because the next view may replace the window.
        if (!happened[i] && f.state != quint8(JournalRecord::State::NotDone) && f.logLength > 0)
            h.notDone.push_back(LogRange{
                f.logOffset, f.logLength,
                reader.view(entries[i].at + FixedSize + f.fileLength, f.logLength).toByteArray()});
    }

    // Replays the file's history on two stacks of entry indexes. With change 1, undo 2 of 1, redo
    // 3 of 2 and undo 4 of 3, the undo stack goes 1, empty, 3, empty and the redo stack empty, 2,
    // empty, 4: a redo targets the undo record, and the next undo targets the redo record.
    std::vector<size_t> undo;
    std::vector<size_t> redo;
    for (size_t i = 0; i < n; ++i) {
        if (!happened[i])
            continue;
        const Fixed& f = entries[i].f;
        switch (JournalRecord::Kind(f.kind)) {
        case JournalRecord::Kind::Change:
            undo.push_back(i);
            redo.clear();
            break;
        case JournalRecord::Kind::Undo:
            if (!undo.empty() && entries[undo.back()].f.id == f.target) {
                undo.pop_back();
                redo.push_back(i);
            } else if (undo.empty()) {
                redo.push_back(i); // of a change older than the journal
            } else {
                // An undo of something other than the newest change is a change like any other: it
                // can be undone itself, and what could be redone before no longer applies.
                undo.push_back(i);
                redo.clear();
            }
            break;
        case JournalRecord::Kind::Redo:
            if (!redo.empty() && entries[redo.back()].f.id == f.target) {
                redo.pop_back();
                undo.push_back(i);
            } else {
                // A redo whose undo record is not on top, or was pruned, also counts as a plain
                // change.
                undo.push_back(i);
                redo.clear();
            }
            break;
        }
    }
    // Gives the header fields, the path and the offset only; the splices and lines come from load
    // with that offset.
    auto recordOf = [&](size_t i) {
        JournalRecord r;
        headerFields(entries[i].f, r);
        r.file = file;
        r.at = entries[i].at;
        return r;
    };
    if (!undo.empty())
        h.undo = recordOf(undo.back());
    if (!redo.empty())
        h.redo = recordOf(redo.back());
    return h;
}

Status UndoJournal::load(const QString& logPath, qint64 at, JournalRecord& out)
{
    // at is an offset that history gave. The record is checked in full here, but the header is not
    // compared with the log again. On failure out may be filled in part.
    const QString path = journalPathFor(logPath);
    auto damaged = [&] {
        return Status::failure(
            UndoJournalText::tr("The undo journal %1 is damaged: a record does not check")
                .arg(path));
    };
    Descriptor fd(::open(encoded(path).constData(),
                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return Status::failure(
            UndoJournalText::tr("Unable to read %1: %2").arg(path, errorText(errno)));
    struct stat st
    {
    };
    if (::fstat(fd.get(), &st) != 0)
        return Status::failure(
            UndoJournalText::tr("Unable to read %1: %2").arg(path, errorText(errno)));
    WindowReader reader(fd.get(), qint64(st.st_size));
    Fixed f;
    const QByteArrayView fixed = reader.view(at, FixedSize);
    // An offset inside the header is refused before the fixed part is believed.
    if (at < HeaderSize || fixed.isEmpty() || !parseFixed(fixed, f))
        return damaged();
    // The total comes from the file; when it reaches past the end, view gives nothing and the
    // record counts as damaged.
    const QByteArray bytes = reader.view(at, f.total).toByteArray();
    if (bytes.isEmpty() || !parseRecord(bytes, out))
        return damaged();
    out.at = at;
    return Status::success();
}

std::vector<UndoJournal::LogRange> UndoJournal::stillInLog(const QString& logPath,
                                                           const std::vector<LogRange>& ranges)
{
    // Gives for each range the part that the log really holds, from the range's start on. A log
    // that cannot be read gives none.
    std::vector<LogRange> out;
    if (ranges.empty())
        return out;
    Descriptor fd(::open(encoded(logPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return out;
    struct stat st
    {
    };
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return out;
    WindowReader reader(fd.get(), qint64(st.st_size));
    for (const LogRange& range : ranges) {
        // A log of 120 bytes holds 20 of a range of 30 at offset 100. When the log ends before the
        // range starts, the number is negative and view gives nothing.
        const qint64 there = qMin(range.length, reader.size() - range.offset);
        const QByteArrayView bytes = reader.view(range.offset, there);
        qint64 same = 0;
        while (same < bytes.size() && same < range.bytes.size() && bytes[same] == range.bytes[same])
            ++same;
        // Only equal leading bytes are reported, so lines that were half written are found, while
        // bytes of something else at that place are not.
        if (same > 0)
            out.push_back(LogRange{range.offset, same, range.bytes.left(same)});
    }
    return out;
}

Status UndoJournal::forget(const QString& logPath, const QString& file,
                           const std::vector<LogRange>& removed)
{
    // Drops the file's records and fits the others to a log from which the removed ranges are
    // already gone. removed must be sorted by offset, in numbers of the log before the removal.
    const QString path = journalPathFor(logPath);
    Descriptor fd(::open(encoded(path).constData(),
                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0 && errno == ENOENT)
        return Status::success();
    // When the journal cannot be rewritten it is deleted, because its old offsets would point at
    // wrong lines of the new log. A journal that is gone by then is a success.
    auto removeIt = [&](const QString& why) {
        if (::unlink(encoded(path).constData()) == 0 || errno == ENOENT)
            return Status::success();
        return Status::failure(UndoJournalText::tr("Unable to write to %1: %2").arg(path, why));
    };
    struct stat st
    {
    };
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return removeIt(errorText(errno));
    WindowReader reader(fd.get(), qint64(st.st_size));
    const QByteArrayView header = reader.view(0, HeaderSize);
    if (header.isEmpty() || std::memcmp(header.data(), HeaderMagic, 8) != 0)
        return removeIt(UndoJournalText::tr("it is damaged"));

    // The kept records, their log ranges moved by what was removed before them.
    struct Kept
    {
        qint64 at;
        qint64 total;
        qint64 newLogOffset;
    };
    std::vector<Kept> kept;
    const QByteArray wanted = file.toUtf8();
    size_t next = 0;
    qint64 shift = 0;
    (void)walkRecords(reader, [&](const Walked& w) {
        if (w.file == QByteArrayView(wanted))
            return true;
        // next only moves forward, so the shift grows along the walk, which relies on records
        // lying in the order of their log offsets. After a removed range of 40 bytes at 100, a
        // record's offset 300 becomes 260; one at 100 itself does not move.
        while (next < removed.size() && removed[next].offset < w.fixed.logOffset)
            shift += removed[next++].length;
        kept.push_back({w.at, w.fixed.total, w.fixed.logOffset - shift});
        return true;
    });
    // Read now, so the new header names the log as it is after its own rewrite, perhaps with
    // another inode.
    const LogIdentity log = identityOf(logPath);
    qint64 size = 0;
    const int written = replaceJournal(
        path, headerFor(log),
        [&](int out, qint64& at) {
            for (const Kept& k : kept) {
                // A copy, since two fields are changed before it is written.
                QByteArray bytes = reader.view(k.at, k.total).toByteArray();
                if (bytes.size() != k.total)
                    return EIO;
                // The offset goes in first, because the check sum covers it. The state byte counts
                // as 0 in the sum and keeps its value in the copy.
                put64(bytes.data() + field::LogOffset, quint64(k.newLogOffset));
                put64(bytes.data() + k.total - TrailerSize,
                      checksumOf(QByteArrayView(bytes).first(k.total - TrailerSize)));
                if (int e = writeFully(out, bytes, at); e != 0)
                    return e;
                at += k.total;
            }
            return 0;
        },
        size);
    if (written < 0)
        return removeIt(errorText(errno));
    ::close(written);
    return Status::success();
}

Status UndoJournal::clear(const QString& logPath)
{
    const QString path = journalPathFor(logPath);
    if (::unlink(encoded(path).constData()) == 0 || errno == ENOENT)
        return Status::success();
    return Status::failure(
        UndoJournalText::tr("Unable to delete %1: %2").arg(path, errorText(errno)));
}

// ---- writing ----

JournalAppend::~JournalAppend()
{
    close();
}

void JournalAppend::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Both members go back to -1, so a later mark fails with EBADF and takeBack does nothing.
    m_fd = -1;
    m_recordAt = -1;
}

Status JournalAppend::fail(int error) const
{
    return Status::failure(
        UndoJournalText::tr("Unable to write to %1: %2").arg(m_path, errorText(error)));
}

Status JournalAppend::startAnew(const LogIdentity& log)
{
    // Used when the old records no longer fit the log or there are none; whatever the journal held
    // is lost. Ids start again, the next one being 1.
    if (::ftruncate(m_fd, 0) != 0)
        return fail(errno);
    if (int e = writeFully(m_fd, headerFor(log), 0); e != 0)
        return fail(e);
    m_size = HeaderSize;
    m_lastId = 0;
    return Status::success();
}

Status JournalAppend::open(const QString& logPath, qint64 logSize)
{
    // An object can be opened again for another log; what it held before is closed first.
    close();
    const LogIdentity log = identityOf(logPath);
    m_path = journalPathFor(logPath);
    m_created = false;
    m_notWritable = false;
    const QByteArray name = encoded(m_path);
    m_fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Only a refusal at this first open sets m_notWritable; a folder in which the journal cannot
    // be made fails below without it.
    if (m_fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        m_notWritable = true;
        return fail(errno);
    }
    // Creation is a step of its own, so that m_created is true only for a file made here; takeBack
    // depends on it.
    if (m_fd < 0 && errno == ENOENT) {
        m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        m_created = m_fd >= 0;
    }
    struct stat st
    {
    };
    // A name that opens but is no regular file gets the error a link would give, so both are
    // handled by the replacement below.
    if (m_fd >= 0 && (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(m_fd);
        m_fd = -1;
        errno = ELOOP;
    }
    if (m_fd < 0) {
        // Something else holds the name (a link, a FIFO): a journal of our own replaces it,
        // nothing is written through it.
        if (errno != ELOOP && errno != ENXIO && errno != EISDIR)
            return fail(errno);
        // The rename replaces the name itself, so the target of a link is not touched. m_created
        // stays false. A folder at this name makes the rename, and with it open, fail.
        qint64 size = 0;
        m_fd = replaceJournal(
            m_path, headerFor(log), [](int, qint64&) { return 0; }, size);
        if (m_fd < 0)
            return fail(errno);
        m_size = size;
        m_lastId = 0;
        return Status::success();
    }
    m_size = qint64(st.st_size);
    if (m_size == 0)
        return startAnew(log);
    WindowReader reader(m_fd, m_size);
    // Reading refuses such a journal, but writing begins a new one: its records belong to another
    // log or cannot be read.
    if (checkHeader(reader.view(0, HeaderSize), log) != HeaderCheck::Sound)
        return startAnew(log);
    m_lastId = 0;
    if (m_size == HeaderSize)
        return Status::success();
    Fixed last;
    // The usual case: the last record is found from the end in a few reads, without a walk.
    if (endsWithRecord(reader)) {
        const qint64 total =
            qint64(get64(reader.view(m_size - TrailerSize, TrailerSize).data() + 8));
        (void)parseFixed(reader.view(m_size - total, FixedSize), last);
    } else {
        // A writer was killed while it wrote its record: cut it off.
        qint64 lastAt = -1;
        // With whole records at 48 and 348 and a half one from 648 to 700, the walk ends at 648,
        // the file is cut there, and the record at 348 is the last.
        const qint64 end = walkRecords(reader, [&](const Walked& w) {
            lastAt = w.at;
            last = w.fixed;
            return true;
        });
        if (::ftruncate(m_fd, off_t(end)) != 0)
            return fail(errno);
        m_size = end;
        if (lastAt < 0)
            return Status::success();
    }
    // New ids follow the last one, so within a journal an undo or redo can name its target by
    // number.
    m_lastId = last.id;
    // Lines of a change that happened are gone from the log: it was cut by another program.
    if (last.state == quint8(JournalRecord::State::Done) &&
        logSize < last.logOffset + last.logLength)
        return startAnew(log);
    return Status::success();
}

Status JournalAppend::prune(qint64 room)
{
    // Drops the oldest records by writing the newest into a new file. Kept records are copied byte
    // for byte: the log did not change, so their offsets and sums still hold.
    WindowReader reader(m_fd, m_size);
    // Aims at half the limit with the coming record included, so that the next appends have room.
    // With a limit of 1000 and 200 bytes to come, keep is 300: in a journal of 900 bytes with
    // records at 48, 348 and 648, the 252 bytes from 648 on stay.
    const qint64 keep = qMax<qint64>(0, UndoJournal::sizeLimit() / 2 - room);
    // Stays at the end, which keeps no record, when even the newest one is larger than keep.
    qint64 from = m_size;
    (void)walkRecords(reader, [&](const Walked& w) {
        if (m_size - w.at <= keep) {
            from = w.at;
            return false;
        }
        return true;
    });
    const QByteArray header = reader.view(0, HeaderSize).toByteArray();
    qint64 size = 0;
    const int fd = replaceJournal(
        m_path, header,
        [&](int out, qint64& at) {
            for (qint64 pos = from; pos < m_size;) {
                const qint64 n = qMin(WindowSize, m_size - pos);
                const QByteArrayView bytes = reader.view(pos, n);
                if (bytes.size() != n)
                    return EIO;
                if (int e = writeFully(out, bytes, at); e != 0)
                    return e;
                at += n;
                pos += n;
            }
            return 0;
        },
        size);
    if (fd < 0)
        return fail(errno);
    ::close(m_fd);
    // The old file is closed only now, since the reader took the records from it.
    m_fd = fd;
    m_size = size;
    m_created = false;
    return Status::success();
}

Status JournalAppend::append(JournalRecord& record)
{
    // Changes the caller's record: it gets its id, its state and its offset, and may lose its
    // splices. On success the record has been synced, so a change made after this call finds it on
    // the disk.
    if (m_fd < 0)
        return fail(EBADF);
    record.id = m_lastId + 1;
    record.state = JournalRecord::State::Pending;
    QByteArray bytes = serialize(record);
    // One large change would push out many older ones, so above a quarter of the limit the splices
    // are dropped. The hashes, sizes, log bytes and undo lines stay, and the cleared flag tells a
    // reader that the bytes are not there.
    if (bytes.size() > UndoJournal::sizeLimit() / 4) {
        record.bytesKept = false;
        record.splices.clear();
        bytes = serialize(record);
    }
    if (m_size + bytes.size() > UndoJournal::sizeLimit()) {
        if (Status s = prune(bytes.size()); !s)
            return s;
    }
    // The record goes behind the present end, and m_size grows only after the sync. A failure cuts
    // the file back to it, so that no half record stays behind.
    if (int e = writeFully(m_fd, bytes, m_size); e != 0) {
        [[maybe_unused]] const int cut = ::ftruncate(m_fd, off_t(m_size));
        return fail(e);
    }
    if (::fdatasync(m_fd) != 0) {
        // Kept because ftruncate may overwrite errno.
        const int e = errno;
        [[maybe_unused]] const int cut = ::ftruncate(m_fd, off_t(m_size));
        return fail(e);
    }
    record.at = m_size;
    m_recordAt = m_size;
    m_size += bytes.size();
    m_lastId = record.id;
    return Status::success();
}

Status JournalAppend::mark(JournalRecord::State state)
{
    if (m_fd < 0 || m_recordAt < 0)
        return fail(EBADF);
    // One byte in place, without a sync of its own. If it is lost in a crash the record stays
    // Pending, and history settles it from the file's states.
    const char byte = char(state);
    if (int e = writeFully(m_fd, QByteArrayView(&byte, 1), m_recordAt + StateOffset); e != 0)
        return fail(e);
    return Status::success();
}

Status JournalAppend::takeBack()
{
    // No record appended, or one already taken back, is a success with nothing to do.
    if (m_fd < 0 || m_recordAt < 0)
        return Status::success();
    if (m_created) {
        if (::unlink(encoded(m_path).constData()) != 0 && errno != ENOENT)
            return fail(errno);
    } else if (::ftruncate(m_fd, off_t(m_recordAt)) != 0) {
        return fail(errno);
    }
    m_size = m_recordAt;
    // A second takeBack does nothing now, and mark fails until the next append. m_lastId is left
    // alone, so ids rise but may have gaps.
    m_recordAt = -1;
    return Status::success();
}

} // namespace karven
