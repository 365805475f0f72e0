#pragma once

#include "core/inidocument.h"
#include "core/sectionscan.h"
#include "liststate.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace karven {

// The section lines of a file as the load scan finds them (first character "["), read from
// the file's document when shown: a file of many short sections costs four bytes a section,
// not a string each.
class SectionLines : public LineSource
{
public:
    explicit SectionLines(std::shared_ptr<const IniDocument> document);

    // Counts one line of the document's text and keeps it when it is a section line.
    void addLine(const TextBuffer::Line& line, ScanCounts& counts);
    // The scan of the whole document.
    static std::shared_ptr<SectionLines> scan(std::shared_ptr<const IniDocument> document,
                                              ScanCounts* counts = nullptr);
    // The same lines in the document that a write of one key made from this one (the bytes
    // before and after the changed ones the same, no section line among them), without a scan;
    // null when the documents differ otherwise.
    std::shared_ptr<SectionLines> rebasedOnto(std::shared_ptr<const IniDocument> written) const;

    const std::shared_ptr<const IniDocument>& document() const { return m_document; }
    int count() const override { return int(m_starts.size()); }
    QString line(int i) const override;
    // Lines of ASCII characters are compared as bytes.
    bool lessThan(int a, int b) const override;
    // Each line looked at once, not at every comparison (ListSorter).
    std::vector<int> sortedOrder() const override;
    // The first lines, for the section table.
    QStringList first(int n) const;
    // Whether the lines came in sorted order, as seen while they were added.
    bool knownSorted() const override { return m_sorted; }

private:
    QByteArrayView bytes(int i) const;

    std::shared_ptr<const IniDocument> m_document;
    std::vector<quint32> m_starts; // of the lines in the document's text
    bool m_sorted = true;
    QByteArrayView m_last;       // the line added last
    mutable int m_madeLine = -1; // the line made last, kept
    mutable QString m_made;
};

// The keys of one section that have a value, as the parameter list shows them ("key=value"),
// read from the file's document when shown: a section of 300,000 keys costs four bytes a key.
class SectionKeys : public LineSource
{
public:
    SectionKeys(std::shared_ptr<const IniDocument> document, const QString& section);

    // The same keys in the document that a write of one of their values made from this one
    // (a key given a new or an empty value), without a walk over the section; null after any
    // other change. changed gets the number of the key's line; removed tells whether it went
    // (a key left with an empty value is no longer listed).
    std::shared_ptr<SectionKeys> rebasedOnto(std::shared_ptr<const IniDocument> written,
                                             int* changed, bool* removed) const;

    const std::shared_ptr<const IniDocument>& document() const { return m_document; }
    int count() const override { return int(m_lines.size()); }
    QString line(int i) const override;
    bool lessThan(int a, int b) const override;
    std::vector<int> sortedOrder() const override;

private:
    explicit SectionKeys(std::shared_ptr<const IniDocument> document);

    std::shared_ptr<const IniDocument> m_document;
    std::vector<quint32> m_lines; // starts of the keys' lines in the document's text
    mutable int m_madeLine = -1;  // the line made last, kept
    mutable QString m_made;
};

} // namespace karven
