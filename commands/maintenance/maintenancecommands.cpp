#include "maintenancecommands.h"

#include "checkrepair.h"
#include "core/filecheck.h"
#include "core/trash.h"

#include <QFileInfo>

namespace karven {

MaintenanceCommands::MaintenanceCommands(MainState& state, MessagePrompts& messages,
                                         BusyCursor& busy, Progress& progress,
                                         ErrorReporter& errors, const AppPaths& paths,
                                         const Clock& clock, FileCommands& files,
                                         BrowseCommands& browse)
    : m_state(state), m_messages(messages), m_busy(busy), m_progress(progress), m_errors(errors),
      m_paths(paths), m_clock(clock), m_files(files), m_browse(browse)
{
}

void MaintenanceCommands::reload(const QString& path)
{
    m_state.document.activeFilePath = path;
    m_files.openActiveFile();
    m_files.addRecentFile(path);
}

void MaintenanceCommands::checkFile()
{
    const bool repair = m_repair;
    m_repair = false;
    m_state.view.reportVisible = false;
    m_state.view.statusText.clear();
    const QString path = m_state.document.activeFilePath;
    reload(path); // the load shows its own hourglass
    BusyScope busy(m_busy);

    CheckRequest request;
    request.path = path;
    request.repair = repair;
    request.logPath = m_state.settings.logFilePath;
    request.now = m_clock.now();
    request.sectionEntries = m_state.view.sections.count();
    request.backupMade = [this](const QString& backup) {
        m_messages.beep();
        m_messages.showMessage(tr("Backup file copy %1 Created!").arg(backup));
    };
    request.backupFailed = [this](const QString&, const QString& reason) {
        m_messages.showMessage(tr("Error copying file!\nRepair aborted!\n\n%1").arg(reason));
    };
    const CheckResult result = runCheckPass(request, m_progress);
    m_state.view.report += result.report;
    if (!result.failure.isOk()) {
        busy.end();
        if (result.repairing)
            m_errors.reportFailure(result.failure.message());
        else
            m_messages.showError(result.failure.message());
    } else if (result.repaired()) {
        // Unless another file was opened meanwhile, the repaired file is shown again.
        if (m_state.document.activeFilePath == path)
            reload(path);
    } else if (!result.repairing && !result.stopped) {
        m_state.view.reportVisible = true;
    }
    m_state.view.statusText = tr("Check / Repair complete");
}

void MaintenanceCommands::repairFile()
{
    m_messages.beep();
    if (m_messages.show(Message{tr("You Should Make a Backup First!\n\nDo you wish to continue?"),
                                Icon::Warning, Buttons::YesNo}) != Answer::Yes)
        return;
    m_repair = true;
    checkFile();
}

void MaintenanceCommands::showFileInfo()
{
    const QString& path = m_state.document.activeFilePath;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return;
    m_state.view.report +=
        fileInfoLines(path, info.size(), info.lastModified(), m_state.document.scanCounts);
    m_state.view.reportVisible = true;
}

void MaintenanceCommands::deleteFile()
{
    const QString path = m_state.document.activeFilePath;
    if (m_messages.show(Message{tr("Delete file %1 ?").arg(path), Icon::Information, Buttons::YesNo,
                                Placement::DialogAnchor}) != Answer::Yes) {
        m_messages.showMessage(tr("File not deleted!"));
        return;
    }
    // A file that is still there is not reported deleted, and the window keeps it.
    if (Status deleted = deleteToTrash(path); !deleted) {
        m_messages.showError(tr("Unable to delete %1: %2").arg(path, deleted.message()));
        return;
    }
    m_browse.clearView();
    m_state.view.caption = tr("%1  -  Active File: {}").arg(m_paths.programFileName().toUpper());
    m_state.view.statusText = tr("%1 deleted!").arg(path);
    m_state.view.fileCommandsEnabled = false;
    m_state.view.checkFixEnabled = false;
    m_state.document.currentSection.clear();
    m_state.document.currentParameter.clear();
    // The lists show the file gone: its absence on disk is no news to tell again.
    m_state.document.shown = std::make_shared<const IniDocument>();
    m_state.settings.recentFiles.remove(path);
    m_messages.showMessage(tr("%1 deleted!").arg(path));
}

} // namespace karven
