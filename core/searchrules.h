#pragma once

#include "status.h"

#include <QString>
#include <optional>

namespace karven {

// The rules the searches of the active file share: how a typed string becomes the pattern,
// when a list entry matches it, how far the scan's gauges stand, and what the scan's line
// check counts.

// The text with the letters a to z in upper case; every other character stays.
QString upperAsciiLetters(const QString& text);

// The pattern a typed string stands for: the string itself when the case counts, else the
// string with a to z in upper case.
QString searchPattern(const QString& typed, bool caseSensitive);

// True when the pattern occurs in the entry (a plain substring test); the entry is upper-cased
// as the pattern was when the case does not count. An empty pattern never matches.
bool entryMatches(const QString& entry, const QString& pattern, bool caseSensitive);

// Where a gauge over `count` entries stands at entry `index` (0-based): the integer part of
// index * 100 / (count - 1). Nothing for the first two entries, which leave the gauge alone.
std::optional<int> gaugePercent(qint64 index, qint64 count);

// What the line check counts in a file: lines holding at least one character (blanks count),
// and among them the lines whose first character is ";". A line is read whole, however long.
struct LineCounts
{
    qint64 nonBlank = 0;
    qint64 comments = 0;
    friend bool operator==(const LineCounts&, const LineCounts&) = default;
};

// Reads the file from its first line to its end. A missing file or one that cannot be read
// is a failure with the reason.
Status countLines(const QString& path, LineCounts& out);

} // namespace karven
