#include "inisyntax.h"

namespace karven::inisyntax {

QString unquoted(QString value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

QByteArrayView headerNameOf(QByteArrayView headerLine)
{
    const QByteArrayView rest = headerLine.sliced(firstNonBlank(headerLine) + 1);
    const qsizetype close = rest.indexOf(']');
    return close >= 0 ? rest.first(close) : rest;
}

qsizetype keyEquals(QByteArrayView line)
{
    const qsizetype start = firstNonBlank(line);
    if (start >= line.size() || line[start] == ';')
        return -1;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return -1;
    const QByteArrayView key = line.first(eq);
    // A key of blanks only is no key; one that trims to nothing as text is none either.
    if (isAscii(key) ? asciiTrimmed(key).isEmpty() : false)
        return -1;
    return eq;
}

quint32 hashOfText(const QString& trimmed)
{
    FoldedHash h;
    for (QChar c : trimmed.toCaseFolded())
        h.add(c.unicode());
    return h.value();
}

Wanted::Wanted(const QString& name) : text(name.trimmed())
{
    // Read through a const view: text shares the name's characters, and a detach would copy
    // them at every lookup.
    const QStringView chars(text);
    for (QChar c : chars) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        // As hashOfText hashes it, without a folded copy: an ASCII name folds to its lower case.
        lower.resize(text.size());
        char* out = lower.data();
        FoldedHash h;
        for (QChar c : chars) {
            *out = asciiLower(char(c.unicode()));
            h.add(char16_t(*out++));
        }
        hash = h.value();
    } else {
        hash = hashOfText(text);
    }
}

} // namespace karven::inisyntax
