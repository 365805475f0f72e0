#include "startup.h"

#include "core/clock.h"
#include "core/fileio.h"
#include "core/profilefile.h"
#include "core/settings.h"
#include "core/version.h"

#include <QDir>
#include <QFileInfo>

namespace karven {

Startup::Startup(MainState& state, MessagePrompts& messages, ErrorReporter& errors,
                 const AppPaths& paths, const Clock& clock, FileCommands& files)
    : m_state(state), m_messages(messages), m_errors(errors), m_paths(paths), m_clock(clock),
      m_files(files)
{
}

void Startup::start(const QStringList& arguments)
{
    MessagePrompts& prompts = m_messages;
    m_state.view.caption = tr("Karven V%1").arg(versionText());
    // Without a settings folder no setting can be read or kept, nor the change log found.
    if (!m_paths.settingsFolderProblem.isEmpty()) {
        prompts.beep();
        prompts.showError(tr("%1\n\nKARVEN will now Exit!").arg(m_paths.settingsFolderProblem));
        m_quitRequested = true;
        return;
    }
    if (m_paths.helpFile().isEmpty()) {
        prompts.beep();
        prompts.showMessage(tr("Help file missing!\n\nIncomplete configuration...Aborting!"));
        m_quitRequested = true;
    }
    m_errors.setErrorLog(m_paths.errorLogFile());
    // The error log's own entry, the same in every language.
    m_errors.setUserName(QStringLiteral("KARVEN"));
    m_state.settings.recentFiles = RecentFiles();
    readOrCreateSettings();
    openCommandLineFile(arguments);
}

void Startup::readOrCreateSettings()
{
    MessagePrompts& prompts = m_messages;
    const QString settingsFile = m_paths.settingsFile();
    StoredSettings stored;
    bool exists = false;
    if (Status read = loadSettings(settingsFile, stored, &exists); !read) {
        // Settings that are there but cannot be read name a change log, a printer and recent
        // files that are not known: no change may be logged elsewhere, and none saved over them.
        prompts.beep();
        prompts.showError(tr("%1\n\nKARVEN will now Exit!").arg(read.message()));
        m_quitRequested = true;
        return;
    }
    if (exists) {
        applySettings(stored);
        return;
    }
    // The first start: the template is written, the user told so in one box, and the start
    // goes on with it as the next start would, the file given included. The template leaves
    // the change log to the default rule (an empty LogFileSpec), so no folder of this run is
    // written into the user's settings.
    const QString today = shortDateText(m_clock.now());
    if (Status written = writeSettingsTemplate(settingsFile, today, QString()); !written) {
        prompts.beep();
        prompts.showMessage(
            tr("INIFile %1 NOT Found!\n\nKARVEN will create a new one!").arg(settingsFile));
        prompts.beep();
        prompts.showMessage(tr("Error occured"));
        m_errors.report(written.message());
        return;
    }
    prompts.beep();
    prompts.showMessage(tr("INIFile %1 NOT Found!\n\nKARVEN.INI file Template now in %2 !")
                            .arg(settingsFile, m_paths.settingsFolder));
    if (loadSettings(settingsFile, stored, &exists))
        applySettings(stored);
}

void Startup::applySettings(const StoredSettings& s)
{
    m_state.settings.recentFiles = RecentFiles(s.mru);

    EditorSettings& editor = m_state.settings.editor;
    editor.pickList = s.editor;
    // Settings values, the same in every language.
    editor.customProgram = s.mruEditor == AbsentText ? QStringLiteral("UNDEFINED") : s.mruEditor;
    editor.programPath = s.path == AbsentText ? m_paths.settingsFolder + u'/' : s.path;
    editor.programParameters = s.parameters == AbsentText ? QString() : s.parameters;
    editor.startModeText = s.editMode == AbsentText ? QStringLiteral("NORMAL") : s.editMode;
    editor.waitForProgram = s.wait;
    editor.paramsAfterFile = s.paramAfter;

    // Each switch: "T..." on, "F..." off, anything else leaves the control as designed
    // and the flag off.
    SessionOptions& o = m_state.settings.options;
    o.scrollAdjust = s.scrollAdjust.value_or(false);
    if (s.scrollAdjust)
        m_state.view.integralHeight = *s.scrollAdjust;
    m_state.settings.logFileSpec = s.logFileSpec == AbsentText ? QString() : s.logFileSpec;
    m_state.settings.logFilePath = logFileOf(s, m_paths.settingsFolder, m_paths.defaultLogFile());
    o.toolBar = s.toolBar.value_or(false);
    if (s.toolBar)
        m_state.view.toolBarVisible = *s.toolBar;
    if (s.sortSection)
        m_state.view.sections.setSorted(*s.sortSection);
    if (s.sortParam)
        m_state.view.parameters.setSorted(*s.sortParam);
    o.backups = s.backups.value_or(false);
    o.logComments = s.logComments;
    o.statusBar = s.statusBar.value_or(false);
    if (s.statusBar)
        m_state.view.statusBarVisible = *s.statusBar;
    o.baloon = s.baloon.value_or(false);
    if (s.baloon)
        m_state.view.hintsOn = *s.baloon;
    m_state.settings.saveSettingsOnExit = s.settings.value_or(false);

    FontSpec font = m_state.settings.font.value_or(FontSpec());
    bool fontChanged = false;
    if (s.fontName != AbsentText) {
        font.family = s.fontName;
        fontChanged = true;
    }
    if (s.fontSize != -1) {
        font.pointSize = s.fontSize;
        fontChanged = true;
    }
    if (s.fontHeight != -1) {
        font.pixelHeight = s.fontHeight;
        fontChanged = true;
    }
    if (fontChanged)
        m_state.settings.font = font;
    auto bound = [](int v) { return v == -1 ? std::optional<int>() : std::optional<int>(v); };
    m_state.settings.bounds.height = bound(s.height);
    m_state.settings.bounds.width = bound(s.width);
    m_state.settings.bounds.top = bound(s.top);
    m_state.settings.bounds.left = bound(s.left);
    m_state.settings.bounds.leftWidth = bound(s.leftWidth);
}

void Startup::openCommandLineFile(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return;
    const QString& given = arguments.front();
    const QString path = QFileInfo(given).absoluteFilePath();
    // A folder, a FIFO or a device is no file to open, and no recently used file either; nor
    // is a path whose bytes are not UTF-8, which would name another file (shown with its bytes,
    // which QFileInfo does not keep).
    QString shown = path;
    if (pathHasLostBytes(given))
        shown = given.startsWith(u'/') ? given : QDir::currentPath() + u'/' + given;
    if (Status s = checkFileKind(shown); !s) {
        m_messages.showMessage(tr("File passed as parameter %1\ncannot be opened: %2")
                                   .arg(shownArgument(shown), s.message()));
        return;
    }
    if (!QFileInfo(path).isFile()) {
        m_messages.showMessage(tr("File passed as parameter %1\ndoes not exist!").arg(path));
        return;
    }
    m_state.document.activeFilePath = path;
    m_files.openActiveFile();
    m_files.addRecentFile(path);
}

void Startup::finish(const WindowBounds& bounds, const FontSpec& font)
{
    const QString settingsFile = m_paths.settingsFile();
    ProfileFile file(settingsFile);
    if (m_state.settings.saveSettingsOnExit) {
        if (!QFileInfo::exists(settingsFile)) {
            m_messages.showMessage(
                tr("KARVEN.INI file missing from %1 !").arg(m_paths.settingsFolder));
        } else {
            SettingsToSave v;
            v.options = m_state.settings.options;
            // What the user sees is saved: a bar that the settings left as designed (a
            // template without its switch) is shown while its flag is off.
            v.options.toolBar = m_state.view.toolBarVisible;
            v.options.statusBar = m_state.view.statusBarVisible;
            v.sortSection = m_state.view.sections.isSorted();
            v.sortParam = m_state.view.parameters.isSorted();
            // The setting as it was read while it still names the log in use (empty for the
            // default one, a relative path as written), else the log chosen since.
            const QString& asRead = m_state.settings.logFileSpec;
            v.logFileSpec = logFileNamedBy(asRead, m_paths.settingsFolder,
                                           m_paths.defaultLogFile()) == m_state.settings.logFilePath
                                ? asRead
                                : m_state.settings.logFilePath;
            v.font = font;
            v.bounds = bounds;
            v.editor = m_state.settings.editor;
            v.mru = m_state.settings.recentFiles.entries();
            // A file that refused the settings refuses the check mark too: one failure,
            // one message.
            if (Status written = writeSettings(file, v); !written) {
                m_errors.reportFailure(written.message());
                return;
            }
        }
    }
    if (QFileInfo::exists(settingsFile)) {
        if (Status written = writeSettingsSwitch(file, m_state.settings.saveSettingsOnExit);
            !written)
            m_errors.reportFailure(written.message());
    }
}

} // namespace karven
