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

void ListSorter::addAscii(QByteArrayView bytes)
{
    m_lines.push_back(Line{bytes.data(), quint32(bytes.size()), false});
}

void ListSorter::addText(QString text)
{
    m_lines.push_back(Line{nullptr, quint32(m_texts.size()), true});
    m_texts.push_back(std::move(text));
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

bool ListSorter::isSorted() const
{
    for (size_t i = 1; i < m_lines.size(); ++i) {
        if (compare(m_lines[i], m_lines[i - 1], 0) < 0)
            return false;
    }
    return true;
}

std::vector<int> ListSorter::order() const
{
    // The ASCII lines' common start needs no comparing: keys begin after it.
    qsizetype common = std::numeric_limits<qsizetype>::max();
    const Line* first = nullptr;
    for (const Line& line : m_lines) {
        if (line.isText)
            continue;
        if (!first)
            first = &line;
        common =
            std::min(common, commonFolded(first->bytes, first->length, line.bytes, line.length));
    }
    if (!first)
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
            key = key << 8 |
                  (!line.isText && at < qsizetype(line.length) ? uchar(folded(line.bytes[at])) : 0);
        }
        entries[i] = Entry{key, int(i)};
    }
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
    std::vector<int> order(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].line;
    return order;
}

} // namespace karven
