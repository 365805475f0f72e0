#pragma once

#include "core/changelog.h"
#include "core/inidocument.h"
#include "core/profileedit.h"
#include "core/status.h"

#include <QString>
#include <QStringList>

namespace karven {

// Why a write that a user asked for would be refused, checked before anything is logged: a
// name or value that would change the file's structure (checkSectionName, checkKeyName,
// checkValue), a file that is only read (UTF-16, UTF-32), a character its encoding cannot hold.
// An empty key only makes sure the section exists. The reason alone, for the error box.
Status checkWrite(const IniDocument& document, const QString& section, const QString& key,
                  const QString& value);
// The same for erasing a section: a section without a name is never erased, since no change
// could make it again.
Status checkErase(const IniDocument& document, const QString& section);

// A value as a question box shows it: whole up to a length a box can show, else its start
// and its length. The file and the log always get it whole.
QString displayValue(const QString& value);

// What applying a logged line again does to the file: a prior value ("*") or a removal ("-")
// writes its key and value back (an empty-section removal makes the section again), an added
// parameter ("+") is left with an empty value, an added section ("+") is erased. Comment lines
// and lines that fit no layout do nothing.
struct ReapplyAction
{
    enum class Kind
    {
        None,
        Write, // key (may be empty) and value into section
        Erase, // the whole section
    };
    Kind kind = Kind::None;
    QString section;
    QString key;
    QString value;
};
ReapplyAction reapplyAction(const LogEntry& entry);

// The lines that record what an action replaces in the file as it stands, stamped stamp: a
// change made by re-applying them brings back what the action takes away. A write over a key
// gives the key's current value in the prior-value form; a write into a section that is
// missing gives a section-added line (re-applied, it takes the section away again); erasing a
// section gives its keys as section-removal lines, as "Erase Section" logs them. An action that
// changes nothing gives a line whose re-application changes nothing either.
QStringList replacedLines(const IniDocument& document, const ReapplyAction& action,
                          const QString& file, const QString& stamp);

// Stages the re-application of the file's log lines on edit, one after the other, each on the
// file as the ones before left it, and appends to log, for each line: the line as re-applied
// (reappliedLine: its stamp kept), then what its change replaces (replacedLines), which
// replaced (may be null) gets alone. file is the file's absolute path, as the lines name it;
// lines of another file are skipped. A refused write (checkWrite, checkErase) stages nothing
// more and gives the reason.
Status stageReapply(ProfileEdit& edit, const QStringList& lines, const QString& file,
                    const QString& stamp, QStringList& log, QStringList* replaced = nullptr);

} // namespace karven
