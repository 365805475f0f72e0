#pragma once

#include "status.h"
#include "textbuffer.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace karven {

// Line counts of a load scan. Wide counters: real files pass 32767 lines.
struct ScanCounts
{
    qint64 parameters = 0;
    qint64 sections = 0;
    qint64 blanks = 0;
    qint64 comments = 0;
    friend bool operator==(const ScanCounts&, const ScanCounts&) = default;
};

// The load scan classifies each line by its first character: "[" a section line, an empty
// line a blank, ";" a comment, anything else a parameter line (so "[" after blanks is a
// parameter line). Section lines are kept exactly as read.
struct SectionScan
{
    QStringList sectionLines;
    ScanCounts counts;

    // Classifies and counts one line of the text; a scan is this for every line in turn,
    // which lets a long load report its progress between lines.
    void addLine(const TextBuffer& text, const TextBuffer::Line& line);
};

// Counts one line of text by the scan's rule (above); true for a section line, which the
// caller keeps as it likes.
bool countScanLine(ScanCounts& counts, QByteArrayView text);

// Reads the file as text. A missing file gives an empty scan and success; a file that
// cannot be read gives its error text.
Status scanSections(const QString& path, SectionScan& out);
SectionScan scanSections(const TextBuffer& text);
// The same scan, handing each section line over as it is found instead of keeping them all.
ScanCounts scanSections(const TextBuffer& text,
                        const std::function<void(QByteArrayView line)>& onSectionLine);

// The section header lines of the last scan, in file order, in slots numbered from 1.
// Slots are never cleared, so a shorter file leaves higher slots from an earlier scan;
// sections past the last slot are listed elsewhere but not stored here.
class SectionTable
{
public:
    static constexpr int Slots = 100;

    void store(qint64 slot, const QString& line);
    QString slot(qint64 slot) const;
    // Stores the lines in slots 1 onwards.
    void fill(const QStringList& lines);

private:
    std::array<QString, Slots> m_slots;
};

// The section name of a section list entry: the text after its first "[" up to its first
// "]" (or the end of the line). It is the name under which ProfileFile finds the section.
QString sectionNameOfLine(const QString& line);

// The key of a parameter list entry "key=value": the text before the first "=".
QString keyOfEntry(const QString& entry);
// The value of a parameter list entry: the text after the first "=".
QString valueOfEntry(const QString& entry);

struct KeyValue;

// A section's entries as the parameter list shows them (and karven-ini prints them):
// "key=value" for each key with a non-empty value, in file order.
QStringList sectionValueLines(const QList<KeyValue>& values);

// The order of sorted lists: ascending, letter case ignored.
bool listLessThan(const QString& a, const QString& b);

} // namespace karven
