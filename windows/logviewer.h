#pragma once

#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QToolButton;

namespace karven {

class KarvenCommands;
class KarvenListBox;
class LogViewerCommands;
class MainWindow;

// The log viewer's controls; the design names are the objectNames.
struct LogViewerControls
{
    KarvenListBox* lineList = nullptr;    // ListBox1
    QMenu* popup = nullptr;               // PopupMenu1
    QAction* addUpdate = nullptr;         // AddUpdate1: re-applies a "-" or "*" line
    QAction* undoAddition = nullptr;      // Delete1: takes back what a "+" line added
    QAction* hide = nullptr;              // Hidelog1
    QAction* horizScroll = nullptr;       // HorizScroll1
    QToolButton* restoreButton = nullptr; // RestoreBtn, hidden
    QToolButton* closeButton = nullptr;   // CloseBtn, hidden
};

// The log viewer: the active file's lines of the change log; a line can be applied to the
// file again from the popup menu. Modeless; closing it only hides it. It follows the main
// window: its title, its font, and the main window shows what a restore changed.
class LogViewer : public QWidget
{
    Q_OBJECT

public:
    LogViewer(KarvenCommands& commands, MainWindow& mainWindow);

    // What the tool button, the Windows menu and the "Show Log" popups do.
    void showLog();
    // Shows the commands' state: title, list, hint, enabling.
    void refresh();

    const LogViewerControls& controls() const { return m_controls; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void run(const std::function<void()>& command);
    void activate();
    void openPopup(QPoint globalPos);

    KarvenCommands& m_commands;
    LogViewerCommands& m_viewer;
    MainWindow& m_main;
    LogViewerControls m_controls;
    bool m_listOnActivation = false;
};

} // namespace karven
