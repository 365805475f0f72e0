#include "core/apppaths.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace karven;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

TEST(AppPaths, ReplaceExtensionChangesOnlyTheFileName)
{
    const struct
    {
        const char* path;
        const char* extension;
        const char* result;
    } cases[] = {
        {"/etc/app.ini", "bak", "/etc/app.bak"},
        {"~/.config/x.ini", "bak", "~/.config/x.bak"},
        {"/tmp/my.dir/file.ini", "bak", "/tmp/my.dir/file.bak"},
        {"/tmp/my.dir/file", "bak", "/tmp/my.dir/file.bak"},
        {"a.b/c", "log", "a.b/c.log"},
        {"karven", "log", "karven.log"},
        {"KARVEN.EXE", "log", "KARVEN.log"},
        {"archive.tar.gz", "tmp", "archive.tar.tmp"},
        {"name.", "bck", "name.bck"},
        // A dot that starts the name marks no extension.
        {".profile", "log", ".profile.log"},
        {"/home/u/.profile", "bak", "/home/u/.profile.bak"},
        {"/home/u/.app.ini", "bak", "/home/u/.app.bak"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replaceExtension(QString::fromUtf8(c.path), QString::fromUtf8(c.extension)),
                  QString::fromUtf8(c.result))
            << c.path;
    }
}

TEST(AppPaths, IniExtensionIsTheFileNamesInAnyCase)
{
    for (const char* path : {"x.ini", "X.INI", "/a/b.Ini", "/a.b/c.iNI", "my file.ini"})
        EXPECT_TRUE(hasIniExtension(QString::fromUtf8(path))) << path;
    for (const char* path :
         {"x.txt", "x.ini.bak", "x.inix", "xini", ".ini", "/a/.ini", "/a.ini/file", "", "x.in"})
        EXPECT_FALSE(hasIniExtension(QString::fromUtf8(path))) << path;
}

// The XDG base directory rules: a missing folder is made 0700, whatever the umask; one that is
// there keeps its mode. A variable that is not UTF-8 names no folder here.
TEST(AppPaths, TheSettingsFolderIsMadePrivateWhateverTheUmask)
{
    TempDir dir;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    auto modeOf = [](const QString& path) {
        struct stat st
        {
        };
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        return st.st_mode & 07777;
    };
    const QString shared = dir.file(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0755), 0);
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(0777)}) {
        SCOPED_TRACE(mask);
        const QString base = shared + QStringLiteral("/new%1/config").arg(mask);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(base));
        const mode_t before = ::umask(mask);
        QString why;
        const QString folder = settingsFolder(&why);
        ::umask(before);
        EXPECT_EQ(folder, base + QStringLiteral("/karven"));
        EXPECT_TRUE(why.isEmpty());
        for (const QString& made : {folder, base, QFileInfo(base).path()})
            EXPECT_EQ(modeOf(made), 0700u) << made.toStdString();
        EXPECT_EQ(modeOf(shared), 0755u);
    }

    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()) + "/caf\xE9");
    QString why;
    EXPECT_EQ(settingsFolder(&why), QString());
    EXPECT_EQ(why, QStringLiteral("The settings folder cannot be used: $XDG_CONFIG_HOME (") +
                       dir.path() + QStringLiteral("/caf\\xE9) is not valid UTF-8"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("shared")});
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
}

class AppPathsFolders : public ::testing::Test
{
protected:
    AppPaths pathsFor(const QString& programFile) const
    {
        return AppPaths{programFile, dir.file(QStringLiteral("config/karven"))};
    }
    TempDir dir;
};

TEST_F(AppPathsFolders, NamesDerivedFromTheProgram)
{
    const AppPaths paths = pathsFor(dir.file(QStringLiteral("bin.d/karven")));
    EXPECT_EQ(paths.programFolder(), dir.file(QStringLiteral("bin.d")));
    EXPECT_EQ(paths.programFileName(), QStringLiteral("karven"));
    EXPECT_EQ(paths.settingsFile(), dir.file(QStringLiteral("config/karven/KARVEN.INI")));
}

TEST_F(AppPathsFolders, LogsGoNextToTheProgramWhenItsFolderIsWritable)
{
    QDir().mkpath(dir.file(QStringLiteral("bin.d")));
    const AppPaths paths = pathsFor(dir.file(QStringLiteral("bin.d/karven")));

    EXPECT_EQ(paths.defaultLogFile(), dir.file(QStringLiteral("bin.d/karven.log")));
    EXPECT_EQ(paths.errorLogFile(), dir.file(QStringLiteral("bin.d/KARVEN.ERR")));
}

TEST_F(AppPathsFolders, EveryProgramOfTheSuiteUsesTheOneDefaultLog)
{
    QDir().mkpath(dir.file(QStringLiteral("bin")));
    const QString log = dir.file(QStringLiteral("bin/karven.log"));
    for (const char* program : {"karven", "karven-ini", "karven.bin"})
        EXPECT_EQ(pathsFor(dir.file(QStringLiteral("bin/") + QString::fromUtf8(program)))
                      .defaultLogFile(),
                  log)
            << program;
}

TEST_F(AppPathsFolders, LogsGoToTheSettingsFolderWhenTheProgramFolderIsNotWritable)
{
    // Neither can be written, not even by root: a folder that does not exist, and a plain
    // file in the place of the folder.
    writeBytes(dir.file(QStringLiteral("plain")), "");
    QFile::setPermissions(dir.file(QStringLiteral("plain")), QFile::ReadOwner | QFile::WriteOwner);
    for (const QString& program :
         {dir.file(QStringLiteral("missing/karven")), dir.file(QStringLiteral("plain/karven"))}) {
        SCOPED_TRACE(program.toStdString());
        const AppPaths paths = pathsFor(program);
        EXPECT_EQ(paths.defaultLogFile(), dir.file(QStringLiteral("config/karven/karven.log")));
        EXPECT_EQ(paths.errorLogFile(), dir.file(QStringLiteral("config/karven/KARVEN.ERR")));
    }
}

TEST_F(AppPathsFolders, LogsOfAnInstalledProgramGoToTheSettingsFolder)
{
    // A writable bin folder with the help file in ../share/karven: an installation (as root
    // in /usr, or a user's ~/.local), whose bin folder takes no user files.
    QDir().mkpath(dir.file(QStringLiteral("prefix/bin")));
    dir.write(QStringLiteral("prefix/share/karven/KARVENE.HLP"), "help");
    const AppPaths installed = pathsFor(dir.file(QStringLiteral("prefix/bin/karven")));
    EXPECT_TRUE(installed.isInstalled());
    EXPECT_EQ(installed.defaultLogFile(), dir.file(QStringLiteral("config/karven/karven.log")));
    EXPECT_EQ(installed.errorLogFile(), dir.file(QStringLiteral("config/karven/KARVEN.ERR")));

    // A build folder keeps its help file beside the programs, and its logs with them, even
    // when it was also installed into.
    dir.write(QStringLiteral("prefix/bin/KARVENE.HLP"), "help");
    EXPECT_FALSE(installed.isInstalled());
    EXPECT_EQ(installed.defaultLogFile(), dir.file(QStringLiteral("prefix/bin/karven.log")));
}

TEST_F(AppPathsFolders, HelpFileNextToTheProgramElseInTheDataFolder)
{
    QDir().mkpath(dir.file(QStringLiteral("bin")));
    const AppPaths paths = pathsFor(dir.file(QStringLiteral("bin/karven")));
    EXPECT_EQ(paths.helpFile(), QString());

    const QString shared = dir.write(QStringLiteral("share/karven/KARVENE.HLP"), "help");
    EXPECT_EQ(paths.helpFile(), shared);

    const QString beside = dir.write(QStringLiteral("bin/KARVENE.HLP"), "help");
    EXPECT_EQ(paths.helpFile(), beside);

    // A folder of that name is no help file.
    QFile::remove(beside);
    QFile::remove(shared);
    QDir().mkpath(beside);
    EXPECT_EQ(paths.helpFile(), QString());
}

TEST_F(AppPathsFolders, HelpFileInTheLanguageElseEnglish)
{
    QDir().mkpath(dir.file(QStringLiteral("bin")));
    const AppPaths paths = pathsFor(dir.file(QStringLiteral("bin/karven")));
    const QString english = dir.write(QStringLiteral("bin/KARVENE.HLP"), "help");
    EXPECT_EQ(paths.helpFile(QStringLiteral("de")), english) << "no German help yet";

    // A build folder shows its own help, even when an installation beside it has a German one.
    dir.write(QStringLiteral("share/karven/KARVEN_de.HLP"), "Hilfe");
    EXPECT_EQ(paths.helpFile(QStringLiteral("de")), english);

    const QString german = dir.write(QStringLiteral("bin/KARVEN_de.HLP"), "Hilfe");
    const QString austrian = dir.write(QStringLiteral("bin/KARVEN_de_AT.HLP"), "Hilfe");
    const struct
    {
        const char* language;
        QString help;
    } cases[] = {
        {"de", german}, {"de_AT", austrian}, {"de_CH", german},
        {"", english},  {"fr", english},     {"fr_FR", english},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(paths.helpFile(QString::fromUtf8(c.language)), c.help);
    }
    // Without a translation installed the program speaks English.
    EXPECT_EQ(paths.helpFile(), english);

    // An installation: the data folder's German help, and its English one for the others.
    QDir().mkpath(dir.file(QStringLiteral("prefix/bin")));
    const QString shared = dir.write(QStringLiteral("prefix/share/karven/KARVENE.HLP"), "help");
    const QString sharedGerman =
        dir.write(QStringLiteral("prefix/share/karven/KARVEN_de.HLP"), "Hilfe");
    const AppPaths installed = pathsFor(dir.file(QStringLiteral("prefix/bin/karven")));
    EXPECT_EQ(installed.helpFile(QStringLiteral("de_DE")), sharedGerman);
    EXPECT_EQ(installed.helpFile(QStringLiteral("fr")), shared);
    EXPECT_TRUE(installed.isInstalled());
}

TEST_F(AppPathsFolders, PrintHelperNextToTheProgramElseInTheHelperFolder)
{
    QDir().mkpath(dir.file(QStringLiteral("bin")));
    const AppPaths paths = pathsFor(dir.file(QStringLiteral("bin/karven-ini")));
    const QString beside = dir.file(QStringLiteral("bin/karven-ini-print"));
    // Neither: the usual place, so that the failed start names it.
    EXPECT_EQ(paths.printHelper(), beside);

    const QString installed = dir.write(QStringLiteral("libexec/karven/karven-ini-print"), "");
    EXPECT_EQ(paths.printHelper(), installed);

    // A build folder that was also installed into runs its own helper.
    dir.write(QStringLiteral("bin/karven-ini-print"), "");
    EXPECT_EQ(paths.printHelper(), beside);
}

} // namespace
