/*
 * Keeps a file's bytes, finds its lines and converts between those bytes and QString. The
 * constructor converts only content with a UTF-16 or UTF-32 mark to UTF-8; other content is used
 * as it was read. Line offsets therefore index text(), which differs from data() for converted
 * files. The encoding and the presence of NUL bytes are worked out on first request and cached,
 * and decode, encode and canEncode all go by that encoding.
 */
#include "textbuffer.h"

#include <QStringDecoder>
#include <algorithm>

#if defined(__SSE2__)
#include <QCoreApplication>
#include <emmintrin.h>
#endif

namespace karven {

namespace {

// The texts' context in the catalogs.
struct TextBufferText
{
    Q_DECLARE_TR_FUNCTIONS(karven::TextBuffer)
};

constexpr QByteArrayView Utf8Bom = "\xEF\xBB\xBF";

// The encoding that a byte order mark names; Utf8 when there is none of the wide ones.
TextEncoding wideEncodingOf(QByteArrayView data)
{
    // UTF-32 first: its little-endian mark begins with UTF-16's.
    if (data.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        return TextEncoding::Utf32LE;
    // The explicit length keeps the NUL bytes in the mark. A view of the bare literal would stop
    // at the first NUL and be empty, and every text begins with an empty one.
    if (data.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return TextEncoding::Utf32BE;
    if (data.startsWith("\xFF\xFE"))
        return TextEncoding::Utf16LE;
    if (data.startsWith("\xFE\xFF"))
        return TextEncoding::Utf16BE;
    return TextEncoding::Utf8;
}

bool isWide(TextEncoding e)
{
    // An encoding added to the enum counts as wide, and so as read-only, until it is listed here.
    return e != TextEncoding::Utf8 && e != TextEncoding::Latin1;
}

} // namespace

qsizetype findLineBreak(const char* p, qsizetype from, qsizetype n)
{
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i nl = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    // A block is loaded only when all 16 bytes lie before n, so nothing past the end is read. The
    // loop after it takes the remaining bytes, or the whole range without SSE2.
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const int mask =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, nl), _mm_cmpeq_epi8(v, cr)));
        // Bit k stands for p[i + k], so the lowest set bit is the first break: a mask of binary
        // 1000100 gives i + 2. The builtin is undefined for 0, hence the test.
        if (mask != 0)
            return i + __builtin_ctz(unsigned(mask));
    }
#endif
    for (; i < n; ++i) {
        if (p[i] == '\n' || p[i] == '\r')
            return i;
    }
    return n;
}

// The walker keeps a bare pointer into the buffer's text, so the buffer must outlive it and stay
// unchanged during the walk.
LineWalker::LineWalker(const TextBuffer& buffer, qsizetype from)
    : m_text(buffer.text().data()), m_size(buffer.text().size()), m_start(from), m_block(from)
{
    load(from);
}

void LineWalker::load(qsizetype at)
{
    m_block = at;
    const qsizetype n = std::min<qsizetype>(64, m_size - at);
    quint64 mask = 0;
#if defined(__SSE2__)
    if (n == 64) {
        const __m128i nl = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        for (int part = 0; part < 4; ++part) {
            const __m128i v =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_text + at + 16 * part));
            const unsigned bits = unsigned(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, nl), _mm_cmpeq_epi8(v, cr))));
            // Bit i of the mask stands for the byte at + i: a break at offset 37 is bit 5 of part
            // 2. The widening comes before the shift because the shift reaches 48.
            mask |= quint64(bits) << (16 * part);
        }
        m_breaks = mask;
        return;
    }
#endif
    for (qsizetype i = 0; i < n; ++i) {
        if (m_text[at + i] == '\n' || m_text[at + i] == '\r')
            mask |= quint64(1) << i;
    }
    m_breaks = mask;
}

bool LineWalker::next(TextBuffer::Line& line)
{
    // A text ending in a break yields no empty line after it: "a\n" is one line.
    if (m_start >= m_size)
        return false;
    // The first break at or after the line's start.
    qsizetype at = m_size;
    for (;;) {
        // A long line began in an earlier block: all of this one counts.
        const qsizetype skip = std::max<qsizetype>(0, m_start - m_block);
        // The two shifts clear the breaks before the line's start. When a CR is the last byte of a
        // block and its LF opens the next, skip is 65; shifting by that much is undefined, so the
        // block counts as used up. The next block then has skip 1, which passes over the LF.
        const quint64 breaks = skip >= 64 ? 0 : m_breaks >> skip << skip;
        if (breaks != 0) {
            at = m_block + __builtin_ctzll(breaks);
            break;
        }
        // No block is left, so at stays at m_size and the rest of the text is a last line without
        // a break.
        if (m_block + 64 >= m_size)
            break;
        load(m_block + 64);
    }
    qsizetype breakLength = 0;
    // The LF is looked up in the text, not in the mask, so a pair split across two blocks still
    // counts as one break. lineAt() follows the same rule and has to stay in step.
    if (at < m_size)
        breakLength = (m_text[at] == '\r' && at + 1 < m_size && m_text[at + 1] == '\n') ? 2 : 1;
    line = TextBuffer::Line{m_start, at - m_start, breakLength};
    m_start = at + breakLength;
    return true;
}

TextBuffer::TextBuffer(QByteArray data, FileStamp stamp)
    : m_data(std::move(data)), m_stamp(std::move(stamp))
{
    const TextEncoding wide = wideEncodingOf(m_data);
    // m_text stays null here, which makes text() return the raw bytes; telling UTF-8 from Latin-1
    // waits for encoding().
    if (!isWide(wide))
        return;
    m_encoding = int(wide);
    const QStringConverter::Encoding from =
        wide == TextEncoding::Utf16LE   ? QStringConverter::Utf16LE
        : wide == TextEncoding::Utf16BE ? QStringConverter::Utf16BE
        : wide == TextEncoding::Utf32LE ? QStringConverter::Utf32LE
                                        : QStringConverter::Utf32BE;
    // The decoder takes the mark off; a UTF-8 one put back keeps "the first line after it".
    QStringDecoder decoder(from);
    const QString decoded = decoder.decode(m_data);
    // The mark also keeps m_text non-null when the file holds nothing else; text() and
    // keepLatin1() recognise a converted file by that.
    m_text = Utf8Bom.toByteArray() + decoded.toUtf8();
}

Status TextBuffer::load(const QString& path, TextBuffer& out)
{
    // Cleared first, so a failed read or a missing file leaves an empty buffer instead of the
    // previous content.
    out = TextBuffer();
    QByteArray data;
    FileStamp stamp;
    if (Status read = readFileWhole(path, data, &stamp); !read)
        return read;
    if (stamp.exists)
        out = TextBuffer(std::move(data), stamp);
    return Status::success();
}

qsizetype TextBuffer::firstLineStart() const
{
    return text().startsWith(Utf8Bom) ? Utf8Bom.size() : 0;
}

TextBuffer::Line TextBuffer::lineAt(qsizetype start) const
{
    const QByteArrayView t = text();
    const qsizetype n = t.size();
    // For "ab\r\ncd" and start 0 the result is start 0, length 2, breakLength 2, and end() gives
    // 4, the next line's start.
    const qsizetype at = findLineBreak(t.data(), start, n);
    qsizetype breakLength = 0;
    if (at < n)
        breakLength = (t[at] == '\r' && at + 1 < n && t[at + 1] == '\n') ? 2 : 1;
    return Line{start, at - start, breakLength};
}

bool TextBuffer::endsWithLineBreak() const
{
    const QByteArrayView t = text();
    // A text that is empty or only a mark has no unfinished line, so it counts as ended.
    if (t.size() <= firstLineStart())
        return true;
    return t.back() == '\n' || t.back() == '\r';
}

QByteArray TextBuffer::lineBreak() const
{
    const QByteArrayView t = text();
    const qsizetype at = findLineBreak(t.data(), firstLineStart(), t.size());
    if (at == t.size())
        return QByteArrayLiteral("\n");
    if (t[at] == '\r' && at + 1 < t.size() && t[at + 1] == '\n')
        return QByteArrayLiteral("\r\n");
    return t.sliced(at, 1).toByteArray();
}

TextEncoding TextBuffer::encoding() const
{
    // The check reads the whole content, so its result is kept. Pure ASCII is valid UTF-8 and is
    // reported as such.
    if (m_encoding < 0)
        m_encoding =
            int(QByteArrayView(m_data).isValidUtf8() ? TextEncoding::Utf8 : TextEncoding::Latin1);
    return TextEncoding(m_encoding);
}

void TextBuffer::keepLatin1()
{
    if (m_text.isNull())
        m_encoding = int(TextEncoding::Latin1);
}

bool TextBuffer::holdsNulBytes() const
{
    // Searches the converted text, since the raw bytes of UTF-16 hold zeros for ordinary ASCII
    // letters.
    if (m_nulBytes < 0)
        m_nulBytes = text().indexOf('\0') >= 0 ? 1 : 0;
    return m_nulBytes == 1;
}

bool TextBuffer::isWritableEncoding() const
{
    return !isWide(encoding());
}

QString TextBuffer::readOnlyReason() const
{
    if (isWide(encoding()))
        return TextBufferText::tr("The file is %1 text, which Karven reads but does not write")
            .arg(encodingName(encoding()));
    return QString();
}

QString TextBuffer::decode(QByteArrayView bytes) const
{
    // Converted files take the UTF-8 branch, which matches what text() holds for them.
    return encoding() == TextEncoding::Latin1 ? QString::fromLatin1(bytes)
                                              : QString::fromUtf8(bytes);
}

QByteArray TextBuffer::encode(QStringView text) const
{
    return encoding() == TextEncoding::Latin1 ? text.toLatin1() : text.toUtf8();
}

bool TextBuffer::canEncode(QStringView text, QString* why) const
{
    // This speaks only of characters; whether the file may be written at all is up to
    // isWritableEncoding().
    if (encoding() != TextEncoding::Latin1)
        return true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() <= 0xFF)
            continue;
        if (why) {
            // Joins a surrogate pair so the message names the real character: D83D DE00 is
            // reported as U+1F600. Shorter codes are padded to four digits, 100 becoming U+0100.
            const char32_t code = text[i].isHighSurrogate() && i + 1 < text.size()
                                      ? QChar::surrogateToUcs4(text[i], text[i + 1])
                                      : text[i].unicode();
            *why = TextBufferText::tr("The file is Latin-1 text, which cannot hold \"%1\" (U+%2)")
                       .arg(QString::fromUcs4(&code, 1),
                            QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'));
        }
        return false;
    }
    return true;
}

Status TextBuffer::decodeGiven(QByteArrayView bytes, QString& out) const
{
    out.clear();
    // UTF-8 is tried first even for a Latin-1 file: C3 A9 is read as one character, while a lone
    // E9 falls through to Latin-1. A character beyond Latin-1 passes here, and canEncode() tells
    // whether the file can hold it.
    if (bytes.isValidUtf8()) {
        out = QString::fromUtf8(bytes);
        return Status::success();
    }
    if (encoding() == TextEncoding::Latin1) {
        out = QString::fromLatin1(bytes);
        return Status::success();
    }
    return Status::failure(
        TextBufferText::tr("The file is %1 text, which cannot hold \"%2\" (not valid UTF-8)")
            .arg(encodingName(encoding()), escapedBytes(bytes)));
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Latin1:
        return QStringLiteral("Latin-1");
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16");
    case TextEncoding::Utf32LE:
    case TextEncoding::Utf32BE:
        return QStringLiteral("UTF-32");
    }
    return QString();
}

} // namespace karven
