#pragma once

#include "fileio.h"
#include "sectionscan.h"
#include "status.h"
#include "textbuffer.h"

#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace karven {

struct KeyValue
{
    QString key;
    QString value;
    friend bool operator==(const KeyValue&, const KeyValue&) = default;
};

// Checks of names and values that would change a file's structure, for callers to run on what
// a user typed before anything is logged or written. Each failure is the reason, for a message.
// A section name: not blank, no "]", no line break.
Status checkSectionName(const QString& section);
// A key: not blank; not starting with "[" (a header) or ";" (a comment), blanks before
// them counted out; no "=" and no line break.
Status checkKeyName(const QString& key);
// A value: no line break.
Status checkValue(const QString& value);

// One INI file parsed once: its bytes, its sections, and the positions of the keys of the
// sections asked about, found by the rules of ProfileFile (see profilefile.h). Built from a file
// (load) or from bytes a write has just put on disk; never reads the file again by itself.
//
// What is kept is small beside the file: the bytes (one buffer of the file's size), four bytes
// per section header, and for a section in which more than one key is looked up, a case-folded
// key index of eight bytes a slot (built at the lookup of the second key, then kept). Lines are
// found by scanning when needed, not indexed. The indexes are built lazily inside const calls: an
// object is for one thread at a time.
//
// Keep it while isCurrent() says the file on disk is still the one parsed; IniDocumentCache
// does that for a caller.
class IniDocument
{
public:
    IniDocument();
    // The bytes as a file holds them; path may be empty for bytes that are no file.
    explicit IniDocument(TextBuffer buffer, QString path = QString());
    IniDocument(IniDocument&&) noexcept;
    IniDocument& operator=(IniDocument&&) noexcept;
    ~IniDocument();

    // Reads and parses the file; a missing file is an empty document with exists() false.
    // Failures carry the reason only (readFileWhole's refusals included).
    static Status load(const QString& path, IniDocument& out);

    const QString& path() const { return m_path; }
    const TextBuffer& buffer() const { return m_buffer; }
    bool exists() const { return m_buffer.exists(); }
    const FileStamp& stamp() const { return m_buffer.stamp(); }

    // True while the file at path() is the one parsed: same device, inode, size, modification
    // and change times. A stamp taken so soon after the file's last change that a further change
    // could carry the same times is confirmed once by comparing the bytes (no parse), then
    // trusted.
    bool isCurrent() const;

    // Reads by the rules of ProfileFile.
    std::optional<QString> value(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // A value that names a file or a program: its bytes as textFromArgument gives them, so
    // that bytes of a Latin-1 file that are not UTF-8 are never read as other characters of a
    // name (such a path is refused where it is used).
    QString readPath(const QString& section, const QString& key, const QString& defaultValue) const;
    bool hasSection(const QString& section) const;
    // The section's keys in file order, each once with its first value (empty values too).
    QList<KeyValue> readSection(const QString& section) const;
    // The same one key at a time, for sections too large to list at once; false when the
    // section is missing.
    bool forEachKey(const QString& section,
                    const std::function<void(const QString& key, const QString& value)>& f) const;
    // The same without making the strings: the start of each key's first line (see
    // keyValueAt) and whether its value is empty, for a list that shows a large section.
    bool forEachKeyLine(const QString& section,
                        const std::function<void(qsizetype lineStart, bool emptyValue)>& f) const;
    // The key and value of a key line, read as readSection reads them.
    KeyValue keyValueAt(qsizetype lineStart) const;
    // The value of a key line as the line holds it, blanks around it taken off but quotes
    // kept: written as a value, it reads back as keyValueAt reads this one.
    QString valueTextAt(qsizetype lineStart) const;
    // The names of the sections in file order, each name once (its first section, the one
    // the reads find), blanks around it taken off.
    QStringList sectionNames() const;
    // The load scan of the same bytes (section lines and line counts), without a second read.
    SectionScan scan() const;
    qsizetype sectionCount() const;

    // The change a write or an erase makes: text()[from, to) becomes insert. Nothing changes
    // in the document. A refused write gives the reason: a name or value that would change
    // the file's structure (see ProfileFile), a character the file's encoding cannot hold, a
    // file that is only read (UTF-16, UTF-32). An empty key with any value only makes sure the
    // section exists; a key beginning with ";" writes a comment line (as a new section's note).
    struct Splice
    {
        qsizetype from = 0;
        qsizetype to = 0;
        QByteArray insert;
        bool isNoChange() const { return from == to && insert.isEmpty(); }
    };
    Status writeSplice(const QString& section, const QString& key, const QString& value,
                       Splice& out) const;
    // A missing section gives a splice that changes nothing.
    Status eraseSplice(const QString& section, Splice& out) const;
    // Takes the key's line out whole, its break included: the line its value is read from
    // (the first of the key in the first of the section). A missing key gives a splice that
    // changes nothing.
    Status removeKeySplice(const QString& section, const QString& key, Splice& out) const;

private:
    struct Index;
    struct SectionRange
    {
        qsizetype header; // offset of the header line
        qsizetype end;    // offset of the next header line, or the end of the text
    };
    struct KeyLine
    {
        qsizetype lineStart;
        qsizetype equals; // offset of the "=" within the line
    };

    const std::vector<quint32>& headers() const;
    // Finds header lines until there are `until` of them or none is left; false when all
    // were found before.
    bool findMoreHeaders(qsizetype until) const;
    // The raw name of a header found already.
    QByteArrayView headerName(qsizetype number) const;
    std::optional<SectionRange> findSection(const QString& section) const;
    std::optional<KeyLine> findKey(qsizetype sectionNumber, const SectionRange& range,
                                   const QString& key) const;
    std::optional<qsizetype> sectionNumberOf(const QString& section) const;
    SectionRange rangeOf(qsizetype sectionNumber) const;

    QString m_path;
    TextBuffer m_buffer;
    std::unique_ptr<Index> m_index;
    mutable std::optional<qint64> m_confirmedAt; // when a close stamp was confirmed
};

// Keeps the parsed file of one path for a caller that reads it again and again (the editor's
// lists): get() parses only when the file on disk changed, and after one of the caller's own
// writes adopt() takes the document built from the bytes written. A different path is never
// served the kept file's data.
class IniDocumentCache
{
public:
    // The document of path, parsed anew when the kept one is of another path or no longer
    // current. On failure the kept document is dropped and out is left empty.
    Status get(const QString& path, std::shared_ptr<const IniDocument>& out);
    // After a write of the caller's own (ProfileEdit::commit): keeps its result.
    void adopt(std::shared_ptr<const IniDocument> written);
    void clear() { m_kept.reset(); }
    // While trusted, get() serves the kept document of its path without a look at the disk:
    // for a loop that reads the file at every step while nothing else runs, which looks once
    // and then trusts what it saw until it lets other things run.
    void setTrusted(bool trusted) { m_trusted = trusted; }
    // How many times get() has parsed a file: for tests.
    qint64 parses() const { return m_parses; }

private:
    std::shared_ptr<const IniDocument> m_kept;
    qint64 m_parses = 0;
    bool m_trusted = false;
};

} // namespace karven
