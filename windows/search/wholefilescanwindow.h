#pragma once

#include "commands/search/wholefilescan.h"
#include "windows/qtprogress.h"

#include <QDialog>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace karven {

class KarvenCommands;
class SecondaryWindowLink;
class MainWindow;

// A round lamp of one colour.
class LampShape : public QWidget
{
    Q_OBJECT

public:
    explicit LampShape(QWidget* parent = nullptr);

    Lamp lamp() const { return m_lamp; }
    // Paints when the windows next repaint, if the colour changed.
    void setLamp(Lamp lamp);
    QColor colour() const;

    QSize sizeHint() const override { return QSize(25, 25); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Lamp m_lamp = Lamp::ButtonFace;
};

// A gauge: a bar of one colour over a percentage from 0 to 100, with the figure in its middle.
class GaugeBar : public QWidget
{
    Q_OBJECT

public:
    GaugeBar(const QColor& bar, QWidget* parent = nullptr);

    int value() const { return m_value; }
    // Paints when the windows next repaint: the walk sets it for every entry.
    void setValue(int percent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_bar;
    int m_value = 0;
};

// The scan window's controls; the design names are the objectNames.
struct WholeFileScanControls
{
    QWidget* upperPanel = nullptr;      // Panel4
    QLineEdit* scanString = nullptr;    // Scanstr
    QPushButton* search = nullptr;      // BitBtn1
    QPushButton* cancel = nullptr;      // CancelBtn: Escape
    LampShape* light = nullptr;         // Light: the upper lamp
    LampShape* lightb = nullptr;        // Lightb: the lower lamp
    QGroupBox* totals = nullptr;        // GroupBox1
    QLabel* sectionTotal = nullptr;     // Label2
    QLabel* parameterTotal = nullptr;   // Label3
    QGroupBox* options = nullptr;       // GroupBox2
    QCheckBox* caseSensitive = nullptr; // CheckBox1
    QCheckBox* checkInvalid = nullptr;  // CheckBox2
    QWidget* memoPanel = nullptr;       // pnmlMemo
    QPlainTextEdit* memo = nullptr;     // Memo1
    GaugeBar* sectionGauge = nullptr;   // Gauge2
    GaugeBar* parameterGauge = nullptr; // Gauge1
    QMenu* popup = nullptr;             // PopupMenu1
    QAction* copy = nullptr;            // CopytoCLipBoard1
    QAction* print = nullptr;           // PrintInformation1
};

// The whole-file scan window: a visible walk through every section and parameter of the
// active file in the main window, with the matching entries in its memo and a statistics
// box at the end. Modeless; freed when it closes. Closed during a walk, it stops the walk
// before the walk's next entry and closes then.
class WholeFileScanWindow : public QDialog, private ScanView
{
    Q_OBJECT

public:
    // clock: the progress seam's milliseconds; tests pass their own.
    WholeFileScanWindow(MainWindow& main, const QString& caption, QtProgress::Clock clock = {});
    ~WholeFileScanWindow() override;

    const WholeFileScanControls& controls() const { return m_controls; }
    WholeFileScan& scan() { return *m_scan; }
    QtProgress& progress() { return m_progress; }

    void searchClicked();
    void cancelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void showLamps() override;
    void showGauges() override;
    void showTotals() override;
    void memoCleared() override;
    void memoLineAdded(const QString& line) override;
    void letEventsRun() override;

    void stopWalkThenClose();
    void popupMemoMenu(QPoint pos);
    void printMemo();

    MainWindow& m_main;
    KarvenCommands& m_commands;
    WholeFileScanControls m_controls;
    SecondaryWindowLink* m_link;
    QtProgress m_progress;
    std::unique_ptr<WholeFileScan> m_scan;
    bool m_closeAfterWalk = false;
};

} // namespace karven
