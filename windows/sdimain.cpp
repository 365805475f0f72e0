/*
 * Lays out the main window, shows the commands' state in it and turns mouse, keyboard and window
 * events into command calls. On the main path a widget signal enters run(), the command changes
 * the shared MainState, and refresh() copies that state back into the widgets. The constructor
 * builds the widgets first, then the actions, menus and buttons that are looked up by name, and
 * refreshes last. formCreate() brings in the start-up settings, and closeEvent() hands the final
 * bounds and font to the commands.
 */
#include "sdimain.h"

#include "about.h"
#include "commands/popuprules.h"
#include "core/version.h"
#include "helpviewer.h"
#include "listbox.h"
#include "qtprompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardItemModel>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace karven {

using namespace Qt::Literals::StringLiterals;

namespace {

// These numbers sit in a control's helpContext property. The F1 handler climbs from the focused
// control through its parents to the first one that has a number, so a panel's number serves
// children without their own.
const int HelpMain = 1007;
const int HelpRightPanel = 1053;
const int HelpMemo = 1056;

QColor valueColour(bool focused)
{
    return focused ? QColor(255, 0, 0) : QColor(Qt::black);
}

} // namespace

// The left limit wins when the two collide. In a client area 640 wide, 700 becomes 616 and 5
// becomes 20; in one only 30 wide the right limit is 6, and the result is still 20.
int clampDivider(int x, int clientWidth)
{
    return qMax(20, qMin(x, clientWidth - 24));
}

QPoint screenCentre(const QWidget* window, QPoint fallback)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry().center() : fallback;
}

void centreOnScreen(QWidget* window)
{
    QRect frame = window->geometry();
    frame.moveCenter(screenCentre(window, frame.center()));
    window->setGeometry(frame);
}

QString shortHint(const QString& hint)
{
    // Only the first bar splits: "Sort list|Sort section list" gives "Sort list" here, and a
    // further bar would stay in the long part.
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

TKarven::TKarven(KarvenCommands& commands, QWidget* parent)
    : QMainWindow(parent), m_commands(commands), m_state(commands.state)
{
    setObjectName(QStringLiteral("Karven"));
    setWindowTitle(QStringLiteral("Karven V") + versionText());
    setProperty("helpContext", HelpMain);
    // Dialogs and boxes owned by the main window take its font.
    setAttribute(Qt::WA_WindowPropagation);
    QFont designed(QStringLiteral("Arial"));
    designed.setPixelSize(17);
    setFont(designed);
    resize(640, 432);
    centreOnScreen(this);

    // The order carries dependencies. Actions, buttons and popups are found by name, and a name
    // not yet registered gives a null pointer. The tool bar and popups look up actions, and
    // refresh() uses Edit2, Windows1 and MRUSeparator, which only buildMenus() registers.
    buildLayout();
    buildActions();
    buildMenus();
    buildToolBar();
    buildPopups();
    wireLists();
    refresh();
}

TKarven::~TKarven() = default;

// Stacks the parts in one column without margins, where only the middle row with the lists takes
// extra height. Edit1 and CursorPanel stay out of the layouts; layoutValueField() and the divider
// handlers place them by hand.
void TKarven::buildLayout()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    SpeedPanel = new QWidget(central);
    SpeedPanel->setObjectName(QStringLiteral("SpeedPanel"));
    SpeedPanel->setFixedHeight(38);
    SpeedPanel->setProperty("helpContext", HelpMain);
    column->addWidget(SpeedPanel);

    Header1 = new QHeaderView(Qt::Horizontal, central);
    Header1->setObjectName(QStringLiteral("Header1"));
    Header1->setProperty("helpContext", HelpMain);
    m_headerModel = new QStandardItemModel(0, 0, Header1);
    Header1->setModel(m_headerModel);
    Header1->setFixedHeight(38);
    Header1->setStretchLastSection(true);
    Header1->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Header1->setSectionsClickable(false);
    // Qt derives the minimum from the font and style, which would stop entry 0 from
    // following a narrow section list.
    Header1->setMinimumSectionSize(0);
    column->addWidget(Header1);

    auto* middle = new QWidget(central);
    auto* row = new QHBoxLayout(middle);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    LeftPanel = new QWidget(middle);
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    LeftPanel->setFixedWidth(280);
    ListBox1 = new KarvenListBox(LeftPanel);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setProperty("helpContext", HelpMain);
    auto* leftLayout = new QVBoxLayout(LeftPanel);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListBox1);
    row->addWidget(LeftPanel);

    DividerPanel = new QWidget(middle);
    DividerPanel->setObjectName(QStringLiteral("DividerPanel"));
    DividerPanel->setFixedWidth(3);
    DividerPanel->setCursor(Qt::SplitHCursor);
    DividerPanel->installEventFilter(this);
    row->addWidget(DividerPanel);

    RightPanel = new QWidget(middle);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    RightPanel->setProperty("helpContext", HelpRightPanel);
    ListBox2 = new KarvenListBox(RightPanel);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setProperty("helpContext", HelpMain);
    Memo1 = new QPlainTextEdit(RightPanel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setProperty("helpContext", HelpMemo);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setTabChangesFocus(true);
    Memo1->setBackgroundRole(QPalette::Button);
    Memo1->viewport()->setBackgroundRole(QPalette::Button);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area receives its mouse events at the viewport, so the double click has to be
    // caught there and not on Memo1.
    Memo1->viewport()->installEventFilter(this);
    Memo1->hide();
    auto* rightLayout = new QVBoxLayout(RightPanel);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(ListBox2);
    rightLayout->addWidget(Memo1);
    row->addWidget(RightPanel, 1);
    column->addWidget(middle, 1);

    // The line shown while the divider is dragged; it floats above the panels.
    CursorPanel = new QFrame(central);
    CursorPanel->setObjectName(QStringLiteral("CursorPanel"));
    CursorPanel->setAutoFillBackground(true);
    QPalette black = CursorPanel->palette();
    black.setColor(QPalette::Window, Qt::black);
    CursorPanel->setPalette(black);
    CursorPanel->hide();

    auto* bevel = new QFrame(central);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Raised);
    bevel->setFixedHeight(2);
    column->addWidget(bevel);

    ValuePanel = new QWidget(central);
    ValuePanel->setObjectName(QStringLiteral("ValuePanel"));
    ValuePanel->setFixedHeight(53);
    Edit1 = new QLineEdit(ValuePanel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setProperty("helpContext", HelpMain);
    Edit1->installEventFilter(this);
    column->addWidget(ValuePanel);

    StatusBar = new QWidget(central);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(45);
    StatusLabel = new QLabel(StatusBar);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* statusLayout = new QHBoxLayout(StatusBar);
    statusLayout->setContentsMargins(6, 0, 6, 0);
    statusLayout->addWidget(StatusLabel);
    column->addWidget(StatusBar);

    setCentralWidget(central);
}

// Presses and releases go through run() and so end in a refresh; section moves and typing call
// their command directly and leave the widgets alone. The captured reference browse stays valid
// after this method returns, because it refers to the member of m_commands and not to a local
// object.
void TKarven::wireLists()
{
    BrowseCommands& browse = m_commands.browse;
    ListBox1->setListState(&m_state.sections);
    ListBox2->setListState(&m_state.parameters);
    connect(ListBox1, &KarvenListBox::pressed, this,
            [this, &browse](MouseButton b) { run([&] { browse.sectionMouseDown(b); }); });
    connect(ListBox1, &KarvenListBox::moved, this, [&browse](bool) { browse.sectionMouseMove(); });
    connect(ListBox1, &KarvenListBox::released, this, [this, &browse](MouseButton b, QPoint at) {
        // The command runs before the popup opens, so the popup's rules are worked out from the
        // state after the release.
        run([&] { browse.sectionMouseUp(); });
        if (b == MouseButton::Right)
            sectionPopup(at);
    });
    connect(ListBox2, &KarvenListBox::pressed, this,
            [this, &browse](MouseButton b) { run([&] { browse.parameterMouseDown(b); }); });
    connect(ListBox2, &KarvenListBox::moved, this, [this, &browse](bool leftHeld) {
        if (leftHeld && m_state.listMouseDown)
            run([&] { browse.parameterMouseMove(); });
    });
    connect(ListBox2, &KarvenListBox::released, this, [this, &browse](MouseButton b, QPoint at) {
        run([&] { browse.parameterMouseUp(); });
        if (b == MouseButton::Right)
            parameterPopup(at);
    });
    // textEdited reports typing but not setText(), so text that refresh() puts into the field does
    // not come back here as a change by the user.
    connect(Edit1, &QLineEdit::textEdited, this,
            [&browse](const QString& text) { browse.valueChanged(text); });
    connect(Edit1, &QLineEdit::returnPressed, this,
            [this] { run([this] { m_commands.edit.post(); }); });
    // The memo can be edited (the Edit menu cuts and pastes in it); the state follows it, so
    // the next refresh does not put back what was cut.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // This split and the join in refresh() must mirror each other, or a refresh would replace
        // the text and lose the cursor. An empty text becomes an empty list, where split() would
        // give one empty line.
        const QString text = Memo1->toPlainText();
        m_state.memo = text.isEmpty() ? QStringList() : text.split(u'\n');
    });
}

// The rules are worked out at each opening. The check mark is set here because a click flips it on
// the entry itself, while refresh() updates only SortLists1. popup() returns at once, so the
// chosen entry reports through its triggered signal.
void TKarven::sectionPopup(QPoint globalPos)
{
    const SectionPopupRules rules = sectionPopupRules(m_state, false);
    action(u"RemoveSection1"_s)->setVisible(rules.eraseSection);
    action(u"Sortsections1"_s)->setVisible(rules.sortSections);
    action(u"Sectionsearch2"_s)->setVisible(rules.stringSearch);
    action(u"ShowListofFiles1"_s)->setVisible(rules.showListOfFiles);
    action(u"Sortsections1"_s)->setChecked(m_state.sortSections);
    popup(u"PopupMenu1"_s)->popup(globalPos);
}

void TKarven::parameterPopup(QPoint globalPos)
{
    const ParameterPopupRules rules = parameterPopupRules(m_state, false);
    action(u"ToggleValue1"_s)->setVisible(rules.toggleValue);
    action(u"RemoveParameter1"_s)->setVisible(rules.deleteParameter);
    action(u"SortParameters1"_s)->setVisible(rules.sortParameters);
    action(u"ShowFileList1"_s)->setVisible(rules.showListOfFiles);
    action(u"SortParameters1"_s)->setChecked(m_state.sortParameters);
    popup(u"PopupMenu2"_s)->popup(globalPos);
}

// The extent is worked out at the click from the list's width at that moment: a list 280 wide gets
// 560, and a later resize does not adjust it.
void TKarven::toggleHorizScroll(KarvenListBox* list, QAction* item)
{
    // The action has already flipped its own check mark.
    list->setHorizontalExtent(item->isChecked() ? 2 * list->width() : 0);
}

// Both operations are plain function pointers, so callers can pass only lambdas without captures.
// The focus is read when the command runs.
void TKarven::editCommand(void (*lineEditOp)(QLineEdit*), void (*memoOp)(QPlainTextEdit*))
{
    QWidget* focused = QApplication::focusWidget();
    if (focused == Edit1)
        lineEditOp(Edit1);
    else if (focused == Memo1)
        memoOp(Memo1);
}

void TKarven::fonts()
{
    m_commands.view.fonts(fromQFont(font()));
}

void TKarven::showHelp(int context)
{
    if (m_help)
        m_help->showContext(context);
}

void TKarven::showAbout()
{
    if (!m_about)
        return;
    m_about->setFont(font());
    m_about->exec();
}

// run() catches a std::exception from the start-up step, so the settings are applied even then,
// from whatever the state holds by that time.
void TKarven::formCreate(const QStringList& arguments)
{
    run([&] { m_commands.startup.formCreate(arguments); });
    applyWindowSettings();
    refresh();
}

void TKarven::applyWindowSettings()
{
    // Size first, then place: the move calls shift the rectangle without changing its size, and
    // the centring needs the final size. Each value is optional by itself; with only a top stored,
    // the left edge stays and no centring takes place.
    QRect frame = geometry();
    if (m_state.boundsHeight)
        frame.setHeight(*m_state.boundsHeight);
    if (m_state.boundsWidth)
        frame.setWidth(*m_state.boundsWidth);
    if (m_state.boundsTop)
        frame.moveTop(*m_state.boundsTop);
    if (m_state.boundsLeft)
        frame.moveLeft(*m_state.boundsLeft);
    // Without a stored place the window stays centred, at the size it now has.
    if (!m_state.boundsTop && !m_state.boundsLeft)
        frame.moveCenter(screenCentre(this, frame.center()));
    setGeometry(frame);
    if (m_state.boundsLeftWidth)
        LeftPanel->setFixedWidth(*m_state.boundsLeftWidth);
}

// The fields are filled by position, so this order must match WindowBounds. geometry() leaves out
// the window frame, the same measure that setGeometry() takes in applyWindowSettings().
WindowBounds TKarven::bounds() const
{
    const QRect g = geometry();
    return WindowBounds{g.height(), g.width(), g.top(), g.left(), LeftPanel->width()};
}

void TKarven::run(const std::function<void()>& command)
{
    // Only exceptions derived from std::exception stop here. The refresh lies outside the try, so
    // after an error the window still shows what the command managed to change. Calls can nest:
    // ExitItem closes the window inside run(), and closeEvent() calls run() again.
    try {
        command();
    } catch (const std::exception& error) {
        m_commands.errors.handle(QString::fromLocal8Bit(error.what()));
    }
    refresh();
}

void TKarven::applySortModes()
{
    m_state.sections.setSorted(m_state.sortSections);
    m_state.parameters.setSorted(m_state.sortParameters);
}

// Must not call run(), which would call it again without end. The text fields are written only
// when their content differs, because setting them moves the cursor.
void TKarven::refresh()
{
    setWindowTitle(m_state.caption);
    // The applied font is remembered, so the font is set only on a change. When the state's font
    // is emptied, the window keeps the one it has.
    if (m_state.font != m_appliedFont) {
        m_appliedFont = m_state.font;
        if (m_state.font)
            setFont(toQFont(*m_state.font, font()));
    }
    applySortModes();
    refreshHeader();
    if (Edit1->text() != m_state.valueText)
        Edit1->setText(m_state.valueText);
    refreshEnabling();
    refreshHints();
    refreshRecentFiles();

    SpeedPanel->setVisible(m_state.toolBarVisible);
    StatusBar->setVisible(m_state.statusBarVisible);
    ListBox1->setIntegralHeight(m_state.integralHeight);
    ListBox2->setIntegralHeight(m_state.integralHeight);

    action(u"SortLists1"_s)->setChecked(m_state.sortSections);
    action(u"SortParameterList1"_s)->setChecked(m_state.sortParameters);
    action(u"SaveSettingsonExit1"_s)->setChecked(m_state.saveSettingsOnExit);
    action(u"LogErrors1"_s)->setChecked(m_commands.view.logErrors());
    action(u"ShowMemo"_s)->setChecked(m_state.memoVisible);
    const QString memoText = m_state.memo.join(u'\n');
    if (Memo1->toPlainText() != memoText)
        Memo1->setPlainText(memoText);
    Memo1->setVisible(m_state.memoVisible);
    ListBox2->setVisible(!m_state.memoVisible);

    // Compared with the last text taken from the state and not with the label, because event()
    // writes hints into the label. Otherwise the next refresh would wipe out the hint under the
    // mouse.
    if (m_state.statusText != m_lastStatusText) {
        m_lastStatusText = m_state.statusText;
        StatusLabel->setText(m_state.statusText);
    }
    Q_EMIT refreshed();
}

// Rewrites the labels only when they differ from those in the model. Entry 0 is kept 6 pixels
// wider than the section list, so a list 280 wide gives 286, and an empty header has no entry 0 to
// size.
void TKarven::refreshHeader()
{
    QStringList current;
    for (int i = 0; i < m_headerModel->columnCount(); ++i)
        current.append(m_headerModel->headerData(i, Qt::Horizontal).toString());
    if (current != m_state.header) {
        m_headerModel->setColumnCount(int(m_state.header.size()));
        m_headerModel->setHorizontalHeaderLabels(m_state.header);
    }
    if (!m_state.header.isEmpty())
        Header1->resizeSection(0, ListBox1->width() + 6);
}

void TKarven::refreshEnabling()
{
    // Each name must be registered, since action() returns null for an unknown one and the result
    // is used directly. Some of these actions carry a submenu or stand for a whole menu, so one
    // call closes off the branch below.
    const bool on = m_state.fileCommandsEnabled;
    for (const char* name :
         {"ScanFiles1", "SendCurrentFile1", "Filemanagement1", "Deletecurrentfile1", "Print2",
          "Edit2", "SortLists1", "SortParameterList1", "Windows1", "Info1"})
        action(QString::fromLatin1(name))->setEnabled(on);
    // These two have a flag of their own but sit in the Filemanagement1 submenu, so reaching them
    // takes both flags.
    for (const char* name : {"CheckFile", "FixFile"})
        action(QString::fromLatin1(name))->setEnabled(m_state.checkFixEnabled);
    for (const char* name : {"SpeedButton7", "SpeedButton8", "SpeedButton12"})
        button(QString::fromLatin1(name))->setEnabled(on);
    ListBox1->setEnabled(on);
    ListBox2->setEnabled(on);
}

void TKarven::setHint(QWidget* widget, const QString& hint)
{
    widget->setStatusTip(longHint(hint));
    widget->setToolTip(m_state.hintsOn ? shortHint(hint) : QString());
}

void TKarven::refreshHints()
{
    setHint(ListBox1, m_state.sectionHint);
    ListBox1->setToolTip(QString()); // the section list shows no balloon
    setHint(ListBox2, m_state.parameterHint);
    // The fixed hints change only with the hints option; commands run on every mouse move.
    if (m_hintsShown == m_state.hintsOn)
        return;
    // m_hintsShown starts empty and so differs from either value, which makes the first refresh
    // set the hints. A button registered after that would get its hint only when the option
    // changes.
    m_hintsShown = m_state.hintsOn;
    for (QToolButton* b : std::as_const(m_buttons))
        setHint(b, b->property("hint").toString());
    setHint(Memo1,
            QStringLiteral(
                "DblClick to Close / Right click to Print / Use Edit Menu to Cut and Paste"));
}

void TKarven::refreshRecentFiles()
{
    const QStringList& entries = m_state.recentFiles.entries();
    // value(n) gives an empty string past the end of the list, which hides the entry. The path
    // goes in with the last arg(), so a percent sign in it is not taken for a place marker. Entry
    // 0 with a.ini reads "&1 a.ini".
    for (int n = 0; n < RecentFiles::Size; ++n) {
        QAction* item = action(QStringLiteral("MRU%1").arg(n + 1));
        item->setText(QStringLiteral("&%1 %2").arg(n + 1).arg(entries.value(n)));
        item->setVisible(!entries.value(n).isEmpty());
    }
    action(u"MRUSeparator"_s)->setVisible(!entries.value(0).isEmpty());
}

void TKarven::layoutValueField()
{
    Edit1->setGeometry(6, 6, ValuePanel->width() - 12, ValuePanel->height() - 12);
}

bool TKarven::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        // The long hint of whatever is under the mouse becomes the status bar's text.
        StatusLabel->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// Edit1's focus events only change its colour and go on to the field. The divider's mouse events
// end here, as does the memo's double click, which would otherwise select a word. DividerPanel
// gets its filter before Memo1 exists, so its branch must stay ahead of the one that reads Memo1.
bool TKarven::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            QPalette p = Edit1->palette();
            p.setColor(QPalette::Text, valueColour(event->type() == QEvent::FocusIn));
            Edit1->setPalette(p);
        }
    } else if (watched == DividerPanel) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            dividerPressed(int(static_cast<QMouseEvent*>(event)->position().x()));
            return true;
        case QEvent::MouseMove:
            dividerMoved(int(static_cast<QMouseEvent*>(event)->position().x()));
            return true;
        case QEvent::MouseButtonRelease:
            dividerReleased();
            return true;
        default:
            break;
        }
    } else if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        run([this] { m_commands.view.memoDoubleClick(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TKarven::dividerPressed(int x)
{
    const QPoint origin = DividerPanel->mapTo(centralWidget(), QPoint(0, 0));
    CursorPanel->setGeometry(origin.x() + x, origin.y(), 3, DividerPanel->height());
    CursorPanel->raise();
    CursorPanel->show();
    m_dividerDrag = true;
}

void TKarven::dividerMoved(int x)
{
    if (!m_dividerDrag)
        return;
    // The divider stays put during the drag, so left is constant while x may run far outside the
    // divider. With left at 280, an x of 100 gives 380, and an x of -300 gives -20, which is
    // clamped to 20.
    const int left = DividerPanel->mapTo(centralWidget(), QPoint(0, 0)).x();
    CursorPanel->move(clampDivider(left + x, centralWidget()->width()), CursorPanel->y());
}

void TKarven::dividerReleased()
{
    if (!m_dividerDrag)
        return;
    // LeftPanel starts at the left edge of the central widget, so the line's position is directly
    // the panel's new width.
    LeftPanel->setFixedWidth(CursorPanel->x());
    CursorPanel->hide();
    m_dividerDrag = false;
    refreshHeader();
}

// Qt holds back the resize event of a window not yet shown, so the resize() in the constructor
// does not come here before Edit1 exists.
void TKarven::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    applySortModes();
    layoutValueField();
}

// Picks up sizes that settle only after the layout has run, such as the section list's width after
// a divider drag. Each step must change nothing when the value already fits, hence the font
// comparison; otherwise painting would ask for another paint without end.
void TKarven::paintEvent(QPaintEvent* event)
{
    layoutValueField();
    if (Edit1->font() != font())
        Edit1->setFont(font());
    applySortModes();
    if (!m_state.header.isEmpty())
        Header1->resizeSection(0, ListBox1->width() + 6);
    QMainWindow::paintEvent(event);
}

void TKarven::closeEvent(QCloseEvent* event)
{
    // The event is accepted whether or not formClose() succeeded, so an error that run() catches
    // does not keep the window open.
    run([this] { m_commands.startup.formClose(bounds(), fromQFont(font())); });
    event->accept();
}

} // namespace karven
