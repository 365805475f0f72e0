/*
 * Translates between the settings INI file and the structures holding the settings. Reading loads
 * one IniDocument and hands it to readSettings(), which marks most missing values as AbsentText,
 * -1 or no value, leaving the caller to tell them from stored ones. Writing gathers the keys into
 * one list for a single rewrite, while the template is written as a whole new text. Both
 * directions must agree on each key's form: "True"/"False" for switches, "1"/"0" for flags, bytes
 * for paths.
 */
#include "settings.h"

#include "fileio.h"
#include "textbuffer.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct SettingsText
{
    // Supplies a static tr() to a type that is not a QObject. The context string is part of the
    // lookup, so changing it would lose the existing translations.
    Q_DECLARE_TR_FUNCTIONS(karven::Settings)
};

} // namespace

std::optional<bool> parseSwitch(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Only the first letter decides, in either case: "True", "t" and "Tx" are all on. Text such as
    // "1" is neither on nor off and gives no value.
    const QChar first = text.front().toUpper();
    if (first == u'T')
        return true;
    if (first == u'F')
        return false;
    return std::nullopt;
}

QString switchText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

StoredSettings readSettings(const IniDocument& file)
{
    StoredSettings s;
    auto text = [&](const char* section, const char* key) {
        return file.readString(QString::fromLatin1(section), QString::fromLatin1(key), AbsentText);
    };
    // A missing key and a value that is not a number both come back as -1.
    auto integer = [&](const char* section, const char* key) {
        return profileInteger(
            file.readString(QString::fromLatin1(section), QString::fromLatin1(key), QString()), -1);
    };
    // Follows the rule of ProfileFile::readBool() but on the document already loaded, so no key
    // costs another read of the file. The default applies to a missing key and to text that is not
    // a number.
    auto boolean = [&](const char* section, const char* key, bool def) {
        return profileInteger(file.readString(QString::fromLatin1(section),
                                              QString::fromLatin1(key), QString()),
                              def ? 1 : 0) != 0;
    };
    // A missing key reaches parseSwitch() as AbsentText, so that text must not begin with T or F
    // if absence is to stay distinct from a stored switch.
    auto sw = [&](const char* key) { return parseSwitch(text("Session", key)); };
    // Values that name files or programs, as their bytes.
    auto path = [&](const char* section, const char* key, const QString& defaultValue) {
        return file.readPath(QString::fromLatin1(section), QString::fromLatin1(key), defaultValue);
    };

    s.editor = path("Tools", "Editor", AbsentText);
    s.mruEditor = path("Tools", "MRUEditor", AbsentText);
    s.path = path("Tools", "Path", AbsentText);
    s.parameters = path("Tools", "Parameters", AbsentText);
    s.wait = boolean("Tools", "Wait", false);
    s.paramAfter = boolean("Tools", "Param_After", false);
    // The upper-casing applies to AbsentText too when the key is missing.
    s.editMode = text("Tools", "EditMode").toUpper();

    s.toolBar = sw("ToolBar");
    s.statusBar = sw("StatusBar");
    s.backups = sw("Backups");
    s.settings = sw("Settings");
    s.scrollAdjust = sw("ScrollAdjust");
    s.baloon = sw("Baloon");
    s.sortSection = sw("SortSection");
    s.sortParam = sw("SortParam");
    s.logComments = boolean("Session", "LogComments", true);

    s.logFileSpec = path("Files", "LogFileSpec", AbsentText);

    s.fontName = text("INIFont", "FontName");
    // Section names match without regard to letter case, so "INIfont" finds the [INIFont] section
    // that writeSettings() writes.
    s.fontSize = integer("INIfont", "FontSize");
    s.fontHeight = integer("INIfont", "FontHeight");

    s.height = integer("INIWindow", "Height");
    s.width = integer("INIWindow", "Width");
    s.top = integer("INIWindow", "Top");
    s.left = integer("INIWindow", "Left");
    s.leftWidth = integer("INIWindow", "LeftW");

    // Four entries are appended whatever the file holds. The key number sets the place, and a
    // missing key leaves an empty string, which RecentFiles takes as a free place.
    for (int n = 0; n < 4; ++n)
        s.mru.append(file.readPath(QStringLiteral("MRU"), QString::number(n), QString()));
    return s;
}

StoredSettings readSettings(const ProfileFile& file)
{
    IniDocument document;
    // Read once; a file that cannot be read reads as missing, as ProfileFile reads.
    if (!IniDocument::load(file.path(), document))
        return readSettings(IniDocument());
    return readSettings(document);
}

Status loadSettings(const QString& path, StoredSettings& out, bool* exists)
{
    // Set before anything can fail, so every early return reports that no file was found.
    if (exists)
        *exists = false;
    IniDocument document;
    if (Status s = IniDocument::load(path, document); !s) {
        // Even on failure the caller gets a complete set of values, the same as for a missing
        // file.
        out = readSettings(IniDocument());
        // A file standing where the settings folder would be: there can be no settings file.
        struct stat st
        {
        };
        // errno means something only after stat() has failed, hence the order of the tests.
        // ENOTDIR says that a folder part of the path is not a folder; the caller then sees
        // success with exists still false.
        if (::stat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOTDIR)
            return Status::success();
        return Status::failure(SettingsText::tr("Unable to read %1: %2").arg(path, s.message()));
    }
    if (exists)
        *exists = document.exists();
    out = readSettings(document);
    return Status::success();
}

QString logFileOf(const StoredSettings& settings, const QString& settingsFolder,
                  const QString& defaultLog)
{
    return logFileNamedBy(settings.logFileSpec, settingsFolder, defaultLog);
}

QString logFileNamedBy(const QString& setting, const QString& settingsFolder,
                       const QString& defaultLog)
{
    // An absent key and an empty value both mean the default log. Otherwise, with the folder
    // "/home/u/cfg", "k.log" becomes "/home/u/cfg/k.log", while "/var/k.log" stays as it is.
    if (setting == AbsentText || setting.isEmpty())
        return defaultLog;
    if (setting.startsWith(u'/'))
        return setting;
    return settingsFolder + u'/' + setting;
}

Status configuredLogFile(const QString& settingsFile, const QString& defaultLog, QString& out)
{
    // Cleared first, so a failed load does not leave an earlier path in out.
    out.clear();
    StoredSettings settings;
    if (Status s = loadSettings(settingsFile, settings); !s)
        return s;
    // The part before the last "/" is the folder: "/a/b/k.ini" gives "/a/b". settingsFile must
    // therefore be a path with a folder part.
    out = logFileOf(settings, settingsFile.left(settingsFile.lastIndexOf(u'/')), defaultLog);
    return Status::success();
}

Status writeSettings(ProfileFile& file, const SettingsToSave& v)
{
    using W = ProfileFile::Write;
    const QString session = QStringLiteral("Session");
    const QString font = QStringLiteral("INIFont");
    const QString window = QStringLiteral("INIWindow");
    const QString tools = QStringLiteral("Tools");
    // For the flags readSettings() reads as numbers. Written as "True" they would not convert, and
    // reading would fall back to the default.
    auto boolText = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // A trailing true marks a value written as path bytes. It must stand on the same keys that
    // readSettings() fetches with its path lambda or readPath(), or a name may not come back as it
    // was saved.
    QList<W> writes = {
        {session, QStringLiteral("ToolBar"), switchText(v.options.toolBar)},
        {session, QStringLiteral("Backups"), switchText(v.options.backups)},
        {session, QStringLiteral("LogComments"), boolText(v.options.logComments)},
        {session, QStringLiteral("ScrollAdjust"), switchText(v.options.scrollAdjust)},
        {session, QStringLiteral("StatusBar"), switchText(v.options.statusBar)},
        {session, QStringLiteral("Baloon"), switchText(v.options.baloon)},
        {session, QStringLiteral("SortSection"), switchText(v.sortSection)},
        {session, QStringLiteral("SortParam"), switchText(v.sortParam)},
        {QStringLiteral("Files"), QStringLiteral("LogFileSpec"), v.logFileSpec, true},
        {font, QStringLiteral("FontName"), v.font.family},
        {font, QStringLiteral("FontSize"), QString::number(v.font.pointSize)},
        {font, QStringLiteral("FontHeight"), QString::number(v.font.pixelHeight)},
        {window, QStringLiteral("Height"), QString::number(v.bounds.height)},
        {window, QStringLiteral("Width"), QString::number(v.bounds.width)},
        {window, QStringLiteral("Top"), QString::number(v.bounds.top)},
        {window, QStringLiteral("Left"), QString::number(v.bounds.left)},
        {window, QStringLiteral("LeftW"), QString::number(v.bounds.leftWidth)},
        {tools, QStringLiteral("MRUEditor"), v.editor.customProgram, true},
        {tools, QStringLiteral("Path"), v.editor.programPath, true},
        {tools, QStringLiteral("EditMode"), v.editor.startModeText},
        {tools, QStringLiteral("Parameters"), v.editor.programParameters, true},
        {tools, QStringLiteral("Wait"), boolText(v.editor.waitForProgram)},
        {tools, QStringLiteral("Param_After"), boolText(v.editor.paramsAfterFile)},
    };
    // value(n) gives an empty string past the end of a short list, so all four keys are written
    // and entries from an earlier save do not linger.
    for (int n = 0; n < 4; ++n)
        writes.append({QStringLiteral("MRU"), QString::number(n), v.mru.value(n), true});
    // One rewrite of the file instead of one per key; the bytes are the same.
    return file.writeStrings(writes);
}

Status writeSettingsSwitch(ProfileFile& file, bool saveSettingsOnExit)
{
    // writeSettings() leaves this key out, so the switch is stored only by this call and can
    // change without saving the other settings.
    return file.writeString(QStringLiteral("Session"), QStringLiteral("Settings"),
                            switchText(saveSettingsOnExit));
}

Status writeSettingsTemplate(const QString& path, const QString& createdDate,
                             const QString& logFileSpec)
{
    // Most sections start without keys, so their values read as missing until writeSettings()
    // fills them; it also adds the [Tools] section, which is not here. Both arguments are inserted
    // unchecked by this function, so neither may hold a line break, which would start a new INI
    // line. The four [MRU] keys match the loops that read and write them.
    const QStringList lines = {
        QStringLiteral("[KARVEN]"),
        QStringLiteral("Creator=KARVEN"),
        QStringLiteral("Created=") + createdDate,
        QStringLiteral("[Files]"),
        QStringLiteral("LogFileSpec=") + logFileSpec,
        QString(),
        QStringLiteral("[Session]"),
        QString(),
        QStringLiteral("[INIFont]"),
        QString(),
        QStringLiteral("[INIWindow]"),
        QString(),
        QStringLiteral("[MRU]"),
        QStringLiteral("0="),
        QStringLiteral("1="),
        QStringLiteral("2="),
        QStringLiteral("3="),
    };
    // The log's path as its bytes (see textFromArgument).
    return writeFileAtomically(path, argumentBytes(lines.join(u'\n') + u'\n'));
}

} // namespace karven
