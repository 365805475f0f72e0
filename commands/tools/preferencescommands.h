#pragma once

#include "commands/errorreporter.h"
#include "commands/mainstate.h"
#include "commands/prompts/messageprompts.h"
#include "core/apppaths.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace karven {

// What the preferences dialog's controls hold.
struct PreferencesForm
{
    QString logFile;       // Edit1: the change log in use
    QString customProgram; // Edit3
    QStringList programs;  // Edit3's offered names
    QString parameters;    // Edit4
    QString startMode;     // ComboBox1
    QString programPath;   // Edit5
    // The "Settings" group
    bool adjustScrolling = false;      // AdjustScrolling1
    bool makeBackup = false;           // MakeBackup1
    bool promptForLogComments = false; // PromptforLogComments1
    bool showHints = false;            // ShowHints1
    bool statusBar = false;            // StatusBar1
    bool speedButtons = false;         // SpeedButtonsOn
    bool paramsAfterFile = false;      // ParAftFile
    bool waitForProgram = false;       // WaitState
    friend bool operator==(const PreferencesForm&, const PreferencesForm&) = default;
};

// The six check boxes whose clicks are in force at once.
enum class SettingsBox
{
    AdjustScrolling,
    MakeBackup,
    PromptForLogComments,
    ShowHints,
    StatusBar,
    SpeedButtons,
};

// The preferences dialog's commands over the settings in memory. Only the offered program
// names are written to the settings file here; everything else is saved at close.
class PreferencesCommands
{
    Q_DECLARE_TR_FUNCTIONS(karven::PreferencesCommands)

public:
    PreferencesCommands(MainState& state, MessagePrompts& messages, ErrorReporter& errors,
                        const AppPaths& paths);

    // The start modes offered, sorted: settings values, the same in every language.
    static QStringList startModes();

    // The controls' contents from the settings; the offered names from the settings file.
    PreferencesForm currentForm() const;
    // A click on one of the "Settings" boxes sets its option at once; what the main window
    // shows of it (tool bar, status bar, hints, list heights) waits for OK.
    void setSettingsBox(SettingsBox box, bool checked);
    // The focus left the program name field: a name not offered yet (letter case ignored) is
    // added and the list saved and read back; the list read back, or unset when nothing was
    // added. A failed save is reported and leaves the list as it was.
    std::optional<QStringList> offerProgramName(const QStringList& offered, const QString& name);
    // OK: the controls' contents become the settings, and the main window shows them. An
    // edited change log path switches the log in use at once, unless it cannot be written;
    // then the error box says why and the old log stays.
    void apply(const PreferencesForm& form);

private:
    void switchLog(const QString& edited);

    MainState& m_state;
    MessagePrompts& m_messages;
    ErrorReporter& m_errors;
    const AppPaths& m_paths;
};

} // namespace karven
