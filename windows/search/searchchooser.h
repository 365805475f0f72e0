#pragma once

#include <QDialog>

class QPushButton;

namespace karven {

class MainWindow;

// The pattern chooser's buttons; the design names are the objectNames.
struct SearchChooserControls
{
    QPushButton* forSection = nullptr;   // Button1: focused at start
    QPushButton* forParameter = nullptr; // Button2
    QPushButton* entireFile = nullptr;   // Button3
    QPushButton* cancel = nullptr;       // Button4
};

// Asks what to search in the active file: each button runs the main window's menu command
// of that search, then the chooser closes. Modeless; freed when it closes.
class SearchChooser : public QDialog
{
    Q_OBJECT

public:
    explicit SearchChooser(MainWindow& main);

    const SearchChooserControls& controls() const { return m_controls; }

private:
    SearchChooserControls m_controls;
};

} // namespace karven
