#include "liststate.h"

#include "core/sectionscan.h"

#include <algorithm>
#include <vector>

namespace karven {

ListState::ListState(QObject* parent) : QAbstractListModel(parent) {}

int ListState::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ListState::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return line(index.row());
    return QVariant();
}

int ListState::count() const
{
    if (!m_source)
        return int(m_lines.size());
    return m_order.empty() ? m_source->count() : int(m_order.size());
}

QString ListState::line(int row) const
{
    if (!m_source)
        return m_lines.value(row);
    if (row < 0 || row >= count())
        return QString();
    return m_source->line(m_order.empty() ? row : m_order[size_t(row)]);
}

const QStringList& ListState::lines() const
{
    if (!m_source)
        return m_lines;
    if (!m_madeValid) {
        m_made.clear();
        m_made.reserve(count());
        for (int row = 0; row < count(); ++row)
            m_made.append(line(row));
        m_madeValid = true;
    }
    return m_made;
}

int ListState::indexOf(const QString& wanted) const
{
    if (!m_source)
        return int(m_lines.indexOf(wanted));
    for (int row = 0; row < count(); ++row) {
        if (line(row) == wanted)
            return row;
    }
    return -1;
}

void ListState::materialise()
{
    if (!m_source)
        return;
    m_lines = lines();
    m_source.reset();
    m_order.clear();
    m_made.clear();
    m_madeValid = false;
}

std::vector<int> LineSource::sortedOrder() const
{
    const int n = count();
    auto less = [this](int a, int b) { return lessThan(a, b); };
    // Most lists come sorted, or nearly (the file's order): one pass tells.
    bool sorted = true;
    for (int i = 1; i < n && sorted; ++i)
        sorted = !less(i, i - 1);
    if (sorted)
        return {};
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), less);
    return order;
}

void ListState::sortSource()
{
    m_order.clear();
    if (!m_source->knownSorted())
        m_order = m_source->sortedOrder();
}

void ListState::setSorted(bool sorted)
{
    if (sorted == m_sorted)
        return;
    m_sorted = sorted;
    if (!sorted || isEmpty())
        return;
    const QString selected = currentLine();
    const bool hadSelection = hasCurrent();
    beginResetModel();
    if (m_source) {
        // Sorted from the order it has, as the lines would be.
        if (m_order.empty()) {
            sortSource();
        } else {
            const LineSource& source = *m_source;
            std::stable_sort(m_order.begin(), m_order.end(),
                             [&source](int a, int b) { return source.lessThan(a, b); });
        }
        m_madeValid = false;
    } else {
        std::stable_sort(m_lines.begin(), m_lines.end(), listLessThan);
    }
    endResetModel();
    m_current = -1;
    if (hadSelection)
        setCurrent(indexOf(selected));
    else
        Q_EMIT currentChanged(-1);
}

void ListState::clear()
{
    setLines(QStringList());
}

void ListState::setLines(const QStringList& lines)
{
    beginResetModel();
    m_source.reset();
    m_order.clear();
    m_made.clear();
    m_madeValid = false;
    m_lines = lines;
    if (m_sorted)
        std::stable_sort(m_lines.begin(), m_lines.end(), listLessThan);
    m_current = -1;
    endResetModel();
    Q_EMIT currentChanged(-1);
}

void ListState::setSource(std::shared_ptr<const LineSource> source)
{
    beginResetModel();
    m_lines.clear();
    m_made.clear();
    m_madeValid = false;
    m_order.clear();
    m_source = std::move(source);
    if (m_source && m_sorted)
        sortSource();
    m_current = -1;
    endResetModel();
    Q_EMIT currentChanged(-1);
}

int ListState::sortedPosition(const QString& line) const
{
    if (!m_sorted)
        return count();
    return int(std::upper_bound(m_lines.cbegin(), m_lines.cend(), line, listLessThan) -
               m_lines.cbegin());
}

void ListState::replaceSource(std::shared_ptr<const LineSource> same, int changed, int removed)
{
    m_madeValid = false;
    if (removed < 0) {
        m_source = std::move(same);
        const int row =
            changed < 0 || m_order.empty()
                ? changed
                : int(std::find(m_order.cbegin(), m_order.cend(), changed) - m_order.cbegin());
        if (row >= 0 && row < count())
            Q_EMIT dataChanged(index(row), index(row));
        return;
    }
    const int row =
        m_order.empty()
            ? removed
            : int(std::find(m_order.cbegin(), m_order.cend(), removed) - m_order.cbegin());
    beginRemoveRows(QModelIndex(), row, row);
    if (!m_order.empty()) {
        m_order.erase(m_order.begin() + row);
        for (int& i : m_order) {
            if (i > removed)
                --i;
        }
    }
    m_source = std::move(same);
    endRemoveRows();
    followRemovedRow(row);
}

void ListState::followRemovedRow(int row)
{
    if (m_current == row) {
        m_current = -1;
        Q_EMIT currentChanged(-1);
    } else if (m_current > row) {
        --m_current;
        Q_EMIT currentChanged(m_current);
    }
}

int ListState::addLine(const QString& line)
{
    materialise();
    const int row = sortedPosition(line);
    beginInsertRows(QModelIndex(), row, row);
    m_lines.insert(row, line);
    endInsertRows();
    if (m_current >= row) {
        ++m_current;
        Q_EMIT currentChanged(m_current);
    }
    return row;
}

void ListState::removeRow(int row)
{
    materialise();
    beginRemoveRows(QModelIndex(), row, row);
    m_lines.removeAt(row);
    endRemoveRows();
    followRemovedRow(row);
}

namespace {

// A line's key: the text before its first "=".
QStringView keyView(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QStringView(line) : QStringView(line).first(eq);
}

// FNV-1a over the case-folded characters, so keys that differ only in letter case meet.
size_t foldedHash(QStringView key)
{
    quint32 h = 2166136261u;
    for (const QChar c : key)
        h = (h ^ c.toCaseFolded().unicode()) * 16777619u;
    return h;
}

// The rows of the lines by key, letter case ignored, the first row of a key only: built once
// for a merge, in open addressing over the lines themselves (no string is made).
class RowsByKey
{
public:
    explicit RowsByKey(const QStringList& lines) : m_lines(lines)
    {
        size_t size = 16;
        while (size < size_t(lines.size()) * 2)
            size *= 2;
        m_slots.assign(size, -1);
        for (int row = 0; row < int(lines.size()); ++row) {
            const QStringView key = keyView(lines[row]);
            size_t i = foldedHash(key) & (size - 1);
            for (;; i = (i + 1) & (size - 1)) {
                if (m_slots[i] < 0) {
                    m_slots[i] = row;
                    break;
                }
                if (keyView(lines[m_slots[i]]).compare(key, Qt::CaseInsensitive) == 0)
                    break; // a later line of a key listed already
            }
        }
    }
    int find(QStringView key) const
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t i = foldedHash(key) & mask;; i = (i + 1) & mask) {
            if (m_slots[i] < 0)
                return -1;
            if (keyView(m_lines[m_slots[i]]).compare(key, Qt::CaseInsensitive) == 0)
                return m_slots[i];
        }
    }

private:
    const QStringList& m_lines;
    std::vector<int> m_slots;
};

// More lines added and removed than this are merged in one reset of the list.
constexpr qsizetype BulkChanges = 32;

bool holds(const QString& line, const KeyValue& kv)
{
    return line.size() == kv.key.size() + 1 + kv.value.size() && line.startsWith(kv.key) &&
           line[kv.key.size()] == u'=' && QStringView(line).sliced(kv.key.size() + 1) == kv.value;
}

} // namespace

void ListState::mergeSectionValues(const QList<KeyValue>& values)
{
    materialise();
    // One pass over the keys against an index of the lines, then the lines that go and the
    // lines that come in one step each: a merge costs the same for one changed key whatever
    // the section's size.
    const RowsByKey rows(m_lines);
    std::vector<bool> removed;
    QStringList added;
    QList<int> replaced;
    for (const KeyValue& kv : values) {
        const int row = rows.find(kv.key);
        if (row >= 0 && !removed.empty() && removed[size_t(row)])
            continue; // a key removed already
        if (kv.value.isEmpty()) {
            if (row >= 0) {
                if (removed.empty())
                    removed.assign(size_t(count()), false);
                removed[size_t(row)] = true;
            }
            continue;
        }
        if (row < 0) {
            added.append(kv.key + u'=' + kv.value);
        } else if (!holds(m_lines[row], kv)) {
            // Replaced in its place: the key, and so the order, stays.
            m_lines[row] = kv.key + u'=' + kv.value;
            replaced.append(row);
        }
    }
    const qsizetype removals = qsizetype(std::count(removed.cbegin(), removed.cend(), true));
    if (removals + added.size() > BulkChanges) {
        // Many lines come and go (a file changed by another program): one reset instead of a
        // move of the rows behind each of them.
        const bool hadCurrent = hasCurrent();
        const QString selected = currentLine();
        const int selectedRow = m_current;
        beginResetModel();
        QStringList kept;
        kept.reserve(count() - removals + added.size());
        int newCurrent = -1;
        for (int row = 0; row < count(); ++row) {
            if (!removed.empty() && removed[size_t(row)])
                continue;
            if (row == selectedRow)
                newCurrent = int(kept.size());
            kept.append(m_lines[row]);
        }
        kept += added;
        if (m_sorted) {
            // Stable: each added line goes after the lines that sort alike, as addLine puts it.
            std::stable_sort(kept.begin(), kept.end(), listLessThan);
            newCurrent = hadCurrent && newCurrent >= 0 ? int(kept.indexOf(selected)) : -1;
        }
        m_lines = std::move(kept);
        m_current = newCurrent;
        endResetModel();
        Q_EMIT currentChanged(m_current);
        return;
    }
    for (const int row : std::as_const(replaced)) {
        if (removed.empty() || !removed[size_t(row)])
            Q_EMIT dataChanged(index(row), index(row));
    }
    if (!removed.empty()) {
        // From the end, so the rows still to remove keep their numbers.
        for (int row = count() - 1; row >= 0; --row) {
            if (removed[size_t(row)])
                removeRow(row);
        }
    }
    for (const QString& line : std::as_const(added))
        addLine(line);
}

void ListState::setCurrent(int row)
{
    if (row < -1 || row >= count())
        row = -1;
    if (row == m_current)
        return;
    m_current = row;
    Q_EMIT currentChanged(row);
}

} // namespace karven
