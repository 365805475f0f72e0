#include "logviewercommands.h"

#include "core/changelog.h"
#include "core/profilefile.h"

#include <QFileInfo>

namespace karven {

namespace {

// An empty path stays empty, which activated() takes as the sign that no file is active. A
// relative path is resolved against the current directory.
QString absolutePath(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

// The start text must end with the bracket that is closed here: "Add/Alter Parameter:[" with
// Fonts, Size and 12 gives "Add/Alter Parameter:[Fonts]  Param: (Size) New Value = <12>?".
QString alterQuestion(const char* start, const QString& section, const QString& key,
                      const QString& value)
{
    return QString::fromLatin1(start) + section + QStringLiteral("]  Param: (") + key +
           QStringLiteral(") New Value = <") + value + QStringLiteral(">?");
}

} // namespace

LogViewerCommands::LogViewerCommands(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                                     AppException& errors, const AppPaths& paths,
                                     const Clock& clock, BrowseCommands& browse,
                                     ChangeLogWriter& log)
    : m_state(state), m_messages(messages), m_busy(busy), m_errors(errors), m_paths(paths),
      m_clock(clock), m_browse(browse), m_log(log)
{
    // Stands in until the first successful activated() replaces it. Its first character is no
    // marker, so popupOpening() enables nothing for it.
    lines.setLines({QStringLiteral("Empty Log File")});
}

void LogViewerCommands::created()
{
    if (m_state.settings.logFilePath.isEmpty())
        m_state.settings.logFilePath = m_paths.defaultLogFile();
}

QString LogViewerCommands::title() const
{
    return m_state.settings.logFilePath + QStringLiteral(" entries for ") +
           m_state.document.activeFilePath;
}

void LogViewerCommands::activated()
{
    const QString& logPath = m_state.settings.logFilePath;
    if (!QFileInfo::exists(logPath)) {
        const QString header = logHeaderLine(headerStamp(m_clock.now()));
        if (Status created = createLogWithHeader(logPath, header); !created) {
            // Both failure exits leave the list as it was.
            m_errors.handleFailure(created.message());
            return;
        }
    }
    QStringList all;
    if (Status read = readLogLines(logPath, all); !read) {
        m_messages.beep();
        m_errors.handleFailure(read.message());
        return;
    }
    QStringList mine;
    const QString file = absolutePath(m_state.document.activeFilePath);
    if (!file.isEmpty()) {
        for (const QString& line : std::as_const(all)) {
            if (lineBelongsTo(line, file))
                mine.append(line);
        }
    }
    // The list is replaced before the message below, so old lines are not still held while the box
    // is open.
    lines.setLines(mine);
    if (mine.isEmpty())
        m_messages.showMessage(QStringLiteral("No records in log for ") +
                               m_state.document.activeFilePath + u'!');
    showLines();
}

void LogViewerCommands::showLines()
{
    listEnabled = !lines.isEmpty();
    if (lines.isEmpty())
        return;
    // One arg() call fills both places: 3 lines give "3 items|The logfile contains 3 items".
    listHint = QStringLiteral("%1 items|The logfile contains %1 items").arg(lines.count());
    lines.setCurrent(0);
}

void LogViewerCommands::popupOpening()
{
    if (lines.isEmpty() || !lines.hasCurrent())
        return;
    const QString line = lines.currentLine();
    // front() must not be called on an empty string; the null character used instead matches no
    // marker.
    const QChar marker = line.isEmpty() ? QChar() : line.front();
    addUpdateEnabled = marker == u'-' || marker == u'*';
    deleteEnabled = marker == u'+';
}

bool LogViewerCommands::apply(const QString& line, QString* section, QString* key,
                              bool* answeredYes)
{
    *answeredYes = false;
    // Only a line of the active file is applied to it.
    const std::optional<LogEntry> parsed =
        parseLogLineOf(line, absolutePath(m_state.document.activeFilePath));
    if (!parsed)
        return true;
    const LogEntry& e = *parsed;
    *section = e.section;
    MessagePrompts& prompts = m_messages;
    ProfileFile file(m_state.document.activeFilePath);
    Status written = Status::success();

    const bool restoresValue = (e.marker == u'*' && e.kind == LogEntry::Kind::PriorValue) ||
                               (e.marker == u'-' && (e.kind == LogEntry::Kind::Param ||
                                                     e.kind == LogEntry::Kind::Section));
    if (restoresValue) {
        // An empty-section removal (no item, or no "=") writes an empty key, which makes the
        // section again.
        const bool whole = e.kind != LogEntry::Kind::Section || (!e.item.isEmpty() && e.hasEquals);
        *key = whole ? e.key : QString();
        const QString value = whole ? e.value : QString();
        if (!prompts.ask(alterQuestion("Add/Alter Parameter:[", e.section, *key, value),
                         Icon::Question, Placement::MainTopLeft))
            return true;
        *answeredYes = true;
        written = file.writeString(e.section, *key, value);
        hideRequested = written.isOk();
    } else if (e.marker == u'+' && e.kind == LogEntry::Kind::Param) {
        *key = e.key;
        if (!prompts.ask(alterQuestion("Delete/Alter Parameter:[", e.section, *key, QString()),
                         Icon::Question, Placement::MainTopLeft))
            return true;
        *answeredYes = true;
        written = file.writeString(e.section, *key, QString());
        hideRequested = written.isOk();
    } else if (e.marker == u'+' && e.kind == LogEntry::Kind::Section) {
        const bool whole = !e.item.isEmpty() && e.hasEquals;
        *key = whole ? e.key : QString();
        if (!prompts.ask(
                alterQuestion("Delete Section:[", e.section, *key, whole ? e.value : QString()),
                Icon::Question, Placement::MainTopLeft))
            return true;
        *answeredYes = true;
        written = file.eraseSection(e.section); // the window stays on screen
    }
    if (!written) {
        m_errors.handleFailure(written.message());
        return false;
    }
    return true;
}

void LogViewerCommands::restore()
{
    if (!lines.hasCurrent()) {
        m_messages.showError(QStringLiteral("List index out of bounds (-1)"));
        return;
    }
    const QString line = lines.currentLine();
    QString section, key;
    bool yes = false;
    if (!apply(line, &section, &key, &yes))
        return; // the file could not be written; nothing is logged

    if (yes && !m_state.document.activeFilePath.isEmpty())
        (void)m_log.append(QStringList{reappliedLine(line)});

    m_browse.clearView();
    if (!m_state.document.activeFilePath.isEmpty()) {
        m_busy.setBusy(true);
        m_browse.rescanSections();
        if (!m_state.view.sections.isEmpty())
            m_browse.refreshSectionHint();
        m_busy.setBusy(false);
    }
    m_messages.showMessage(yes ? QStringLiteral("Re-Select the Section [") + section +
                                     QStringLiteral("]  Parameter {") + key +
                                     QStringLiteral("} to verify changes")
                               : QStringLiteral("No changes made!"));
}

} // namespace karven
