#include "documentlines.h"

#include "core/inisyntax.h"
#include "core/listsort.h"
#include "core/textfill.h"

#include <algorithm>
#include <cstring>

namespace karven {

namespace {

using inisyntax::isAscii;

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// listLessThan of two ASCII texts: QString's comparison ignoring case folds A to Z alike.
bool asciiLessThan(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char x = asciiLower(a[i]);
        const char y = asciiLower(b[i]);
        if (x != y)
            return uchar(x) < uchar(y);
    }
    return a.size() < b.size();
}

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A key line that reads as it stands: ASCII, no blanks around the key or the value, no quotes
// around the value. Its bytes are then the line the list shows.
bool readsAsItStands(QByteArrayView line)
{
    if (line.isEmpty() || !isAscii(line) || isBlank(line.front()) || isBlank(line.back()))
        return false;
    const qsizetype eq = line.indexOf('=');
    if (eq <= 0 || isBlank(line[eq - 1]))
        return false;
    const QByteArrayView value = line.sliced(eq + 1);
    if (value.isEmpty() || isBlank(value.front()))
        return false;
    return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
             value.back() == value.front());
}

// How many bytes a and b have alike from their starts, at most n: block by block first.
qsizetype commonHead(QByteArrayView a, QByteArrayView b, qsizetype n)
{
    constexpr qsizetype Block = 4096;
    qsizetype i = 0;
    while (i + Block <= n && std::memcmp(a.data() + i, b.data() + i, Block) == 0)
        i += Block;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// The same from their ends.
qsizetype commonTail(QByteArrayView a, QByteArrayView b, qsizetype n)
{
    constexpr qsizetype Block = 4096;
    const char* endA = a.data() + a.size();
    const char* endB = b.data() + b.size();
    qsizetype i = 0;
    while (i + Block <= n && std::memcmp(endA - i - Block, endB - i - Block, Block) == 0)
        i += Block;
    while (i < n && endA[-1 - i] == endB[-1 - i])
        ++i;
    return i;
}

// Where two texts differ: the bytes between their common start and their common end.
struct ChangedBytes
{
    ChangedBytes(QByteArrayView before, QByteArrayView after)
    {
        const qsizetype shorter = std::min(before.size(), after.size());
        head = commonHead(before, after, shorter);
        const qsizetype tail = commonTail(before, after, shorter - head);
        end = before.size() - tail;
        delta = after.size() - before.size();
        inserted = after.sliced(head, after.size() - tail - head);
    }

    // Where an offset in before stands after the change; one within the change stays.
    quint32 moved(quint32 offset) const
    {
        return qsizetype(offset) < head ? offset : quint32(offset + delta);
    }

    qsizetype head = 0;      // alike up to here
    qsizetype end = 0;       // the end of the changed bytes, in before
    qsizetype delta = 0;     // after's size less before's
    QByteArrayView inserted; // what after has in their place
};

} // namespace

SectionLines::SectionLines(std::shared_ptr<const IniDocument> document)
    : m_document(std::move(document))
{
}

void SectionLines::addLine(const TextBuffer::Line& line, ScanCounts& counts)
{
    const TextBuffer& text = m_document->buffer();
    const QByteArrayView bytes = text.lineText(line);
    if (!countScanLine(counts, bytes))
        return;
    // Sorted so far? Told now, while the lines are at hand, instead of by a second walk.
    if (m_sorted && !m_starts.empty()) {
        const bool ascii = isAscii(bytes) && isAscii(m_last);
        m_sorted = ascii ? !asciiLessThan(bytes, m_last)
                         : !listLessThan(text.decode(bytes), text.decode(m_last));
    }
    m_last = bytes;
    m_starts.push_back(quint32(line.start));
}

std::shared_ptr<SectionLines> SectionLines::scan(std::shared_ptr<const IniDocument> document,
                                                 ScanCounts* counts)
{
    auto lines = std::make_shared<SectionLines>(std::move(document));
    ScanCounts own;
    ScanCounts& c = counts ? *counts : own;
    const TextBuffer& text = lines->m_document->buffer();
    text.forEachLine([&](const TextBuffer::Line& line) { lines->addLine(line, c); });
    return lines;
}

std::shared_ptr<SectionLines>
SectionLines::rebasedOnto(std::shared_ptr<const IniDocument> written) const
{
    const QByteArrayView before = m_document->buffer().text();
    const QByteArrayView after = written->buffer().text();
    const ChangedBytes change(before, after);
    // A section line was made or changed: only a scan can tell.
    if (change.inserted.contains('['))
        return nullptr;
    auto lines = std::make_shared<SectionLines>(std::move(written));
    lines->m_sorted = m_sorted;
    lines->m_starts.reserve(m_starts.size());
    for (const quint32 start : m_starts) {
        if (qsizetype(start) >= change.head && qsizetype(start) < change.end)
            return nullptr; // a section line was changed
        lines->m_starts.push_back(change.moved(start));
    }
    return lines;
}

QByteArrayView SectionLines::bytes(int i) const
{
    const TextBuffer& text = m_document->buffer();
    return text.lineText(text.lineAt(m_starts[size_t(i)]));
}

QString SectionLines::line(int i) const
{
    if (i < 0 || i >= count())
        return QString();
    // A section's step asks for its line more than once (the walk, the header, the hint).
    if (i != m_madeLine) {
        m_made = m_document->buffer().decode(bytes(i));
        m_madeLine = i;
    }
    return m_made;
}

bool SectionLines::lessThan(int a, int b) const
{
    const QByteArrayView x = bytes(a);
    const QByteArrayView y = bytes(b);
    if (isAscii(x) && isAscii(y))
        return asciiLessThan(x, y);
    return listLessThan(line(a), line(b));
}

std::vector<int> SectionLines::sortedOrder() const
{
    const TextBuffer& text = m_document->buffer();
    ListSorter sorter;
    sorter.reserve(count());
    for (const quint32 start : m_starts) {
        const QByteArrayView line = text.lineText(text.lineAt(start));
        if (isAscii(line))
            sorter.addAscii(line);
        else
            sorter.addText(text.decode(line));
    }
    return sorter.isSorted() ? std::vector<int>() : sorter.order();
}

QStringList SectionLines::first(int n) const
{
    QStringList result;
    for (int i = 0; i < n && i < count(); ++i)
        result.append(line(i));
    return result;
}

SectionKeys::SectionKeys(std::shared_ptr<const IniDocument> document, const QString& section)
    : m_document(std::move(document))
{
    m_lines.reserve(16); // most sections: one allocation
    m_document->forEachKeyLine(section, [this](qsizetype lineStart, bool emptyValue) {
        // A key with an empty value has no line in the list.
        if (!emptyValue)
            m_lines.push_back(quint32(lineStart));
    });
}

SectionKeys::SectionKeys(std::shared_ptr<const IniDocument> document)
    : m_document(std::move(document))
{
}

std::shared_ptr<SectionKeys> SectionKeys::rebasedOnto(std::shared_ptr<const IniDocument> written,
                                                      int* changedLine, bool* removed) const
{
    *changedLine = -1;
    *removed = false;
    const TextBuffer& beforeText = m_document->buffer();
    const QByteArrayView before = beforeText.text();
    const QByteArrayView after = written->buffer().text();
    const ChangedBytes change(before, after);
    // A value holds no line break: bytes with one add a line, even right after a last line
    // that has no break of its own.
    if (change.inserted.contains('\n') || change.inserted.contains('\r'))
        return nullptr;
    // The change must lie after the "=" of one listed line and within it: a new value.
    auto changed = std::find_if(m_lines.cbegin(), m_lines.cend(), [&](quint32 start) {
        const TextBuffer::Line line = beforeText.lineAt(start);
        return qsizetype(start) <= change.head && change.end <= line.start + line.length;
    });
    if (changed == m_lines.cend())
        return nullptr;
    const TextBuffer::Line line = beforeText.lineAt(*changed);
    const qsizetype eq = beforeText.lineText(line).indexOf('=');
    if (eq < 0 || line.start + eq >= change.head)
        return nullptr;
    *changedLine = int(changed - m_lines.cbegin());
    auto keys = std::shared_ptr<SectionKeys>(new SectionKeys(std::move(written)));
    keys->m_lines.reserve(m_lines.size());
    for (auto it = m_lines.cbegin(); it != m_lines.cend(); ++it) {
        if (it == changed) {
            // A key left with an empty value has no line in the list.
            if (keys->m_document->keyValueAt(*it).value.isEmpty()) {
                *removed = true;
                continue;
            }
            keys->m_lines.push_back(*it);
        } else {
            keys->m_lines.push_back(change.moved(*it));
        }
    }
    return keys;
}

QString SectionKeys::line(int i) const
{
    if (i < 0 || i >= count())
        return QString();
    // A walk through the list asks for the same line more than once in a row.
    if (i == m_madeLine)
        return m_made;
    const TextBuffer& text = m_document->buffer();
    const QByteArrayView bytes = text.lineText(text.lineAt(m_lines[size_t(i)]));
    if (readsAsItStands(bytes)) {
        setAsciiText(m_made, bytes);
    } else {
        const KeyValue kv = m_document->keyValueAt(m_lines[size_t(i)]);
        m_made = kv.key + u'=' + kv.value;
    }
    m_madeLine = i;
    return m_made;
}

bool SectionKeys::lessThan(int a, int b) const
{
    const TextBuffer& text = m_document->buffer();
    const QByteArrayView x = text.lineText(text.lineAt(m_lines[size_t(a)]));
    const QByteArrayView y = text.lineText(text.lineAt(m_lines[size_t(b)]));
    if (readsAsItStands(x) && readsAsItStands(y))
        return asciiLessThan(x, y);
    return listLessThan(line(a), line(b));
}

std::vector<int> SectionKeys::sortedOrder() const
{
    const TextBuffer& text = m_document->buffer();
    ListSorter sorter;
    sorter.reserve(count());
    for (int i = 0; i < count(); ++i) {
        const QByteArrayView bytes = text.lineText(text.lineAt(m_lines[size_t(i)]));
        // A line that reads as it stands is the text the list shows.
        if (readsAsItStands(bytes))
            sorter.addAscii(bytes);
        else
            sorter.addText(line(i));
    }
    return sorter.isSorted() ? std::vector<int>() : sorter.order();
}

} // namespace karven
