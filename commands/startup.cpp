/*
 * Fills the main window's state at start-up and writes it back at closing. formCreate checks the
 * help file, sets up the error log, loads the settings or creates a template, and then opens the
 * first command-line argument. Loaded values pass through applySettings, which turns the marks for
 * absent entries into defaults or leaves the state as it was. The steps share m_state, whose
 * quitRequested flag asks for the program to end but does not stop the steps that follow.
 * formClose goes the other way, from the state to the settings file.
 */
#include "startup.h"

#include "core/clock.h"
#include "core/profilefile.h"
#include "core/settings.h"
#include "core/version.h"

#include <QFileInfo>

namespace karven {

Startup::Startup(MainState& state, Services& services, FileCommands& files)
    : m_state(state), m_services(services), m_files(files)
{
}

void Startup::formCreate(const QStringList& arguments)
{
    Prompts& prompts = m_services.prompts;
    m_state.caption = QStringLiteral("Karven V") + versionText();
    if (m_services.paths.helpFile().isEmpty()) {
        prompts.beep();
        prompts.showMessage(
            QStringLiteral("Help file missing!\n\nIncomplete configuration...Aborting!"));
        m_state.quitRequested = true;
    }
    // Set before the settings step, because a template that cannot be written is handed to this
    // same errors object.
    m_services.errors.setErrorLog(m_services.paths.errorLogFile());
    m_services.errors.setUserName(QStringLiteral("KARVEN"));
    m_state.recentFiles = RecentFiles();
    // The settings must come before the file: applySettings replaces recentFiles as a whole, so an
    // entry made earlier by openCommandLineFile would be lost.
    readOrCreateSettings();
    openCommandLineFile(arguments);
}

// There are three ways out: an existing file is applied, a newly written template asks for a
// restart through quitRequested, and a failed write is reported but leaves quitRequested as it
// was.
void Startup::readOrCreateSettings()
{
    Prompts& prompts = m_services.prompts;
    const QString settingsFile = m_services.paths.settingsFile();
    if (QFileInfo::exists(settingsFile)) {
        applySettings(readSettings(ProfileFile(settingsFile)));
        return;
    }
    prompts.beep();
    prompts.showMessage(QStringLiteral("INIFile ") + settingsFile +
                        QStringLiteral(" NOT Found!\n\nKARVEN will create a new one!"));
    const QString today = shortDateText(m_services.clock.now());
    if (Status written =
            writeSettingsTemplate(settingsFile, today, m_services.paths.defaultLogFile());
        !written) {
        prompts.beep();
        prompts.showMessage(QStringLiteral("Error occured"));
        m_services.errors.handle(written.message());
        return;
    }
    prompts.beep();
    prompts.showMessage(QStringLiteral("KARVEN.INI file Template now in ") +
                        m_services.paths.settingsFolder +
                        QStringLiteral(" !\n\nKARVEN will now Exit!\n\n"
                                       "Please re-Start KARVEN for changes to take effect!"));
    m_state.quitRequested = true;
}

// A missing entry arrives as AbsentText for texts, as -1 for numbers and as an unset optional for
// switches. Each kind needs its own test before the value may reach the state.
void Startup::applySettings(const StoredSettings& s)
{
    m_state.recentFiles = RecentFiles(s.mru);

    EditorSettings& editor = m_state.editor;
    editor.pickList = s.editor;
    editor.customProgram = s.mruEditor == AbsentText ? QStringLiteral("UNDEFINED") : s.mruEditor;
    editor.programPath = s.path == AbsentText ? m_services.paths.settingsFolder + u'/' : s.path;
    editor.programParameters = s.parameters == AbsentText ? QString() : s.parameters;
    editor.startModeText = s.editMode == AbsentText ? QStringLiteral("NORMAL") : s.editMode;
    editor.waitForProgram = s.wait;
    editor.paramsAfterFile = s.paramAfter;

    // Each switch: "T..." on, "F..." off, anything else leaves the control as designed
    // and the flag off.
    SessionOptions& o = m_state.options;
    o.scrollAdjust = s.scrollAdjust.value_or(false);
    if (s.scrollAdjust)
        m_state.integralHeight = *s.scrollAdjust;
    m_state.logFileSpecText = s.logFileSpec;
    m_state.logFilePath =
        s.logFileSpec == AbsentText ? m_services.paths.defaultLogFile() : s.logFileSpec;
    o.toolBar = s.toolBar.value_or(false);
    if (s.toolBar)
        m_state.toolBarVisible = *s.toolBar;
    if (s.sortSection)
        m_state.sortSections = *s.sortSection;
    if (s.sortParam)
        m_state.sortParameters = *s.sortParam;
    // Called even when both switches are missing, so that the two lists agree with whatever
    // sortSections and sortParameters hold by now.
    m_state.sections.setSorted(m_state.sortSections);
    m_state.parameters.setSorted(m_state.sortParameters);
    o.backups = s.backups.value_or(false);
    o.logComments = s.logComments;
    o.statusBar = s.statusBar.value_or(false);
    if (s.statusBar)
        m_state.statusBarVisible = *s.statusBar;
    o.baloon = s.baloon.value_or(false);
    if (s.baloon)
        m_state.hintsOn = *s.baloon;
    m_state.saveSettingsOnExit = s.settings.value_or(false);

    // Starts from the font already in the state, so a file holding just a size of 10 changes
    // pointSize and keeps the family and height. With none of the three entries, m_state.font is
    // not assigned and may stay unset.
    FontSpec font = m_state.font.value_or(FontSpec());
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
        m_state.font = font;
    // Turns the -1 mark into an unset bound: a left of -1 gives no value, while a left of 0 is
    // kept as a real position.
    auto bound = [](int v) { return v == -1 ? std::optional<int>() : std::optional<int>(v); };
    m_state.boundsHeight = bound(s.height);
    m_state.boundsWidth = bound(s.width);
    m_state.boundsTop = bound(s.top);
    m_state.boundsLeft = bound(s.left);
    m_state.boundsLeftWidth = bound(s.leftWidth);
}

void Startup::openCommandLineFile(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return;
    // Only the first argument is used; a relative one is resolved against the current directory,
    // so the state and the recent files get an absolute path.
    const QString path = QFileInfo(arguments.front()).absoluteFilePath();
    if (!QFileInfo::exists(path)) {
        m_services.prompts.showMessage(QStringLiteral("File passed as parameter ") + path +
                                       QStringLiteral("\ndoes not exist!"));
        return;
    }
    // openActiveFile takes no path, so the state has to name the file before the call.
    m_state.activeFilePath = path;
    m_files.openActiveFile();
    m_files.mruUpdate(path);
}

// The state supplies everything saved except bounds and font, which the caller passes in. A
// missing settings file is reported only when saving is on, and is not created here.
void Startup::formClose(const WindowBounds& bounds, const FontSpec& font)
{
    const QString settingsFile = m_services.paths.settingsFile();
    ProfileFile file(settingsFile);
    if (m_state.saveSettingsOnExit) {
        if (!QFileInfo::exists(settingsFile)) {
            m_services.prompts.showMessage(QStringLiteral("KARVEN.INI file missing from ") +
                                           m_services.paths.settingsFolder + QStringLiteral(" !"));
        } else {
            SettingsToSave v;
            v.options = m_state.options;
            v.sortSection = m_state.sortSections;
            v.sortParam = m_state.sortParameters;
            v.logFileSpec = m_state.logFilePath;
            v.font = font;
            v.bounds = bounds;
            v.editor = m_state.editor;
            v.mru = m_state.recentFiles.entries();
            // A file that refused the settings refuses the check mark too: one failure,
            // one message.
            if (Status written = writeSettings(file, v); !written) {
                m_services.errors.handleFailure(written.message());
                return;
            }
        }
    }
    // Written even when saving is off, otherwise unchecking the box would be forgotten at the next
    // start.
    if (QFileInfo::exists(settingsFile)) {
        if (Status written = writeSettingsSwitch(file, m_state.saveSettingsOnExit); !written)
            m_services.errors.handleFailure(written.message());
    }
}

} // namespace karven
