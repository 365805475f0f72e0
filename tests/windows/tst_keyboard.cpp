/*
 * Sends real key events to the program's windows and checks that each key reaches the widget with
 * the focus and nothing else. The tests cover Enter on buttons, the Menu key and Shift+F10 on
 * lists, Enter on a search result and Enter in the folder lists of the multi-file search. A test
 * builds its own WindowHarness, shows the main window, opens the window it needs, then waits for
 * the activation and the focus before it sends the key. Without those waits the key could arrive
 * while another widget has the focus. The functions ending in _data supply the rows that QFETCH
 * reads back.
 */
#include "commands/changelog/logviewercommands.h"
#include "commands/search/multifilesearch.h"
#include "commands/search/resultlist.h"
#include "core/changelog.h"
#include "everywindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::EveryWindow;
using karven::test::WindowHarness;

namespace {

// Two sections with one parameter each. The popup test highlights row 0 of a list and fails on an
// empty one.
const QByteArray Ini = "[Boot]\nshell=progman.exe\n[Desktop]\nWallpaper=x\n";

// Activation goes through the window system and may arrive later, so this processes events until w
// is the active window. It returns false when the wait times out, and callers have to check that.
[[nodiscard]] bool activate(QWidget* w)
{
    w->activateWindow();
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

// A button's name in a row: its design name, else its text (a button box's).
QString buttonName(const QAbstractButton* b)
{
    return b->objectName().isEmpty() ? b->text() : b->objectName();
}

// The buttons a user can reach with Tab and press with Enter.
QList<QAbstractButton*> pressableButtons(QWidget* window)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        // Check boxes and radio buttons are QAbstractButtons too, so findChildren returns them;
        // this test drops them.
        const bool kind = qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b);
        // TabFocus is one bit of the policy, so StrongFocus and WheelFocus pass as well, while
        // ClickFocus and NoFocus do not.
        if (kind && b->isVisible() && b->isEnabled() && b->focusPolicy() & Qt::TabFocus)
            buttons.append(b);
    }
    return buttons;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QtTest runs this once before the first test, and a failed check here keeps the tests
        // from running at all.
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void popupKeysOpenTheFocusedListsPopup_data();
    void popupKeysOpenTheFocusedListsPopup();
    void enterOpensTheHighlightedResult();
    void enterInTheFolderListsOpensTheEntry_data();
    void enterInTheFolderListsOpensTheEntry();
};

// Opens the windows to find their buttons, so a button added to a window gets its row without an
// edit here. The rows carry names and not pointers, because these windows are gone when the test
// runs.
void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    // Every button of every window, each in a window of its own: a press may close it.
    WindowHarness h;
    h.load(h.writeIni(u"keys.ini"_s, Ini));
    for (const QString& name : EveryWindow::names()) {
        EveryWindow windows;
        QWidget* w = windows.open(h, name);
        QVERIFY(w);
        for (QAbstractButton* b : pressableButtons(w)) {
            // These start other programs (the mail composer, the custom program).
            if (w == &h.window &&
                (b == h.window.buttons().sendFile || b == h.window.buttons().customProgram))
                continue;
            const QString row = name + u' ' + buttonName(b);
            QTest::newRow(qPrintable(row)) << name << buttonName(b);
        }
        // The main window belongs to the harness, and the next names are opened on that same
        // harness, so it stays open.
        if (w != &h.window)
            w->close();
    }
}

void TestKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    WindowHarness h;
    h.load(h.writeIni(u"keys.ini"_s, Ini));
    QVERIFY(h.show());
    EveryWindow windows;
    QPointer<QWidget> w = windows.open(h, window);
    QVERIFY(w && activate(w));
    // Collected again, with the same filter as in the data function, from this test's own window.
    // The name is the only link between the row and the widget.
    QList<QAbstractButton*> buttons = pressableButtons(w);
    QAbstractButton* pressed = nullptr;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAbstractButton* b : buttons) {
        if (buttonName(b) == button)
            pressed = b;
        // All the buttons are watched, not just the focused one, so that a default button taking
        // the Enter is noticed. A QSignalSpy cannot be copied or moved, so the vector holds
        // pointers.
        spies.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
    }
    QVERIFY(pressed);
    pressed->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return pressed->hasFocus(); }));
    // A press may run a command that asks something; the scripted prompts say no.
    QTest::keyClick(pressed, Qt::Key_Return);
    // spies[i] watches buttons[i], so both must keep the same order. With three buttons and the
    // second one focused, the expected counts are 0, 1, 0.
    for (size_t i = 0; i < spies.size(); ++i) {
        const int expected = buttons[qsizetype(i)] == pressed ? 1 : 0;
        QVERIFY2(spies[i]->size() == expected,
                 qPrintable(buttonName(buttons[qsizetype(i)]) + u" clicked "_s +
                            QString::number(spies[i]->size())));
    }
}

void TestKeyboard::popupKeysOpenTheFocusedListsPopup_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("menuKey"); // else Shift+F10
    // Five lists with two keys each give ten rows, such as "sections, Menu" and "sections,
    // Shift+F10".
    for (const QString& list :
         {u"sections"_s, u"parameters"_s, u"report"_s, u"results"_s, u"log"_s}) {
        QTest::newRow(qPrintable(list + u", Menu"_s)) << list << true;
        QTest::newRow(qPrintable(list + u", Shift+F10"_s)) << list << false;
    }
}

void TestKeyboard::popupKeysOpenTheFocusedListsPopup()
{
    QFETCH(QString, list);
    QFETCH(bool, menuKey);
    WindowHarness h;
    const QString file = h.writeIni(u"keys.ini"_s, Ini);
    h.load(file);
    QVERIFY(h.show());
    // Both windows are made for each row, though only "results" and "log" show theirs. Declared
    // after h, they are destroyed before the main window they refer to.
    ResultListWindow results(h.window);
    h.window.setResultList(&results);
    LogViewer log(h.commands, h.window);
    QWidget* focused = nullptr;
    QMenu* popup = nullptr;
    // Stays null for the report, which is not a KarvenListBox. That row sets the focus widget
    // itself and skips the checks that need a highlighted row.
    KarvenListBox* listBox = nullptr;
    if (list == u"sections") {
        listBox = h.window.controls().sectionList;
        popup = h.window.popups().sections;
    } else if (list == u"parameters") {
        listBox = h.window.controls().parameterList;
        popup = h.window.popups().parameters;
    } else if (list == u"report") {
        // The report gets a line and is shown through its action first, since a hidden widget
        // cannot take the focus.
        h.commands.state.view.report = {u"File Info"_s};
        h.window.actions().showReport->trigger();
        focused = h.window.controls().report;
        popup = h.window.popups().report;
    } else if (list == u"results") {
        h.commands.searches.results.replace({file}, u"x"_s);
        h.window.refresh();
        results.showList();
        QVERIFY(activate(&results));
        listBox = results.controls().list;
        popup = results.controls().popup;
    } else {
        // The line names the loaded file, because the viewer lists the active file's lines. It is
        // written before the viewer is shown, as the activation reads the log.
        const QString line =
            priorValueLine(logStamp(h.clock.now()), file, u"Boot"_s, u"shell=old"_s);
        test::writeBytes(h.commands.state.settings.logFilePath, (line + u"\r\n"_s).toUtf8());
        log.showLog();
        QVERIFY(activate(&log));
        listBox = log.controls().lineList;
        popup = log.controls().popup;
    }
    if (listBox) {
        focused = listBox;
        QVERIFY(listBox->model()->rowCount() > 0);
        listBox->setCurrentIndex(listBox->model()->index(0, 0));
    }
    focused->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return focused->hasFocus(); }));
    if (menuKey)
        QTest::keyClick(focused, Qt::Key_Menu);
    else
        QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(QTest::qWaitFor([&] { return popup->isVisible(); }));
    // At the highlighted entry, not wherever the mouse is.
    if (listBox) {
        const QRect row = listBox->visualRect(listBox->currentIndex());
        // visualRect counts from the viewport's corner and the popup's geometry from the screen's,
        // so the row is mapped to the screen before they are compared.
        const QRect shown(listBox->viewport()->mapToGlobal(row.topLeft()), row.size());
        QVERIFY2(
            popup->geometry().top() >= shown.top() && popup->geometry().top() <= shown.bottom() + 1,
            qPrintable(u"popup at %1, row at %2"_s.arg(popup->geometry().top()).arg(shown.top())));
    }
    popup->hide();
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestKeyboard::enterOpensTheHighlightedResult()
{
    WindowHarness h;
    const QString a = h.writeIni(u"a.ini"_s, "[A]\nk=1\n");
    const QString b = h.writeIni(u"b.ini"_s, "[B]\nk=2\n");
    QVERIFY(h.show());
    ResultListWindow results(h.window);
    h.window.setResultList(&results);
    h.commands.searches.results.replace({a, b}, u"k"_s);
    h.window.refresh();
    results.showList();
    QVERIFY(activate(&results));
    KarvenListBox* list = results.controls().list;
    list->setFocus();
    // Moves from the first result to the second. Enter must then open b.ini, and a key that
    // ignored the highlight would open a.ini instead.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(h.commands.searches.results.lines.current(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(h.commands.state.document.activeFilePath, b);
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // and does not stop the program.
    QCOMPARE(h.commands.state.settings.recentFiles.entries().value(0), b);
    QVERIFY(!results.isVisible());
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestKeyboard::enterInTheFolderListsOpensTheEntry_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("folder list") << u"folders"_s;
    QTest::newRow("drive box") << u"places"_s;
    QTest::newRow("filter box") << u"filter"_s;
}

void TestKeyboard::enterInTheFolderListsOpensTheEntry()
{
    QFETCH(QString, list);
    WindowHarness h;
    QVERIFY(h.show());
    const QString start = h.paths.settingsFolder;
    QDir(start).mkdir(u"sub"_s);
    // Both files contain the search text, so a search started by mistake would leave results for
    // the checks at the end to find.
    test::writeBytes(start + u"/a.ini"_s, "[A]\nk=needle\n");
    test::writeBytes(start + u"/sub/b.ini"_s, "[B]\nk=needle\n");
    ResultListWindow results(h.window);
    h.window.setResultList(&results);
    // The pointer turns null if the window is deleted, which lets the check after the key tell a
    // closed and deleted window from one that stayed.
    QPointer<MultiFileSearchWindow> w = new MultiFileSearchWindow(h.window);
    w->show();
    QVERIFY(activate(w));
    const MultiFileSearchControls& c = w->controls();
    // A search is ready: a text and a selected file, so the default button is on.
    c.text->setText(u"needle"_s);
    c.text->setFocus();
    c.files->item(0)->setSelected(true);
    QVERIFY(c.search->isEnabled());
    QWidget* focused = nullptr;
    if (list == u"folders") {
        const QList<QListWidgetItem*> sub = c.folders->findItems(u"sub"_s, Qt::MatchExactly);
        QCOMPARE(sub.size(), 1);
        c.folders->setCurrentItem(sub.front());
        focused = c.folders;
    } else {
        // The two boxes have different pointer types, and the cast gives the conditional a common
        // one.
        focused = list == u"places" ? static_cast<QWidget*>(c.places) : c.filter;
    }
    focused->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return focused->hasFocus(); }));
    QTest::keyClick(focused, Qt::Key_Return);
    // Objects released with deleteLater() go only when this event is delivered. Without this call
    // a window that closed itself could still look alive in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window stays, nothing was searched.
    QVERIFY(w && w->isVisible());
    QVERIFY(!results.isVisible());
    QCOMPARE(h.commands.searches.results.lines.count(), 0);
    // Enter on "sub" must have entered that folder, and the folder label's tool tip holds the full
    // path.
    if (list == u"folders")
        QCOMPARE(w->controls().folder->toolTip(), start + u"/sub"_s);
    w->close();
    QCOMPARE(h.prompts.problems(), QStringList());
}

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
