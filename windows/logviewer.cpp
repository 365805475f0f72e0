#include "logviewer.h"

#include "commands/changelog/logviewercommands.h"
#include "commands/karvencommands.h"
#include "designname.h"
#include "hints.h"
#include "icons.h"
#include "listbox.h"
#include "mainwindow.h"
#include "screenplacement.h"

#include <QEvent>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace karven {

using namespace Qt::Literals::StringLiterals;

LogViewer::LogViewer(KarvenCommands& commands, MainWindow& mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint),
      m_commands(commands), m_viewer(commands.logViewer), m_main(mainWindow)
{
    LogViewerControls& c = m_controls;
    setObjectName(u"frmLOG"_s);
    setProperty("helpContext", 1018);
    c.lineList = named(new KarvenListBox(this), u"ListBox1"_s);
    c.lineList->setAccessibleName(tr("Change log lines of the active file"));
    c.lineList->setListState(&m_viewer.lines);
    c.lineList->setRowHeight(20);
    c.lineList->setIntegralHeight(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(c.lineList);

    // The tool panel's buttons exist but are never shown; the popup carries their commands.
    c.restoreButton = named(new QToolButton(this), u"RestoreBtn"_s);
    c.restoreButton->setIcon(themeIcon(u"document-revert"_s));
    c.restoreButton->hide();
    c.closeButton = named(new QToolButton(this), u"CloseBtn"_s);
    c.closeButton->setIcon(themeIcon(u"window-close"_s));
    c.closeButton->hide();

    c.popup = named(new QMenu(this), u"PopupMenu1"_s);
    auto entry = [&c](const QString& icon, const QString& caption, const QString& name) {
        return named(c.popup->addAction(themeIcon(icon), caption), name);
    };
    c.addUpdate = entry(u"document-revert"_s, tr("Add / Update"), u"AddUpdate1"_s);
    c.undoAddition = entry(u"edit-delete"_s, tr("Delete"), u"Delete1"_s);
    c.popup->addSeparator();
    c.hide = entry(u"window-close"_s, tr("Hide log"), u"Hidelog1"_s);
    c.horizScroll = entry(u"go-next"_s, tr("Horiz Scroll"), u"HorizScroll1"_s);
    c.horizScroll->setStatusTip(tr("Horizontal Scrollbar ON/OFF"));
    c.horizScroll->setCheckable(true);
    c.horizScroll->setIconVisibleInMenu(false); // its check mark shows the state
    c.addUpdate->setEnabled(false);
    c.undoAddition->setEnabled(false);
    auto restore = [this] { run([this] { m_viewer.restore(); }); };
    connect(c.addUpdate, &QAction::triggered, this, restore);
    connect(c.undoAddition, &QAction::triggered, this, restore);
    connect(c.hide, &QAction::triggered, this, &QWidget::hide);
    connect(c.horizScroll, &QAction::triggered, this, [this] {
        m_controls.lineList->setHorizontalExtent(m_controls.horizScroll->isChecked() ? 2 * width()
                                                                                     : 0);
    });
    connect(c.lineList, &KarvenListBox::released, this, [this](MouseButton b, QPoint at) {
        if (b == MouseButton::Right)
            openPopup(at);
    });
    connect(c.lineList, &KarvenListBox::popupRequested, this, &LogViewer::openPopup);

    // The title names the active file, which the main window's commands change.
    connect(&m_main, &MainWindow::refreshed, this, [this] { setWindowTitle(m_viewer.title()); });
    m_viewer.useDefaultLogIfUnset();
    resize(720, 360);
    centreOnScreen(this);
    refresh();
}

void LogViewer::run(const std::function<void()>& command)
{
    m_main.run(command, this); // the main window shows what the command changed there
    refresh();
    if (m_viewer.hideRequested) {
        m_viewer.hideRequested = false;
        hide();
    }
}

void LogViewer::refresh()
{
    setWindowTitle(m_viewer.title());
    m_controls.lineList->setEnabled(m_viewer.listEnabled);
    setHint(m_controls.lineList, m_viewer.listHint, m_commands.state.view.hintsOn);
    m_controls.addUpdate->setEnabled(m_viewer.addUpdateEnabled);
    m_controls.undoAddition->setEnabled(m_viewer.deleteEnabled);
    if (!m_viewer.lines.isEmpty())
        setFont(m_main.font());
}

void LogViewer::showLog()
{
    // Asked for by the user: the log is listed again (and an empty list said) even when
    // nothing changed. An active window gets no activation to do it.
    const bool wasActive = isVisible() && isActiveWindow();
    m_listOnActivation = true;
    show();
    raise();
    activateWindow();
    if (wasActive)
        activate();
}

void LogViewer::activate()
{
    // Activations come whenever the desktop gives the window back, also after our own boxes,
    // in an order that differs between window managers: only the commands' asking and a
    // change in what the list is made from list again, so that no box can bring itself back.
    if (std::exchange(m_listOnActivation, false) || m_viewer.listingIsStale())
        run([this] { m_viewer.listLines(); });
    else
        refresh();
}

void LogViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setFont(m_main.font());
}

bool LogViewer::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        activate();
    return QWidget::event(event);
}

void LogViewer::openPopup(QPoint globalPos)
{
    m_viewer.enableRestoreEntries();
    refresh();
    m_controls.popup->popup(globalPos);
}

} // namespace karven
