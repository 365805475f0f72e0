#include "sectionscan.h"

#include "textbuffer.h"

namespace karven {

Status scanSections(const QString& path, SectionScan& out)
{
    out = SectionScan();
    TextBuffer buffer;
    if (Status status = TextBuffer::load(path, buffer); !status)
        return status;
    out = scanSections(buffer);
    return Status::success();
}

ScanCounts scanSections(const TextBuffer& buffer,
                        const std::function<void(QByteArrayView line)>& onSectionLine)
{
    ScanCounts counts;
    buffer.forEachLine([&](const TextBuffer::Line& line) {
        const QByteArrayView text = buffer.lineText(line);
        if (text.isEmpty()) {
            ++counts.blanks;
        } else if (text.front() == '[') {
            ++counts.sections;
            onSectionLine(text);
        } else if (text.front() == ';') {
            ++counts.comments;
        } else {
            ++counts.parameters;
        }
    });
    return counts;
}

SectionScan scanSections(const TextBuffer& buffer)
{
    SectionScan out;
    out.counts = scanSections(
        buffer, [&](QByteArrayView line) { out.sectionLines.append(buffer.decode(line)); });
    return out;
}

void SectionTable::store(qint64 slot, const QString& line)
{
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
    return close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1);
}

QString keyOfEntry(const QString& entry)
{
    const qsizetype eq = entry.indexOf(u'=');
    return eq < 0 ? entry : entry.left(eq);
}

QString valueOfEntry(const QString& entry)
{
    const qsizetype eq = entry.indexOf(u'=');
    return eq < 0 ? QString() : entry.mid(eq + 1);
}

} // namespace karven
