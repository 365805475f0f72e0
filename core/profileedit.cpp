/*
 * Turns edits of an INI file into byte splices over a copy read under lock, then writes journal
 * record, log lines and new content in an order that lets a failure be taken back. Key and section
 * changes are worked out against document(); the latest splice stays pending, while earlier ones
 * are folded into m_bytes and remembered in m_splices for the journal. commit() sees the content
 * as parts around the pending splice, so it needs no joined copy. m_original keeps the bytes as
 * read for comparing, hashing and restarting a reversal. Staging needs begin() first, and result()
 * needs a successful commit().
 */
#include "profileedit.h"

#include "changelog.h"
#include "contenthash.h"
#include "fileio.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace karven {

namespace {

// One pointer for the whole process: a hook set once sees the steps of every edit until it is
// replaced.
void (*g_commitStepHook)(int) = nullptr;

void reached(int step)
{
    if (g_commitStepHook)
        g_commitStepHook(step);
}

// Splices beyond this are not kept: the journal could not keep them either.
qint64 splicesLimit()
{
    return UndoJournal::sizeLimit() / 4;
}

// Returns 0 or an errno value. Removing a file changes its folder, so the folder is what must be
// flushed: "/a/b.ini" gives "/a", "/b.ini" gives "/", and a bare "b.ini" gives ".".
int syncFolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash < 0    ? QStringLiteral(".")
                           : slash == 0 ? QStringLiteral("/")
                                        : path.left(slash);
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // EINVAL means the file system cannot flush a folder, which counts as success. The result is
    // taken before close(), which could overwrite errno.
    const int synced = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return synced;
}

} // namespace

void ProfileEdit::setCommitStepHook(void (*hook)(int step))
{
    g_commitStepHook = hook;
}

ProfileEdit::ProfileEdit(QString fileName, QString logPath)
    : m_fileName(std::move(fileName)), m_path(m_fileName), m_logPath(std::move(logPath))
{
}

ProfileEdit::~ProfileEdit()
{
    cancel();
}

QString ProfileEdit::unflushedText(const QString& path, const QString& reason)
{
    return tr("The change of %1 is made, but its folder could not be flushed to disk: %2")
        .arg(path, reason);
}

Status ProfileEdit::failure(const QString& reason) const
{
    return Status::failure(tr("Unable to write to %1: %2").arg(m_fileName, reason));
}

// Starts with cancel(), so the same object can be used for another edit. The file is read only
// once the locks are held; a read before them could miss another writer's change.
Status ProfileEdit::begin()
{
    cancel();
    m_logFailed = false;
    m_changedMeanwhile = false;
    if (m_path.isEmpty())
        return failure(systemErrorText(ENOENT));
    QStringList locked{m_path};
    if (!m_logPath.isEmpty())
        locked.append(m_logPath);
    // An index into the locked paths: 0 is the file, 1 the log. A log failure is passed on in its
    // own words, any other is worded as a failure of the file.
    qsizetype failed = -1;
    if (Status s = m_lock.lock(locked, m_lockTimeoutMs, &failed); !s) {
        m_logFailed = failed == 1;
        return m_logFailed ? s : failure(s.message());
    }
    if (Status s = readFileWhole(followSymlinks(m_path), m_original, &m_stamp); !s) {
        m_lock.unlock();
        return failure(s.message());
    }
    // Both arrays share one storage until the first splice is folded in; contentUnchanged()
    // profits from that.
    m_bytes = m_original;
    m_keepLatin1.reset();
    m_originalHash.reset();
    m_begun = true;
    m_committed = false;
    m_changed = false;
    m_warning.clear();
    m_journalId = 0;
    m_logFailed = false;
    return Status::success();
}

QString ProfileEdit::absolutePath() const
{
    return QFileInfo(m_path).absoluteFilePath();
}

// Computed at the first request and kept until the next begin(). That request must come before the
// edit is committed, since m_original is emptied then.
quint64 ProfileEdit::originalHash() const
{
    if (!m_originalHash)
        m_originalHash = ContentHash::of(m_original);
    return *m_originalHash;
}

// Folds the pending splice in first, so the document shows every staged change and the next splice
// gets offsets that fit m_bytes. The reference lasts only until the document is rebuilt, so don't
// hold it across a staging call.
const IniDocument& ProfileEdit::document() const
{
    if (m_pending)
        const_cast<ProfileEdit*>(this)->applyPending();
    if (!m_document) {
        // The document is parsed again from m_bytes after each fold. Without keepLatin1() a
        // Latin-1 file whose last non-UTF-8 byte was just replaced could be taken for UTF-8.
        TextBuffer buffer(m_bytes, m_stamp);
        if (m_keepLatin1.value_or(false))
            buffer.keepLatin1();
        m_document = std::make_unique<IniDocument>(std::move(buffer), m_path);
    }
    return *m_document;
}

void ProfileEdit::applyPending()
{
    if (!m_pending)
        return;
    // The encoding of the file as read, which the splice was made for (known by then).
    if (!m_keepLatin1 && m_document)
        m_keepLatin1 = m_document->buffer().encoding() == TextEncoding::Latin1;
    // The document shares the bytes: let go of it first, so the splice can work in place.
    m_document.reset();
    // Must come before the replace: record() copies the bytes about to be removed out of m_bytes.
    record(m_pending->from, m_pending->to, m_pending->insert);
    m_bytes.replace(m_pending->from, m_pending->to - m_pending->from, m_pending->insert);
    m_pending.reset();
}

// Each offset counts in the bytes as they stood when that splice was made, so the order of
// m_splices is part of its meaning.
void ProfileEdit::record(qsizetype from, qsizetype to, const QByteArray& insert)
{
    if (m_splicesDropped)
        return;
    // Removed and inserted bytes both count: replacing 10 bytes by 30 adds 40.
    m_splicedBytes += (to - from) + insert.size();
    if (m_splicedBytes > splicesLimit()) {
        // Part of the splices could not reverse the change, so one too many drops them all, and
        // the flag keeps later ones from starting a new, incomplete list.
        m_splicesDropped = true;
        m_splices.clear();
        return;
    }
    m_splices.push_back(JournalSplice{from, m_bytes.mid(from, to - from), insert});
}

Status ProfileEdit::stage(const IniDocument::Splice& splice)
{
    if (splice.isNoChange())
        return Status::success();
    // Only one splice can be pending. Folding the earlier one in keeps it from being overwritten
    // before it is recorded, and the new splice's offsets already assume it is in place.
    applyPending();
    m_pending = splice;
    return Status::success();
}

Status ProfileEdit::writeString(const QString& section, const QString& key, const QString& value)
{
    if (!m_begun)
        return failure(tr("The change was not begun"));
    IniDocument::Splice splice;
    if (Status s = document().writeSplice(section, key, value, splice); !s)
        return failure(s.message());
    return stage(splice);
}

Status ProfileEdit::writePath(const QString& section, const QString& key, const QString& path)
{
    if (!m_begun)
        return failure(tr("The change was not begun"));
    // With the UTF-8 name "é", the bytes C3 A9 become two characters in a Latin-1 file, each
    // written back as one byte, so the same two bytes reach the disk. In other encodings the bytes
    // are decoded, and the change is refused if that fails.
    const QByteArray bytes = argumentBytes(path);
    const TextBuffer& buffer = document().buffer();
    // In a Latin-1 file each byte is one character: the name's UTF-8 bytes stay as they are.
    QString value = QString::fromLatin1(bytes);
    if (buffer.encoding() != TextEncoding::Latin1) {
        if (Status s = buffer.decodeGiven(bytes, value); !s)
            return failure(s.message());
    }
    return writeString(section, key, value);
}

Status ProfileEdit::eraseSection(const QString& section)
{
    if (!m_begun)
        return failure(tr("The change was not begun"));
    IniDocument::Splice splice;
    if (Status s = document().eraseSplice(section, splice); !s)
        return failure(s.message());
    return stage(splice);
}

Status ProfileEdit::removeKey(const QString& section, const QString& key)
{
    if (!m_begun)
        return failure(tr("The change was not begun"));
    IniDocument::Splice splice;
    if (Status s = document().removeKeySplice(section, key, splice); !s)
        return failure(s.message());
    return stage(splice);
}

Status ProfileEdit::replaceContent(QByteArray bytes)
{
    if (!m_begun)
        return failure(tr("The change was not begun"));
    // The pending splice is folded in first, so that m_bytes is the state the new splices start
    // from.
    applyPending();
    m_document.reset();
    // The new content does not inherit the encoding of the file as read.
    m_keepLatin1 = false;
    if (!m_splicesDropped) {
        // Records the differences between old and new content instead of two whole copies. This
        // has to happen while m_bytes still holds the old content.
        for (JournalSplice& s : splicesBetween(m_bytes, bytes)) {
            m_splicedBytes += s.removed.size() + s.inserted.size();
            if (m_splicedBytes > splicesLimit()) {
                m_splicesDropped = true;
                m_splices.clear();
                break;
            }
            m_splices.push_back(std::move(s));
        }
    }
    m_bytes = std::move(bytes);
    return Status::success();
}

// Drops what was staged, then applies the record's reversal splice by splice, checking before each
// one that the expected bytes are there. One mismatch restores the content as read, so a reversal
// is staged whole or not at all.
Status ProfileEdit::stageReversal(const JournalRecord& record, JournalRecord::Kind kind)
{
    if (!m_begun)
        return failure(tr("The change was not begun"));
    const bool redo = kind == JournalRecord::Kind::Redo;
    if (!record.bytesKept)
        return Status::failure(
            (redo ? tr("Nothing was redone: the change of %1 was too large for the undo journal "
                       "to keep")
                  : tr("Nothing was undone: the change of %1 was too large for the undo journal "
                       "to keep"))
                .arg(absolutePath()));
    // From the file as read, whatever was staged.
    auto restart = [&] {
        m_pending.reset();
        m_document.reset();
        m_bytes = m_original;
        m_splices.clear();
        m_splicedBytes = 0;
        m_splicesDropped = false;
        m_removesFile = false;
        m_expectedHash.reset();
    };
    restart();
    // Exact means the file is, by existence and fingerprint, in the state the record's change
    // left. Other edits since then don't rule out a reversal, they only make it inexact.
    const bool exact = m_stamp.exists == record.existsAfter && originalHash() == record.afterHash;
    // Unless the file is exactly as the change left it, only what the change wrote may be
    // replaced: every splice finds its bytes where the change put them.
    bool fits = exact || m_stamp.exists == record.existsAfter;
    for (const ReversalSplice& r : reversalOf(record)) {
        if (!fits)
            break;
        // Each offset counts in the content with the reversals before it applied, so the previous
        // one is folded in before the bytes are compared.
        applyPending();
        // The range is checked before sliced(), which must not be called with one beyond the end.
        fits = r.offset >= 0 && r.offset + r.expected.size() <= m_bytes.size() &&
               QByteArrayView(m_bytes).sliced(r.offset, r.expected.size()) ==
                   QByteArrayView(r.expected);
        if (fits)
            (void)stage(IniDocument::Splice{r.offset, r.offset + r.expected.size(), r.replacement});
    }
    if (!fits) {
        restart();
        return Status::failure(
            (redo ? tr("Nothing was redone: %1 was changed by another program since")
                  : tr("Nothing was undone: %1 was changed by another program since"))
                .arg(absolutePath()));
    }
    // Folds in the last reversal, so that the emptiness test below sees the whole result.
    applyPending();
    // If the change created the file and its reversal leaves no bytes, the file is removed. Bytes
    // another program added since keep it in place.
    m_removesFile = !record.existedBefore && m_bytes.isEmpty();
    // Only an exact reversal must reproduce the earlier fingerprint; otherwise the result also
    // holds what others changed. commit() checks it before it writes the journal or the log.
    if (exact)
        m_expectedHash = record.beforeHash;
    m_kind = kind;
    m_target = record.id;
    return Status::success();
}

void ProfileEdit::addLogLines(const QStringList& lines)
{
    m_logLines.append(lines);
}

ProfileEdit::JournalStep ProfileEdit::journalStep(bool redo) const
{
    JournalStep step;
    if (m_logPath.isEmpty()) {
        step.problem = tr("nothing is logged");
        return step;
    }
    // Matches the journal against the file as read, not against the staged content.
    UndoJournal::History history =
        UndoJournal::history(m_logPath, absolutePath(), m_stamp.exists, originalHash());
    step.health = history.health;
    step.problem = history.problem;
    step.notDone = std::move(history.notDone);
    const std::optional<JournalRecord>& next = redo ? history.redo : history.undo;
    if (history.health != UndoJournal::Health::Sound || !next)
        return step;
    JournalRecord record;
    if (Status loaded = UndoJournal::load(m_logPath, next->at, record); !loaded) {
        // A record that cannot be loaded changes the health too; a sound journal with no record
        // would tell the caller that there is nothing to undo.
        step.health = UndoJournal::Health::Damaged;
        step.problem = tr("a record does not check");
        return step;
    }
    step.record = std::move(record);
    return step;
}

bool ProfileEdit::contentUnchanged(std::span<const QByteArrayView> parts) const
{
    qsizetype size = 0;
    for (QByteArrayView part : parts)
        size += part.size();
    // Empty content for a missing file is no change, so no empty file gets created.
    if (!m_stamp.exists)
        return size == 0; // a missing file stays missing
    if (size != m_original.size())
        return false;
    qsizetype at = 0;
    for (QByteArrayView part : parts) {
        // Parts that still lie at their old place in the shared storage need no comparing. With a
        // first splice that puts 3 bytes for 3 into a large file, only those 3 are compared.
        const char* original = m_original.constData() + at;
        if (!part.isEmpty() && part.data() != original &&
            std::memcmp(part.data(), original, size_t(part.size())) != 0)
            return false;
        at += part.size();
    }
    return true;
}

JournalRecord ProfileEdit::journalRecord(std::span<const QByteArrayView> parts) const
{
    JournalRecord r;
    r.kind = m_kind;
    r.target = m_target;
    r.file = absolutePath();
    r.existedBefore = m_stamp.exists;
    r.existsAfter = !m_removesFile;
    r.beforeHash = originalHash();
    r.beforeSize = m_original.size();
    ContentHash after;
    // The parts are hashed in content order, which gives the fingerprint of the joined content
    // without joining it.
    for (QByteArrayView part : parts) {
        after.add(part);
        r.afterSize += part.size();
    }
    r.afterHash = after.value();
    if (m_undoLines) {
        r.undoLines = *m_undoLines;
    } else {
        // Comment lines are left out, as they have nothing to re-apply.
        for (const QString& line : m_logLines) {
            if (parseLogLine(line).kind != LogEntry::Kind::Comment)
                r.undoLines.append(line);
        }
    }
    r.bytesKept = !m_splicesDropped;
    if (r.bytesKept) {
        r.splices = m_splices;
        // The pending splice is not in m_splices yet, so it is added here, under the same size
        // limit. Past that limit the record keeps its fingerprints and undo lines, but no bytes.
        if (m_pending) {
            const qsizetype removed = m_pending->to - m_pending->from;
            if (m_splicedBytes + removed + m_pending->insert.size() > splicesLimit()) {
                r.bytesKept = false;
                r.splices.clear();
            } else {
                r.splices.push_back(JournalSplice{
                    m_pending->from, m_bytes.mid(m_pending->from, removed), m_pending->insert});
            }
        }
    }
    return r;
}

// Counts as a successful commit: result() then gives a document with the stamp from begin(), while
// changed() stays false.
Status ProfileEdit::finishWithoutChange()
{
    m_committed = true;
    m_changed = false;
    m_written = m_stamp;
    m_original.clear();
    m_logLines.clear();
    m_lock.unlock();
    m_begun = false;
    return Status::success();
}

// For "k=1\n" with a pending splice that replaces offsets 2 to 3 by "25", the parts are "k=", "25"
// and "\n". They are views into m_bytes and m_pending, so neither may change while they are in
// use.
qsizetype ProfileEdit::contentParts(QByteArrayView (&parts)[3]) const
{
    if (!m_pending) {
        parts[0] = QByteArrayView(m_bytes);
        return 1;
    }
    parts[0] = QByteArrayView(m_bytes).first(m_pending->from);
    parts[1] = QByteArrayView(m_pending->insert);
    parts[2] = QByteArrayView(m_bytes).sliced(m_pending->to);
    return 3;
}

bool ProfileEdit::changesFile() const
{
    if (!m_begun)
        return false;
    // Removal is decided by whether the file exists, not by its bytes: removing an existing empty
    // file is a change.
    if (m_removesFile)
        return m_stamp.exists;
    QByteArrayView parts[3];
    const qsizetype count = contentParts(parts);
    return !contentUnchanged(std::span<const QByteArrayView>(parts, size_t(count)));
}

QByteArray ProfileEdit::content() const
{
    if (m_removesFile)
        return {};
    QByteArrayView parts[3];
    const qsizetype count = contentParts(parts);
    QByteArray bytes;
    for (qsizetype i = 0; i < count; ++i)
        bytes += parts[i];
    return bytes;
}

Status ProfileEdit::commit()
{
    if (!m_begun)
        return failure(tr("The change was not begun"));
    // Bad log lines are refused before anything is prepared or written. Without a log they go
    // nowhere, so they are not checked.
    for (const QString& line : std::as_const(m_logLines)) {
        if (m_logPath.isEmpty())
            break;
        if (Status s = checkLogLine(line); !s) {
            m_logFailed = true;
            cancel();
            return s;
        }
    }
    QByteArrayView parts[3];
    const qsizetype partCount = contentParts(parts);
    const std::span<const QByteArrayView> content(parts, size_t(partCount));
    // A change that leaves the bytes as they were is none.
    if (m_removesFile ? !m_stamp.exists : contentUnchanged(content))
        return finishWithoutChange();

    PreparedWrite write;
    if (!m_removesFile) {
        if (Status s = PreparedWrite::prepare(m_path, content, &m_original, write,
                                              WriteOptions::expecting(m_stamp));
            !s) {
            // cancel() leaves this flag and m_logFailed alone, so the caller can still ask for the
            // cause after the failure.
            m_changedMeanwhile = write.changedMeanwhile();
            cancel();
            return failure(s.message());
        }
    }
    reached(1);
    const bool logging = !m_logPath.isEmpty();
    LogAppend log;
    if (logging) {
        if (Status s = log.open(m_logPath); !s) {
            m_logFailed = true;
            cancel();
            return s;
        }
    }
    // The lines are turned into bytes before they are written, because the journal record that
    // goes first must hold them and their length.
    const QByteArray logBytes = logging ? log.bytesFor(m_logLines) : QByteArray();
    // A log that keeps no lines (a device) has no journal beside it either.
    bool journaling = logging && m_journaled && log.isRegularFile();
    JournalAppend journal;
    JournalRecord record;
    if (journaling) {
        record = journalRecord(content);
        // A reversal of the state a change left must give the state before it.
        if (m_expectedHash && record.afterHash != *m_expectedHash) {
            cancel();
            return Status::failure(tr("The undo journal %1 does not match %2: nothing was changed")
                                       .arg(journalPathFor(m_logPath), absolutePath()));
        }
        // The place the lines are about to take: with a log of 1200 bytes and 80 bytes of lines,
        // offset 1200 and length 80. The lock on the log, held since begin(), keeps other locking
        // writers from moving its end meanwhile.
        record.logOffset = log.size();
        record.logLength = logBytes.size();
        record.logBytes = logBytes;
        Status s = journal.open(m_logPath, log.size());
        if (!s && journal.notWritable()) {
            // Another account's journal beside a shared log: the change is made, but cannot
            // be undone from it.
            m_warning = tr("%1: this change cannot be undone").arg(s.message());
            journaling = false;
        } else {
            if (s)
                s = journal.append(record);
            if (!s) {
                cancel();
                return s;
            }
        }
    }
    reached(2);
    if (!logBytes.isEmpty()) {
        if (Status s = log.write(logBytes); !s) {
            // The record was written ahead of the lines, so it has to go again; if it can't be
            // taken back, it is marked as not done.
            if (journaling && !journal.takeBack())
                (void)journal.mark(JournalRecord::State::NotDone);
            m_logFailed = true;
            cancel();
            return s;
        }
    }
    reached(3);
    Status placed = Status::success();
    if (m_removesFile) {
        // Compares the stamp right before the removal, as no prepared write does so here. Symlinks
        // are followed because unlink() would otherwise remove the link instead of the file.
        if (!(statFile(followSymlinks(m_path)) == m_stamp)) {
            m_changedMeanwhile = true;
            placed = Status::failure(changedMeanwhileText());
        } else if (::unlink(QFile::encodeName(followSymlinks(m_path)).constData()) != 0)
            placed = Status::failure(systemErrorText(errno));
        else if (const int synced = syncFolderOf(followSymlinks(m_path)); synced != 0)
            m_warning = unflushedText(absolutePath(), systemErrorText(synced));
    } else if (Status s = write.commit(); !s) {
        if (write.stamp().exists)
            // Only a failed rename leaves the old file; a folder that could not be flushed
            // after it leaves the new one, so its entry stays.
            m_warning = unflushedText(absolutePath(), s.message());
        else {
            m_changedMeanwhile = write.changedMeanwhile();
            placed = s;
        }
    }
    if (!placed) {
        // The change did not happen: neither its lines nor its record may stay.
        QString why = failure(placed.message()).message();
        // The log lines go first. Only when they are gone may the record go too; if they stay, the
        // record must stay and say so, since it is what lets Undo skip them.
        const Status logBack = logBytes.isEmpty() ? Status::success() : log.takeBack();
        if (logBack) {
            if (journaling && !journal.takeBack())
                (void)journal.mark(JournalRecord::State::NotDone);
        } else {
            if (journaling)
                (void)journal.mark(JournalRecord::State::NotDoneLogged);
            why += (journaling ? tr("\n\nThe change log %1 keeps the lines of this change, which "
                                    "was not made: %2. Undo and the log viewer skip them.")
                               : tr("\n\nThe change log %1 keeps the lines of this change, which "
                                    "was not made: %2."))
                       .arg(m_logPath, logBack.message());
        }
        cancel();
        return Status::failure(why);
    }
    reached(4);
    if (journaling) {
        // Should this fail, the record stays pending, and the file tells that it was done.
        (void)journal.mark(JournalRecord::State::Done);
        m_journalId = record.id;
    }
    // A removed file gets an empty stamp, so result() describes a file that does not exist.
    m_written = m_removesFile ? FileStamp() : write.stamp();
    if (m_removesFile) {
        m_pending.reset();
        m_bytes.clear();
    }
    m_changed = true;
    m_committed = true;
    m_original.clear();
    m_logLines.clear();
    // Released only after the record is marked, so the next locking writer finds file, log and
    // journal settled.
    m_lock.unlock();
    m_begun = false;
    return Status::success();
}

// Gives null unless the last commit succeeded. The pending splice outlives the commit and is
// folded in here, so call this before cancel(), which would drop it.
std::shared_ptr<const IniDocument> ProfileEdit::result()
{
    if (!m_committed)
        return nullptr;
    m_original.clear();
    applyPending();
    m_document.reset();
    return std::make_shared<IniDocument>(TextBuffer(m_bytes, m_written), m_path);
}

// Also runs on an edit that was never begun, from begin() and the destructor. It clears what was
// staged but keeps the failure flags and the warning, because commit() calls it before returning a
// failure.
void ProfileEdit::cancel()
{
    m_lock.unlock();
    m_begun = false;
    m_pending.reset();
    m_document.reset();
    m_logLines.clear();
    m_splices.clear();
    m_splicedBytes = 0;
    m_splicesDropped = false;
    m_removesFile = false;
    m_expectedHash.reset();
    m_kind = JournalRecord::Kind::Change;
    m_target = 0;
}

} // namespace karven
