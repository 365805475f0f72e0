#include "undostep.h"

#include "core/changelog.h"
#include "core/contenthash.h"
#include "core/fileio.h"
#include "core/undojournal.h"
#include "reapply.h"
#include "undohistory.h"

#include <QCoreApplication>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct UndoStepText
{
    Q_DECLARE_TR_FUNCTIONS(karven::UndoStep)
};

QString nothingText(bool redo)
{
    return redo ? UndoStepText::tr("Nothing to redo") : UndoStepText::tr("Nothing to undo");
}

// Why the journal is not used, for the user.
QString fallbackText(const QString& logPath, const ProfileEdit::JournalStep& journal, bool redo)
{
    QString why;
    switch (journal.health) {
    case UndoJournal::Health::Missing:
        why = UndoStepText::tr("is missing");
        break;
    case UndoJournal::Health::Damaged:
        why = UndoStepText::tr("is damaged (%1)").arg(journal.problem);
        break;
    case UndoJournal::Health::Stale:
        why = UndoStepText::tr("does not belong to this change log (%1)").arg(journal.problem);
        break;
    case UndoJournal::Health::Sound:
        break;
    }
    //: %1 the journal's path, %2 why it is not used ("is missing", "is damaged (...)", ...)
    return (redo ? UndoStepText::tr("The undo journal %1 %2: redone from the change log's lines "
                                    "alone, which give values as they read, not their bytes")
                 : UndoStepText::tr("The undo journal %1 %2: undone from the change log's lines "
                                    "alone, which give values as they read, not their bytes"))
        .arg(journalPathFor(logPath), why);
}

} // namespace

Status stageUndo(ProfileEdit& edit, bool redo, const QString& logPath, const QString& file,
                 const QString& stamp, QStringList& entries, UndoStep& step)
{
    step = UndoStep();
    const ProfileEdit::JournalStep journal = edit.journalStep(redo);
    if (journal.health == UndoJournal::Health::Sound) {
        if (!journal.record) {
            step.nothing = true;
            return Status::failure(nothingText(redo));
        }
        const UndoHistory::Step lines = UndoHistory::stepOf(journal.record->undoLines, file);
        step.section = lines.section;
        step.key = lines.key;
        // The log tells of the step as restoring the change's lines would: each line as
        // re-applied, then what it replaced. The re-application is only worked out for that;
        // the bytes come from the journal.
        QStringList logged;
        QStringList replaced;
        if (!stageReapply(edit, lines.lines, file, stamp, logged, &replaced)) {
            logged.clear();
            replaced.clear();
        }
        if (Status s = edit.stageReversal(*journal.record, redo ? JournalRecord::Kind::Redo
                                                                : JournalRecord::Kind::Undo);
            !s)
            return s;
        // Re-applying what it replaced takes this step back, should the journal be lost.
        edit.setUndoLines(replaced);
        // The log's own words, the same in every language.
        if (logged.isEmpty())
            logged.append(
                commentLine(stamp, file, redo ? QStringLiteral("Redo") : QStringLiteral("Undo")));
        entries += logged;
        return Status::success();
    }
    QStringList lines;
    if (Status s = readLogLinesOf(logPath, file, lines); !s)
        return Status::failure(logPath + QStringLiteral(": ") + s.message());
    const UndoHistory history = UndoHistory::of(lines, file);
    const std::optional<UndoHistory::Step>& found = redo ? history.redo() : history.undo();
    if (!found) {
        step.nothing = true;
        return Status::failure(nothingText(redo));
    }
    step.section = found->section;
    step.key = found->key;
    step.fallback = fallbackText(logPath, journal, redo);
    edit.setJournaled(false);
    return stageReapply(edit, found->lines, file, stamp, entries);
}

bool hasUndoStep(const QString& logPath, const QString& file, bool redo)
{
    QByteArray bytes;
    FileStamp stamp;
    // A file that cannot be read: the step itself reports why.
    if (!readFileWhole(file, bytes, &stamp))
        return true;
    const UndoJournal::History journal =
        UndoJournal::history(logPath, file, stamp.exists, ContentHash::of(bytes));
    if (journal.health == UndoJournal::Health::Sound)
        return redo ? journal.redo.has_value() : journal.undo.has_value();
    QStringList lines;
    if (!readLogLinesOf(logPath, file, lines))
        return false;
    const UndoHistory history = UndoHistory::of(lines, file);
    return redo ? history.redo().has_value() : history.undo().has_value();
}

} // namespace karven
