#pragma once

#include "status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

namespace karven {

enum class TextEncoding
{
    Utf8,
    Latin1, // any byte sequence that is not valid UTF-8; every byte maps to one character
};

// A text file held as its raw bytes plus the position of each line, so that a rewrite can
// splice one range and leave every other byte (line breaks and encoding included) alone.
// CRLF, LF and CR-only line breaks are recognised alike.
class TextBuffer
{
public:
    struct Line
    {
        qsizetype start = 0;       // offset of the first byte of the line
        qsizetype length = 0;      // bytes of text, line break excluded
        qsizetype breakLength = 0; // 0 (last line without a break), 1 or 2
        qsizetype end() const { return start + length + breakLength; }
    };

    TextBuffer() = default;
    explicit TextBuffer(QByteArray data);

    // Reads a whole file. A missing file gives an empty buffer and exists() false; a file
    // that exists but cannot be read gives a failure.
    static Status load(const QString& path, TextBuffer& out);

    const QByteArray& data() const { return m_data; }
    qsizetype lineCount() const { return qsizetype(m_lines.size()); }
    const Line& line(qsizetype i) const { return m_lines[size_t(i)]; }
    QByteArrayView lineText(qsizetype i) const;
    bool exists() const { return m_exists; }
    bool endsWithLineBreak() const;

    TextEncoding encoding() const { return m_encoding; }
    // The file's own line break (the first one found), or "\n" for a file without one.
    QByteArray lineBreak() const;

    QString decode(QByteArrayView bytes) const;
    QByteArray encode(QStringView text) const;
    QString decodedLine(qsizetype i) const { return decode(lineText(i)); }

private:
    void index();

    QByteArray m_data;
    std::vector<Line> m_lines;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_exists = false;
};

} // namespace karven
