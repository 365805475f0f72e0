#pragma once

#include "commands/karvencommands.h"

#include <QWidget>

class QAction;
class QMenu;

namespace karven {

class KarvenListBox;

// The log viewer: the active file's lines of the change log; a line can be applied to the
// file again from the popup menu. Modeless; closing it only hides it.
class TfrmLOG : public QWidget
{
    Q_OBJECT

public:
    TfrmLOG(KarvenCommands& commands, QWidget* mainWindow);

    // What the tool button, the Windows menu and the "Show Log" popups do.
    void showLog();
    // Shows the commands' state: title, list, hint, enabling.
    void refresh();

    KarvenListBox* ListBox1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* AddUpdate1 = nullptr;
    QAction* Delete1 = nullptr;
    QAction* Hidelog1 = nullptr;
    QAction* HorizScroll1 = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void run(const std::function<void()>& command);
    void activate();
    void openPopup(QPoint globalPos);

    KarvenCommands& m_commands;
    LogViewerCommands& m_viewer;
    QWidget* m_main;
    bool m_deactivatedByModal = false;
};

} // namespace karven
