#pragma once

#include <QWidget>

class QAction;
class QMenu;

namespace karven {

class KarvenCommands;
class KarvenListBox;
class SecondaryWindowLink;
class MainWindow;

// The result window's controls; the design names are the objectNames.
struct ResultListControls
{
    KarvenListBox* list = nullptr;  // ListofFiles
    QMenu* popup = nullptr;         // PopupMenu1
    QAction* openFile = nullptr;    // OpenFile1
    QAction* hide = nullptr;        // Hide1
    QAction* horizScroll = nullptr; // HorizScroll1
};

// The files the latest multi-file search found, one of which can be opened as the active
// file. Lives for the whole session; closing it only hides it.
class ResultListWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ResultListWindow(MainWindow& main);

    const ResultListControls& controls() const { return m_controls; }

    // Shows the list of the latest search (the main window's entries).
    void showList();
    // Caption and list as the result list holds them.
    void refresh();

    void openFileClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openPopup(QPoint globalPos);
    void toggleHorizScroll();

    MainWindow& m_main;
    KarvenCommands& m_commands;
    ResultListControls m_controls;
    SecondaryWindowLink* m_link;
};

} // namespace karven
