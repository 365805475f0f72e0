#pragma once

#include "fileio.h"
#include "sectionscan.h"
#include "status.h"
#include "textbuffer.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

namespace karven {

// The value a repair gives a key that has none.
inline constexpr char RepairMarker[] = "<KARVEN V3 Repair inserted this>";

// What a check counted. Wide counters: real files pass 32767 lines.
struct CheckCounts
{
    qint64 blankLines = 0;
    qint64 commentLines = 0;
    qint64 sectionLines = 0; // lines that start with "[" and hold a "]"
    qint64 badSections = 0;
    qint64 badParameters = 0; // keys without a value
    qint64 lines = 0;
    // What a repair changes.
    qint64 sectionsCut = 0; // bad section lines cut after their first "]"
    friend bool operator==(const CheckCounts&, const CheckCounts&) = default;
};

// One pass over a file as text, line by line: classifies each line, collects the report
// lines of the doubtful ones and, for a repair, the repaired content. Blank lines are
// dropped, a bad section line is cut after its first "]", a key without a value gets
// RepairMarker; every other line is kept byte for byte with its own line break, whole
// whatever its length.
//
// A line is a bad section line when it holds a "]" and: it does not start with "[" and has
// an "=" after its first "[" or has "=" but no "[" at all; or it starts with "[]"; or its
// first "]" is not its last character and it holds no "=". A section line whose part up to
// its first "]" equals two or more header lines of the file (lines starting with "[", taken
// whole) is reported as a repeated section.
class CheckPass
{
public:
    explicit CheckPass(const TextBuffer& text, bool repair);

    bool atEnd() const { return m_next >= m_text.text().size(); }
    // Bytes of the text checked so far, for progress.
    qsizetype position() const { return m_next; }
    qsizetype size() const { return m_text.text().size(); }
    // Checks the next line.
    void checkLine();
    // Checks every line left.
    void run();

    const CheckCounts& counts() const { return m_counts; }
    // "Comment: ", "Multiple Sections :", "Bad Section: " and "Bad or Empty Parameter: "
    // lines, in file order.
    const QStringList& report() const { return m_report; }
    // The repaired content (a repair's pass only): the byte order mark, if any, then the
    // lines kept.
    const QByteArray& repaired() const { return m_repaired; }

private:
    const TextBuffer& m_text;
    bool m_repair;
    qsizetype m_next = 0;
    QHash<QByteArray, int> m_headers; // header lines and how often each occurs
    CheckCounts m_counts;
    QStringList m_report;
    QByteArray m_repaired;
};

// The block a check puts before its report: the file's folder and name, the date of its
// last change and the time of the check.
QStringList checkHeaderLines(const QString& path, const QDateTime& modified, const QDateTime& now);
// The summary after a check's report. sectionListEntries: the lines the load listed as
// sections; fewer than the section lines counted shows possible duplicates.
QStringList checkSummaryLines(const CheckCounts& counts, qint64 sectionListEntries);

// The information block about a file: folder, name, size, date of last change, and the
// counts of its last load (all four for an ".ini" file, the other lines for another file).
QStringList fileInfoLines(const QString& path, qint64 size, const QDateTime& modified,
                          const ScanCounts& counts);

// The folder part of a path, up to and including its last "/", and the name after it.
QString folderPart(const QString& path);
QString namePart(const QString& path);

// The backup a repair makes first: the path with its file name's extension replaced by "bck".
QString repairBackupPath(const QString& path);

// Copies the file's bytes to the backup, which gets the file's permissions. The backup's name
// is replaced: a symbolic link standing there is not followed. Fails, leaving an earlier backup
// as it was, when the two names are the same, the file cannot be read, the backup cannot be
// written (an earlier backup that is read-only for this user counts, something other than a
// file or a link at the name too), or the copy cannot be completed. bytes and stamp (may be
// null) get what was copied.
Status copyToBackup(const QString& path, const QString& backupPath, QByteArray* bytes = nullptr,
                    FileStamp* stamp = nullptr);

// Replaces the file with its repaired content and logs the lines first, all or nothing: one
// ProfileEdit (path as it takes it: with its folder), refused when the file is no longer the
// one read (expected), checked at the start and again immediately before the rename. Content equal
// to the file's is not written; the lines are still logged. Failures of the log name the log.
Status replaceRepairedFile(const QString& path, const FileStamp& expected,
                           const QByteArray& repaired, const QString& logPath,
                           const QStringList& logLines);

// The comment logged for a repair: what it changed and where the backup is.
QString repairComment(const CheckCounts& counts, const QString& backupPath);

} // namespace karven
