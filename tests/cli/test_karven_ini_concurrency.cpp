// Many karven-ini processes changing one file at once lose nothing and log every change once.

#include "cli/karveniniprocess.h"
#include "core/changelog.h"
#include "support/testing.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using karven::test::readBytes;
using karven::test::TempDir;

namespace {

// 24 lines, all ending in CRLF. The comments, the blank lines and [Tail] are touched by no writer,
// so a rewrite that drops or moves one of them shows.
const QByteArray Start = "; shared settings\r\n"
                         "[Shared]\r\n"
                         "Keep=1\r\n"
                         "Own0=old0\r\n"
                         "Own1=old1\r\n"
                         "\r\n"
                         "[S0]\r\nA=a\r\n; note\r\n\r\n"
                         "[S1]\r\nA=a\r\n"
                         "[S2]\r\nA=a\r\n"
                         "[S3]\r\nA=a\r\n"
                         "[S4]\r\nA=a\r\n"
                         "[S5]\r\nA=a\r\n"
                         "[S6]\r\nA=a\r\n"
                         "[Tail]\r\nEnd=yes\r\n";

struct Change
{
    QString section;
    QString key;
    QString value;
    // Empty for a new key, which is how the test tells an added line from a replaced one.
    QString prior; // what the key held before
};

// 20 writers: 7 in one section (two of them over existing keys), 7 in sections of their own,
// 6 in sections that do not exist yet.
std::vector<Change> changesOfRound(int round)
{
    std::vector<Change> changes;
    // Round and index are part of each value: in round 3, [S2] gets B=b3.2 and [New2] gets K=k32.
    // So each line written is unique in the file and can be counted, though B and K recur in
    // several sections.
    const QString r = QString::number(round);
    for (int i = 0; i < 7; ++i) {
        const QString key = u"Own"_s + QString::number(i);
        changes.push_back({u"Shared"_s, key, u"v"_s + r + u'.' + QString::number(i),
                           i < 2 ? u"old"_s + QString::number(i) : QString()});
    }
    for (int i = 0; i < 7; ++i)
        changes.push_back({u"S"_s + QString::number(i), u"B"_s,
                           u"b"_s + r + u'.' + QString::number(i), QString()});
    for (int i = 0; i < 6; ++i)
        changes.push_back(
            {u"New"_s + QString::number(i), u"K"_s, u"k"_s + r + QString::number(i), QString()});
    // No section and key pair occurs twice, so neither the final values nor the prior ones depend
    // on which writer comes first.
    return changes;
}

QList<QByteArray> crlfLines(const QByteArray& data)
{
    // Splitting at LF leaves the CR on each line: "a\r\nb\r\n" gives "a\r" and "b\r". A line that
    // lost its CR therefore compares unequal.
    QList<QByteArray> lines = data.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(KarvenIniConcurrency, ParallelWritersLoseNothingAndLogEachChangeOnce)
{
    TempDir dir;
    // All rounds share this log, so its lines have to be picked out by file further down.
    const QString log = dir.file(u"changes.log"_s);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, dir.file(u"config"_s));

    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        const QString ini = dir.write(u"round"_s + QString::number(round) + u".ini"_s, Start);
        const std::vector<Change> changes = changesOfRound(round);
        std::vector<std::unique_ptr<QProcess>> writers;
        for (const Change& c : changes) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            // start() does not wait for the program to end, so the writers overlap. Waiting inside
            // this loop would run them one by one and test nothing about concurrency.
            p->start(QStringLiteral(KARVEN_INI_PROGRAM),
                     {u"--log"_s, log, u"set"_s, ini, c.section, c.key, c.value});
            writers.push_back(std::move(p));
        }
        for (auto& p : writers) {
            ASSERT_TRUE(p->waitForFinished(60000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }

        // Every value is there; every other line is the same, in its order, CRLF included.
        const QByteArray after = readBytes(ini);
        // Lines that were added are taken out of kept and lines that were replaced out of
        // expectedKept; what remains must be equal, order included. Where in its section a new
        // line stands is not checked.
        QList<QByteArray> kept = crlfLines(after);
        QList<QByteArray> expectedKept = crlfLines(Start);
        for (const Change& c : changes) {
            const QByteArray line = (c.key + u'=' + c.value).toUtf8() + '\r';
            // A count of 0 would be a lost change, 2 a change written twice.
            EXPECT_EQ(kept.count(line), 1) << line.toStdString();
            kept.removeAll(line);
            if (c.section.startsWith(u"New"_s)) {
                const QByteArray header = (u'[' + c.section + u']').toUtf8() + '\r';
                EXPECT_EQ(kept.count(header), 1) << header.toStdString();
                kept.removeAll(header);
            }
            if (!c.prior.isEmpty())
                expectedKept.removeAll((c.key + u'=' + c.prior).toUtf8() + '\r');
        }
        EXPECT_EQ(kept, expectedKept);
        // Equal counts mean that no LF stands without its CR. The total checked next is 24 + 5 + 7
        // + 12 = 48 lines.
        EXPECT_EQ(after.count('\n'), after.count("\r\n"));
        // 5 keys new to [Shared] (2 replaced), 7 in their own sections, 6 sections of one key.
        EXPECT_EQ(after.count('\n'), crlfLines(Start).size() + 5 + 7 + 6 * 2);

        // Each change logged once, with the value it replaced.
        QStringList lines;
        ASSERT_TRUE(karven::readLogLines(log, lines).isOk());
        QStringList ofRound;
        for (const QString& line : std::as_const(lines)) {
            // The part before " > " is cut off, leaving for instance " > Prior value
            // )[Shared]Own0=old0". For a new key nothing follows the "=".
            if (karven::lineBelongsTo(line, ini))
                ofRound.append(line.mid(line.indexOf(u" > "_s)));
        }
        QStringList expectedLog;
        for (const Change& c : changes)
            expectedLog.append(u" > Prior value )["_s + c.section + u']' + c.key + u'=' + c.prior);
        // The order in the log depends on which writer got its turn first. Once sorted, the lists
        // are equal only if each change is there exactly once.
        ofRound.sort();
        expectedLog.sort();
        EXPECT_EQ(ofRound, expectedLog);
    }
}

// Writers killed at every stage of a change on a 3 MB file (reading, writing the new content,
// flushing it, renaming) leave no temp file behind, and the file is always one whole version.
TEST(KarvenIniConcurrency, KilledWritersLeaveNoTempFiles)
{
    TempDir dir;
    QByteArray start = "[S]\r\nk0=start\r\n";
    for (int i = 1; i < 70000; ++i)
        start += "k" + QByteArray::number(i) + "=" + QByteArray(40, 'x') + "\r\n";
    const QString ini = dir.write(u"a.ini"_s, start);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, dir.file(u"config"_s));
    for (int i = 0; i < 24; ++i) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KARVEN_INI_PROGRAM),
                {u"--no-log"_s, u"set"_s, ini, u"S"_s, u"k0"_s, u"v"_s + QString::number(i)});
        ASSERT_TRUE(p.waitForStarted());
        // The delays run from 0 to 23 * 2500 = 57500 microseconds. How far a writer gets in that
        // time depends on the machine, and a late one may already be done, so its exit status is
        // not checked.
        QThread::usleep(i * 2500);
        // On Unix this sends SIGKILL, which a program cannot catch, so the writer has no chance to
        // tidy up after itself.
        p.kill();
        ASSERT_TRUE(p.waitForFinished(60000));
    }
    QProcess last;
    last.setProcessEnvironment(env);
    // This run is left to finish, so k0 ends as "last" whichever of the killed writers got
    // through. The folder is listed only after it, not after each kill.
    last.start(QStringLiteral(KARVEN_INI_PROGRAM),
               {u"--no-log"_s, u"set"_s, ini, u"S"_s, u"k0"_s, u"last"_s});
    ASSERT_TRUE(last.waitForFinished(60000));
    EXPECT_EQ(last.exitCode(), 0) << last.readAllStandardError().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{u"a.ini"_s, u"config"_s}));
    QByteArray expected = start;
    // "k0=start" occurs once in the file, so the expected bytes differ from the start in that line
    // alone; a version cut short would lack some of the others.
    expected.replace("k0=start", "k0=last");
    EXPECT_EQ(readBytes(ini), expected);
}

} // namespace
