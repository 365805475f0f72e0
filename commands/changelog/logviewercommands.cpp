/*
 * Reads the log lines that name the active file, shows them as a list and applies a chosen one to
 * the file again. listLines keeps, next to the list, where each line begins in the log and which
 * spans of the log belong to changes that were not made. restore looks the selected row up in
 * these before it hands the line to apply, which asks and stages the edit through the change log
 * writer. The browse lists are scanned again afterwards. A record of the paths and file stamps
 * behind the last listing tells whether a new one is due.
 */
#include "logviewercommands.h"

#include "core/changelog.h"
#include "core/contenthash.h"
#include "core/fileio.h"
#include "reapply.h"

#include <QFileInfo>
#include <algorithm>

namespace karven {

namespace {

QString absolutePath(const QString& path)
{
    // No active file stays an empty path, which listingSource tests for before it takes a stamp.
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

} // namespace

LogViewerCommands::LogViewerCommands(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                                     ErrorReporter& errors, const AppPaths& paths,
                                     const Clock& clock, BrowseCommands& browse,
                                     ChangeLogWriter& log)
    : m_state(state), m_messages(messages), m_busy(busy), m_errors(errors), m_paths(paths),
      m_clock(clock), m_browse(browse), m_log(log)
{
    // A placeholder that shows until the first listing replaces it.
    lines.setLines({tr("Empty Log File")});
}

void LogViewerCommands::useDefaultLogIfUnset()
{
    if (m_state.settings.logFilePath.isEmpty())
        m_state.settings.logFilePath = m_paths.defaultLogFile();
}

QString LogViewerCommands::title() const
{
    // Both texts go in with one arg call, so a path that itself contains "%2" is not filled in by
    // a second pass.
    return tr("%1 entries for %2")
        .arg(m_state.settings.logFilePath, m_state.document.activeFilePath);
}

LogViewerCommands::ListingSource LogViewerCommands::listingSource() const
{
    const QString file = absolutePath(m_state.document.activeFilePath);
    // Without an active file the stamp is a default one, so two such listings still compare equal
    // on this part.
    return ListingSource{m_state.settings.logFilePath, file, statFile(m_state.settings.logFilePath),
                         file.isEmpty() ? FileStamp() : statFile(file)};
}

bool LogViewerCommands::listingIsStale() const
{
    // The unset optional is tested first, since it must not be dereferenced before the first
    // listing.
    return !m_listedFrom || !(*m_listedFrom == listingSource());
}

void LogViewerCommands::listLines()
{
    const QString& logPath = m_state.settings.logFilePath;
    // Taken before reading: a change made while reading is listed again next time.
    m_listedFrom = listingSource();
    // A log that is missing is made with its header first, so the read below has a file to open.
    if (!QFileInfo::exists(logPath)) {
        const QString header = logHeaderLine(headerStamp(m_clock.now()));
        if (Status created = createLogWithHeader(logPath, header); !created) {
            m_errors.reportFailure(created.message());
            return;
        }
        // Making the log changed its stamp. Without taking the source again, the next staleness
        // check would differ from the one taken above and list once more for nothing.
        m_listedFrom = listingSource();
    }
    QStringList mine;
    // Offsets and spans describe one read of the log; old ones would be matched against the wrong
    // rows.
    m_offsets.clear();
    m_notMade.clear();
    const QString file = absolutePath(m_state.document.activeFilePath);
    if (Status read = readLogLinesOf(logPath, file, mine, &m_offsets); !read) {
        m_messages.beep();
        m_errors.reportFailure(read.message());
        return;
    }
    if (!mine.isEmpty()) {
        // Whether the file's latest change was made, should its writer have been killed, the
        // file as it is now tells.
        QByteArray bytes;
        // The stamp tells a missing file from an empty one: both leave bytes empty and so give the
        // same hash.
        FileStamp stamp;
        (void)readFileWhole(file, bytes, &stamp);
        // The result is kept as spans in the log, not as texts, because two log lines can read the
        // same while only one belongs to a change that was not made.
        m_notMade = UndoJournal::stillInLog(
            logPath,
            UndoJournal::history(logPath, file, stamp.exists, ContentHash::of(bytes)).notDone);
    }
    lines.setLines(mine);
    if (mine.isEmpty())
        m_messages.showMessage(
            tr("No records in log for %1!").arg(m_state.document.activeFilePath));
    selectFirstLine();
}

void LogViewerCommands::selectFirstLine()
{
    // An empty list is disabled and gets no selection, since it has no row 0 to select.
    listEnabled = !lines.isEmpty();
    if (lines.isEmpty())
        return;
    // One arg call fills both places: 12 lines give "12 items|The logfile contains 12 items".
    listHint = tr("%1 items|The logfile contains %1 items").arg(lines.count());
    lines.setCurrent(0);
}

void LogViewerCommands::enableRestoreEntries()
{
    if (lines.isEmpty() || !lines.hasCurrent())
        return;
    const QString line = lines.currentLine();
    // front() must not be called on an empty string. The null character used instead matches no
    // marker, so both entries end up disabled.
    const QChar marker = line.isEmpty() ? QChar() : line.front();
    addUpdateEnabled = marker == u'-' || marker == u'*';
    deleteEnabled = marker == u'+';
}

// Returns false only when the change log writer reports failure. A line that is skipped or
// declined returns true with answeredYes false. section and key are set before the question, so
// they are filled even when the answer is no.
bool LogViewerCommands::apply(const QString& line, QString* section, QString* key,
                              bool* answeredYes)
{
    *answeredYes = false;
    const QString file = absolutePath(m_state.document.activeFilePath);
    // Only a line of the active file is applied to it.
    const std::optional<LogEntry> parsed = parseLogLineOf(line, file);
    if (!parsed)
        return true;
    const ReapplyAction action = reapplyAction(*parsed);
    if (action.kind == ReapplyAction::Kind::None)
        return true;
    *section = action.section;
    *key = action.key;
    QString question;
    // Erase is tested before the marker because a line for an added section carries "+" too. An
    // added parameter is written back with no value, so its question shows "<>" instead of the
    // logged value.
    if (action.kind == ReapplyAction::Kind::Erase)
        question = tr("Delete Section:[%1]  Param: (%2) New Value = <%3>?")
                       .arg(action.section, action.key, displayValue(action.value));
    else if (parsed->marker == u'+')
        question = tr("Delete/Alter Parameter:[%1]  Param: (%2) New Value = <%3>?")
                       .arg(action.section, action.key, QString());
    else
        question = tr("Add/Alter Parameter:[%1]  Param: (%2) New Value = <%3>?")
                       .arg(action.section, action.key, displayValue(action.value));
    if (!m_messages.ask(question, Icon::Question, Placement::MainTopLeft))
        return true;
    *answeredYes = true;
    // The line as re-applied and what it replaces are logged before the file changes, so
    // this change can be taken back too; a refused or failed write logs nothing.
    if (!m_log.change(true, [&](ProfileEdit& edit, const QString& stamp, QStringList& entries) {
            // stageReapply parses the line again and works on the document held by edit, so what
            // it logs as replaced comes from that document and not from the lists on screen.
            return stageReapply(edit, {line}, file, stamp, entries);
        }))
        return false;
    hideRequested = action.kind == ReapplyAction::Kind::Write; // an erase keeps the window
    return true;
}

bool LogViewerCommands::isOfChangeNotMade(int row) const
{
    if (row < 0 || row >= m_offsets.size())
        return false;
    const qint64 at = m_offsets[row];
    // The span is half open: offset 100 with length 40 covers 100 to 139, and a line that begins
    // at 140 belongs to what follows.
    return std::any_of(m_notMade.cbegin(), m_notMade.cend(), [at](const UndoJournal::LogRange& r) {
        return at >= r.offset && at < r.offset + r.length;
    });
}

void LogViewerCommands::restore()
{
    if (!lines.hasCurrent()) {
        m_messages.showError(tr("List index out of bounds (-1)"));
        return;
    }
    // Tested before apply, so the user is not asked about a line that will be turned down.
    if (isOfChangeNotMade(lines.current())) {
        m_messages.beep();
        m_messages.showMessage(
            tr("This line belongs to a change that was never made: it is not applied."));
        return;
    }
    const QString line = lines.currentLine();
    QString section, key;
    bool yes = false;
    if (!apply(line, &section, &key, &yes))
        return; // the file could not be written; nothing is logged

    // Reached after a declined question as well as after a write, so the lists are rebuilt either
    // way.
    m_browse.clearView();
    if (!m_state.document.activeFilePath.isEmpty()) {
        // The scope ends with this block, before the message box below opens.
        const BusyScope busy(m_busy);
        m_browse.rescanSections();
        if (!m_state.view.sections.isEmpty())
            m_browse.refreshSectionHint();
    }
    // A restore that leaves the file as it was is no change.
    m_messages.showMessage(
        yes && m_log.changedFile()
            ? tr("Re-Select the Section [%1]  Parameter {%2} to verify changes").arg(section, key)
            : tr("No changes made!"));
}

} // namespace karven
