#pragma once

#include "core/inidocument.h"
#include "core/sectionscan.h"

#include <QAbstractListModel>
#include <QStringList>
#include <memory>
#include <vector>

namespace karven {

// Lines that a list shows without holding each as a string: each is made when it is shown or
// compared. A file's list of 100,000 sections or a section of 300,000 keys then costs a few
// bytes a line instead of a string each.
class LineSource
{
public:
    virtual ~LineSource() = default;
    virtual int count() const = 0;
    virtual QString line(int i) const = 0;
    // listLessThan of two lines; sources may compare without making them.
    virtual bool lessThan(int a, int b) const { return listLessThan(line(a), line(b)); }
    // True when the source knows its lines to be in listLessThan order already.
    virtual bool knownSorted() const { return false; }
    // The line numbers in lessThan's order, lines that compare equal in their own order; empty
    // when the lines are in that order already. By default a stable sort by lessThan; a source
    // that can order many lines cheaper does so.
    virtual std::vector<int> sortedOrder() const;
};

// The content of one of the main window's list boxes: its lines, its sorted mode and its
// selected line. The commands change it; the window shows it through a list view.
//
// In sorted mode the lines are kept in listLessThan order, and every added line goes to its sorted
// place; turning sorted mode off keeps the current order.
//
// The lines are strings, or a LineSource with an order of its lines; a change of single lines
// (addLine, a merge) turns the source into strings first.
class ListState : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ListState(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Every line; over a source, made for the caller (costly for a long list: line() and
    // indexOf() are not).
    const QStringList& lines() const;
    int count() const;
    bool isEmpty() const { return count() == 0; }
    QString line(int row) const;
    // The first row holding exactly this line, or -1.
    int indexOf(const QString& line) const;

    bool isSorted() const { return m_sorted; }
    void setSorted(bool sorted);

    // Empties the list; nothing is selected afterwards.
    void clear();
    // Replaces all lines (sorted in sorted mode); nothing is selected afterwards.
    void setLines(const QStringList& lines);
    void setSource(std::shared_ptr<const LineSource> source);
    bool hasSource() const { return m_source != nullptr; }
    const std::shared_ptr<const LineSource>& source() const { return m_source; }
    // A source of the same lines in the same order (read from another copy of them), but for
    // one line that changed its text in its place, or one that went (removed: its number in
    // the old source): the order and the selection stay.
    void replaceSource(std::shared_ptr<const LineSource> same, int changed = -1, int removed = -1);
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
    // The selection after the row went: none if it was the row, else the same line.
    void followRemovedRow(int row);
    // Turns a source into strings, for a change of single lines.
    void materialise();
    void sortSource();

    QStringList m_lines;
    std::shared_ptr<const LineSource> m_source;
    std::vector<int> m_order;   // row -> line of the source; empty: the source's own order
    mutable QStringList m_made; // lines() over a source
    mutable bool m_madeValid = false;
    bool m_sorted = false;
    int m_current = -1;
};

} // namespace karven
