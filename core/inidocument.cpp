#include "inidocument.h"

#include "inisyntax.h"

#include <QCoreApplication>
#include <QSet>
#include <cstring>
#include <limits>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct IniDocumentText
{
    Q_DECLARE_TR_FUNCTIONS(karven::IniDocument)
};

using namespace inisyntax;

bool containsLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// The buffer's decoding, for the syntax rules.
auto decoderOf(const TextBuffer& buffer)
{
    return [&buffer](QByteArrayView bytes) { return buffer.decode(bytes); };
}

// The first occurrence of each case-folded key of a section, in open addressing: eight bytes
// a slot, at most half the slots in use, the first 32 slots made at once (a section of a few
// keys then takes one allocation).
class FoldedKeySet
{
public:
    // Finds the line of a key equal to the one at probe; same(lineStart) tells equality.
    template <typename Same> qsizetype find(quint32 hash, Same&& same) const
    {
        if (m_slots.empty())
            return -1;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.line == 0)
                return -1;
            if (slot.hash == hash && same(qsizetype(slot.line - 1)))
                return qsizetype(slot.line - 1);
        }
    }
    void insert(quint32 hash, qsizetype lineStart)
    {
        if ((m_count + 1) * 2 > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        size_t i = hash & mask;
        while (m_slots[i].line != 0)
            i = (i + 1) & mask;
        m_slots[i] = Slot{quint32(lineStart + 1), hash};
        ++m_count;
    }

private:
    struct Slot
    {
        quint32 line = 0; // line start + 1; 0 is a free slot
        quint32 hash = 0;
    };

    void grow()
    {
        std::vector<Slot> slots(std::max<size_t>(32, m_slots.size() * 2));
        const size_t mask = slots.size() - 1;
        for (const Slot& slot : m_slots) {
            if (slot.line == 0)
                continue;
            size_t i = slot.hash & mask;
            while (slots[i].line != 0)
                i = (i + 1) & mask;
            slots[i] = slot;
        }
        m_slots.swap(slots);
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

// Walks the key lines from first to end and calls f(line, text, eq) on the first line of each
// name only, recording it in seen; letter case and surrounding blanks do not count.
template <typename F>
void forEachFirstKey(const TextBuffer& buffer, qsizetype first, qsizetype end, FoldedKeySet& seen,
                     F&& f)
{
    const auto decode = decoderOf(buffer);
    auto rawKeyAt = [&](qsizetype lineStart) {
        const QByteArrayView line = buffer.lineText(buffer.lineAt(lineStart));
        return line.first(keyEquals(line));
    };
    for (qsizetype start = first; start < end;) {
        const TextBuffer::Line line = buffer.lineAt(start);
        start = line.end();
        const QByteArrayView text = buffer.lineText(line);
        const qsizetype eq = keyEquals(text);
        if (eq < 0)
            continue;
        const QByteArrayView raw = text.first(eq);
        if (isBlankKey(raw, decode))
            continue;
        const quint32 hash = hashOfRaw(raw, decode);
        const bool repeated = seen.find(hash, [&](qsizetype other) {
            return sameName(raw, rawKeyAt(other), decode);
        }) >= 0;
        if (repeated)
            continue;
        seen.insert(hash, line.start);
        f(line, text, eq);
    }
}

} // namespace

Status checkSectionName(const QString& section)
{
    if (section.trimmed().isEmpty())
        return Status::failure(IniDocumentText::tr("A section name cannot be blank"));
    if (containsLineBreak(section))
        return Status::failure(IniDocumentText::tr("A name or value cannot hold a line break"));
    if (section.contains(u']'))
        return Status::failure(
            IniDocumentText::tr("A section name cannot hold \"]\": %1").arg(section));
    return Status::success();
}

Status checkKeyName(const QString& key)
{
    const QString trimmed = key.trimmed();
    if (trimmed.isEmpty())
        return Status::failure(IniDocumentText::tr("A key cannot be blank"));
    if (containsLineBreak(key))
        return Status::failure(IniDocumentText::tr("A name or value cannot hold a line break"));
    if (trimmed.startsWith(u'[') || trimmed.startsWith(u';'))
        return Status::failure(
            IniDocumentText::tr("A key cannot begin with \"[\" or \";\": %1").arg(key));
    if (key.contains(u'='))
        return Status::failure(IniDocumentText::tr("A key cannot hold \"=\": %1").arg(key));
    return Status::success();
}

Status checkValue(const QString& value)
{
    if (containsLineBreak(value))
        return Status::failure(IniDocumentText::tr("A name or value cannot hold a line break"));
    return Status::success();
}

struct IniDocument::Index
{
    // Header lines are found as far as a lookup needs them: the first section of a large
    // file is read without a walk over the whole file.
    bool headersBuilt = false;
    qsizetype headersScanned = -1; // where the search for the next header goes on
    std::vector<quint32> headers;  // offsets of header lines
    // From the third lookup of a section on, the first section of each name, case-folded.
    bool namesBuilt = false;
    int lookups = 0;
    FoldedKeySet names;
    struct Keys
    {
        bool built = false;
        FoldedKeySet set;
        // The last key looked up and where it was found (-1: nowhere): a change reads the
        // key, then writes it, and that needs no index.
        QString lastKey;
        qsizetype lastLine = -1;
        qsizetype lastEquals = -1;
    };
    std::map<qsizetype, Keys> keys; // by section number
};

IniDocument::IniDocument() : m_index(std::make_unique<Index>()) {}

IniDocument::IniDocument(TextBuffer buffer, QString path)
    : m_path(std::move(path)), m_buffer(std::move(buffer)), m_index(std::make_unique<Index>())
{
}

IniDocument::IniDocument(IniDocument&&) noexcept = default;
IniDocument& IniDocument::operator=(IniDocument&&) noexcept = default;
IniDocument::~IniDocument() = default;

Status IniDocument::load(const QString& path, IniDocument& out)
{
    out = IniDocument();
    out.m_path = path;
    return TextBuffer::load(path, out.m_buffer);
}

bool IniDocument::isCurrent() const
{
    const FileStamp& mine = stamp();
    const FileStamp now = statFile(m_path);
    if (!(now == mine))
        return false;
    if (!mine.exists || !mine.isCloseToLastChange())
        return true;
    if (m_confirmedAt) {
        FileStamp confirmed = mine;
        confirmed.takenAt = *m_confirmedAt;
        if (!confirmed.isCloseToLastChange())
            return true;
    }
    // The times cannot tell a change made in the same tick: compare the bytes once.
    QByteArray bytes;
    FileStamp read;
    if (!readFileWhole(m_path, bytes, &read) || !(read == mine) || bytes != m_buffer.data())
        return false;
    m_confirmedAt = read.takenAt;
    return true;
}

bool IniDocument::findMoreHeaders(qsizetype until) const
{
    Index& index = *m_index;
    if (index.headersBuilt)
        return false;
    const QByteArrayView text = m_buffer.text();
    const char* p = text.data();
    const qsizetype n = text.size();
    const qsizetype base = m_buffer.firstLineStart();
    if (index.headersScanned < 0)
        index.headersScanned = base;
    // A header's first non-blank character is "[": find each "[" and look back to the line's
    // start, which is cheap because most "[" are preceded by a non-blank character.
    qsizetype i = index.headersScanned;
    while (i < n && qsizetype(index.headers.size()) < until) {
        const void* hit = std::memchr(p + i, '[', size_t(n - i));
        if (!hit) {
            i = n;
            break;
        }
        const qsizetype at = static_cast<const char*>(hit) - p;
        qsizetype start = at;
        while (start > base && isBlankChar(p[start - 1]))
            --start;
        if (start == base || p[start - 1] == '\n' || p[start - 1] == '\r') {
            index.headers.push_back(quint32(start));
            i = findLineBreak(p, at + 1, n);
        } else {
            i = at + 1;
        }
    }
    index.headersScanned = i;
    if (i >= n)
        index.headersBuilt = true;
    return true;
}

const std::vector<quint32>& IniDocument::headers() const
{
    findMoreHeaders(std::numeric_limits<qsizetype>::max());
    return m_index->headers;
}

qsizetype IniDocument::sectionCount() const
{
    return qsizetype(headers().size());
}

QByteArrayView IniDocument::headerName(qsizetype number) const
{
    return headerNameOf(m_buffer.lineText(m_buffer.lineAt(m_index->headers[size_t(number)])));
}

std::optional<qsizetype> IniDocument::sectionNumberOf(const QString& section) const
{
    Index& index = *m_index;
    const Wanted wanted(section);
    if (index.lookups++ < 2) {
        // The first lookups walk the headers only as far as the section: the first section at
        // a load, the one key a change reads and writes.
        for (qsizetype s = 0;; ++s) {
            if (s >= qsizetype(index.headers.size()) && !findMoreHeaders(s + 1))
                return std::nullopt;
            if (s >= qsizetype(index.headers.size()))
                return std::nullopt;
            if (nameMatches(headerName(s), wanted, decoderOf(m_buffer)))
                return s;
        }
    }
    if (!index.namesBuilt) {
        // Later lookups go through an index of the names: a section switch in a file of
        // 100,000 sections costs what it costs in one of ten.
        index.namesBuilt = true;
        const std::vector<quint32>& starts = headers();
        for (size_t s = 0; s < starts.size(); ++s) {
            const QByteArrayView raw = headerName(qsizetype(s));
            const quint32 hash = hashOfRaw(raw, decoderOf(m_buffer));
            if (index.names.find(hash, [&](qsizetype other) {
                    return sameName(raw, headerName(other), decoderOf(m_buffer));
                }) < 0)
                index.names.insert(hash, qsizetype(s));
        }
    }
    const qsizetype found = index.names.find(wanted.hash, [&](qsizetype number) {
        return nameMatches(headerName(number), wanted, decoderOf(m_buffer));
    });
    if (found < 0)
        return std::nullopt;
    return found;
}

IniDocument::SectionRange IniDocument::rangeOf(qsizetype number) const
{
    findMoreHeaders(number + 2); // the next header ends the section
    const std::vector<quint32>& starts = m_index->headers;
    const qsizetype end = size_t(number + 1) < starts.size() ? qsizetype(starts[size_t(number + 1)])
                                                             : m_buffer.text().size();
    return SectionRange{qsizetype(starts[size_t(number)]), end};
}

std::optional<IniDocument::SectionRange> IniDocument::findSection(const QString& section) const
{
    const std::optional<qsizetype> s = sectionNumberOf(section);
    if (!s)
        return std::nullopt;
    return rangeOf(*s);
}

std::optional<IniDocument::KeyLine>
IniDocument::findKey(qsizetype sectionNumber, const SectionRange& range, const QString& key) const
{
    const Wanted wanted(key);
    if (wanted.text.isEmpty())
        return std::nullopt;
    const qsizetype first = m_buffer.lineAt(range.header).end();
    Index::Keys& keys = m_index->keys[sectionNumber];
    auto keyAt = [&](qsizetype lineStart, qsizetype* eq) {
        const QByteArrayView line = m_buffer.lineText(m_buffer.lineAt(lineStart));
        *eq = keyEquals(line);
        return *eq < 0 ? QByteArrayView() : line.first(*eq);
    };

    if (!keys.lastKey.isNull() && keys.lastKey.compare(wanted.text, Qt::CaseInsensitive) == 0) {
        if (keys.lastLine < 0)
            return std::nullopt;
        return KeyLine{keys.lastLine, keys.lastEquals};
    }
    auto remember = [&](std::optional<KeyLine> found) {
        keys.lastKey = wanted.text;
        keys.lastLine = found ? found->lineStart : -1;
        keys.lastEquals = found ? found->equals : -1;
        return found;
    };
    const bool firstLookup = keys.lastKey.isNull();
    if (!keys.built && !firstLookup) {
        // A second key of the section: index the section's keys once, first occurrences only.
        keys.built = true;
        forEachFirstKey(m_buffer, first, range.end, keys.set,
                        [](const TextBuffer::Line&, QByteArrayView, qsizetype) {});
    }
    if (keys.built) {
        const qsizetype at = keys.set.find(wanted.hash, [&](qsizetype lineStart) {
            qsizetype e = 0;
            return nameMatches(keyAt(lineStart, &e), wanted, decoderOf(m_buffer));
        });
        if (at < 0)
            return remember(std::nullopt);
        qsizetype eq = 0;
        keyAt(at, &eq);
        return remember(KeyLine{at, eq});
    }
    for (qsizetype start = first; start < range.end;) {
        const TextBuffer::Line line = m_buffer.lineAt(start);
        start = line.end();
        const QByteArrayView text = m_buffer.lineText(line);
        const qsizetype eq = keyEquals(text);
        if (eq >= 0 && nameMatches(text.first(eq), wanted, decoderOf(m_buffer)))
            return remember(KeyLine{line.start, eq});
    }
    return remember(std::nullopt);
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const std::optional<qsizetype> s = sectionNumberOf(section);
    if (!s)
        return std::nullopt;
    const std::optional<KeyLine> k = findKey(*s, rangeOf(*s), key);
    if (!k)
        return std::nullopt;
    const QByteArrayView line = m_buffer.lineText(m_buffer.lineAt(k->lineStart));
    return valueOf(line, k->equals, decoderOf(m_buffer));
}

QString IniDocument::readString(const QString& section, const QString& key,
                                const QString& defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

QString IniDocument::readPath(const QString& section, const QString& key,
                              const QString& defaultValue) const
{
    const std::optional<QString> text = value(section, key);
    if (!text)
        return defaultValue;
    // Latin-1 text holds one character per byte: toLatin1() gives the file's bytes back.
    return m_buffer.encoding() == TextEncoding::Latin1 ? textFromArgument(text->toLatin1()) : *text;
}

bool IniDocument::hasSection(const QString& section) const
{
    return sectionNumberOf(section).has_value();
}

bool IniDocument::forEachKey(
    const QString& section,
    const std::function<void(const QString& key, const QString& value)>& f) const
{
    const std::optional<SectionRange> range = findSection(section);
    if (!range)
        return false;
    FoldedKeySet seen;
    forEachFirstKey(m_buffer, m_buffer.lineAt(range->header).end(), range->end, seen,
                    [&](const TextBuffer::Line&, QByteArrayView text, qsizetype eq) {
                        f(keyOf(text, eq, decoderOf(m_buffer)),
                          valueOf(text, eq, decoderOf(m_buffer)));
                    });
    return true;
}

bool IniDocument::forEachKeyLine(
    const QString& section,
    const std::function<void(qsizetype lineStart, bool emptyValue)>& f) const
{
    const std::optional<SectionRange> range = findSection(section);
    if (!range)
        return false;
    FoldedKeySet seen;
    forEachFirstKey(m_buffer, m_buffer.lineAt(range->header).end(), range->end, seen,
                    [&](const TextBuffer::Line& line, QByteArrayView text, qsizetype eq) {
                        f(line.start, isEmptyValue(text.sliced(eq + 1), decoderOf(m_buffer)));
                    });
    return true;
}

KeyValue IniDocument::keyValueAt(qsizetype lineStart) const
{
    const QByteArrayView text = m_buffer.lineText(m_buffer.lineAt(lineStart));
    const qsizetype eq = keyEquals(text);
    if (eq < 0)
        return KeyValue{};
    return KeyValue{keyOf(text, eq, decoderOf(m_buffer)), valueOf(text, eq, decoderOf(m_buffer))};
}

QString IniDocument::valueTextAt(qsizetype lineStart) const
{
    const QByteArrayView text = m_buffer.lineText(m_buffer.lineAt(lineStart));
    const qsizetype eq = keyEquals(text);
    return eq < 0 ? QString() : m_buffer.decode(text.sliced(eq + 1)).trimmed();
}

QStringList IniDocument::sectionNames() const
{
    QStringList names;
    QSet<QString> seen;
    const qsizetype count = sectionCount();
    for (qsizetype s = 0; s < count; ++s) {
        const QString name = m_buffer.decode(headerName(s)).trimmed();
        if (!seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            names.append(name);
        }
    }
    return names;
}

QList<KeyValue> IniDocument::readSection(const QString& section) const
{
    QList<KeyValue> result;
    forEachKey(section, [&](const QString& key, const QString& value) {
        result.append(KeyValue{key, value});
    });
    return result;
}

SectionScan IniDocument::scan() const
{
    return scanSections(m_buffer);
}

Status IniDocument::writeSplice(const QString& section, const QString& key, const QString& value,
                                Splice& out) const
{
    out = Splice();
    if (!m_buffer.isWritableEncoding())
        return Status::failure(m_buffer.readOnlyReason());
    // A key of blanks only makes the section, as an empty one does.
    const bool noKey = key.trimmed().isEmpty();
    if (Status s = checkSectionName(section); !s)
        return s;
    if (!noKey) {
        if (containsLineBreak(key))
            return Status::failure(IniDocumentText::tr("A name or value cannot hold a line break"));
        // A key beginning with ";" makes a comment line: allowed, it changes no structure.
        if (key.trimmed().startsWith(u'['))
            return Status::failure(
                IniDocumentText::tr("A key cannot begin with \"[\" or \";\": %1").arg(key));
        if (key.contains(u'='))
            return Status::failure(IniDocumentText::tr("A key cannot hold \"=\": %1").arg(key));
    }
    if (Status s = checkValue(value); !s)
        return s;
    QString why;
    for (const QString* text : {&section, &key, &value}) {
        if (!m_buffer.canEncode(*text, &why))
            return Status::failure(why);
    }

    const QByteArrayView text = m_buffer.text();
    const QByteArray fileBreak = m_buffer.lineBreak();
    // An inserted line takes the break of the line it follows: a lone CR before a line that
    // begins with LF would merge with it into one CRLF, and a blank line would be lost.
    auto breakAfter = [&](const TextBuffer::Line& line) {
        return line.breakLength > 0
                   ? text.sliced(line.start + line.length, line.breakLength).toByteArray()
                   : fileBreak;
    };
    auto lastLine = [&]() -> std::optional<TextBuffer::Line> {
        if (text.size() <= m_buffer.firstLineStart())
            return std::nullopt;
        // The start of the last line: after the last break that is not the file's end.
        qsizetype end = text.size();
        if (text.back() == '\n' || text.back() == '\r') {
            --end;
            if (text[end] == '\n' && end > m_buffer.firstLineStart() && text[end - 1] == '\r')
                --end;
        }
        qsizetype start = end;
        while (start > m_buffer.firstLineStart() && text[start - 1] != '\n' &&
               text[start - 1] != '\r')
            --start;
        return m_buffer.lineAt(start);
    };

    const std::optional<qsizetype> number = sectionNumberOf(section);
    if (!number) {
        const std::optional<TextBuffer::Line> last = lastLine();
        const QByteArray eol = last ? breakAfter(*last) : fileBreak;
        QByteArray insert;
        if (last && last->breakLength == 0)
            insert += eol;
        insert += '[' + m_buffer.encode(section) + ']' + eol;
        if (!noKey)
            insert += m_buffer.encode(key) + '=' + m_buffer.encode(value) + eol;
        out = Splice{text.size(), text.size(), insert};
        return Status::success();
    }
    if (noKey)
        return Status::success();
    const SectionRange range = rangeOf(*number);
    if (const std::optional<KeyLine> k = findKey(*number, range, key)) {
        const TextBuffer::Line line = m_buffer.lineAt(k->lineStart);
        out = Splice{line.start + k->equals + 1, line.start + line.length, m_buffer.encode(value)};
        return Status::success();
    }
    // A note (a key beginning with ";") is a comment to the key rules, but one written again
    // takes the place of the one there, as a key's line would: a section added twice keeps one
    // ";Section ... Created by" line.
    if (key.trimmed().startsWith(u';')) {
        const QString wanted = key.trimmed();
        for (qsizetype start = m_buffer.lineAt(range.header).end(); start < range.end;) {
            const TextBuffer::Line line = m_buffer.lineAt(start);
            start = line.end();
            const QByteArrayView raw = m_buffer.lineText(line);
            const qsizetype equals = raw.indexOf('=');
            if (equals > 0 &&
                m_buffer.decode(raw.first(equals)).trimmed().compare(wanted, Qt::CaseInsensitive) ==
                    0) {
                out = Splice{line.start + equals + 1, line.start + line.length,
                             m_buffer.encode(value)};
                return Status::success();
            }
        }
    }
    // After the section's last non-blank line (the header when there is none).
    TextBuffer::Line after = m_buffer.lineAt(range.header);
    for (qsizetype start = after.end(); start < range.end;) {
        const TextBuffer::Line line = m_buffer.lineAt(start);
        start = line.end();
        if (!isBlankLine(m_buffer.lineText(line)))
            after = line;
    }
    const QByteArray eol = breakAfter(after);
    QByteArray insert;
    if (after.breakLength == 0)
        insert += eol;
    insert += m_buffer.encode(key) + '=' + m_buffer.encode(value) + eol;
    out = Splice{after.end(), after.end(), insert};
    return Status::success();
}

Status IniDocument::removeKeySplice(const QString& section, const QString& key, Splice& out) const
{
    out = Splice();
    if (!m_buffer.isWritableEncoding())
        return Status::failure(m_buffer.readOnlyReason());
    const std::optional<qsizetype> number = sectionNumberOf(section);
    if (!number)
        return Status::success();
    if (const std::optional<KeyLine> k = findKey(*number, rangeOf(*number), key)) {
        const TextBuffer::Line line = m_buffer.lineAt(k->lineStart);
        out = Splice{line.start, line.end(), QByteArray()};
    }
    return Status::success();
}

Status IniDocument::eraseSplice(const QString& section, Splice& out) const
{
    out = Splice();
    if (!m_buffer.isWritableEncoding())
        return Status::failure(m_buffer.readOnlyReason());
    if (const std::optional<SectionRange> range = findSection(section))
        out = Splice{range->header, range->end, QByteArray()};
    return Status::success();
}

Status IniDocumentCache::get(const QString& path, std::shared_ptr<const IniDocument>& out)
{
    if (m_kept && m_kept->path() == path && (m_trusted || m_kept->isCurrent())) {
        out = m_kept;
        return Status::success();
    }
    m_kept.reset();
    out.reset();
    auto document = std::make_shared<IniDocument>();
    ++m_parses;
    if (Status loaded = IniDocument::load(path, *document); !loaded)
        return loaded;
    m_kept = document;
    out = m_kept;
    return Status::success();
}

void IniDocumentCache::adopt(std::shared_ptr<const IniDocument> written)
{
    m_kept = std::move(written);
}

} // namespace karven
