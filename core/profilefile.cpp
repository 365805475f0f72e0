#include "profilefile.h"

#include "apppaths.h"
#include "fileio.h"
#include "textbuffer.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace karven {

namespace {

bool isBlankChar(char c)
{
    return c == ' ' || c == '\t';
}

qsizetype firstNonBlank(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlankChar(text[i]))
        ++i;
    return i;
}

bool isBlankLine(QByteArrayView text)
{
    return firstNonBlank(text) == text.size();
}

QString unquoted(QString value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

bool containsLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// The structure of one file as far as one call needs it.
class Parsed
{
public:
    explicit Parsed(const QString& path) { m_status = TextBuffer::load(path, m_buffer); }
    explicit Parsed(TextBuffer buffer) : m_buffer(std::move(buffer)) {}

    const TextBuffer& buffer() const { return m_buffer; }
    const Status& status() const { return m_status; }

    // Is line i a section header? If so, its trimmed name.
    bool header(qsizetype i, QString* name) const
    {
        const QByteArrayView text = m_buffer.lineText(i);
        const qsizetype open = firstNonBlank(text);
        if (open >= text.size() || text[open] != '[')
            return false;
        if (name) {
            QByteArrayView rest = text.sliced(open + 1);
            const qsizetype close = rest.indexOf(']');
            if (close >= 0)
                rest = rest.first(close);
            *name = m_buffer.decode(rest).trimmed();
        }
        return true;
    }

    // The line range [first, end) of the first section with that name; first is the header.
    bool findSection(const QString& section, qsizetype* first, qsizetype* end) const
    {
        const QString wanted = section.trimmed();
        QString name;
        for (qsizetype i = 0; i < m_buffer.lineCount(); ++i) {
            if (header(i, &name) && name.compare(wanted, Qt::CaseInsensitive) == 0) {
                *first = i;
                *end = nextHeader(i + 1);
                return true;
            }
        }
        return false;
    }

    qsizetype nextHeader(qsizetype from) const
    {
        for (qsizetype i = from; i < m_buffer.lineCount(); ++i) {
            if (header(i, nullptr))
                return i;
        }
        return m_buffer.lineCount();
    }

    // Line i as a key line: the offset of its "=" within the line, or -1.
    qsizetype keyLine(qsizetype i, QString* key) const
    {
        const QByteArrayView text = m_buffer.lineText(i);
        const qsizetype start = firstNonBlank(text);
        if (start >= text.size() || text[start] == ';')
            return -1;
        const qsizetype eq = text.indexOf('=');
        if (eq < 0)
            return -1;
        *key = m_buffer.decode(text.first(eq)).trimmed();
        return key->isEmpty() ? -1 : eq;
    }

    QString valueAfter(qsizetype i, qsizetype eq) const
    {
        return unquoted(m_buffer.decode(m_buffer.lineText(i).sliced(eq + 1)).trimmed());
    }

    // Finds the key in the section's line range; returns its line and "=" offset.
    bool findKey(qsizetype first, qsizetype end, const QString& key, qsizetype* lineOut,
                 qsizetype* eqOut) const
    {
        const QString wanted = key.trimmed();
        QString name;
        for (qsizetype i = first + 1; i < end; ++i) {
            const qsizetype eq = keyLine(i, &name);
            if (eq >= 0 && name.compare(wanted, Qt::CaseInsensitive) == 0) {
                *lineOut = i;
                *eqOut = eq;
                return true;
            }
        }
        return false;
    }

private:
    TextBuffer m_buffer;
    Status m_status = Status::success();
};

QByteArray spliced(const QByteArray& data, qsizetype from, qsizetype to, const QByteArray& insert)
{
    QByteArray out;
    out.reserve(data.size() - (to - from) + insert.size());
    out.append(data.constData(), from);
    out.append(insert);
    out.append(data.constData() + to, data.size() - to);
    return out;
}

} // namespace

ProfileFile::ProfileFile(QString fileName)
    : m_fileName(std::move(fileName)), m_path(resolveProfilePath(m_fileName))
{
}

QString ProfileFile::readString(const QString& section, const QString& key,
                                const QString& defaultValue) const
{
    const Parsed parsed(m_path);
    qsizetype first = 0, end = 0, line = 0, eq = 0;
    if (!parsed.findSection(section, &first, &end) || !parsed.findKey(first, end, key, &line, &eq))
        return defaultValue;
    return parsed.valueAfter(line, eq);
}

int ProfileFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const QString text = readString(section, key, QString()).trimmed();
    bool ok = false;
    int value = 0;
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool ProfileFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QList<KeyValue> ProfileFile::readSection(const QString& section) const
{
    QList<KeyValue> result;
    const Parsed parsed(m_path);
    qsizetype first = 0, end = 0;
    if (!parsed.findSection(section, &first, &end))
        return result;
    QSet<QString> seen;
    QString key;
    for (qsizetype i = first + 1; i < end; ++i) {
        const qsizetype eq = parsed.keyLine(i, &key);
        if (eq < 0)
            continue;
        const QString folded = key.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        result.append(KeyValue{key, parsed.valueAfter(i, eq)});
    }
    return result;
}

bool ProfileFile::hasSection(const QString& section) const
{
    const Parsed parsed(m_path);
    qsizetype first = 0, end = 0;
    return parsed.findSection(section, &first, &end);
}

namespace {

// The file's bytes after writing one key; false when the write is refused.
bool applyWrite(const Parsed& parsed, const QString& section, const QString& key,
                const QString& value, QByteArray* out)
{
    // A line break would let a value start a section of its own; a section needs a name.
    if (containsLineBreak(section) || containsLineBreak(key) || containsLineBreak(value) ||
        section.trimmed().isEmpty())
        return false;
    const TextBuffer& buffer = parsed.buffer();
    const QByteArray& data = buffer.data();
    const QByteArray eol = buffer.lineBreak();
    const QByteArray keyLine = buffer.encode(key) + '=' + buffer.encode(value) + eol;
    const bool noKey = key.trimmed().isEmpty(); // only makes the section

    qsizetype first = 0, end = 0;
    if (!parsed.findSection(section, &first, &end)) {
        *out = data;
        if (!buffer.endsWithLineBreak())
            *out += eol;
        *out += '[' + buffer.encode(section) + ']' + eol;
        if (!noKey)
            *out += keyLine;
        return true;
    }
    qsizetype line = 0, eq = 0;
    if (noKey) {
        *out = data;
    } else if (parsed.findKey(first, end, key, &line, &eq)) {
        const TextBuffer::Line& l = buffer.line(line);
        *out = spliced(data, l.start + eq + 1, l.start + l.length, buffer.encode(value));
    } else {
        qsizetype last = end - 1;
        while (last > first && isBlankLine(buffer.lineText(last)))
            --last;
        const TextBuffer::Line& l = buffer.line(last);
        *out = spliced(data, l.end(), l.end(), l.breakLength == 0 ? eol + keyLine : keyLine);
    }
    return true;
}

} // namespace

Status ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    return writeStrings({Write{section, key, value}});
}

Status ProfileFile::writeStrings(const QList<Write>& writes)
{
    if (m_path.isEmpty())
        return writeFailure();
    Parsed parsed(m_path);
    if (!parsed.status())
        return writeFailure();
    const bool existed = parsed.buffer().exists();
    const QByteArray before = parsed.buffer().data();
    QByteArray out = before;
    for (const Write& w : writes) {
        if (!applyWrite(parsed, w.section, w.key, w.value, &out))
            return writeFailure();
        parsed = Parsed(TextBuffer(out));
    }
    if (existed && out == before)
        return Status::success();
    if (!writeFileAtomically(m_path, out))
        return writeFailure();
    return Status::success();
}

Status ProfileFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

Status ProfileFile::writeBool(const QString& section, const QString& key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

Status ProfileFile::eraseSection(const QString& section)
{
    if (m_path.isEmpty())
        return writeFailure();
    const Parsed parsed(m_path);
    if (!parsed.status())
        return writeFailure();
    qsizetype first = 0, end = 0;
    if (!parsed.findSection(section, &first, &end))
        return Status::success();
    const TextBuffer& buffer = parsed.buffer();
    const qsizetype from = buffer.line(first).start;
    const qsizetype to = end < buffer.lineCount() ? buffer.line(end).start : buffer.data().size();
    if (!writeFileAtomically(m_path, spliced(buffer.data(), from, to, QByteArray())))
        return writeFailure();
    return Status::success();
}

Status ProfileFile::writeFailure() const
{
    return Status::failure(QStringLiteral("Unable to write to %1").arg(m_fileName));
}

QString resolveProfilePath(const QString& fileName)
{
    if (fileName.isEmpty())
        return QString();
    if (!fileName.contains(u'/'))
        return settingsFolder() + u'/' + fileName;
    return fileName;
}

} // namespace karven
