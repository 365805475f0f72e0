#pragma once

#include "fileio.h"
#include "status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace karven {

enum class TextEncoding
{
    Utf8,
    Latin1, // any byte sequence that is not valid UTF-8; every byte maps to one character
    // Recognised by their byte order mark; read as text, never written.
    Utf16LE,
    Utf16BE,
    Utf32LE,
    Utf32BE,
};

// The first "\n" or "\r" in p[from, n), or n when there is none.
qsizetype findLineBreak(const char* p, qsizetype from, qsizetype n);

// A text file held as its raw bytes, so that a rewrite can splice one range and leave every
// other byte (line breaks and encoding included) alone. CRLF, LF and CR-only line breaks are
// recognised alike. Lines are found as they are walked (a vectorised scan for the breaks), not
// kept in an index: an index of a file of short lines would outgrow the file.
//
// Lines are read from text(): the bytes as read, except for a UTF-16 or UTF-32 file, whose
// text is its content converted to UTF-8 (so its lines read right; such a file is not written).
class TextBuffer
{
public:
    struct Line
    {
        qsizetype start = 0;       // offset in text() of the first byte of the line
        qsizetype length = 0;      // bytes of text, line break excluded
        qsizetype breakLength = 0; // 0 (last line without a break), 1 or 2
        qsizetype end() const { return start + length + breakLength; }
    };

    TextBuffer() = default;
    explicit TextBuffer(QByteArray data, FileStamp stamp = FileStamp{true});

    // Reads a whole file (readFileWhole's rules: only regular files, at most MaxFileSize). A
    // missing file gives an empty buffer and exists() false; a file that exists but cannot be
    // read gives a failure with the reason.
    static Status load(const QString& path, TextBuffer& out);

    // The bytes as read: what a copy of the file must hold.
    const QByteArray& data() const { return m_data; }
    // The bytes that lines are read from.
    QByteArrayView text() const { return m_text.isNull() ? QByteArrayView(m_data) : m_text; }
    bool exists() const { return m_stamp.exists; }
    const FileStamp& stamp() const { return m_stamp; }

    // Where the first line begins: after a byte order mark, which belongs to no line.
    qsizetype firstLineStart() const;
    // The line that begins at start (a line start, below text().size()).
    Line lineAt(qsizetype start) const;
    QByteArrayView lineText(const Line& line) const
    {
        return text().sliced(line.start, line.length);
    }
    // Calls f(const Line&) for every line in order.
    template <typename F> void forEachLine(F&& f) const;
    bool endsWithLineBreak() const;
    // The file's own line break (the first one found), or "\n" for a file without one.
    QByteArray lineBreak() const;

    TextEncoding encoding() const;
    // Reads the bytes as Latin-1 whatever they hold: an edit of a file that was Latin-1 when
    // it was read goes on in Latin-1 (see ProfileEdit).
    // A UTF-16 or UTF-32 text stays what it is.
    void keepLatin1();
    // A NUL byte in the text: a binary file opened by mistake, or an INI file a crash left NUL
    // bytes in.
    bool holdsNulBytes() const;
    // False for the encodings that are only read.
    bool isWritableEncoding() const;
    // Why the file is only read, for a message; empty when it may be written.
    QString readOnlyReason() const;
    QString decode(QByteArrayView bytes) const;
    QString decodedLine(const Line& line) const { return decode(lineText(line)); }
    // Callers check canEncode() first: a character the encoding cannot hold is not kept.
    QByteArray encode(QStringView text) const;
    // True when the encoding holds every character of text; else why not.
    bool canEncode(QStringView text, QString* why) const;
    // Text given as bytes from outside (a program argument) for this file: bytes that are valid
    // UTF-8 are that text; other bytes only in a Latin-1 file, where they stand for themselves
    // and are written back as given. Else refused with the reason.
    Status decodeGiven(QByteArrayView bytes, QString& out) const;

private:
    QByteArray m_data;
    QByteArray m_text; // null unless the file is UTF-16 or UTF-32
    FileStamp m_stamp;
    mutable int m_encoding = -1; // found when first asked
    mutable int m_nulBytes = -1; // likewise
};

// The name of an encoding, for messages.
QString encodingName(TextEncoding encoding);

// Walks the lines of a text one after another, as lineAt() finds them, 64 bytes of line breaks
// at a time instead of a search per line: for the walks over every line of a large file.
class LineWalker
{
public:
    // From a line start.
    LineWalker(const TextBuffer& buffer, qsizetype from);
    // The next line; false at the end of the text.
    bool next(TextBuffer::Line& line);

private:
    void load(qsizetype at);

    const char* m_text;
    qsizetype m_size;
    qsizetype m_start;    // of the next line
    qsizetype m_block;    // start of the 64 bytes that m_breaks covers
    quint64 m_breaks = 0; // their "\r" and "\n", from m_start on
};

template <typename F> void TextBuffer::forEachLine(F&& f) const
{
    LineWalker walker(*this, firstLineStart());
    for (Line line; walker.next(line);)
        f(line);
}

} // namespace karven
