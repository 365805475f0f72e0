/*
 * Lists the change log lines of the active file in a window of its own and applies a line again
 * from a popup menu. The two restore entries go through run(), which lets the main window execute
 * the command when there is one and then copies the viewer's state into the controls with
 * refresh(). Activating the window runs the viewer's activation command, except after a modal box
 * or popup had taken the activation.
 */
#include "logfrm.h"

#include "listbox.h"
#include "sdimain.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace karven {

// The window has no Qt parent, so mainWindow does not delete it. The commands are kept by
// reference and must outlive the window.
TfrmLOG::TfrmLOG(KarvenCommands& commands, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint),
      m_commands(commands), m_viewer(commands.logViewer), m_main(mainWindow)
{
    setObjectName(QStringLiteral("frmLOG"));
    setProperty("helpContext", 1018);
    ListBox1 = new KarvenListBox(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setListState(&m_viewer.lines);
    ListBox1->setRowHeight(20);
    ListBox1->setIntegralHeight(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListBox1);

    // The tool panel's buttons exist but are never shown; the popup carries their commands.
    for (const char* name : {"RestoreBtn", "CloseBtn"}) {
        auto* hidden = new QToolButton(this);
        hidden->setObjectName(QString::fromLatin1(name));
        hidden->hide();
    }

    PopupMenu1 = new QMenu(this);
    AddUpdate1 = PopupMenu1->addAction(QStringLiteral("Add / Update"));
    Delete1 = PopupMenu1->addAction(QStringLiteral("Delete"));
    PopupMenu1->addSeparator();
    Hidelog1 = PopupMenu1->addAction(QStringLiteral("Hide log"));
    HorizScroll1 = PopupMenu1->addAction(QStringLiteral("Horiz Scroll"));
    HorizScroll1->setStatusTip(QStringLiteral("Horizontal Scrollbar ON/OFF"));
    HorizScroll1->setCheckable(true);
    AddUpdate1->setEnabled(false);
    Delete1->setEnabled(false);
    auto restore = [this] { run([this] { m_viewer.restore(); }); };
    connect(AddUpdate1, &QAction::triggered, this, restore);
    connect(Delete1, &QAction::triggered, this, restore);
    connect(Hidelog1, &QAction::triggered, this, &QWidget::hide);
    // The signal arrives after the check mark has flipped. The extent is worked out at that moment
    // from the window's width: 720 pixels give 1440, and unchecking passes 0.
    connect(HorizScroll1, &QAction::triggered, this,
            [this] { ListBox1->setHorizontalExtent(HorizScroll1->isChecked() ? 2 * width() : 0); });
    connect(ListBox1, &KarvenListBox::released, this, [this](MouseButton b, QPoint at) {
        if (b == MouseButton::Right)
            openPopup(at);
    });

    // The title names the active file, which the main window's commands change.
    if (auto* main = qobject_cast<TKarven*>(mainWindow))
        connect(main, &TKarven::refreshed, this, [this] { setWindowTitle(m_viewer.title()); });
    m_viewer.created();
    resize(720, 360);
    centreOnScreen(this);
    refresh();
}

void TfrmLOG::run(const std::function<void()>& command)
{
    auto* main = qobject_cast<TKarven*>(m_main);
    if (main)
        main->run(command); // the main window shows what the command changed there
    else
        command();
    refresh();
    // The request is cleared as it is served; left set, it would hide the window again after the
    // next command.
    if (m_viewer.hideRequested) {
        m_viewer.hideRequested = false;
        hide();
    }
}

void TfrmLOG::refresh()
{
    setWindowTitle(m_viewer.title());
    ListBox1->setEnabled(m_viewer.listEnabled);
    // The hint is split at its first bar: "Log|Lines of the file" gives the status tip "Lines of
    // the file" and the tooltip "Log". Without a bar the status tip is empty.
    ListBox1->setStatusTip(m_viewer.listHint.section(u'|', 1));
    const bool hints = m_commands.state.hintsOn;
    ListBox1->setToolTip(hints ? m_viewer.listHint.section(u'|', 0, 0) : QString());
    AddUpdate1->setEnabled(m_viewer.addUpdateEnabled);
    Delete1->setEnabled(m_viewer.deleteEnabled);
    if (!m_viewer.lines.isEmpty() && m_main)
        setFont(m_main->font());
}

void TfrmLOG::showLog()
{
    show();
    raise();
    activateWindow();
}

void TfrmLOG::activate()
{
    run([this] { m_viewer.activated(); });
}

void TfrmLOG::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_main)
        setFont(m_main->font());
}

bool TfrmLOG::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        // Our own prompts take the activation for a moment; coming back from them is not a
        // new activation of the viewer.
        m_deactivatedByModal = QApplication::activeModalWidget() != nullptr ||
                               QApplication::activePopupWidget() != nullptr;
        break;
    case QEvent::WindowActivate:
        if (!m_deactivatedByModal)
            activate();
        // The flag counts for one activation only, so the next plain switch back to the window
        // runs activate() again.
        m_deactivatedByModal = false;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TfrmLOG::openPopup(QPoint globalPos)
{
    // This comes before refresh(), which copies the enabled flags into the menu entries, so the
    // menu opens with the flags as they are now.
    m_viewer.popupOpening();
    refresh();
    PopupMenu1->popup(globalPos);
}

} // namespace karven
