/*
 * Lists the files a search found and opens the chosen one through the main window. The rows live
 * in the commands' ResultList, whose lines state is handed to the list widget, so only the caption
 * is copied here. Double click, Enter and the popup menu each hide the window before the open
 * command runs. The window is not deleted on close, so showList() can bring it back with its list.
 */
#include "resultlistwindow.h"

#include "commands/karvencommands.h"
#include "commands/search/searchcommands.h"
#include "windows/designname.h"
#include "windows/listbox.h"
#include "windows/mainwindow.h"
#include "windows/screenplacement.h"
#include "windows/secondarywindow.h"

#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace karven {

using namespace Qt::Literals::StringLiterals;

ResultListWindow::ResultListWindow(MainWindow& main)
    : QWidget(&main, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint),
      m_main(main), m_commands(main.commands())
{
    ResultListControls& c = m_controls;
    setObjectName(u"frmFileList"_s);
    setProperty("helpContext", 1050);
    ResultList& results = m_commands.searches.results;

    c.list = named(new KarvenListBox(this), u"ListofFiles"_s);
    c.list->setAccessibleName(tr("Files containing the search string"));
    // The list gets the shared state itself, not a copy, so setCurrent() in eventFilter() and the
    // open commands work on the same lines.
    c.list->setListState(&results.lines);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(c.list);

    c.popup = named(new QMenu(this), u"PopupMenu1"_s);
    c.openFile = named(c.popup->addAction(tr("Open File")), u"OpenFile1"_s);
    c.openFile->setStatusTip(tr("Open selected file"));
    c.hide = named(c.popup->addAction(tr("Hide")), u"Hide1"_s);
    c.hide->setStatusTip(tr("Hide form"));
    c.horizScroll = named(c.popup->addAction(tr("Horiz Scroll")), u"HorizScroll1"_s);
    c.horizScroll->setStatusTip(tr("Horizontal Scrollbar ON/OFF"));
    c.horizScroll->setCheckable(true);

    connect(c.openFile, &QAction::triggered, this, &ResultListWindow::openFileClicked);
    connect(c.hide, &QAction::triggered, this, &QWidget::hide);
    connect(c.horizScroll, &QAction::triggered, this, &ResultListWindow::toggleHorizScroll);
    connect(c.list, &KarvenListBox::released, this, [this](MouseButton b, QPoint at) {
        if (b == MouseButton::Right)
            openPopup(at);
    });
    connect(c.list, &KarvenListBox::popupRequested, this, &ResultListWindow::openPopup);
    // Enter opens the highlighted file, as a double click does.
    connect(c.list, &QAbstractItemView::activated, this, [this] {
        hide();
        m_main.run([this] { m_commands.searches.results.openFileClearingHeader(); }, this);
    });
    c.list->viewport()->installEventFilter(this);
    // A search replaces the list and its caption through the main window's commands.
    connect(&main, &MainWindow::refreshed, this, &ResultListWindow::refresh);

    m_link = new SecondaryWindowLink(this, main);
    m_link->addHint(c.list, tr("Double click to Open File"));
    resize(480, 300);
    centreOnScreen(this);
    refresh();
}

void ResultListWindow::refresh()
{
    setWindowTitle(m_commands.searches.results.caption);
}

// show() does nothing for a window already visible behind others, hence raise() and
// activateWindow().
void ResultListWindow::showList()
{
    refresh();
    show();
    raise();
    activateWindow();
}

// The menu's way of opening; it calls openFile(), whereas Enter and double click call
// openFileClearingHeader().
void ResultListWindow::openFileClicked()
{
    hide();
    m_main.run([this] { m_commands.searches.results.openFile(); }, this);
}

// Without files the menu shrinks to Hide and Horiz Scroll. popup() returns at once, so the
// actions' triggered signals do the work.
void ResultListWindow::openPopup(QPoint globalPos)
{
    const bool files = m_commands.searches.results.hasFiles();
    m_controls.openFile->setEnabled(files);
    m_controls.openFile->setVisible(files);
    m_controls.popup->popup(globalPos);
}

// Checked, the extent is twice the window's width at that moment, 960 for the initial 480;
// unchecked, it is 0.
void ResultListWindow::toggleHorizScroll()
{
    // The action has already flipped its own check mark.
    m_controls.list->setHorizontalExtent(m_controls.horizScroll->isChecked() ? 2 * width() : 0);
}

// Swallowing the double click keeps it from the view, which could otherwise emit activated() and
// run the open command a second time.
bool ResultListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_controls.list->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QModelIndex index =
            m_controls.list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // A double click below the last row gives an invalid index, so the current line stays as
        // it was.
        if (index.isValid())
            m_commands.searches.results.lines.setCurrent(index.row());
        hide();
        m_main.run([this] { m_commands.searches.results.openFileClearingHeader(); }, this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace karven
