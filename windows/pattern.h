#pragma once

#include <QDialog>

class QPushButton;

namespace karven {

class TKarven;

// The pattern chooser's buttons; the design names are the objectNames.
struct PatternControls
{
    QPushButton* forSection = nullptr;   // Button1: focused at start
    QPushButton* forParameter = nullptr; // Button2
    QPushButton* entireFile = nullptr;   // Button3
    QPushButton* cancel = nullptr;       // Button4
};

// Asks what to search in the active file: each button runs the main window's menu command
// of that search, then the chooser closes. Modeless; freed when it closes.
class TfrmPattern : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPattern(TKarven& main);

    const PatternControls& controls() const { return m_controls; }

private:
    PatternControls m_controls;
};

} // namespace karven
