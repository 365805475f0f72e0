#include "inistream.h"

#include "fileio.h"
#include "inisyntax.h"
#include "textbuffer.h"

#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace karven {

using namespace inisyntax;

namespace {

constexpr QByteArrayView Utf8Bom = "\xEF\xBB\xBF";

bool isBreak(char c)
{
    return c == '\n' || c == '\r';
}

// A file read as TextBuffer reads it, but as it streams by: its whole lines in order, the
// bytes of each valid until the next call. A UTF-16 or UTF-32 file is converted to UTF-8 as
// it is read, as TextBuffer converts it whole.
class LineStream
{
public:
    LineStream(int fd, qsizetype blockSize) : m_fd(fd), m_blockSize(blockSize) {}

    // Reads the first block; false on a read error (status() tells).
    bool start();
    // The next line, its break not included; false at the end or on a read error.
    bool nextLine(QByteArrayView& line);
    // The next line whose first non-blank character is "[" (a header) and whose name may be
    // the one wanted, the lines before it passed over without a look at each.
    bool nextHeaderLine(QByteArrayView& line, const Wanted& wanted)
    {
        return nextLineWith(line, true, &wanted);
    }
    // The next line whose first character is "[" (the load scan's section line).
    bool nextSectionLine(QByteArrayView& line) { return nextLineWith(line, false, nullptr); }

    // The file's encoding, found when first asked: a read of all of it unless already known.
    // On a read error, status() tells and the text is taken as UTF-8.
    TextEncoding encoding();
    QString decode(QByteArrayView bytes)
    {
        return isAscii(bytes)                       ? QString::fromLatin1(bytes)
               : encoding() == TextEncoding::Latin1 ? QString::fromLatin1(bytes)
                                                    : QString::fromUtf8(bytes);
    }
    const Status& status() const { return m_status; }

private:
    bool nextLineWith(QByteArrayView& line, bool blanksBefore, const Wanted* name);
    // Whole lines in [m_begin, m_complete) or the end: false when neither (a read error).
    bool ensureLine();
    bool refill();
    // Reads up to n bytes at the file's offset; -1 on an error (kept in m_status).
    qsizetype readAt(qint64 offset, char* into, qsizetype n);
    QByteArrayView takeLine(qsizetype start);

    int m_fd;
    qsizetype m_blockSize;
    Status m_status = Status::success();
    std::vector<char> m_buf;
    qsizetype m_begin = 0;    // where the next line starts
    qsizetype m_complete = 0; // the end of the whole lines read
    qsizetype m_end = 0;      // the end of the bytes read
    qint64 m_readAt = 0;      // the file offset of the next read
    bool m_atEnd = false;
    std::unique_ptr<QStringDecoder> m_wide; // a UTF-16 or UTF-32 file
    QString m_pendingSurrogate;
    int m_encoding = -1;
};

qsizetype LineStream::readAt(qint64 offset, char* into, qsizetype n)
{
    for (;;) {
        const ssize_t got = ::pread(m_fd, into, size_t(n), off_t(offset));
        if (got >= 0)
            return qsizetype(got);
        if (errno != EINTR) {
            m_status = Status::failure(systemErrorText(errno));
            return -1;
        }
    }
}

bool LineStream::start()
{
    char mark[4];
    qsizetype marked = 0;
    while (marked < 4) {
        const qsizetype got = readAt(marked, mark + marked, 4 - marked);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        marked += got;
    }
    const QByteArrayView head(mark, marked);
    // The marks as TextBuffer tells them; UTF-32 first, as its little-endian mark begins with
    // UTF-16's.
    std::optional<QStringConverter::Encoding> wide;
    if (head.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        wide = QStringConverter::Utf32LE;
    else if (head.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        wide = QStringConverter::Utf32BE;
    else if (head.startsWith("\xFF\xFE"))
        wide = QStringConverter::Utf16LE;
    else if (head.startsWith("\xFE\xFF"))
        wide = QStringConverter::Utf16BE;
    if (wide) {
        // Read through the decoder, which takes the mark off.
        m_wide = std::make_unique<QStringDecoder>(*wide);
        m_encoding = int(*wide == QStringConverter::Utf32LE   ? TextEncoding::Utf32LE
                         : *wide == QStringConverter::Utf32BE ? TextEncoding::Utf32BE
                         : *wide == QStringConverter::Utf16LE ? TextEncoding::Utf16LE
                                                              : TextEncoding::Utf16BE);
    }
    // The UTF-8 mark belongs to no line.
    if (!m_wide && head.startsWith(Utf8Bom))
        m_readAt = Utf8Bom.size();
    return refill();
}

bool LineStream::refill()
{
    // Called once every whole line is taken: what is left is the start of a line, with no
    // break in it but maybe a "\r" at its end. It moves to the front, a block follows it.
    const qsizetype kept = m_end - m_begin;
    qsizetype got = 0;
    if (m_wide) {
        if (m_begin > 0 && kept > 0)
            std::memmove(m_buf.data(), m_buf.data() + m_begin, size_t(kept));
        m_begin = m_complete = 0;
        m_end = kept;
        if (m_atEnd)
            return true;
        QByteArray raw(m_blockSize, Qt::Uninitialized);
        got = readAt(m_readAt, raw.data(), raw.size());
        if (got < 0)
            return false;
        m_readAt += got;
        // A pair of surrogates cut between two reads is converted whole, with the next.
        QString decoded = m_pendingSurrogate + m_wide->decode(QByteArrayView(raw).first(got));
        m_pendingSurrogate.clear();
        if (got > 0 && !decoded.isEmpty() && decoded.back().isHighSurrogate()) {
            m_pendingSurrogate = decoded.back();
            decoded.chop(1);
        }
        const QByteArray text = decoded.toUtf8();
        if (size_t(m_end + text.size()) > m_buf.size())
            m_buf.resize(size_t(m_end + text.size()));
        if (!text.isEmpty())
            std::memcpy(m_buf.data() + m_end, text.constData(), size_t(text.size()));
        m_end += text.size();
    } else {
        // The kept bytes go just before a 64-byte boundary, where each read lands: the kernel
        // copies into an aligned buffer about twice as fast.
        constexpr qsizetype Align = 64;
        if (size_t(kept + Align + m_blockSize) > m_buf.size())
            m_buf.resize(size_t(kept + Align + m_blockSize));
        char* const base = m_buf.data();
        const qsizetype front =
            (Align - qsizetype((quintptr(base) + quintptr(kept)) % Align)) % Align;
        if (kept > 0 && front != m_begin)
            std::memmove(base + front, base + m_begin, size_t(kept));
        m_begin = m_complete = front;
        m_end = front + kept;
        if (m_atEnd)
            return true;
        got = readAt(m_readAt, base + m_end, m_blockSize);
        if (got < 0)
            return false;
        m_readAt += got;
        m_end += got;
    }
    if (got == 0) {
        m_atEnd = true;
        m_complete = m_end;
        return true;
    }
    // The whole lines end after the last break whose kind is known: a "\r" at the very end
    // may be the first half of a "\r\n".
    const char* p = m_buf.data();
    qsizetype search = m_end;
    if (search > 0 && p[search - 1] == '\r')
        --search;
    for (qsizetype b = search - 1; b >= std::max<qsizetype>(m_begin, m_begin + kept - 1); --b) {
        if (isBreak(p[b])) {
            m_complete = b + 1 + ((p[b] == '\r' && b + 1 < m_end && p[b + 1] == '\n') ? 1 : 0);
            break;
        }
    }
    return true;
}

bool LineStream::ensureLine()
{
    while (m_begin >= m_complete && !(m_atEnd && m_begin >= m_end)) {
        if (m_atEnd) {
            m_complete = m_end;
            break;
        }
        if (!refill())
            return false;
    }
    return m_begin < m_complete;
}

QByteArrayView LineStream::takeLine(qsizetype start)
{
    const char* p = m_buf.data();
    const qsizetype at = findLineBreak(p, start, m_complete);
    qsizetype next = at;
    if (at < m_complete)
        next += (p[at] == '\r' && at + 1 < m_complete && p[at + 1] == '\n') ? 2 : 1;
    m_begin = next;
    return QByteArrayView(p + start, at - start);
}

bool LineStream::nextLine(QByteArrayView& line)
{
    if (!ensureLine())
        return false;
    line = takeLine(m_begin);
    return true;
}

// Whether the header name after a "[" at p (up to a "]" or the line's end) can be the one
// wanted: false only where nameMatches would say no. A byte that is not ASCII leaves the
// answer to it, as the name may then be decoded to any text.
bool mayBeNamed(const char* p, const char* end, const Wanted& wanted)
{
    if (!wanted.ascii)
        return true;
    while (p < end && *p != '\n' && *p != '\r' && isAsciiSpace(*p))
        ++p;
    for (const char c : wanted.lower) {
        if (p == end || uchar(*p) >= 0x80)
            return true;
        if (asciiLower(*p) != c || *p == ']' || *p == '\n' || *p == '\r')
            return false;
        ++p;
    }
    for (; p < end && *p != ']' && *p != '\n' && *p != '\r'; ++p) {
        if (uchar(*p) >= 0x80)
            return true;
        if (!isAsciiSpace(*p))
            return false;
    }
    return true;
}

bool LineStream::nextLineWith(QByteArrayView& line, bool blanksBefore, const Wanted* name)
{
    while (ensureLine()) {
        const char* p = m_buf.data();
        // Each "[" in the whole lines, looked back from to the start of its line.
        for (qsizetype from = m_begin; from < m_complete;) {
            const void* hit = std::memchr(p + from, '[', size_t(m_complete - from));
            if (!hit)
                break;
            const qsizetype at = static_cast<const char*>(hit) - p;
            qsizetype start = at;
            while (blanksBefore && start > m_begin && isBlankChar(p[start - 1]))
                --start;
            if ((start == m_begin || isBreak(p[start - 1])) &&
                (!name || mayBeNamed(p + at + 1, p + m_complete, *name))) {
                line = takeLine(start);
                return true;
            }
            from = at + 1;
        }
        m_begin = m_complete;
    }
    return false;
}

TextEncoding LineStream::encoding()
{
    if (m_encoding >= 0)
        return TextEncoding(m_encoding);
    // As TextBuffer tells it: UTF-8 when all of the file is, else Latin-1. Pieces end before
    // the last character begun in them, so each is valid exactly when the whole is.
    bool valid = true;
    std::vector<char> piece(size_t(m_blockSize) + 4);
    qsizetype carried = 0;
    for (qint64 offset = 0;;) {
        const qsizetype got = readAt(offset, piece.data() + carried, m_blockSize);
        if (got < 0)
            break;
        offset += got;
        const qsizetype size = carried + got;
        qsizetype cut = size;
        if (got > 0) {
            for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
                if ((uchar(piece[size_t(size - back)]) & 0xC0) != 0x80) {
                    cut = size - back;
                    break;
                }
            }
        }
        if (!QByteArrayView(piece.data(), cut).isValidUtf8()) {
            valid = false;
            break;
        }
        if (got == 0)
            break;
        carried = size - cut;
        std::memmove(piece.data(), piece.data() + cut, size_t(carried));
    }
    m_encoding = int(valid ? TextEncoding::Utf8 : TextEncoding::Latin1);
    return TextEncoding(m_encoding);
}

// One open file for the streams, its lines read from the start: opened by readFileWhole's
// rules, and told whether it is still the file opened.
struct StreamedFile
{
    int fd = -1;
    FileStamp stamp;
    std::optional<LineStream> lines; // none for a missing file or on a failure

    ~StreamedFile()
    {
        lines.reset();
        if (fd >= 0)
            ::close(fd);
    }

    Status open(const QString& path, qsizetype blockSize)
    {
        if (Status s = openFileToRead(path, fd, &stamp); !s || fd < 0)
            return s;
        lines.emplace(fd, blockSize);
        if (!lines->start()) {
            Status failed = lines->status();
            lines.reset();
            return failed;
        }
        return Status::success();
    }
    bool unchanged() const
    {
        FileStamp now;
        return checkOpenFileToRead(fd, &now) && now == stamp;
    }
};

// The raw names of keys given already, each once by sameName's rule: the key's bytes and a
// slot of twelve bytes, at most half the slots in use.
class SeenKeys
{
public:
    template <typename Decode> bool insert(QByteArrayView raw, const Decode& decode)
    {
        const quint32 hash = hashOfRaw(raw, decode);
        if ((m_count + 1) * 2 > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.length == 0) {
                slot = Slot{hash, quint32(m_names.size()), quint32(raw.size())};
                m_names.insert(m_names.end(), raw.begin(), raw.end());
                ++m_count;
                return true;
            }
            if (slot.hash == hash &&
                sameName(raw, QByteArrayView(m_names.data() + slot.at, slot.length), decode))
                return false;
        }
    }

private:
    struct Slot
    {
        quint32 hash = 0;
        quint32 at = 0;
        quint32 length = 0; // 0: free (a key is never empty)
    };

    void grow()
    {
        std::vector<Slot> slots(std::max<size_t>(16, m_slots.size() * 2));
        const size_t mask = slots.size() - 1;
        for (const Slot& s : m_slots) {
            if (s.length == 0)
                continue;
            size_t i = s.hash & mask;
            while (slots[i].length != 0)
                i = (i + 1) & mask;
            slots[i] = s;
        }
        m_slots.swap(slots);
    }

    std::vector<Slot> m_slots;
    std::vector<char> m_names;
    size_t m_count = 0;
};

// Finds the first header of the section; false when there is none (or on a read error).
bool findSection(LineStream& lines, const QString& section)
{
    const Wanted wanted(section);
    const auto decode = [&lines](QByteArrayView b) { return lines.decode(b); };
    QByteArrayView line;
    while (lines.nextHeaderLine(line, wanted)) {
        if (nameMatches(headerNameOf(line), wanted, decode))
            return true;
    }
    return false;
}

} // namespace

Status streamValue(const QString& path, const QString& section, const QString& key,
                   std::optional<QString>& value, const IniStreamOptions& options)
{
    for (int attempt = 0;; ++attempt) {
        value.reset();
        StreamedFile file;
        if (Status s = file.open(path, options.blockSize); !s || !file.lines)
            return s;
        LineStream& lines = *file.lines;
        const Wanted wanted(key);
        const auto decode = [&lines](QByteArrayView b) { return lines.decode(b); };
        if (!wanted.text.isEmpty() && findSection(lines, section)) {
            QByteArrayView line;
            while (lines.nextLine(line) && !isHeaderLine(line)) {
                const qsizetype eq = keyEquals(line);
                if (eq >= 0 && nameMatches(line.first(eq), wanted, decode)) {
                    value = valueOf(line, eq, decode);
                    break;
                }
            }
        }
        if (!lines.status())
            return lines.status();
        if (attempt >= 3 || file.unchanged())
            return Status::success();
    }
}

Status streamSectionKeys(const QString& path, const QString& section,
                         const std::function<void(const QString& key, const QString& value)>& f,
                         bool* found, const IniStreamOptions& options)
{
    if (found)
        *found = false;
    StreamedFile file;
    if (Status s = file.open(path, options.blockSize); !s || !file.lines)
        return s;
    LineStream& lines = *file.lines;
    if (findSection(lines, section)) {
        if (found)
            *found = true;
        const auto decode = [&lines](QByteArrayView b) { return lines.decode(b); };
        SeenKeys seen;
        QByteArrayView line;
        while (lines.nextLine(line) && !isHeaderLine(line)) {
            const qsizetype eq = keyEquals(line);
            if (eq < 0)
                continue;
            const QByteArrayView raw = line.first(eq);
            if (!isBlankKey(raw, decode) && seen.insert(raw, decode))
                f(keyOf(line, eq, decode), valueOf(line, eq, decode));
        }
    }
    return lines.status();
}

Status streamSectionLines(const QString& path, const std::function<void(const QString& line)>& f,
                          const IniStreamOptions& options)
{
    StreamedFile file;
    if (Status s = file.open(path, options.blockSize); !s || !file.lines)
        return s;
    LineStream& lines = *file.lines;
    QByteArrayView line;
    while (lines.nextSectionLine(line))
        f(lines.decode(line));
    return lines.status();
}

} // namespace karven
