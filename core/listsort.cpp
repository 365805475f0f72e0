#include "listsort.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace karven {

namespace {

char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// Eight bytes as they lie, each from A to Z (high bit clear) with 0x20 added.
quint64 folded8(const char* bytes)
{
    quint64 x;
    std::memcpy(&x, bytes, sizeof x);
    constexpr quint64 ones = 0x0101010101010101u;
    const quint64 low = x & (ones * 0x7f);
    const quint64 upper =
        (low + ones * (0x80 - 'A')) & ~(low + ones * (0x80 - 'Z' - 1)) & ~x & (ones * 0x80);
    return x | upper >> 2;
}

// How many bytes two ASCII texts have alike from their starts, letter case ignored.
qsizetype commonFolded(const char* a, qsizetype m, const char* b, qsizetype n)
{
    const qsizetype shorter = std::min(m, n);
    qsizetype i = 0;
    for (; i + 8 <= shorter; i += 8) {
        const quint64 differ = qToLittleEndian(folded8(a + i) ^ folded8(b + i));
        if (differ != 0)
            return i + std::countr_zero(differ) / 8;
    }
    while (i < shorter && folded(a[i]) == folded(b[i]))
        ++i;
    return i;
}

// A line's packed key and number in one word, sorted as one: the key's bits above, the number
// below.
constexpr int NumberBits = 24;
constexpr int PackedBits = 64 - NumberBits;
constexpr quint64 NumberMask = (quint64(1) << NumberBits) - 1;
constexpr int KeyBytes = 8;

// The folded bytes [from, from + 8) of a line, big-endian, zeros past its end.
quint64 foldedKey(const char* bytes, qsizetype length, qsizetype from)
{
    if (from + KeyBytes <= length)
        return qFromBigEndian(folded8(bytes + from));
    if (from >= length)
        return 0;
    if (length >= KeyBytes) {
        // The line's last eight bytes, those before from shifted out.
        return qFromBigEndian(folded8(bytes + length - KeyBytes)) << 8 * (from + KeyBytes - length);
    }
    quint64 key = 0;
    for (int k = 0; k < KeyBytes; ++k) {
        const qsizetype at = from + k;
        key = key << 8 | (at < length ? uchar(folded(bytes[at])) : 0);
    }
    return key;
}

// Keys packed to the bits in which they differ, in order: the bits all keys share tell no two
// apart. Byte by byte, each through a table of its byte's values.
class KeyPacker
{
public:
    explicit KeyPacker(quint64 differ)
    {
        for (int byte = 0; byte < KeyBytes; ++byte) {
            const int shift = 8 * (KeyBytes - 1 - byte);
            const uint mask = uint(differ >> shift) & 0xff;
            if (mask == 0)
                continue;
            Byte& b = m_bytes[m_count++];
            b.shift = shift;
            b.width = std::popcount(mask);
            for (uint v = 0; v < 256; ++v) {
                uchar packed = 0;
                for (int bit = 7; bit >= 0; --bit) {
                    if (mask >> bit & 1)
                        packed = uchar(packed << 1 | (v >> bit & 1));
                }
                b.table[v] = packed;
            }
            m_width += b.width;
        }
    }
    int width() const { return m_width; }
    quint64 pack(quint64 key) const
    {
        quint64 packed = 0;
        for (int i = 0; i < m_count; ++i) {
            const Byte& b = m_bytes[i];
            packed = packed << b.width | b.table[(key >> b.shift) & 0xff];
        }
        return packed;
    }

private:
    struct Byte
    {
        int shift = 0;
        int width = 0;
        uchar table[256] = {};
    };
    Byte m_bytes[KeyBytes];
    int m_count = 0;
    int m_width = 0;
};

} // namespace

void ListSorter::reserve(qsizetype lines)
{
    m_lines.reserve(size_t(lines));
    m_words.reserve(size_t(lines));
}

quint64 ListSorter::keyOf(const Line& line) const
{
    return foldedKey(line.bytes, line.length, std::max<qsizetype>(m_common, 0));
}

void ListSorter::addAscii(QByteArrayView bytes)
{
    m_lines.push_back(Line{bytes.data(), quint32(bytes.size()), false});
    const size_t line = m_lines.size() - 1;
    // The shared start, and the key after it, while the line is at hand.
    if (m_common < 0) {
        m_firstAscii = line;
        m_common = bytes.size();
    } else {
        const Line& first = m_lines[m_firstAscii];
        const qsizetype shared = commonFolded(
            first.bytes, std::min<qsizetype>(first.length, m_common), bytes.data(), bytes.size());
        if (shared < m_common) {
            m_common = shared;
            m_keyedFrom = line;
        }
    }
    m_words.push_back(keyOf(m_lines.back()));
    added();
}

void ListSorter::addText(QString text)
{
    m_lines.push_back(Line{nullptr, quint32(m_texts.size()), true});
    m_texts.push_back(std::move(text));
    m_words.push_back(0);
    added();
}

void ListSorter::added()
{
    if (m_sorted && m_lines.size() > 1)
        m_sorted = compare(m_lines[m_lines.size() - 2], m_lines.back(), 0) <= 0;
}

QString ListSorter::textOf(const Line& line) const
{
    return line.isText ? m_texts[line.length] : QString::fromLatin1(line.bytes, line.length);
}

int ListSorter::compare(const Line& a, const Line& b, qsizetype from) const
{
    if (!a.isText && !b.isText) {
        // As QString's comparison ignoring case folds A to Z: folded bytes, then the shorter
        // first.
        const qsizetype shorter = std::min(a.length, b.length);
        if (from < shorter) {
            const qsizetype i = from + commonFolded(a.bytes + from, a.length - from, b.bytes + from,
                                                    b.length - from);
            if (i < shorter) {
                const uchar x = uchar(folded(a.bytes[i]));
                const uchar y = uchar(folded(b.bytes[i]));
                return x < y ? -1 : 1;
            }
        }
        return a.length == b.length ? 0 : a.length < b.length ? -1 : 1;
    }
    return QString::compare(textOf(a), textOf(b), Qt::CaseInsensitive);
}

std::vector<int> ListSorter::order()
{
    const size_t n = m_lines.size();
    const qsizetype common = std::max<qsizetype>(m_common, 0);
    const bool allAscii = m_texts.empty();
    if (!allAscii || n > NumberMask) {
        std::vector<int> order(n);
        // Lines of other characters compare as text: a sort by comparisons, with a total order
        // (equal lines by their number) so that the unstable sort gives the stable order.
        for (size_t i = 0; i < n; ++i)
            order[i] = int(i);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const Line& x = m_lines[size_t(a)];
            const Line& y = m_lines[size_t(b)];
            const int c = compare(x, y, !x.isText && !y.isText ? common : 0);
            return c != 0 ? c < 0 : a < b;
        });
        return order;
    }
    // Each line's key (the eight folded bytes after the shared start, zeros past its end);
    // lines keyed before the shared start last shrank are keyed again.
    std::vector<quint64>& words = m_words;
    for (size_t i = 0; i < std::min(m_keyedFrom, n); ++i)
        words[i] = keyOf(m_lines[i]);
    // The keys packed to the bits in which any two differ, their first 40 above the line's
    // number: one word a line, in place of its key.
    quint64 differ = 0;
    for (const quint64 w : words)
        differ |= w ^ words.front();
    const KeyPacker packer(differ);
    const int width = std::min(packer.width(), PackedBits);
    const int dropped = packer.width() - width;
    // Sorted by those bits in digits of up to 11, last to first, each a stable pass that
    // counts; all digits counted as the words are made.
    constexpr int DigitBits = 11;
    constexpr size_t Buckets = size_t(1) << DigitBits;
    const int passes = (width + DigitBits - 1) / DigitBits;
    const int digitBits = passes > 0 ? (width + passes - 1) / passes : 0;
    const quint64 digitMask = (quint64(1) << digitBits) - 1;
    std::vector<quint32> start(size_t(passes) * Buckets);
    for (size_t i = 0; i < n; ++i) {
        const quint64 w = packer.pack(words[i]) >> dropped << NumberBits | i;
        words[i] = w;
        for (int p = 0; p < passes; ++p)
            ++start[size_t(p) * Buckets + ((w >> (NumberBits + p * digitBits)) & digitMask)];
    }
    if (passes > 0) {
        std::vector<quint64> other(n);
        for (int p = 0; p < passes; ++p) {
            quint32* counts = start.data() + size_t(p) * Buckets;
            quint32 sum = 0;
            for (size_t b = 0; b < Buckets; ++b)
                sum += std::exchange(counts[b], sum);
            const int at = NumberBits + p * digitBits;
            for (const quint64 w : words)
                other[counts[(w >> at) & digitMask]++] = w;
            words.swap(other);
        }
    }
    // Lines of equal bits, still in number order, by the rest of their keys and lines.
    for (size_t from = 0; from < n;) {
        size_t to = from + 1;
        while (to < n && (words[to] >> NumberBits) == (words[from] >> NumberBits))
            ++to;
        if (to - from > 1)
            orderTies(words.data() + from, words.data() + to, dropped == 0, common);
        from = to;
    }
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = int(words[i] & NumberMask);
    return order;
}

void ListSorter::orderTies(quint64* from, quint64* to, bool keysWhole, qsizetype common) const
{
    // With every bit of the keys in the words, tied keys are equal.
    const auto less = [&](quint64 a, quint64 b) {
        const Line& x = m_lines[size_t(a & NumberMask)];
        const Line& y = m_lines[size_t(b & NumberMask)];
        if (!keysWhole) {
            const quint64 kx = keyOf(x);
            const quint64 ky = keyOf(y);
            if (kx != ky)
                return kx < ky;
        }
        return compare(x, y, common + KeyBytes) < 0;
    };
    if (to - from <= 16) {
        // Stable as the passes were: a line passes only those it sorts before.
        for (quint64* i = from + 1; i < to; ++i) {
            const quint64 w = *i;
            quint64* j = i;
            for (; j > from && less(w, j[-1]); --j)
                *j = j[-1];
            *j = w;
        }
        return;
    }
    // Many alike: equal lines by their number, so that the unstable sort gives the stable order.
    std::sort(from, to, [&](quint64 a, quint64 b) {
        if (less(a, b))
            return true;
        return !less(b, a) && (a & NumberMask) < (b & NumberMask);
    });
}

} // namespace karven
