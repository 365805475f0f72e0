/*
 * Runs the dialog that picks files in a folder and searches them for a text, with its state held
 * by a MultiFileSearch object. A user action becomes a call on that object wrapped in run(), which
 * passes it through the main window and then lets refresh() copy the resulting state into the
 * widgets. List and combo rows serve directly as indexes into the search object's own lists. While
 * m_searching is set, a second search is refused and closing only cancels through m_progress.
 */
#include "multifilesearchwindow.h"

#include "commands/files/filecommands.h"
#include "commands/karvencommands.h"
#include "commands/search/multifilesearch.h"
#include "commands/search/searchcommands.h"
#include "windows/designname.h"
#include "windows/keyboard.h"
#include "windows/mainwindow.h"
#include "windows/screenplacement.h"
#include "windows/secondarywindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace karven {

using namespace Qt::Literals::StringLiterals;

MultiFileSearchWindow::MultiFileSearchWindow(MainWindow& main, QtProgress::Clock clock)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_main(main), m_progress(std::move(clock))
{
    MultiFileSearchControls& c = m_controls;
    setObjectName(u"frmFileString"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Search for String in File(s)"));
    setProperty("helpContext", 1059);

    c.prompt = named(new QLabel(tr("Enter search string"), this), u"Label2"_s);
    c.text = named(new QLineEdit(this), u"Edit1"_s);
    c.files = named(new QListWidget(this), u"FileListBox1"_s);
    c.files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    c.filter = named(new QComboBox(this), u"FilterComboBox1"_s);
    // Rows keep the order of filters(), because chooseFilter() takes a row number and refresh()
    // selects filter() as a row.
    for (const MultiFileSearch::Filter& f : MultiFileSearch::filters())
        c.filter->addItem(f.description);
    c.folder = named(new QLabel(this), u"Label1"_s);
    // A long path is cut at the window's edge rather than widening it.
    c.folder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    c.folders = named(new QListWidget(this), u"DirectoryListBox1"_s);
    c.places = named(new QComboBox(this), u"DriveComboBox1"_s);
    c.search = named(new QPushButton(tr("&Search"), this), u"btnSearch"_s);
    c.search->setDefault(true);
    c.cancel = named(new QPushButton(tr("&Cancel"), this), u"btnCancel"_s);
    // Push buttons in a dialog are auto-default, so Enter would press Cancel while it has the
    // focus; with that off, Search stays the default.
    c.cancel->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(c.prompt, 0, 0);
    layout->addWidget(c.folder, 0, 1);
    layout->addWidget(c.text, 1, 0);
    layout->addWidget(c.files, 2, 0);
    layout->addWidget(c.folders, 1, 1, 2, 1);
    layout->addWidget(c.filter, 3, 0);
    layout->addWidget(c.places, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(c.search);
    buttons->addWidget(c.cancel);
    layout->addLayout(buttons, 4, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    // Needed before the event filters, resizeEvent() and refresh() can run, as they use m_search.
    // m_progress is declared ahead of m_search, so it is destroyed after it.
    m_search = main.commands().searches.makeMultiFileSearch(m_progress, startPlaces());
    for (const StartPlace& place : m_search->places())
        c.places->addItem(place.label);

    connect(c.search, &QPushButton::clicked, this, &MultiFileSearchWindow::searchClicked);
    connect(c.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(c.folders, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The row is read before run(), whose refresh() may clear the list and delete the item.
        const int row = m_controls.folders->row(item);
        run([this, row] { m_search->openFolder(row); });
    });
    // activated fires for the user's choice only, so setCurrentIndex() in refresh() does not start
    // another command.
    connect(c.places, &QComboBox::activated, this,
            [this](int index) { run([this, index] { m_search->choosePlace(index); }); });
    connect(c.filter, &QComboBox::activated, this,
            [this](int index) { run([this, index] { m_search->chooseFilter(index); }); });
    c.text->installEventFilter(this);
    // An item view receives mouse events on its viewport, while key events go to the widget
    // itself, as with the three below.
    c.files->viewport()->installEventFilter(this);
    for (QWidget* list : {static_cast<QWidget*>(c.folders), static_cast<QWidget*>(c.places),
                          static_cast<QWidget*>(c.filter)})
        list->installEventFilter(this);
    // The program ending stops a search too.
    connect(&main, &MainWindow::closing, this, [this] { m_progress.cancel(); });

    m_link = new SecondaryWindowLink(this, main);
    m_link->addHint(c.files, tr("Select file(s)"));
    m_link->addHint(c.search, tr("Search in selected files"));
    m_link->addHint(c.cancel, tr("Cancel the operation"));
    refresh();
    resize(560, 400);
    centreOnScreen(this);
    // Starting in the text box would raise the FocusIn that eventFilter() takes as its cue for
    // enableSearch().
    c.files->setFocus();
}

// Defined here because deleting through the unique_ptr needs the complete MultiFileSearch, which
// the header only forward-declares.
MultiFileSearchWindow::~MultiFileSearchWindow() = default;

void MultiFileSearchWindow::run(const std::function<void()>& command)
{
    m_main.run(command, this);
    refresh();
}

// Rebuilds the lists only when their content differs. A mouse release in the file list also leads
// here, and an unconditional clear() would drop the selection just made.
void MultiFileSearchWindow::refresh()
{
    MultiFileSearchControls& c = m_controls;
    showFolder();
    if (c.places->currentIndex() != m_search->place())
        c.places->setCurrentIndex(m_search->place());
    c.filter->setCurrentIndex(m_search->filter());
    // The count alone misses a move between two folders with, say, 3 entries each, so the path the
    // list was filled for is kept in its "folder" property and compared too.
    if (c.folders->count() != m_search->folders().size() ||
        c.folders->property("folder").toString() != m_search->folder()) {
        c.folders->clear();
        c.folders->addItems(m_search->folders());
        c.folders->setProperty("folder", m_search->folder());
    }
    QStringList shown;
    for (int i = 0; i < c.files->count(); ++i)
        shown.append(c.files->item(i)->text());
    if (shown != m_search->files()) {
        c.files->clear();
        c.files->addItems(m_search->files());
    }
    c.search->setEnabled(m_search->searchEnabled() && !m_searching);
}

// Cuts the path to the label's present width, but to no less than 40 pixels: a width of 10 still
// gives 40. The tooltip keeps the whole path.
void MultiFileSearchWindow::showFolder()
{
    // The end of a long path says most: the start gives way.
    QLabel* label = m_controls.folder;
    label->setText(label->fontMetrics().elidedText(m_search->folder(), Qt::ElideLeft,
                                                   qMax(label->width(), 40)));
    label->setToolTip(m_search->folder());
}

// The path was cut for the previous width, so it is cut again from the full folder name.
void MultiFileSearchWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    showFolder();
}

void MultiFileSearchWindow::searchClicked()
{
    if (m_searching)
        return;
    QList<int> rows;
    for (const QListWidgetItem* item : m_controls.files->selectedItems())
        rows.append(m_controls.files->row(item));
    const QString text = m_controls.text->text();
    // Stays set for the whole of run(), so a click, reject() or close event arriving meanwhile
    // sees the search. The refresh() that follows disables the button before the work begins.
    m_searching = true;
    refresh();
    // The lambda borrows the local text and rows, and the request flags are read straight
    // afterwards, so the command has to finish inside run().
    run([&] { m_search->search(text, rows); });
    m_searching = false;
    if (m_search->showResultsRequested())
        m_main.showResultList();
    // Comes last because WA_DeleteOnClose frees the window once it closes; nothing after it may
    // touch members.
    if (m_search->closeRequested())
        QDialog::reject();
}

// Escape and the Cancel button arrive here. During a search the window must stay, since
// searchClicked() is still working with its members.
void MultiFileSearchWindow::reject()
{
    // Closing during the search stops it; the window closes when it has.
    if (m_searching) {
        m_progress.cancel();
        return;
    }
    QDialog::reject();
}

void MultiFileSearchWindow::closeEvent(QCloseEvent* event)
{
    if (m_searching) {
        m_progress.cancel();
        // An accepted close would hide the window and, with WA_DeleteOnClose, free it in
        // mid-search.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Returning true swallows an event, which is done for Enter alone; the cues for enabling the
// search are passed on, so the widgets still handle them.
bool MultiFileSearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Enter in the folder list or a drop-down list opens its entry; it never reaches the
    // default button, which would search and close the window.
    if (type == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event))) {
        const MultiFileSearchControls& c = m_controls;
        if (watched == c.folders) {
            // With no current row this is -1: nothing opens, but the key is still swallowed.
            const int row = c.folders->currentRow();
            if (row >= 0)
                run([this, row] { m_search->openFolder(row); });
            return true;
        }
        if (watched == c.places) {
            const int index = c.places->currentIndex();
            run([this, index] { m_search->choosePlace(index); });
            return true;
        }
        if (watched == c.filter) {
            const int index = c.filter->currentIndex();
            run([this, index] { m_search->chooseFilter(index); });
            return true;
        }
    }
    if ((watched == m_controls.text && type == QEvent::FocusIn) ||
        (watched == m_controls.files->viewport() && type == QEvent::MouseButtonRelease)) {
        m_search->enableSearch();
        refresh();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace karven
