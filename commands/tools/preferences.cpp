/*
 * Moves the preferences between the state in memory and a PreferencesForm. formCreate fills the
 * form, settingsBoxClicked changes single options while the form is in use, and ok copies the
 * whole form back and updates the view. Two paths reach the disk: programNameLeft saves the
 * offered program names, and switchLog tries out a new change log before adopting it.
 */
#include "preferences.h"

#include "core/changelog.h"
#include "core/picklist.h"
#include "core/profilefile.h"

#include <QFile>
#include <QFileInfo>

namespace karven {

PreferencesCommands::PreferencesCommands(MainState& state, MessagePrompts& messages,
                                         AppException& errors, const AppPaths& paths)
    : m_state(state), m_messages(messages), m_errors(errors), m_paths(paths)
{
}

QStringList PreferencesCommands::startModes()
{
    return {QStringLiteral("HIDDEN"),    QStringLiteral("MAXIMIZED"),
            QStringLiteral("MINIMIZED"), QStringLiteral("MINNOACTIVATE"),
            QStringLiteral("NORMAL"),    QStringLiteral("SHOWNOACTIVATE")};
}

PreferencesForm PreferencesCommands::formCreate() const
{
    const SettingsState& s = m_state.settings;
    PreferencesForm form;
    form.logFile = s.logFilePath;
    form.customProgram = s.editor.customProgram;
    // The one field read from the settings file instead of the state, in the same way as
    // programNameLeft reads the list back.
    form.programs = PickList::read(ProfileFile(m_paths.settingsFile()));
    form.parameters = s.editor.programParameters;
    form.startMode = s.editor.startModeText;
    form.programPath = s.editor.programPath;
    form.adjustScrolling = s.options.scrollAdjust;
    form.makeBackup = s.options.backups;
    form.promptForLogComments = s.options.logComments;
    form.showHints = s.options.baloon;
    form.statusBar = s.options.statusBar;
    form.speedButtons = s.options.toolBar;
    form.paramsAfterFile = s.editor.paramsAfterFile;
    form.waitForProgram = s.editor.waitForProgram;
    return form;
}

// Changes the option flag only. The matching ViewState members stay as they are until ok copies
// them from the form.
void PreferencesCommands::settingsBoxClicked(SettingsBox box, bool checked)
{
    SessionOptions& o = m_state.settings.options;
    switch (box) {
    case SettingsBox::AdjustScrolling:
        o.scrollAdjust = checked;
        break;
    case SettingsBox::MakeBackup:
        o.backups = checked;
        break;
    case SettingsBox::PromptForLogComments:
        o.logComments = checked;
        break;
    case SettingsBox::ShowHints:
        o.baloon = checked;
        break;
    case SettingsBox::StatusBar:
        o.statusBar = checked;
        break;
    case SettingsBox::SpeedButtons:
        o.toolBar = checked;
        break;
    }
}

// Returns the new list only when a name was added and saved. With "vi" offered, "VI" counts as
// present and gives nullopt.
std::optional<QStringList> PreferencesCommands::programNameLeft(const QStringList& offered,
                                                                const QString& name)
{
    // A blank name would come back as an empty entry of the list.
    if (name.trimmed().isEmpty() || offered.contains(name, Qt::CaseInsensitive))
        return std::nullopt;
    ProfileFile settings(m_paths.settingsFile());
    if (Status saved = PickList::write(settings, offered + QStringList{name}); !saved) {
        m_errors.handleFailure(saved.message());
        return std::nullopt;
    }
    // Read back from the file so that the state and the caller hold the list as it was stored, not
    // as it was passed in.
    const QStringList stored = PickList::read(settings);
    m_state.settings.editor.pickList = PickList::textFromItems(stored);
    return stored;
}

// A log that switchLog refuses does not stop the rest: the other fields are still taken over.
void PreferencesCommands::ok(const PreferencesForm& form)
{
    switchLog(form.logFile);
    EditorSettings& editor = m_state.settings.editor;
    editor.customProgram = form.customProgram;
    editor.programParameters = form.parameters;
    editor.startModeText = form.startMode;
    editor.programPath = form.programPath;

    SessionOptions& o = m_state.settings.options;
    // Scrolling, status bar, hints and tool bar are each stored twice, as an option and as what
    // the window shows. Both must get the same form value; backups and log comments have no view
    // member.
    ViewState& view = m_state.view;
    o.scrollAdjust = form.adjustScrolling;
    view.integralHeight = form.adjustScrolling;
    editor.waitForProgram = form.waitForProgram;
    editor.paramsAfterFile = form.paramsAfterFile;
    o.backups = form.makeBackup;
    o.statusBar = form.statusBar;
    view.statusBarVisible = form.statusBar;
    o.baloon = form.showHints;
    view.hintsOn = form.showHints;
    o.logComments = form.promptForLogComments;
    o.toolBar = form.speedButtons;
    view.toolBarVisible = form.speedButtons;
}

void PreferencesCommands::switchLog(const QString& edited)
{
    // A reference into the state, so the assignment at the end is what switches the log. Returning
    // earlier keeps the old one.
    QString& inUse = m_state.settings.logFilePath;
    if (edited == inUse)
        return;
    // An empty field means the default log, as an empty LogFileSpec does.
    const QString wanted =
        edited.isEmpty() ? m_paths.defaultLogFile() : QFileInfo(edited).absoluteFilePath();
    // Compared again after resolving: "a.log" may turn out to be the absolute path in use, and an
    // empty field may mean the default log already in use. Neither needs a trial.
    if (wanted == inUse)
        return;
    // Opened for appending as every change will open it: refused when it is a folder or
    // cannot be written. A log made only for the trial goes again, so that the log viewer
    // still starts it with its header.
    const bool existed = QFileInfo::exists(wanted);
    if (Status opened = appendLogLines(wanted, {}); !opened) {
        m_messages.showError(QStringLiteral("Unable to write to ") + wanted + QStringLiteral(": ") +
                             opened.message());
        return;
    }
    if (!existed)
        QFile::remove(wanted);
    inUse = wanted;
}

} // namespace karven
