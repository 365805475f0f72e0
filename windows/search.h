#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace karven {

class KarvenCommands;
class SecondaryWindowLink;
class TKarven;

// The search window's controls; the design names are the objectNames.
struct SearchControls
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
class TfrmSearch : public QDialog
{
    Q_OBJECT

public:
    TfrmSearch(TKarven& main, const QString& caption);

    const SearchControls& controls() const { return m_controls; }

    void searchClicked();
    void nextClicked();
    void cancelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    TKarven& m_main;
    KarvenCommands& m_commands;
    SearchControls m_controls;
    SecondaryWindowLink* m_link;
};

} // namespace karven
