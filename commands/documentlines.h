#pragma once

#include "core/inidocument.h"
#include "core/sectionscan.h"
#include "liststate.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace karven {

// The section lines of a file as the load scan finds them (first character "["), kept as
// their bytes one after another: a file of many short sections costs the bytes of its headers
// and four bytes a section, not a string each. Lines are decoded when shown.
class SectionLines : public LineSource
{
public:
    explicit SectionLines(const TextBuffer& text);

    // Counts one line of the text and keeps it when it is a section line.
    void addLine(const TextBuffer& text, const TextBuffer::Line& line, ScanCounts& counts);
    // The scan of the whole text.
    static std::shared_ptr<SectionLines> scan(const TextBuffer& text, ScanCounts* counts = nullptr);

    int count() const override { return int(m_ends.size()); }
    QString line(int i) const override;
    // Lines of ASCII characters are compared as bytes.
    bool lessThan(int a, int b) const override;
    // The first lines, for the section table.
    QStringList first(int n) const;

private:
    QByteArrayView bytes(int i) const;

    QByteArray m_bytes;
    std::vector<quint32> m_ends;
    bool m_latin1 = false;
};

// The keys of one section that have a value, as the parameter list shows them ("key=value"),
// read from the file's document when shown: a section of 300,000 keys costs four bytes a key.
class SectionKeys : public LineSource
{
public:
    SectionKeys(std::shared_ptr<const IniDocument> document, const QString& section);

    int count() const override { return int(m_lines.size()); }
    QString line(int i) const override;
    bool lessThan(int a, int b) const override;

private:
    std::shared_ptr<const IniDocument> m_document;
    std::vector<quint32> m_lines; // starts of the keys' lines in the document's text
};

} // namespace karven
