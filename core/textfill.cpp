#include "textfill.h"

#include <cstring>
#include <initializer_list>

namespace karven {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Where text holds exactly `wanted` markers of one digit from 1 to 9 and no other "%"; false
// for any other text. A loop of its own: the texts are short.
bool findMarkers(const QString& text, qsizetype* at, int wanted)
{
    const QChar* t = text.constData();
    const qsizetype n = text.size();
    int found = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (t[i] != u'%')
            continue;
        if (found == wanted || i + 1 >= n || t[i + 1] < u'1' || t[i + 1] > u'9')
            return false;
        if (i + 2 < n && isDigit(t[i + 2]))
            return false;
        at[found++] = i;
    }
    return found == wanted;
}

// Room for size characters in target, its own ones when they are its alone.
QChar* sizedFor(QString& target, qsizetype size)
{
    if (!target.isDetached())
        target = QString(); // a copy of characters about to be overwritten would be waste
    target.resize(size);
    return target.data();
}

// The parts one after the other in target; a part may be some of target's own characters.
void joinInto(QString& target, std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    const auto own = quintptr(target.constData());
    const auto ownEnd = own + quintptr(target.capacity() + 1) * sizeof(QChar);
    bool overlaps = false;
    for (const QStringView part : parts) {
        size += part.size();
        const auto from = quintptr(part.data());
        overlaps =
            overlaps || (from < ownEnd && own < from + quintptr(part.size()) * sizeof(QChar));
    }
    if (overlaps) {
        QString made;
        joinInto(made, parts);
        target.swap(made);
        return;
    }
    QChar* out = sizedFor(target, size);
    for (const QStringView part : parts) {
        if (part.isEmpty())
            continue; // a null text has no characters to copy from
        std::memcpy(static_cast<void*>(out), part.data(), size_t(part.size()) * sizeof(QChar));
        out += part.size();
    }
}

} // namespace

void setWithArgs(QString& target, const QString& text, const QString& a)
{
    qsizetype at = 0;
    if (!findMarkers(text, &at, 1)) {
        target = text.arg(a);
        return;
    }
    const QStringView t(text);
    joinInto(target, {t.first(at), a, t.sliced(at + 2)});
}

void setWithArgs(QString& target, const QString& text, const QString& a, const QString& b)
{
    qsizetype at[2] = {0, 0};
    if (!findMarkers(text, at, 2) || text[at[0] + 1] == text[at[1] + 1]) {
        target = text.arg(a, b);
        return;
    }
    // The lower marker takes a, wherever it stands.
    const bool inOrder = text[at[0] + 1] < text[at[1] + 1];
    const QString& first = inOrder ? a : b;
    const QString& second = inOrder ? b : a;
    const QStringView t(text);
    joinInto(target, {t.first(at[0]), first, t.sliced(at[0] + 2, at[1] - at[0] - 2), second,
                      t.sliced(at[1] + 2)});
}

QString withArgs(const QString& text, const QString& a)
{
    QString result;
    setWithArgs(result, text, a);
    return result;
}

QString withArgs(const QString& text, const QString& a, const QString& b)
{
    QString result;
    setWithArgs(result, text, a, b);
    return result;
}

QString withArgs(const QString& text, qint64 n)
{
    qsizetype at = 0;
    return findMarkers(text, &at, 1) ? withArgs(text, QString::number(n)) : text.arg(n);
}

void setText(QString& target, QStringView text)
{
    joinInto(target, {text});
}

void setAsciiText(QString& target, QByteArrayView ascii)
{
    char16_t* out = reinterpret_cast<char16_t*>(sizedFor(target, ascii.size()));
    for (const char c : ascii)
        *out++ = char16_t(uchar(c));
}

} // namespace karven
