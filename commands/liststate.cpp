#include "liststate.h"

#include "core/sectionscan.h"

#include <algorithm>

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
        return m_lines[index.row()];
    return QVariant();
}

void ListState::setSorted(bool sorted)
{
    if (sorted == m_sorted)
        return;
    m_sorted = sorted;
    if (!sorted || m_lines.isEmpty())
        return;
    const QString selected = currentLine();
    const bool hadSelection = hasCurrent();
    beginResetModel();
    std::stable_sort(m_lines.begin(), m_lines.end(), listLessThan);
    endResetModel();
    m_current = -1;
    if (hadSelection)
        setCurrent(int(m_lines.indexOf(selected)));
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
    m_lines = lines;
    if (m_sorted)
        std::stable_sort(m_lines.begin(), m_lines.end(), listLessThan);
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

int ListState::addLine(const QString& line)
{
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
    beginRemoveRows(QModelIndex(), row, row);
    m_lines.removeAt(row);
    endRemoveRows();
    if (m_current == row) {
        m_current = -1;
        Q_EMIT currentChanged(-1);
    } else if (m_current > row) {
        --m_current;
        Q_EMIT currentChanged(m_current);
    }
}

int ListState::rowOfKey(const QString& key) const
{
    for (int row = 0; row < count(); ++row) {
        if (keyOfEntry(m_lines[row]).compare(key, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

void ListState::mergeSectionValues(const QList<KeyValue>& values)
{
    for (const KeyValue& kv : values) {
        const int row = rowOfKey(kv.key);
        if (kv.value.isEmpty()) {
            if (row >= 0)
                removeRow(row);
            continue;
        }
        const QString line = kv.key + u'=' + kv.value;
        if (row >= 0) {
            // Replaced in its place: the key, and so the order, stays.
            m_lines[row] = line;
            Q_EMIT dataChanged(index(row), index(row));
        } else {
            addLine(line);
        }
    }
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
