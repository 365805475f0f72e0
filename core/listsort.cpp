#include "listsort.h"

#include <algorithm>

namespace karven {

namespace {

char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// How many bytes two ASCII texts have alike from their starts, letter case ignored.
qsizetype commonFolded(const char* a, qsizetype m, const char* b, qsizetype n)
{
    const qsizetype shorter = std::min(m, n);
    qsizetype i = 0;
    while (i < shorter && folded(a[i]) == folded(b[i]))
        ++i;
    return i;
}

// A line's key and number in one word, sorted as one: the key's bytes above, the number below.
constexpr int NumberBits = 24;
constexpr int KeyBytes = (64 - NumberBits) / 8;
constexpr quint64 NumberMask = (quint64(1) << NumberBits) - 1;

// The folded bytes [from, from + n) of a line, big-endian, zeros past its end.
quint64 foldedBytes(const char* bytes, qsizetype length, qsizetype from, int n)
{
    quint64 key = 0;
    for (int k = 0; k < n; ++k) {
        const qsizetype at = from + k;
        key = key << 8 | (at < length ? uchar(folded(bytes[at])) : 0);
    }
    return key;
}

} // namespace

void ListSorter::reserve(qsizetype lines)
{
    m_lines.reserve(size_t(lines));
    m_words.reserve(size_t(lines));
    m_nextBytes.reserve(size_t(lines));
}

void ListSorter::keyLine(size_t line)
{
    const Line& l = m_lines[line];
    const qsizetype from = std::max<qsizetype>(m_common, 0);
    m_words[line] = foldedBytes(l.bytes, l.length, from, KeyBytes) << NumberBits | line;
    m_nextBytes[line] = quint32(foldedBytes(l.bytes, l.length, from + KeyBytes, 4));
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
    m_words.push_back(0);
    m_nextBytes.push_back(0);
    keyLine(line);
    added();
}

void ListSorter::addText(QString text)
{
    m_lines.push_back(Line{nullptr, quint32(m_texts.size()), true});
    m_texts.push_back(std::move(text));
    m_words.push_back(0);
    m_nextBytes.push_back(0);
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
        for (qsizetype i = from; i < shorter; ++i) {
            const char x = folded(a.bytes[i]);
            const char y = folded(b.bytes[i]);
            if (x != y)
                return uchar(x) < uchar(y) ? -1 : 1;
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
    // Each line's key (the folded bytes after the shared start, zeros past its end): its
    // first bytes with the line's number in one word, the next ones beside. Lines keyed
    // before the shared start last shrank are keyed again.
    for (size_t i = 0; i < std::min(m_keyedFrom, n); ++i)
        keyLine(i);
    // Sorted by the key's bytes, last to first, each a stable pass that counts (a pass over a
    // byte all keys share is left out); ties, still in number order, by the next bytes, then
    // by the rest of their lines.
    std::vector<quint64>& words = m_words;
    quint64 differ = 0;
    for (const quint64 w : words)
        differ |= (w ^ words.front()) >> NumberBits;
    std::vector<quint64> other(n);
    for (int shift = 0; shift < 8 * KeyBytes; shift += 8) {
        if (((differ >> shift) & 0xff) == 0)
            continue;
        const int at = NumberBits + shift;
        size_t start[257] = {};
        for (const quint64 w : words)
            ++start[((w >> at) & 0xff) + 1];
        for (int b = 0; b < 256; ++b)
            start[b + 1] += start[b];
        for (const quint64 w : words)
            other[start[(w >> at) & 0xff]++] = w;
        words.swap(other);
    }
    other = {};
    for (size_t from = 0; from < n;) {
        size_t to = from + 1;
        while (to < n && (words[to] >> NumberBits) == (words[from] >> NumberBits))
            ++to;
        if (to - from > 1) {
            std::stable_sort(words.begin() + qsizetype(from), words.begin() + qsizetype(to),
                             [&](quint64 a, quint64 b) {
                                 const size_t x = size_t(a & NumberMask);
                                 const size_t y = size_t(b & NumberMask);
                                 if (m_nextBytes[x] != m_nextBytes[y])
                                     return m_nextBytes[x] < m_nextBytes[y];
                                 return compare(m_lines[x], m_lines[y], common + KeyBytes + 4) < 0;
                             });
        }
        from = to;
    }
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = int(words[i] & NumberMask);
    return order;
}

} // namespace karven
