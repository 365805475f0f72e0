/*
 * Checks an INI file line by line, words the report about it, and puts a repaired version in the
 * file's place. CheckPass counts and reports what it finds and, when repairing, builds the new
 * content in the same pass. On disk, copyToBackup() saves the file and hands out the bytes it
 * saved with their stamp; replaceRepairedFile(), given that stamp, refuses to write when the file
 * is no longer the same. The other functions turn paths and counts into lines of text.
 */
#include "filecheck.h"

#include "apppaths.h"
#include "clock.h"
#include "profileedit.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace karven {

using namespace Qt::Literals::StringLiterals;

namespace {

// The texts' context in the catalogs.
struct FileCheckText
{
    Q_DECLARE_TR_FUNCTIONS(karven::FileCheck)
};

QString dashes(int n)
{
    return QString(n, u'-');
}

QString counted(qint64 n, const QString& one, const QString& many)
{
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

} // namespace

// Headers are counted over the whole text before the first checkLine(), so that a repeated one is
// reported at its first place too. The key is the whole line, byte for byte: "[A]" and "[a]" are
// different headers.
CheckPass::CheckPass(const TextBuffer& text, bool repair) : m_text(text), m_repair(repair)
{
    m_next = text.firstLineStart();
    if (repair)
        m_repaired = text.text().first(m_next).toByteArray();
    text.forEachLine([this](const TextBuffer::Line& line) {
        const QByteArrayView bytes = m_text.lineText(line);
        if (bytes.startsWith('['))
            ++m_headers[bytes.toByteArray()];
    });
}

// Must not be called at the end of the text, which run() sees to. It moves m_next on first, so
// that each early return leaves the pass at the next line. A line reaches the repaired text only
// through keep().
void CheckPass::checkLine()
{
    const TextBuffer::Line line = m_text.lineAt(m_next);
    m_next = line.end();
    const QByteArrayView bytes = m_text.lineText(line);
    // Each line's own break is copied, so mixed line ends survive a repair and a last line without
    // a break gets none.
    const QByteArrayView lineBreak =
        m_text.text().sliced(line.start + line.length, line.breakLength);
    auto keep = [&](QByteArrayView kept, QByteArrayView added = {}) {
        if (!m_repair)
            return;
        m_repaired += kept;
        m_repaired += added;
        m_repaired += lineBreak;
    };
    auto report = [&](const QString& label) { m_report.append(label + m_text.decode(bytes)); };

    ++m_counts.lines;
    const qsizetype close = bytes.indexOf(']');
    if (bytes.startsWith('[') && close >= 0)
        ++m_counts.sectionLines;
    // Returning without keep() is what removes the blank line from the repaired text.
    if (bytes.isEmpty()) {
        ++m_counts.blankLines;
        return;
    }
    // Tested before the section rules, so that "; see [a] b" is a comment and is not cut at its
    // "]".
    if (bytes.front() == ';') {
        ++m_counts.commentLines;
        report(FileCheckText::tr("Comment: "));
        keep(bytes);
        return;
    }
    const qsizetype equals = bytes.indexOf('=');
    if (close >= 0) {
        const QByteArrayView name = bytes.first(close + 1);
        if (m_headers.value(name.toByteArray()) >= 2)
            report(FileCheckText::tr("Multiple Sections :"));
        // Examples: "[a] text" has no "=" and goes on after its "]", so it is bad and becomes
        // "[a]". "x[a]=1" has "[" at 1, before "=" at 4, and becomes "x[a]". "key=[x]" has its "["
        // after the "=" and stays whole.
        const bool bad = (!bytes.startsWith('[') && equals >= 0 && bytes.indexOf('[') < equals) ||
                         bytes.startsWith("[]") || (close != bytes.size() - 1 && equals < 0);
        if (!bad) {
            keep(bytes);
            return;
        }
        ++m_counts.badSections;
        report(FileCheckText::tr("Bad Section: "));
        // A bare "[]" is bad, but nothing follows its "]", so it is not counted as cut.
        if (name.size() < bytes.size())
            ++m_counts.sectionsCut;
        keep(name);
        return;
    }
    // bytes is not empty here, so a missing "=" (-1) cannot match. The first "=" has to be the
    // last character: "key=" matches, "a=b=" does not.
    if (equals == bytes.size() - 1) {
        ++m_counts.badParameters;
        report(FileCheckText::tr("Bad or Empty Parameter: "));
        keep(bytes, RepairMarker);
        return;
    }
    keep(bytes);
}

void CheckPass::run()
{
    while (!atEnd())
        checkLine();
}

// "/etc/a.ini" gives "/etc/" here and "a.ini" from namePart(). Without a "/" lastIndexOf() is -1,
// so the folder is empty and the name is the whole path.
QString folderPart(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString namePart(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QStringList checkHeaderLines(const QString& path, const QDateTime& modified, const QDateTime& now)
{
    return {FileCheckText::tr("Active File Information"),
            dashes(23),
            u" "_s,
            FileCheckText::tr("Path : %1").arg(folderPart(path)),
            FileCheckText::tr("Name : %1").arg(namePart(path)),
            FileCheckText::tr("Date : %1").arg(shortDateText(modified)),
            FileCheckText::tr("Verification at %1").arg(dateTimeText(now)),
            QString()};
}

QStringList checkSummaryLines(const CheckCounts& counts, qint64 sectionListEntries)
{
    // Padding to 37 characters lines up the "=" signs; a longer translated label is not cut and
    // pushes its own "=" to the right.
    auto line = [](const QString& label, qint64 n) {
        return label.leftJustified(37) + u"= "_s + QString::number(n);
    };
    QStringList lines{dashes(45), FileCheckText::tr("Summary:")};
    lines << line(FileCheckText::tr("Total Blank Lines"), counts.blankLines)
          << line(FileCheckText::tr("Total Comments"), counts.commentLines)
          << line(FileCheckText::tr("Total Bad Sections"), counts.badSections)
          << line(FileCheckText::tr("Total Blank Values"), counts.badParameters);
    // 12 section lines against 10 entries in the list give 2 possible duplicates; with no
    // difference the line is left out.
    if (sectionListEntries < counts.sectionLines)
        lines << line(FileCheckText::tr("Possible Duplicate Sections"),
                      counts.sectionLines - sectionListEntries);
    lines << line(FileCheckText::tr("Total INI Lines"), counts.lines);
    return lines;
}

QStringList fileInfoLines(const QString& path, qint64 size, const QDateTime& modified,
                          const ScanCounts& counts)
{
    QStringList lines{u" "_s,
                      FileCheckText::tr("Active File Information"),
                      dashes(23),
                      u" "_s,
                      FileCheckText::tr("File Path   : %1").arg(folderPart(path)),
                      FileCheckText::tr("File Name   : %1").arg(namePart(path)),
                      FileCheckText::tr("File Size   : %1 bytes").arg(size),
                      FileCheckText::tr("Create Date : %1").arg(shortDateText(modified)),
                      dashes(31)};
    if (hasIniExtension(path)) {
        const qint64 total = counts.sections + counts.parameters + counts.comments + counts.blanks;
        lines << FileCheckText::tr("# of INI Sections    = %1").arg(counts.sections)
              << FileCheckText::tr("# of INI Parameters  = %1").arg(counts.parameters)
              << FileCheckText::tr("# of INI Comments    = %1").arg(counts.comments)
              << FileCheckText::tr("# of INI Blank Lines = %1").arg(counts.blanks)
              << FileCheckText::tr("# of INI Lines Total = %1").arg(total);
    } else {
        // For a file without an INI extension, counts.parameters is what is shown as the number of
        // lines.
        lines << FileCheckText::tr("# of Lines in File = %1").arg(counts.parameters);
    }
    lines << dashes(31);
    return lines;
}

QString repairBackupPath(const QString& path)
{
    return replaceExtension(path, u"bck"_s);
}

// bytes and stamp may be null. They are filled only once the backup has been written, so a failure
// leaves both untouched.
Status copyToBackup(const QString& path, const QString& backupPath, QByteArray* bytes,
                    FileStamp* stamp)
{
    if (path == backupPath)
        return Status::failure(FileCheckText::tr("The file is its own backup"));
    QByteArray data;
    FileStamp read;
    if (Status s = readFileWhole(path, data, &read); !s)
        return s;
    // readFileWhole() can succeed for a missing file, so that case is turned into an error here.
    if (!read.exists)
        return Status::failure(systemErrorText(ENOENT));
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return Status::failure(systemErrorText(errno));
    // An earlier backup made read-only stays as it is, for root too. Anything else at the name
    // (a symbolic link someone planted there) is replaced, never written through.
    const QByteArray target = QFile::encodeName(backupPath);
    struct stat old
    {
    };
    // lstat() looks at the name itself, so a symbolic link is not a regular file and skips both
    // tests. For mode 0444 the mask leaves 0, which is refused by the bits alone; 0644 leaves
    // 0200, and the effective user's rights decide.
    if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        if ((old.st_mode & 0222) == 0)
            return Status::failure(systemErrorText(EACCES));
        if (::euidaccess(target.constData(), W_OK) != 0)
            return Status::failure(systemErrorText(errno));
    }
    // The copy is never readable by more people than the file, not even for a moment.
    WriteOptions options;
    // The mask drops the file type and keeps the permission bits: 0100640 becomes 0640.
    options.mode = unsigned(st.st_mode & 07777);
    options.replaceName = true;
    if (Status s = writeFileAtomically(backupPath, data, options); !s)
        return s;
    if (bytes)
        *bytes = std::move(data);
    if (stamp)
        *stamp = read;
    return Status::success();
}

// expected is the stamp of the content that repaired was made from. It is compared once begin()
// has succeeded and before anything is replaced, so that another program's newer content is not
// overwritten by a repair of the older one.
Status replaceRepairedFile(const QString& path, const FileStamp& expected,
                           const QByteArray& repaired, const QString& logPath,
                           const QStringList& logLines)
{
    ProfileEdit edit(path, logPath);
    // The log's own failures name the log.
    auto failed = [&](const Status& s) {
        return edit.logFailed() ? Status::failure(logPath + u": "_s + s.message()) : s;
    };
    if (Status s = edit.begin(); !s)
        return failed(s);
    const Status changed = Status::failure(
        FileCheckText::tr(
            "Unable to write to %1: The file was changed by another program during the repair")
            .arg(path));
    if (!(edit.document().stamp() == expected))
        return changed;
    if (Status s = edit.replaceContent(repaired); !s)
        return s;
    edit.addLogLines(logLines);
    // Checked again as the new content takes the file's place.
    if (Status s = edit.commit(); !s)
        return edit.changedMeanwhile() ? changed : failed(s);
    return Status::success();
}

// A comment line of the change log: the same in every language.
QString repairComment(const CheckCounts& counts, const QString& backupPath)
{
    // Uses sectionsCut rather than badSections, since a bare "[]" is reported but left as it was.
    // Counts of 1, 2 and 0 read "1 blank line", "2 section lines" and "0 empty values".
    return u"Repaired: "_s + counted(counts.blankLines, u"blank line"_s, u"blank lines"_s) +
           u" removed, "_s + counted(counts.sectionsCut, u"section line"_s, u"section lines"_s) +
           u" cut after the first \"]\", "_s +
           counted(counts.badParameters, u"empty value"_s, u"empty values"_s) +
           u" filled; backup "_s + backupPath;
}

} // namespace karven
