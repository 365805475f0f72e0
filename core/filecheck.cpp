#include "filecheck.h"

#include "apppaths.h"
#include "clock.h"
#include "profileedit.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace karven {

using namespace Qt::Literals::StringLiterals;

namespace {

QString dashes(int n)
{
    return QString(n, u'-');
}

QString counted(qint64 n, const QString& one, const QString& many)
{
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

} // namespace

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

void CheckPass::checkLine()
{
    const TextBuffer::Line line = m_text.lineAt(m_next);
    m_next = line.end();
    const QByteArrayView bytes = m_text.lineText(line);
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
    if (bytes.isEmpty()) {
        ++m_counts.blankLines;
        return;
    }
    if (bytes.front() == ';') {
        ++m_counts.commentLines;
        report(u"Comment: "_s);
        keep(bytes);
        return;
    }
    const qsizetype equals = bytes.indexOf('=');
    if (close >= 0) {
        const QByteArrayView name = bytes.first(close + 1);
        if (m_headers.value(name.toByteArray()) >= 2)
            report(u"Multiple Sections :"_s);
        const bool bad = (!bytes.startsWith('[') && equals >= 0 && bytes.indexOf('[') < equals) ||
                         bytes.startsWith("[]") || (close != bytes.size() - 1 && equals < 0);
        if (!bad) {
            keep(bytes);
            return;
        }
        ++m_counts.badSections;
        report(u"Bad Section: "_s);
        if (name.size() < bytes.size())
            ++m_counts.sectionsCut;
        keep(name);
        return;
    }
    if (equals == bytes.size() - 1) {
        ++m_counts.badParameters;
        report(u"Bad or Empty Parameter: "_s);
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
    return {u"Active File Information"_s,
            dashes(23),
            u" "_s,
            u"Path : "_s + folderPart(path),
            u"Name : "_s + namePart(path),
            u"Date : "_s + shortDateText(modified),
            u"Verification at "_s + dateTimeText(now),
            QString()};
}

QStringList checkSummaryLines(const CheckCounts& counts, qint64 sectionListEntries)
{
    auto line = [](const QString& label, qint64 n) {
        return label.leftJustified(37) + u"= "_s + QString::number(n);
    };
    QStringList lines{dashes(45), u"Summary:"_s};
    lines << line(u"Total Blank Lines"_s, counts.blankLines)
          << line(u"Total Comments"_s, counts.commentLines)
          << line(u"Total Bad Sections"_s, counts.badSections)
          << line(u"Total Blank Values"_s, counts.badParameters);
    if (sectionListEntries < counts.sectionLines)
        lines << line(u"Possible Duplicate Sections"_s, counts.sectionLines - sectionListEntries);
    lines << line(u"Total INI Lines"_s, counts.lines);
    return lines;
}

QStringList fileInfoLines(const QString& path, qint64 size, const QDateTime& modified,
                          const ScanCounts& counts)
{
    QStringList lines{u" "_s,
                      u"Active File Information"_s,
                      dashes(23),
                      u" "_s,
                      u"File Path   : "_s + folderPart(path),
                      u"File Name   : "_s + namePart(path),
                      u"File Size   : "_s + QString::number(size) + u" bytes"_s,
                      u"Create Date : "_s + shortDateText(modified),
                      dashes(31)};
    if (hasIniExtension(path)) {
        const qint64 total = counts.sections + counts.parameters + counts.comments + counts.blanks;
        lines << u"# of INI Sections    = "_s + QString::number(counts.sections)
              << u"# of INI Parameters  = "_s + QString::number(counts.parameters)
              << u"# of INI Comments    = "_s + QString::number(counts.comments)
              << u"# of INI Blank Lines = "_s + QString::number(counts.blanks)
              << u"# of INI Lines Total = "_s + QString::number(total);
    } else {
        lines << u"# of Lines in File = "_s + QString::number(counts.parameters);
    }
    lines << dashes(31);
    return lines;
}

QString repairBackupPath(const QString& path)
{
    return replaceExtension(path, u"bck"_s);
}

Status copyToBackup(const QString& path, const QString& backupPath, QByteArray* bytes,
                    FileStamp* stamp)
{
    if (path == backupPath)
        return Status::failure(u"The file is its own backup"_s);
    QByteArray data;
    FileStamp read;
    if (Status s = readFileWhole(path, data, &read); !s)
        return s;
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
    if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        if ((old.st_mode & 0222) == 0)
            return Status::failure(systemErrorText(EACCES));
        if (::euidaccess(target.constData(), W_OK) != 0)
            return Status::failure(systemErrorText(errno));
    }
    // The copy is never readable by more people than the file, not even for a moment.
    WriteOptions options;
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
    const Status changed =
        Status::failure(u"Unable to write to "_s + path +
                        u": The file was changed by another program during the repair"_s);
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

QString repairComment(const CheckCounts& counts, const QString& backupPath)
{
    return u"Repaired: "_s + counted(counts.blankLines, u"blank line"_s, u"blank lines"_s) +
           u" removed, "_s + counted(counts.sectionsCut, u"section line"_s, u"section lines"_s) +
           u" cut after the first \"]\", "_s +
           counted(counts.badParameters, u"empty value"_s, u"empty values"_s) +
           u" filled; backup "_s + backupPath;
}

} // namespace karven
