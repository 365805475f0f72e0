// The editor as the desktop meets it: the command line a desktop or a user gives it without a
// display, and the desktop entry that decides which files it opens.

#include "core/version.h"
#include "karveniniprocess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace karven;
using namespace karven::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The editor run as from a console without any display: no X11, no Wayland, no platform
// chosen, so that any attempt to open a window fails.
ProgramRun runWithoutDisplay(const TempDir& dir, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(u"XDG_CONFIG_HOME"_s, dir.file(u"config"_s));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KARVEN_PROGRAM), args);
    p.waitForFinished(30000);
    return ProgramRun{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                      p.readAllStandardOutput(), p.readAllStandardError()};
}

// The desktop entry's keys, as a desktop reads its [Desktop Entry] group.
QMap<QString, QString> desktopEntry()
{
    QMap<QString, QString> keys;
    const QString text = QString::fromUtf8(
        readBytes(QStringLiteral(KARVEN_SOURCE_DIR "/data/org.karven.Karven.desktop")));
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(u'#') || !line.contains(u'='))
            continue;
        keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

} // namespace

TEST(EditorCommandLine, HelpVersionAndAnUnknownOptionNeedNoDisplay)
{
    TempDir dir;
    const struct
    {
        QStringList args;
        int status;
        QByteArray out; // its start
        QByteArray err;
    } cases[] = {
        {{u"--help"_s}, 0, "Usage: karven [OPTION]... [FILE]\n", ""},
        {{u"-h"_s}, 0, "Usage: karven [OPTION]... [FILE]\n", ""},
        {{u"--version"_s}, 0, "karven " + versionText().toUtf8() + '\n', ""},
        // The toolkit's own options before it do not stand in the way.
        {{u"-style"_s, u"fusion"_s, u"--version"_s},
         0,
         "karven " + versionText().toUtf8() + '\n',
         ""},
        {{u"--frobnicate"_s, u"a.ini"_s},
         2,
         "",
         "karven: unknown option '--frobnicate'\nTry 'karven --help'.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const ProgramRun run = runWithoutDisplay(dir, c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.startsWith(c.out)) << run.out.toStdString();
        if (c.args.contains(u"--version"_s)) {
            EXPECT_EQ(run.out, c.out);
        }
        EXPECT_EQ(run.err, c.err);
    }
    // Nothing of the program's own was made: no settings, no log.
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"config/karven/KARVEN.INI"_s)));
}

TEST(DesktopEntry, OpensIniFilesOnlyAndSaysWhenItHasStarted)
{
    const QMap<QString, QString> entry = desktopEntry();
    EXPECT_EQ(entry.value(u"MimeType"_s), u"text/x-ini;"_s);
    EXPECT_EQ(entry.value(u"StartupNotify"_s), u"true"_s);
    EXPECT_EQ(entry.value(u"Exec"_s), u"karven %f"_s);
    // The type it names is one the program brings: *.ini, a kind of plain text.
    const QString mime = QString::fromUtf8(
        readBytes(QStringLiteral(KARVEN_SOURCE_DIR "/data/org.karven.Karven.mime.xml")));
    EXPECT_TRUE(mime.contains(u"<mime-type type=\"text/x-ini\">"_s));
    EXPECT_TRUE(mime.contains(u"<sub-class-of type=\"text/plain\"/>"_s));
    EXPECT_TRUE(mime.contains(u"<glob pattern=\"*.ini\"/>"_s));
}

// As xdg-open asks, on a desktop with Karven installed and no other program: Karven for INI
// files, nobody for other text files (before, it took every text/plain file).
TEST(DesktopEntry, TheDesktopOffersItForIniFilesAndNoOtherText)
{
    TempDir dir;
    const QString applications = dir.file(u"data/applications"_s);
    QDir().mkpath(applications);
    writeBytes(applications + u"/org.karven.Karven.desktop"_s,
               readBytes(QStringLiteral(KARVEN_SOURCE_DIR "/data/org.karven.Karven.desktop")));
    ASSERT_EQ(QProcess::execute(u"update-desktop-database"_s, {applications}), 0);
    auto opener = [&dir](const QString& type) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_DATA_HOME"_s, dir.file(u"data"_s));
        env.insert(u"XDG_DATA_DIRS"_s, dir.file(u"data"_s));
        env.insert(u"XDG_CONFIG_HOME"_s, dir.file(u"config"_s));
        env.insert(u"XDG_CONFIG_DIRS"_s, dir.file(u"config"_s));
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID"})
            env.remove(QString::fromLatin1(name));
        p.setProcessEnvironment(env);
        p.start(u"xdg-mime"_s, {u"query"_s, u"default"_s, type});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    EXPECT_EQ(opener(u"text/x-ini"_s), u"org.karven.Karven.desktop"_s);
    for (const QString& type : {u"text/plain"_s, u"text/markdown"_s})
        EXPECT_EQ(opener(type), QString()) << type.toStdString();
}

// Software centres show the project's pages and its screenshots from the AppStream metadata;
// the pictures are the ones committed in data/screenshots/, published below the project's URL.
TEST(AppStreamMetadata, NamesTheProjectsPagesAndItsScreenshots)
{
    const QString metainfo = QString::fromUtf8(readBytes(QStringLiteral(KARVEN_METAINFO)));
    const QString home = QStringLiteral(KARVEN_PROJECT_URL);
    ASSERT_TRUE(home.startsWith(u"https://"_s));
    EXPECT_TRUE(metainfo.contains(u"<url type=\"homepage\">"_s + home + u"/</url>"_s));
    EXPECT_TRUE(metainfo.contains(u"<url type=\"bugtracker\">"_s));
    static const QRegularExpression image(
        u"<image type=\"source\" width=\"(\\d+)\" height=\"(\\d+)\">([^<]+)</image>"_s);
    int shots = 0;
    for (auto it = image.globalMatch(metainfo); it.hasNext(); ++shots) {
        const QRegularExpressionMatch m = it.next();
        const QString url = m.captured(3);
        SCOPED_TRACE(url.toStdString());
        ASSERT_TRUE(url.startsWith(home + u"/screenshots/"_s));
        const QByteArray png = readBytes(QStringLiteral(KARVEN_SOURCE_DIR "/data/screenshots/") +
                                         url.section(u'/', -1));
        ASSERT_GE(png.size(), 24);
        EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        auto bigEndian = [&png](int at) {
            return (uchar(png[at]) << 24) | (uchar(png[at + 1]) << 16) | (uchar(png[at + 2]) << 8) |
                   uchar(png[at + 3]);
        };
        EXPECT_EQ(bigEndian(16), m.captured(1).toUInt());
        EXPECT_EQ(bigEndian(20), m.captured(2).toUInt());
        // Large enough for a software centre's page.
        EXPECT_GE(bigEndian(16), 620u);
    }
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(metainfo.count(u"<screenshot type=\"default\">"_s), 1);
}
