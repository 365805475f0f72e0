// karven-ini's changes go through the change log, as the editor's do.

#include "cli/karveniniprocess.h"
#include "core/apppaths.h"
#include "core/changelog.h"
#include "support/testing.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using karven::test::karvenIni;
using namespace Qt::Literals::StringLiterals;
using karven::test::ProgramRun;
using karven::test::readBytes;
using karven::test::TempDir;
using Kind = karven::LogEntry::Kind;

namespace {

// Runs karven-ini on an INI file and checks together its exit status, the lines in the change log
// and the bytes of the file afterwards. run() notes the time around the runs, and logged() checks
// each stamp against that span before blanking it, so that the expected lines can be fixed text;
// logged() therefore has to come after a run(). expected() puts the real path into those lines.
// Sample has a value with an equals sign, keys without a value and a section without keys, to
// cover what the log does with each.
const QByteArray Sample = "[Colors]\r\nBorder=12\r\nShadow=8\r\nExpr=a=b\r\nBlank=\r\n"
                          "[Fonts]\r\nTitle=Arial\r\nBlank=\r\nSize=10\r\n"
                          "[Empty]\r\n; nothing here\r\n";

// Lets the tables below use plain literals, which are decoded as UTF-8.
QStringList strings(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

// Runs karven-ini and remembers when the runs began and ended, so that logged() can check
// every stamp against the clock.
class KarvenIniLog : public ::testing::Test
{
protected:
    // Only the first call sets m_first, while each call moves m_last on. The span thus covers all
    // runs of a test, and a log filled by several of them can be checked at once.
    ProgramRun run(const QStringList& args, const QString& workingFolder = QString())
    {
        if (!m_first.isValid())
            m_first = QDateTime::currentDateTime();
        ProgramRun r = karvenIni(dir, args, workingFolder);
        m_last = QDateTime::currentDateTime();
        return r;
    }

    // The log's lines, each stamp replaced by "STAMP" once it is found to be logStamp() of a
    // second during the runs. A missing log gives no lines.
    QStringList logged(const QString& path) const
    {
        QStringList lines;
        EXPECT_TRUE(karven::readLogLines(path, lines).isOk());
        QStringList stamps;
        // Cut to the whole second, or the last second could be missed. With runs from 10:00:00.900
        // to 10:00:01.100, steps of one second from .900 would go past the end before giving a
        // stamp for 10:00:01; from .000 they give both seconds.
        const QDateTime from = m_first.addMSecs(-m_first.time().msec());
        for (QDateTime t = from; t <= m_last; t = t.addSecs(1))
            stamps.append(karven::logStamp(t));
        for (QString& line : lines) {
            // An entry reads "*( STAMP < FILE > ...": the kind at 0, "( " at 1 and 2, and the
            // stamp from 3 up to the first " < ". Lines of another shape are kept as they are;
            // without a " < " end is -1.
            const qsizetype end = line.indexOf(QStringLiteral(" < "));
            if (line.mid(1, 2) != QStringLiteral("( ") || end < 3)
                continue;
            const QString stamp = line.mid(3, end - 3);
            EXPECT_TRUE(stamps.contains(stamp))
                << stamp.toStdString() << " not in " << stamps.join(u',').toStdString();
            line.replace(3, stamp.size(), QStringLiteral("STAMP"));
        }
        return lines;
    }

    // The lines with FILE filled in.
    static QStringList expected(const QStringList& lines, const QString& file)
    {
        QStringList result;
        // replace() edits the string in place, so it is given a copy of the const line.
        for (const QString& line : lines)
            result.append(QString(line).replace(QStringLiteral("FILE"), file));
        return result;
    }

    // Declared before log and ini, whose initializers call dir.file().
    TempDir dir;
    const QString log = dir.file(QStringLiteral("changes.log"));
    const QString ini = dir.file(QStringLiteral("a.ini"));

private:
    QDateTime m_first;
    QDateTime m_last;
};

struct ChangeCase
{
    const char* name;
    QStringList args;  // the subcommand and its arguments after FILE
    QStringList lines; // the log afterwards; FILE stands for the INI file's absolute path
    // The whole INI file, byte for byte, so the CR LF line ends and the lines that were not to
    // change are checked as well.
    QByteArray after;
};

// What is logged is the old value, not the new one: setting Border from 12 to 14 logs Border=12.
// The section is logged as the command line spells it (colors), though it matches [Colors].
// Erasing Fonts logs Title and Size but not Blank, which has no value, and deleting a key empties
// its value but leaves its line.
TEST_F(KarvenIniLog, EachChangeLogsWhatTheEditorLogs)
{
    const ChangeCase cases[] = {
        {"setExistingKey", strings({"set", "Colors", "Border", "14"}),
         strings({"*( STAMP < FILE > Prior value )[Colors]Border=12"}),
         QByteArray(Sample).replace("Border=12", "Border=14")},
        {"setAbsentKeyLogsItEmpty", strings({"set", "New", "k", "v"}),
         strings({"*( STAMP < FILE > Prior value )[New]k="}), Sample + "[New]\r\nk=v\r\n"},
        {"setValuesHoldingEqualsAndDashesWhole", strings({"set", "colors", "Expr", "--x=y"}),
         strings({"*( STAMP < FILE > Prior value )[colors]Expr=a=b"}),
         QByteArray(Sample).replace("Expr=a=b", "Expr=--x=y")},
        {"eraseLogsEachKeyWithAValue", strings({"erase", "Fonts"}),
         strings({"-( STAMP < FILE > Section )[Fonts]Title=Arial",
                  "-( STAMP < FILE > Section )[Fonts]Size=10"}),
         QByteArray(Sample).replace("[Fonts]\r\nTitle=Arial\r\nBlank=\r\nSize=10\r\n", "")},
        {"eraseSectionWithoutValuesLogsTheSectionAlone", strings({"erase", "Empty"}),
         strings({"-( STAMP < FILE > Section )[Empty]"}),
         QByteArray(Sample).replace("[Empty]\r\n; nothing here\r\n", "")},
        {"eraseMissingSectionDoesNothing", strings({"erase", "Nope"}), {}, Sample},
        {"deleteLogsTheKeyAndLeavesItEmpty", strings({"delete", "Colors", "Shadow"}),
         strings({"-( STAMP < FILE > Param )[Colors]Shadow=8"}),
         QByteArray(Sample).replace("Shadow=8", "Shadow=")},
        {"deleteMissingKeyDoesNothing", strings({"delete", "Colors", "Nope"}), {}, Sample},
        {"deleteKeyWithoutValueDoesNothing", strings({"delete", "Colors", "Blank"}), {}, Sample},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each starts from a fresh INI file and no log; otherwise
        // the entries of earlier cases would be compared too.
        karven::test::writeBytes(ini, Sample);
        QFile::remove(log);
        // FILE goes in right after the subcommand: {"set", "Colors", "Border", "14"} runs as --log
        // LOG set FILE Colors Border 14.
        QStringList args = {QStringLiteral("--log"), log, c.args.front(), ini};
        args += c.args.mid(1);
        const ProgramRun r = run(args);
        // A change that finds nothing to do succeeds as well.
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        // For the cases that do nothing, the expected list is empty, which a log that was never
        // created also gives.
        EXPECT_EQ(logged(log), expected(c.lines, ini));
        EXPECT_EQ(readBytes(ini), c.after);
    }
}

TEST_F(KarvenIniLog, CommentLineComesFirstAndOnlyWithEntries)
{
    karven::test::writeBytes(ini, Sample);
    // Ends with --comment, so the first string added in each run below is the comment's text,
    // followed by the subcommand.
    const QStringList option = {QStringLiteral("--log"), log, QStringLiteral("--comment")};
    EXPECT_EQ(
        run(option + QStringList{u"new border"_s, u"set"_s, ini, u"Colors"_s, u"Border"_s, u"14"_s})
            .status,
        0);
    // An empty text still gives a comment line, reading "No Comment".
    EXPECT_EQ(run(option + QStringList{u""_s, u"erase"_s, ini, u"Fonts"_s}).status, 0);
    // This delete and the erase after it find nothing to change, so their comment "none" must not
    // show up in the log.
    EXPECT_EQ(run(option + QStringList{u"none"_s, u"delete"_s, ini, u"Colors"_s, u"Nope"_s}).status,
              0);
    EXPECT_EQ(run(option + QStringList{u"none"_s, u"erase"_s, ini, u"Nope"_s}).status, 0);
    EXPECT_EQ(logged(log), expected(strings({
                                        "c( STAMP < FILE > /*new border*/",
                                        "*( STAMP < FILE > Prior value )[Colors]Border=12",
                                        "c( STAMP < FILE > /*No Comment*/",
                                        "-( STAMP < FILE > Section )[Fonts]Title=Arial",
                                        "-( STAMP < FILE > Section )[Fonts]Size=10",
                                    }),
                                    ini));
}

// The log has to be usable before the INI file is touched, or a change could be made with no
// record of its prior value.
TEST_F(KarvenIniLog, LogFailureStopsBeforeTheFileChanges)
{
    const QString missingFolder = dir.file(QStringLiteral("missing/changes.log"));
    // A folder cannot be opened as a log file, which gives a second kind of failure beside a path
    // whose folder does not exist.
    const QString folder = dir.path();
    const QStringList changes[] = {
        {u"set"_s, ini, u"Colors"_s, u"Border"_s, u"14"_s},
        {u"erase"_s, ini, u"Fonts"_s},
        {u"delete"_s, ini, u"Colors"_s, u"Shadow"_s},
    };
    // Once is enough: each failed run has to leave these bytes as they are, which is checked after
    // every one.
    karven::test::writeBytes(ini, Sample);
    for (const QString& logPath : {missingFolder, folder}) {
        for (const QStringList& change : changes) {
            SCOPED_TRACE((logPath + u' ' + change.front()).toStdString());
            const ProgramRun r = run(QStringList{QStringLiteral("--log"), logPath} + change);
            EXPECT_EQ(r.status, 1);
            // Only the start of the message is compared, up to the log's path; the reason that
            // follows is left open.
            EXPECT_TRUE(
                r.err.startsWith(("karven-ini: "_L1 + logPath + QStringLiteral(": ")).toUtf8()))
                << r.err.toStdString();
            EXPECT_EQ(readBytes(ini), Sample);
        }
    }
    // The failed runs must not have created the log's folder either.
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("missing"))));

    // A line break would split a logged line in two: refused before anything is written.
    const ProgramRun r = run({u"--log"_s, log, u"--comment"_s, u"two\nlines"_s, u"set"_s, ini,
                              u"Colors"_s, u"Border"_s, u"14"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith(("karven-ini: "_L1 + log + QStringLiteral(": ")).toUtf8()))
        << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(log));
    EXPECT_EQ(readBytes(ini), Sample);
}

// The reverse of the test above: when the INI file cannot be written, the log must not claim a
// change that did not happen.
TEST_F(KarvenIniLog, FailedWriteLeavesNoLogLine)
{
    const QString unwritable = dir.file(QStringLiteral("missing/a.ini"));
    const ProgramRun r = run({u"--log"_s, log, u"set"_s, unwritable, u"S"_s, u"k"_s, u"v"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, karven::test::runtimeError(QStringLiteral("Unable to write to ") + unwritable +
                                                QStringLiteral(": No such file or directory")));
    // Holds for a missing log as well as for one without lines, so the test does not say whether
    // the log file may be created.
    EXPECT_EQ(logged(log), QStringList());
}

TEST_F(KarvenIniLog, FileWithoutANameIsRefusedUnlogged)
{
    const ProgramRun r = run({u"--log"_s, log, u"set"_s, u""_s, u"S"_s, u"k"_s, u"v"_s});
    // An empty FILE counts as a failure at run time, status 1, not as wrong usage, which exits 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              karven::test::runtimeError(u"Unable to write to : No such file or directory"_s));
    EXPECT_FALSE(QFileInfo::exists(log));
}

// The settings name a log, so a run that wrongly logged would create that file. The three reading
// subcommands go without --no-log, to show that reading writes nothing by itself.
TEST_F(KarvenIniLog, NoLogAndReadingLeaveTheLogAlone)
{
    const QString configuredLog = dir.file(QStringLiteral("configured.log"));
    dir.write(QStringLiteral("config/karven/KARVEN.INI"),
              "[Files]\nLogFileSpec=" + configuredLog.toUtf8() + "\n");
    karven::test::writeBytes(ini, Sample);
    const QStringList runs[] = {
        {u"--no-log"_s, u"set"_s, ini, u"Colors"_s, u"Border"_s, u"14"_s},
        {u"--no-log"_s, u"erase"_s, ini, u"Fonts"_s},
        {u"--no-log"_s, u"delete"_s, ini, u"Colors"_s, u"Shadow"_s},
        {u"get"_s, ini, u"Colors"_s, u"Border"_s},
        {u"section"_s, ini, u"Colors"_s},
        {u"sections"_s, ini},
    };
    for (const QStringList& args : runs)
        EXPECT_EQ(run(args).status, 0) << args.join(u' ').toStdString();
    // The changes add up, as all the runs work on the same file: Border from the first, Fonts gone
    // after the second, Shadow emptied by the third.
    EXPECT_EQ(readBytes(ini), QByteArray(Sample)
                                  .replace("Border=12", "Border=14")
                                  .replace("Shadow=8", "Shadow=")
                                  .replace("[Fonts]\r\nTitle=Arial\r\nBlank=\r\nSize=10\r\n", ""));
    EXPECT_FALSE(QFileInfo::exists(configuredLog));
}

TEST_F(KarvenIniLog, SettingsNameTheLogAndTheOptionOverridesThem)
{
    const QString configuredLog = dir.file(QStringLiteral("configured.log"));
    // Section and key are in lower case, with spaces around the equals sign and another section
    // before them: the settings are found all the same.
    dir.write(QStringLiteral("config/karven/KARVEN.INI"),
              "[KARVEN]\r\nCreator=KARVEN\r\n[files]\r\nlogfilespec = " + configuredLog.toUtf8() +
                  "\r\n");
    karven::test::writeBytes(ini, Sample);

    EXPECT_EQ(run({u"set"_s, ini, u"Colors"_s, u"Border"_s, u"14"_s}).status, 0);
    EXPECT_EQ(run({u"--log"_s, log, u"delete"_s, ini, u"Colors"_s, u"Shadow"_s}).status, 0);
    const QStringList inConfigured =
        expected(strings({"*( STAMP < FILE > Prior value )[Colors]Border=12"}), ini);
    const QStringList inOther =
        expected(strings({"-( STAMP < FILE > Param )[Colors]Shadow=8"}), ini);
    // Both logs are compared whole, so an entry written to both of them would fail here.
    EXPECT_EQ(logged(configuredLog), inConfigured);
    EXPECT_EQ(logged(log), inOther);

    // log reads the same log that a change would write.
    QStringList configuredLines, otherLines;
    // Read directly and not through logged(), because the program prints the real stamps, which
    // logged() would have replaced.
    ASSERT_TRUE(karven::readLogLines(configuredLog, configuredLines).isOk());
    ASSERT_TRUE(karven::readLogLines(log, otherLines).isOk());
    EXPECT_EQ(run({u"log"_s, ini}).out, (configuredLines.join(u'\n') + u'\n').toUtf8());
    EXPECT_EQ(run({u"--log"_s, log, u"log"_s, ini}).out, (otherLines.join(u'\n') + u'\n').toUtf8());
}

TEST_F(KarvenIniLog, WithoutLogFileSpecTheDefaultLogIsUsed)
{
    // Built from the program's path and the test's settings folder, so that defaultLogFile() can
    // be compared with what the program uses.
    const karven::AppPaths paths{QFileInfo(QStringLiteral(KARVEN_INI_PROGRAM)).absoluteFilePath(),
                                 dir.file(QStringLiteral("config/karven"))};
    const QString defaultLog = paths.defaultLogFile();
    // Noted before the first run, so that the end of the test deletes the default log only if it
    // was not there before.
    const bool existed = QFileInfo::exists(defaultLog);
    struct
    {
        const char* name;
        QByteArray settings; // null: no settings file
    } const cases[] = {
        {"noSettingsFile", QByteArray()},
        {"keyAbsent", "[Files]\nOther=1\n"},
        {"keyEmpty", "[Files]\nLogFileSpec=\n"},
    };
    QStringList files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString settings = dir.file(QStringLiteral("config/karven/KARVEN.INI"));
        QFile::remove(settings);
        // A null QByteArray means that no settings file is written; removing the old one first
        // keeps the previous case's settings out.
        if (!c.settings.isNull())
            dir.write(QStringLiteral("config/karven/KARVEN.INI"), c.settings);
        // A file of its own for each case: the default log may hold other lines, so the test
        // counts just those with this path. Setting a key that did not exist logs one line, hence
        // the 1 below.
        const QString file = dir.file(QString::fromUtf8(c.name) + QStringLiteral(".ini"));
        files.append(file);
        EXPECT_EQ(run({u"set"_s, file, u"S"_s, u"k"_s, u"v"_s}).status, 0);
        QStringList lines;
        ASSERT_TRUE(karven::readLogLines(defaultLog, lines).isOk());
        EXPECT_EQ(lines.filter(file + QStringLiteral(" > ")).size(), 1);
    }
    // Take back what this test put into the shared default log.
    for (const QString& file : files)
        EXPECT_TRUE(karven::purgeLogLinesOf(defaultLog, file, nullptr).isOk());
    if (!existed)
        QFile::remove(defaultLog);
}

// The folder's name holds "[x]" and "=", the same signs that mark section and key in an entry, so
// a reader that took the first bracket or equals sign of the line would split the path instead.
TEST_F(KarvenIniLog, LogPrintsTheFileLinesWhateverItsFolderIsNamed)
{
    const QString odd = dir.file(QStringLiteral("odd [x] a=b"));
    ASSERT_TRUE(QDir().mkpath(odd));
    const QString a = odd + QStringLiteral("/a.ini");
    // Its path begins with a's: its lines are not a's.
    const QString other = odd + QStringLiteral("/a.ini.bak");
    const QString oddLog = odd + QStringLiteral("/the [log]=.log");
    karven::test::writeBytes(a, Sample);
    // The log starts with a line that is no entry; it must not turn up in the output of log.
    karven::test::writeBytes(oddLog, "New Logfile created: 3/14/96 10:40:00 AM UTC\r\n");
    // A relative FILE is logged as the absolute path, a bare name too: a file of the current
    // folder.
    const QStringList runs[] = {
        {u"--log"_s, oddLog, u"--comment"_s, u"tidy up"_s, u"set"_s, u"./a.ini"_s, u"Colors"_s,
         u"Border"_s, u"14"_s},
        {u"--log"_s, oddLog, u"set"_s, other, u"Colors"_s, u"Border"_s, u"1"_s},
        {u"--log"_s, oddLog, u"delete"_s, u"./a.ini"_s, u"Colors"_s, u"Shadow"_s},
        {u"--log"_s, oddLog, u"erase"_s, u"./a.ini"_s, u"Fonts"_s},
        {u"--log"_s, oddLog, u"set"_s, u"c.ini"_s, u"S"_s, u"k"_s, u"v"_s},
    };
    // ASSERT, because the number and order of lines checked below depend on all five runs. They
    // start in the odd folder, which the relative names refer to.
    for (const QStringList& args : runs)
        ASSERT_EQ(run(args, odd).status, 0) << args.join(u' ').toStdString();

    const ProgramRun printed = run({u"--log"_s, oddLog, u"log"_s, u"./a.ini"_s}, odd);
    EXPECT_EQ(printed.status, 0);
    const QStringList lines = QString::fromUtf8(printed.out).split(u'\n', Qt::SkipEmptyParts);
    // One comment, one prior value, one deleted key and the two keys of Fonts with a value make
    // five; the lines of a.ini.bak and c.ini are left out. ASSERT, as the loop below indexes the
    // list.
    ASSERT_EQ(lines.size(), 5) << printed.out.toStdString();
    struct
    {
        Kind kind;
        const char* section;
        const char* key;
        const char* value;
    } const wanted[] = {
        {Kind::Comment, "", "", ""},
        {Kind::PriorValue, "Colors", "Border", "12"},
        {Kind::Param, "Colors", "Shadow", "8"},
        {Kind::Section, "Fonts", "Title", "Arial"},
        {Kind::Section, "Fonts", "Size", "10"},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const std::optional<karven::LogEntry> entry = karven::parseLogLineOf(lines[i], a);
        // ASSERT, since entry is dereferenced right after.
        ASSERT_TRUE(entry.has_value()) << lines[i].toStdString();
        EXPECT_EQ(entry->kind, wanted[i].kind);
        EXPECT_EQ(entry->section, QString::fromUtf8(wanted[i].section));
        EXPECT_EQ(entry->key, QString::fromUtf8(wanted[i].key));
        EXPECT_EQ(entry->value, QString::fromUtf8(wanted[i].value));
    }
    EXPECT_EQ(karven::parseLogLineOf(lines[0], a)->comment, QStringLiteral("tidy up"));

    const QString bare = odd + QStringLiteral("/c.ini");
    // c.ini was set by the last run, so its entry is the log's last line. The file did not exist,
    // and the prior value is logged as empty.
    EXPECT_EQ(logged(oddLog).last(),
              expected(strings({"*( STAMP < FILE > Prior value )[S]k="}), bare).front());
    QStringList raw;
    ASSERT_TRUE(karven::readLogLines(oddLog, raw).isOk());
    EXPECT_EQ(run({u"--log"_s, oddLog, u"log"_s, u"c.ini"_s}, odd).out,
              (raw.last() + u'\n').toUtf8());
}

// Asking for a log that does not exist yet gives no lines and status 0, and must not create it; a
// path that cannot be read as a file is an error.
TEST_F(KarvenIniLog, LogOfAMissingLogIsEmptyAndOfAFolderFails)
{
    const ProgramRun missing = run({u"--log"_s, log, u"log"_s, ini});
    EXPECT_EQ(missing.status, 0);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(log));

    const ProgramRun folder = run({u"--log"_s, dir.path(), u"log"_s, ini});
    EXPECT_EQ(folder.status, 1);
    EXPECT_TRUE(
        folder.err.startsWith(("karven-ini: "_L1 + dir.path() + QStringLiteral(": ")).toUtf8()))
        << folder.err.toStdString();
}

TEST_F(KarvenIniLog, BadOptionsExitTwoNamingWhatIsWrongAndChangeNothing)
{
    karven::test::writeBytes(ini, Sample);
    // A valid change in itself: if a bad option were let through, Border would become 14 and the
    // checks after each run would notice.
    const QStringList set = {u"set"_s, ini, u"Colors"_s, u"Border"_s, u"14"_s};
    // Expected for both orders of the options, so the conflict has to be found whichever one comes
    // first.
    const QString alone = u"--no-log goes with neither --log nor --comment"_s;
    const struct
    {
        QStringList args;
        QString message;
    } cases[] = {
        {QStringList{u"--no-log"_s, u"--log"_s, log} + set, alone},
        {QStringList{u"--log"_s, log, u"--no-log"_s} + set, alone},
        {QStringList{u"--no-log"_s, u"--comment"_s, u"c"_s} + set, alone},
        {QStringList{u"--comment"_s, u"c"_s, u"--no-log"_s} + set, alone},
        {QStringList{u"--no-log"_s, u"--no-log"_s} + set, u"--no-log given twice"_s},
        {QStringList{u"--log"_s, log, u"--log"_s, log} + set, u"--log given twice"_s},
        {QStringList{u"--comment"_s, u"a"_s, u"--comment"_s, u"b"_s} + set,
         u"--comment given twice"_s},
        {QStringList{u"--log"_s, u""_s} + set, u"--log needs a path"_s},
        {QStringList{u"--verbose"_s} + set, u"unknown option '--verbose'"_s},
        {QStringList{u"--log"_s}, u"--log needs a path"_s},
        {QStringList{u"--comment"_s}, u"--comment needs a text"_s},
        {QStringList{u"--log"_s, log}, u"no subcommand given"_s},
        {QStringList{u"delete"_s, ini, u"Colors"_s},
         u"delete: too few arguments (expected FILE SECTION KEY)"_s},
        {QStringList{u"delete"_s, ini, u"Colors"_s, u"Border"_s, u"extra"_s},
         u"delete: too many arguments (expected FILE SECTION KEY)"_s},
        {QStringList{u"log"_s}, u"log: too few arguments (expected FILE)"_s},
        {QStringList{u"log"_s, ini, u"extra"_s}, u"log: too many arguments (expected FILE)"_s},
        // Options come before the operands: one after them is named.
        {QStringList{u"erase"_s, ini, u"Fonts"_s, u"--no-log"_s},
         u"erase: option '--no-log' after the operands: options come first (an operand that "
         u"begins with \"-\" follows \"--\")"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const ProgramRun r = run(c.args);
        EXPECT_EQ(r.status, 2);
        // The whole of stderr is compared, so the message has to name the exact option or the
        // operands expected.
        EXPECT_EQ(r.err, karven::test::usageError(c.message));
        EXPECT_EQ(readBytes(ini), Sample);
        // Wrong usage has to be found before the log is opened, even where --log names a usable
        // path.
        EXPECT_FALSE(QFileInfo::exists(log));
    }
}

} // namespace
