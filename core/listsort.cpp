#include "listsort.h"

#include <algorithm>
#include <limits>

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

} // namespace

void ListSorter::reserve(qsizetype lines)
{
    m_lines.reserve(size_t(lines));
    m_heads.reserve(size_t(lines * HeadSize));
}

void ListSorter::addAscii(QByteArrayView bytes)
{
    m_lines.push_back(Line{bytes.data(), quint32(bytes.size()), false});
    const qsizetype n = std::min(bytes.size(), HeadSize);
    for (qsizetype i = 0; i < n; ++i)
        m_heads.push_back(folded(bytes[i]));
    m_heads.resize(m_heads.size() + size_t(HeadSize - n), 0);
    if (m_sorted && m_lines.size() > 1)
        m_sorted = compare(m_lines[m_lines.size() - 2], m_lines.back(), 0) <= 0;
}

void ListSorter::addText(QString text)
{
    m_lines.push_back(Line{nullptr, quint32(m_texts.size()), true});
    m_texts.push_back(std::move(text));
    m_heads.resize(m_heads.size() + size_t(HeadSize), 0);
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

std::vector<int> ListSorter::order() const
{
    // The ASCII lines' common start needs no comparing: keys begin after it. Found in the
    // heads, and in the lines only where the heads are alike all through.
    qsizetype common = std::numeric_limits<qsizetype>::max();
    size_t first = m_lines.size();
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.isText)
            continue;
        if (first == m_lines.size())
            first = i;
        const qsizetype inHead =
            std::min({qsizetype(line.length), qsizetype(m_lines[first].length), HeadSize});
        const qsizetype alike = commonFolded(headOf(first), inHead, headOf(i), inHead);
        common = std::min(common, alike == HeadSize
                                      ? commonFolded(m_lines[first].bytes, m_lines[first].length,
                                                     line.bytes, line.length)
                                      : alike);
    }
    if (first == m_lines.size())
        common = 0;
    struct Entry
    {
        quint64 key; // the folded bytes [common, common + 8), big-endian, zeros past the end
        int line;
    };
    std::vector<Entry> entries(m_lines.size());
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        quint64 key = 0;
        for (qsizetype k = 0; k < 8; ++k) {
            const qsizetype at = common + k;
            const uchar byte = line.isText || at >= qsizetype(line.length) ? 0
                               : at < HeadSize                             ? uchar(headOf(i)[at])
                                               : uchar(folded(line.bytes[at]));
            key = key << 8 | byte;
        }
        entries[i] = Entry{key, int(i)};
    }
    const bool allAscii =
        std::none_of(m_lines.begin(), m_lines.end(), [](const Line& line) { return line.isText; });
    if (allAscii) {
        // Keys sorted by their bytes, last to first, each a stable pass that counts (a pass
        // over a byte all keys share is left out); then the lines whose keys tie by their
        // other bytes, each run kept stable.
        std::vector<Entry> other(entries.size());
        quint64 differ = 0;
        for (const Entry& e : entries)
            differ |= e.key ^ entries.front().key;
        for (int shift = 0; shift < 64; shift += 8) {
            if (((differ >> shift) & 0xff) == 0)
                continue;
            size_t at[257] = {};
            for (const Entry& e : entries)
                ++at[((e.key >> shift) & 0xff) + 1];
            for (int b = 0; b < 256; ++b)
                at[b + 1] += at[b];
            for (const Entry& e : entries)
                other[at[(e.key >> shift) & 0xff]++] = e;
            entries.swap(other);
        }
        for (size_t from = 0; from < entries.size();) {
            size_t to = from + 1;
            while (to < entries.size() && entries[to].key == entries[from].key)
                ++to;
            if (to - from > 1) {
                std::stable_sort(entries.begin() + qsizetype(from), entries.begin() + qsizetype(to),
                                 [&](const Entry& a, const Entry& b) {
                                     return compare(m_lines[size_t(a.line)],
                                                    m_lines[size_t(b.line)], common) < 0;
                                 });
            }
            from = to;
        }
    } else {
        // A total order (equal lines by their number), so the unstable sort gives the stable
        // order.
        std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            const Line& x = m_lines[size_t(a.line)];
            const Line& y = m_lines[size_t(b.line)];
            const bool ascii = !x.isText && !y.isText;
            if (ascii && a.key != b.key)
                return a.key < b.key;
            const int c = compare(x, y, ascii ? common : 0);
            return c != 0 ? c < 0 : a.line < b.line;
        });
    }
    std::vector<int> order(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].line;
    return order;
}

} // namespace karven
