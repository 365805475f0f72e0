/*
 * Turns logged lines back into edits of an INI document and builds the log lines that make those
 * edits reversible in turn. stageReapply drives the rest: it parses a line, has reapplyAction
 * choose the edit, checks it, collects what it will replace and only then stages it. The log list
 * grows after the edit was accepted, so a refused line adds no entry of its own.
 */
#include "reapply.h"

#include "core/sectionscan.h"

#include <QCoreApplication>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct ReapplyText
{
    Q_DECLARE_TR_FUNCTIONS(karven::Reapply)
};

// Longer values are shortened in question boxes: a box of 100 KB of text is no question.
constexpr qsizetype DisplayedValueLength = 500;

// Tests whether the file's encoding can be written at all, then each text in turn, and gives the
// reason of the first failure. With no texts only the first test remains.
Status encodable(const IniDocument& document, std::initializer_list<const QString*> texts)
{
    const TextBuffer& buffer = document.buffer();
    if (!buffer.isWritableEncoding())
        return Status::failure(buffer.readOnlyReason());
    QString why;
    for (const QString* text : texts) {
        if (!buffer.canEncode(*text, &why))
            return Status::failure(why);
    }
    return Status::success();
}

} // namespace

Status checkWrite(const IniDocument& document, const QString& section, const QString& key,
                  const QString& value)
{
    if (Status s = checkSectionName(section); !s)
        return s;
    // An empty key stands for the section alone, so the key rules are skipped; section and value
    // are still checked.
    if (!key.isEmpty()) {
        if (Status s = checkKeyName(key); !s)
            return s;
    }
    if (Status s = checkValue(value); !s)
        return s;
    return encodable(document, {&section, &key, &value});
}

Status checkErase(const IniDocument& document, const QString& section)
{
    // A name of blanks only counts as no name.
    if (section.trimmed().isEmpty())
        return Status::failure(ReapplyText::tr("A section without a name is not erased: no change "
                                               "could bring it back"));
    // Erasing adds no text, so only the file's encoding has to be writable.
    return encodable(document, {});
}

QString displayValue(const QString& value)
{
    // The limit is inclusive: 500 characters are shown whole, while 501 give the first 500
    // followed by "... (501 characters)".
    if (value.size() <= DisplayedValueLength)
        return value;
    return value.left(DisplayedValueLength) +
           ReapplyText::tr("... (%1 characters)").arg(value.size());
}

ReapplyAction reapplyAction(const LogEntry& e)
{
    using Kind = LogEntry::Kind;
    ReapplyAction a;
    a.section = e.section;
    // Marker and kind must both fit. A "*" line of any kind but a prior value passes through all
    // branches and keeps the default kind None.
    const bool restoresValue =
        (e.marker == u'*' && e.kind == Kind::PriorValue) ||
        (e.marker == u'-' && (e.kind == Kind::Param || e.kind == Kind::Section));
    if (restoresValue) {
        // An empty-section removal (no item, or no "=") writes an empty key, which makes the
        // section again.
        const bool whole = e.kind != Kind::Section || (!e.item.isEmpty() && e.hasEquals);
        // A removed-section entry with an item, an equals sign, key Size and value 10 writes that
        // pair; one without an item writes neither key nor value.
        a.kind = ReapplyAction::Kind::Write;
        a.key = whole ? e.key : QString();
        a.value = whole ? e.value : QString();
    } else if (e.marker == u'+' && e.kind == Kind::Param) {
        a.kind = ReapplyAction::Kind::Write;
        a.key = e.key;
    } else if (e.marker == u'+' && e.kind == Kind::Section) {
        a.kind = ReapplyAction::Kind::Erase;
        // The question names the key of a section line that has one.
        if (!e.item.isEmpty() && e.hasEquals) {
            // The edit does not use these two: stageReapply erases by the section alone.
            a.key = e.key;
            a.value = e.value;
        }
    }
    return a;
}

QStringList replacedLines(const IniDocument& document, const ReapplyAction& a, const QString& file,
                          const QString& stamp)
{
    if (a.kind == ReapplyAction::Kind::None)
        return {};
    // Tested before the kind, so erasing a section that is already gone also gives this line;
    // re-applied, it erases the missing section again.
    if (!document.hasSection(a.section))
        return {sectionAddedLine(stamp, file, a.section)};
    if (a.kind == ReapplyAction::Kind::Erase) {
        QStringList items = sectionValueLines(document.readSection(a.section));
        if (items.isEmpty())
            items.append(QString()); // the empty-section form
        QStringList lines;
        for (const QString& item : std::as_const(items))
            lines.append(sectionRemovedLine(stamp, file, a.section, item));
        return lines;
    }
    // The section is there already, so the line has no item, and re-applying it only makes sure
    // that the section exists.
    if (a.key.isEmpty())
        return {sectionRemovedLine(stamp, file, a.section, QString())};
    // If Size holds 10 now, the line records "Size=10", whatever value is about to be written.
    return {priorValueLine(stamp, file, a.section,
                           a.key + u'=' + document.readString(a.section, a.key, QString()))};
}

Status stageReapply(ProfileEdit& edit, const QStringList& lines, const QString& file,
                    const QString& stamp, QStringList& log, QStringList* replacedLog)
{
    for (const QString& line : lines) {
        const std::optional<LogEntry> entry = parseLogLineOf(line, file);
        if (!entry)
            continue;
        const ReapplyAction action = reapplyAction(*entry);
        const IniDocument& document = edit.document();
        Status checked = Status::success();
        if (action.kind == ReapplyAction::Kind::Write)
            checked = checkWrite(document, action.section, action.key, action.value);
        else if (action.kind == ReapplyAction::Kind::Erase)
            checked = checkErase(document, action.section);
        else
            continue;
        // Stops at the first refusal. Earlier lines are already staged in edit and listed in log,
        // so a caller that gets a failure must drop both.
        if (!checked)
            return checked;
        // Has to run before the edit is staged, since afterwards the document would give the new
        // value as the replaced one.
        const QStringList replaced = replacedLines(document, action, file, stamp);
        const Status staged = action.kind == ReapplyAction::Kind::Erase
                                  ? edit.eraseSection(action.section)
                                  : edit.writeString(action.section, action.key, action.value);
        if (!staged)
            return staged;
        // The re-applied line comes first and its replaced lines directly after it: changesOf in
        // undohistory.cpp recognizes a re-application by this order.
        log.append(reappliedLine(line));
        log += replaced;
        if (replacedLog)
            *replacedLog += replaced;
    }
    return Status::success();
}

} // namespace karven
