#include "documentlines.h"

namespace karven {

namespace {

bool isAscii(QByteArrayView text)
{
    for (const char c : text) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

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

} // namespace

SectionLines::SectionLines(const TextBuffer& text)
    : m_latin1(text.encoding() == TextEncoding::Latin1)
{
}

void SectionLines::addLine(const TextBuffer& text, const TextBuffer::Line& line, ScanCounts& counts)
{
    const QByteArrayView bytes = text.lineText(line);
    if (!countScanLine(counts, bytes))
        return;
    m_bytes.append(bytes);
    m_ends.push_back(quint32(m_bytes.size()));
}

std::shared_ptr<SectionLines> SectionLines::scan(const TextBuffer& text, ScanCounts* counts)
{
    auto lines = std::make_shared<SectionLines>(text);
    ScanCounts own;
    ScanCounts& c = counts ? *counts : own;
    text.forEachLine([&](const TextBuffer::Line& line) { lines->addLine(text, line, c); });
    lines->m_bytes.squeeze();
    return lines;
}

QByteArrayView SectionLines::bytes(int i) const
{
    const quint32 from = i == 0 ? 0 : m_ends[size_t(i - 1)];
    return QByteArrayView(m_bytes).sliced(from, m_ends[size_t(i)] - from);
}

QString SectionLines::line(int i) const
{
    if (i < 0 || i >= count())
        return QString();
    return m_latin1 ? QString::fromLatin1(bytes(i)) : QString::fromUtf8(bytes(i));
}

bool SectionLines::lessThan(int a, int b) const
{
    const QByteArrayView x = bytes(a);
    const QByteArrayView y = bytes(b);
    if (isAscii(x) && isAscii(y))
        return asciiLessThan(x, y);
    return listLessThan(line(a), line(b));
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
    m_document->forEachKeyLine(section, [this](qsizetype lineStart, bool emptyValue) {
        // A key with an empty value has no line in the list.
        if (!emptyValue)
            m_lines.push_back(quint32(lineStart));
    });
}

QString SectionKeys::line(int i) const
{
    if (i < 0 || i >= count())
        return QString();
    const KeyValue kv = m_document->keyValueAt(m_lines[size_t(i)]);
    return kv.key + u'=' + kv.value;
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

} // namespace karven
