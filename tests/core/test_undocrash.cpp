// A writer killed at any point of a change (a real child process, SIGKILL) leaves file, log and
// journal consistent: the next undo undoes the whole change, or the change before it when the
// killed one was not made; its lines, if they reached the log, are marked as not made; and the
// next change and its undo work as ever.

#include "core/changelog.h"
#include "core/journalundo.h"
#include "core/profileedit.h"
#include "support/testing.h"

#include <QRandomGenerator>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::journalUndo;
using karven::test::readBytes;
using karven::test::TempDir;
using karven::test::UndoOutcome;

namespace {

int g_killAt = 0;

void killAtStep(int step)
{
    if (step == g_killAt)
        ::raise(SIGKILL);
}

// Runs f in a child process and waits for it; true when SIGKILL ended it.
template <typename F> bool killedChild(F&& f, int killAfterUs = -1)
{
    const pid_t child = ::fork();
    if (child == 0) {
        f();
        ::_exit(0);
    }
    if (killAfterUs >= 0) {
        const timespec pause{0, long(killAfterUs) * 1000};
        ::nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

Status set(const QString& ini, const QString& log, const QString& value)
{
    ProfileEdit edit(ini, log);
    Status s = edit.begin();
    if (s)
        s = edit.writeString(u"A"_s, u"x"_s, value);
    edit.addLogLines({u"*( st < "_s + ini + u" > Prior value )[A]x="_s + value});
    return s ? edit.commit() : s;
}

const QByteArray Start = "[A]\r\nx=1\r\n";
const QByteArray Before = "[A]\r\nx=2\r\n"; // after a change made before the killed one
const QByteArray After = "[A]\r\nx=3\r\n";  // what the killed change makes

TEST(UndoCrash, AWriterKilledAtEachStepLeavesAnUndoThatIsWhole)
{
    // The killed change is an edit, or the undo of the change before it.
    for (bool killedUndo : {false, true}) {
        for (int step = 1; step <= 4; ++step) {
            SCOPED_TRACE(step);
            SCOPED_TRACE(killedUndo ? "an undo killed" : "an edit killed");
            TempDir dir;
            const QString ini = dir.write(u"a.ini"_s, Start);
            const QString log = dir.file(u"changes.log"_s);
            ASSERT_TRUE(set(ini, log, u"2"_s).isOk());
            const QByteArray logBefore = readBytes(log);
            const QByteArray made = killedUndo ? Start : After;

            g_killAt = step;
            ProfileEdit::setCommitStepHook(killAtStep);
            const bool killed = killedChild([&] {
                if (killedUndo)
                    (void)journalUndo(ini, log, false);
                else
                    (void)set(ini, log, u"3"_s);
            });
            ProfileEdit::setCommitStepHook(nullptr);
            ASSERT_TRUE(killed);

            // The content is in place only once the step after the rename is reached.
            const QByteArray now = readBytes(ini);
            ASSERT_EQ(now, step == 4 ? made : Before);

            ProfileEdit look(ini, log);
            ASSERT_TRUE(look.begin().isOk());
            const ProfileEdit::JournalStep undo = look.journalStep(false);
            look.cancel();
            ASSERT_EQ(undo.health, UndoJournal::Health::Sound) << undo.problem.toStdString();
            // Lines that reached the log of a change that was not made are marked.
            const bool linesLogged = !killedUndo && step >= 3;
            EXPECT_EQ(readBytes(log).size() > logBefore.size(), linesLogged);
            EXPECT_EQ(UndoJournal::stillInLog(log, undo.notDone).size(),
                      linesLogged && step < 4 ? 1u : 0u);

            if (step == 4) {
                // Made: the next undo or redo takes the whole change back.
                ASSERT_EQ(journalUndo(ini, log, killedUndo).outcome, UndoOutcome::Done);
                EXPECT_EQ(readBytes(ini), Before);
            } else if (killedUndo) {
                // Not made: the change before it is still the one to undo, nothing to redo.
                EXPECT_EQ(journalUndo(ini, log, true).outcome, UndoOutcome::Nothing);
                ASSERT_EQ(journalUndo(ini, log, false).outcome, UndoOutcome::Done);
                EXPECT_EQ(readBytes(ini), Start);
            } else {
                ASSERT_EQ(journalUndo(ini, log, false).outcome, UndoOutcome::Done);
                EXPECT_EQ(readBytes(ini), Start);
            }
            // And the next change is journaled and undone as any other.
            ASSERT_TRUE(set(ini, log, u"9"_s).isOk());
            const QByteArray before9 = readBytes(ini);
            ASSERT_TRUE(set(ini, log, u"10"_s).isOk());
            ASSERT_EQ(journalUndo(ini, log, false).outcome, UndoOutcome::Done);
            EXPECT_EQ(readBytes(ini), before9);
        }
    }
}

// A writer making change after change, killed at a random moment: the file is one of the
// states it went through, and undo steps back through the ones before, exactly.
TEST(UndoCrash, AWriterKilledAtARandomMomentLeavesEveryStateUndoable)
{
    QRandomGenerator random(24);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        TempDir dir;
        const QString ini = dir.write(u"a.ini"_s, "[A]\r\nx=0\r\n");
        const QString log = dir.file(u"changes.log"_s);
        auto state = [](int i) { return "[A]\r\nx=" + QByteArray::number(i) + "\r\n"; };
        ASSERT_TRUE(killedChild(
            [&] {
                for (int i = 1;; ++i)
                    (void)set(ini, log, QString::number(i));
            },
            int(2000 + random.bounded(40000))));
        const QByteArray now = readBytes(ini);
        ASSERT_TRUE(now.startsWith("[A]\r\nx=")) << now.toStdString();
        int at = now.mid(7).trimmed().toInt();
        ASSERT_EQ(now, state(at));
        // Back three states (or to the start), each exact.
        for (int i = 0; i < 3 && at > 0; ++i) {
            const karven::test::UndoResult r = journalUndo(ini, log, false);
            ASSERT_EQ(r.outcome, UndoOutcome::Done) << r.message.toStdString();
            ASSERT_EQ(readBytes(ini), state(--at));
        }
    }
}

} // namespace
