#include "changelog.h"

#include "clock.h"
#include "fileio.h"
#include "filelock.h"
#include "filesearch.h"
#include "textbuffer.h"
#include "undojournal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <initializer_list>
#include <limits>
#include <span>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct ChangeLogText
{
    Q_DECLARE_TR_FUNCTIONS(karven::ChangeLog)
};

constexpr QStringView StampEnd = u" < ";
constexpr QStringView FileEnd = u" > ";
// Each layout text begins with the " > " that ends FILE, so one match gives both the end of the
// path and the kind of line.
constexpr QStringView CommentText = u" > /*";
constexpr QStringView CommentClose = u"*/";
constexpr QStringView PriorValueText = u" > Prior value )[";
constexpr QStringView ParamText = u" > Param )[";
constexpr QStringView SectionText = u" > Section )[";
constexpr QStringView HeaderText = u"New Logfile created: ";
constexpr QByteArrayView LineBreak = "\r\n";

// Ties a layout text to the kind it announces; parseTail skips the text's length to reach the
// section or the comment.
struct KindText
{
    QStringView text;
    LogEntry::Kind kind;
};

constexpr std::array<KindText, 1> CommentKinds{{{CommentText, LogEntry::Kind::Comment}}};
constexpr std::array<KindText, 1> PriorValueKinds{{{PriorValueText, LogEntry::Kind::PriorValue}}};
constexpr std::array<KindText, 2> ChangeKinds{
    {{ParamText, LogEntry::Kind::Param}, {SectionText, LogEntry::Kind::Section}}};

// The layouts a line with this first character may have.
std::span<const KindText> kindsOf(QChar marker)
{
    // The marker alone cannot tell a parameter line from a section line, so "-" and "+" offer both
    // and the text after FILE decides. An unknown marker gives an empty span, which leaves the
    // entry at Kind::Other.
    switch (marker.unicode()) {
    case u'c':
        return CommentKinds;
    case u'*':
        return PriorValueKinds;
    case u'-':
    case u'+':
        return ChangeKinds;
    default:
        return {};
    }
}

// Characters the reader splits on; a locale's date or time (or a time zone's name) could hold
// them, so a stamp never does.
QString sanitizedStamp(QString text)
{
    // fileStart takes the first " < " as the end of the stamp, so a "<" left in here could move
    // the start of FILE.
    for (QChar& c : text) {
        switch (c.unicode()) {
        case u'[':
        case u']':
        case u'=':
        case u'<':
        case u'>':
        case u'\r':
        case u'\n':
            c = u'-';
            break;
        default:
            break;
        }
    }
    return text;
}

// Qt 6.4 has no operator+ for string views: appended part by part.
QString joined(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (QStringView part : parts)
        size += part.size();
    QString result;
    result.reserve(size);
    for (QStringView part : parts)
        result.append(part);
    return result;
}

QString entryLine(QChar marker, const QString& stamp, const QString& file, QStringView kindText,
                  const QString& section, const QString& item)
{
    // With marker "+", stamp S, file /x/a.ini, section Main and item Size=3 this gives "+( S <
    // /x/a.ini > Param )[Main]Size=3". The marker is viewed in place, which holds because joined
    // copies it before this call returns.
    return joined(
        {QStringView(&marker, 1), u"( ", stamp, StampEnd, file, kindText, section, u"]", item});
}

// Where FILE begins, after "M( " STAMP " < "; -1 when the line has no such start.
qsizetype fileStart(QStringView line, QString* stamp)
{
    if (line.size() < 3 || line[1] != u'(' || line[2] != u' ')
        return -1;
    // From 2, so that an empty stamp ("M(  < ") is found too.
    const qsizetype end = line.indexOf(StampEnd, 2);
    if (end < 0)
        return -1;
    // In "M( < " one blank serves both the opening and StampEnd, so end is 2 and the length would
    // be -1, which mid() reads as the whole rest of the line; it is raised to 0.
    if (stamp)
        *stamp = line.mid(3, qMax<qsizetype>(0, end - 3)).toString();
    // In "+( S < /x" the separator is found at 4, so the stamp is "S" and FILE begins at 7.
    return end + StampEnd.size();
}

// FILE is the path when one of the layout texts follows the path directly: a path that only
// begins with it ("/x/a.ini > b/c.ini") is another file's.
bool hasFile(QStringView line, qsizetype start, QStringView path)
{
    // start must come from a successful fileStart: sliced() needs a position inside the line or at
    // its end.
    if (path.isEmpty() || !line.sliced(start).startsWith(path))
        return false;
    const QStringView rest = line.sliced(start + path.size());
    for (QStringView text : {CommentText, PriorValueText, ParamText, SectionText}) {
        if (rest.startsWith(text))
            return true;
    }
    return false;
}

// Fills the fields that follow FILE; kindAt is where the layout text begins.
void parseTail(LogEntry& entry, QStringView line, qsizetype kindAt, const KindText& kind)
{
    const qsizetype after = kindAt + kind.text.size();
    if (kind.kind == LogEntry::Kind::Comment) {
        if (line.size() - after < CommentClose.size() || !line.endsWith(CommentClose))
            return;
        entry.kind = LogEntry::Kind::Comment;
        entry.comment = line.sliced(after, line.size() - after - CommentClose.size()).toString();
        return;
    }
    // The first "]" closes the section, so later ones stay in the item: "Main]Size=a]b=c" gives
    // section Main, key Size and value "a]b=c". Without a "]" the kind stays Other.
    const qsizetype close = line.indexOf(u']', after);
    if (close < 0)
        return;
    entry.kind = kind.kind;
    entry.section = line.sliced(after, close - after).toString();
    entry.item = line.sliced(close + 1).toString();
    const qsizetype equals = entry.item.indexOf(u'=');
    if (equals >= 0) {
        entry.hasEquals = true;
        entry.key = entry.item.left(equals);
        entry.value = entry.item.mid(equals + 1);
    }
}

// A line that is not UTF-8 is read as Latin-1, except its FILE: those bytes name a file as
// they stand, and read as Latin-1 text they could spell another file's path. They are kept as
// textFromArgument keeps them, so that the line belongs to no path Karven can open.
QString decodedLine(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    const QString line = QString::fromLatin1(bytes);
    const qsizetype start = fileStart(line, nullptr);
    if (start < 0)
        return line;
    qsizetype end = -1;
    for (const KindText& kind : kindsOf(line[0])) {
        const qsizetype at = line.indexOf(kind.text, start);
        if (at >= 0 && (end < 0 || at < end))
            end = at;
    }
    if (end < 0)
        return line;
    // One character a byte: the offsets in line are those in bytes.
    return line.left(start) + textFromArgument(bytes.sliced(start, end - start)) + line.mid(end);
}

// Qt leaves "Unknown error" for a folder opened as a file.
QString openErrorText(const QFile& file)
{
    if (QFileInfo(file.fileName()).isDir())
        return systemErrorText(EISDIR);
    return file.errorString();
}

Status closeChecked(QFile& file)
{
    // close() returns nothing, so a failure while closing can only be learned from error()
    // afterwards.
    file.close();
    if (file.error() != QFileDevice::NoError)
        return Status::failure(file.errorString());
    return Status::success();
}

// True when the file ends in the middle of a line; false also when that cannot be read.
bool endsWithoutLineBreak(const QString& path, qint64 size)
{
    // An empty log counts as properly ended, so its first line gets no break in front of it.
    if (size <= 0)
        return false;
    QFile file(path);
    char last = 0;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(size - 1) || !file.getChar(&last))
        return false;
    return last != '\n' && last != '\r';
}

} // namespace

QString logStamp(const QDateTime& dateTime)
{
    return sanitizedStamp(shortDateText(dateTime) + u'-' + longTimeText(dateTime));
}

QString headerStamp(const QDateTime& dateTime)
{
    return sanitizedStamp(dateTimeText(dateTime));
}

QString commentLine(const QString& stamp, const QString& file, const QString& comment)
{
    return joined({u"c( ", stamp, StampEnd, file, CommentText, comment, CommentClose});
}

QString priorValueLine(const QString& stamp, const QString& file, const QString& section,
                       const QString& item)
{
    return entryLine(u'*', stamp, file, PriorValueText, section, item);
}

QString paramRemovedLine(const QString& stamp, const QString& file, const QString& section,
                         const QString& item)
{
    return entryLine(u'-', stamp, file, ParamText, section, item);
}

QString sectionRemovedLine(const QString& stamp, const QString& file, const QString& section,
                           const QString& item)
{
    return entryLine(u'-', stamp, file, SectionText, section, item);
}

QString paramAddedLine(const QString& stamp, const QString& file, const QString& section,
                       const QString& key, const QString& value)
{
    return entryLine(u'+', stamp, file, ParamText, section, key + u'=' + value);
}

QString sectionAddedLine(const QString& stamp, const QString& file, const QString& section)
{
    return entryLine(u'+', stamp, file, SectionText, section, QString());
}

QString logHeaderLine(const QString& headerStamp)
{
    return joined({HeaderText, headerStamp});
}

QString reappliedLine(const QString& line)
{
    // Applied twice, this gives the first line back, which makes a line and its re-applied copy
    // counterparts of each other. Comment and prior value lines come back unchanged.
    QString result = line;
    if (result.startsWith(u'-'))
        result[0] = u'+';
    else if (result.startsWith(u'+'))
        result[0] = u'-';
    return result;
}

LogEntry parseLogLine(const QString& line)
{
    LogEntry entry;
    if (line.isEmpty())
        return entry;
    // Set before the layout is checked, so a line that fits no layout still reports its first
    // character.
    entry.marker = line[0];
    const qsizetype start = fileStart(line, &entry.stamp);
    if (start < 0)
        return entry;
    qsizetype kindAt = -1;
    const KindText* kind = nullptr;
    // The earliest match ends FILE. In a "+" line that goes on with " > Param )[A]K=x > Section
    // )[", the second text is part of the value and must not decide the kind.
    for (const KindText& candidate : kindsOf(entry.marker)) {
        const qsizetype at = line.indexOf(candidate.text, start);
        if (at >= 0 && (kindAt < 0 || at < kindAt)) {
            kindAt = at;
            kind = &candidate;
        }
    }
    if (!kind)
        return entry;
    entry.file = line.mid(start, kindAt - start);
    parseTail(entry, line, kindAt, *kind);
    return entry;
}

std::optional<LogEntry> parseLogLineOf(const QString& line, const QString& absoluteFilePath)
{
    LogEntry entry;
    const qsizetype start = fileStart(line, &entry.stamp);
    if (start < 0 || !hasFile(line, start, absoluteFilePath))
        return std::nullopt;
    entry.marker = line[0];
    entry.file = absoluteFilePath;
    // The end of FILE follows from the known path's length instead of a search, so a path that
    // itself holds a layout text is still split in the right place.
    const qsizetype kindAt = start + absoluteFilePath.size();
    // hasFile accepts all four layout texts, but only those of the marker set a kind: a "*" line
    // with the Param text belongs to the file and yet stays Kind::Other.
    for (const KindText& kind : kindsOf(entry.marker)) {
        if (QStringView(line).sliced(kindAt).startsWith(kind.text)) {
            parseTail(entry, line, kindAt, kind);
            break;
        }
    }
    return entry;
}

bool lineBelongsTo(const QString& line, const QString& absoluteFilePath)
{
    const qsizetype start = fileStart(line, nullptr);
    // The test of start comes first because hasFile must not be given -1.
    return start >= 0 && hasFile(line, start, absoluteFilePath);
}

namespace {

int g_takeBackFailure = 0;

} // namespace

void LogAppend::failTakeBackForTests(int error)
{
    g_takeBackFailure = error;
}

LogAppend::~LogAppend()
{
    close();
}

void LogAppend::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

Status LogAppend::open(const QString& logPath)
{
    close();
    // Unbuffered, so that every write error is the write's own. Never waits for a FIFO's
    // reader.
    m_fd = ::open(QFile::encodeName(logPath).constData(),
                  O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return Status::failure(systemErrorText(errno));
    struct stat st
    {
    };
    if (::fstat(m_fd, &st) != 0) {
        const int why = errno;
        close();
        return Status::failure(systemErrorText(why));
    }
    m_stamp = FileStamp();
    m_stamp.exists = true;
    m_stamp.device = quint64(st.st_dev);
    m_stamp.inode = quint64(st.st_ino);
    m_stamp.size = qint64(st.st_size);
    m_regular = S_ISREG(st.st_mode);
    m_endsInLine = m_regular && endsWithoutLineBreak(logPath, m_stamp.size);
    return Status::success();
}

QByteArray LogAppend::bytesFor(const QStringList& lines) const
{
    QByteArray data;
    for (const QString& line : lines) {
        data += line.toUtf8();
        data += LineBreak;
    }
    if (!data.isEmpty() && m_endsInLine)
        data.prepend(LineBreak);
    return data;
}

Status LogAppend::write(QByteArrayView bytes)
{
    if (m_fd < 0)
        return Status::failure(systemErrorText(EBADF));
    while (!bytes.isEmpty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), size_t(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int why = n < 0 ? errno : EIO;
            // A cut line could be applied again as if it were whole: take back what got
            // through.
            [[maybe_unused]] const int cut = ::ftruncate(m_fd, off_t(m_stamp.size));
            return Status::failure(systemErrorText(why));
        }
        bytes = bytes.sliced(n);
    }
    return Status::success();
}

Status LogAppend::takeBack()
{
    if (m_fd < 0)
        return Status::failure(systemErrorText(EBADF));
    if (g_takeBackFailure != 0)
        return Status::failure(systemErrorText(g_takeBackFailure));
    if (::ftruncate(m_fd, off_t(m_stamp.size)) != 0)
        return Status::failure(systemErrorText(errno));
    return Status::success();
}

Status checkLogLine(const QString& line)
{
    if (line.contains(u'\n') || line.contains(u'\r'))
        return Status::failure(ChangeLogText::tr("A logged line cannot hold a line break"));
    if (line.contains(QChar(0)))
        return Status::failure(ChangeLogText::tr(
            "A logged line cannot hold a NUL byte: the change log is a text file"));
    return Status::success();
}

Status appendLogLines(const QString& logPath, const QStringList& lines)
{
    for (const QString& line : lines) {
        if (Status s = checkLogLine(line); !s)
            return s;
    }
    // Appends of several programs must not interleave, nor slip between a change's entry and
    // its taking back.
    FileLock lock;
    if (Status locked = lock.lock({logPath}); !locked)
        return locked;
    LogAppend append;
    if (Status opened = append.open(logPath); !opened)
        return opened;
    if (Status written = append.write(append.bytesFor(lines)); !written)
        return written;
    append.close();
    return Status::success();
}

Status readLogLines(const QString& logPath, QStringList& lines)
{
    // Cleared first, so a failure leaves the caller with no lines rather than those of an earlier
    // read.
    lines.clear();
    if (QFileInfo(logPath).isDir())
        return Status::failure(systemErrorText(EISDIR));
    TextBuffer buffer;
    if (Status status = TextBuffer::load(logPath, buffer); !status)
        return status;
    buffer.forEachLine(
        [&](const TextBuffer::Line& line) { lines.append(decodedLine(buffer.lineText(line))); });
    return Status::success();
}

namespace {

qint64 g_segmentSize = 0;

struct FoundLine
{
    qint64 offset;
    qint64 length;
    QString line;
};

// What every line of the file holds: its path's bytes followed by " > ", the file's name with
// that telling its lines from other files' soonest (a line that is not UTF-8 holds FILE as its
// bytes too, see decodedLine).
QByteArray needleOf(const QString& absoluteFilePath)
{
    const QByteArray utf8 = absoluteFilePath.toUtf8();
    return utf8.mid(utf8.lastIndexOf('/') + 1) + QByteArrayLiteral(" > ");
}

// The file's lines that begin in [from, to) of the log, read with pread, in order.
Status scanLines(int fd, qint64 from, qint64 to, const QByteArray& needle, const QString& file,
                 const std::function<void(FoundLine&&)>& f)
{
    // The search engine's vector scan finds the needle at memory speed. Reads this small stay
    // in the processor's caches while they are searched: twice as fast as reads of megabytes
    // on the machines measured (bench/README.md).
    const FileSearcher searcher(needle, false);
    constexpr qsizetype BlockSize = qsizetype(64) << 10;
    // From the byte before, to tell whether from begins a line.
    qint64 readAt = qMax<qint64>(0, from - 1);
    QByteArray buffer;
    qint64 bufferAt = readAt; // log offset of buffer[0]
    bool atEnd = false;
    bool first = true;
    qsizetype lineStart = -1; // in buffer: the first line that begins at or after from
    while (!atEnd) {
        const qsizetype kept = buffer.size();
        buffer.resize(kept + BlockSize);
        qsizetype got = 0;
        while (got < BlockSize) {
            const ssize_t n =
                ::pread(fd, buffer.data() + kept + got, size_t(BlockSize - got), off_t(readAt));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return Status::failure(systemErrorText(errno));
            if (n == 0) {
                atEnd = true;
                break;
            }
            got += n;
            readAt += n;
        }
        buffer.resize(kept + got);
        const char* data = buffer.constData();
        // Lines are taken up to the last break; the rest waits for the next block.
        qsizetype complete = buffer.size();
        if (!atEnd) {
            complete = qMax(buffer.lastIndexOf('\n'), buffer.lastIndexOf('\r')) + 1;
            if (complete > 0 && data[complete - 1] == '\r')
                --complete; // its LF may come in the next block
        }
        if (first) {
            if (from == 0) {
                lineStart = buffer.startsWith("\xEF\xBB\xBF") ? 3 : 0;
            } else {
                // A line begins after the first break that ends at from or later.
                for (qsizetype i = 0; i < complete; ++i) {
                    const char c = data[i];
                    if (c == '\n' ||
                        (c == '\r' && (i + 1 == buffer.size() || data[i + 1] != '\n'))) {
                        lineStart = i + 1;
                        break;
                    }
                }
                if (lineStart < 0 && !atEnd)
                    continue; // one line fills the block: read on
                if (lineStart < 0)
                    return Status::success();
            }
            first = false;
        }
        qsizetype at = lineStart;
        while (at < complete) {
            const qsizetype found = searcher.searchBytes(QByteArrayView(data + at, complete - at));
            if (found < 0)
                break;
            const qsizetype hitAt = at + found;
            qsizetype start = hitAt;
            while (start > lineStart && data[start - 1] != '\n' && data[start - 1] != '\r')
                --start;
            if (bufferAt + start >= to)
                return Status::success();
            qsizetype end = hitAt;
            while (end < complete && data[end] != '\n' && data[end] != '\r')
                ++end;
            qsizetype next = end;
            if (next < buffer.size() && data[next] == '\r')
                ++next;
            if (next < buffer.size() && data[next] == '\n' && (next == end || data[end] == '\r'))
                ++next;
            QString line = decodedLine(QByteArrayView(data + start, end - start));
            if (lineBelongsTo(line, file))
                f(FoundLine{bufferAt + start, next - start, std::move(line)});
            at = qMax(next, hitAt + 1);
        }
        if (bufferAt + complete >= to)
            return Status::success();
        buffer.remove(0, complete);
        bufferAt += complete;
        lineStart = 0;
    }
    return Status::success();
}

} // namespace

void setLogSegmentSize(qint64 bytes)
{
    g_segmentSize = bytes;
}

Status
forEachLogLineOf(const QString& logPath, const QString& absoluteFilePath,
                 const std::function<void(const QString& line, qint64 offset, qint64 length)>& f)
{
    if (absoluteFilePath.isEmpty())
        return Status::success();
    const int fd = ::open(QFile::encodeName(logPath).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Status::success() : Status::failure(systemErrorText(errno));
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return Status::failure(systemErrorText(errno));
    if (const QString why = refusal(st); !why.isEmpty())
        return Status::failure(why);
    const QByteArray needle = needleOf(absoluteFilePath);
    auto emit = [&](FoundLine&& found) { f(found.line, found.offset, found.length); };
    const qint64 size = qint64(st.st_size);

    // A large log is read by several threads at once, a segment each, a round of segments
    // at a time, their lines handed on in log order: reading is what costs, and one thread
    // alone does not read as fast as memory goes. A round holds only its segments' lines.
    const qint64 Segment = g_segmentSize > 0 ? g_segmentSize : qint64(8) << 20;
    const int threads = int(qBound(1u, std::thread::hardware_concurrency(), 4u));
    if (size < 4 * Segment || threads == 1)
        return scanLines(fd, 0, std::numeric_limits<qint64>::max(), needle, absoluteFilePath, emit);
    const qint64 segments = (size + Segment - 1) / Segment;
    for (qint64 round = 0; round < segments; round += threads) {
        const int count = int(qMin<qint64>(threads, segments - round));
        std::vector<std::vector<FoundLine>> lines(static_cast<size_t>(count));
        std::vector<Status> results(static_cast<size_t>(count), Status::success());
        auto work = [&](int i) {
            const qint64 from = (round + i) * Segment;
            // The last segment takes what the log grew by meanwhile.
            const qint64 to =
                round + i + 1 == segments ? std::numeric_limits<qint64>::max() : from + Segment;
            results[size_t(i)] =
                scanLines(fd, from, to, needle, absoluteFilePath,
                          [&](FoundLine&& found) { lines[size_t(i)].push_back(std::move(found)); });
        };
        std::vector<std::thread> helpers;
        for (int i = 1; i < count; ++i)
            helpers.emplace_back(work, i);
        work(0);
        for (std::thread& helper : helpers)
            helper.join();
        for (int i = 0; i < count; ++i) {
            if (!results[size_t(i)])
                return results[size_t(i)];
            for (FoundLine& found : lines[size_t(i)])
                emit(std::move(found));
        }
    }
    return Status::success();
}

Status readLogLinesOf(const QString& logPath, const QString& absoluteFilePath, QStringList& lines,
                      QList<qint64>* offsets)
{
    lines.clear();
    if (offsets)
        offsets->clear();
    return forEachLogLineOf(logPath, absoluteFilePath,
                            [&](const QString& line, qint64 offset, qint64) {
                                lines.append(line);
                                if (offsets)
                                    offsets->append(offset);
                            });
}

Status createLogWithHeader(const QString& logPath, const QString& headerLine)
{
    FileLock lock;
    if (Status locked = lock.lock({logPath}); !locked)
        return locked;
    // Tested under the lock: of two programs that start together, the second finds the first one's
    // log and keeps it.
    if (QFileInfo::exists(logPath))
        return Status::success();
    QFile file(logPath);
    // NewOnly makes the open fail if the log has appeared since the test, through a program that
    // takes no lock, instead of overwriting it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return Status::failure(openErrorText(file));
    if (!writeAll(file, headerLine.toUtf8().append(LineBreak))) {
        const QString why = file.errorString();
        // The log was missing before; leave it so rather than with a cut header.
        (void)file.remove();
        return Status::failure(why);
    }
    return closeChecked(file);
}

Status emptyLog(const QString& logPath)
{
    FileLock lock;
    if (Status locked = lock.lock({logPath}); !locked)
        return locked;
    QFile file(logPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return Status::failure(openErrorText(file));
    if (Status closed = closeChecked(file); !closed)
        return closed;
    return UndoJournal::clear(logPath);
}

Status purgeLogLinesOf(const QString& logPath, const QString& absoluteFilePath, qint64* removed)
{
    if (removed)
        *removed = 0;
    // Before the missing log is made below: such a path names another file.
    if (pathHasLostBytes(logPath))
        return Status::failure(lostBytesText(logPath));
    QFileInfo info(logPath);
    if (info.isDir())
        return Status::failure(systemErrorText(EISDIR));
    if (!info.exists()) {
        // Append rather than truncate: a log that appears meanwhile is not emptied.
        QFile file(logPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return Status::failure(openErrorText(file));
        return closeChecked(file);
    }

    // Held to the rename, so no line appended meanwhile is lost.
    FileLock lock;
    if (Status locked = lock.lock({logPath}); !locked)
        return locked;
    TextBuffer buffer;
    if (Status status = TextBuffer::load(logPath, buffer); !status)
        return status;
    const QByteArray& data = buffer.data();
    // Bytes before the first line (a byte order mark) stay.
    QByteArray kept = data.left(buffer.firstLineStart());
    kept.reserve(data.size());
    qint64 count = 0;
    std::vector<UndoJournal::LogRange> ranges;
    buffer.forEachLine([&](const TextBuffer::Line& line) {
        if (lineBelongsTo(decodedLine(buffer.lineText(line)), absoluteFilePath)) {
            ++count;
            ranges.push_back({line.start, line.end() - line.start, 0});
            return;
        }
        kept.append(data.constData() + line.start, line.end() - line.start);
    });
    if (count == 0)
        return Status::success();
    // A program that does not lock may have replaced the log meanwhile: its lines are not lost.
    if (Status status = writeFileAtomically(logPath, kept, WriteOptions::expecting(buffer.stamp()));
        !status)
        return status;
    if (removed)
        *removed = count;
    return UndoJournal::forget(logPath, absoluteFilePath, ranges);
}

} // namespace karven
