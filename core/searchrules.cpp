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
    return (caseSensitive ? entry : upperAsciiLetters(entry)).contains(pattern);
}

std::optional<int> gaugePercent(qint64 index, qint64 count)
{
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
