// Random sequences of every kind of change, undo and redo, back to back, on two files that
// share one log: after each step each file is exactly the model's bytes, a stack of snapshots.

#include "core/changelog.h"
#include "core/filecheck.h"
#include "core/journalundo.h"
#include "core/profileedit.h"
#include "core/sectionscan.h"
#include "support/testing.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::journalUndo;
using karven::test::TempDir;
using karven::test::UndoOutcome;

namespace {

using Snapshot = std::optional<QByteArray>; // nullopt: no file

// The existence check comes first so that a missing file gives nullopt while a file of zero bytes
// gives an empty array. The two must stay distinct, since undoing the change that made a file has
// to take the file away again.
Snapshot snapshotOf(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return karven::test::readBytes(path);
}

// Comments, quotes, padding, blank lines, empty keys and values, a header with a note, a line
// without "=", every kind of line break.
const QByteArray Rich = "; made by hand\r\n"
                        "\r\n"
                        "[Colors]\r\n"
                        "Border = 12 \r\n"
                        "Shadow=\"a;b\"\n"
                        "  Padded  =  x  \r"
                        "=emptykey\r\n"
                        "NoValue=\r\n"
                        "\r\n"
                        "[Fonts] ; note\r\n"
                        "Title=Arial\r\n"
                        "Face=caf\xc3\xa9\r\n"
                        "junk line\r\n"
                        "[Empty]\r\n";
const QByteArray Latin1 = "[Colors]\n"
                          "Border=12\n"
                          "Face=caf\xe9\r"
                          "\n"
                          "[Fonts]\r\n"
                          "Title = \"Times\" ; serif\r\n";

// states[at] is what the file must hold now; the entries before it are reached by undo, those
// after it by redo. current() indexes without a check, so the first state has to be set before the
// model is used.
struct FileModel
{
    QString path;
    std::vector<Snapshot> states;
    size_t at = 0; // the state the file is in

    const Snapshot& current() const { return states[at]; }
};

// The null QString() is also what the delete case passes to writeString, so post, insert and merge
// now and then ask for a deletion too. "12" is Border's value in both starting texts, so a post
// can also ask for what is already there.
const QStringList Values = {u"1"_s,   u" padded "_s,  u"\"quoted value\""_s, u"a;b"_s, QString(),
                            u"x=y"_s, u"caf\u00e9"_s, QString(300, u'v'),    u"12"_s};

// Draws from the caller's generator by reference, so the picks made here and those of the test
// loop form one sequence, and a seed replays the whole run. The generator must outlive this
// object.
class Changes
{
public:
    Changes(QRandomGenerator& random, const QString& log) : m_random(random), m_log(log) {}

    // One random change of the file through ProfileEdit, logged; false when it changed nothing.
    bool change(const QString& path, QString* what)
    {
        // One edit spans the whole call: begin() before the document is read, the writes, the log
        // lines, then commit(). changed() is asked only after the commit, and the test holds its
        // answer against the bytes on disk.
        ProfileEdit edit(path, m_log);
        EXPECT_TRUE(edit.begin().isOk());
        const IniDocument& document = edit.document();
        QStringList sections;
        for (const QString& line : document.scan().sectionLines) {
            const QString name = sectionNameOfLine(line);
            if (!name.trimmed().isEmpty())
                sections.append(name);
        }
        // The fallback also guards the index, as there is no element to pick from an empty list. A
        // file that does not exist yet has no sections, so its first post would go to [New] under
        // the name "Key".
        const QString section =
            sections.isEmpty() ? u"New"_s : sections[m_random.bounded(sections.size())];
        QStringList keys;
        for (const KeyValue& kv : document.readSection(section))
            keys.append(kv.key);
        const QString key = keys.isEmpty() ? u"Key"_s : keys[m_random.bounded(keys.size())];
        const QString value = Values[m_random.bounded(Values.size())];
        // With 1000 numbers to draw from, a name can come up again, and then insert sets a key
        // that is already there.
        const QString fresh = u"Key"_s + QString::number(m_random.bounded(1000));
        // The same line is logged whichever change is drawn, with nothing after the "=". The old
        // bytes that undo must bring back therefore cannot come from this text.
        QStringList lines{u"*( 1/1/24-10:00 < "_s + edit.absolutePath() + u" > Prior value )["_s +
                          section + u"]"_s + key + u"="_s};
        Status s = Status::success();
        // Draws 0 to 7; 0 to 6 are edits that share the commit below, and 7 falls to the repair,
        // which returns by itself.
        switch (m_random.bounded(8)) {
        case 0:
            *what = u"post"_s;
            s = edit.writeString(section, key, value);
            break;
        case 1:
            *what = u"insert"_s;
            s = edit.writeString(section, fresh, value);
            break;
        case 2:
            *what = u"delete"_s;
            s = edit.writeString(section, key, QString());
            break;
        case 3:
            *what = u"remove"_s;
            s = edit.removeKey(section, key);
            break;
        case 4:
            *what = u"erase"_s;
            s = edit.eraseSection(section);
            break;
        case 5:
            *what = u"add section"_s;
            // The key starts with a semicolon, the mark of a comment line in Rich. There are only
            // 100 section names, so a later draw can meet a section added before.
            s = edit.writeString(u"Added"_s + QString::number(m_random.bounded(100)),
                                 u";Section Added Created by "_s, u"KARVEN on 1/1/24"_s);
            break;
        case 6:
            *what = u"merge"_s;
            // Three writes in one commit, which a single undo must take back together. With fresh
            // "Key7" they set Key70 in the section, Key71 in [Merged] and then the existing key;
            // the loop ends early if a write fails.
            for (int i = 0; i < 3 && s; ++i)
                s = edit.writeString(i == 1 ? u"Merged"_s : section,
                                     i == 2 ? key : fresh + QString::number(i), value);
            break;
        default: {
            *what = u"repair"_s;
            // The repair replaces the file without this edit, so the edit is given up first and
            // the commit below is not reached.
            edit.cancel();
            return repair(path);
        }
        }
        EXPECT_TRUE(s.isOk()) << s.message().toStdString();
        edit.addLogLines(lines);
        EXPECT_TRUE(edit.commit().isOk());
        return edit.changed();
    }

private:
    // Runs the check over the file's present text and writes the repaired text back, handing on
    // the stamp taken when it was loaded. The replacement is called even if the check altered
    // nothing; the result comes from comparing the bytes. A missing file is left missing.
    bool repair(const QString& path)
    {
        TextBuffer text;
        EXPECT_TRUE(TextBuffer::load(path, text).isOk());
        if (!text.exists())
            return false;
        CheckPass pass(text, true);
        pass.run();
        EXPECT_TRUE(replaceRepairedFile(path, text.stamp(), pass.repaired(), m_log,
                                        {u"c( 1/1/24 < "_s + path + u" > /*Repaired*/"_s})
                        .isOk());
        return pass.repaired() != text.data();
    }

    QRandomGenerator& m_random;
    QString m_log;
};

TEST(UndoProperty, EveryChangeIsUndoneAndRedoneToItsExactBytes)
{
    for (quint32 seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        TempDir dir;
        const QString log = dir.file(u"changes.log"_s);
        std::vector<FileModel> files(2);
        files[0].path = dir.write(u"rich.ini"_s, Rich);
        files[0].states = {Rich};
        files[1].path = dir.file(u"latin1.ini"_s);
        // The second file is missing at first in one run: its first change makes it.
        if (seed == 2) {
            files[1].states = {std::nullopt};
        } else {
            karven::test::writeBytes(files[1].path, Latin1);
            files[1].states = {Latin1};
        }
        Changes changes(random, log);
        for (int step = 0; step < 120; ++step) {
            FileModel& file = files[random.bounded(2)];
            // 0 to 4 is a change, 5 to 7 an undo and 8 or 9 a redo. Undos outnumber redos, so
            // changes are often made with states still waiting for redo.
            const quint32 roll = random.bounded(10);
            QString what;
            if (roll < 5) {
                const bool changed = changes.change(file.path, &what);
                const Snapshot now = snapshotOf(file.path);
                // A change that leaves the bytes as they were is none.
                EXPECT_EQ(changed, now != file.current()) << what.toStdString();
                if (changed) {
                    // A real change drops whatever could still be redone. With states A, B, C and
                    // at = 1, a change to D keeps A and B, adds D and moves at to 2, so a redo
                    // must then find nothing. A change without effect leaves the redo states
                    // alone.
                    file.states.resize(file.at + 1);
                    file.states.push_back(now);
                    ++file.at;
                }
            } else {
                const bool redo = roll >= 8;
                what = redo ? u"redo"_s : u"undo"_s;
                // At the first state undo must answer Nothing, and at the last state redo must. A
                // wrong outcome ends the test, because the model would no longer match the file in
                // later steps.
                const bool possible = redo ? file.at + 1 < file.states.size() : file.at > 0;
                const karven::test::UndoResult result = journalUndo(file.path, log, redo);
                ASSERT_EQ(result.outcome, possible ? UndoOutcome::Done : UndoOutcome::Nothing)
                    << result.message.toStdString();
                if (possible)
                    file.at = redo ? file.at + 1 : file.at - 1;
            }
            SCOPED_TRACE(step);
            SCOPED_TRACE(what.toStdString());
            // Both files are compared, not just the one touched, so an undo that picked up the
            // other file's entries in the shared log would show.
            for (const FileModel& f : files)
                ASSERT_EQ(snapshotOf(f.path), f.current()) << f.path.toStdString();
        }
        // Back to the start and forward to the end again, with every step exact.
        for (FileModel& f : files) {
            // The index changes inside the assertion, which evaluates its arguments once, so the
            // model moves one state for each undo. The second loop runs to the last state,
            // including those still undone when the random steps ended.
            while (f.at > 0) {
                ASSERT_EQ(journalUndo(f.path, log, false).outcome, UndoOutcome::Done);
                ASSERT_EQ(snapshotOf(f.path), f.states[--f.at]);
            }
            while (f.at + 1 < f.states.size()) {
                ASSERT_EQ(journalUndo(f.path, log, true).outcome, UndoOutcome::Done);
                ASSERT_EQ(snapshotOf(f.path), f.states[++f.at]);
            }
        }
    }
}

} // namespace
