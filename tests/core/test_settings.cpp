/*
 * Checks how settings are read from an INI file into StoredSettings and written from
 * SettingsToSave, comparing the exact bytes after a write. On reading, a missing value becomes a
 * marker such as the text ERROR, -1 or an empty optional. Writing runs writeSettings first and
 * then writeSettingsSwitch, which adds its key to a section already there. The last tests follow
 * configuredLogFile from the settings file to the path of the change log: a missing file gives the
 * default log, an unreadable one an error. Tests that touch files work in a temporary folder of
 * their own.
 */
#include "core/profilefile.h"
#include "core/settings.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::PlainUser;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

// A leading t or f in either case decides, whatever follows: tx is on, fx is off. Other texts give
// no answer rather than off, so a caller can tell an unset switch from one turned off. A leading
// blank counts as the first letter, and ERROR, the text of an absent key, is neither.
TEST(Settings, SwitchTextIsDecidedByItsFirstLetter)
{
    const struct
    {
        const char* text;
        std::optional<bool> on;
    } cases[] = {
        {"True", true},
        {"true", true},
        {"t", true},
        {"T", true},
        {"tx", true},
        {"Tahoma", true},
        {"False", false},
        {"f", false},
        {"FALSE", false},
        {"fx", false},
        {"yes", std::nullopt},
        {"Y", std::nullopt},
        {"1", std::nullopt},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"ERROR", std::nullopt},
        {" True", std::nullopt},
        {"on", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseSwitch(QString::fromUtf8(c.text)), c.on) << '"' << c.text << '"';
    EXPECT_EQ(switchText(true), QStringLiteral("True"));
    EXPECT_EQ(switchText(false), QStringLiteral("False"));
}

TEST(Settings, ReadsEveryKeyOfTheFile)
{
    TempDir dir;
    // Section names in any case, blanks around values, the font size from "INIfont".
    const QString path =
        dir.write(QStringLiteral("KARVEN.INI"), "[KARVEN]\nCreator=KARVEN\nCreated=3/5/24\n"
                                                "[tools]\n"
                                                "Editor = vi,nano\n"
                                                "MRUEditor=/usr/bin/editor\n"
                                                "Path=/work/\n"
                                                "Parameters= -n \n"
                                                "Wait=1\n"
                                                "Param_After=0\n"
                                                "EditMode=showInactive\n"
                                                "[SESSION]\n"
                                                "ToolBar=False\n"
                                                "StatusBar=t\n"
                                                "Backups=True\n"
                                                "Settings=yes\n"
                                                "ScrollAdjust=f\n"
                                                "Baloon=TRUE\n"
                                                "SortSection=false\n"
                                                "SortParam=T\n"
                                                "LogComments=0\n"
                                                "[Files]\n"
                                                "LogFileSpec=/logs/changes.log\n"
                                                "[INIfont]\n"
                                                "FontName=DejaVu Sans\n"
                                                "FontSize=10\n"
                                                "FontHeight=0x10\n"
                                                "[INIWindow]\n"
                                                "Height=600\nWidth=800\nTop=-1\nLeft=x\nLeftW=150\n"
                                                "[MRU]\n"
                                                "0=/x/a.ini\n1=\n3=/x/d.ini\n");

    const StoredSettings s = readSettings(ProfileFile(path));

    EXPECT_EQ(s.editor, QStringLiteral("vi,nano"));
    EXPECT_EQ(s.mruEditor, QStringLiteral("/usr/bin/editor"));
    EXPECT_EQ(s.path, QStringLiteral("/work/"));
    EXPECT_EQ(s.parameters, QStringLiteral("-n"));
    EXPECT_TRUE(s.wait);
    EXPECT_FALSE(s.paramAfter);
    EXPECT_EQ(s.editMode, QStringLiteral("SHOWINACTIVE"));
    // Compared with EXPECT_EQ because the field is an optional: EXPECT_FALSE would test whether it
    // holds a value, and an optional that holds false counts as true there.
    EXPECT_EQ(s.toolBar, false);
    EXPECT_EQ(s.statusBar, true);
    EXPECT_EQ(s.backups, true);
    EXPECT_EQ(s.settings, std::nullopt);
    EXPECT_EQ(s.scrollAdjust, false);
    EXPECT_EQ(s.baloon, true);
    EXPECT_EQ(s.sortSection, false);
    EXPECT_EQ(s.sortParam, true);
    EXPECT_FALSE(s.logComments);
    EXPECT_EQ(s.logFileSpec, QStringLiteral("/logs/changes.log"));
    EXPECT_EQ(s.fontName, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(s.fontSize, 10);
    // Hexadecimal text is accepted too: 0x10 is 16.
    EXPECT_EQ(s.fontHeight, 16);
    EXPECT_EQ(s.height, 600);
    EXPECT_EQ(s.width, 800);
    // A stored -1 reads the same as an absent or unusable number, so the value alone does not tell
    // which it was.
    EXPECT_EQ(s.top, -1);
    EXPECT_EQ(s.left, -1); // not a number
    EXPECT_EQ(s.leftWidth, 150);
    // Keys 0 to 3 keep their positions. Key 1 is empty and key 2 absent, and both give an empty
    // text; leaving them out would move /x/d.ini from index 3 to index 1.
    EXPECT_EQ(s.mru, (QStringList{QStringLiteral("/x/a.ini"), QString(), QString(),
                                  QStringLiteral("/x/d.ini")}));
}

// The file has one empty section, so keys are absent both in a section that exists and in sections
// that do not. Both cases give the same values.
TEST(Settings, AbsentKeysReadAsTheirAbsentValues)
{
    TempDir dir;
    const QString path = dir.write(QStringLiteral("KARVEN.INI"), "[Session]\n");

    const StoredSettings s = readSettings(ProfileFile(path));

    for (const QString& text :
         {s.editor, s.mruEditor, s.path, s.parameters, s.editMode, s.logFileSpec, s.fontName})
        EXPECT_EQ(text, QStringLiteral("ERROR"));
    for (const std::optional<bool>& sw : {s.toolBar, s.statusBar, s.backups, s.settings,
                                          s.scrollAdjust, s.baloon, s.sortSection, s.sortParam})
        EXPECT_EQ(sw, std::nullopt);
    for (const int n : {s.fontSize, s.fontHeight, s.height, s.width, s.top, s.left, s.leftWidth})
        EXPECT_EQ(n, -1);
    // These switches have no unset state: an absent Wait or Param_After reads as off, while an
    // absent LogComments reads as on.
    EXPECT_FALSE(s.wait);
    EXPECT_FALSE(s.paramAfter);
    EXPECT_TRUE(s.logComments);
    EXPECT_EQ(s.mru, QStringList(4));
}

// The order counts because the whole file is compared as one text. Switches are written in two
// styles: 1 and 0 for LogComments, Wait and Param_After, True and False for the others. [Tools]
// gets no Editor key, although readSettings reads one, and [MRU] gets four keys for a list of one.
TEST(Settings, WritesEveryKeyInItsOrder)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("KARVEN.INI"));
    ProfileFile file(path);
    SettingsToSave v;
    v.options.toolBar = true;
    v.options.backups = false;
    v.options.logComments = true;
    v.options.scrollAdjust = false;
    v.options.statusBar = true;
    v.options.baloon = false;
    v.sortSection = true;
    v.sortParam = false;
    v.logFileSpec = QStringLiteral("/logs/changes.log");
    v.font = FontSpec{QStringLiteral("DejaVu Sans"), -1, 14};
    v.bounds.height = 600;
    v.bounds.width = 800;
    v.bounds.top = 0;
    v.bounds.left = -20;
    v.bounds.leftWidth = 150;
    v.editor.customProgram = QStringLiteral("/usr/bin/editor");
    v.editor.programPath = QStringLiteral("/work/");
    v.editor.startModeText = QStringLiteral("NORMAL");
    v.editor.programParameters = QString();
    v.editor.waitForProgram = false;
    v.editor.paramsAfterFile = true;
    v.mru = QStringList{QStringLiteral("/x/a.ini")};

    ASSERT_TRUE(writeSettings(file, v));
    // Has to come second for the expected text: [Session] exists by then, so Settings lands behind
    // its last key, SortParam, and not at the end of the file.
    ASSERT_TRUE(writeSettingsSwitch(file, true));

    EXPECT_EQ(readBytes(path), "[Session]\n"
                               "ToolBar=True\n"
                               "Backups=False\n"
                               "LogComments=1\n"
                               "ScrollAdjust=False\n"
                               "StatusBar=True\n"
                               "Baloon=False\n"
                               "SortSection=True\n"
                               "SortParam=False\n"
                               "Settings=True\n"
                               "[Files]\n"
                               "LogFileSpec=/logs/changes.log\n"
                               "[INIFont]\n"
                               "FontName=DejaVu Sans\n"
                               "FontSize=-1\n"
                               "FontHeight=14\n"
                               "[INIWindow]\n"
                               "Height=600\n"
                               "Width=800\n"
                               "Top=0\n"
                               "Left=-20\n"
                               "LeftW=150\n"
                               "[Tools]\n"
                               "MRUEditor=/usr/bin/editor\n"
                               "Path=/work/\n"
                               "EditMode=NORMAL\n"
                               "Parameters=\n"
                               "Wait=0\n"
                               "Param_After=1\n"
                               "[MRU]\n"
                               "0=/x/a.ini\n"
                               "1=\n"
                               "2=\n"
                               "3=\n");
}

TEST(Settings, WriteIntoAFileThatCannotBeWrittenFails)
{
    TempDir dir;
    // Opening a folder for writing fails for root too, so this needs no change of permissions. The
    // expected message joins the path and the system's own text for the error.
    ProfileFile file(dir.path()); // a folder
    const Status written = writeSettings(file, SettingsToSave());
    EXPECT_FALSE(written);
    EXPECT_EQ(written.message(), QStringLiteral("Unable to write to ") + dir.path() +
                                     QStringLiteral(": Is a directory"));
}

TEST(Settings, TemplateReplacesAnyFileOfThatName)
{
    TempDir dir;
    // The old file has other contents and CRLF breaks. The result has neither, so nothing of it
    // carries over, not even the style of its line breaks.
    const QString path = dir.write(QStringLiteral("KARVEN.INI"), "old contents\r\nmore\r\n");

    ASSERT_TRUE(
        writeSettingsTemplate(path, QStringLiteral("12/31/24"), QStringLiteral("/b/k.log")));

    EXPECT_EQ(readBytes(path), "[KARVEN]\nCreator=KARVEN\nCreated=12/31/24\n[Files]\n"
                               "LogFileSpec=/b/k.log\n\n[Session]\n\n[INIFont]\n\n[INIWindow]\n\n"
                               "[MRU]\n0=\n1=\n2=\n3=\n");
}

// Settings that are there but cannot be read are reported, never taken for missing ones: a
// change would be logged into the default log instead of the one they name.
TEST(Settings, SettingsThatCannotBeReadAreReportedWithTheReason)
{
    TempDir dir;
    const QString folder = dir.file(u"karven"_s);
    const QString file = folder + u"/KARVEN.INI"_s;
    const QString defaultLog = dir.file(u"default.log"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& c : karven::test::unreadableFiles()) {
        SCOPED_TRACE(c.name);
        c.make(file);
        std::optional<PlainUser> plain;
        // Root can read files whatever their permission bits say, so a case that rests on those
        // bits needs an ordinary user. The guard spans the two calls under test and ends before
        // the file is removed at the foot of the loop.
        if (c.needsPlainUser)
            plain.emplace(dir.path());
        StoredSettings settings;
        // Starts as true, and log below as "unset", so the checks show that the failing calls set
        // them and did not merely leave them alone.
        bool exists = true;
        const Status loaded = loadSettings(file, settings, &exists);
        QString log = u"unset"_s;
        const Status logged = configuredLogFile(file, defaultLog, log);
        plain.reset();
        const QString message = u"Unable to read "_s + file + u": "_s + c.reason;
        EXPECT_EQ(loaded.message(), message);
        // A failed read gives false here as well, so this flag alone cannot tell an unreadable
        // file from a missing one; the Status has to be looked at first.
        EXPECT_FALSE(exists);
        EXPECT_EQ(settings.logFileSpec, AbsentText);
        EXPECT_EQ(logged.message(), message);
        // Empty and not defaultLog, so a caller that passed over the error would have no path to
        // log into by mistake.
        EXPECT_EQ(log, QString());
        karven::test::removeUnreadableFile(file);
    }
}

// A missing file, a missing key and an empty value all lead to the default log. A relative name is
// joined to the folder of the settings file, not to the current folder: logs/k.log becomes
// karven/logs/k.log under the temporary folder. The default log sits outside karven, so the two
// outcomes cannot be confused.
TEST(Settings, TheChangeLogIsTheOneTheSettingsNameARelativeOneInTheSettingsFolder)
{
    TempDir dir;
    const QString folder = dir.file(u"karven"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + u"/KARVEN.INI"_s;
    const QString defaultLog = dir.file(u"default.log"_s);
    const struct
    {
        const char* name;
        std::optional<QByteArray> settings; // none: no settings file
        QString log;
    } cases[] = {
        {"noSettings", std::nullopt, defaultLog},
        {"keyAbsent", "[Files]\n", defaultLog},
        {"keyEmpty", "[Files]\nLogFileSpec=\n", defaultLog},
        {"absolute", "[Files]\nLogFileSpec=/var/log/k.log\n", u"/var/log/k.log"_s},
        {"relative", "[Files]\nLogFileSpec=logs/k.log\n", folder + u"/logs/k.log"_s},
        {"bareName", "[Files]\nLogFileSpec=k.log\n", folder + u"/k.log"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        if (c.settings)
            writeBytes(file, *c.settings);
        QString log;
        const Status s = configuredLogFile(file, defaultLog, log);
        ASSERT_TRUE(s.isOk()) << s.message().toStdString();
        EXPECT_EQ(log, c.log);
    }
}

} // namespace
