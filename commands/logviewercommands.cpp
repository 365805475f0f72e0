#include "logviewercommands.h"

#include "core/changelog.h"
#include "core/profilefile.h"

#include <QFileInfo>

namespace karven {

namespace {

QString absolutePath(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

QString alterQuestion(const char* start, const QString& section, const QString& key,
                      const QString& value)
{
    return QString::fromLatin1(start) + section + QStringLiteral("]  Param: (") + key +
           QStringLiteral(") New Value = <") + value + QStringLiteral(">?");
}

} // namespace

LogViewerCommands::LogViewerCommands(MainState& state, Services& services, BrowseCommands& browse,
                                     ChangeLogWriter& log)
    : m_state(state), m_services(services), m_browse(browse), m_log(log)
{
    lines.setLines({QStringLiteral("Empty Log File")});
}

void LogViewerCommands::created()
{
    if (m_state.logFilePath.isEmpty())
        m_state.logFilePath = m_services.paths.defaultLogFile();
}

QString LogViewerCommands::title() const
{
    return m_state.logFilePath + QStringLiteral(" entries for ") + m_state.activeFilePath;
}

void LogViewerCommands::activated()
{
    const QString& logPath = m_state.logFilePath;
    if (!QFileInfo::exists(logPath)) {
        const QString header = logHeaderLine(headerStamp(m_services.clock.now()));
        if (Status created = createLogWithHeader(logPath, header); !created) {
            m_services.errors.handleFailure(created.message());
            return;
        }
    }
    QStringList all;
    if (Status read = readLogLines(logPath, all); !read) {
        m_services.prompts.beep();
        m_services.errors.handleFailure(read.message());
        return;
    }
    QStringList mine;
    const QString file = absolutePath(m_state.activeFilePath);
    if (!file.isEmpty()) {
        for (const QString& line : std::as_const(all)) {
            if (lineBelongsTo(line, file))
                mine.append(line);
        }
    }
    lines.setLines(mine);
    if (mine.isEmpty())
        m_services.prompts.showMessage(QStringLiteral("No records in log for ") +
                                       m_state.activeFilePath + u'!');
    showLines();
}

void LogViewerCommands::showLines()
{
    listEnabled = !lines.isEmpty();
    if (lines.isEmpty())
        return;
    listHint = QStringLiteral("%1 items|The logfile contains %1 items").arg(lines.count());
    lines.setCurrent(0);
}

void LogViewerCommands::popupOpening()
{
    if (lines.isEmpty() || !lines.hasCurrent())
        return;
    const QString line = lines.currentLine();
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
        parseLogLineOf(line, absolutePath(m_state.activeFilePath));
    if (!parsed)
        return true;
    const LogEntry& e = *parsed;
    *section = e.section;
    Prompts& prompts = m_services.prompts;
    ProfileFile file(m_state.activeFilePath);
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
        m_services.errors.handleFailure(written.message());
        return false;
    }
    return true;
}

void LogViewerCommands::restore()
{
    if (!lines.hasCurrent()) {
        m_services.prompts.showError(QStringLiteral("List index out of bounds (-1)"));
        return;
    }
    const QString line = lines.currentLine();
    QString section, key;
    bool yes = false;
    if (!apply(line, &section, &key, &yes))
        return; // the file could not be written; nothing is logged

    if (yes && !m_state.activeFilePath.isEmpty())
        (void)m_log.append(QStringList{reappliedLine(line)});

    m_browse.clearView();
    if (!m_state.activeFilePath.isEmpty()) {
        m_services.prompts.setBusy(true);
        m_browse.rescanSections();
        if (!m_state.sections.isEmpty())
            m_browse.refreshSectionHint();
        m_services.prompts.setBusy(false);
    }
    m_services.prompts.showMessage(yes ? QStringLiteral("Re-Select the Section [") + section +
                                             QStringLiteral("]  Parameter {") + key +
                                             QStringLiteral("} to verify changes")
                                       : QStringLiteral("No changes made!"));
}

PurgeCommands::PurgeCommands(MainState& state, Services& services)
    : m_state(state), m_services(services)
{
}

void PurgeCommands::emptyLog()
{
    const QString& log = m_state.logFilePath;
    if (!m_services.prompts.ask(QStringLiteral("Empty Logfile ?"), Icon::Question,
                                Placement::DialogAnchor)) {
        m_services.prompts.showMessage(QStringLiteral("File ") + log +
                                       QStringLiteral(" NOT purged!"));
        return;
    }
    if (Status emptied = karven::emptyLog(log); !emptied) {
        m_services.errors.handleFailure(emptied.message());
        return;
    }
    m_services.prompts.showMessage(QStringLiteral("File ") + log + QStringLiteral(" purged!"));
}

void PurgeCommands::purgeActiveFile()
{
    const QString& log = m_state.logFilePath;
    const QString& file = m_state.activeFilePath;
    if (!m_services.prompts.ask(QStringLiteral("Remove ") + file +
                                    QStringLiteral(" entries from Logfile ?"),
                                Icon::Question, Placement::DialogAnchor)) {
        m_services.prompts.showMessage(QStringLiteral("No changes made!"));
        return;
    }
    qint64 removed = 0;
    if (Status purged = purgeLogLinesOf(log, absolutePath(file), &removed); !purged) {
        m_services.errors.handleFailure(purged.message());
        return;
    }
    m_services.prompts.showMessage(
        QStringLiteral("%1 entries in %2 for %3 deleted!").arg(removed).arg(log, file));
}

} // namespace karven
