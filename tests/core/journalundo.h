#pragma once

// Undo and Redo through the journal alone, as the editor and karven-ini do them (without the
// lines they log), for the core's tests.

#include "core/profileedit.h"

#include <QString>

namespace karven::test {

enum class UndoOutcome
{
    Done,
    Nothing,   // nothing to undo or redo
    Refused,   // the journal's step could not be made (message says why)
    NoJournal, // the journal could not be used
};

struct UndoResult
{
    UndoOutcome outcome = UndoOutcome::Done;
    QString message;
};

inline UndoResult journalUndo(const QString& file, const QString& log, bool redo)
{
    ProfileEdit edit(file, log);
    if (Status s = edit.begin(); !s)
        return {UndoOutcome::Refused, s.message()};
    const ProfileEdit::JournalStep step = edit.journalStep(redo);
    if (step.health == UndoJournal::Health::Missing)
        return {UndoOutcome::Nothing, step.problem};
    if (step.health != UndoJournal::Health::Sound)
        return {UndoOutcome::NoJournal, step.problem};
    if (!step.record)
        return {UndoOutcome::Nothing, QString()};
    if (Status s = edit.stageReversal(*step.record,
                                      redo ? JournalRecord::Kind::Redo : JournalRecord::Kind::Undo);
        !s)
        return {UndoOutcome::Refused, s.message()};
    if (Status s = edit.commit(); !s)
        return {UndoOutcome::Refused, s.message()};
    return {};
}

} // namespace karven::test
