#include "preferencescommands.h"

#include "core/changelog.h"
#include "core/picklist.h"
#include "core/profilefile.h"

#include <QFile>
#include <QFileInfo>

namespace karven {

namespace {

// The six "Settings" boxes: each one's field of the form and its option.
struct SettingsBoxRow
{
    SettingsBox box;
    bool PreferencesForm::*field;
    bool SessionOptions::*option;
};

constexpr SettingsBoxRow SettingsBoxes[] = {
    {SettingsBox::AdjustScrolling, &PreferencesForm::adjustScrolling,
     &SessionOptions::scrollAdjust},
    {SettingsBox::MakeBackup, &PreferencesForm::makeBackup, &SessionOptions::backups},
    {SettingsBox::PromptForLogComments, &PreferencesForm::promptForLogComments,
     &SessionOptions::logComments},
    {SettingsBox::ShowHints, &PreferencesForm::showHints, &SessionOptions::baloon},
    {SettingsBox::StatusBar, &PreferencesForm::statusBar, &SessionOptions::statusBar},
    {SettingsBox::SpeedButtons, &PreferencesForm::speedButtons, &SessionOptions::toolBar},
};

} // namespace

PreferencesCommands::PreferencesCommands(MainState& state, MessagePrompts& messages,
                                         ErrorReporter& errors, const AppPaths& paths)
    : m_state(state), m_messages(messages), m_errors(errors), m_paths(paths)
{
}

QStringList PreferencesCommands::startModes()
{
    return {QStringLiteral("HIDDEN"),    QStringLiteral("MAXIMIZED"),
            QStringLiteral("MINIMIZED"), QStringLiteral("MINNOACTIVATE"),
            QStringLiteral("NORMAL"),    QStringLiteral("SHOWNOACTIVATE")};
}

PreferencesForm PreferencesCommands::currentForm() const
{
    const SettingsState& s = m_state.settings;
    PreferencesForm form;
    form.logFile = s.logFilePath;
    form.customProgram = s.editor.customProgram;
    form.programs = PickList::read(ProfileFile(m_paths.settingsFile()));
    form.parameters = s.editor.programParameters;
    form.startMode = s.editor.startModeText;
    form.programPath = s.editor.programPath;
    for (const SettingsBoxRow& row : SettingsBoxes)
        form.*row.field = s.options.*row.option;
    // The bars as they are: a settings file without their switches shows both while their
    // flags are off, and OK would hide what the boxes said was hidden already.
    form.statusBar = m_state.view.statusBarVisible;
    form.speedButtons = m_state.view.toolBarVisible;
    form.paramsAfterFile = s.editor.paramsAfterFile;
    form.waitForProgram = s.editor.waitForProgram;
    return form;
}

void PreferencesCommands::setSettingsBox(SettingsBox box, bool checked)
{
    for (const SettingsBoxRow& row : SettingsBoxes) {
        if (row.box == box)
            m_state.settings.options.*row.option = checked;
    }
}

std::optional<QStringList> PreferencesCommands::offerProgramName(const QStringList& offered,
                                                                 const QString& name)
{
    // A blank name would come back as an empty entry of the list.
    if (name.trimmed().isEmpty() || offered.contains(name, Qt::CaseInsensitive))
        return std::nullopt;
    ProfileFile settings(m_paths.settingsFile());
    if (Status saved = PickList::write(settings, offered + QStringList{name}); !saved) {
        m_errors.reportFailure(saved.message());
        return std::nullopt;
    }
    const QStringList stored = PickList::read(settings);
    m_state.settings.editor.pickList = PickList::textFromItems(stored);
    return stored;
}

void PreferencesCommands::apply(const PreferencesForm& form)
{
    switchLog(form.logFile);
    EditorSettings& editor = m_state.settings.editor;
    editor.customProgram = form.customProgram;
    editor.programParameters = form.parameters;
    editor.startModeText = form.startMode;
    editor.programPath = form.programPath;

    editor.waitForProgram = form.waitForProgram;
    editor.paramsAfterFile = form.paramsAfterFile;
    for (const SettingsBoxRow& row : SettingsBoxes)
        m_state.settings.options.*row.option = form.*row.field;
    // Their effects on the main window, which a click alone leaves for the next OK.
    ViewState& view = m_state.view;
    view.integralHeight = form.adjustScrolling;
    view.statusBarVisible = form.statusBar;
    view.hintsOn = form.showHints;
    view.toolBarVisible = form.speedButtons;
}

void PreferencesCommands::switchLog(const QString& edited)
{
    QString& inUse = m_state.settings.logFilePath;
    if (edited == inUse)
        return;
    // An empty field means the default log, as an empty LogFileSpec does.
    const QString wanted =
        edited.isEmpty() ? m_paths.defaultLogFile() : QFileInfo(edited).absoluteFilePath();
    if (wanted == inUse)
        return;
    // Opened for appending as every change will open it: refused when it is a folder or
    // cannot be written. A log made only for the trial goes again, so that the log viewer
    // still starts it with its header.
    const bool existed = QFileInfo::exists(wanted);
    if (Status opened = appendLogLines(wanted, {}); !opened) {
        m_messages.showError(tr("Unable to write to %1: %2").arg(wanted, opened.message()));
        return;
    }
    if (!existed)
        QFile::remove(wanted);
    inUse = wanted;
    // Saved as chosen: an empty field leaves the log to the default rule.
    m_state.settings.logFileSpec = edited.isEmpty() ? QString() : wanted;
}

} // namespace karven
