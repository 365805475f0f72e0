#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace karven {

class KarvenCommands;
struct PreferencesForm;
class SecondaryWindowLink;
class MainWindow;

// The preferences dialog's controls; the design names are the objectNames.
struct PreferencesControls
{
    QGroupBox* settingsGroup = nullptr;   // GroupBox1: "Settings"
    QCheckBox* adjustScrolling = nullptr; // AdjustScrolling1
    QCheckBox* makeBackup = nullptr;      // MakeBackup1
    QCheckBox* logComments = nullptr;     // PromptforLogComments1
    QCheckBox* showHints = nullptr;       // ShowHints1
    QCheckBox* statusBar = nullptr;       // StatusBar1
    QCheckBox* speedButtons = nullptr;    // SpeedButtonsOn
    QComboBox* program = nullptr;         // Edit3: the offered names, kept in the settings file
    QComboBox* startMode = nullptr;       // ComboBox1
    QLineEdit* programPath = nullptr;     // Edit5
    QLineEdit* parameters = nullptr;      // Edit4
    QCheckBox* paramsAfterFile = nullptr; // ParAftFile
    QCheckBox* waitState = nullptr;       // WaitState
    QGroupBox* logGroup = nullptr;        // GroupBox2: "Master Logfile"
    QLineEdit* logFile = nullptr;         // Edit1
    QPushButton* ok = nullptr;            // OKBtn
    QPushButton* cancel = nullptr;        // CancelBtn
};

// "Karven Preferences": the switchable options and the custom program. Not modal; each use
// of the command makes a new one, which is destroyed when it closes. The six "Settings"
// boxes are in force as soon as they are clicked; the rest counts on OK.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    PreferencesDialog(KarvenCommands& commands, MainWindow& mainWindow);

    const PreferencesControls& controls() const { return m_controls; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void fill(const PreferencesForm& form);
    PreferencesForm form() const;
    void addHints();
    void programNameLeft();
    void okClicked();
    void cancelClicked();

    KarvenCommands& m_commands;
    MainWindow& m_main;
    PreferencesControls m_controls;
    SecondaryWindowLink* m_link = nullptr;
    bool m_programTyped = false; // the name was typed since the field was filled or left
};

} // namespace karven
