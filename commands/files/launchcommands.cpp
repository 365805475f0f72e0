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
    m_state.view.statusText = QStringLiteral("Success");
}

void LaunchCommands::runOnActiveFile()
{
    if (m_execFile.isRunning())
        return;
    prepare(m_state.document.activeFilePath, Order::AsConfigured);
    if (m_execFile.execute())
        succeeded();
    else
        m_messages.showMessage(QStringLiteral("An Error occured while trying to run ") +
                               m_state.settings.editor.customProgram + u'!');
}

void LaunchCommands::runOnLoadedFile(const QString& filePath)
{
    const QString& program = m_state.settings.editor.customProgram;
    if (m_execFile.isRunning()) {
        m_messages.showMessage(program + QStringLiteral("is already running ... try again!"));
        return;
    }
    prepare(filePath, Order::ParametersThenFile);
    if (m_execFile.execute())
        succeeded();
    else
        m_messages.showMessage(QStringLiteral("An Error occured! Check path for ") + program +
                               m_state.settings.editor.programParameters + u'!');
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
        m_messages.showMessage(QStringLiteral("ERROR: An instance of <") + program +
                               QStringLiteral("> \nis probably already running!"));
    } else {
        m_messages.showMessage(QStringLiteral("An Error occured! Check ") + program +
                               QStringLiteral(" path!"));
    }
}

} // namespace karven
