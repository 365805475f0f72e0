#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace karven {

// The order of a sorted list (listLessThan: ascending, letter case ignored; lines that compare
// equal keep their own order) for many lines, each line looked at once instead of at every
// comparison: an ASCII line by a key of its first folded bytes, its bytes compared in full
// only where two keys tie; a line with other characters by its text, made once. A list of
// 100,000 section lines of a large file sorts without finding each line again, in a buffer of
// the file's size, at every step.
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
    // The numbers of the lines in sorted order.
    std::vector<int> order() const;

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

    // The first HeadSize bytes of each line, folded, zeros past its end (a text line's are
    // not used): read while the line is at hand, so that the keys need no second look at
    // lines spread over a large file.
    static constexpr qsizetype HeadSize = 32;
    const char* headOf(size_t line) const { return m_heads.data() + line * HeadSize; }

    std::vector<Line> m_lines;
    std::vector<char> m_heads;
    std::vector<QString> m_texts;
    bool m_sorted = true;
};

} // namespace karven
