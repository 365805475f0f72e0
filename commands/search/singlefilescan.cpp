/*
 * Tests one chosen file for a text and then opens it. The path in m_chosen links the steps:
 * chooseFile() replaces it, search() reads it and sets whether opening is allowed, and open()
 * makes it the active file. The enabled flags are only reported to the window; search() and open()
 * do not test them.
 */
#include "singlefilescan.h"

#include "filesearchcommand.h"

#include <QFileInfo>

namespace karven {

SingleFileScan::SingleFileScan(MainState& state, MessagePrompts& messages, FilePrompts& files,
                               BusyCursor& busy, FileCommands& fileCommands, const AppPaths& paths)
    : m_state(state), m_messages(messages), m_files(files), m_busy(busy),
      m_fileCommands(fileCommands), m_paths(paths), m_chosen(state.document.activeFilePath)
{
}

void SingleFileScan::chooseFile()
{
    FileDialogRequest request;
    request.title = tr("Open");
    request.filter = tr("INI Files|*.ini|All Files|*.*");
    request.defaultSuffix = QStringLiteral("ini");
    request.folder = openingFolder(m_chosen);
    request.allowReadOnly = true; // searched and opened, not written by this window
    const std::optional<QString> chosen = m_files.openFileName(request);
    if (!chosen)
        return;
    m_chosen = QFileInfo(*chosen).absoluteFilePath();
    m_searchEnabled = true;
    // A newly picked file may be opened without a search; a search that finds nothing or an edit
    // of the string takes that back.
    m_openEnabled = true;
    m_label = tr("Scan file %1 for ?").arg(m_chosen);
}

void SingleFileScan::search(const QString& text)
{
    if (text.isEmpty())
        return;
    BusyScope busy(m_busy);
    const qint64 offset = findTextShowingFailures(m_messages, text, m_chosen, true);
    busy.end();
    if (offset == -1) {
        m_messages.showMessage(tr("String NOT found in %1").arg(m_chosen));
        m_openEnabled = false;
    } else {
        m_messages.showMessage(tr("String found in %1").arg(m_chosen));
        m_openEnabled = true;
    }
}

void SingleFileScan::requireNewSearch()
{
    m_openEnabled = false;
}

bool SingleFileScan::launch()
{
    const EditorSettings& editor = m_state.settings.editor;
    // Filled anew for each launch, so a changed custom program or start mode takes effect the next
    // time.
    m_execFile.setFileName(editor.customProgram);
    m_execFile.setFilePath(m_paths.settingsFolder);
    m_execFile.setParameters(shellWord(m_chosen));
    m_execFile.setWait(false);
    m_execFile.setWindowStyle(ExecFile::windowStyleFromText(editor.startModeText));
    return m_execFile.execute();
}

void SingleFileScan::open()
{
    m_state.document.activeFilePath = m_chosen;
    bool launched = false;
    if (!hasIniExtension(m_chosen)) {
        const Answer confirmed = m_messages.show(
            Message{tr("%1 not INI file").arg(m_chosen), Icon::Information, Buttons::Ok});
        // Any other answer skips the program and leaves the window open, but the file is still
        // loaded below.
        if (confirmed == Answer::Ok) {
            // Set before the launch, so the window is asked to close even if the program does not
            // start.
            m_closeRequested = true;
            launched = launch();
            if (!launched)
                m_messages.showMessage(
                    tr("An Error occured while trying to open %1!").arg(m_chosen));
        }
    } else {
        m_closeRequested = true;
    }
    // Runs on each path, so notes.txt is loaded too, whether or not its program started.
    m_fileCommands.openActiveFile();
    // After the load, which begins a new status line.
    if (launched)
        m_state.view.statusText = tr("Success");
}

} // namespace karven
