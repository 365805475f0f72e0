#include "launchcommands.h"

namespace karven {

LaunchCommands::LaunchCommands(MainState& state, MessagePrompts& messages, ExecFile& execFile)
    : m_state(state), m_messages(messages), m_execFile(execFile)
{
}

void LaunchCommands::prepare(const QString& filePath, Order order)
{
    const EditorSettings& editor = m_state.settings.editor;
    const QString& params = editor.programParameters;
    const bool fileFirst = order == Order::AsConfigured && editor.paramsAfterFile;
    m_execFile.setFileName(editor.customProgram);
    m_execFile.setFilePath(editor.programPath);
    // Without an active file there is no path to pass, not even an empty word.
    if (filePath.isEmpty()) {
        m_execFile.setParameters(params);
    } else {
        // One shell word, so that a blank or a quote in a file name can never split or change
        // the argument list.
        const QString file = shellWord(filePath);
        m_execFile.setParameters(fileFirst ? file + u' ' + params : params + u' ' + file);
    }
    m_execFile.setWait(editor.waitForProgram);
    m_execFile.setWindowStyle(ExecFile::windowStyleFromText(editor.startModeText));
}

void LaunchCommands::succeeded()
{
    m_state.view.statusText = tr("Success");
}

void LaunchCommands::runOnActiveFile()
{
    if (m_execFile.isRunning())
        return;
    prepare(m_state.document.activeFilePath, Order::AsConfigured);
    if (m_execFile.execute())
        succeeded();
    else
        m_messages.showMessage(tr("An Error occured while trying to run %1!")
                                   .arg(m_state.settings.editor.customProgram));
}

void LaunchCommands::runOnLoadedFile(const QString& filePath)
{
    const QString& program = m_state.settings.editor.customProgram;
    if (m_execFile.isRunning()) {
        m_messages.showMessage(tr("%1is already running ... try again!").arg(program));
        return;
    }
    prepare(filePath, Order::ParametersThenFile);
    if (m_execFile.execute())
        succeeded();
    else
        m_messages.showMessage(tr("An Error occured! Check path for %1%2!")
                                   .arg(program, m_state.settings.editor.programParameters));
}

void LaunchCommands::runOnChosenFile(const QString& filePath)
{
    if (m_execFile.isRunning())
        return;
    const QString& program = m_state.settings.editor.customProgram;
    prepare(filePath, Order::AsConfigured);
    if (m_execFile.execute()) {
        succeeded();
    } else if (m_state.settings.editor.waitForProgram) {
        m_messages.showMessage(
            tr("ERROR: An instance of <%1> \nis probably already running!").arg(program));
    } else {
        m_messages.showMessage(tr("An Error occured! Check %1 path!").arg(program));
    }
}

} // namespace karven
