/*
 * Shows a ListState as a single-selection list and keeps the highlight and the state's current row
 * in step. Mouse presses and drags set the row in the state, whose signal then moves the
 * highlight; keys move the highlight first, and the selection model's signal passes the row to the
 * state. m_syncing stops the highlight from writing back while it follows the state. The rest
 * keeps row height, bottom margin and horizontal range matched to the font, the widget's size and
 * the set extent.
 */
#include "listbox.h"

#include "commands/liststate.h"
#include "keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace karven {

namespace {

class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The cast requires the delegate's parent to be a KarvenListBox, as the constructor makes
        // it.
        size.setHeight(static_cast<const KarvenListBox*>(parent())->rowHeight());
        return size;
    }
};

} // namespace

MouseButton mouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    default:
        return MouseButton::Other;
    }
}

KarvenListBox::KarvenListBox(QWidget* parent) : QListView(parent)
{
    setItemDelegate(new RowDelegate(this));
    // Holds because RowDelegate gives every row the same height; the view need not measure each
    // one.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    // Right clicks then arrive as plain mouse events, so pressed() and released() report them; the
    // keyboard's request goes out as popupRequested().
    setContextMenuPolicy(Qt::PreventContextMenu);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    viewport()->setCursor(Qt::ArrowCursor);
    // Lets moved(false) be emitted while no button is held.
    setMouseTracking(true);
    // The colours are the desktop's (a dark palette reads too), not a fixed white and black.
}

void KarvenListBox::setListState(ListState* state)
{
    m_state = state;
    // Must come before the connections below: setModel() installs the selection model they use,
    // and the view's own reset, which drops the highlight, then runs ahead of the handler that
    // restores it.
    setModel(state);
    connect(state, &ListState::currentChanged, this, &KarvenListBox::syncSelectionFromState);
    connect(state, &QAbstractItemModel::modelReset, this,
            [this] { syncSelectionFromState(m_state->current()); });
    // The state follows the keyboard's moves of the highlight (keyPressEvent then says keyed).
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!m_syncing && m_state)
                    m_state->setCurrent(current.isValid() ? current.row() : -1);
            });
}

void KarvenListBox::setSelectionDeferred(bool deferred)
{
    // While deferred, changes of the current row only set m_behind. If the row goes 3, 7, 9 in
    // that time, just 9 is shown at the end.
    m_deferred = deferred;
    if (!deferred)
        followSelection();
}

void KarvenListBox::followSelection()
{
    // Can also be called during a deferral to catch up once; it does nothing when no change is
    // waiting.
    if (!m_behind || !m_state)
        return;
    m_behind = false;
    showSelection(m_state->current());
}

void KarvenListBox::syncSelectionFromState(int row)
{
    if (m_deferred)
        m_behind = true;
    else
        showSelection(row);
}

void KarvenListBox::showSelection(int row)
{
    if (m_syncing)
        return;
    // Both branches below make the selection model emit currentChanged, which would otherwise
    // write the row back into the state.
    m_syncing = true;
    if (row < 0) {
        selectionModel()->clear();
    } else {
        const QModelIndex index = model()->index(row, 0);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    }
    m_syncing = false;
}

void KarvenListBox::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton && m_state) {
        const QModelIndex index = indexAt(event->position().toPoint());
        // The highlight is not touched here; it follows through the state. A press below the last
        // row keeps the current one, yet pressed() is still emitted.
        if (index.isValid())
            m_state->setCurrent(index.row());
    }
    Q_EMIT pressed(mouseButtonOf(event->button()));
}

void KarvenListBox::mouseMoveEvent(QMouseEvent* event)
{
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (leftHeld && m_state) {
        const QModelIndex index = indexAt(event->position().toPoint());
        // Dragging with the left button held moves the current row along with the pointer.
        if (index.isValid())
            m_state->setCurrent(index.row());
    }
    Q_EMIT moved(leftHeld);
}

void KarvenListBox::mouseReleaseEvent(QMouseEvent* event)
{
    Q_EMIT released(mouseButtonOf(event->button()), event->globalPosition().toPoint());
}

void KarvenListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is a second press for the handlers.
    mousePressEvent(event);
}

int KarvenListBox::rowHeight() const
{
    // The font sets the lower limit: with a font height of 17, a requested 16 gives 19 and a
    // requested 24 stays 24.
    return qMax(m_rowHeight, fontMetrics().height() + 2);
}

void KarvenListBox::setRowHeight(int pixels)
{
    m_rowHeight = pixels;
    // The delegate's size hint has changed without the view knowing, so the rows must be laid out
    // again; the spare space at the bottom depends on the row height too.
    scheduleDelayedItemsLayout();
    applyIntegralHeight();
}

void KarvenListBox::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        scheduleDelayedItemsLayout();
        applyIntegralHeight();
    }
}

void KarvenListBox::keyPressEvent(QKeyEvent* event)
{
    if (isPopupKey(event)) {
        const QModelIndex current = currentIndex();
        const QRect row = current.isValid() ? visualRect(current) : QRect();
        // The menu opens just under the current row, or near the top left corner when there is
        // none.
        const QPoint at = row.isValid() ? QPoint(row.left() + 8, row.bottom()) : QPoint(8, 8);
        Q_EMIT popupRequested(viewport()->mapToGlobal(at));
        event->accept();
        return;
    }
    // The base class moves the highlight, and the selection model's signal updates the state
    // during that call. Comparing before and after therefore emits keyed() only for a key that
    // really changed the row, typed searches included.
    const int before = m_state ? m_state->current() : -1;
    QListView::keyPressEvent(event);
    if (m_state && m_state->current() != before && m_state->current() >= 0)
        Q_EMIT keyed();
}

void KarvenListBox::keyboardSearch(const QString& search)
{
    if (!model() || search.isEmpty())
        return;
    const int rows = model()->rowCount();
    if (rows == 0)
        return;
    // Letters typed in quick succession make one text, as in Qt's own lists.
    if (m_lastTyped.isValid() && m_lastTyped.elapsed() < QApplication::keyboardInputInterval())
        m_typed += search;
    else
        m_typed = search;
    m_lastTyped.start();
    // The same letter again and again steps through the entries that begin with it.
    QString wanted = m_typed;
    bool stepOn = wanted.size() == 1;
    // "ss" becomes "s" and steps on, while "se" stays a two-letter prefix.
    if (wanted.size() > 1 && wanted.count(wanted.front()) == wanted.size()) {
        wanted = wanted.left(1);
        stepOn = true;
    }
    const auto matches = [&wanted](QString text) {
        if (text.startsWith(wanted, Qt::CaseInsensitive))
            return true;
        // A section is found by its name: its "[" is no letter the user types.
        return text.startsWith(u'[') &&
               QStringView(text).mid(1).startsWith(wanted, Qt::CaseInsensitive);
    };
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    // A single letter starts after the current row, so repeating it moves on; a longer text starts
    // at the current row, which stays while it still matches. With no current row both start at 0.
    const int first = stepOn ? current + 1 : qMax(current, 0);
    for (int step = 0; step < rows; ++step) {
        // Wraps past the end: with 5 rows and row 4 current, a single letter tries 0, 1, 2, 3 and
        // lastly 4 itself. Without a match the highlight stays put.
        const int row = (first + step) % rows;
        const QModelIndex index = model()->index(row, 0);
        if (matches(index.data(Qt::DisplayRole).toString())) {
            setCurrentIndex(index);
            return;
        }
    }
}

void KarvenListBox::setIntegralHeight(bool on)
{
    m_integralHeight = on;
    applyIntegralHeight();
}

void KarvenListBox::applyIntegralHeight()
{
    const int available = height() - 2 * frameWidth();
    // The remainder becomes a bottom margin so that no row is cut: 205 pixels with rows of 20
    // leave 5 spare under ten whole rows. It is taken from the widget's height, not the
    // viewport's, so the margin does not feed back into its own calculation.
    const int spare = m_integralHeight ? available % rowHeight() : 0;
    // Changing the margins resizes the viewport and can lead back here through resizeEvent(); an
    // unchanged margin ends that.
    if (viewportMargins().bottom() != spare)
        setViewportMargins(0, 0, 0, spare);
}

void KarvenListBox::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    applyIntegralHeight();
}

void KarvenListBox::setHorizontalExtent(int pixels)
{
    m_extent = pixels;
    // Always on while there is an extent: the list view lays out its scroll bars from its own
    // contents width before updateGeometries() widens the range, so "as needed" never shows it.
    setHorizontalScrollBarPolicy(pixels > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    updateGeometries();
}

void KarvenListBox::updateGeometries()
{
    // The base class sets the range from its own contents, so the extent must be applied after it,
    // each time. An extent of 500 in a viewport 300 wide gives a range of 0 to 200; one that fits
    // gives 0.
    QListView::updateGeometries();
    if (m_extent > 0) {
        horizontalScrollBar()->setRange(0, qMax(0, m_extent - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
    } else {
        horizontalScrollBar()->setRange(0, 0);
    }
}

} // namespace karven
