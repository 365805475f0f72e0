/*
 * Sorts the lines of a text into section, comment, blank and parameter lines, and takes list
 * entries apart. countScanLine() holds the single classification rule; one scan reaches it through
 * SectionScan::addLine() and the other calls it directly, so their counts agree. The section table
 * and the entry helpers work on strings alone and read no file.
 */
#include "sectionscan.h"

#include "inidocument.h"
#include "textbuffer.h"

namespace karven {

Status scanSections(const QString& path, SectionScan& out)
{
    // Cleared before loading, so a failed read leaves an empty scan and not the results of an
    // earlier one.
    out = SectionScan();
    TextBuffer buffer;
    if (Status status = TextBuffer::load(path, buffer); !status)
        return status;
    out = scanSections(buffer);
    return Status::success();
}

bool countScanLine(ScanCounts& counts, QByteArrayView text)
{
    // The empty test must come first, since front() needs at least one byte.
    if (text.isEmpty()) {
        ++counts.blanks;
    } else if (text.front() == '[') {
        ++counts.sections;
        return true;
    } else if (text.front() == ';') {
        ++counts.comments;
    } else {
        ++counts.parameters;
    }
    return false;
}

void SectionScan::addLine(const TextBuffer& buffer, const TextBuffer::Line& line)
{
    const QByteArrayView text = buffer.lineText(line);
    // Classification works on the raw bytes; only section lines pay for decoding.
    if (countScanLine(counts, text))
        sectionLines.append(buffer.decode(text));
}

ScanCounts scanSections(const TextBuffer& buffer,
                        const std::function<void(QByteArrayView line)>& onSectionLine)
{
    ScanCounts counts;
    buffer.forEachLine([&](const TextBuffer::Line& line) {
        const QByteArrayView text = buffer.lineText(line);
        // The callback gets the line's undecoded bytes and must decode them itself if it needs
        // text.
        if (countScanLine(counts, text))
            onSectionLine(text);
    });
    return counts;
}

SectionScan scanSections(const TextBuffer& buffer)
{
    SectionScan out;
    buffer.forEachLine([&](const TextBuffer::Line& line) { out.addLine(buffer, line); });
    return out;
}

void SectionTable::store(qint64 slot, const QString& line)
{
    // Slot 1 is index 0 and slot 100 is index 99. A slot outside that range is ignored here and
    // reads as an empty string in slot().
    if (slot >= 1 && slot <= Slots)
        m_slots[size_t(slot - 1)] = line;
}

QString SectionTable::slot(qint64 slot) const
{
    return slot >= 1 && slot <= Slots ? m_slots[size_t(slot - 1)] : QString();
}

void SectionTable::fill(const QStringList& lines)
{
    for (qsizetype i = 0; i < lines.size() && i < Slots; ++i)
        m_slots[size_t(i)] = lines[i];
}

QString sectionNameOfLine(const QString& line)
{
    const qsizetype open = line.indexOf(u'[');
    if (open < 0)
        return line;
    const qsizetype close = line.indexOf(u']', open + 1);
    // In "[Main] x" the brackets are at 0 and 5, so 5 - 0 - 1 = 4 characters remain: "Main". An
    // unclosed "[Main" gives the same name, and a line without "[" is returned whole.
    return close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1);
}

QString keyOfEntry(const QString& entry)
{
    // Only the first "=" splits, so "a=b=c" has the key "a" and the value "b=c". Without one, the
    // whole entry is the key and valueOfEntry() gives an empty string.
    const qsizetype eq = entry.indexOf(u'=');
    return eq < 0 ? entry : entry.left(eq);
}

QString valueOfEntry(const QString& entry)
{
    const qsizetype eq = entry.indexOf(u'=');
    return eq < 0 ? QString() : entry.mid(eq + 1);
}

QStringList sectionValueLines(const QList<KeyValue>& values)
{
    QStringList lines;
    for (const KeyValue& kv : values) {
        if (!kv.value.isEmpty())
            lines.append(kv.key + u'=' + kv.value);
    }
    return lines;
}

bool listLessThan(const QString& a, const QString& b)
{
    // Strictly less, as sorting requires: names differing only in case count as equal, and neither
    // goes before the other.
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace karven
