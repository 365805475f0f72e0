/*
 * Shows sections, parameters, a value field and a report in one window and turns mouse, keyboard
 * and drop input into calls on the commands. Most input goes through run(), which executes a
 * command, reports a std::exception it throws and then calls refresh(). That copies the shared
 * state into the controls and rewrites the costly ones only when they differ. The controls must be
 * built before they are wired, and before the first refresh(). A change of the file on disk is not
 * followed while a command runs; it waits until the outermost run() ends.
 */
#include "mainwindow.h"

#include "aboutbox.h"
#include "askingwindow.h"
#include "commands/editing/browsecommands.h"
#include "commands/editing/editcommands.h"
#include "commands/errorreporter.h"
#include "commands/files/filecommands.h"
#include "commands/files/startup.h"
#include "commands/karvencommands.h"
#include "commands/printing/printcommands.h"
#include "commands/prompts/progress.h"
#include "commands/search/searchcommands.h"
#include "commands/view/popuprules.h"
#include "commands/view/viewcommands.h"
#include "core/version.h"
#include "designname.h"
#include "filewatch.h"
#include "helpviewer.h"
#include "hints.h"
#include "keyboard.h"
#include "listbox.h"
#include "qtfont.h"
#include "screenplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <limits>

namespace karven {

using namespace Qt::Literals::StringLiterals;

namespace {

// These numbers are stored in the controls' helpContext property, where helpForFocus() reads them
// back.
const int HelpMain = 1007;
const int HelpRightPanel = 1053;
const int HelpReport = 1056;

} // namespace

// Keeps the dragged line inside the window. With a client width of 640, x = 700 becomes 616 and x
// = 5 becomes 20. The lower bound is applied last, so in a window narrower than 44 pixels the
// result is 20.
int clampDivider(int x, int clientWidth)
{
    return qMax(20, qMin(x, clientWidth - 24));
}

// The order of the steps matters: wireLists() connects controls that buildLayout() creates, and
// the closing refresh() reads controls, actions and the watcher. Both the commands and their state
// are kept by reference and must outlive the window.
MainWindow::MainWindow(KarvenCommands& commands, QWidget* parent)
    : QMainWindow(parent), m_commands(commands), m_state(commands.state)
{
    setObjectName(u"Karven"_s);
    setWindowTitle(tr("Karven V%1").arg(versionText()));
    setProperty("helpContext", HelpMain);
    // Dialogs and boxes owned by the main window take its font.
    setAttribute(Qt::WA_WindowPropagation);
    setAcceptDrops(true);
    QFont designed(u"Arial"_s);
    designed.setPixelSize(17);
    setFont(designed);
    resize(640, 432);
    centreOnScreen(this);

    buildLayout();
    buildActions();
    buildMenus();
    buildToolBar();
    buildPopups();
    wireLists();
    enterPressesFocusedButtons(this);
    // The watcher has to exist before refresh(), which hands it the active file's path through
    // refreshWatch().
    m_watcher = new ActiveFileWatcher(this);
    connect(m_watcher, &ActiveFileWatcher::changed, this, &MainWindow::followFileOnDisk);
    refresh();
}

MainWindow::~MainWindow() = default;

// Stacks tool bar, header, the two panels, bevel, value panel and status bar in one column. Only
// the row of panels has a stretch factor, so it takes the height that is left when the window
// grows.
void MainWindow::buildLayout()
{
    MainControls& c = m_controls;
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    c.toolBar = named(new QWidget(central), u"SpeedPanel"_s);
    c.toolBar->setFixedHeight(38);
    c.toolBar->setProperty("helpContext", HelpMain);
    column->addWidget(c.toolBar);

    c.header = named(new QHeaderView(Qt::Horizontal, central), u"Header1"_s);
    c.header->setProperty("helpContext", HelpMain);
    // The model is a child of the header and is deleted with it; setModel() alone does not take
    // ownership.
    m_headerModel = new QStandardItemModel(0, 0, c.header);
    c.header->setModel(m_headerModel);
    c.header->setStretchLastSection(true);
    c.header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c.header->setSectionsClickable(false);
    // Qt derives the minimum from the font and style, which would stop entry 0 from
    // following a narrow section list.
    c.header->setMinimumSectionSize(0);
    column->addWidget(c.header);

    auto* middle = new QWidget(central);
    auto* row = new QHBoxLayout(middle);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    c.leftPanel = named(new QWidget(middle), u"LeftPanel"_s);
    // The left panel has a fixed width and the right one the only stretch factor in the row, so
    // setting this single width moves the border between them. The divider and the stored settings
    // both work that way.
    c.leftPanel->setFixedWidth(280);
    c.sectionList = named(new KarvenListBox(c.leftPanel), u"ListBox1"_s);
    c.sectionList->setAccessibleName(tr("Sections"));
    c.sectionList->setProperty("helpContext", HelpMain);
    // The header's first entry follows the list's width, however the list came to change.
    c.sectionList->installEventFilter(this);
    auto* leftLayout = new QVBoxLayout(c.leftPanel);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(c.sectionList);
    row->addWidget(c.leftPanel);

    c.divider = named(new QWidget(middle), u"DividerPanel"_s);
    c.divider->setFixedWidth(3);
    c.divider->setCursor(Qt::SplitHCursor);
    // A plain widget has no drag behaviour; eventFilter() turns the divider's mouse events into
    // the dividerPressed(), dividerMoved() and dividerReleased() calls.
    c.divider->installEventFilter(this);
    row->addWidget(c.divider);

    c.rightPanel = named(new QWidget(middle), u"RightPanel"_s);
    c.rightPanel->setProperty("helpContext", HelpRightPanel);
    c.parameterList = named(new KarvenListBox(c.rightPanel), u"ListBox2"_s);
    c.parameterList->setAccessibleName(tr("Parameters"));
    c.parameterList->setProperty("helpContext", HelpMain);
    c.parameterList->installEventFilter(this);
    c.report = named(new QPlainTextEdit(c.rightPanel), u"Memo1"_s);
    c.report->setAccessibleName(tr("File information"));
    c.report->setProperty("helpContext", HelpReport);
    c.report->setLineWrapMode(QPlainTextEdit::NoWrap);
    c.report->setTabChangesFocus(true);
    c.report->setBackgroundRole(QPalette::Button);
    c.report->viewport()->setBackgroundRole(QPalette::Button);
    c.report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With this policy a right click emits customContextMenuRequested instead of opening the
    // editor's built-in menu.
    c.report->setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse events of a scroll area arrive at its viewport, so the double click that closes the
    // report has to be caught there and not on the report itself.
    c.report->viewport()->installEventFilter(this);
    c.report->installEventFilter(this); // its popup key
    // Report and parameter list share the right panel. refresh() shows one and hides the other
    // according to reportVisible.
    c.report->hide();
    auto* rightLayout = new QVBoxLayout(c.rightPanel);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(c.parameterList);
    rightLayout->addWidget(c.report);
    row->addWidget(c.rightPanel, 1);
    column->addWidget(middle, 1);

    // The line shown while the divider is dragged; it floats above the panels.
    c.dragLine = named(new QFrame(central), u"CursorPanel"_s);
    // A frame without a shape paints nothing by itself; the filled background is what makes the
    // line visible.
    c.dragLine->setAutoFillBackground(true);
    // In the text colour of the desktop's palette: black on a light one, light on a dark one.
    c.dragLine->setBackgroundRole(QPalette::WindowText);
    c.dragLine->hide();

    c.bevel = named(new QFrame(central), u"Bevel1"_s);
    c.bevel->setFrameShape(QFrame::HLine);
    c.bevel->setFrameShadow(QFrame::Raised);
    c.bevel->setFixedHeight(2);
    column->addWidget(c.bevel);

    // The value field fills its panel but for 6 pixels on each side.
    c.valuePanel = named(new QWidget(central), u"ValuePanel"_s);
    c.valueField = named(new QLineEdit(c.valuePanel), u"Edit1"_s);
    c.valueField->setAccessibleName(tr("Value"));
    c.valueField->setProperty("helpContext", HelpMain);
    c.valueField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Values of any length: the default limit of 32767 characters cut long values.
    c.valueField->setMaxLength(std::numeric_limits<int>::max());
    c.valueField->installEventFilter(this);
    auto* valueLayout = new QHBoxLayout(c.valuePanel);
    valueLayout->setContentsMargins(6, 6, 6, 6);
    valueLayout->addWidget(c.valueField);
    column->addWidget(c.valuePanel);

    c.statusBar = named(new QWidget(central), u"StatusBar"_s);
    c.statusText = named(new QLabel(c.statusBar), u"StatusLabel"_s);
    c.statusText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A long hint is cut at the window's edge; it never widens the window.
    c.statusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* statusLayout = new QHBoxLayout(c.statusBar);
    statusLayout->setContentsMargins(6, 0, 6, 0);
    statusLayout->addWidget(c.statusText);
    column->addWidget(c.statusBar);

    setCentralWidget(central);
    // The font set in the constructor came before these controls, and changeEvent() passed it
    // over, so the heights are worked out here for the first time.
    fitToFont();
}

// Each designed height is a minimum that a larger font may exceed. The 12 added for the value
// field are its layout's margins of 6 above and below: a field that asks for 50 pixels gets a
// panel of 62, while one that asks for 30 stays at 53.
void MainWindow::fitToFont()
{
    MainControls& c = m_controls;
    c.header->setFixedHeight(qMax(38, c.header->sizeHint().height()));
    c.valuePanel->setFixedHeight(qMax(53, c.valueField->sizeHint().height() + 12));
    c.statusBar->setFixedHeight(qMax(45, c.statusText->sizeHint().height() + 8));
}

// The status label is the last created of the three controls whose size hints fitToFont() reads,
// so testing it alone also covers the header and the value field.
void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The designed font is set before the controls exist.
    if (event->type() == QEvent::FontChange && m_controls.statusText)
        fitToFont();
}

// Connects the lists and fields to the commands. Handlers that may change what is shown go through
// run() and so end in a refresh; those called directly, sectionMoved() and valueEdited(), do not
// cause one.
void MainWindow::wireLists()
{
    BrowseCommands& browse = m_commands.browse;
    KarvenListBox* sections = m_controls.sectionList;
    KarvenListBox* parameters = m_controls.parameterList;
    sections->setListState(&m_state.view.sections);
    parameters->setListState(&m_state.view.parameters);
    connect(sections, &KarvenListBox::pressed, this,
            [this, &browse](MouseButton b) { run([&] { browse.sectionPressed(b); }); });
    connect(sections, &KarvenListBox::moved, this, [&browse](bool) { browse.sectionMoved(); });
    // The release command runs before the popup is opened, so the popup's rules are worked out
    // from the state that the command leaves behind.
    connect(sections, &KarvenListBox::released, this, [this, &browse](MouseButton b, QPoint at) {
        run([&] { browse.sectionReleased(); });
        if (b == MouseButton::Right)
            sectionPopup(at);
    });
    connect(parameters, &KarvenListBox::pressed, this,
            [this, &browse](MouseButton b) { run([&] { browse.parameterPressed(b); }); });
    connect(parameters, &KarvenListBox::moved, this, [this, &browse](bool leftHeld) {
        // Both conditions are needed: without them a mouse merely passing over the list would run
        // a command and a whole refresh at each move.
        if (leftHeld && m_state.view.listMouseDown)
            run([&] { browse.parameterDragged(); });
    });
    connect(parameters, &KarvenListBox::released, this, [this, &browse](MouseButton b, QPoint at) {
        run([&] { browse.parameterReleased(); });
        if (b == MouseButton::Right)
            parameterPopup(at);
    });
    connect(sections, &KarvenListBox::keyed, this,
            [this, &browse] { run([&] { browse.sectionKeyed(); }); });
    connect(parameters, &KarvenListBox::keyed, this,
            [this, &browse] { run([&] { browse.parameterKeyed(); }); });
    connect(sections, &KarvenListBox::popupRequested, this, &MainWindow::sectionPopup);
    connect(parameters, &KarvenListBox::popupRequested, this, &MainWindow::parameterPopup);
    // textEdited is emitted for the user's typing but not for setText(), so the text that
    // refresh() writes into the field does not come back as an edit.
    connect(m_controls.valueField, &QLineEdit::textEdited, this,
            [&browse](const QString& text) { browse.valueEdited(text); });
    connect(m_controls.valueField, &QLineEdit::returnPressed, this,
            [this] { run([this] { m_commands.edit.post(); }); });
    // The report can be edited (the Edit menu cuts and pastes in it); the state follows it,
    // so the next refresh does not put back what was cut.
    connect(m_controls.report, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_controls.report->toPlainText();
        // Splitting an empty text would give a list with one empty line. The empty list is used
        // instead, so that the commands enabled by ReportHasLines are disabled once the report is
        // cleared.
        m_state.view.report = text.isEmpty() ? QStringList() : text.split(u'\n');
        // The lines count as shown already, so the next refresh() skips joining and comparing the
        // whole text. The signal also fires when refresh() itself replaces the text.
        m_shownReport = m_state.view.report;
    });
}

// Visibility and check mark are set from the state each time just before the menu opens, so
// nothing has to update this menu in between. popup() returns at once; the chosen entry arrives
// later through its action.
void MainWindow::sectionPopup(QPoint globalPos)
{
    const SectionPopupRules rules =
        sectionPopupRules(m_state, m_commands.searches.results.hasFiles());
    m_actions.sectionsErase->setVisible(rules.eraseSection);
    m_actions.sectionsSort->setVisible(rules.sortSections);
    m_actions.sectionsStringSearch->setVisible(rules.stringSearch);
    m_actions.sectionsResultList->setVisible(rules.showListOfFiles);
    m_actions.sectionsSort->setChecked(m_state.view.sections.isSorted());
    m_popups.sections->popup(globalPos);
}

// Works as sectionPopup() does, with the parameter list's own rules and sort state.
void MainWindow::parameterPopup(QPoint globalPos)
{
    const ParameterPopupRules rules =
        parameterPopupRules(m_state, m_commands.searches.results.hasFiles());
    m_actions.parametersToggleValue->setVisible(rules.toggleValue);
    m_actions.parametersDelete->setVisible(rules.deleteParameter);
    m_actions.parametersSort->setVisible(rules.sortParameters);
    m_actions.parametersResultList->setVisible(rules.showListOfFiles);
    m_actions.parametersSort->setChecked(m_state.view.parameters.isSorted());
    m_popups.parameters->popup(globalPos);
}

void MainWindow::reportPopup(QPoint pos)
{
    refreshEnabling(); // the report may have been typed into since the last command
    m_popups.report->popup(m_controls.report->mapToGlobal(pos));
}

// The extent is taken from the list's width at the moment of the click: a list 280 pixels wide
// scrolls over 560. Unchecking passes 0, which turns horizontal scrolling off.
void MainWindow::toggleHorizScroll(KarvenListBox* list, QAction* item)
{
    // The action has already flipped its own check mark.
    list->setHorizontalExtent(item->isChecked() ? 2 * list->width() : 0);
}

// Takes one operation for each kind of field, because QLineEdit and QPlainTextEdit share no base
// class with the editing slots. The focus decides which of them runs; with the focus elsewhere
// nothing happens.
void MainWindow::editCommand(void (*lineEditOp)(QLineEdit*), void (*reportOp)(QPlainTextEdit*))
{
    QWidget* focused = QApplication::focusWidget();
    if (focused == m_controls.valueField)
        lineEditOp(m_controls.valueField);
    else if (focused == m_controls.report)
        reportOp(m_controls.report);
}

void MainWindow::chooseFont()
{
    m_commands.view.chooseFont(fromQFont(font()));
}

// Does nothing while no help viewer is set. A null asker stands for the main window.
void MainWindow::showHelp(int context, QWidget* asker)
{
    if (m_help)
        m_help->showContext(context, asker ? asker : this);
}

void MainWindow::helpForFocus()
{
    // A window whose controls are all disabled has no focused control; its own number
    // counts then.
    QWidget* start = QApplication::focusWidget();
    if (!start)
        start = QApplication::activeWindow();
    // The nearest number wins: the parameter list carries 1007 itself, so the 1053 of the right
    // panel around it is not reached. If no widget up to the window has one, the main page is
    // shown.
    for (QWidget* w = start; w; w = w->parentWidget()) {
        if (w->property("helpContext").isValid()) {
            showHelp(w->property("helpContext").toInt(), start);
            return;
        }
    }
    showHelp(HelpMain, start);
}

void MainWindow::showAbout()
{
    if (!m_about)
        return;
    // The font is set at each opening, since it may have changed since the last one.
    m_about->setFont(font());
    m_about->exec();
}

// The stored bounds are read from the state, so they are applied after the startup command has
// run. An exception from start() skips readSettings() but is reported by run(), and the window is
// still set up.
void MainWindow::start(const QStringList& arguments)
{
    run([&] {
        m_commands.startup.start(arguments);
        m_commands.print.readSettings();
    });
    applyWindowSettings();
    refresh();
}

// Each stored value is optional and replaces only its own part of the current geometry. The size
// is set first because centring needs the final one. moveTop() and moveLeft() shift the rectangle,
// whereas setTop() and setLeft() would stretch it. With only one of the two coordinates stored,
// the other stays as it is and nothing is centred.
void MainWindow::applyWindowSettings()
{
    const StoredBounds& stored = m_state.settings.bounds;
    QRect frame = geometry();
    if (stored.height)
        frame.setHeight(*stored.height);
    if (stored.width)
        frame.setWidth(*stored.width);
    if (stored.top)
        frame.moveTop(*stored.top);
    if (stored.left)
        frame.moveLeft(*stored.left);
    // Without a stored place the window stays centred, at the size it now has.
    if (!stored.top && !stored.left)
        frame.moveCenter(screenCentre(this, frame.center()));
    setGeometry(frame);
    if (stored.leftWidth)
        m_controls.leftPanel->setFixedWidth(*stored.leftWidth);
}

// Uses geometry(), which leaves out the window frame, to match the setGeometry() in
// applyWindowSettings(); mixing in the frame's position would shift the window at each start.
WindowBounds MainWindow::bounds() const
{
    const QRect g = geometry();
    return WindowBounds{g.height(), g.width(), g.top(), g.left(), m_controls.leftPanel->width()};
}

// Calls may nest, since a command can open boxes whose events start further commands; m_running
// counts the depth. A std::exception becomes an error report, and the refresh follows in either
// case, so the window also shows what a failed command had changed before it stopped.
void MainWindow::run(const std::function<void()>& command, QWidget* asker)
{
    const AskingWindow asking(asker ? asker : this);
    ++m_running;
    try {
        command();
    } catch (const std::exception& error) {
        m_commands.errors.report(QString::fromLocal8Bit(error.what()));
    }
    --m_running;
    refresh();
    // Only the outermost call takes up a file change that was put off, when no command is left in
    // the middle of its work.
    if (m_running == 0 && m_followPending)
        followFileOnDisk();
}

// Called by the watcher and at each activation of the window, both of which can happen while a
// command waits in a box. Following the file then would change the state under that command, so
// the wish is only noted and run() comes back to it.
void MainWindow::followFileOnDisk()
{
    if (m_running > 0) {
        m_followPending = true;
        return;
    }
    // Cleared before run(), which tests the flag at its end and would otherwise call this method
    // again without end.
    m_followPending = false;
    run([this] { m_commands.files.followFileOnDisk(); });
}

void MainWindow::refreshWatch()
{
    m_watcher->watch(m_state.document.activeFilePath);
}

// Qt sends a status tip when the mouse enters a widget, not when the tip changes under a resting
// mouse. A hovered list whose hint has changed therefore gets its new text written here. The
// remembered hint keeps the same text from being written again over a later status message.
void MainWindow::refreshHoveredHint()
{
    if (!m_hoveredList || m_hoveredList->statusTip() == m_hoveredHint)
        return;
    m_hoveredHint = m_hoveredList->statusTip();
    m_controls.statusText->setText(m_hoveredHint);
}

// Meant for long walks through the lists; each refresh() still brings both views to the latest
// selected row.
void MainWindow::deferListSelections(bool deferred)
{
    m_controls.sectionList->setSelectionDeferred(deferred);
    m_controls.parameterList->setSelectionDeferred(deferred);
}

void MainWindow::refresh()
{
    const ViewState& view = m_state.view;
    // Catches up with the selection even while the lists are deferred, so a refresh in the middle
    // of a long walk shows where it has got to.
    m_controls.sectionList->followSelection();
    m_controls.parameterList->followSelection();
    setWindowTitle(view.caption);
    // The window's font changes only when the setting does; every control that has no font
    // of its own, the value field included, takes it over.
    if (m_state.settings.font != m_appliedFont) {
        // Remembering the setting keeps later refreshes from setting the font again. When the
        // setting becomes empty, the window keeps the font it has.
        m_appliedFont = m_state.settings.font;
        if (m_appliedFont)
            setFont(toQFont(*m_appliedFont, font()));
    }
    refreshHeader();
    // The text is replaced only when it differs, because setText() moves the cursor to the end and
    // drops the undo history, which would disturb someone typing.
    if (m_controls.valueField->text() != view.valueText)
        m_controls.valueField->setText(view.valueText);
    refreshEnabling();
    refreshHints();
    refreshRecentFiles();
    refreshWatch();

    m_controls.toolBar->setVisible(view.toolBarVisible);
    m_controls.statusBar->setVisible(view.statusBarVisible);
    m_controls.sectionList->setIntegralHeight(view.integralHeight);
    m_controls.parameterList->setIntegralHeight(view.integralHeight);

    m_actions.sortSections->setChecked(view.sections.isSorted());
    m_actions.sortParameters->setChecked(view.parameters.isSorted());
    m_actions.saveSettingsOnExit->setChecked(m_state.settings.saveSettingsOnExit);
    m_actions.logErrors->setChecked(m_commands.view.logErrors());
    m_actions.showReport->setChecked(view.reportVisible);
    // Compared with what was shown last, which shares the lines while nothing changed: a
    // refresh runs after every command, and the report may be long.
    if (view.report != m_shownReport) {
        const QString reportText = view.report.join(u'\n');
        const QString shown = m_controls.report->toPlainText();
        if (shown != reportText) {
            // setPlainText() puts the cursor back at the top. Going from "a" to "a" and "b" on two
            // lines counts as growth and moves to the end, while a different text stays at the
            // top. An empty field is a prefix of any text, so a first report also shows its end.
            m_controls.report->setPlainText(reportText);
            // A report that grew shows its new last lines, as a report being written does.
            if (reportText.startsWith(shown))
                m_controls.report->moveCursor(QTextCursor::End);
        }
        m_shownReport = view.report;
    }
    m_controls.report->setVisible(view.reportVisible);
    m_controls.parameterList->setVisible(!view.reportVisible);

    refreshHoveredHint();
    // The text is written only when the state's own text changes, so a hint shown meanwhile
    // survives other refreshes. It comes after the hovered hint, so a new message wins over it.
    if (view.statusText != m_lastStatusText) {
        m_lastStatusText = view.statusText;
        m_controls.statusText->setText(view.statusText);
    }
    // Sent last, so that listeners such as the log viewer, which updates its title, find the
    // window already up to date.
    Q_EMIT refreshed();
}

// The labels are compared first and rebuilt only when they differ, but the width of the first
// entry is set each time.
void MainWindow::refreshHeader()
{
    QStringList current;
    for (int i = 0; i < m_headerModel->columnCount(); ++i)
        current.append(m_headerModel->headerData(i, Qt::Horizontal).toString());
    if (current != m_state.view.header) {
        // setHorizontalHeaderLabels() adds missing columns but removes none. Without this line,
        // going from three labels to two would leave the third one standing.
        m_headerModel->setColumnCount(int(m_state.view.header.size()));
        m_headerModel->setHorizontalHeaderLabels(m_state.view.header);
    }
    refreshHeaderWidth();
}

// Entry 0 is 6 pixels wider than the section list: 280 gives 286. Before the first labels are set
// there is no section to resize, hence the test.
void MainWindow::refreshHeaderWidth()
{
    if (m_headerModel->columnCount() > 0)
        m_controls.header->resizeSection(0, m_controls.sectionList->width() + 6);
}

// The switch has no default, so a compiler can warn when a new EnabledWhen value is not handled.
// The return after it leaves such a value disabled.
bool MainWindow::enabledBy(EnabledWhen when) const
{
    switch (when) {
    case EnabledWhen::Always:
        return true;
    case EnabledWhen::FileCommands:
        return m_state.view.fileCommandsEnabled;
    case EnabledWhen::CheckAndRepair:
        return m_state.view.checkFixEnabled;
    case EnabledWhen::ReportHasLines:
        return !m_state.view.report.isEmpty();
    }
    return false;
}

// The rows pair a pointer to member with a condition, so an action or button follows the state as
// soon as it has a row. The two lists have no row and follow the file commands directly.
void MainWindow::refreshEnabling()
{
    for (const ActionRow& row : m_actionRows)
        (m_actions.*row.action)->setEnabled(enabledBy(row.when));
    for (const ButtonRow& row : m_buttonRows)
        (m_buttons.*row.button)->setEnabled(enabledBy(row.when));
    m_controls.sectionList->setEnabled(m_state.view.fileCommandsEnabled);
    m_controls.parameterList->setEnabled(m_state.view.fileCommandsEnabled);
}

void MainWindow::refreshHints()
{
    const bool balloons = m_state.view.hintsOn;
    // The hints of the lists come from the state and may change with a command, so they are set
    // before the early return below.
    setHint(m_controls.sectionList, m_state.view.sectionHint, false); // never a balloon
    setHint(m_controls.parameterList, m_state.view.parameterHint, balloons);
    // The fixed hints change only with the hints option; commands run on every mouse move.
    if (m_hintsShown == balloons)
        return;
    m_hintsShown = balloons;
    for (const ButtonRow& row : m_buttonRows)
        setHint(m_buttons.*row.button, row.hint, balloons);
    setHint(m_controls.report,
            tr("DblClick to Close / Right click to Print / Use Edit Menu to Cut and Paste"),
            balloons);
}

// value() gives an empty string past the end of the list, so a short list hides the unused
// entries. For n = 0 the path "/r&d/a.ini" becomes "&1 /r&&d/a.ini": the digit is the mnemonic and
// the path keeps its ampersand.
void MainWindow::refreshRecentFiles()
{
    const QStringList& entries = m_state.settings.recentFiles.entries();
    for (int n = 0; n < RecentFiles::Size; ++n) {
        QAction* item = m_actions.recentFiles[size_t(n)];
        // A "&" of the path is shown, not taken for a mnemonic.
        item->setText(u'&' + QString::number(n + 1) + u' ' +
                      QString(entries.value(n)).replace(u'&', u"&&"_s));
        item->setVisible(!entries.value(n).isEmpty());
    }
    // The entries fill from the front, so the first one tells whether there is anything to
    // separate.
    m_actions.recentSeparator->setVisible(!entries.value(0).isEmpty());
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        // The long hint of whatever is under the mouse becomes the status bar's text.
        m_controls.statusText->setText(static_cast<QStatusTipEvent*>(event)->tip());
        // The tip is consumed here because the status bar is a label of this window and not a
        // QStatusBar that QMainWindow could write to. An empty tip clears the label.
        return true;
    }
    // Coming back to the window, the file may have been changed meanwhile.
    if (event->type() == QEvent::WindowActivate)
        followFileOnDisk();
    return QMainWindow::event(event);
}

// Returning true keeps an event from the watched widget. That is done for the divider's drag, the
// report's double click and its popup key; focus, hover and resize events are only observed and go
// on to their widgets.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_controls.valueField) {
        // Red while it has the focus; else the desktop's own text colour, which a dark
        // palette makes light.
        if (type == QEvent::FocusIn) {
            QPalette p = m_controls.valueField->palette();
            p.setColor(QPalette::Text, QColor(255, 0, 0));
            m_controls.valueField->setPalette(p);
        } else if (type == QEvent::FocusOut) {
            m_controls.valueField->setPalette(QPalette());
        }
    }
    if (watched == m_controls.sectionList || watched == m_controls.parameterList) {
        if (type == QEvent::Enter) {
            m_hoveredList = static_cast<QWidget*>(watched);
            m_hoveredHint = m_hoveredList->statusTip();
        } else if (type == QEvent::Leave && m_hoveredList == watched) {
            m_hoveredList = nullptr;
        }
    }
    if (watched == m_controls.sectionList) {
        // The widget already has its new width when the resize event arrives, so it can be read at
        // once.
        if (type == QEvent::Resize)
            refreshHeaderWidth();
    } else if (watched == m_controls.divider) {
        switch (type) {
        case QEvent::MouseButtonPress:
            dividerPressed(int(static_cast<QMouseEvent*>(event)->position().x()));
            return true;
        // While a button is held, Qt keeps sending the moves to the divider even when the mouse is
        // far outside its 3 pixels, so x may be negative or larger than the divider.
        case QEvent::MouseMove:
            dividerMoved(int(static_cast<QMouseEvent*>(event)->position().x()));
            return true;
        case QEvent::MouseButtonRelease:
            dividerReleased();
            return true;
        default:
            break;
        }
    } else if (watched == m_controls.report->viewport() && type == QEvent::MouseButtonDblClick) {
        run([this] { m_commands.view.hideReport(); });
        return true;
    } else if (watched == m_controls.report && type == QEvent::KeyPress &&
               isPopupKey(static_cast<QKeyEvent*>(event))) {
        // A key press has no mouse position, so the menu opens below the text cursor instead.
        reportPopup(m_controls.report->cursorRect().bottomLeft());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The line is a child of the central widget, so the divider's position is mapped to that widget
// first. raise() puts it above panels created or raised later. The panels themselves keep their
// size until the button is released.
void MainWindow::dividerPressed(int x)
{
    QWidget* divider = m_controls.divider;
    const QPoint origin = divider->mapTo(centralWidget(), QPoint(0, 0));
    m_controls.dragLine->setGeometry(origin.x() + x, origin.y(), 3, divider->height());
    m_controls.dragLine->raise();
    m_controls.dragLine->show();
    m_dividerDrag = true;
}

void MainWindow::dividerMoved(int x)
{
    if (!m_dividerDrag)
        return;
    // The divider stays in place during the drag, so its left edge plus x is the mouse position in
    // the central widget. With the divider at 280, x = -100 puts the line at 180; in a window 640
    // wide, x = 400 gives 680, which is cut to 616.
    const int left = m_controls.divider->mapTo(centralWidget(), QPoint(0, 0)).x();
    m_controls.dragLine->move(clampDivider(left + x, centralWidget()->width()),
                              m_controls.dragLine->y());
}

// The left panel starts at 0 in the central widget, so the line's x can be used directly as the
// panel's new width. A release without a press before it is ignored.
void MainWindow::dividerReleased()
{
    if (!m_dividerDrag)
        return;
    // The section list's resize that follows sets the header's first entry.
    m_controls.leftPanel->setFixedWidth(m_controls.dragLine->x());
    m_controls.dragLine->hide();
    m_dividerDrag = false;
}

namespace {

// The one local file a drag carries, else empty.
QString droppedFile(const QMimeData* data)
{
    // A drag of two files gives an empty path and is refused as a whole; none of them is picked.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return QString();
    const QUrl url = data->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

// Qt delivers a drop only to a widget that accepted the drag, so anything but a single local file
// is turned away here, before the button is released.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    run([this, &path] { m_commands.files.openDropped(path); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A long loop running in a command stops at its next step; the program is ending.
    Q_EMIT closing();
    m_commands.progress.cancel();
    // The bounds and font are read while the window still has them. run() reports a std::exception
    // from finish(), so such an error does not keep the window from closing.
    run([this] { m_commands.startup.finish(bounds(), fromQFont(font())); });
    event->accept();
}

} // namespace karven
