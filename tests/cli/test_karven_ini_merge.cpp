// karven-ini merge and remove: several keys in one undoable change, and a key's line taken out.

#include "cli/karveniniprocess.h"
#include "core/changelog.h"
#include "support/testing.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using karven::test::karvenIni;
using karven::test::logLinesOf;
using karven::test::ProgramRun;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

const QByteArray Target = "; the hosts\r\n[net]\r\nport = 80\r\nhost=old\r\n\r\n[keep]\r\nk=1\r\n";
// Comments, quotes, blanks, a repeated key and section, a key in other letter case, a section
// without keys: what get reads of it is what counts.
const QByteArray Other = "; not copied\n[NET]\nPORT=80\nhost = \"new one\" \nhost=second\n"
                         "[added]\nk='q'\n[net]\nlate=1\n[empty]\n";

class KarvenIniMerge : public ::testing::Test
{
protected:
    KarvenIniMerge()
    {
        writeBytes(ini, Target);
        writeBytes(other, Other);
    }

    ProgramRun run(const QStringList& args, const QByteArray& input = {}) const
    {
        return karvenIni(dir, QStringList{u"--log"_s, log} + args, QString(), {}, input);
    }
    QString get(const QString& file, const QString& section, const QString& key) const
    {
        return QString::fromUtf8(run({u"get"_s, file, section, key, u"<absent>"_s}).out).chopped(1);
    }
    TempDir dir;
    const QString ini = dir.file(u"a.ini"_s);
    const QString other = dir.file(u"other.ini"_s);
    const QString log = dir.file(u"changes.log"_s);
};

TEST_F(KarvenIniMerge, SetsEveryKeyOfOtherAsGetReadsIt)
{
    const ProgramRun r = run({u"merge"_s, ini, other});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // port reads alike already and stays; the rest is written with its text, quotes kept.
    EXPECT_EQ(readBytes(ini), QByteArray("; the hosts\r\n[net]\r\nport = 80\r\nhost=\"new one\"\r\n"
                                         "\r\n[keep]\r\nk=1\r\n[added]\r\nk='q'\r\n[empty]\r\n"));
    for (const auto& [section, key] : {std::pair{u"net"_s, u"port"_s},
                                       {u"net"_s, u"host"_s},
                                       {u"added"_s, u"k"_s},
                                       {u"net"_s, u"late"_s}}) {
        SCOPED_TRACE((section + u' ' + key).toStdString());
        EXPECT_EQ(get(ini, section, key), get(other, section, key));
    }
    EXPECT_EQ(run({u"sections"_s, ini}).out, "[net]\n[keep]\n[added]\n[empty]\n");

    // One change: a comment naming OTHER, then its lines, all with one stamp.
    const QStringList lines = logLinesOf(log);
    ASSERT_EQ(lines.size(), 4);
    QSet<QString> stamps;
    for (const QString& line : lines)
        stamps.insert(karven::parseLogLine(line).stamp);
    EXPECT_EQ(stamps.size(), 1);
    EXPECT_EQ(karven::parseLogLine(lines[0]).comment, u"Merged from "_s + other + u": 3 entries"_s);
    EXPECT_EQ(karven::parseLogLine(lines[1]).item, u"host=old"_s);
    EXPECT_EQ(karven::parseLogLine(lines[2]).item, u"k="_s);
    EXPECT_EQ(karven::parseLogLine(lines[3]).section, u"empty"_s);

    // Merged again: nothing left to change, nothing logged.
    EXPECT_EQ(run({u"merge"_s, ini, u"-"_s}, Other).status, 0);
    EXPECT_EQ(logLinesOf(log).size(), 4);
}

TEST_F(KarvenIniMerge, OneUndoReversesAllOfItAndOneRedoBringsItBack)
{
    ASSERT_EQ(run({u"set"_s, ini, u"keep"_s, u"k"_s, u"2"_s}).status, 0);
    ASSERT_EQ(run({u"merge"_s, ini, u"-"_s}, Other).status, 0);
    const auto values = [&] {
        return QStringList{get(ini, u"net"_s, u"host"_s), get(ini, u"added"_s, u"k"_s),
                           get(ini, u"keep"_s, u"k"_s),
                           QString::fromUtf8(run({u"sections"_s, ini}).out)};
    };
    const QStringList merged = values();
    ASSERT_EQ(run({u"undo"_s, ini}).status, 0);
    const QStringList undone = values();
    EXPECT_EQ(undone[0], u"old"_s);
    // A key the merge added has no value again.
    EXPECT_TRUE(undone[1].isEmpty() || undone[1] == u"<absent>"_s) << undone[1].toStdString();
    EXPECT_EQ(undone[2], u"2"_s);
    EXPECT_FALSE(undone[3].contains(u"[empty]"_s));
    ASSERT_EQ(run({u"redo"_s, ini}).status, 0);
    EXPECT_EQ(values(), merged);
    ASSERT_EQ(run({u"undo"_s, ini}).status, 0);
    // The set before it is a change of its own.
    ASSERT_EQ(run({u"undo"_s, ini}).status, 0);
    EXPECT_EQ(get(ini, u"keep"_s, u"k"_s), u"1"_s);
    EXPECT_EQ(get(ini, u"net"_s, u"host"_s), u"old"_s);
}

TEST_F(KarvenIniMerge, WhatFileCannotHoldIsRefusedWithNothingDone)
{
    writeBytes(ini, "[net]\nname=caf\xE9\n");
    writeBytes(other, "[net]\nport=1\nprice=5 \xE2\x82\xAC\n");
    const ProgramRun r = run({u"merge"_s, ini, other});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, karven::test::runtimeError(u"Unable to write to "_s + ini +
                                                u": The file is Latin-1 text, which cannot hold "
                                                u"\"\u20AC\" (U+20AC)"_s));
    EXPECT_EQ(readBytes(ini), QByteArray("[net]\nname=caf\xE9\n"));
    EXPECT_FALSE(QFileInfo::exists(log));

    const ProgramRun missing = run({u"merge"_s, ini, dir.file(u"none.ini"_s)});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              karven::test::runtimeError(u"Unable to read "_s + dir.file(u"none.ini"_s) +
                                         u": No such file or directory"_s));
}

// remove takes the line out; delete keeps its meaning, the key stays with an empty value.
TEST_F(KarvenIniMerge, RemoveTakesTheKeysLineOutAndUndoWritesItBack)
{
    ASSERT_EQ(run({u"remove"_s, ini, u"NET"_s, u"port"_s}).status, 0);
    EXPECT_EQ(readBytes(ini), QByteArray(Target).replace("port = 80\r\n", ""));
    EXPECT_EQ(run({u"get"_s, u"-e"_s, ini, u"net"_s, u"port"_s}).status, 3);
    const QStringList lines = logLinesOf(log);
    ASSERT_EQ(lines.size(), 1);
    const karven::LogEntry removed = karven::parseLogLine(lines[0]);
    EXPECT_EQ(removed.marker, u'-');
    EXPECT_EQ(removed.kind, karven::LogEntry::Kind::Param);
    EXPECT_EQ(removed.item, u"port=80"_s);

    ASSERT_EQ(run({u"undo"_s, ini}).status, 0);
    EXPECT_EQ(get(ini, u"net"_s, u"port"_s), u"80"_s);

    ASSERT_EQ(run({u"delete"_s, ini, u"net"_s, u"host"_s}).status, 0);
    EXPECT_TRUE(readBytes(ini).contains("\r\nhost=\r\n"));
    EXPECT_EQ(run({u"get"_s, u"-e"_s, ini, u"net"_s, u"host"_s}).status, 0);
}

} // namespace
