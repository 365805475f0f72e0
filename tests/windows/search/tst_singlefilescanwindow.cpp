#include "commands/search/singlefilescan.h"
#include "windowharness.h"
#include "windows/search/singlefilescanwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;
using Kind = test::ScriptedPrompts::Event::Kind;

namespace {

struct FileScanHarness : WindowHarness
{
    [[nodiscard]] bool start()
    {
        active = writeIni(u"active.ini"_s, "[Active]\nkey=ACTIVE value\n");
        other = writeIni(u"other.ini"_s, "[Other]\n; Needle in a comment\nk=v\n");
        load(active);
        return show();
    }
    // The window as the main window's entry opens it; the script answers its file dialog.
    SingleFileScanWindow* open(std::optional<QString> picked)
    {
        prompts.fileName(picked);
        window.actions().openAndSearch->trigger();
        return window.findChild<SingleFileScanWindow*>();
    }
    [[nodiscard]] static bool activate(QWidget* w)
    {
        w->activateWindow();
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
    }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString active;
    QString other;
};

} // namespace

class TestSingleFileScanWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void opensWithItsFileDialog();
    void enterSearchesTheActiveFileWithoutAPick();
    void pickSearchAndOpen();
    void cancelLeavesTheMainWindowAlone();
};

void TestSingleFileScanWindow::opensWithItsFileDialog()
{
    FileScanHarness h;
    QVERIFY(h.start());
    h.prompts.fileName(h.other);
    h.window.buttons().openAndSearch->click();
    SingleFileScanWindow* w = h.window.findChild<SingleFileScanWindow*>();
    QVERIFY(w && w->isVisible());
    QCOMPARE(h.prompts.events().size(), 1);
    QCOMPARE(h.prompts.events().front().kind, Kind::OpenDialog);
    QCOMPARE(w->windowTitle(), u"File Search Specification"_s);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    const SingleFileScanControls& c = w->controls();
    QCOMPARE(c.label->text(), u"Scan file "_s + h.other + u" for ?"_s);
    QCOMPARE(c.file->text(), u"&File"_s);
    QCOMPARE(c.search->text(), u"&Search"_s);
    QCOMPARE(c.open->text(), u"&Open..."_s);
    QCOMPARE(c.cancel->text(), u"&Cancel"_s);
    QVERIFY(c.search->isDefault());
    QVERIFY(c.search->isEnabled());
    QVERIFY(c.open->isEnabled());
    QCOMPARE(c.text->statusTip(), u"Enter a string and/or click Open"_s);
    QVERIFY(h.activate(w));
    QCOMPARE(QApplication::focusWidget(), c.text);
    QCOMPARE(w->property("helpContext").toInt(), 1062);
    test::grabIfAsked(w, u"singlefilescan"_s);
    w->close();
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestSingleFileScanWindow::enterSearchesTheActiveFileWithoutAPick()
{
    FileScanHarness h;
    QVERIFY(h.start());
    SingleFileScanWindow* w = h.open(std::nullopt);
    const SingleFileScanControls& c = w->controls();
    QCOMPARE(c.label->text(), u"Enter search string"_s);
    QVERIFY(!c.search->isEnabled());
    QVERIFY(!c.open->isEnabled());
    QTest::keyClicks(c.text, u"active"_s);
    QTest::keyClick(c.text, Qt::Key_Return);
    QCOMPARE(h.prompts.texts(), QStringList{u"String found in "_s + h.active});
    QVERIFY(c.open->isEnabled());
    QTest::keyClicks(c.text, u"x"_s);
    QVERIFY(!c.open->isEnabled());
    w->close();
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestSingleFileScanWindow::pickSearchAndOpen()
{
    FileScanHarness h;
    QVERIFY(h.start());
    QPointer<SingleFileScanWindow> w = h.open(std::nullopt);
    const SingleFileScanControls& c = w->controls();
    h.prompts.fileName(h.other);
    c.file->click();
    c.text->setText(u"needle"_s);
    QVERIFY(!c.open->isEnabled());
    QTest::keyClick(c.text, Qt::Key_Return); // once, though "&Search" is the default button
    QCOMPARE(h.prompts.texts(), QStringList{u"String found in "_s + h.other});
    QVERIFY(c.open->isEnabled());
    c.open->click();
    h.settle();
    QVERIFY(!w);
    QCOMPARE(h.commands.state.document.activeFilePath, h.other);
    QCOMPARE(h.window.windowTitle().endsWith(h.other), true);
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestSingleFileScanWindow::cancelLeavesTheMainWindowAlone()
{
    FileScanHarness h;
    QVERIFY(h.start());
    QPointer<SingleFileScanWindow> w = h.open(h.other);
    QTest::keyClick(w->controls().text, Qt::Key_Escape);
    h.settle();
    QVERIFY(!w);
    QCOMPARE(h.commands.state.document.activeFilePath, h.active);
    QCOMPARE(h.commands.state.view.sections.lines(), QStringList{u"[Active]"_s});
    QCOMPARE(h.prompts.problems(), QStringList());
}

QTEST_MAIN(TestSingleFileScanWindow)
#include "tst_singlefilescanwindow.moc"
