/*
 * Holds the search rules: making a pattern, testing an entry, placing a gauge and counting a
 * file's lines. A pattern must come from searchPattern() with the same case flag that
 * entryMatches() gets, because the matcher folds only the entry; a lower-case a to z left in the
 * pattern would never match when case is ignored.
 */
#include "searchrules.h"

#include "fileio.h"
#include "sectionscan.h"
#include "textbuffer.h"

#include <cerrno>

namespace karven {

QString upperAsciiLetters(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        // Only a to z are folded, here and in entryMatches(), so "é" and "É" stay different even
        // when case is ignored. The two foldings must change together.
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return upper;
}

QString searchPattern(const QString& typed, bool caseSensitive)
{
    return caseSensitive ? typed : upperAsciiLetters(typed);
}

bool entryMatches(const QString& entry, const QString& pattern, bool caseSensitive)
{
    if (pattern.isEmpty())
        return false;
    if (caseSensitive)
        return entry.contains(pattern);
    // As a search in the upper-cased entry, without making it: a scan walks every entry.
    const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
    const char16_t* e = reinterpret_cast<const char16_t*>(entry.constData());
    const char16_t* p = reinterpret_cast<const char16_t*>(pattern.constData());
    const qsizetype n = entry.size();
    const qsizetype m = pattern.size();
    // The bound keeps e[i + k] inside the entry, and a pattern longer than the entry skips the
    // loop altogether.
    for (qsizetype i = 0; i + m <= n; ++i) {
        qsizetype k = 0;
        while (k < m && upper(e[i + k]) == p[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

std::optional<int> gaugePercent(qint64 index, qint64 count)
{
    // The test on count also keeps the divisor below from being zero. Entry 50 of 201 gives 5000 /
    // 200 = 25, and the last entry, 200, gives 100.
    if (index <= 1 || count <= 1)
        return std::nullopt;
    return int(index * 100 / (count - 1));
}

Status countLines(const QString& path, LineCounts& out)
{
    out = LineCounts();
    TextBuffer buffer;
    if (Status read = TextBuffer::load(path, buffer); !read)
        return read;
    // Loading a missing file succeeds with an empty buffer, so absence has to be turned into an
    // error here.
    if (!buffer.exists())
        return Status::failure(path + QStringLiteral(": ") + systemErrorText(ENOENT));
    // The load scan's classes: every line that is not empty is a section, comment or
    // parameter line.
    const ScanCounts counts = scanSections(buffer, [](QByteArrayView) {});
    out.nonBlank = counts.sections + counts.comments + counts.parameters;
    out.comments = counts.comments;
    return Status::success();
}

} // namespace karven
