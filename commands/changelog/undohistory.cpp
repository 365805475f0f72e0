#include "undohistory.h"

#include "core/changelog.h"
#include "reapply.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <vector>

namespace karven {

namespace {

const QString MergedFrom = QStringLiteral("Merged from ");

// The number of lines a merge's comment announces, or 0 for any other comment.
qsizetype mergedEntries(const QString& comment)
{
    static const QRegularExpression count(QStringLiteral(": (\\d+) entr(?:y|ies)$"));
    if (!comment.startsWith(MergedFrom))
        return 0;
    const QRegularExpressionMatch m = count.match(comment);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

struct Change
{
    explicit Change(QString sectionName) : section(std::move(sectionName)) {}

    QString section;
    QString copySection; // the section of its latest copy
    bool merge = false;  // the lines of a merge, begun by its comment
    QStringList own;     // lines of its own, in log order
    QStringList copies;  // re-applied lines, in log order
    QString ownStamp;    // the stamp of its own lines
    // While a re-application is read: what the copy read last may still take. A re-applied
    // added section replaced every key of the section; anything else replaced one line.
    bool lastCopyTakesKeys = false;
    qsizetype source = -1; // the change whose lines it re-applies
    int ownSinceCopy = 0;
    // The kinds of its own lines, for the layouts of an ordinary change.
    QList<LogEntry> ownEntries;

    bool isReapplication() const { return !copies.isEmpty(); }
};

bool isSectionRemoval(const LogEntry& e)
{
    return e.marker == u'-' && e.kind == LogEntry::Kind::Section;
}

// The lines a merge logs: prior values, and added sections.
bool isMergeLine(const LogEntry& e)
{
    return (e.marker == u'*' && e.kind == LogEntry::Kind::PriorValue) ||
           (e.marker == u'+' && e.kind == LogEntry::Kind::Section && e.item.isEmpty());
}

// Can an ordinary change of these own lines go on with this line?
bool continuesOrdinary(const Change& c, const LogEntry& e)
{
    if (e.stamp != c.ownStamp)
        return false;
    // The keys of an erased section.
    if (isSectionRemoval(e))
        return std::all_of(c.ownEntries.cbegin(), c.ownEntries.cend(), isSectionRemoval);
    // A parameter inserted over a key: its prior value, then the added line.
    return c.ownEntries.size() == 1 && c.ownEntries[0].marker == u'*' && e.marker == u'+' &&
           e.kind == LogEntry::Kind::Param &&
           c.ownEntries[0].key.compare(e.key, Qt::CaseInsensitive) == 0;
}

// Can a re-application go on with one more line of its own after the first that followed
// its last copy? Only the keys of an erased section come several to a copy.
bool continuesReapplication(const Change& c, const LogEntry& e)
{
    return e.stamp == c.ownStamp && c.lastCopyTakesKeys && isSectionRemoval(e) &&
           isSectionRemoval(c.ownEntries.back());
}

QStringList counterparts(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines)
        result.append(reappliedLine(line));
    std::sort(result.begin(), result.end());
    return result;
}

// Are the copies exactly the counterparts of the change's own lines?
bool reverses(const Change& reapplication, const Change& change)
{
    if (reapplication.copies.size() != change.own.size())
        return false;
    QStringList copies = reapplication.copies;
    std::sort(copies.begin(), copies.end());
    return copies == counterparts(change.own);
}

// Could next be the first line of what re-applying copy's counterpart replaced? A copy is
// always followed by it; a line that only looks like a copy (the same change logged again
// within one second) is not.
bool replacedLineFits(const QString& copy, const QString& next, const QString& file)
{
    const std::optional<LogEntry> n = parseLogLineOf(next, file);
    const LogEntry original = parseLogLine(reappliedLine(copy));
    if (!n || n->section != original.section)
        return false;
    if (n->marker == u'+' && n->kind == LogEntry::Kind::Section && n->item.isEmpty())
        return true; // the section was missing
    const ReapplyAction action = reapplyAction(original);
    switch (action.kind) {
    case ReapplyAction::Kind::Erase:
        return isSectionRemoval(*n);
    case ReapplyAction::Kind::Write:
        if (action.key.isEmpty())
            return isSectionRemoval(*n) && n->item.isEmpty();
        return n->marker == u'*' && n->kind == LogEntry::Kind::PriorValue &&
               n->key.compare(action.key, Qt::CaseInsensitive) == 0;
    case ReapplyAction::Kind::None:
        break;
    }
    return false;
}

std::vector<Change> changesOf(const QStringList& logLines, const QString& file)
{
    std::vector<Change> changes;
    std::optional<Change> current;
    QSet<QString> seen;
    QHash<QString, qsizetype> ownerOf; // a line of its own: the latest change that logged it
    auto close = [&] {
        if (current)
            changes.push_back(std::move(*current));
        current.reset();
    };
    auto addOwn = [&](const QString& line, const LogEntry& e) {
        if (current->ownStamp.isNull())
            current->ownStamp = e.stamp;
        current->own.append(line);
        current->ownEntries.append(e);
        ++current->ownSinceCopy;
        ownerOf.insert(line, qsizetype(changes.size())); // the place current will take
    };
    // The stamp of a merge's comment while its lines follow, and how many are still to come.
    QString mergeStamp;
    qsizetype mergeLeft = 0;
    auto startReapplication = [&](const QString& copy, const QString& section) {
        current.emplace(section);
        current->copySection = section;
        current->copies.append(copy);
        current->source = ownerOf.value(reappliedLine(copy), -1);
        const LogEntry original = parseLogLine(reappliedLine(copy));
        current->lastCopyTakesKeys =
            original.marker == u'+' && original.kind == LogEntry::Kind::Section;
        current->ownSinceCopy = 0;
    };
    for (qsizetype i = 0; i < logLines.size(); ++i) {
        const QString& line = logLines[i];
        const std::optional<LogEntry> parsed = parseLogLineOf(line, file);
        if (!parsed || parsed->kind == LogEntry::Kind::Comment ||
            parsed->kind == LogEntry::Kind::Other) {
            close();
            mergeLeft = parsed && parsed->kind == LogEntry::Kind::Comment
                            ? mergedEntries(parsed->comment)
                            : 0;
            mergeStamp = mergeLeft > 0 ? parsed->stamp : QString();
            continue;
        }
        const LogEntry& e = *parsed;
        // A line seen before is no merge's own (a merge sets each key once): a re-applied
        // copy, which keeps its stamp.
        if (!mergeStamp.isNull() && (mergeLeft == 0 || e.stamp != mergeStamp || !isMergeLine(e) ||
                                     seen.contains(reappliedLine(line))))
            mergeStamp.clear();
        if (!mergeStamp.isNull()) {
            --mergeLeft;
            if (!current || !current->merge) {
                close();
                current.emplace(e.section);
                current->merge = true;
            }
            seen.insert(line);
            addOwn(line, e);
            continue;
        }
        const bool sameSection = current && current->section == e.section;
        // The line right after a copy is what that copy's re-application replaced.
        if (current && current->isReapplication() && current->ownSinceCopy == 0 &&
            current->copySection == e.section) {
            if (!current->own.isEmpty() && e.stamp != current->ownStamp) {
                // The copy began a re-application of its own, logged at another moment.
                const QString lastCopy = current->copies.takeLast();
                close();
                startReapplication(lastCopy, e.section);
            }
            seen.insert(line);
            addOwn(line, e);
            continue;
        }
        const bool copy = seen.contains(reappliedLine(line)) && i + 1 < logLines.size() &&
                          replacedLineFits(line, logLines[i + 1], file);
        seen.insert(line);
        if (copy) {
            // One re-application re-applies the lines of one earlier change: a copy of
            // another change's line (or of its own) begins the next re-application.
            // Whatever their sections: a merge's lines are re-applied together.
            if (current && current->isReapplication() &&
                ownerOf.value(reappliedLine(line), -1) == current->source) {
                current->copySection = e.section;
                current->copies.append(line);
                const LogEntry original = parseLogLine(reappliedLine(line));
                current->lastCopyTakesKeys =
                    original.marker == u'+' && original.kind == LogEntry::Kind::Section;
                current->ownSinceCopy = 0;
            } else {
                close();
                startReapplication(line, e.section);
            }
            continue;
        }
        if (current && current->isReapplication() && current->copySection == e.section &&
            continuesReapplication(*current, e)) {
            addOwn(line, e);
            continue;
        }
        if (sameSection && !current->isReapplication() && continuesOrdinary(*current, e)) {
            addOwn(line, e);
            continue;
        }
        close();
        current.emplace(e.section);
        addOwn(line, e);
    }
    close();
    return changes;
}

UndoHistory::Step stepOfChange(const Change& change)
{
    UndoHistory::Step step;
    step.section = change.section;
    step.lines = change.own;
    // The keys of an erased section come back in their order; anything else is undone from
    // its last line back.
    if (!std::all_of(change.ownEntries.cbegin(), change.ownEntries.cend(), isSectionRemoval))
        std::reverse(step.lines.begin(), step.lines.end());
    const QString key = change.ownEntries.value(0).key;
    const bool oneKey =
        std::all_of(change.ownEntries.cbegin(), change.ownEntries.cend(), [&](const LogEntry& e) {
            return e.hasEquals && !e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0;
        });
    if (oneKey)
        step.key = key;
    return step;
}

} // namespace

QString mergeComment(const QString& source, qsizetype entries)
{
    return MergedFrom + source + QStringLiteral(": ") + QString::number(entries) +
           (entries == 1 ? QStringLiteral(" entry") : QStringLiteral(" entries"));
}

UndoHistory UndoHistory::of(const QStringList& logLines, const QString& absoluteFile)
{
    std::vector<Change> undoable;
    std::vector<Change> redoable;
    for (Change& change : changesOf(logLines, absoluteFile)) {
        if (!change.isReapplication()) {
            undoable.push_back(std::move(change));
            redoable.clear();
        } else if (!undoable.empty() && reverses(change, undoable.back())) {
            undoable.pop_back();
            if (change.own.isEmpty())
                redoable.clear();
            else
                redoable.push_back(std::move(change));
        } else if (!redoable.empty() && reverses(change, redoable.back())) {
            redoable.pop_back();
            if (!change.own.isEmpty())
                undoable.push_back(std::move(change));
        } else if (!change.own.isEmpty()) {
            undoable.push_back(std::move(change));
            redoable.clear();
        }
    }
    UndoHistory history;
    if (!undoable.empty())
        history.m_undo = stepOfChange(undoable.back());
    if (!redoable.empty())
        history.m_redo = stepOfChange(redoable.back());
    return history;
}

UndoHistory::Step UndoHistory::stepOf(const QStringList& ownLines, const QString& absoluteFile)
{
    Change change{QString()};
    for (const QString& line : ownLines) {
        const std::optional<LogEntry> e = parseLogLineOf(line, absoluteFile);
        if (!e || e->kind == LogEntry::Kind::Comment || e->kind == LogEntry::Kind::Other)
            continue;
        if (change.own.isEmpty())
            change.section = e->section;
        change.own.append(line);
        change.ownEntries.append(*e);
    }
    UndoHistory::Step step = stepOfChange(change);
    // A change of several sections (a merge) names no key.
    for (const LogEntry& e : std::as_const(change.ownEntries)) {
        if (e.section != change.section)
            step.key.clear();
    }
    return step;
}

} // namespace karven
