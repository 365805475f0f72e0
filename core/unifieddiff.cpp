#include "unifieddiff.h"

#include <QHashFunctions>
#include <algorithm>
#include <climits>
#include <vector>

namespace karven {

namespace {

constexpr qsizetype ContextLines = 3;

// The lines of a text, each with its "\n" when it has one.
std::vector<QByteArrayView> splitLines(QByteArrayView text)
{
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf('\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        lines.push_back(text.sliced(start, next - start));
        start = next;
    }
    return lines;
}

// Myers' shortest edit in linear space, as GNU diff finds it without its heuristics: each
// side's lines are marked changed (deleted from a, inserted into b).
class ShortestEdit
{
public:
    ShortestEdit(const std::vector<QByteArrayView>& a, const std::vector<QByteArrayView>& b)
        : m_a(a), m_b(b), m_hashA(a.size()), m_hashB(b.size()), m_changedA(a.size(), false),
          m_changedB(b.size(), false)
    {
        for (size_t i = 0; i < a.size(); ++i)
            m_hashA[i] = qHash(a[i]);
        for (size_t i = 0; i < b.size(); ++i)
            m_hashB[i] = qHash(b[i]);
        // Diagonals k = x - y run from -(|b| + 1) to |a| + 1.
        const size_t diagonals = a.size() + b.size() + 3;
        m_forward.assign(diagonals, 0);
        m_backward.assign(diagonals, 0);
        m_offset = qsizetype(b.size()) + 1;
        compare(0, qsizetype(a.size()), 0, qsizetype(b.size()));
    }

    bool changedA(qsizetype i) const { return m_changedA[size_t(i)]; }
    bool changedB(qsizetype i) const { return m_changedB[size_t(i)]; }

private:
    bool same(qsizetype x, qsizetype y) const
    {
        return m_hashA[size_t(x)] == m_hashB[size_t(y)] && m_a[size_t(x)] == m_b[size_t(y)];
    }

    qsizetype& forward(qsizetype k) { return m_forward[size_t(k + m_offset)]; }
    qsizetype& backward(qsizetype k) { return m_backward[size_t(k + m_offset)]; }

    void compare(qsizetype xoff, qsizetype xlim, qsizetype yoff, qsizetype ylim)
    {
        while (xoff < xlim && yoff < ylim && same(xoff, yoff)) {
            ++xoff;
            ++yoff;
        }
        while (xlim > xoff && ylim > yoff && same(xlim - 1, ylim - 1)) {
            --xlim;
            --ylim;
        }
        if (xoff == xlim) {
            for (qsizetype y = yoff; y < ylim; ++y)
                m_changedB[size_t(y)] = true;
        } else if (yoff == ylim) {
            for (qsizetype x = xoff; x < xlim; ++x)
                m_changedA[size_t(x)] = true;
        } else {
            // Both sides are left and their ends differ, so the edit has two steps at least
            // and each half has fewer: the recursion ends.
            qsizetype xmid = 0, ymid = 0;
            split(xoff, xlim, yoff, ylim, xmid, ymid);
            compare(xoff, xmid, yoff, ymid);
            compare(xmid, xlim, ymid, ylim);
        }
    }

    // A point on a shortest path where the searches from both ends meet.
    void split(qsizetype xoff, qsizetype xlim, qsizetype yoff, qsizetype ylim, qsizetype& xmid,
               qsizetype& ymid)
    {
        const qsizetype dmin = xoff - ylim;
        const qsizetype dmax = xlim - yoff;
        const qsizetype fmid = xoff - yoff;
        const qsizetype bmid = xlim - ylim;
        const bool odd = ((fmid - bmid) & 1) != 0;
        qsizetype fmin = fmid, fmax = fmid, bmin = bmid, bmax = bmid;
        forward(fmid) = xoff;
        backward(bmid) = xlim;
        for (;;) {
            if (fmin > dmin)
                forward(--fmin - 1) = -1;
            else
                ++fmin;
            if (fmax < dmax)
                forward(++fmax + 1) = -1;
            else
                --fmax;
            for (qsizetype d = fmax; d >= fmin; d -= 2) {
                const qsizetype low = forward(d - 1), high = forward(d + 1);
                qsizetype x = low >= high ? low + 1 : high;
                qsizetype y = x - d;
                while (x < xlim && y < ylim && same(x, y)) {
                    ++x;
                    ++y;
                }
                forward(d) = x;
                if (odd && bmin <= d && d <= bmax && backward(d) <= x) {
                    xmid = x;
                    ymid = y;
                    return;
                }
            }
            if (bmin > dmin)
                backward(--bmin - 1) = LLONG_MAX;
            else
                ++bmin;
            if (bmax < dmax)
                backward(++bmax + 1) = LLONG_MAX;
            else
                --bmax;
            for (qsizetype d = bmax; d >= bmin; d -= 2) {
                const qsizetype low = backward(d - 1), high = backward(d + 1);
                qsizetype x = low < high ? low : high - 1;
                qsizetype y = x - d;
                while (x > xoff && y > yoff && same(x - 1, y - 1)) {
                    --x;
                    --y;
                }
                backward(d) = x;
                if (!odd && fmin <= d && d <= fmax && x <= forward(d)) {
                    xmid = x;
                    ymid = y;
                    return;
                }
            }
        }
    }

    const std::vector<QByteArrayView>& m_a;
    const std::vector<QByteArrayView>& m_b;
    std::vector<size_t> m_hashA, m_hashB;
    std::vector<bool> m_changedA, m_changedB;
    std::vector<qsizetype> m_forward, m_backward;
    qsizetype m_offset = 0;
};

// One run of changed lines: a[a, a + aCount) became b[b, b + bCount).
struct Change
{
    qsizetype a, aCount, b, bCount;
};

// A hunk's range as diff prints it: "START,COUNT", "START" for one line, and for none the
// line before it with ",0".
QByteArray range(qsizetype first, qsizetype count)
{
    if (count == 0)
        return QByteArray::number(first) + ",0";
    if (count == 1)
        return QByteArray::number(first + 1);
    return QByteArray::number(first + 1) + ',' + QByteArray::number(count);
}

void appendLine(QByteArray& out, char mark, QByteArrayView line)
{
    out += mark;
    out += line;
    if (!line.endsWith('\n'))
        out += "\n\\ No newline at end of file\n";
}

} // namespace

QByteArray unifiedDiff(QByteArrayView before, QByteArrayView after)
{
    if (before == after)
        return {};
    // Only the lines between the first and the last difference are compared; the ones around
    // them are context at most.
    qsizetype head = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (head < shorter && before[head] == after[head])
        ++head;
    // Back to the start of the line, then as many lines more as the context shows.
    for (qsizetype lines = 0; lines <= ContextLines && head > 0; ++lines) {
        if (lines > 0)
            --head;
        while (head > 0 && before[head - 1] != '\n')
            --head;
    }
    const std::vector<QByteArrayView> a = splitLines(before.sliced(head));
    const std::vector<QByteArrayView> b = splitLines(after.sliced(head));
    const qsizetype skipped = before.first(head).count('\n');

    const ShortestEdit edit(a, b);
    std::vector<Change> changes;
    const qsizetype na = qsizetype(a.size()), nb = qsizetype(b.size());
    for (qsizetype i = 0, j = 0; i < na || j < nb;) {
        if (i < na && j < nb && !edit.changedA(i) && !edit.changedB(j)) {
            ++i;
            ++j;
            continue;
        }
        // Changed lines of either side with no common line between them are one change.
        Change c{i, 0, j, 0};
        for (bool more = true; more;) {
            more = false;
            for (; i < na && edit.changedA(i); ++i, ++c.aCount)
                more = true;
            for (; j < nb && edit.changedB(j); ++j, ++c.bCount)
                more = true;
        }
        changes.push_back(c);
    }
    // Lines only taken out, or only put in, go as far down as lines alike allow, as diff puts
    // them: a blank line added after a run of blank lines shows as the last one.
    for (size_t n = 0; n < changes.size(); ++n) {
        Change& c = changes[n];
        if (c.aCount > 0 && c.bCount > 0)
            continue;
        const std::vector<QByteArrayView>& lines = c.aCount > 0 ? a : b;
        const qsizetype count = c.aCount + c.bCount;
        const qsizetype end = c.aCount > 0 ? na : nb;
        const auto at = [&](const Change& x) { return c.aCount > 0 ? x.a : x.b; };
        while (at(c) + count < end && lines[size_t(at(c))] == lines[size_t(at(c) + count)] &&
               !(n + 1 < changes.size() && at(changes[n + 1]) == at(c) + count)) {
            ++c.a;
            ++c.b;
        }
        if (n + 1 < changes.size() && changes[n + 1].a == c.a + c.aCount &&
            changes[n + 1].b == c.b + c.bCount) {
            c.aCount += changes[n + 1].aCount;
            c.bCount += changes[n + 1].bCount;
            changes.erase(changes.begin() + qsizetype(n + 1));
        }
    }

    QByteArray out;
    for (size_t first = 0; first < changes.size();) {
        // Changes with at most twice the context between them share a hunk.
        size_t last = first;
        while (last + 1 < changes.size() &&
               changes[last + 1].a - (changes[last].a + changes[last].aCount) <= 2 * ContextLines)
            ++last;
        const Change& f = changes[first];
        const Change& l = changes[last];
        const qsizetype lead = std::min(ContextLines, f.a);
        const qsizetype aFrom = f.a - lead, bFrom = f.b - lead;
        const qsizetype trail = std::min(ContextLines, na - (l.a + l.aCount));
        const qsizetype aTo = l.a + l.aCount + trail, bTo = l.b + l.bCount + trail;
        out += "@@ -" + range(skipped + aFrom, aTo - aFrom) + " +" +
               range(skipped + bFrom, bTo - bFrom) + " @@\n";
        qsizetype i = aFrom, j = bFrom;
        for (size_t n = first; n <= last; ++n) {
            const Change& c = changes[n];
            for (; i < c.a; ++i, ++j)
                appendLine(out, ' ', a[size_t(i)]);
            for (; i < c.a + c.aCount; ++i)
                appendLine(out, '-', a[size_t(i)]);
            for (; j < c.b + c.bCount; ++j)
                appendLine(out, '+', b[size_t(j)]);
        }
        for (; i < aTo; ++i)
            appendLine(out, ' ', a[size_t(i)]);
        first = last + 1;
    }
    return out;
}

} // namespace karven
