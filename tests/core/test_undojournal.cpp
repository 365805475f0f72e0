// The undo journal: its records come back whole, its history follows changes, undos and redos,
// and it is never taken for what it is not (damaged, cut off, another log's, pruned).

#include "core/changelog.h"
#include "core/contenthash.h"
#include "core/profileedit.h"
#include "core/undojournal.h"
#include "support/testing.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::writeBytes;

namespace {

using Kind = JournalRecord::Kind;
using State = JournalRecord::State;

QByteArray applied(QByteArray content, const std::vector<JournalSplice>& splices)
{
    for (const JournalSplice& s : splices) {
        EXPECT_EQ(content.mid(s.offset, s.removed.size()), s.removed);
        content.replace(s.offset, s.removed.size(), s.inserted);
    }
    return content;
}

// Lines with every kind of break, some Latin-1 bytes, some blank.
QByteArray randomLines(QRandomGenerator& random, int count)
{
    static const char* const breaks[] = {"\r\n", "\n", "\r"};
    static const char* const texts[] = {"[Section]", "key=value", "  padded = 1  ", "",
                                        "; comment", "caf\xe9=1", "x=\"a;b\"",      "=empty"};
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += QByteArray(texts[random.bounded(8)]) + QByteArray::number(random.bounded(50)) +
               breaks[random.bounded(3)];
    return out;
}

TEST(JournalSplices, TurnOneContentIntoTheOtherAndStaySmallForARepair)
{
    QRandomGenerator random(19);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const QByteArray before = randomLines(random, int(random.bounded(400)));
        QByteArray after;
        switch (round % 4) {
        case 0: // anything at all
            after = randomLines(random, int(random.bounded(400)));
            break;
        default: { // lines taken out, changed and put in, the rest kept in order
            qsizetype at = 0;
            while (at < before.size()) {
                qsizetype end = before.indexOf('\n', at);
                end = end < 0 ? before.size() : end + 1;
                const QByteArray line = before.mid(at, end - at);
                const quint32 roll = random.bounded(20);
                if (roll == 0)
                    after += randomLines(random, 2);
                else if (roll == 1)
                    after += "changed\r\n";
                if (roll > 2)
                    after += line;
                at = end;
            }
        }
        }
        const std::vector<JournalSplice> splices = splicesBetween(before, after);
        EXPECT_EQ(applied(before, splices), after);
    }

    // Blank lines taken out of a large file cost about what they held.
    QByteArray big, repaired;
    for (int i = 0; i < 20000; ++i) {
        const QByteArray line = "key" + QByteArray::number(i) + "=value\r\n";
        big += line;
        repaired += line;
        if (i % 1000 == 0)
            big += "\r\n";
    }
    const std::vector<JournalSplice> splices = splicesBetween(big, repaired);
    EXPECT_EQ(applied(big, splices), repaired);
    qsizetype held = 0;
    for (const JournalSplice& s : splices)
        held += s.removed.size() + s.inserted.size();
    EXPECT_LT(held, 20 * 40);
}

// A log and its journal in a temp folder, and records written straight into it.
class Journal : public ::testing::Test
{
protected:
    Journal() { writeBytes(log, "line one\r\nline two\r\n"); }

    JournalRecord record(Kind kind, quint64 target, const QString& file, quint64 before,
                         quint64 after)
    {
        JournalRecord r;
        r.kind = kind;
        r.target = target;
        r.file = file;
        r.beforeHash = before;
        r.afterHash = after;
        r.logOffset = 0;
        r.logLength = 10; // "line one\r\n"
        r.logBytes = "line one\r\n";
        r.undoLines = {u"*( st < "_s + file + u" > Prior value )[A]x=1"_s};
        r.splices = {JournalSplice{3, "old", "new"}, JournalSplice{0, "", "[A]\n"}};
        return r;
    }

    // Appends the record, marked as given; returns its id.
    quint64 append(JournalRecord r, State state = State::Done)
    {
        JournalAppend writer;
        EXPECT_TRUE(writer.open(log, statFile(log).size).isOk());
        EXPECT_TRUE(writer.append(r).isOk());
        if (state != State::Pending) {
            EXPECT_TRUE(writer.mark(state).isOk());
        }
        return r.id;
    }

    UndoJournal::History history(const QString& file, quint64 current = 0)
    {
        return UndoJournal::history(log, file, true, current);
    }

    TempDir dir;
    const QString log = dir.file(u"changes.log"_s);
    const QString journal = journalPathFor(log);
    const QString a = dir.file(u"a.ini"_s);
    const QString b = dir.file(u"b.ini"_s);
};

TEST_F(Journal, RecordsComeBackWholeAndADamagedOneIsFound)
{
    JournalRecord first = record(Kind::Change, 0, a, 1, 2);
    first.existedBefore = false;
    first.undoLines.append(u"caf\u00e9 \u20ac"_s);
    const quint64 id = append(first);
    append(record(Kind::Change, 0, b, 5, 6));
    append(record(Kind::Undo, id, a, 2, 1));

    const UndoJournal::History h = history(a, 1);
    ASSERT_EQ(h.health, UndoJournal::Health::Sound);
    ASSERT_TRUE(h.redo);
    EXPECT_FALSE(h.undo);
    JournalRecord back;
    ASSERT_TRUE(UndoJournal::load(log, h.redo->at, back).isOk());
    EXPECT_EQ(back.kind, Kind::Undo);
    EXPECT_EQ(back.target, id);
    EXPECT_EQ(back.splices, first.splices);

    // The first record: every field as written.
    ASSERT_TRUE(UndoJournal::load(log, 48, back).isOk());
    EXPECT_EQ(back.id, id);
    EXPECT_EQ(back.file, a);
    EXPECT_FALSE(back.existedBefore);
    EXPECT_TRUE(back.existsAfter);
    EXPECT_EQ(back.state, State::Done);
    EXPECT_EQ(back.undoLines, first.undoLines);
    EXPECT_EQ(back.logLength, 10);

    // A changed byte in a record's bytes: that record does not load; one in its fixed part:
    // the journal is damaged.
    QByteArray bytes = readBytes(journal);
    bytes[int(back.at + 200)] ^= 1;
    writeBytes(journal, bytes);
    EXPECT_EQ(UndoJournal::load(log, 48, back).message(),
              u"The undo journal "_s + journal + u" is damaged: a record does not check"_s);
    bytes[int(back.at + 200)] ^= 1;
    bytes[int(back.at + 9)] ^= 1;
    writeBytes(journal, bytes);
    EXPECT_EQ(history(a).health, UndoJournal::Health::Damaged);
    writeBytes(journal, "not a journal at all, but long enough for its header");
    EXPECT_EQ(history(a).health, UndoJournal::Health::Damaged);
    // The next change starts it anew.
    append(record(Kind::Change, 0, a, 1, 2));
    EXPECT_EQ(history(a).health, UndoJournal::Health::Sound);
    EXPECT_TRUE(history(a).undo);
}

TEST_F(Journal, AHalfWrittenRecordAtTheEndIsPassedOverAndCutOff)
{
    append(record(Kind::Change, 0, a, 1, 2));
    const qint64 whole = QFileInfo(journal).size();
    append(record(Kind::Change, 0, a, 2, 3));
    const QByteArray bytes = readBytes(journal);
    for (qint64 cut : {whole + 1, whole + 112, qint64(bytes.size()) - 1}) {
        SCOPED_TRACE(cut);
        writeBytes(journal, bytes.left(cut));
        const UndoJournal::History h = history(a, 2);
        EXPECT_EQ(h.health, UndoJournal::Health::Sound);
        ASSERT_TRUE(h.undo);
        EXPECT_EQ(h.undo->afterHash, 2u);
    }
    append(record(Kind::Change, 0, a, 2, 4));
    EXPECT_EQ(history(a, 4).undo->afterHash, 4u);
    EXPECT_EQ(QFileInfo(journal).size(), bytes.size());
}

// Each step: a record of a.ini (or of b.ini, which must not count), and what Undo and Redo of
// a.ini reverse after it (by the records' hashes after their change).
TEST_F(Journal, TheHistoryFollowsChangesUndosAndRedos)
{
    struct Step
    {
        Kind kind;
        int target; // index of the step it reverses (-1: an id older than the journal)
        bool other; // b.ini's
        State state;
        int undo; // index of the step on top of each stack after it, -1 none
        int redo;
    };
    struct Case
    {
        const char* name;
        QList<Step> steps;
    };
    const State Done = State::Done;
    const QList<Case> cases = {
        {"changes", {{Kind::Change, 0, false, Done, 0, -1}, {Kind::Change, 0, false, Done, 1, -1}}},
        {"undo, undo, redo, redo",
         {{Kind::Change, 0, false, Done, 0, -1},
          {Kind::Change, 0, false, Done, 1, -1},
          {Kind::Undo, 1, false, Done, 0, 2},
          {Kind::Undo, 0, false, Done, -1, 3},
          {Kind::Redo, 3, false, Done, 4, 2},
          {Kind::Redo, 2, false, Done, 5, -1},
          {Kind::Undo, 5, false, Done, 4, 6}}},
        {"a change empties the redo side",
         {{Kind::Change, 0, false, Done, 0, -1},
          {Kind::Undo, 0, false, Done, -1, 1},
          {Kind::Change, 0, false, Done, 2, -1}}},
        {"another file's records count for nothing",
         {{Kind::Change, 0, false, Done, 0, -1},
          {Kind::Change, 0, true, Done, 0, -1},
          {Kind::Undo, 1, true, Done, 0, -1},
          {Kind::Undo, 0, false, Done, -1, 3}}},
        {"an undo of a change older than the journal",
         {{Kind::Undo, -1, false, Done, -1, 0}, {Kind::Redo, 0, false, Done, 1, -1}}},
        {"an undo that fits nothing counts as a change",
         {{Kind::Change, 0, false, Done, 0, -1},
          {Kind::Change, 0, false, Done, 1, -1},
          {Kind::Undo, 0, false, Done, 2, -1}}},
        {"changes not made are skipped",
         {{Kind::Change, 0, false, Done, 0, -1},
          {Kind::Change, 0, false, State::NotDone, 0, -1},
          {Kind::Change, 0, false, State::NotDoneLogged, 0, -1},
          {Kind::Undo, 0, false, Done, -1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(journal);
        std::vector<quint64> ids;
        for (int i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& s = c.steps[i];
            const quint64 target = s.kind == Kind::Change ? 0
                                   : s.target < 0         ? 999
                                                          : ids[size_t(s.target)];
            ids.push_back(
                append(record(s.kind, target, s.other ? b : a, 0, quint64(100 + i)), s.state));
            const UndoJournal::History h = history(a, quint64(100 + i));
            ASSERT_EQ(h.health, UndoJournal::Health::Sound);
            EXPECT_EQ(h.undo ? int(h.undo->afterHash) - 100 : -1, s.undo);
            EXPECT_EQ(h.redo ? int(h.redo->afterHash) - 100 : -1, s.redo);
        }
    }
}

// A record left pending by a writer killed before it marked it: the file as it is now, or the
// state the next change began from, says whether its change was made.
TEST_F(Journal, APendingRecordIsToldByTheStateThatFollowed)
{
    append(record(Kind::Change, 0, a, 1, 2));
    append(record(Kind::Change, 0, a, 2, 3), State::Pending);
    EXPECT_EQ(history(a, 3).undo->afterHash, 3u); // made
    EXPECT_EQ(history(a, 2).undo->afterHash, 2u); // not made
    EXPECT_EQ(history(a, 2).notDone.size(), 1u);  // its lines are not restored
    EXPECT_EQ(history(a, 9).undo->afterHash, 3u); // changed since: its undo checks the bytes
    // Began from 2: the pending one was not made.
    const quint64 third = append(record(Kind::Change, 0, a, 2, 4));
    EXPECT_EQ(history(a, 4).undo->afterHash, 4u);
    append(record(Kind::Undo, third, a, 4, 2));
    EXPECT_EQ(history(a, 2).undo->afterHash, 2u);
}

TEST_F(Journal, AJournalWhoseLogWasReplacedRemovedOrCutIsStale)
{
    struct Case
    {
        const char* name;
        std::function<void()> touch;
    };
    const QList<Case> cases = {
        {"replaced",
         [&] {
             const QString other = dir.write(u"other.log"_s, readBytes(log));
             ASSERT_EQ(
                 ::rename(QFile::encodeName(other).constData(), QFile::encodeName(log).constData()),
                 0);
         }},
        {"removed", [&] { QFile::remove(log); }},
        {"cut", [&] { ASSERT_EQ(::truncate(QFile::encodeName(log).constData(), 5), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(journal);
        writeBytes(log, "line one\r\nline two\r\n");
        append(record(Kind::Change, 0, a, 1, 2));
        ASSERT_EQ(history(a).health, UndoJournal::Health::Sound);
        c.touch();
        EXPECT_EQ(history(a).health, UndoJournal::Health::Stale);
        // The next change starts a journal of the log as it is.
        if (!QFileInfo::exists(log))
            writeBytes(log, "line one\r\n");
        JournalRecord next = record(Kind::Change, 0, b, 1, 2);
        next.logBytes.clear();
        append(next);
        const UndoJournal::History h = history(a);
        EXPECT_EQ(h.health, UndoJournal::Health::Sound);
        EXPECT_FALSE(h.undo);
    }
}

TEST_F(Journal, TheOldestRecordsGoWhenTheJournalIsFull)
{
    UndoJournal::setSizeLimit(16 * 1024);
    std::vector<quint64> ids;
    for (int i = 0; i < 200; ++i) {
        ids.push_back(append(record(Kind::Change, 0, i % 2 ? b : a, quint64(i), quint64(i + 1))));
        EXPECT_LE(QFileInfo(journal).size(), 16 * 1024);
    }
    EXPECT_EQ(history(a, 199).undo->id, ids[198]);
    EXPECT_EQ(history(b, 200).undo->id, ids[199]);
    JournalRecord oldest;
    ASSERT_TRUE(UndoJournal::load(log, 48, oldest).isOk());
    EXPECT_GT(oldest.id, ids[100]);

    // A record too large to keep keeps no bytes: its change cannot be undone.
    JournalRecord big = record(Kind::Change, 0, a, 300, 301);
    big.splices = {JournalSplice{0, QByteArray(5000, 'x'), "y"}};
    append(big);
    JournalRecord back;
    ASSERT_TRUE(UndoJournal::load(log, history(a, 301).undo->at, back).isOk());
    EXPECT_FALSE(back.bytesKept);
    EXPECT_TRUE(back.splices.empty());
    EXPECT_EQ(back.undoLines, big.undoLines);
    UndoJournal::setSizeLimit(0);
}

// Changes of two files through ProfileEdit, then the log's lines of one purged: its records go,
// the other's still find their lines in the log; emptying the log removes the journal.
TEST(JournalAndLog, PurgingAndEmptyingTheLogCarryTheJournalAlong)
{
    TempDir dir;
    const QString log = dir.file(u"changes.log"_s);
    const QString a = dir.write(u"a.ini"_s, "[A]\nx=1\n");
    const QString b = dir.write(u"b.ini"_s, "[B]\ny=1\n");
    for (int i = 0; i < 3; ++i) {
        for (const QString& file : {a, b}) {
            ProfileEdit edit(file, log);
            ASSERT_TRUE(edit.begin().isOk());
            ASSERT_TRUE(edit.writeString(u"S"_s, u"k"_s, QString::number(i)).isOk());
            edit.addLogLines(
                {u"*( st < "_s + file + u" > Prior value )[S]k="_s + QString::number(i)});
            ASSERT_TRUE(edit.commit().isOk());
        }
    }
    auto step = [&](const QString& file) {
        ProfileEdit edit(file, log);
        EXPECT_TRUE(edit.begin().isOk());
        return edit.journalStep(false);
    };
    qint64 removed = 0;
    ASSERT_TRUE(purgeLogLinesOf(log, a, &removed).isOk());
    EXPECT_EQ(removed, 3);
    const ProfileEdit::JournalStep ofA = step(a);
    EXPECT_EQ(ofA.health, UndoJournal::Health::Sound);
    EXPECT_FALSE(ofA.record);
    const ProfileEdit::JournalStep ofB = step(b);
    ASSERT_TRUE(ofB.record);
    const UndoJournal::LogRange range{ofB.record->logOffset, ofB.record->logLength,
                                      ofB.record->logBytes};
    EXPECT_EQ(UndoJournal::stillInLog(log, {range}).size(), 1u);
    EXPECT_EQ(readBytes(log).mid(range.offset, range.length),
              (u"*( st < "_s + b + u" > Prior value )[S]k=2\r\n"_s).toUtf8());

    ASSERT_TRUE(emptyLog(log).isOk());
    EXPECT_FALSE(QFileInfo::exists(journalPathFor(log)));
    EXPECT_EQ(step(b).health, UndoJournal::Health::Missing);
}

TEST(JournalAndLog, TheLinesOfOneFileAreFoundInALargeLogOfMany)
{
    TempDir dir;
    const QString log = dir.file(u"changes.log"_s);
    const QString file = u"/data/a.ini"_s;
    const QStringList names = {file, u"/data/a.ini > b.ini"_s, u"/data/a.in"_s,
                               u"/data/caf\u00e9.ini"_s};
    QByteArray bytes = "\xEF\xBB\xBF";
    QRandomGenerator random(7);
    // Over two of the reader's blocks, with long lines across their edges.
    while (bytes.size() < (qsizetype(9) << 20)) {
        const QString& name = names[random.bounded(names.size())];
        QByteArray line =
            ("*( 1/1/24-10:00 < "_ba + name.toUtf8() + " > Prior value )[S]k=") +
            QByteArray(int(1 + random.bounded(random.bounded(20) == 0 ? 70000 : 40)), 'v');
        if (random.bounded(50) == 0)
            line = ("-( 1/1/24-10:00 < "_ba + name.toLatin1() + " > Param )[S]caf\xe9=1");
        static const char* const breaks[] = {"\r\n", "\n", "\r"};
        bytes += line + breaks[random.bounded(3)];
    }
    writeBytes(log, bytes);

    QStringList all;
    ASSERT_TRUE(readLogLines(log, all).isOk());
    // Read by one thread, and in segments smaller than its longest lines by several.
    for (qint64 segment : {qint64(0), qint64(60000)}) {
        setLogSegmentSize(segment);
        for (const QString& name : names) {
            SCOPED_TRACE(segment);
            SCOPED_TRACE(name.toStdString());
            // What reading every line and keeping the file's gives.
            QStringList expected;
            for (const QString& line : std::as_const(all)) {
                if (lineBelongsTo(line, name))
                    expected.append(line);
            }
            QStringList lines;
            QList<qint64> offsets;
            ASSERT_TRUE(readLogLinesOf(log, name, lines, &offsets).isOk());
            EXPECT_EQ(lines.size(), expected.size());
            EXPECT_TRUE(lines == expected);
            for (qsizetype i = 0; i < offsets.size(); ++i) {
                const QByteArray at = bytes.mid(offsets[i], 3);
                ASSERT_TRUE(at == "*( " || at == "-( ") << offsets[i];
            }
        }
    }
    setLogSegmentSize(0);
}

} // namespace
