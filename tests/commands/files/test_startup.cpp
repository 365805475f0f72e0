/*
 * Checks what start-up reads from the settings file and the command line, and what closing writes
 * back. A test prepares the settings file or folder, starts the program through the fixture, and
 * then looks at the prompts, the view, the settings and the quit request; the closing tests go on
 * to finish() with fixed window bounds and a font and compare the file's bytes. Tests with several
 * rounds call restart() and often clear the prompts, so that one round does not show up in the
 * next. The switch tests combine a table of keys with a table of values.
 */
#include "commandsfixture.h"
#include "core/fileio.h"
#include "core/settings.h"
#include "support/restrictions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using namespace karven::test;
using Kind = ScriptedPrompts::Event::Kind;

namespace {

// Changes the current folder for the test's lifetime.
class CurrentFolder
{
public:
    // The old folder is stored in the initializer, before the body changes it.
    explicit CurrentFolder(const QString& folder) : m_saved(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    // The current folder belongs to the whole process, so leaving it changed would affect later
    // tests. A local object restores it before the fixture itself is destroyed.
    ~CurrentFolder() { QDir::setCurrent(m_saved); }

private:
    QString m_saved;
};

// Reduces the recorded events to their kinds in the order they happened, so a test can check that
// the beep comes before its box.
QList<Kind> kinds(const ScriptedPrompts& prompts)
{
    QList<Kind> result;
    for (const ScriptedPrompts::Event& e : prompts.events())
        result.append(e.kind);
    return result;
}

class StartupTest : public CommandsTest
{
protected:
    // The log that applies when the settings name none.
    QString defaultLog() const { return programFolder() + QStringLiteral("/karven.log"); }

    // The first-run template as it must be written on 5 March 2024.
    QByteArray templateBytes() const
    {
        // The date is month/day/year without leading zeros. The tests compare whole files with
        // these bytes, so blank lines and the four empty recent-file entries count too; closing
        // tests also use them as a starting file.
        return "[KARVEN]\n"
               "Creator=KARVEN\n"
               "Created=3/5/24\n"
               "[Files]\n"
               "LogFileSpec=\n"
               "\n"
               "[Session]\n"
               "\n"
               "[INIFont]\n"
               "\n"
               "[INIWindow]\n"
               "\n"
               "[MRU]\n"
               "0=\n"
               "1=\n"
               "2=\n"
               "3=\n";
    }

    // In order: height, width, top, left and the left part's width, as the [INIWindow] keys show
    // after a save.
    const WindowBounds bounds{600, 800, 10, 20, 150};
    // Family, size and height; size and height are stored under separate keys.
    const FontSpec font{QStringLiteral("DejaVu Sans"), 10, 14};
};

// ---- First run ----------------------------------------------------------------------------

TEST_F(StartupTest, FirstRunWritesTheTemplateSaysSoOnceAndGoesOnWithTheFile)
{
    const QString file = copyFixture(QStringLiteral("lf.ini"));
    c().startup.start({file});

    // One box: what was missing and what was written; the start goes on.
    EXPECT_EQ(kinds(prompts), (QList<Kind>{Kind::Beep, Kind::Box}));
    EXPECT_EQ(prompts.messages(),
              (QList<Message>{Message{QStringLiteral("INIFile ") + paths.settingsFolder +
                                      QStringLiteral("/KARVEN.INI NOT Found!\n\n"
                                                     "KARVEN.INI file Template now in ") +
                                      paths.settingsFolder + QStringLiteral(" !")}}));
    // Byte for byte, so opening the file in the same start has not changed the settings on disk.
    EXPECT_EQ(readBytes(settingsFile()), templateBytes());
    EXPECT_FALSE(c().startup.quitRequested());
    // The template's settings are in force, as at the next start, and the file is open.
    EXPECT_EQ(state().settings.logFilePath, defaultLog());
    EXPECT_TRUE(state().view.toolBarVisible);
    EXPECT_EQ(state().document.activeFilePath, file);
    EXPECT_EQ(state().view.sections.count(), 3);
    // Opening by command line also puts the file into the recent list, in memory only at this
    // point.
    EXPECT_EQ(state().settings.recentFiles.entry(0), file);

    // Without a file too, the editor is there.
    restart();
    // The first half of the test left a template behind; without removing it the second start
    // would not be a first run.
    QFile::remove(settingsFile());
    prompts.clear();
    c().startup.start({});
    // The same single notice, with no complaint about an absent file.
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_FALSE(c().startup.quitRequested());
}

TEST_F(StartupTest, TheLogFollowsTheDefaultRuleUntilTheUserChoosesOne)
{
    // A first start under one build, a saving close: the settings name no log of that build.
    c().startup.start({});
    prompts.clear();
    // This is a toggle, so it is called only when saving is off; calling it regardless could turn
    // saving off again.
    if (!state().settings.saveSettingsOnExit)
        c().view.toggleSaveSettingsOnExit();
    c().startup.finish(bounds, font);
    // The fallback "?" tells a missing key from an empty one: the empty result expected here means
    // the key was written without a value.
    const ProfileFile saved(settingsFile());
    EXPECT_EQ(saved.readString(QStringLiteral("Files"), QStringLiteral("LogFileSpec"), u"?"_s),
              QString());
    // A relative LogFileSpec is written back as it was, a chosen log as its path.
    const struct
    {
        const char* name;
        // The LogFileSpec text placed in the file before the start.
        QString setting;
        QString chosen; // the log in use at close; empty: the one the setting names
        // What the key must hold after the close. An unchanged log keeps its original spelling, so
        // "logs/changes.log" does not become a full path.
        QString written;
    } cases[] = {
        {"relative", u"logs/changes.log"_s, QString(), u"logs/changes.log"_s},
        {"absolute", u"/logs/changes.log"_s, QString(), u"/logs/changes.log"_s},
        {"chosen since", u"logs/changes.log"_s, u"/elsewhere/changes.log"_s,
         u"/elsewhere/changes.log"_s},
        {"default chosen since", u"/logs/changes.log"_s, defaultLog(), defaultLog()},
    };
    // Every round starts from a file holding one key, so nothing saved by the round before can
    // decide the result.
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        writeBytes(settingsFile(), "[Files]\nLogFileSpec=" + t.setting.toUtf8() + "\n");
        restart();
        c().startup.start({});
        // Stands in for the user picking another log during the run. In the last case the default
        // log is picked on purpose, and is then written as a path and not as an empty value.
        if (!t.chosen.isEmpty())
            state().settings.logFilePath = t.chosen;
        if (!state().settings.saveSettingsOnExit)
            c().view.toggleSaveSettingsOnExit();
        c().startup.finish(bounds, font);
        EXPECT_EQ(ProfileFile(settingsFile())
                      .readString(QStringLiteral("Files"), QStringLiteral("LogFileSpec"), u"?"_s),
                  t.written);
    }
}

TEST_F(StartupTest, TemplateThatCannotBeWrittenShowsErrorOccuredAndStartUpGoesOn)
{
    // A folder below a plain file can never be created, not even by root.
    writeBytes(dir.file(QStringLiteral("blocker")), "");
    // The settings path now leads through a plain file, so creating the folder fails for any user.
    paths.settingsFolder = dir.file(QStringLiteral("blocker/karven"));
    const QString file = copyFixture(QStringLiteral("lf.ini"));

    c().startup.start({file});

    // Two pairs: the first announces that a new file will be created, the second reports that this
    // failed.
    EXPECT_EQ(kinds(prompts), (QList<Kind>{Kind::Beep, Kind::Box, Kind::Beep, Kind::Box}));
    EXPECT_EQ(
        prompts.texts(),
        (QStringList{QStringLiteral("INIFile ") + paths.settingsFolder +
                         QStringLiteral("/KARVEN.INI NOT Found!\n\nKARVEN will create a new one!"),
                     QStringLiteral("Error occured")}));
    // The failed attempt must leave nothing at the settings path.
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
    EXPECT_FALSE(c().startup.quitRequested());
    // The file named on the command line is still opened.
    EXPECT_EQ(state().document.activeFilePath, file);
    EXPECT_EQ(state().view.sections.count(), 3);
}

TEST_F(StartupTest, MissingHelpFileEndsTheProgramAfterStartUpRan)
{
    // Removed before the start, which is when the help file is looked for.
    QFile::remove(programFolder() + QStringLiteral("/KARVENE.HLP"));
    const QString file = copyFixture(QStringLiteral("lf.ini"));

    // The tool bar is visible by design, so a hidden one afterwards proves that the settings were
    // applied despite the abort.
    startWith("[Session]\nToolBar=False\n", {file});

    EXPECT_EQ(kinds(prompts), (QList<Kind>{Kind::Beep, Kind::Box}));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                   "Help file missing!\n\nIncomplete configuration...Aborting!")});
    // Only a request to quit: start() itself returns, which is why the state below can still be
    // checked.
    EXPECT_TRUE(c().startup.quitRequested());
    // Start-up ran to its end: settings applied, the command-line file opened.
    EXPECT_FALSE(state().view.toolBarVisible);
    EXPECT_EQ(state().document.activeFilePath, file);
    EXPECT_EQ(state().settings.recentFiles.entry(0), file);
}

// Settings that are there but cannot be read: the editor started without a word and logged
// its changes into the default log. It says why and ends: their change log, printer and recent
// files are not known, and nothing may be saved over them.
TEST_F(StartupTest, SettingsThatCannotBeReadAreReportedAndTheProgramEnds)
{
    const QString file = settingsFile();
    // The loop variable hides the fixture's c() inside this body, so the commands are reached
    // through the commands member.
    for (const auto& c : unreadableFiles()) {
        SCOPED_TRACE(c.name);
        // Puts this kind of unreadable file in place before the start that has to cope with it.
        c.make(file);
        restart();
        prompts.clear();
        {
            // Lives only for the inner block: where the case needs it, the start runs as a plain
            // user, and the object is gone again before the checks and the clean-up.
            std::optional<PlainUser> plain;
            if (c.needsPlainUser)
                plain.emplace(dir.path());
            commands->startup.start({});
        }
        EXPECT_EQ(kinds(prompts), (QList<Kind>{Kind::Beep, Kind::Box}));
        // The reason differs by case, while the path before it and the exit notice after it stay
        // the same.
        EXPECT_EQ(prompts.messages(),
                  (QList<Message>{Message{QStringLiteral("Unable to read ") + file +
                                              QStringLiteral(": ") + c.reason +
                                              QStringLiteral("\n\nKARVEN will now Exit!."),
                                          Icon::Error}}));
        EXPECT_TRUE(commands->startup.quitRequested());
        // Clears the path so that the next kind of file can be made there.
        removeUnreadableFile(file);
    }
}

TEST_F(StartupTest, WithoutASettingsFolderTheProgramSaysWhyAndEnds)
{
    // Set before the start, which reads it. The doubled backslash puts the four characters \xE9
    // into the text, not the byte itself.
    paths.settingsFolderProblem =
        QStringLiteral("The settings folder cannot be used: $XDG_CONFIG_HOME (/x/caf\\xE9) is "
                       "not valid UTF-8");
    c().startup.start({});
    // One message only: the given problem with the exit notice added, and no template notice
    // beside it.
    EXPECT_EQ(prompts.messages(),
              (QList<Message>{Message{paths.settingsFolderProblem +
                                          QStringLiteral("\n\nKARVEN will now Exit!."),
                                      Icon::Error}}));
    EXPECT_TRUE(c().startup.quitRequested());
}

// A relative LogFileSpec is a file of the settings folder; an empty one, the default log (it
// made the changes go unlogged).
TEST_F(StartupTest, TheChangeLogIsTheOneTheSettingsNameARelativeOneInTheSettingsFolder)
{
    const struct
    {
        QByteArray setting;
        // The full path expected in memory; for the relative setting it is the settings folder
        // followed by "/logs/changes.log".
        QString log;
    } cases[] = {
        {"logs/changes.log", paths.settingsFolder + QStringLiteral("/logs/changes.log")},
        {"", defaultLog()},
        {"/var/k.log", QStringLiteral("/var/k.log")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        restart();
        // Only the log key is given, so every other setting takes its default.
        startWith("[Files]\nLogFileSpec=" + c.setting + "\n");
        EXPECT_EQ(state().settings.logFilePath, c.log);
    }
}

TEST_F(StartupTest, NormalStartShowsNothingAndPointsTheErrorLogAtTheProgramFolder)
{
    // A plain start with the fixture's own settings, the contrast to the failing starts above.
    start();

    EXPECT_TRUE(prompts.events().isEmpty());
    EXPECT_FALSE(c().startup.quitRequested());
    EXPECT_EQ(c().errors.errorLog(), programFolder() + QStringLiteral("/KARVEN.ERR"));
    c().errors.report(QStringLiteral("Boom"));
    // The time is the fixture's fixed one, which makes the record comparable byte for byte. Lines
    // end in CR LF, and an empty line closes the record.
    EXPECT_EQ(readBytes(c().errors.errorLog()),
              "User: KARVEN\r\n3/5/24 10:42:07 AM UTC\r\nBoom\r\n\r\n");
}

// ---- Switches -----------------------------------------------------------------------------

// What a switch key sets: its flag (if it has one) and its control, and the control's state
// as designed.
struct SwitchKey
{
    // The key's name in [Session]; it is also the first part of the test name.
    const char* key;
    // Plain function pointers suffice because the lambdas in the table capture nothing.
    bool (*flag)(const MainState&); // nullptr: the key has no flag of its own
    bool (*control)(const MainState&);
    // The control's state when the key is absent or its value decides nothing; the flag is false
    // in that case.
    bool designed;
    friend void PrintTo(const SwitchKey& k, std::ostream* os) { *os << k.key; }
};

// Flag and control are listed separately because they can disagree: without a ToolBar key the flag
// is off and the bar is still shown. A key lacking one of the two has nullptr there, and the test
// skips that check.
const SwitchKey SwitchKeys[] = {
    {"ToolBar", [](const MainState& s) { return s.settings.options.toolBar; },
     [](const MainState& s) { return s.view.toolBarVisible; }, true},
    {"StatusBar", [](const MainState& s) { return s.settings.options.statusBar; },
     [](const MainState& s) { return s.view.statusBarVisible; }, true},
    {"Baloon", [](const MainState& s) { return s.settings.options.baloon; },
     [](const MainState& s) { return s.view.hintsOn; }, false},
    {"ScrollAdjust", [](const MainState& s) { return s.settings.options.scrollAdjust; },
     [](const MainState& s) { return s.view.integralHeight; }, false},
    // The lists' sorted modes are the check marks.
    {"SortSection", nullptr, [](const MainState& s) { return s.view.sections.isSorted(); }, true},
    {"SortParam", nullptr, [](const MainState& s) { return s.view.parameters.isSorted(); }, false},
    {"Settings", nullptr, [](const MainState& s) { return s.settings.saveSettingsOnExit; }, false},
    {"Backups", [](const MainState& s) { return s.settings.options.backups; }, nullptr, false},
};

struct SwitchValue
{
    // Includes the "=" and any blanks around it, so the reading of untidy lines can be tested as
    // well.
    const char* line; // the whole key line after "<key>", or nullptr when the key is absent
    // Empty when the value is neither a yes nor a no and the design must stand.
    std::optional<bool> turns;
    friend void PrintTo(const SwitchValue& v, std::ostream* os)
    {
        *os << (v.line ? '"' + std::string(v.line) + '"' : std::string("absent"));
    }
};

// A test name's part for the value: what follows "=", without the blanks around it.
std::string switchValueName(const SwitchValue& v)
{
    // Has to come first, since a std::string must not be built from a null pointer.
    if (!v.line)
        return "Absent";
    const std::string line = v.line;
    const QString text = QString::fromLatin1(line.substr(line.find('=') + 1)).trimmed();
    // A test name may not have an empty part here, so the bare "=" gets a word of its own.
    if (text.isEmpty())
        return "Empty";
    // Compares the line with its tidy form. For " =  TRUE  " the text is "TRUE" and the tidy form
    // "=TRUE", which differs, so the name becomes "TRUE_AmidBlanks"; "=True" equals its tidy form
    // and stays "True".
    const bool blanks = line != '=' + text.toStdString();
    return text.toStdString() + (blanks ? "_AmidBlanks" : "");
}

// The values starting with t or f decide, whatever the case and whatever follows, so "tx" counts
// as true. "yes" and "1" decide nothing, just like an empty value or no line at all.
const SwitchValue SwitchValues[] = {
    {"=True", true},      {"=t", true},        {"=tx", true},           {" =  TRUE  ", true},
    {"=False", false},    {"=f", false},       {"=fALSE", false},       {"=yes", std::nullopt},
    {"=1", std::nullopt}, {"=", std::nullopt}, {nullptr, std::nullopt},
};

class SwitchSettings : public StartupTest,
                       public ::testing::WithParamInterface<std::tuple<SwitchKey, SwitchValue>>
{
};

// Checks one key with one value against both places the key can act on.
TEST_P(SwitchSettings, FirstLetterDecidesAndAnythingElseLeavesTheDesign)
{
    const auto& [key, value] = GetParam();
    QByteArray settings = "[Session]\n";
    // For the absent case the section stays empty, which still gives a readable settings file.
    if (value.line)
        settings += QByteArray(key.key) + value.line + '\n';

    startWith(settings);

    if (key.flag) {
        // An undecided value leaves the flag off, even where the control is on by design.
        EXPECT_EQ(key.flag(state()), value.turns.value_or(false)) << "flag";
    }
    if (key.control) {
        // For ToolBar with "=yes" the flag above must be false and this control true, since the
        // bar is designed to be shown.
        EXPECT_EQ(key.control(state()), value.turns.value_or(key.designed)) << "control";
    }
}

// Eight keys with eleven values each give 88 tests.
INSTANTIATE_TEST_SUITE_P(KeysAndValues, SwitchSettings,
                         ::testing::Combine(::testing::ValuesIn(SwitchKeys),
                                            ::testing::ValuesIn(SwitchValues)),
                         [](const auto& testInfo) {
                             // Gives names such as "ToolBar_TRUE_AmidBlanks"; only letters, digits
                             // and underscores may occur in them.
                             return std::string(std::get<0>(testInfo.param).key) + "_" +
                                    switchValueName(std::get<1>(testInfo.param));
                         });

TEST_F(StartupTest, AbsentSwitchesLeaveEverythingAsDesigned)
{
    start();

    // The flag reports what the settings said, not what is shown, so it is false here beside a
    // visible bar.
    EXPECT_FALSE(state().settings.options.toolBar);
    EXPECT_TRUE(state().view.toolBarVisible);
    EXPECT_FALSE(state().settings.options.statusBar);
    EXPECT_TRUE(state().view.statusBarVisible);
    EXPECT_FALSE(state().view.hintsOn);
    EXPECT_FALSE(state().view.integralHeight);
    EXPECT_TRUE(state().view.sections.isSorted());
    EXPECT_FALSE(state().view.parameters.isSorted());
    EXPECT_FALSE(state().settings.saveSettingsOnExit);
    EXPECT_FALSE(state().settings.options.backups);
    // Unlike the other option flags checked here, this one is on when its key is absent.
    EXPECT_TRUE(state().settings.options.logComments);
}

// ---- Other keys ---------------------------------------------------------------------------

TEST_F(StartupTest, FontAndWindowKeys)
{
    // The numbers cover both edges: -1 for the width and 0 for the top.
    startWith("[INIFont]\nFontName=Tahoma\nFontSize=10\nFontHeight=14\n"
              "[INIWindow]\nHeight=600\nWidth=-1\nTop=0\nLeft=20\nLeftW=150\n");

    // Both present: the height is kept alongside the size and wins when applied.
    ASSERT_TRUE(state().settings.font.has_value());
    EXPECT_EQ(*state().settings.font, (FontSpec{QStringLiteral("Tahoma"), 10, 14}));
    EXPECT_EQ(state().settings.bounds.height, 600);
    // A stored -1 counts as not set, the same result as a missing key.
    EXPECT_EQ(state().settings.bounds.width, std::nullopt);
    // Zero is a real position and must not be taken for a missing value.
    EXPECT_EQ(state().settings.bounds.top, 0);
    EXPECT_EQ(state().settings.bounds.left, 20);
    EXPECT_EQ(state().settings.bounds.leftWidth, 150);
}

TEST_F(StartupTest, WithoutFontKeysTheFontStaysAsDesigned)
{
    // The sections exist but hold no keys, so the empty results come from the keys and not from
    // missing sections.
    startWith("[INIFont]\n\n[INIWindow]\n");

    EXPECT_EQ(state().settings.font, std::nullopt);
    EXPECT_EQ(state().settings.bounds.height, std::nullopt);
    EXPECT_EQ(state().settings.bounds.leftWidth, std::nullopt);
}

TEST_F(StartupTest, TextKeysGetTheirDefaultsWhenAbsent)
{
    start();

    const EditorSettings& e = state().settings.editor;
    EXPECT_EQ(e.customProgram, QStringLiteral("UNDEFINED"));
    // The default working folder is the settings folder, with a slash at its end.
    EXPECT_EQ(e.programPath, paths.settingsFolder + u'/');
    EXPECT_EQ(e.programParameters, QString());
    EXPECT_EQ(e.startModeText, QStringLiteral("NORMAL"));
    // The pick list falls back to this word, not to an empty text.
    EXPECT_EQ(e.pickList, QStringLiteral("ERROR"));
    EXPECT_FALSE(e.waitForProgram);
    EXPECT_FALSE(e.paramsAfterFile);
    EXPECT_EQ(state().settings.logFilePath, defaultLog());
    // Four empty strings: the list keeps its four places even when nothing is stored.
    EXPECT_EQ(state().settings.recentFiles.entries(), QStringList(4));
}

TEST_F(StartupTest, TextKeysAsStored)
{
    // Every value differs from its default, so a key that was not read would show up.
    startWith("[Tools]\n"
              "Editor=vi,nano\n"
              "MRUEditor=/usr/bin/editor\n"
              "Path=/work/\n"
              "Parameters=-n -x\n"
              "Wait=1\n"
              "Param_After=1\n"
              "EditMode=maximized\n"
              "[Session]\n"
              "LogComments=0\n"
              "[Files]\n"
              "LogFileSpec=/logs/changes.log\n"
              "[MRU]\n"
              "0=/x/a.ini\n"
              "1=/x/B.ini\n"
              "2=\n"
              "3=/x/d.ini\n");

    const EditorSettings& e = state().settings.editor;
    EXPECT_EQ(e.pickList, QStringLiteral("vi,nano"));
    EXPECT_EQ(e.customProgram, QStringLiteral("/usr/bin/editor"));
    EXPECT_EQ(e.programPath, QStringLiteral("/work/"));
    EXPECT_EQ(e.programParameters, QStringLiteral("-n -x"));
    EXPECT_TRUE(e.waitForProgram);
    EXPECT_TRUE(e.paramsAfterFile);
    // Stored in small letters and held in capitals, unlike the paths, which keep their case.
    EXPECT_EQ(e.startModeText, QStringLiteral("MAXIMIZED"));
    // This key is a number, 0 or 1, and not a True/False switch.
    EXPECT_FALSE(state().settings.options.logComments);
    EXPECT_EQ(state().settings.logFilePath, QStringLiteral("/logs/changes.log"));
    // The empty third entry keeps its place, so the fourth does not move up.
    EXPECT_EQ(state().settings.recentFiles.entries(),
              (QStringList{QStringLiteral("/x/a.ini"), QStringLiteral("/x/B.ini"), QString(),
                           QStringLiteral("/x/d.ini")}));
}

// A settings file that is not UTF-8 was read as Latin-1: the recent file caf\xE9.ini opened
// caf\xC3\xA9.ini, and the close wrote the UTF-8 names back as caf\xE9.ini.
TEST_F(StartupTest, PathsInALatin1SettingsFileAreTheirBytes)
{
    // The folder is needed as bytes, because it is joined below with names that are not valid
    // text.
    const QByteArray folder = QFile::encodeName(dir.path());
    // Two different files: the first name has the single Latin-1 byte for é, the second the two
    // UTF-8 bytes for the same letter. Mixing up the encodings would open the wrong one.
    for (const char* name : {"/caf\xE9.ini", "/caf\xC3\xA9.ini"}) {
        // Goes through the system call so that the name reaches the file system as exactly these
        // bytes.
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        // The content is eight bytes long: four for "[A]" and four for "k=1", line ends included.
        ASSERT_EQ(::write(fd, "[A]\nk=1\n", 8), 8);
        ::close(fd);
    }
    // The byte FC in the font name and E9 in the first path make the file invalid as UTF-8. The
    // font name is text and must be decoded, while both paths must keep their bytes.
    startWith("[INIFont]\nFontName=M\xFCller\n[MRU]\n0=" + folder + "/caf\xE9.ini\n1=" + folder +
              "/caf\xC3\xA9.ini\n");
    ASSERT_TRUE(state().settings.font);
    EXPECT_EQ(state().settings.font->family, u"M\u00fcller"_s);

    c().files.openRecent(0);
    // The byte that cannot be shown as text appears as the four characters \xE9, so the user can
    // tell the two names apart.
    EXPECT_EQ(prompts.texts(), QStringList{u"Unable to read "_s + dir.path() +
                                           u"/caf\\xE9.ini: The path is not valid UTF-8."_s});
    EXPECT_EQ(state().view.sections.count(), 0);
    prompts.clear();
    // Still the second entry, as the failed attempt before it did not change the order of the
    // list.
    c().files.openRecent(1);
    EXPECT_EQ(state().view.sections.lines(), QStringList{u"[A]"_s});
    EXPECT_EQ(state().document.activeFilePath, dir.path() + u"/caf\u00e9.ini"_s);

    // Saving is off when the key is absent, so a single toggle turns it on.
    c().view.toggleSaveSettingsOnExit();
    c().startup.finish(bounds, font);
    EXPECT_EQ(prompts.texts(), QStringList());
    const QByteArray saved = readBytes(settingsFile());
    // The order is swapped because the file that opened moved to the front. Each name must come
    // back with the bytes it was read with, including the one that could not be opened.
    EXPECT_TRUE(
        saved.contains("\n0=" + folder + "/caf\xC3\xA9.ini\n1=" + folder + "/caf\xE9.ini\n"))
        << saved.toStdString();
    ::unlink((folder + "/caf\xE9.ini").constData()); // QTemporaryDir cannot remove it
}

// ---- The file named on the command line ---------------------------------------------------

TEST_F(StartupTest, CommandLineFileThatCannotBeOpenedIsReportedWithItsFullPathAndWhy)
{
    // The arguments below are relative, so they resolve against this folder.
    const CurrentFolder here(dir.path());
    QDir().mkpath(dir.file(QStringLiteral("folder.ini")));
    // A FIFO exists as a path but has no content to load; a plain open for reading could block
    // until something writes to it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(QStringLiteral("pipe.ini"))).constData(), 0600),
              0);
    // A folder, a FIFO, a name that is not UTF-8 (as main() hands it over) are no files to open
    // either: reported with what they are, not opened, not recently used files.
    const struct
    {
        // As given on the command line, relative to the current folder.
        QString argument;
        // The full path as the message shows it, with an undecodable byte written out as \xE9.
        QString shown;
        // Starts with a line break because it follows the path directly in the message.
        QString why;
    } cases[] = {
        {QStringLiteral("missing.ini"), dir.file(QStringLiteral("missing.ini")),
         QStringLiteral("\ndoes not exist!")},
        {QStringLiteral("folder.ini"), dir.file(QStringLiteral("folder.ini")),
         QStringLiteral("\ncannot be opened: Is a directory")},
        {QStringLiteral("pipe.ini"), dir.file(QStringLiteral("pipe.ini")),
         QStringLiteral("\ncannot be opened: Not a regular file (a FIFO)")},
        {textFromArgument("caf\xE9.ini"), dir.file(QStringLiteral("caf\\xE9.ini")),
         QStringLiteral("\ncannot be opened: The path is not valid UTF-8")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        restart();
        prompts.clear();
        // One recent file is stored so that the checks can show the list was neither extended nor
        // reordered.
        startWith("[MRU]\n0=/x/a.ini\n", {c.argument});

        EXPECT_EQ(prompts.messages(),
                  (QList<Message>{
                      Message{QStringLiteral("File passed as parameter ") + c.shown + c.why}}));
        EXPECT_TRUE(state().view.sections.isEmpty());
        // With nothing loaded, the commands that need a file must stay off.
        EXPECT_FALSE(state().view.fileCommandsEnabled);
        EXPECT_TRUE(state().document.activeFilePath.isEmpty());
        EXPECT_EQ(state().settings.recentFiles.entry(0), QStringLiteral("/x/a.ini"));
        EXPECT_EQ(state().settings.recentFiles.entry(1), QString());
    }
}

TEST_F(StartupTest, CommandLineFileIsOpenedByItsFullPathAndGoesFirstInRecentFiles)
{
    // The fixture file is put in place before the program is started from its folder.
    copyFixture(QStringLiteral("lf.ini"));
    const CurrentFolder here(dir.path());

    // The list is already full, so adding a file has to push one out.
    startWith("[MRU]\n0=/x/a.ini\n1=/x/b.ini\n2=/x/c.ini\n3=/x/d.ini\n",
              {QStringLiteral("lf.ini")});

    const QString full = dir.file(QStringLiteral("lf.ini"));
    EXPECT_TRUE(prompts.events().isEmpty());
    EXPECT_EQ(state().document.activeFilePath, full);
    // The section list is sorted by design, so the names come in alphabetical order.
    EXPECT_EQ(state().view.sections.lines(),
              (QStringList{QStringLiteral("[Colors]"), QStringLiteral("[Empty]"),
                           QStringLiteral("[Fonts]")}));
    // The new file takes the first place by its full path, the others move down by one, and the
    // former last, /x/d.ini, drops out.
    EXPECT_EQ(state().settings.recentFiles.entries(),
              (QStringList{full, QStringLiteral("/x/a.ini"), QStringLiteral("/x/b.ini"),
                           QStringLiteral("/x/c.ini")}));
}

// ---- Closing ------------------------------------------------------------------------------

TEST_F(StartupTest, CloseWithoutSaveSettingsWritesOnlyTheCheckMark)
{
    // Starts from the template, so the whole file can be compared afterwards.
    startWith(templateBytes());
    state().settings.options.toolBar = true; // changed during the run, but not to be saved
    state().settings.editor.customProgram = QStringLiteral("/usr/bin/editor");

    c().startup.finish(bounds, font);

    QByteArray expected = templateBytes();
    // The check mark's key is the one addition, directly below its section header; the changed
    // tool bar flag and program must not appear.
    expected.replace("[Session]\n", "[Session]\nSettings=False\n");
    EXPECT_EQ(readBytes(settingsFile()), expected);
    EXPECT_TRUE(prompts.events().isEmpty());
}

TEST_F(StartupTest, CloseWithSaveSettingsWritesEveryKeyInOrder)
{
    startWith(templateBytes());
    // The template has no Settings key, so saving starts out off and one toggle turns it on.
    c().view.toggleSaveSettingsOnExit();
    MainState& s = state();
    s.settings.options.toolBar = true;
    s.settings.options.backups = false;
    s.settings.options.logComments = false;
    s.settings.options.scrollAdjust = true;
    s.settings.options.statusBar = true;
    s.settings.options.baloon = true;
    // Both lists are set to the opposite of their design, so the written values must come from the
    // lists and not from defaults.
    s.view.sections.setSorted(false);
    s.view.parameters.setSorted(true);
    s.settings.logFilePath = QStringLiteral("/logs/changes.log");
    s.settings.editor.customProgram = QStringLiteral("/usr/bin/editor");
    s.settings.editor.programPath = QStringLiteral("/work/");
    s.settings.editor.startModeText = QStringLiteral("MAXIMIZED");
    s.settings.editor.programParameters = QStringLiteral("-n");
    s.settings.editor.waitForProgram = true;
    s.settings.editor.paramsAfterFile = false;
    // Only two entries are given; the file must still show all four, with the last two empty.
    s.settings.recentFiles = RecentFiles({QStringLiteral("/x/a.ini"), QStringLiteral("/x/b.ini")});

    c().startup.finish(bounds, font);

    // Sections already in the file keep their places and get their keys filled in. [Tools] is not
    // in the template, so it goes to the end, with no blank line before it. LogComments, Wait and
    // Param_After are written as 0 or 1, the other switches as True or False.
    EXPECT_EQ(readBytes(settingsFile()), "[KARVEN]\n"
                                         "Creator=KARVEN\n"
                                         "Created=3/5/24\n"
                                         "[Files]\n"
                                         "LogFileSpec=/logs/changes.log\n"
                                         "\n"
                                         "[Session]\n"
                                         "ToolBar=True\n"
                                         "Backups=False\n"
                                         "LogComments=0\n"
                                         "ScrollAdjust=True\n"
                                         "StatusBar=True\n"
                                         "Baloon=True\n"
                                         "SortSection=False\n"
                                         "SortParam=True\n"
                                         "Settings=True\n"
                                         "\n"
                                         "[INIFont]\n"
                                         "FontName=DejaVu Sans\n"
                                         "FontSize=10\n"
                                         "FontHeight=14\n"
                                         "\n"
                                         "[INIWindow]\n"
                                         "Height=600\n"
                                         "Width=800\n"
                                         "Top=10\n"
                                         "Left=20\n"
                                         "LeftW=150\n"
                                         "\n"
                                         "[MRU]\n"
                                         "0=/x/a.ini\n"
                                         "1=/x/b.ini\n"
                                         "2=\n"
                                         "3=\n"
                                         "[Tools]\n"
                                         "MRUEditor=/usr/bin/editor\n"
                                         "Path=/work/\n"
                                         "EditMode=MAXIMIZED\n"
                                         "Parameters=-n\n"
                                         "Wait=1\n"
                                         "Param_After=0\n");
    EXPECT_TRUE(prompts.events().isEmpty());
}

TEST_F(StartupTest, SavedSettingsReadBackAsTheyWereAtClose)
{
    startWith(templateBytes());
    c().view.toggleSaveSettingsOnExit();
    // These values all differ from the defaults, so finding them again proves they went through
    // the file.
    state().settings.options.baloon = true;
    state().settings.options.logComments = false;
    state().view.parameters.setSorted(true);
    state().settings.editor.customProgram = QStringLiteral("/usr/bin/editor");
    state().settings.editor.paramsAfterFile = true;
    c().startup.finish(bounds, font);

    // The second start has to get its state from the file alone.
    restart();
    c().startup.start({});

    EXPECT_TRUE(prompts.events().isEmpty());
    EXPECT_TRUE(state().settings.saveSettingsOnExit);
    EXPECT_TRUE(state().view.hintsOn);
    EXPECT_FALSE(state().settings.options.logComments);
    EXPECT_TRUE(state().view.parameters.isSorted());
    EXPECT_EQ(state().settings.editor.customProgram, QStringLiteral("/usr/bin/editor"));
    EXPECT_TRUE(state().settings.editor.paramsAfterFile);
    // Size and height travel under separate keys, and both must return for the fonts to be equal.
    EXPECT_EQ(state().settings.font, font);
    EXPECT_EQ(state().settings.bounds.leftWidth, 150);
}

TEST_F(StartupTest, SettingsFileMissingAtCloseIsReportedAndNothingIsWritten)
{
    start();
    // With saving off the same situation stays silent, as the next test shows.
    c().view.toggleSaveSettingsOnExit();
    // Removed only after the start, which would otherwise treat it as a first run and write the
    // template.
    QFile::remove(settingsFile());

    c().startup.finish(bounds, font);

    EXPECT_EQ(prompts.messages(),
              (QList<Message>{Message{QStringLiteral("KARVEN.INI file missing from ") +
                                      paths.settingsFolder + QStringLiteral(" !")}}));
    // Closing must not create the file anew, not even with the settings at hand.
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
}

// The check mark alone is not worth a message: without the file there is nothing to update.
TEST_F(StartupTest, SettingsFileMissingAtCloseWithoutSaveSettingsIsLeftAlone)
{
    start();
    QFile::remove(settingsFile());

    c().startup.finish(bounds, font);

    EXPECT_TRUE(prompts.events().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
}

TEST_F(StartupTest, FreshTemplateSavesTheBarsAsTheyAreShown)
{
    c().startup.start({}); // writes the template
    prompts.clear();
    // First with the bars left as designed, then with both hidden.
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        restart();
        c().startup.start({});
        // The template holds no switch: both bars shown, both flags off.
        ASSERT_FALSE(state().settings.options.toolBar);
        // Both flags being off is what the test rests on: in the first round a save that used the
        // flags would write False for bars that are shown.
        ASSERT_FALSE(state().settings.options.statusBar);
        if (hide) {
            // Only the view is changed and the flags stay off, so what is written can be told to
            // come from the view.
            state().view.toolBarVisible = false;
            state().view.statusBarVisible = false;
        }
        const bool shown = !hide;
        if (!state().settings.saveSettingsOnExit)
            c().view.toggleSaveSettingsOnExit();

        c().startup.finish(bounds, font);

        const ProfileFile saved(settingsFile());
        // The value follows the visible state, so the first round expects True although the flags
        // read false.
        const QString expected = shown ? QStringLiteral("True") : QStringLiteral("False");
        EXPECT_EQ(saved.readString(QStringLiteral("Session"), QStringLiteral("ToolBar"), QString()),
                  expected);
        EXPECT_EQ(
            saved.readString(QStringLiteral("Session"), QStringLiteral("StatusBar"), QString()),
            expected);
        restart();
        c().startup.start({});
        // Closes the circle: the next start shows the bars as they were at the close.
        EXPECT_EQ(state().view.toolBarVisible, shown);
        EXPECT_EQ(state().view.statusBarVisible, shown);
        EXPECT_TRUE(prompts.events().isEmpty());
        // The next round starts from the template again.
        writeBytes(settingsFile(), templateBytes());
    }
}

TEST_F(StartupTest, FailedWriteAtCloseIsShownOnceAndLogged)
{
    // Both ways of closing write to the file, with all settings or with the check mark alone, so
    // both must report the failure.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saving settings" : "check mark only");
        prompts.clear();
        start();
        // Drops the record of the earlier round, since the log is compared as a whole below.
        QFile::remove(c().errors.errorLog());
        state().settings.saveSettingsOnExit = save;
        // A folder where the settings file should be: it exists but cannot be rewritten.
        QFile::remove(settingsFile());
        // Creates a folder under the settings file's own name. The path exists, so this is not the
        // missing-file case, but opening it for writing fails.
        QDir().mkpath(settingsFile());

        c().startup.finish(bounds, font);

        const QString message = QStringLiteral("Unable to write to ") + settingsFile() +
                                QStringLiteral(": Is a directory");
        // The box ends the sentence with a full stop; the log record below holds the same text
        // without one.
        EXPECT_EQ(prompts.messages(),
                  (QList<Message>{Message{message + u'.', Icon::Error, Buttons::Ok}}));
        EXPECT_EQ(readBytes(c().errors.errorLog()),
                  "User: KARVEN\r\n3/5/24 10:42:07 AM UTC\r\n" + message.toUtf8() + "\r\n\r\n");
        // The folder has to go before the next round, whose start needs a settings file at this
        // path.
        QDir().rmdir(settingsFile());
    }
}

} // namespace
