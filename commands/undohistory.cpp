#include "undohistory.h"

#include "core/changelog.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace karven {

namespace {

struct Change
{
    explicit Change(QString sectionName) : section(std::move(sectionName)) {}

    QString section;
    QStringList own;    // lines of its own, in log order
    QStringList copies; // re-applied lines, in log order
    QString ownStamp;   // the stamp of its own lines
    // While a re-application is read: what the copy read last may still take. A re-applied
    // added section replaced every key of the section; anything else replaced one line.
    bool lastCopyTakesKeys = false;
    int ownSinceCopy = 0;
    // The kinds of its own lines, for the layouts of an ordinary change.
    QList<LogEntry> ownEntries;

    bool isReapplication() const { return !copies.isEmpty(); }
};

bool isSectionRemoval(const LogEntry& e)
{
    return e.marker == u'-' && e.kind == LogEntry::Kind::Section;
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

// Can a re-application go on with this line of its own?
bool continuesReapplication(const Change& c, const LogEntry& e)
{
    if (!c.ownStamp.isNull() && e.stamp != c.ownStamp)
        return false;
    if (c.ownSinceCopy == 0)
        return true;
    return c.lastCopyTakesKeys && isSectionRemoval(e) && isSectionRemoval(c.ownEntries.back());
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

std::vector<Change> changesOf(const QStringList& logLines, const QString& file)
{
    std::vector<Change> changes;
    std::optional<Change> current;
    QSet<QString> seen;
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
    };
    for (const QString& line : logLines) {
        const std::optional<LogEntry> parsed = parseLogLineOf(line, file);
        if (!parsed || parsed->kind == LogEntry::Kind::Comment ||
            parsed->kind == LogEntry::Kind::Other) {
            close();
            continue;
        }
        const LogEntry& e = *parsed;
        const QString counterpart = reappliedLine(line);
        const bool copy = seen.contains(counterpart);
        seen.insert(line);
        const bool sameSection = current && current->section == e.section;
        if (copy) {
            if (!(sameSection && current->isReapplication()))
                close();
            if (!current)
                current = Change(e.section);
            current->copies.append(line);
            const LogEntry original = parseLogLine(counterpart);
            current->lastCopyTakesKeys =
                original.marker == u'+' && original.kind == LogEntry::Kind::Section;
            current->ownSinceCopy = 0;
            continue;
        }
        if (sameSection && current->isReapplication() && continuesReapplication(*current, e)) {
            addOwn(line, e);
            continue;
        }
        if (sameSection && current->isReapplication() && current->ownSinceCopy == 0 &&
            !current->own.isEmpty()) {
            // The copy read last began a re-application of its own, logged at another moment.
            const QString lastCopy = current->copies.takeLast();
            const bool takesKeys = current->lastCopyTakesKeys;
            close();
            current = Change(e.section);
            current->copies.append(lastCopy);
            current->lastCopyTakesKeys = takesKeys;
            addOwn(line, e);
            continue;
        }
        if (sameSection && !current->isReapplication() && continuesOrdinary(*current, e)) {
            addOwn(line, e);
            continue;
        }
        close();
        current = Change(e.section);
        addOwn(line, e);
    }
    close();
    return changes;
}

UndoHistory::Step stepOf(const Change& change)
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
        history.m_undo = stepOf(undoable.back());
    if (!redoable.empty())
        history.m_redo = stepOf(redoable.back());
    return history;
}

} // namespace karven
