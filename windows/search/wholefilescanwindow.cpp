/*
 * Shows a long scan while it runs and lets the user stop it. A search call starts the scan object,
 * which walks the file inside that call and reports back through the ScanView methods; these copy
 * its lamps, gauges and totals into the controls and add lines to the memo. Between entries the
 * walk lets events run, so clicks, keys and close requests can re-enter the window while the
 * search is still on the stack. For that reason a close during a walk is only noted and cancels
 * the progress, and the dialog really closes once the search call has returned.
 */
#include "wholefilescanwindow.h"

#include "commands/karvencommands.h"
#include "commands/printing/printcommands.h"
#include "commands/search/searchcommands.h"
#include "windows/designname.h"
#include "windows/fittedsize.h"
#include "windows/mainwindow.h"
#include "windows/screenplacement.h"
#include "windows/secondarywindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace karven {

using namespace Qt::Literals::StringLiterals;

namespace {

const int HelpWholeFileScan = 1030;

GaugeBar* gauge(QWidget* parent, const QString& name, const QColor& bar)
{
    return named(new GaugeBar(bar, parent), name);
}

} // namespace

GaugeBar::GaugeBar(const QColor& bar, QWidget* parent) : QWidget(parent), m_bar(bar)
{
    // The bar stretches with the window in width, while its height stays at the size hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize GaugeBar::sizeHint() const
{
    // The height follows the font with 8 pixels to spare: a font 16 pixels high gives a gauge of
    // 24.
    return QSize(100, fontMetrics().height() + 8);
}

void GaugeBar::setValue(int percent)
{
    // Values outside the range are clamped before the comparison, so 130 on a gauge already at 100
    // changes nothing and causes no repaint.
    percent = qBound(0, percent, 100);
    if (percent == m_value)
        return;
    m_value = percent;
    update();
}

void GaugeBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Leaves one pixel for the frame on each side and multiplies before dividing, since integer
    // division first would give 0 for every value below 100. A width of 202 at 25 percent gives
    // 200 * 25 / 100 = 50 pixels.
    const QRect filled(1, 1, (width() - 2) * m_value / 100, height() - 2);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.fillRect(filled, m_bar);
    painter.setPen(palette().color(QPalette::Mid));
    // With a one-pixel pen, drawRect reaches one pixel beyond the rectangle's width and height, so
    // it is shrunk to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The figure reads white over the bar and black beside it.
    const QString text = QString::number(m_value) + u'%';
    const QRegion bar(filled);
    for (const auto& [clip, colour] :
         {std::pair{bar, QColor(Qt::white)}, std::pair{QRegion(rect()) - bar, QColor(Qt::black)}}) {
        // The same text is drawn twice at the same place, each time clipped to one region, so a
        // digit that straddles the end of the bar changes colour in the middle.
        painter.setClipRegion(clip);
        painter.setPen(colour);
        painter.drawText(rect(), Qt::AlignCenter, text);
    }
}

LampShape::LampShape(QWidget* parent) : QWidget(parent)
{
    setFixedSize(25, 25);
}

QColor LampShape::colour() const
{
    switch (m_lamp) {
    case Lamp::Red:
        return QColor(255, 0, 0);
    case Lamp::Lime:
        return QColor(0, 255, 0);
    // This lamp has no colour of its own and takes the palette's button colour below, so it
    // follows the current theme.
    case Lamp::ButtonFace:
        break;
    }
    return palette().color(QPalette::Button);
}

void LampShape::setLamp(Lamp lamp)
{
    if (lamp == m_lamp)
        return;
    m_lamp = lamp;
    update();
}

void LampShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colour());
    // The inset of one pixel leaves a circle 23 pixels across in the 25-pixel widget, so the
    // outline is not cut off at the edges.
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}

WholeFileScanWindow::WholeFileScanWindow(MainWindow& main, const QString& caption,
                                         QtProgress::Clock clock)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_main(main),
      m_commands(main.commands()), m_progress(std::move(clock))
{
    WholeFileScanControls& c = m_controls;
    setObjectName(u"frmSearchal"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setProperty("helpContext", HelpWholeFileScan);

    c.upperPanel = named(new QWidget(this), u"Panel4"_s);
    c.scanString = named(new QLineEdit(c.upperPanel), u"Scanstr"_s);
    c.search = named(new QPushButton(tr("&Search"), c.upperPanel), u"BitBtn1"_s);
    c.cancel = named(new QPushButton(tr("&Cancel"), c.upperPanel), u"CancelBtn"_s);
    // Enter belongs to the string field, which starts a run itself.
    c.search->setAutoDefault(false);
    c.cancel->setAutoDefault(false);
    c.light = named(new LampShape(c.upperPanel), u"Light"_s);
    c.lightb = named(new LampShape(c.upperPanel), u"Lightb"_s);

    c.totals = named(new QGroupBox(tr("Match Totals"), c.upperPanel), u"GroupBox1"_s);
    c.sectionTotal = named(new QLabel(c.totals), u"Label2"_s);
    c.parameterTotal = named(new QLabel(c.totals), u"Label3"_s);
    auto* totalsLayout = new QVBoxLayout(c.totals);
    totalsLayout->addWidget(c.sectionTotal);
    totalsLayout->addWidget(c.parameterTotal);

    c.options = named(new QGroupBox(tr("Search Options"), c.upperPanel), u"GroupBox2"_s);
    c.caseSensitive = named(new QCheckBox(tr("C&ase Sensitive"), c.options), u"CheckBox1"_s);
    c.checkInvalid = named(new QCheckBox(tr("Check &Invalid"), c.options), u"CheckBox2"_s);
    auto* optionsLayout = new QVBoxLayout(c.options);
    optionsLayout->addWidget(c.caseSensitive);
    optionsLayout->addWidget(c.checkInvalid);

    auto* lamps = new QVBoxLayout;
    lamps->addWidget(c.light, 0, Qt::AlignHCenter);
    lamps->addWidget(c.lightb, 0, Qt::AlignHCenter);
    auto* upper = new QGridLayout(c.upperPanel);
    upper->addWidget(c.scanString, 0, 0, 1, 3);
    upper->addLayout(lamps, 0, 3, 2, 1);
    upper->addWidget(c.search, 1, 0);
    upper->addWidget(c.cancel, 1, 1);
    upper->addWidget(c.totals, 2, 0, 1, 2);
    upper->addWidget(c.options, 2, 2, 1, 2);
    upper->setColumnStretch(2, 1);

    c.memoPanel = named(new QWidget(this), u"pnmlMemo"_s);
    c.memo = named(new QPlainTextEdit(c.memoPanel), u"Memo1"_s);
    c.memo->setReadOnly(true);
    c.memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    c.memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Makes the memo emit a signal for a context menu request instead of opening its standard
    // menu.
    c.memo->setContextMenuPolicy(Qt::CustomContextMenu);
    c.sectionGauge = gauge(c.memoPanel, u"Gauge2"_s, QColor(0, 0, 255));
    c.parameterGauge = gauge(c.memoPanel, u"Gauge1"_s, QColor(0, 255, 255));
    auto* lower = new QVBoxLayout(c.memoPanel);
    lower->setContentsMargins(0, 0, 0, 0);
    lower->addWidget(c.memo, 1);
    lower->addWidget(c.sectionGauge);
    lower->addWidget(c.parameterGauge);

    c.popup = named(new QMenu(this), u"PopupMenu1"_s);
    c.copy = named(c.popup->addAction(tr("Copy to CLipBoard")), u"CopytoCLipBoard1"_s);
    c.copy->setEnabled(false);
    c.print = named(c.popup->addAction(tr("Print Information")), u"PrintInformation1"_s);
    c.print->setStatusTip(tr("Print the contents of this memo"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(c.upperPanel);
    layout->addWidget(c.memoPanel, 1);

    connect(c.search, &QPushButton::clicked, this, &WholeFileScanWindow::searchClicked);
    connect(c.cancel, &QPushButton::clicked, this, &WholeFileScanWindow::cancelClicked);
    connect(c.scanString, &QLineEdit::returnPressed, this, &WholeFileScanWindow::searchClicked);
    c.search->installEventFilter(this);
    connect(c.memo, &QWidget::customContextMenuRequested, this,
            &WholeFileScanWindow::popupMemoMenu);
    connect(c.copy, &QAction::triggered, c.memo, &QPlainTextEdit::copy);
    connect(c.print, &QAction::triggered, this, &WholeFileScanWindow::printMemo);

    m_link = new SecondaryWindowLink(this, main);
    m_link->addHint(c.sectionGauge, tr("Sections Processed|Percentage of Sections processed"));
    m_link->addHint(c.parameterGauge,
                    tr("Parameter Progress|Percentage of parameters per section processed"));

    // The main window shows the walk whenever the windows repaint.
    m_progress.setBeforeKeepAlive([this] { m_main.refresh(); });
    // The program ending stops a walk too.
    connect(&main, &MainWindow::closing, this, [this] { m_progress.cancel(); });
    // The scan reports to this window as its ScanView. That base is private, so the conversion is
    // possible only inside the class. It is created after the controls because its callbacks write
    // to them.
    m_scan = m_commands.searches.makeWholeFileScan(m_progress, *this);

    keepFitted(this, QSize(520, 480));
    centreOnScreen(this);
    c.scanString->setFocus();
}

// Members are destroyed in reverse order of declaration, so the scan goes before the progress
// object it was made with.
WholeFileScanWindow::~WholeFileScanWindow() = default;

void WholeFileScanWindow::searchClicked()
{
    // Disabling the button below does not stop Enter in the string field, which also leads here.
    // This check keeps such a press during a walk from starting a second one inside the first.
    if (m_scan->isRunning())
        return;
    // Takes over the main window's present font and hint setting before the run.
    m_link->follow();
    const QString typed = m_controls.scanString->text();
    const bool caseSensitive = m_controls.caseSensitive->isChecked();
    const bool checkInvalid = m_controls.checkInvalid->isChecked();
    m_controls.search->setEnabled(false);
    // The lists show the walk when the windows repaint, not at every entry.
    m_main.deferListSelections(true);
    // The whole walk happens inside this call, with events handled along the way. The options were
    // read beforehand, so changing a check box during the walk does not affect it.
    m_main.run([&] { m_scan->search(typed, caseSensitive, checkInvalid); }, this);
    m_main.deferListSelections(false);
    m_controls.search->setEnabled(true);
    // Set when a close was asked for during the walk. The walk has ended by now, so reject finds
    // nothing running and closes the dialog.
    if (m_closeAfterWalk)
        reject();
}

void WholeFileScanWindow::cancelClicked()
{
    reject();
}

// Closing at once would free the window and its scan while the search is still using them further
// up the stack. The request is therefore remembered, and searchClicked carries it out.
void WholeFileScanWindow::stopWalkThenClose()
{
    // The walk stops before its next entry; the window closes when it has.
    m_closeAfterWalk = true;
    m_progress.cancel();
}

// Can run twice for one request. Cancel in mid-walk reaches the running branch, which sets the
// flag and returns; when the walk has ended, searchClicked calls this again and the base class
// closes the dialog.
void WholeFileScanWindow::reject()
{
    // The scan is told of the cancel whether or not it is running; whether the dialog may close is
    // decided by the check after it.
    m_main.run([this] { m_scan->cancel(); }, this);
    if (m_scan->isRunning()) {
        stopWalkThenClose();
        return;
    }
    QDialog::reject();
}

void WholeFileScanWindow::closeEvent(QCloseEvent* event)
{
    if (m_scan->isRunning()) {
        stopWalkThenClose();
        // An accepted close event would let the window close, and with it be deleted, in the
        // middle of the walk.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool WholeFileScanWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the Search button is watched, and only F3 is taken; other keys go on to the base class.
    if (watched == m_controls.search && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        searchClicked();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Both lamps are passed on each time, which costs little because a lamp whose colour is unchanged
// skips its repaint.
void WholeFileScanWindow::showLamps()
{
    m_controls.light->setLamp(m_scan->window().light);
    m_controls.lightb->setLamp(m_scan->window().lightb);
}

void WholeFileScanWindow::showGauges()
{
    // The scan owns these figures, and the gauges hold a clamped copy for painting.
    const ScanWindowState& w = m_scan->window();
    m_controls.sectionGauge->setValue(w.sectionGauge);
    m_controls.parameterGauge->setValue(w.parameterGauge);
}

void WholeFileScanWindow::showTotals()
{
    m_controls.sectionTotal->setText(m_scan->window().sectionTotal);
    m_controls.parameterTotal->setText(m_scan->window().parameterTotal);
}

void WholeFileScanWindow::memoCleared()
{
    m_controls.memo->clear();
}

void WholeFileScanWindow::memoLineAdded(const QString& line)
{
    // Adds the line as a new paragraph, leaving the text already in the memo as it is.
    m_controls.memo->appendPlainText(line);
}

void WholeFileScanWindow::letEventsRun()
{
    // The point where user input gets in during a walk. Handlers reached from here may call
    // searchClicked, reject or closeEvent, which is why all three ask whether the scan is running.
    m_progress.letEventsRun();
}

void WholeFileScanWindow::popupMemoMenu(QPoint pos)
{
    // The selection is checked each time the menu opens, so the Copy entry needs no tracking of
    // selection changes in between.
    m_controls.copy->setEnabled(m_controls.memo->textCursor().hasSelection());
    // Opens the menu without waiting for a choice; the actions arrive later through their own
    // signals.
    m_controls.popup->popup(m_controls.memo->mapToGlobal(pos));
}

void WholeFileScanWindow::printMemo()
{
    const QString text = m_controls.memo->toPlainText();
    // Splitting an empty string would give a list with one empty line, so an empty memo is passed
    // as an empty list instead. A memo holding two lines gives two entries.
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(u'\n');
    m_main.run([&] { m_commands.print.printStrings(lines); }, this);
}

} // namespace karven
