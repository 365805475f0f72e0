#include "commands/search/multifilesearch.h"
#include "windowharness.h"
#include "windows/search/multifilesearchwindow.h"
#include "windows/search/resultlistwindow.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

namespace {

// The main window with its result window, as the program builds them, and files to search in
// the settings folder, where the search window starts.
struct MultiFileSearchHarness : WindowHarness
{
    MultiFileSearchHarness() : results(window) { window.setResultList(&results); }

    [[nodiscard]] bool start()
    {
        for (const auto& [name, contents] :
             {std::pair{u"a.ini"_s, "[A]\nk=ABC\n"}, std::pair{u"B.INI"_s, "[B]\nk=xyz\n"},
              std::pair{u"c.ini"_s, "; abc\n"}, std::pair{u"notes.txt"_s, "abc\n"}})
            test::writeBytes(paths.settingsFolder + u'/' + name, contents);
        QDir(paths.settingsFolder).mkdir(u"sub"_s);
        return show();
    }
    MultiFileSearchWindow* open(qint64 msPerSearchStep = 0)
    {
        m_msPerStep = msPerSearchStep;
        auto* w = new MultiFileSearchWindow(window, [this] { return m_ms += m_msPerStep; });
        w->show();
        return w;
    }
    static void select(QListWidget* list, const QStringList& names)
    {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(names.contains(list->item(i)->text()));
    }
    static QStringList texts(const QListWidget* list)
    {
        QStringList t;
        for (int i = 0; i < list->count(); ++i)
            t.append(list->item(i)->text());
        return t;
    }
    [[nodiscard]] static bool activate(QWidget* w)
    {
        w->activateWindow();
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
    }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ResultListWindow results;

private:
    qint64 m_ms = 0;
    qint64 m_msPerStep = 0;
};

} // namespace

class TestMultiFileSearchWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void openedFromTheMenuAndTheButton_data();
    void openedFromTheMenuAndTheButton();
    void searchIsEnabledByTheFieldOrTheFileList();
    void browsesFoldersPlacesAndFilters();
    void searchShowsTheResultWindowAndCloses();
    void closingDuringTheSearchStopsIt_data();
    void closingDuringTheSearchStopsIt();
};

void TestMultiFileSearchWindow::openedFromTheMenuAndTheButton_data()
{
    QTest::addColumn<bool>("button");
    QTest::newRow("FileStringSearch1") << false;
    QTest::newRow("SpeedButton15") << true;
}

void TestMultiFileSearchWindow::openedFromTheMenuAndTheButton()
{
    QFETCH(bool, button);
    MultiFileSearchHarness h;
    QVERIFY(h.start());
    if (button)
        h.window.buttons().multiFileSearch->click();
    else
        h.window.actions().multiFileSearch->trigger();
    MultiFileSearchWindow* w = h.window.findChild<MultiFileSearchWindow*>();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), u"Search for String in File(s)"_s);
    QCOMPARE(w->property("helpContext").toInt(), 1059);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
    const MultiFileSearchControls& c = w->controls();
    QCOMPARE(c.prompt->text(), u"Enter search string"_s);
    QCOMPARE(c.folder->toolTip(), h.paths.settingsFolder);
    QVERIFY(h.paths.settingsFolder.endsWith(c.folder->text().remove(QChar(0x2026))));
    QCOMPARE(h.texts(c.files), (QStringList{u"a.ini"_s, u"B.INI"_s, u"c.ini"_s}));
    QCOMPARE(h.texts(c.folders), (QStringList{u".."_s, u"sub"_s}));
    QCOMPARE(c.filter->count(), 3);
    QCOMPARE(c.filter->itemText(0), u"INI Files (*.ini)"_s);
    QCOMPARE(c.filter->itemText(1), u"Text Files (*.txt)"_s);
    QCOMPARE(c.filter->itemText(2), u"All Files (*.*)"_s);
    QCOMPARE(c.places->itemText(0), u"/"_s);
    QCOMPARE(c.places->itemText(1), QDir::homePath());
    QCOMPARE(c.files->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(c.files->statusTip(), u"Select file(s)"_s);
    QCOMPARE(c.search->text(), u"&Search"_s);
    QCOMPARE(c.search->statusTip(), u"Search in selected files"_s);
    QCOMPARE(c.cancel->statusTip(), u"Cancel the operation"_s);
    QVERIFY(c.search->isDefault());
    QVERIFY(!c.search->isEnabled());
    QVERIFY(h.activate(w));
    QCOMPARE(QApplication::focusWidget(), c.files);
    test::grabIfAsked(w, u"multifilesearch"_s);
    w->close();
}

void TestMultiFileSearchWindow::searchIsEnabledByTheFieldOrTheFileList()
{
    MultiFileSearchHarness h;
    QVERIFY(h.start());
    MultiFileSearchWindow* w = h.open();
    QVERIFY(h.activate(w));
    const MultiFileSearchControls& c = w->controls();
    QVERIFY(!c.search->isEnabled());
    c.text->setFocus();
    QVERIFY(c.search->isEnabled());
    w->close();

    MultiFileSearchWindow* other = h.open();
    QVERIFY(h.activate(other));
    QListWidget* files = other->controls().files;
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(files->item(1)).center());
    QVERIFY(other->controls().search->isEnabled());
    QCOMPARE(files->selectedItems().size(), 1);
    other->close();
}

void TestMultiFileSearchWindow::browsesFoldersPlacesAndFilters()
{
    MultiFileSearchHarness h;
    QVERIFY(h.start());
    MultiFileSearchWindow* w = h.open();
    const MultiFileSearchControls& c = w->controls();
    Q_EMIT c.folders->itemActivated(c.folders->item(1)); // a double click on "sub"
    QCOMPARE(c.folder->toolTip(), h.paths.settingsFolder + u"/sub"_s);
    QCOMPARE(h.texts(c.files), QStringList());
    Q_EMIT c.folders->itemActivated(c.folders->item(0)); // ".."
    QCOMPARE(c.folder->toolTip(), h.paths.settingsFolder);

    c.filter->setCurrentIndex(2);
    Q_EMIT c.filter->activated(2);
    QCOMPARE(h.texts(c.files), (QStringList{u"a.ini"_s, u"B.INI"_s, u"c.ini"_s, u"notes.txt"_s}));

    Q_EMIT c.places->activated(0);
    QCOMPARE(c.folder->text(), u"/"_s);
    QCOMPARE(c.places->currentIndex(), 0);
    QVERIFY(!h.texts(c.folders).contains(u".."_s));
    QCOMPARE(h.prompts.problems(), QStringList());
    w->close();
}

void TestMultiFileSearchWindow::searchShowsTheResultWindowAndCloses()
{
    MultiFileSearchHarness h;
    QVERIFY(h.start());
    QVERIFY(!h.results.isVisible());
    QPointer<MultiFileSearchWindow> w = h.open();
    const MultiFileSearchControls& c = w->controls();
    h.select(c.files, {u"a.ini"_s, u"B.INI"_s, u"c.ini"_s});
    QVERIFY(h.activate(w));
    c.text->setFocus();
    QTest::keyClicks(c.text, u"abc"_s);
    QTest::keyClick(c.text, Qt::Key_Return);
    h.settle();
    QVERIFY(!w);
    QVERIFY(h.results.isVisible());
    QCOMPARE(h.results.windowTitle(), u"2 Files contain *abc*"_s);
    const QString folder = h.paths.settingsFolder;
    QCOMPARE(h.commands.searches.results.lines.lines(),
             (QStringList{folder + u"/a.ini"_s, folder + u"/c.ini"_s}));

    // The main window's entries of the result list appear now.
    QMenu* windows = h.window.actions().windowsMenu->menu();
    Q_EMIT windows->aboutToShow();
    QVERIFY(h.window.actions().resultList->isVisible());
    h.load(h.copyFixture(u"crlf.ini"_s));
    test::clickRow(h.window.controls().sectionList, 0, Qt::RightButton);
    QVERIFY(h.window.actions().sectionsResultList->isVisible());
    h.window.popups().sections->hide();
    test::clickRow(h.window.controls().parameterList, 0, Qt::RightButton);
    QVERIFY(h.window.actions().parametersResultList->isVisible());
    h.window.popups().parameters->hide();
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMultiFileSearchWindow::closingDuringTheSearchStopsIt_data()
{
    QTest::addColumn<bool>("mainWindow");
    QTest::newRow("Cancel") << false;
    QTest::newRow("main window closes") << true;
}

void TestMultiFileSearchWindow::closingDuringTheSearchStopsIt()
{
    QFETCH(bool, mainWindow);
    MultiFileSearchHarness h;
    QVERIFY(h.start());
    h.commands.searches.results.replace({u"/earlier.ini"_s}, u"old"_s);
    QPointer<MultiFileSearchWindow> w = h.open(QtProgress::KeepAliveMs); // events at every step
    const MultiFileSearchControls& c = w->controls();
    h.select(c.files, {u"a.ini"_s, u"B.INI"_s, u"c.ini"_s});
    c.text->setText(u"abc"_s);
    QTimer::singleShot(0, w, [&] {
        if (mainWindow)
            h.window.close();
        else
            c.cancel->click();
    });
    c.search->setEnabled(true);
    c.search->click();
    h.settle();
    QVERIFY(!w);
    QVERIFY(!h.results.isVisible());
    QCOMPARE(h.commands.searches.results.lines.lines(), QStringList{u"/earlier.ini"_s});
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(h.prompts.problems(), QStringList());
}

QTEST_MAIN(TestMultiFileSearchWindow)
#include "tst_multifilesearchwindow.moc"
