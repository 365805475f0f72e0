#pragma once

#include "commands/editing/mousebutton.h"

#include <QElapsedTimer>
#include <QListView>

namespace karven {

class ListState;

// A list box over a ListState: rows of one height (19 pixels unless set, more when the font
// needs it), plain text, and the mouse behaviour the browsing commands expect: a left press
// selects the row under the mouse before the handler runs, a left drag moves the selection with
// the mouse, and right clicks reach the handlers (the popup menu opens on the right release).
// The keyboard moves the highlight as Qt's lists do and says so (keyed), so the handlers can
// select the entry as a click does; typing finds an entry by its first letters, a section by
// its name without the "["; the Menu key and Shift+F10 ask for the popup menu.
class KarvenListBox : public QListView
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 19; // unless set otherwise

    explicit KarvenListBox(QWidget* parent = nullptr);

    // The designed height, or the font's line and a pixel above and below it when that is
    // more: a larger font never cuts the rows' text.
    int rowHeight() const;
    void setRowHeight(int pixels);

    void setListState(ListState* state);

    // While deferred, the view does not follow each change of the state's selected row (a
    // long walk through the list changes it at every step); it shows the latest one when
    // followSelection() is called or deferral ends.
    void setSelectionDeferred(bool deferred);
    void followSelection();

    // Whole rows only: the visible height is cut to a multiple of the row height.
    void setIntegralHeight(bool on);
    bool integralHeight() const { return m_integralHeight; }
    // The horizontal scroll extent in pixels; 0 turns horizontal scrolling off.
    void setHorizontalExtent(int pixels);
    int horizontalExtent() const { return m_extent; }

Q_SIGNALS:
    void pressed(karven::MouseButton button);
    void moved(bool leftHeld);
    void released(karven::MouseButton button, QPoint globalPos);
    // A key moved the highlight to another entry; the list state follows it already.
    void keyed();
    // The Menu key or Shift+F10: the popup opens at the highlighted entry.
    void popupRequested(QPoint globalPos);

public:
    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void syncSelectionFromState(int row);
    void showSelection(int row);
    void applyIntegralHeight();

    ListState* m_state = nullptr;
    bool m_integralHeight = false;
    int m_extent = 0;
    int m_rowHeight = RowHeight;
    bool m_syncing = false;
    bool m_deferred = false;
    bool m_behind = false; // the view has not shown the latest selected row yet
    QString m_typed;       // the type-ahead text so far
    QElapsedTimer m_lastTyped;
};

MouseButton mouseButtonOf(Qt::MouseButton button);

} // namespace karven
