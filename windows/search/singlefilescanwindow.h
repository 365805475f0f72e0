#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace karven {

class SecondaryWindowLink;
class SingleFileScan;
class MainWindow;

// The single-file scan window's controls; the design names are the objectNames.
struct SingleFileScanControls
{
    QLabel* label = nullptr;       // Label2
    QLineEdit* text = nullptr;     // Edit1
    QPushButton* file = nullptr;   // FileFindbtn
    QPushButton* search = nullptr; // Searchbtn: the default button
    QPushButton* open = nullptr;   // Openbtn
    QPushButton* cancel = nullptr; // CancelBtn
};

// "Open + &Search...": picks a file, tests whether it holds a text, and opens it in the main
// window. Modeless and always on top; freed when it closes.
class SingleFileScanWindow : public QDialog
{
    Q_OBJECT

public:
    explicit SingleFileScanWindow(MainWindow& main);
    ~SingleFileScanWindow() override;

    const SingleFileScanControls& controls() const { return m_controls; }
    SingleFileScan& scan() { return *m_scan; }

    // Shows the window with its file dialog, as the main window's entry does.
    void start();

    void fileClicked();
    void searchClicked();
    void openClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const std::function<void()>& command);
    void refresh();

    MainWindow& m_main;
    SingleFileScanControls m_controls;
    SecondaryWindowLink* m_link;
    std::unique_ptr<SingleFileScan> m_scan;
};

} // namespace karven
