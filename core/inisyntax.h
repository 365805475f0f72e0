#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>
#include <cstring>

// How the bytes of an INI file read as headers, keys and values, by the rules of ProfileFile
// (see profilefile.h): one place for the parsed document (IniDocument) and the reads that
// stream a file (inistream.h). A text is decoded only where it is not ASCII: decode is the
// file's decoding, called for such texts alone.
namespace karven::inisyntax {

inline bool isBlankChar(char c)
{
    return c == ' ' || c == '\t';
}

// As QString::trimmed() counts spaces among ASCII characters.
inline bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline qsizetype firstNonBlank(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlankChar(text[i]))
        ++i;
    return i;
}

inline bool isBlankLine(QByteArrayView text)
{
    return firstNonBlank(text) == text.size();
}

// Both inline: every key of a walk asks them of the same few bytes, several times over.
inline bool isAscii(QByteArrayView text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080u)
            return false;
    }
    for (; p < end; ++p) {
        if (uchar(*p) >= 0x80)
            return false;
    }
    return true;
}

inline QByteArrayView asciiTrimmed(QByteArrayView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isAsciiSpace(text[from]))
        ++from;
    while (to > from && isAsciiSpace(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

inline char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// A value as read: one outer pair of matching quotes taken off.
QString unquoted(QString value);

// A header line: its first non-blank character is "[".
inline bool isHeaderLine(QByteArrayView line)
{
    const qsizetype at = firstNonBlank(line);
    return at < line.size() && line[at] == '[';
}

// The raw name of a header line: after its first "[" up to the first "]" or the line's end.
QByteArrayView headerNameOf(QByteArrayView headerLine);

// Line of text as a key line: the offset of its "=" within the line, or -1. The key is
// line.first(eq), blanks around it not counting, and not empty.
qsizetype keyEquals(QByteArrayView line);

// FNV-1a over case-folded UTF-16 units, so an ASCII name hashes alike as bytes or as text.
class FoldedHash
{
public:
    void add(char16_t unit) { m_hash = (m_hash ^ unit) * 16777619u; }
    quint32 value() const { return m_hash; }

private:
    quint32 m_hash = 2166136261u;
};

quint32 hashOfText(const QString& trimmed);

// A name being looked for, prepared once for comparisons with many raw names.
struct Wanted
{
    explicit Wanted(const QString& name);

    QString text;
    bool ascii = true;
    QVarLengthArray<char, 64> lower; // a name of the usual length needs no allocation
    quint32 hash = 0;
};

// Does a raw name (bytes of the file, blanks around it included) match? Letter case and
// surrounding blanks do not count, as in QString::compare(Qt::CaseInsensitive) of the
// trimmed texts; ASCII names are compared as bytes.
template <typename Decode>
bool nameMatches(QByteArrayView raw, const Wanted& wanted, const Decode& decode)
{
    if (wanted.ascii && isAscii(raw)) {
        const QByteArrayView t = asciiTrimmed(raw);
        if (t.size() != wanted.lower.size())
            return false;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (asciiLower(t[i]) != wanted.lower[i])
                return false;
        }
        return true;
    }
    return decode(raw).trimmed().compare(wanted.text, Qt::CaseInsensitive) == 0;
}

// Two raw names alike by nameMatches' rule.
template <typename Decode> bool sameName(QByteArrayView a, QByteArrayView b, const Decode& decode)
{
    if (isAscii(a) && isAscii(b)) {
        const QByteArrayView x = asciiTrimmed(a);
        const QByteArrayView y = asciiTrimmed(b);
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (asciiLower(x[i]) != asciiLower(y[i]))
                return false;
        }
        return true;
    }
    return nameMatches(b, Wanted(decode(a)), decode);
}

// The hash of a raw name as Wanted computes it for the same name.
template <typename Decode> quint32 hashOfRaw(QByteArrayView raw, const Decode& decode)
{
    if (isAscii(raw)) {
        FoldedHash h;
        for (char c : asciiTrimmed(raw))
            h.add(char16_t(asciiLower(c)));
        return h.value();
    }
    return hashOfText(decode(raw).trimmed());
}

// A raw key that names no key: blanks only, as bytes or as text.
template <typename Decode> bool isBlankKey(QByteArrayView raw, const Decode& decode)
{
    return isAscii(raw) ? asciiTrimmed(raw).isEmpty() : decode(raw).trimmed().isEmpty();
}

// The key and value of a key line whose "=" is at eq, as they read.
template <typename Decode> QString keyOf(QByteArrayView line, qsizetype eq, const Decode& decode)
{
    return decode(line.first(eq)).trimmed();
}
template <typename Decode> QString valueOf(QByteArrayView line, qsizetype eq, const Decode& decode)
{
    return unquoted(decode(line.sliced(eq + 1)).trimmed());
}

// Whether a raw value reads as empty (blanks, or a pair of quotes around nothing).
template <typename Decode> bool isEmptyValue(QByteArrayView value, const Decode& decode)
{
    if (isAscii(value)) {
        const QByteArrayView t = asciiTrimmed(value);
        return t.isEmpty() || (t.size() == 2 && (t[0] == '"' || t[0] == '\'') && t[1] == t[0]);
    }
    return unquoted(decode(value).trimmed()).isEmpty();
}

} // namespace karven::inisyntax
