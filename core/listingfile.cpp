/*
 * Builds text listings of INI sections and appends lines to a file. The two listing functions only
 * assemble strings, while the append does all the file work. It rewrites the file as its old bytes
 * followed by the new ones, from load to commit under one lock.
 */
#include "listingfile.h"

#include "fileio.h"
#include "filelock.h"
#include "textbuffer.h"

#include <cerrno>

namespace karven {

Status appendLinesToFile(const QString& path, const QStringList& lines)
{
    if (path.isEmpty())
        return Status::failure(systemErrorText(ENOENT));
    // Taken before the load, so the bytes read stay current against other holders of this lock
    // until the commit.
    FileLock lock;
    if (Status s = lock.lock({path}); !s)
        return s;
    TextBuffer file;
    if (Status s = TextBuffer::load(path, file); !s)
        return s;
    if (!file.isWritableEncoding())
        return Status::failure(file.readOnlyReason());
    const QByteArray lineBreak = file.lineBreak();
    QByteArray added;
    // An unfinished last line is closed first: "a" plus the line "b" becomes "a", "b", not "ab".
    if (!file.data().isEmpty() && !file.endsWithLineBreak())
        added += lineBreak;
    for (const QString& line : lines) {
        added += file.canEncode(line, nullptr) ? file.encode(line) : line.toUtf8();
        added += lineBreak;
    }
    PreparedWrite write;
    const QByteArrayView parts[] = {file.data(), added};
    if (Status s = PreparedWrite::prepare(path, parts, &file.data(), write,
                                          WriteOptions::expecting(file.stamp()));
        !s)
        return s;
    return write.commit();
}

QStringList sectionListingLines(const QString& path, const QString& sectionLine,
                                const QStringList& parameterLines, const QString& dateTime)
{
    // The empty string becomes a blank line between the comment and the section line.
    return QStringList{QStringLiteral(";File = ") + path + QStringLiteral(" Section = ") +
                           sectionLine + QStringLiteral(" - ") + dateTime,
                       QString(), sectionLine} +
           parameterLines;
}

QStringList allSectionsListingLines(const QString& path, const QStringList& sectionLines,
                                    qint64 count, const QString& dateTime)
{
    // The total is the caller's count, not the size of sectionLines.
    return QStringList{QStringLiteral(";File = ") + path + QStringLiteral(" Section Headers ") +
                           dateTime,
                       QString()} +
           sectionLines +
           QStringList{QStringLiteral(";Total Sections = ") + QString::number(count), QString()};
}

} // namespace karven
