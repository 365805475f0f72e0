#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace karven {

class SecondaryWindowLink;
class SingleFileScan;
class TKarven;

// The single-file scan window's controls; the design names are the objectNames.
struct FileScanControls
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
class TfrmFileScan : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmFileScan(TKarven& main);
    ~TfrmFileScan() override;

    const FileScanControls& controls() const { return m_controls; }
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

    TKarven& m_main;
    FileScanControls m_controls;
    SecondaryWindowLink* m_link;
    std::unique_ptr<SingleFileScan> m_scan;
};

} // namespace karven
