#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace karven {

class KarvenCommands;
class SecondaryWindowLink;
class MainWindow;

// The search window's controls; the design names are the objectNames.
struct StepSearchControls
{
    QLineEdit* scanString = nullptr;    // Scanstr
    QCheckBox* caseSensitive = nullptr; // CheckBox1
    QPushButton* search = nullptr;      // BitBtn1: from the top
    QPushButton* next = nullptr;        // OKBtn: the default button
    QPushButton* cancel = nullptr;      // CancelBtn: Escape
};

// The step search window: steps from hit to hit in the main window's section or parameter
// list, whichever the latest entry point chose for every open search window. Modeless and
// always on top; freed when it closes, which only "&Cancel" (or Escape) does.
class StepSearchWindow : public QDialog
{
    Q_OBJECT

public:
    StepSearchWindow(MainWindow& main, const QString& caption);

    const StepSearchControls& controls() const { return m_controls; }

    void searchClicked();
    void nextClicked();
    void cancelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    MainWindow& m_main;
    KarvenCommands& m_commands;
    StepSearchControls m_controls;
    SecondaryWindowLink* m_link;
};

} // namespace karven
