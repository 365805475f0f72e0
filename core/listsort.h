#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace karven {

// The order of a sorted list (listLessThan: ascending, letter case ignored; lines that compare
// equal keep their own order) for many lines, each ASCII line looked at once, when it is
// added, for a key of eight folded bytes after the start that all of them share; their whole
// bytes are compared only where keys tie. A line with other characters goes by its text, made
// once. A list of 100,000 section lines of a large file sorts without finding each line again,
// in a buffer of the file's size, at every step, in about 32 bytes a line.
class ListSorter
{
public:
    // The lines are added in their own order, each ASCII line as its bytes (which must stay
    // valid until order() has returned), any other as its text.
    void reserve(qsizetype lines);
    void addAscii(QByteArrayView bytes);
    void addText(QString text);
    qsizetype count() const { return qsizetype(m_lines.size()); }

    // Whether the lines are in sorted order as they were added.
    bool isSorted() const { return m_sorted; }
    // The numbers of the lines in sorted order; asked once, after the last line.
    std::vector<int> order();

private:
    struct Line
    {
        const char* bytes;
        quint32 length; // of bytes; of a text line, its number in m_texts
        bool isText;
    };
    // Where two lines stand: <0, 0 (equal by listLessThan) or >0; ASCII lines from byte from
    // on, their bytes before it being alike.
    int compare(const Line& a, const Line& b, qsizetype from) const;
    QString textOf(const Line& line) const;
    void added();
    // The key of a line: its eight folded bytes from byte m_common on.
    quint64 keyOf(const Line& line) const;
    // Lines of equal keys, in number order, put in order by the rest of their lines.
    void orderTies(quint64* from, quint64* to, bool keysWhole, qsizetype common) const;

    std::vector<Line> m_lines;
    // Each line's key, and in order() the word sorted in its place.
    std::vector<quint64> m_words;
    std::vector<QString> m_texts;
    bool m_sorted = true;
    // How many folded bytes every ASCII line so far shares with the first one; -1 before it.
    qsizetype m_common = -1;
    size_t m_firstAscii = 0;
    // Lines before this one were keyed from a later byte, before the shared start shrank.
    size_t m_keyedFrom = 0;
};

} // namespace karven
