#pragma once

#include "core/profileedit.h"
#include "core/status.h"

#include <QString>
#include <QStringList>

namespace karven {

// Undo and Redo of one file, as the editor's Edit menu and karven-ini run them.
//
// Through the undo journal (core/undojournal.h) whenever it can be used: the latest change of
// the file not yet undone (or the latest undone) is reversed to its exact bytes, refused when
// the file was changed since by a program that does not log, unless what the reversal replaces
// is still exactly what the change wrote. The log records it as the log viewer's restore of the
// change's lines would: each line as re-applied, then what it replaced; an undo with no lines to
// re-apply (a repair's) is logged as a comment.
//
// Where the journal is missing, damaged or stale (its log was replaced), the history is worked
// out from the log's lines alone (UndoHistory) and re-applied keyed, as restore does, which
// gives values as a read gives them rather than their bytes; the step says so (fallback).
// Such an undo is not journaled, so it does not begin a journal that would hide the log's
// history.
struct UndoStep
{
    QString section; // what it changed, for the status line and the selection
    QString key;     // when every line concerns one key
    // Not empty when the journal could not be used: why, for the user.
    QString fallback;
    // Set when the step failed because there was nothing to undo or redo.
    bool nothing = false;
};

// Stages the step on edit (begun, its file at file, the absolute path as logged) and appends
// the lines to log to entries, stamped stamp. Fails, staging nothing, with "Nothing to undo" or
// "Nothing to redo", a refusal, or a failure to read the log.
Status stageUndo(ProfileEdit& edit, bool redo, const QString& logPath, const QString& file,
                 const QString& stamp, QStringList& entries, UndoStep& step);

// Whether there is a step to make now, read without any lock (for a beep before the change
// begins and prompts for a comment); true also when the file cannot be read, so that the step
// reports why.
bool hasUndoStep(const QString& logPath, const QString& file, bool redo);

} // namespace karven
