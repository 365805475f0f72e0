#pragma once

#include "fileio.h"
#include "status.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace karven {

// The change log: one text file shared by every INI file the user edits, one line per change.
// Line layouts (parts written one after another; quoted parts are literal):
//   comment            "c( " STAMP " < " FILE " > /*" COMMENT "*/"
//   prior value        "*( " STAMP " < " FILE " > Prior value )[" SECTION "]" KEY "=" VALUE
//   parameter removed  "-( " STAMP " < " FILE " > Param )[" SECTION "]" KEY "=" VALUE
//   section removed    "-( " STAMP " < " FILE " > Section )[" SECTION "]" [KEY "=" VALUE]
//   parameter added    "+( " STAMP " < " FILE " > Param )[" SECTION "]" KEY "=" VALUE
//   section added      "+( " STAMP " < " FILE " > Section )[" SECTION "]"
//   header             "New Logfile created: " DATE " " TIME
// The format is stored in users' logs: it must not change. Lines end with CRLF in the file and
// are never cut, whatever their length.
//
// FILE is an absolute path and may hold any character a Linux path can, "[", "]", "=" and " > "
// included; a stamp never holds "[", "]", "=", "<" or ">". So " < " ends the stamp, and a line
// is matched to a known file when FILE is followed directly by one of the layout texts
// (" > /*", " > Prior value )[", " > Param )[", " > Section )["). No field may hold a line
// break.

// The stamp of a change line: the system locale's short date, "-", its long time.
QString logStamp(const QDateTime& dateTime);
// The stamp of the header line: the short date, a blank, the long time.
QString headerStamp(const QDateTime& dateTime);

QString commentLine(const QString& stamp, const QString& file, const QString& comment);
// item: the key, "=", the value the key had before the change.
QString priorValueLine(const QString& stamp, const QString& file, const QString& section,
                       const QString& item);
// item: the key, "=", the value the removed key had.
QString paramRemovedLine(const QString& stamp, const QString& file, const QString& section,
                         const QString& item);
// One line per key of the removed section; an empty item gives the empty-section form.
QString sectionRemovedLine(const QString& stamp, const QString& file, const QString& section,
                           const QString& item);
QString paramAddedLine(const QString& stamp, const QString& file, const QString& section,
                       const QString& key, const QString& value);
QString sectionAddedLine(const QString& stamp, const QString& file, const QString& section);
QString logHeaderLine(const QString& headerStamp);
// The line to log when a logged line is applied again: "-" becomes "+", "+" becomes "-", any
// other first character stays; the rest, stamp and path included, is copied.
QString reappliedLine(const QString& line);

struct LogEntry
{
    enum class Kind
    {
        Comment,
        PriorValue,
        Param,   // "-" or "+" line with " > Param )["
        Section, // "-" or "+" line with " > Section )["
        Other,   // header, unknown marker, or a line that does not fit its marker's layout
    };

    QChar marker{}; // first character of the line
    Kind kind = Kind::Other;
    QString stamp{};
    QString file{};
    QString section{}; // without brackets
    QString item{};    // text after the "]" that closes SECTION (may be empty)
    QString key{};     // item up to its first "="; empty when item holds no "="
    QString value{};   // item after its first "=", whole
    bool hasEquals = false;
    QString comment{};

    bool operator==(const LogEntry&) const = default;
};

// Splits a line. A line that does not fit gives Kind::Other with the fields that could be found
// (the stamp, and FILE once its end was found). FILE ends where the first layout text of the
// marker's kinds begins, which is wrong only for a path that itself holds such a text; callers
// that know the file use parseLogLineOf.
LogEntry parseLogLine(const QString& line);
// Splits a line of the given file: nullopt unless lineBelongsTo(line, absoluteFilePath).
std::optional<LogEntry> parseLogLineOf(const QString& line, const QString& absoluteFilePath);
// True when the line's FILE is exactly absoluteFilePath (letter case counts; the path is
// compared as given). Comment lines of the file belong to it; the header belongs to no file,
// and no line belongs to an empty path.
bool lineBelongsTo(const QString& line, const QString& absoluteFilePath);

// Appends the lines of one operation, each followed by CRLF, encoded as UTF-8; creates a
// missing log. A log whose last line lacks a line break gets one first, so the new line does
// not run on from it. On failure nothing of this call stays in the file. Appends of all
// programs are serialised (FileLock on the log's folder).
Status appendLogLines(const QString& logPath, const QStringList& lines);
// Whether a line may go into the log: a line break would split the entry into lines the log
// viewer misreads, a NUL (from a binary file opened by mistake) no text reader takes. Every
// write of log lines checks them first, and writes none when one is refused.
Status checkLogLine(const QString& line);

// The append of one change's lines in steps, for a change that must be able to take them back
// when it fails after them (ProfileEdit): open() makes a missing log and keeps it open,
// bytesFor() gives what write() appends, takeBack() cuts the log back to its size at open().
// The caller holds the log's lock (FileLock on its folder) from open() to the end.
class LogAppend
{
public:
    LogAppend() = default;
    ~LogAppend();
    LogAppend(const LogAppend&) = delete;
    LogAppend& operator=(const LogAppend&) = delete;

    Status open(const QString& logPath);
    // The log when opened: its device and inode (a log replaced since is another one), its size.
    const FileStamp& stamp() const { return m_stamp; }
    qint64 size() const { return m_stamp.size; }
    // The lines, each followed by CRLF, encoded as UTF-8; after a CRLF when the log ends in the
    // middle of a line.
    QByteArray bytesFor(const QStringList& lines) const;
    // All or nothing: a failed write leaves nothing of itself.
    Status write(QByteArrayView bytes);
    Status takeBack();
    void close();
    // False for a log that is a device or a FIFO (/dev/null as the log): no lines stay in it.
    bool isRegularFile() const { return m_regular; }

    // Test seam: where no file can be made that refuses to be cut (the append-only flag needs
    // root), takeBack() fails with this error instead (0: it does not).
    static void failTakeBackForTests(int error);

private:
    int m_fd = -1;
    FileStamp m_stamp;
    bool m_endsInLine = false;
    bool m_regular = false;
};

// Reads every line whole. Each line is decoded as UTF-8 when it is valid UTF-8, else as
// Latin-1, so lines appended as UTF-8 to a log that holds other bytes still read right; the
// FILE of such a line keeps its bytes (textFromArgument), so that it never reads as the path
// of another file.
// A missing log reads as no lines.
Status readLogLines(const QString& logPath, QStringList& lines);
// Calls f for each line of the log that belongs to absoluteFilePath (lineBelongsTo), in log
// order, with where its bytes begin in the log and how many there are, its line break
// included. The log is read in blocks (a large one by several threads), and only lines that
// hold the file's path are decoded, so a log of many files costs little more than its reading,
// and little memory. A missing log has no lines.
Status
forEachLogLineOf(const QString& logPath, const QString& absoluteFilePath,
                 const std::function<void(const QString& line, qint64 offset, qint64 length)>& f);
// For tests: the size of the segments a large log (four of them or more) is read in by several
// threads at once; 0 restores the default (8 MiB).
void setLogSegmentSize(qint64 bytes);
// The same lines in a list (offsets, may be null: where each begins).
Status readLogLinesOf(const QString& logPath, const QString& absoluteFilePath, QStringList& lines,
                      QList<qint64>* offsets = nullptr);
// Creates the log holding only headerLine; a log that exists is left alone.
Status createLogWithHeader(const QString& logPath, const QString& headerLine);
// Truncates the log to zero length, creating it when missing; its undo journal goes too.
Status emptyLog(const QString& logPath);
// Removes the lines that belong to absoluteFilePath and keeps every other byte. The log is
// replaced atomically, and only when something is removed; a missing log is created empty.
// Holds the log's lock from the read to the rename, so no line appended meanwhile is lost. The
// file's records in the undo journal go too (UndoJournal::forget).
// removed (may be null) gets the count, 0 on failure; on failure the log is unchanged.
Status purgeLogLinesOf(const QString& logPath, const QString& absoluteFilePath, qint64* removed);

} // namespace karven
