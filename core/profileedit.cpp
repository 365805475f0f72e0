/*
 * An edit is held as the bytes as read, the bytes so far and at most one pending splice not yet
 * worked into them. begin() fills the first two under the lock; the write methods compute a splice
 * against the parsed document, and an earlier splice is folded in before the next is kept.
 * commit() compares the pieces with the original to see whether anything changed, then writes
 * them, with the log entry going in between preparing and replacing the file. Once begun, a commit
 * that fails ends in cancel().
 */
#include "profileedit.h"

#include "changelog.h"
#include "fileio.h"
#include "profilefile.h"

namespace karven {

ProfileEdit::ProfileEdit(QString fileName, QString logPath)
    : m_fileName(std::move(fileName)), m_path(resolveProfilePath(m_fileName)),
      m_logPath(std::move(logPath))
{
}

ProfileEdit::~ProfileEdit()
{
    cancel();
}

Status ProfileEdit::failure(const QString& reason) const
{
    return Status::failure(QStringLiteral("Unable to write to ") + m_fileName +
                           QStringLiteral(": ") + reason);
}

Status ProfileEdit::begin()
{
    cancel();
    m_logFailed = false;
    if (m_path.isEmpty())
        return failure(systemErrorText(ENOENT));
    // The order matters: the file is entry 0 and the log entry 1, which is how a failed index of 1
    // is known to mean the log.
    QStringList locked{m_path};
    if (!m_logPath.isEmpty())
        locked.append(m_logPath);
    qsizetype failed = -1;
    if (Status s = m_lock.lock(locked, m_lockTimeoutMs, &failed); !s) {
        m_logFailed = failed == 1;
        return m_logFailed ? s : failure(s.message());
    }
    if (Status s = readFileWhole(followSymlinks(m_path), m_original, &m_stamp); !s) {
        m_lock.unlock();
        return failure(s.message());
    }
    // Shares the buffer instead of copying it. While both point to the same data no splice has
    // been applied, and commit() uses that as a quick test.
    m_bytes = m_original;
    m_begun = true;
    m_committed = false;
    m_logFailed = false;
    return Status::success();
}

const IniDocument& ProfileEdit::document() const
{
    // Folding the splice in changes how the content is held, not what it is, hence the cast. Call
    // document() again after staging a change: the reference from before lacks the change, and the
    // next call destroys the object behind it.
    if (m_pending)
        const_cast<ProfileEdit*>(this)->applyPending();
    if (!m_document)
        m_document = std::make_unique<IniDocument>(TextBuffer(m_bytes, m_stamp), m_path);
    return *m_document;
}

void ProfileEdit::applyPending()
{
    if (!m_pending)
        return;
    // The document shares the bytes: let go of it first, so the splice can work in place.
    m_document.reset();
    // Replaces the bytes from "from" up to but not including "to": 10 and 14 with "new" takes out
    // four bytes and puts in three.
    m_bytes.replace(m_pending->from, m_pending->to - m_pending->from, m_pending->insert);
    m_pending.reset();
}

Status ProfileEdit::stage(const IniDocument::Splice& splice)
{
    if (splice.isNoChange())
        return Status::success();
    // The new splice counts its offsets in the content with all earlier ones applied, so a pending
    // one must be in the bytes before it is overwritten.
    applyPending();
    m_pending = splice;
    return Status::success();
}

Status ProfileEdit::writeString(const QString& section, const QString& key, const QString& value)
{
    if (!m_begun)
        return failure(QStringLiteral("The change was not begun"));
    IniDocument::Splice splice;
    if (Status s = document().writeSplice(section, key, value, splice); !s)
        return failure(s.message());
    return stage(splice);
}

Status ProfileEdit::eraseSection(const QString& section)
{
    if (!m_begun)
        return failure(QStringLiteral("The change was not begun"));
    IniDocument::Splice splice;
    if (Status s = document().eraseSplice(section, splice); !s)
        return failure(s.message());
    return stage(splice);
}

Status ProfileEdit::replaceContent(QByteArray bytes)
{
    if (!m_begun)
        return failure(QStringLiteral("The change was not begun"));
    // Its offsets belong to the old bytes and would point to the wrong place in the new ones.
    m_pending.reset();
    m_document.reset();
    m_bytes = std::move(bytes);
    return Status::success();
}

void ProfileEdit::addLogLines(const QStringList& lines)
{
    m_logLines.append(lines);
}

Status ProfileEdit::commit()
{
    if (!m_begun)
        return failure(QStringLiteral("The change was not begun"));
    bool changed = m_pending.has_value() || m_bytes.constData() != m_original.constData();
    // With the pending splice as the only change, comparing the replaced range is enough: "kate"
    // over "kate" needs no write, and the rest of the file is not compared.
    if (m_pending && m_bytes.constData() == m_original.constData() &&
        QByteArrayView(m_bytes).sliced(m_pending->from, m_pending->to - m_pending->from) ==
            QByteArrayView(m_pending->insert))
        changed = false; // the same value written again
    // Applied splices or a replaced content can add up to the original bytes in another buffer,
    // which takes a full comparison. A file that did not exist is left out, as there is no old
    // content on disk to keep.
    if (changed && m_stamp.exists && !m_pending && m_bytes == m_original)
        changed = false;
    // Checked before anything is prepared or logged, so a refused line leaves both files alone.
    for (const QString& line : std::as_const(m_logLines)) {
        // A line break would split the entry into lines the log viewer misreads.
        if (!m_logPath.isEmpty() && (line.contains(u'\n') || line.contains(u'\r'))) {
            m_logFailed = true;
            cancel();
            return Status::failure(QStringLiteral("A logged line cannot hold a line break"));
        }
    }
    PreparedWrite write;
    // The new content as the unchanged parts around the pending splice, so a change of one
    // line in a large file needs no second copy of it.
    QByteArrayView parts[3];
    qsizetype partCount = 1;
    if (m_pending) {
        parts[0] = QByteArrayView(m_bytes).first(m_pending->from);
        parts[1] = QByteArrayView(m_pending->insert);
        parts[2] = QByteArrayView(m_bytes).sliced(m_pending->to);
        partCount = 3;
    } else {
        parts[0] = QByteArrayView(m_bytes);
    }
    if (changed) {
        if (Status s = PreparedWrite::prepare(
                m_path, std::span<const QByteArrayView>(parts, size_t(partCount)), &m_original,
                write);
            !s) {
            cancel();
            return failure(s.message());
        }
    }
    qint64 logSize = -1;
    if (!m_logPath.isEmpty() && !m_logLines.isEmpty()) {
        if (Status s = appendLogLines(m_logPath, m_logLines, &logSize); !s) {
            m_logFailed = true;
            cancel();
            return s;
        }
    }
    if (changed) {
        if (Status s = write.commit(); !s) {
            // Only a failed rename leaves the old file; a folder that could not be flushed
            // after it leaves the new one, so its entry stays.
            if (write.stamp().exists) {
                // The new file is in place, so the edit goes on as a success and its log entry
                // remains true.
                m_written = write.stamp();
            } else {
                (void)truncateLog(m_logPath, logSize);
                cancel();
                return failure(s.message());
            }
        }
        m_written = write.stamp();
    } else {
        // Nothing was written, so the stamp from begin() still describes the file.
        m_written = m_stamp;
    }
    m_committed = true;
    // With the original gone, result() can apply the pending splice without first copying a shared
    // buffer.
    m_original.clear();
    m_logLines.clear();
    m_lock.unlock();
    // A second commit() is refused from here on, but the bytes and the pending splice stay for
    // result().
    m_begun = false;
    return Status::success();
}

std::shared_ptr<const IniDocument> ProfileEdit::result()
{
    if (!m_committed)
        return nullptr;
    m_original.clear();
    // Safe to repeat: once folded in, the splice is gone and a later call builds the same
    // document.
    applyPending();
    m_document.reset();
    return std::make_shared<IniDocument>(TextBuffer(m_bytes, m_written), m_path);
}

void ProfileEdit::cancel()
{
    // There is nothing on disk to undo, only staged state to drop. m_logFailed is left as it is,
    // so that logFailed() can still be asked after a failed commit().
    m_lock.unlock();
    m_begun = false;
    m_pending.reset();
    m_document.reset();
    m_logLines.clear();
}

} // namespace karven
