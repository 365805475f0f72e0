/*
 * Opens calendar windows from the main window, works their controls and compares what they show.
 * The expected values rest on the harness's current time being 5 March 2024, 2:30 PM UTC. The date
 * field, month box, year, strip and grid present one date, so a change made through one control is
 * checked in the others. Rejected input is read back from an error log in the test's own
 * directory.
 */
#include "windowharness.h"
#include "windows/tools/calendarwindow.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

namespace {

struct CalendarHarness : WindowHarness
{
    CalendarHarness() { commands.errors.setErrorLog(dir.file(u"KARVEN.ERR"_s)); }

    CalendarWindow* open()
    {
        window.actions().calendar->trigger();
        // Children are listed in the order they were created, so the last one is the window just
        // opened, even with earlier calendars still there.
        const QList<CalendarWindow*> open = window.findChildren<CalendarWindow*>();
        return open.isEmpty() ? nullptr : open.back();
    }
    QString errorLog() const
    {
        return QString::fromUtf8(test::readBytes(dir.file(u"KARVEN.ERR"_s)));
    }
};

// The date field, the month box, the year and the strip.
QStringList shown(const CalendarWindow* calendar)
{
    const CalendarControls& c = calendar->controls();
    return {c.dateField->text(), c.month->currentText(), c.year->text(), c.strip->text()};
}

// The grid's row of day names.
QStringList dayNames(const QCalendarWidget* grid)
{
    // QCalendarWidget has no accessor for its table, so the inner view is found by type. Row 0 of
    // its model holds the day names; columns 0 to 6 are the days as long as no week numbers are
    // shown.
    const QTableView* table = grid->findChild<QTableView*>();
    QStringList names;
    for (int column = 0; column < 7; ++column)
        names.append(table->model()->index(0, column).data().toString());
    return names;
}

} // namespace

class TestCalendarWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void opensAtTodayFromTheMenuAndTheButton();
    void dayNamesAreEnglishWhateverTheLocale();
    void yearButtonsMonthBoxAndGrid();
    void twoWindowsKeepTheirOwnDates();
    void aTypedTextThatIsNotADateIsLogged();
    void escapeAndTheCloseButtonClose();
};

void TestCalendarWindow::opensAtTodayFromTheMenuAndTheButton()
{
    CalendarHarness h;
    CalendarWindow* calendar = h.open();
    QVERIFY(calendar);
    QVERIFY(calendar->isVisible());
    QCOMPARE(calendar->windowTitle(), u"Calendar"_s);
    QCOMPARE(calendar->property("helpContext").toInt(), 1023);
    QCOMPARE(calendar->font(), h.window.font());
    // The date field puts the day first: 05/03/24 is 5 March.
    QCOMPARE(shown(calendar), (QStringList{u"05/03/24"_s, u"March"_s, u"2024"_s, u"March 2024"_s}));
    QCOMPARE(calendar->controls().grid->selectedDate(), QDate(2024, 3, 5));
    QCOMPARE(calendar->controls().month->maxVisibleItems(), 6);
    // The speed button opens a second calendar instead of bringing the first one forward.
    h.window.buttons().calendar->click();
    QCOMPARE(h.window.findChildren<CalendarWindow*>().size(), 2);
    QCOMPARE(calendar->controls().grid->statusTip(), u"Click to Set Day"_s);
    QCOMPARE(calendar->controls().dateField->statusTip(), u" Calendar Date"_s);
    QCOMPARE(calendar->controls().close->statusTip(), u"Close Calendar"_s);
}

void TestCalendarWindow::dayNamesAreEnglishWhateverTheLocale()
{
    CalendarHarness h;
    // A widget takes the default locale when it is constructed, so German has to be in force just
    // around open(). It is replaced before the first check, because a failing QVERIFY leaves the
    // function and would hand German on to later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CalendarWindow* calendar = h.open();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(calendar);
    QCOMPARE(dayNames(calendar->controls().grid),
             (QStringList{u"Sun"_s, u"Mon"_s, u"Tue"_s, u"Wed"_s, u"Thu"_s, u"Fri"_s, u"Sat"_s}));
    // Whole in the window's font, within the margins a cell keeps around its text.
    QCOMPARE(calendar->controls().grid->font(), h.window.font());
    const QTableView* table = calendar->controls().grid->findChild<QTableView*>();
    // Column widths are final only after the window has been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(calendar));
    // Item views keep the style's focus margin plus one pixel on each side of a text: a margin of
    // 2 gives 2 * (2 + 1) = 6 pixels.
    const int margins =
        2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    for (int column = 0; column < 7; ++column) {
        const QString name = dayNames(calendar->controls().grid).at(column);
        QVERIFY2(table->fontMetrics().horizontalAdvance(name) + margins <=
                     table->columnWidth(column),
                 qPrintable(name));
    }
    QStringList months;
    for (int i = 0; i < calendar->controls().month->count(); ++i)
        months.append(calendar->controls().month->itemText(i));
    QCOMPARE(months.first(), u"January"_s);
    QCOMPARE(months.last(), u"December"_s);
    QCOMPARE(months.size(), 12);
}

void TestCalendarWindow::yearButtonsMonthBoxAndGrid()
{
    CalendarHarness h;
    CalendarWindow* calendar = h.open();
    QVERIFY(calendar);
    const CalendarControls& c = calendar->controls();
    QVERIFY(c.yearUp->autoRepeat() && c.yearDown->autoRepeat());
    c.yearDown->click();
    QCOMPARE(shown(calendar), (QStringList{u"05/03/23"_s, u"March"_s, u"2023"_s, u"March 2023"_s}));
    // Emitted by hand because setCurrentIndex() does not emit activated(). The index counts from
    // zero, so 11 is December.
    Q_EMIT c.month->activated(11);
    QCOMPARE(shown(calendar),
             (QStringList{u"05/12/23"_s, u"December"_s, u"2023"_s, u"December 2023"_s}));
    // A day picked in the grid.
    c.grid->setSelectedDate(QDate(2024, 1, 31));
    QCOMPARE(shown(calendar),
             (QStringList{u"31/01/24"_s, u"January"_s, u"2024"_s, u"January 2024"_s}));
    // 31 January moved to February has no matching day and falls back to the month's last, the
    // 29th in the leap year 2024.
    Q_EMIT c.month->activated(1);
    QCOMPARE(c.grid->selectedDate(), QDate(2024, 2, 29));
    // The same rule for years: 29 February 2024 becomes 28 February 2025.
    c.yearUp->click();
    QCOMPARE(c.grid->selectedDate(), QDate(2025, 2, 28));
    QCOMPARE(shown(calendar),
             (QStringList{u"28/02/25"_s, u"February"_s, u"2025"_s, u"February 2025"_s}));
    QCOMPARE(h.prompts.problems(), QStringList());
}

// Starting from 2024, one step up and two down give 2025 and 2022. A date shared by both windows
// would end at 2023 in each.
void TestCalendarWindow::twoWindowsKeepTheirOwnDates()
{
    CalendarHarness h;
    CalendarWindow* first = h.open();
    CalendarWindow* second = h.open();
    QVERIFY(first && second && first != second);
    first->controls().yearUp->click();
    second->controls().yearDown->click();
    second->controls().yearDown->click();
    QCOMPARE(first->controls().year->text(), u"2025"_s);
    QCOMPARE(second->controls().year->text(), u"2022"_s);
}

void TestCalendarWindow::aTypedTextThatIsNotADateIsLogged()
{
    CalendarHarness h;
    CalendarWindow* calendar = h.open();
    QVERIFY(calendar);
    QLineEdit* field = calendar->controls().dateField;
    auto type = [field](const QString& text) {
        // setText() clears the modified flag, so the flag is set afterwards to make the text look
        // typed. Setting the text also does not emit editingFinished(), hence the explicit signal.
        field->setText(text);
        field->setModified(true);
        Q_EMIT field->editingFinished();
    };
    type(u"30/02/24"_s);
    // February has no 30th: the text stays as typed, while month, year and strip keep the old
    // date. The error goes to the log and no prompt appears.
    QCOMPARE(shown(calendar), (QStringList{u"30/02/24"_s, u"March"_s, u"2024"_s, u"March 2024"_s}));
    QCOMPARE(h.errorLog(), u"3/5/24 2:30:00 PM UTC\r\n'30/02/24' is not a valid date\r\n\r\n"_s);
    QCOMPARE(h.prompts.events().size(), 0);
    type(u"1/9/1939"_s);
    QCOMPARE(field->text(), u"01/09/39"_s);
    // A valid date is rewritten with two digits per part, but leaving the field does not move the
    // grid.
    QCOMPARE(calendar->controls().grid->selectedDate(), QDate(2024, 3, 5));
}

void TestCalendarWindow::escapeAndTheCloseButtonClose()
{
    CalendarHarness h;
    QPointer<CalendarWindow> first = h.open();
    QVERIFY(first);
    first->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == first; }));
    // The key goes to the grid, so Escape has to work while a child widget has the keyboard.
    QTest::keyClick(first->controls().grid, Qt::Key_Escape);
    // qWaitFor() also runs deferred deletions, so the pointer turns null once the closed window
    // has deleted itself.
    QVERIFY(QTest::qWaitFor([&] { return first.isNull(); }));
    QPointer<CalendarWindow> second = h.open();
    QVERIFY(second);
    second->controls().close->click();
    QVERIFY(QTest::qWaitFor([&] { return second.isNull(); }));
}

QTEST_MAIN(TestCalendarWindow)
#include "tst_calendarwindow.moc"
