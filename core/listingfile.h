#pragma once

#include "status.h"

#include <QString>
#include <QStringList>

namespace karven {

// Appends lines to a text file, after its last line: each line ends with the file's own
// line break (a line feed in a new or empty file), a last line without a break gets one
// first, and the lines are written in the file's encoding (UTF-8 for a new file; a
// character that Latin-1 cannot hold goes in UTF-8). All or nothing: the file is replaced
// whole and keeps its permissions, so a failure leaves it as it was; missing, it is made.
// Writers of the folder are serialised (FileLock). Failures give the reason only.
Status appendLinesToFile(const QString& path, const QStringList& lines);

// The section contents listing: a comment line naming the file, the section and the time, an
// empty line, the section's header line as it stands in the file, its parameter lines.
QStringList sectionListingLines(const QString& path, const QString& sectionLine,
                                const QStringList& parameterLines, const QString& dateTime);
// The all-sections listing: a comment line naming the file and the time, an empty line, the
// section header lines, a comment line with their number and an empty line.
QStringList allSectionsListingLines(const QString& path, const QStringList& sectionLines,
                                    qint64 count, const QString& dateTime);

} // namespace karven
