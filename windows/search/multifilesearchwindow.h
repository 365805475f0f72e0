#pragma once

#include "windows/qtprogress.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace karven {

class MultiFileSearch;
class SecondaryWindowLink;
class MainWindow;

// The multi-file search window's controls; the design names are the objectNames.
struct MultiFileSearchControls
{
    QListWidget* folders = nullptr; // DirectoryListBox1
    QComboBox* places = nullptr;    // DriveComboBox1
    QListWidget* files = nullptr;   // FileListBox1: several can be selected
    QComboBox* filter = nullptr;    // FilterComboBox1
    QLabel* folder = nullptr;       // Label1: the directory list's path
    QLabel* prompt = nullptr;       // Label2
    QLineEdit* text = nullptr;      // Edit1
    QPushButton* search = nullptr;  // btnSearch: the default button
    QPushButton* cancel = nullptr;  // btnCancel
};

// "&File String Search": picks files in a folder and searches them all for a text; the files
// that hold it go to the result window. Modeless; freed when it closes, which a search does.
class MultiFileSearchWindow : public QDialog
{
    Q_OBJECT

public:
    // clock: the progress seam's milliseconds; tests pass their own.
    MultiFileSearchWindow(MainWindow& main, QtProgress::Clock clock = {});
    ~MultiFileSearchWindow() override;

    const MultiFileSearchControls& controls() const { return m_controls; }
    MultiFileSearch& search() { return *m_search; }

    void searchClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    void run(const std::function<void()>& command);
    void refresh();
    void showFolder();

    MainWindow& m_main;
    MultiFileSearchControls m_controls;
    SecondaryWindowLink* m_link;
    QtProgress m_progress;
    std::unique_ptr<MultiFileSearch> m_search;
    bool m_searching = false;
};

} // namespace karven
