#pragma once

#include "profilefile.h"
#include "status.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace karven {

struct FontSpec
{
    QString family;
    int pointSize = -1;   // -1: unset
    int pixelHeight = -1; // -1: unset; wins over pointSize when both are set
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The switchable options in force during a run. A flag can disagree with its control
// after start-up (a tool bar shown as designed while its flag is false); the flag is what
// is saved.
struct SessionOptions
{
    bool scrollAdjust = false;
    bool toolBar = false;
    bool backups = false;
    bool statusBar = false;
    bool baloon = false; // hints
    bool logComments = true;
};

// The custom program and how it is started.
struct EditorSettings
{
    QString customProgram = QStringLiteral("UNDEFINED");
    QString programPath;
    QString programParameters;
    bool waitForProgram = false;
    bool paramsAfterFile = false;
    QString startModeText = QStringLiteral("NORMAL");
    QString pickList; // the offered program names, joined by ","
};

// A switch key's text: "T..." turns it on, "F..." off (first letter, either case); any
// other text, the absent key's "ERROR" included, leaves the option as designed.
std::optional<bool> parseSwitch(const QString& text);
QString switchText(bool on);

// What the settings file holds, as start-up reads it. Text keys hold "ERROR" when absent
// and integers -1; the text defaults are applied by whoever uses the values.
struct StoredSettings
{
    // [Tools]
    QString editor;          // the pick list, joined by ","
    QString mruEditor;       // CustomProgram
    QString path;            // ProgramPath
    QString parameters;      // ProgramParameters
    bool wait = false;       // WaitForProgram
    bool paramAfter = false; // ParamsAfterFile
    QString editMode;        // StartModeText, upper-cased
    // [Session]
    std::optional<bool> toolBar, statusBar, backups, settings, scrollAdjust, baloon, sortSection,
        sortParam;
    bool logComments = true;
    // [Files]
    QString logFileSpec;
    // [INIFont]
    QString fontName;
    int fontSize = -1;
    int fontHeight = -1;
    // [INIWindow]
    int height = -1, width = -1, top = -1, left = -1, leftWidth = -1;
    // [MRU]
    QStringList mru;
};

inline const QString AbsentText = QStringLiteral("ERROR");

StoredSettings readSettings(const IniDocument& file);
// Reads the file once; a file that cannot be read reads as empty, with the absent values.
StoredSettings readSettings(const ProfileFile& file);
// Reads the settings file once. A missing file gives the absent values and exists (may be null)
// false; one that is there but cannot be read (no right to read it, a folder, a device, a FIFO,
// larger than 1 GiB) gives "Unable to read FILE: REASON", and the absent values.
Status loadSettings(const QString& path, StoredSettings& out, bool* exists = nullptr);

// The change log the settings name in [Files] LogFileSpec, a relative path taken relative to
// the settings folder; defaultLog when they name none (the key absent or empty).
QString logFileOf(const StoredSettings& settings, const QString& settingsFolder,
                  const QString& defaultLog);
// The same for the text of LogFileSpec (AbsentText or empty: defaultLog).
QString logFileNamedBy(const QString& setting, const QString& settingsFolder,
                       const QString& defaultLog);
// The same read from the settings file (in the settings folder); defaultLog when there is no
// such file. Fails, out empty, when the file is there but cannot be read: a change must not be
// logged anywhere but in the log the user looks at.
Status configuredLogFile(const QString& settingsFile, const QString& defaultLog, QString& out);

// The main window's size and place, and the width of its section panel.
struct WindowBounds
{
    int height = 0, width = 0, top = 0, left = 0, leftWidth = 0;
};

// The values that closing writes back.
struct SettingsToSave
{
    SessionOptions options;
    bool sortSection = true;
    bool sortParam = false;
    QString logFileSpec;
    FontSpec font;
    WindowBounds bounds;
    EditorSettings editor;
    QStringList mru;
};

Status writeSettings(ProfileFile& file, const SettingsToSave& values);
Status writeSettingsSwitch(ProfileFile& file, bool saveSettingsOnExit);

// The first-run template, written over any file of that name.
Status writeSettingsTemplate(const QString& path, const QString& createdDate,
                             const QString& logFileSpec);

} // namespace karven
