#pragma once

#include <QWidget>

class QAction;
class QMenu;

namespace karven {

class KarvenCommands;
class KarvenListBox;
class SecondaryWindowLink;
class TKarven;

// The result window's controls; the design names are the objectNames.
struct FileListControls
{
    KarvenListBox* list = nullptr;  // ListofFiles
    QMenu* popup = nullptr;         // PopupMenu1
    QAction* openFile = nullptr;    // OpenFile1
    QAction* hide = nullptr;        // Hide1
    QAction* horizScroll = nullptr; // HorizScroll1
};

// The files the latest multi-file search found, one of which can be opened as the active
// file. Lives for the whole session; closing it only hides it.
class TfrmFileList : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmFileList(TKarven& main);

    const FileListControls& controls() const { return m_controls; }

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

    TKarven& m_main;
    KarvenCommands& m_commands;
    FileListControls m_controls;
    SecondaryWindowLink* m_link;
};

} // namespace karven
