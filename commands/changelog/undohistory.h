#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace karven {

// What Undo and Redo of one file would re-apply, worked out from the change log alone: the
// history survives a restart and takes in what karven-ini, other Karven windows and the log
// viewer logged.
//
// The rule. Every change logs its lines at once, one command's lines one after the other:
//  - An ordinary change logs lines of its own, all with the stamp of its moment and of one
//    section: one line (a post, a deletion, an added parameter or section), the lines of an
//    erased section (section removals, one per key), or the prior value of a key followed by
//    its parameter-added line (a parameter inserted over a key that had a value).
//  - A re-application (the log viewer, Undo, Redo) logs, for each line it re-applies, the line
//    as re-applied (reappliedLine: the old stamp kept, "+" and "-" exchanged, so it is the
//    earlier line's counterpart) followed by the lines of what that re-application replaced,
//    stamped with its own moment (see replacedLines): re-applying those reverses it.
//  - A change of several keys at once (karven-ini merge) logs a comment line made by
//    mergeComment() before its lines, which counts them: that many prior values and added
//    sections of the comment's stamp that follow it are one change, whatever their sections.
// A line is a re-applied copy when its counterpart came earlier in the file's lines and the
// line after it is one that re-applying the counterpart could have replaced (a prior value of
// its key, a section line of its section); the line after a copy is always taken as replaced.
// That tells a copy from the same change logged twice within one second, which reads alike. A
// comment line or another file's line ends a change. Reading the file's changes in log order:
//  - a change whose copies are exactly the counterparts of the own lines of the latest change
//    Undo can reverse is that change's undo: it moves to the Redo side;
//  - one whose copies are exactly the counterparts of the own lines of the latest undone
//    change is its redo: it moves back to the Undo side;
//  - any other change (an ordinary one, or a re-application of some other lines from the log
//    viewer) is a new change Undo can reverse, and nothing is left to redo.
// Undo re-applies the own lines of the latest change on the Undo side, Redo those of the
// latest on the Redo side (the undo's lines of what it replaced, which bring the redone state
// back). A restore of a log written before restores logged what they replaced holds only the
// re-applied line: it reads as a change of its own, which Undo reverses by re-applying it.
// The comment text that begins a change of several keys merged from source, whose entries
// lines follow it.
QString mergeComment(const QString& source, qsizetype entries);

class UndoHistory
{
public:
    // One step: the lines to re-apply, in the order to apply them (reversed log order, but
    // the keys of an erased section in their order, so the section comes back as it was).
    struct Step
    {
        QStringList lines;
        QString section;
        QString key; // when every line concerns one key
    };

    // The history of the file at absoluteFile (as the lines name it) in the log's lines.
    static UndoHistory of(const QStringList& logLines, const QString& absoluteFile);
    // The step that re-applies the own lines of one change (in log order) of the file.
    static Step stepOf(const QStringList& ownLines, const QString& absoluteFile);

    const std::optional<Step>& undo() const { return m_undo; }
    const std::optional<Step>& redo() const { return m_redo; }

private:
    std::optional<Step> m_undo;
    std::optional<Step> m_redo;
};

} // namespace karven
