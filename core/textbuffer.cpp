#include "textbuffer.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace karven {

TextBuffer::TextBuffer(QByteArray data) : m_data(std::move(data)), m_exists(true)
{
    index();
}

Status TextBuffer::load(const QString& path, TextBuffer& out)
{
    out = TextBuffer();
    QFile file(path);
    if (!file.exists())
        return Status::success();
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(file.errorString());
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Status::failure(file.errorString());
    out = TextBuffer(std::move(data));
    return Status::success();
}

void TextBuffer::index()
{
    m_lines.clear();
    m_encoding = QByteArrayView(m_data).isValidUtf8() ? TextEncoding::Utf8 : TextEncoding::Latin1;
    const char* p = m_data.constData();
    const qsizetype n = m_data.size();
    // A UTF-8 byte order mark belongs to no line, so the first line reads as it looks.
    qsizetype start = m_data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype i = start;
    while (i < n) {
        const char c = p[i];
        if (c != '\n' && c != '\r') {
            ++i;
            continue;
        }
        qsizetype breakLength = 1;
        if (c == '\r' && i + 1 < n && p[i + 1] == '\n')
            breakLength = 2;
        m_lines.push_back(Line{start, i - start, breakLength});
        i += breakLength;
        start = i;
    }
    if (start < n)
        m_lines.push_back(Line{start, n - start, 0});
}

QByteArrayView TextBuffer::lineText(qsizetype i) const
{
    const Line& l = line(i);
    return QByteArrayView(m_data.constData() + l.start, l.length);
}

bool TextBuffer::endsWithLineBreak() const
{
    return m_lines.empty() || m_lines.back().breakLength > 0;
}

QByteArray TextBuffer::lineBreak() const
{
    for (const Line& l : m_lines) {
        if (l.breakLength > 0)
            return m_data.mid(l.start + l.length, l.breakLength);
    }
    return QByteArrayLiteral("\n");
}

QString TextBuffer::decode(QByteArrayView bytes) const
{
    return m_encoding == TextEncoding::Utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

QByteArray TextBuffer::encode(QStringView text) const
{
    if (m_encoding == TextEncoding::Latin1) {
        bool representable = true;
        for (QChar c : text) {
            if (c.unicode() > 0xFF) {
                representable = false;
                break;
            }
        }
        // A character the file's encoding cannot hold is kept as UTF-8 rather than lost.
        if (representable)
            return text.toLatin1();
    }
    return text.toUtf8();
}

} // namespace karven
