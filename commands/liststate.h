#pragma once

#include "core/inidocument.h"
#include "core/sectionscan.h"

#include <QAbstractListModel>
#include <QStringList>

namespace karven {

// The content of one of the main window's list boxes: its lines, its sorted mode and its
// selected line. The commands change it; the window shows it through a list view.
//
// In sorted mode the lines are kept in listLessThan order, and every added line goes to its sorted
// place; turning sorted mode off keeps the current order.
class ListState : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ListState(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QStringList& lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    QString line(int row) const { return m_lines.value(row); }

    bool isSorted() const { return m_sorted; }
    void setSorted(bool sorted);

    // Empties the list; nothing is selected afterwards.
    void clear();
    // Replaces all lines (sorted in sorted mode); nothing is selected afterwards.
    void setLines(const QStringList& lines);
    // Adds one line at its place; returns its row.
    int addLine(const QString& line);
    // Merges a section's keys into the list, key by key: a key with a non-empty value
    // replaces, in its place, the line whose text before the first "=" is that key (letter
    // case ignored), or else is added; a key with an empty value removes such a line. The
    // selection is kept on the same line when it stays.
    void mergeSectionValues(const QList<KeyValue>& values);

    // The selected row, or -1.
    int current() const { return m_current; }
    void setCurrent(int row);
    bool hasCurrent() const { return m_current >= 0; }
    QString currentLine() const { return line(m_current); }

Q_SIGNALS:
    void currentChanged(int row);

private:
    int sortedPosition(const QString& line) const;
    void removeRow(int row);

    QStringList m_lines;
    bool m_sorted = false;
    int m_current = -1;
};

} // namespace karven
