/*
 * Shows one date in a strip, a month grid, a text field, a month box and a year label, and lets
 * the user change it. The date lives in m_calendar; the controls only display it. A user's choice
 * goes through change(), which runs a command on m_calendar by way of the main window and then
 * calls refresh() to write the result to the controls. refresh() silences the grid meanwhile, so
 * that showing a date is not taken for choosing one.
 */
#include "calendarwindow.h"

#include "commands/karvencommands.h"
#include "core/translations.h"
#include "windows/designname.h"
#include "windows/fittedsize.h"
#include "windows/icons.h"
#include "windows/mainwindow.h"
#include "windows/screenplacement.h"
#include "windows/secondarywindow.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace karven {

using namespace Qt::Literals::StringLiterals;

CalendarWindow::CalendarWindow(KarvenCommands& commands, MainWindow& mainWindow)
    : QWidget(&mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_main(mainWindow), m_calendar(commands.errors, commands.appClock)
{
    setObjectName(u"frmCal"_s);
    setWindowTitle(tr("Calendar"));
    setProperty("helpContext", 1023);
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's font before the layout, which measures texts in it.
    m_link = new SecondaryWindowLink(this, mainWindow, {.hintsFromSettingsBox = true});
    // Fills m_controls, whose pointers the next three calls use without a test, so it has to come
    // first.
    buildLayout();
    fitToFont();
    refresh();
    addHints();
    keepFitted(this, QSize(433, 268));
    centreOnScreen(this);
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// buildLayout() creates yearDown after the grid and yearUp, so a set yearDown means that all three
// controls fitToFont() touches exist. A font change before that would otherwise reach null
// pointers.
void CalendarWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The main window's font comes before the controls.
    if (event->type() == QEvent::FontChange && m_controls.yearDown)
        fitToFont();
}

void CalendarWindow::fitToFont()
{
    CalendarControls& c = m_controls;
    // Wide enough for the longest day name, high enough for six weeks, in the window's font.
    int widestDay = 0;
    // Qt numbers the days 1 (Monday) to 7 (Sunday), the same numbers QLocale::dayName() takes.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        widestDay = qMax(widestDay, c.grid->fontMetrics().horizontalAdvance(
                                        c.grid->locale().dayName(day, QLocale::ShortFormat)));
    // A widest name of 30 pixels gives cells of 46, and seven of them need 322, more than the 291
    // kept as the least width. At 20 pixels they need 252, and 291 holds.
    const int cell = widestDay + 16;
    c.grid->setMinimumSize(QSize(qMax(291, 7 * cell), 234).expandedTo(c.grid->minimumSizeHint()));
    // Each half gets half a text line plus 4 pixels, but never less than 17: a font 20 high asks
    // for 14 and gets 17, one 40 high gets 24. The width stays 24.
    for (QToolButton* half : {c.yearUp, c.yearDown})
        half->setFixedSize(
            QSize(24, 17).expandedTo(QSize(0, half->fontMetrics().height() / 2 + 4)));
}

void CalendarWindow::buildLayout()
{
    CalendarControls& c = m_controls;
    c.strip = named(new QLabel(this), u"Panel1"_s);
    c.strip->setFixedHeight(34);
    c.strip->setAlignment(Qt::AlignCenter);
    c.strip->setFrameShape(QFrame::Panel);
    c.strip->setFrameShadow(QFrame::Raised);

    c.grid = named(new QCalendarWidget(this), u"Calendar1"_s);
    // Day names in the program's language whatever the machine's locale; the window has its
    // own month and year controls, so the grid's navigation bar stays hidden.
    const QString language = uiLanguage();
    c.grid->setLocale(language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(language));
    c.grid->setFirstDayOfWeek(Qt::Sunday);
    c.grid->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    c.grid->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    c.grid->setNavigationBarVisible(false);
    c.grid->setDateRange(QDate(FirstCalendarYear, 1, 1), QDate(LastCalendarYear, 12, 31));
    // Weekend days in the same colour as the others: the grid marks only the chosen day.
    c.grid->setWeekdayTextFormat(Qt::Saturday, QTextCharFormat());
    c.grid->setWeekdayTextFormat(Qt::Sunday, QTextCharFormat());
    connect(c.grid, &QCalendarWidget::selectionChanged, this,
            [this] { change([this] { m_calendar.pickDate(m_controls.grid->selectedDate()); }); });

    c.dateField = named(new QLineEdit(this), u"Edit1"_s);
    c.dateField->setFrame(false);
    QPalette face = c.dateField->palette();
    // Without a frame and in the button colour the field looks like a label, though it can be
    // edited.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    c.dateField->setPalette(face);
    c.dateField->setAlignment(Qt::AlignCenter);
    // editingFinished can also come when nothing was typed, for instance on Enter. The modified
    // flag is set by the user's typing alone, so other cases end here. It is cleared before the
    // command runs, so that a further signal for the same text does not read it twice.
    connect(c.dateField, &QLineEdit::editingFinished, this, [this] {
        if (!m_controls.dateField->isModified())
            return;
        m_controls.dateField->setModified(false);
        const QString text = m_controls.dateField->text();
        change([this, text] { m_calendar.readDateField(text); });
    });

    c.month = named(new QComboBox(this), u"ComboBox1"_s);
    c.month->setEditable(true);
    // Typed text adds no entry, so the twelve entries keep matching the months.
    c.month->setInsertPolicy(QComboBox::NoInsert);
    for (int m = 1; m <= 12; ++m)
        c.month->addItem(monthName(m));
    c.month->setMaxVisibleItems(6);
    // activated comes from the user's choice only, not from setCurrentIndex() in refresh(). The
    // index counts from zero: March arrives as 2.
    connect(c.month, &QComboBox::activated, this,
            [this](int index) { change([this, index] { m_calendar.pickMonth(index); }); });

    c.year = named(new QLabel(this), u"Label1"_s);
    c.year->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.year->setMinimumWidth(62);
    auto spinHalf = [this](const QString& name, Qt::ArrowType arrow) {
        auto* half = named(new QToolButton, name);
        half->setArrowType(arrow);
        // A button held down repeats its click, and each repeat runs the year command again.
        half->setAutoRepeat(true);
        return half;
    };
    c.yearUp = spinHalf(u"SpinButton2Up"_s, Qt::UpArrow);
    c.yearDown = spinHalf(u"SpinButton2Down"_s, Qt::DownArrow);
    connect(c.yearUp, &QToolButton::clicked, this,
            [this] { change([this] { m_calendar.yearUp(); }); });
    connect(c.yearDown, &QToolButton::clicked, this,
            [this] { change([this] { m_calendar.yearDown(); }); });
    auto* spinButton = named(new QWidget(this), u"SpinButton2"_s);
    auto* spin = new QVBoxLayout(spinButton);
    spin->setContentsMargins(0, 0, 0, 0);
    spin->setSpacing(0);
    // The halves were made without a parent; adding them to this layout makes spinButton their
    // owner.
    spin->addWidget(c.yearUp);
    spin->addWidget(c.yearDown);

    c.close =
        named(new QPushButton(themeIcon(u"window-close"_s), tr("&Close"), this), u"BitBtn1"_s);
    c.close->setMinimumHeight(36);
    connect(c.close, &QPushButton::clicked, this, &QWidget::close);

    auto* side = new QGridLayout;
    side->addWidget(c.dateField, 0, 0, 1, 2);
    side->addWidget(c.month, 1, 0, 1, 2);
    side->addWidget(c.year, 2, 0);
    side->addWidget(spinButton, 2, 1);
    // The empty row 3 takes the spare height and keeps the Close button at the bottom.
    side->setRowStretch(3, 1);
    side->addWidget(c.close, 4, 0, 1, 2);
    side->setColumnStretch(0, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(c.grid, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(c.strip);
    layout->addLayout(body, 1);
}

// The command must have run by the time run() returns, or refresh() would show the old date. The
// refresh comes whatever the command did, so a typed text that differs from the stored date's text
// is replaced.
void CalendarWindow::change(const std::function<void()>& command)
{
    m_main.run(command, this);
    refresh();
}

void CalendarWindow::refresh()
{
    CalendarControls& c = m_controls;
    {
        // setSelectedDate() emits selectionChanged as a click does; unblocked, it would start
        // another change() from within the refresh.
        const QSignalBlocker quiet(c.grid);
        c.grid->setSelectedDate(m_calendar.date());
    }
    c.strip->setText(m_calendar.caption());
    // setText() moves the cursor and drops the selection and the undo steps, so an equal text is
    // left alone. The modified flag then stays as it is too, which is why the field's handler
    // clears it itself.
    if (c.dateField->text() != m_calendar.dateField())
        c.dateField->setText(m_calendar.dateField());
    {
        const QSignalBlocker quiet(c.month);
        // Months count from 1 and entries from 0, so December, 12, is entry 11.
        c.month->setCurrentIndex(m_calendar.date().month() - 1);
    }
    c.year->setText(m_calendar.yearText());
}

void CalendarWindow::addHints()
{
    const CalendarControls& c = m_controls;
    const std::pair<QWidget*, QString> hints[] = {
        {c.grid, tr("Click to Set Day")}, {c.dateField, tr(" Calendar Date")},
        {c.month, tr("Month")},           {c.year, tr("Year")},
        {c.yearUp, tr("Year")},           {c.yearDown, tr("Year")},
        {c.close, tr("Close Calendar")},
    };
    for (const auto& [control, hint] : hints)
        m_link->addHint(control, hint);
}

// A window activated while still minimized is restored first, then the event takes its usual way.
bool CalendarWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && isMinimized())
        showNormal();
    return QWidget::event(event);
}

} // namespace karven
