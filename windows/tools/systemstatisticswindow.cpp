/*
 * Shows system figures in one view and four kinds of listing in another, stacked so that one is
 * visible at a time. A timer calls tick() once a second, which samples the figures and rewrites
 * them and the clock. A list button that goes down brings up the listing and fills it; going up,
 * it brings the figures back. The buttons are known by their index from 0 to 3, which ties
 * ListButtons, m_controls.listButtons and the cases of listingLines() together, so their order has
 * to agree.
 */
#include "systemstatisticswindow.h"

#include "commands/karvencommands.h"
#include "commands/printing/printcommands.h"
#include "core/clock.h"
#include "windows/designname.h"
#include "windows/fittedsize.h"
#include "windows/mainwindow.h"
#include "windows/screenplacement.h"
#include "windows/secondarywindow.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QStackedLayout>
#include <QSysInfo>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtGui/qguiapplication_platform.h>
#include <dlfcn.h>

namespace karven {

using namespace Qt::Literals::StringLiterals;

namespace {

// The texts are translated where they are shown.
struct ListButton
{
    QString name;
    const char* text;
    const char* hint;
};

// QT_TRANSLATE_NOOP only marks a text for the translators. The context given here has to be that
// of the class, because its tr() looks the text up there when the button and the hint are made.
const ListButton ListButtons[] = {
    {u"SpeedButton1"_s, QT_TRANSLATE_NOOP("karven::SystemStatisticsWindow", "Fonts"),
     QT_TRANSLATE_NOOP("karven::SystemStatisticsWindow", "List Fonts")},
    {u"SpeedButton2"_s, QT_TRANSLATE_NOOP("karven::SystemStatisticsWindow", "Printers"),
     QT_TRANSLATE_NOOP("karven::SystemStatisticsWindow", "List Printers")},
    {u"SpeedButton3"_s, QT_TRANSLATE_NOOP("karven::SystemStatisticsWindow", "Environment"),
     QT_TRANSLATE_NOOP("karven::SystemStatisticsWindow", "List Environment")},
    {u"SpeedButton4"_s, QT_TRANSLATE_NOOP("karven::SystemStatisticsWindow", "Facts"),
     QT_TRANSLATE_NOOP("karven::SystemStatisticsWindow", "Additional Facts")},
};

} // namespace

// The families are read at the first call and kept, so a font installed while the program runs
// does not show up. The reference stays valid until the program ends.
const QStringList& fontFamilies()
{
    static const QStringList families = QFontDatabase::families();
    return families;
}

QStringList printerLines()
{
    QStringList lines;
    for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters()) {
        // A printer without a location is described by its make and model instead.
        const QString where =
            printer.location().isEmpty() ? printer.makeAndModel() : printer.location();
        lines.append(printerLine(printer.printerName(), where));
    }
    return lines;
}

// Asks the X server for the screen saver's delay in seconds. The result is 0 where it cannot be
// asked, and X itself uses 0 for a saver that is off, so a caller cannot tell the two apart.
int screenSaverSeconds()
{
#if QT_CONFIG(xcb)
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The interface is null when the program does not run on X11, for instance under Wayland.
    if (!x11 || !x11->display())
        return 0;
    // Looked up at run time, so the program needs no X11 headers to build and still runs where
    // the library is missing.
    static void* library = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    // The handle is static and so is a failed result: a missing library is not looked for again in
    // this run.
    if (!library)
        return 0;
    using GetScreenSaver = int (*)(Display*, int*, int*, int*, int*);
    // dlsym() returns an untyped address, so the type in the cast has to match the C function: the
    // display, then four int results.
    const auto getScreenSaver =
        reinterpret_cast<GetScreenSaver>(::dlsym(library, "XGetScreenSaver"));
    if (!getScreenSaver)
        return 0;
    int timeout = 0, interval = 0, blanking = 0, exposures = 0;
    getScreenSaver(x11->display(), &timeout, &interval, &blanking, &exposures);
    // A timeout of 600 is returned as it is, a negative one as 0.
    return qMax(0, timeout);
#else
    return 0;
#endif
}

// The environment is read once, while the members are set up; the Environment button shows that
// copy each time.
SystemStatisticsWindow::SystemStatisticsWindow(KarvenCommands& commands, MainWindow& mainWindow)
    : QWidget(&mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_commands(commands), m_main(mainWindow), m_environment(environmentLines())
{
    setObjectName(u"frmSysInfo"_s);
    setWindowTitle(tr("KARVEN System Statistics"));
    setProperty("helpContext", 1020);
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's font before the layout, which measures texts in it.
    m_link = new SecondaryWindowLink(this, mainWindow, {.hintsFromSettingsBox = true});
    buildLayout();
    m_controls.kernelVersion->setText(kernelVersionLine(QSysInfo::kernelVersion()));
    m_controls.toolkitVersion->setText(toolkitVersionLine(QString::fromLatin1(qVersion())));
    addHints();
    keepFitted(this, QSize(557, 224));
    centreOnScreen(this);

    m_controls.timer = named(new QTimer(this), u"Timer1"_s);
    // The hint on the idle processor speaks of the last second, so the interval and that text
    // belong together.
    m_controls.timer->setInterval(1000);
    connect(m_controls.timer, &QTimer::timeout, this, &SystemStatisticsWindow::tick);
    // Started last, when the controls tick() writes to exist. Nothing calls tick() before the
    // first timeout, so the figures and the clock stay empty for about a second.
    m_controls.timer->start();
}

void SystemStatisticsWindow::buildLayout()
{
    SystemStatisticsControls& c = m_controls;
    auto* bar = named(new QWidget(this), u"SpeedPanel"_s);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(4, 4, 4, 4);
    // At most one down, and a down button goes up when clicked again: Qt's exclusive group
    // cannot raise its last button, so the group is kept exclusive by hand.
    for (int n = 0; n < 4; ++n) {
        auto* button = named(new QToolButton(bar), ListButtons[n].name);
        button->setText(tr(ListButtons[n].text));
        button->setCheckable(true);
        // clicked, not toggled: raising the other buttons with setChecked() in listButtonClicked()
        // must not call it again.
        connect(button, &QToolButton::clicked, this,
                [this, n](bool down) { listButtonClicked(n, down); });
        barRow->addWidget(button);
        c.listButtons[size_t(n)] = button;
    }
    barRow->addStretch(1);

    c.statistics = named(new QWidget(this), u"Panel1"_s);
    // Takes its parent from m_controls.statistics, which therefore has to be set before the first
    // call. The fields show figures only, so they are read-only and Tab passes them by.
    auto box = [this](const QString& name) {
        auto* field = named(new QLineEdit(m_controls.statistics), name);
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        field->setAlignment(Qt::AlignRight);
        return field;
    };
    c.freeHandles = box(u"Edit1"_s);
    c.availableMemory = box(u"Edit2"_s);
    c.idleProcessor = box(u"Edit3"_s);
    c.freeMem = box(u"Edit4"_s);
    c.maxBlock = box(u"Edit5"_s);
    c.kernelVersion = named(new QLabel(c.statistics), u"Label6"_s);
    c.toolkitVersion = named(new QLabel(c.statistics), u"Label7"_s);
    c.clock = named(new QLabel(c.statistics), u"Label9"_s);

    // Columns 0 to 2 hold the figures: captions in row 0, their fields in row 1, the two memory
    // lines in rows 2 and 3. Column 3 runs beside all of them with the versions on top and the
    // clock at the bottom.
    auto* grid = new QGridLayout(c.statistics);
    // The captions do not say what is measured: the fields under them show file handles, memory
    // and processor time, as their hints explain.
    const std::pair<QString, QLineEdit*> percentages[] = {
        {tr("GDI"), c.freeHandles}, {tr("SYS"), c.availableMemory}, {tr("USR"), c.idleProcessor}};
    int column = 0;
    for (const auto& [caption, field] : percentages) {
        grid->addWidget(new QLabel(caption, c.statistics), 0, column, Qt::AlignHCenter);
        grid->addWidget(field, 1, column);
        ++column;
    }
    grid->addWidget(new QLabel(tr("FreeMem (kb)"), c.statistics), 2, 0, 1, 2);
    grid->addWidget(c.freeMem, 2, 2);
    grid->addWidget(new QLabel(tr("MaxBlock (kb)"), c.statistics), 3, 0, 1, 2);
    grid->addWidget(c.maxBlock, 3, 2);
    auto* facts = new QVBoxLayout;
    facts->addWidget(c.kernelVersion);
    facts->addWidget(c.toolkitVersion);
    facts->addStretch(1);
    facts->addWidget(c.clock);
    grid->addLayout(facts, 0, 3, 5, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(3, 200);
    grid->setRowStretch(4, 1);

    c.listing = named(new QPlainTextEdit(this), u"Memo1"_s);
    c.listing->setReadOnly(true);
    // One entry stays one line; long ones, such as environment values, are reached with the scroll
    // bar.
    c.listing->setLineWrapMode(QPlainTextEdit::NoWrap);
    c.listing->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.listing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.listing->setEnabled(false);
    // Replaces the text field's own menu with the popup that holds Print.
    c.listing->setContextMenuPolicy(Qt::CustomContextMenu);
    c.listingPopup = named(new QMenu(this), u"PopupMenu1"_s);
    c.print = named(c.listingPopup->addAction(tr("Print")), u"Print1"_s);
    c.print->setStatusTip(tr("Print the listing"));
    connect(c.print, &QAction::triggered, this, [this] {
        const QString text = m_controls.listing->toPlainText();
        // Splitting an empty text would give one empty line, so an empty listing is passed on as
        // an empty list.
        const QStringList lines = text.isEmpty() ? QStringList() : text.split(u'\n');
        // lines is a local captured by reference, so printing must be done with it when run()
        // returns.
        m_main.run([this, &lines] { m_commands.print.printStrings(lines); }, this);
    });
    connect(c.listing, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        m_controls.listingPopup->popup(m_controls.listing->mapToGlobal(at));
    });

    auto* views = new QWidget(this);
    m_views = new QStackedLayout(views);
    // The first widget added is the current one, so the window opens on the statistics.
    m_views->addWidget(c.statistics);
    m_views->addWidget(c.listing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(views, 1);
}

// Keeps at most one button down and shows the view that goes with it. With Fonts down, a click on
// Printers arrives here as down: Fonts is raised and the listing refilled. A second click on
// Printers arrives as up, and the statistics return.
void SystemStatisticsWindow::listButtonClicked(int button, bool down)
{
    SystemStatisticsControls& c = m_controls;
    if (!down) {
        // The listing keeps its lines behind the statistics.
        c.listing->setEnabled(false);
        c.statistics->setEnabled(true);
        m_views->setCurrentWidget(c.statistics);
        return;
    }
    for (int n = 0; n < 4; ++n) {
        if (n != button)
            c.listButtons[size_t(n)]->setChecked(false);
    }
    c.listing->clear();
    c.listing->setEnabled(true);
    m_views->setCurrentWidget(c.listing);
    c.listing->setPlainText(listingLines(button).join(u'\n'));
}

// Printers and facts are gathered anew at each press, while fonts and environment repeat their
// first reading. The default case serves button 3.
QStringList SystemStatisticsWindow::listingLines(int button) const
{
    switch (button) {
    case 0:
        return fontFamilies();
    case 1:
        return printerLines();
    case 2:
        return m_environment;
    default:
        return additionalFactsLines(readAdditionalFacts(m_commands.appPaths, screenSaverSeconds()));
    }
}

void SystemStatisticsWindow::tick()
{
    SystemStatisticsControls& c = m_controls;
    const StatisticsTexts figures = m_statistics.sample();
    c.freeHandles->setText(figures.freeHandles);
    c.availableMemory->setText(figures.availableMemory);
    c.idleProcessor->setText(figures.idleProcessor);
    c.freeMem->setText(figures.freeMemKb);
    c.maxBlock->setText(figures.maxBlockKb);
    // Has to follow the setText() calls, as it measures the new texts.
    fitFigures();
    // The separators of date and time come from the system's locale, whatever language the
    // program's texts are in.
    const QLocale locale = QLocale::system();
    c.clock->setText(statisticsClockText(
        m_commands.appClock.now(), formatSeparator(locale.dateFormat(QLocale::ShortFormat), u'/'),
        formatSeparator(locale.timeFormat(QLocale::ShortFormat), u':')));
}

// maxBlock is the last of the five figure fields to be created, so once it is set fitFigures()
// finds them all.
void SystemStatisticsWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The main window's font comes before the controls.
    if (event->type() == QEvent::FontChange && m_controls.maxBlock)
        fitFigures();
}

// Sets each field's least width from its present text, so it can also shrink again. Five digits of
// 8 pixels each, with one more for room, take 48, and the field gets 64.
void SystemStatisticsWindow::fitFigures()
{
    const SystemStatisticsControls& c = m_controls;
    for (QLineEdit* field :
         {c.freeHandles, c.availableMemory, c.idleProcessor, c.freeMem, c.maxBlock}) {
        // The field's frame and inner margins, and room for the widest digit.
        const int text = field->fontMetrics().horizontalAdvance(field->text() + u'0');
        field->setMinimumWidth(text + 16);
    }
}

void SystemStatisticsWindow::addHints()
{
    for (int n = 0; n < 4; ++n)
        m_link->addHint(m_controls.listButtons[size_t(n)], tr(ListButtons[n].hint));
    // By the formula in this hint, 256 open files under a limit of 1024 leave 0.75 free.
    m_link->addHint(
        m_controls.freeHandles,
        tr("Free file handles|Free file handles of the program: 1 - open files / their limit"));
    m_link->addHint(m_controls.availableMemory,
                    tr("Available memory|Available memory: MemAvailable / MemTotal"));
    m_link->addHint(m_controls.idleProcessor,
                    tr("Idle processor|Idle processor time over the last second"));
}

} // namespace karven
