/*
 * Puts a dialog over a single-file scan object, which keeps the state of the search while the
 * window only passes on input and shows the result. Button clicks and text changes go through one
 * helper that hands the command to the main window and then refreshes the label and buttons from
 * the scan. Opening a file has one more step: the scan is asked afterwards whether the window
 * should close.
 */
#include "singlefilescanwindow.h"

#include "commands/karvencommands.h"
#include "commands/search/searchcommands.h"
#include "commands/search/singlefilescan.h"
#include "windows/designname.h"
#include "windows/mainwindow.h"
#include "windows/screenplacement.h"
#include "windows/secondarywindow.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace karven {

using namespace Qt::Literals::StringLiterals;

SingleFileScanWindow::SingleFileScanWindow(MainWindow& main)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowStaysOnTopHint),
      m_main(main), m_scan(main.commands().searches.makeSingleFileScan())
{
    SingleFileScanControls& c = m_controls;
    setObjectName(u"frmFileScan"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("File Search Specification"));
    setProperty("helpContext", 1062);

    c.label = named(new QLabel(this), u"Label2"_s);
    // A long path wraps instead of widening the window.
    c.label->setWordWrap(true);
    c.text = named(new QLineEdit(this), u"Edit1"_s);
    c.file = named(new QPushButton(tr("&File"), this), u"FileFindbtn"_s);
    c.search = named(new QPushButton(tr("&Search"), this), u"Searchbtn"_s);
    c.open = named(new QPushButton(tr("&Open..."), this), u"Openbtn"_s);
    c.cancel = named(new QPushButton(tr("&Cancel"), this), u"CancelBtn"_s);
    for (QPushButton* b : {c.file, c.open, c.cancel})
        b->setAutoDefault(false);
    c.search->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(c.label, 0, 0, 1, 4);
    layout->addWidget(c.text, 1, 0, 1, 4);
    layout->addWidget(c.file, 2, 0);
    layout->addWidget(c.search, 2, 1);
    layout->addWidget(c.open, 2, 2);
    layout->addWidget(c.cancel, 2, 3);

    connect(c.file, &QPushButton::clicked, this, &SingleFileScanWindow::fileClicked);
    connect(c.search, &QPushButton::clicked, this, &SingleFileScanWindow::searchClicked);
    connect(c.open, &QPushButton::clicked, this, &SingleFileScanWindow::openClicked);
    connect(c.cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A changed text makes the earlier result stale, so the scan is told to require a new search,
    // and the refresh that follows updates Search and Open. The signal also fires when code sets
    // the text, not only on typing.
    connect(c.text, &QLineEdit::textChanged, this,
            [this] { run([this] { m_scan->requireNewSearch(); }); });
    c.text->installEventFilter(this);

    m_link = new SecondaryWindowLink(this, main);
    m_link->addHint(c.text, tr("Enter a string and/or click Open"));
    // Fills the label before sizeHint is read below, so the starting height allows for its text.
    refresh();
    resize(480, sizeHint().height());
    setMinimumWidth(480);
    centreOnScreen(this);
    c.text->setFocus();
}

// Defined here because the header only forward-declares SingleFileScan, and unique_ptr needs the
// complete type to delete it.
SingleFileScanWindow::~SingleFileScanWindow() = default;

// The window is shown first so that it is already on screen when the file choice begins.
void SingleFileScanWindow::start()
{
    show();
    fileClicked();
}

void SingleFileScanWindow::run(const std::function<void()>& command)
{
    m_main.run(command, this);
    // Refreshes after every command, whatever it did, so no caller has to update the controls
    // itself.
    refresh();
}

void SingleFileScanWindow::refresh()
{
    m_controls.label->setText(m_scan->label());
    m_controls.search->setEnabled(m_scan->searchEnabled());
    m_controls.open->setEnabled(m_scan->openEnabled());
}

void SingleFileScanWindow::fileClicked()
{
    run([this] { m_scan->chooseFile(); });
}

void SingleFileScanWindow::searchClicked()
{
    const QString text = m_controls.text->text();
    // The text is captured by reference, which relies on the command finishing before this method
    // returns.
    run([this, &text] { m_scan->search(text); });
}

void SingleFileScanWindow::openClicked()
{
    run([this] { m_scan->open(); });
    // Asked only after the command has run. Closing frees the window through deferred deletion, so
    // the object still exists while this method returns.
    if (m_scan->closeRequested())
        close();
}

bool SingleFileScanWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Return is the key of the main block and Enter that of the keypad, so both are tested.
    // Returning true swallows the key; otherwise the default button could react to the same press
    // and search twice.
    if (watched == m_controls.text && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter searches even while "&Search" is disabled (before a file is picked).
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            searchClicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace karven
