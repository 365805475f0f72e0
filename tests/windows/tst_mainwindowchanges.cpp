// The main window and the changes of its file: its own (Undo and Redo, long values) and those
// of other programs, which the lists follow.

#include "core/profilefile.h"
#include "core/sectionscan.h"
#include "windowharness.h"
#include "windows/commentprompt.h"
#include "windows/inputdialog.h"
#include "windows/qtprompts.h"

#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <vector>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

namespace {

const QByteArray Sample = "[Colors]\nBorder=12\nShadow=8\n[Fonts]\nTitle=Arial\nSize=10\n";

// Runs the real karven-ini on a file, as another program changing it.
int karvenIni(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(KARVEN_INI_PROGRAM), QStringList{u"--no-log"_s} + args);
    p.waitForFinished(30000);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QStringList rows(const KarvenListBox* list)
{
    QStringList result;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        result.append(list->model()->index(r, 0).data().toString());
    return result;
}

QString selected(const KarvenListBox* list)
{
    const QModelIndex current = list->selectionModel()->currentIndex();
    return list->selectionModel()->isSelected(current) ? current.data().toString() : QString();
}

// Sees the reports of a change of a file's folder, as the main window's watcher does; made
// before the change.
class FolderWatch
{
public:
    explicit FolderWatch(const QString& file)
    {
        m_watcher.addPath(QFileInfo(file).absolutePath());
        QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged,
                         [this] { ++m_reports; });
    }
    // Waits for a report, then lets the other watchers' reports of it run too.
    [[nodiscard]] bool waitForReport()
    {
        if (!QTest::qWaitFor([this] { return m_reports > 0; }, 10000))
            return false;
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        return true;
    }

private:
    QFileSystemWatcher m_watcher;
    int m_reports = 0;
};

// The main window over a file of its own, shown and with [Fonts] Size selected.
struct FileHarness : WindowHarness
{
    FileHarness()
    {
        path = writeIni(u"a.ini"_s, Sample);
        commands.state.view.sections.setSorted(false);
    }
    [[nodiscard]] bool start()
    {
        if (!show())
            return false;
        load(path);
        test::clickRow(window.controls().sectionList, 1);
        test::clickRow(window.controls().parameterList, 1);
        return selected(window.controls().parameterList) == u"Size=10"_s;
    }
    QString status() const { return window.controls().statusText->text(); }
    [[nodiscard]] bool waitForStatus(const QString& text) const
    {
        return QTest::qWaitFor([&] { return status() == text; }, 10000);
    }
    QString changedOutside() const { return u"File "_s + path + u" changed outside Karven"_s; }

    QString path;
};

} // namespace

class TestMainWindowChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }

    void listsFollowAnotherProgramsChange_data();
    void listsFollowAnotherProgramsChange();
    void aDeletedFileEmptiesTheLists();
    void ownWritesAreNotOutsideChanges();
    void aChangeDuringACommandIsFollowedAfterIt();

    void undoAndRedoFromTheMenuAndTheKeys();
    void undoAndRedoGiveBackEverySnapshot();
    void inTheValueFieldTheKeysUndoItsText();
    void aHundredKilobyteValueIsPostedWhole();
    void theHintLineFollowsAnEraseAtOnce();
    void boxesAndDialogsTakeTheMainWindowsFont();
};

void TestMainWindowChanges::listsFollowAnotherProgramsChange_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("karven-ini") << u"karven-ini"_s;
    QTest::newRow("rewritten in place, same size") << u"in place"_s;
    QTest::newRow("replaced by a rename") << u"rename"_s;
}

void TestMainWindowChanges::listsFollowAnotherProgramsChange()
{
    QFETCH(QString, how);
    FileHarness h;
    QVERIFY(h.start());
    QLineEdit* field = h.window.controls().valueField;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, u"typed"_s); // an edit not posted yet

    // Size becomes 11 and a section is added (before [Fonts] by the rename): the selection
    // stays on the section and key.
    const QByteArray changed = "[Colors]\nBorder=12\nShadow=8\n[New]\nk=v\n[Fonts]\nTitle=Arial\n"
                               "Size=11\n";
    if (how == u"karven-ini") {
        QCOMPARE(karvenIni({u"set"_s, h.path, u"Fonts"_s, u"Size"_s, u"11"_s}), 0);
        QCOMPARE(karvenIni({u"set"_s, h.path, u"New"_s, u"k"_s, u"v"_s}), 0);
        QVERIFY(QTest::qWaitFor([&] { return rows(h.window.controls().sectionList).size() == 3; },
                                10000));
    } else {
        // The same size as the file the lists show, within the same second.
        const QByteArray sameSize = QByteArray(Sample).replace("Size=10", "Size=11");
        if (how == u"in place") {
            test::writeBytes(h.path, sameSize);
        } else {
            const QString other = h.writeIni(u"new.ini"_s, changed);
            QCOMPARE(std::rename(QFile::encodeName(other).constData(),
                                 QFile::encodeName(h.path).constData()),
                     0);
        }
    }
    QVERIFY(h.waitForStatus(h.changedOutside()));
    const QStringList sections = how == u"in place" ? QStringList{u"[Colors]"_s, u"[Fonts]"_s}
                                 : how == u"karven-ini"
                                     ? QStringList{u"[Colors]"_s, u"[Fonts]"_s, u"[New]"_s}
                                     : QStringList{u"[Colors]"_s, u"[New]"_s, u"[Fonts]"_s};
    QCOMPARE(rows(h.window.controls().sectionList), sections);
    QCOMPARE(selected(h.window.controls().sectionList), u"[Fonts]"_s);
    QCOMPARE(rows(h.window.controls().parameterList),
             QStringList({u"Title=Arial"_s, u"Size=11"_s}));
    QCOMPARE(selected(h.window.controls().parameterList), u"Size=11"_s);
    QCOMPARE(field->text(), u"typed"_s);
    QCOMPARE(h.commands.state.view.pendingValue, u"typed"_s);

    // Changed again: followed again (the watch was made again after a rename).
    test::writeBytes(h.path, "[Other]\nx=1\n");
    QVERIFY(QTest::qWaitFor(
        [&] { return rows(h.window.controls().sectionList) == QStringList{u"[Other]"_s}; }, 10000));
    QCOMPARE(rows(h.window.controls().parameterList), QStringList());
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindowChanges::aDeletedFileEmptiesTheLists()
{
    FileHarness h;
    QVERIFY(h.start());
    QVERIFY(QFile::remove(h.path));
    const QString missing = u"File "_s + h.path + u"\ndoes not exist!"_s;
    QVERIFY(QTest::qWaitFor([&] { return h.prompts.texts() == QStringList{missing}; }, 10000));
    QCOMPARE(rows(h.window.controls().sectionList), QStringList());
    QCOMPARE(rows(h.window.controls().parameterList), QStringList());
    QCOMPARE(h.status(), QString(missing).replace(u'\n', u' '));

    // Back again, the lists show it; the message was shown once.
    h.writeIni(u"a.ini"_s, "[Back]\nb=1\n");
    QVERIFY(QTest::qWaitFor(
        [&] { return rows(h.window.controls().sectionList) == QStringList{u"[Back]"_s}; }, 10000));
    QCOMPARE(h.prompts.texts(), QStringList{missing});
}

void TestMainWindowChanges::ownWritesAreNotOutsideChanges()
{
    FileHarness h;
    QVERIFY(h.start());
    QLineEdit* field = h.window.controls().valueField;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, u"20"_s);
    const qint64 parses = h.commands.state.document.parsed.parses();
    FolderWatch watch(h.path);
    h.prompts.answer(Answer::Yes).comment(CommentReply{});
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(ProfileFile(h.path).readString(u"Fonts"_s, u"Size"_s, {}), u"20"_s);
    // The watcher reports the write; it is the editor's own, so nothing is read again.
    QVERIFY(watch.waitForReport());
    QVERIFY(h.status() != h.changedOutside());
    QCOMPARE(h.commands.state.document.parsed.parses(), parses);
    QCOMPARE(rows(h.window.controls().parameterList),
             QStringList({u"Title=Arial"_s, u"Size=20"_s}));
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindowChanges::aChangeDuringACommandIsFollowedAfterIt()
{
    FileHarness h;
    QVERIFY(h.start());
    // A command that lets events run, as a prompt does: another program changes the file
    // meanwhile, and the watcher's report arrives.
    QString statusDuring;
    QStringList parametersDuring;
    h.window.run([&] {
        FolderWatch watch(h.path);
        QCOMPARE(karvenIni({u"set"_s, h.path, u"Fonts"_s, u"Size"_s, u"99"_s}), 0);
        QVERIFY(watch.waitForReport());
        statusDuring = h.status();
        parametersDuring = rows(h.window.controls().parameterList);
    });
    // Not in the middle of the command, but once it ended.
    QVERIFY(statusDuring != h.changedOutside());
    QCOMPARE(parametersDuring, QStringList({u"Title=Arial"_s, u"Size=10"_s}));
    QVERIFY(h.waitForStatus(h.changedOutside()));
    QCOMPARE(rows(h.window.controls().parameterList),
             QStringList({u"Title=Arial"_s, u"Size=99"_s}));
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindowChanges::undoAndRedoFromTheMenuAndTheKeys()
{
    FileHarness h;
    QVERIFY(h.start());
    QAction* undo = h.window.actions().undo;
    QAction* redo = h.window.actions().redo;
    QCOMPARE(undo->text(), u"&Undo"_s);
    QCOMPARE(undo->shortcut().toString(QKeySequence::PortableText), u"Ctrl+Z"_s);
    QCOMPARE(redo->text(), u"&Redo"_s);
    QCOMPARE(redo->shortcut().toString(QKeySequence::PortableText), u"Ctrl+Shift+Z"_s);
    QVERIFY(undo->isEnabled());

    h.prompts.answer(Answer::Yes).comment(CommentReply{});
    h.commands.state.view.pendingValue = u"30"_s;
    h.window.run([&] { h.commands.edit.post(); });
    QCOMPARE(ProfileFile(h.path).readString(u"Fonts"_s, u"Size"_s, {}), u"30"_s);

    // The keys, with the focus in a list.
    h.window.controls().sectionList->setFocus();
    h.prompts.comment(CommentReply{});
    QTest::keyClick(h.window.controls().sectionList, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ProfileFile(h.path).readString(u"Fonts"_s, u"Size"_s, {}), u"10"_s);
    QCOMPARE(selected(h.window.controls().parameterList), u"Size=10"_s);
    QCOMPARE(h.status(), u"Undone: [Fonts] Size"_s);
    h.prompts.comment(CommentReply{});
    QTest::keyClick(h.window.controls().sectionList, Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ProfileFile(h.path).readString(u"Fonts"_s, u"Size"_s, {}), u"30"_s);
    // The menu.
    h.prompts.comment(CommentReply{});
    undo->trigger();
    QCOMPARE(ProfileFile(h.path).readString(u"Fonts"_s, u"Size"_s, {}), u"10"_s);
    QCOMPARE(h.prompts.problems(), QStringList());

    // Without a file there is nothing to undo.
    h.window.actions().reset->trigger();
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
}

// Every kind of change made through the window, Undo and Redo from the keys in between: after
// each step the file is byte for byte the snapshot of that step, and the lists show it.
void TestMainWindowChanges::undoAndRedoGiveBackEverySnapshot()
{
    FileHarness h;
    test::writeBytes(h.path, "; by hand\r\n[Colors]\r\nBorder = 12 \r\nShadow=\"a;b\"\n\r\n"
                             "=empty\r\n[Fonts] ; note\r\nTitle=Arial\rSize=10\r\n\r\n[Last]\r\n");
    QVERIFY(h.show());
    h.commands.state.settings.options.logComments = false;
    h.load(h.path);
    MainWindow& w = h.window;
    KarvenListBox* sections = w.controls().sectionList;
    KarvenListBox* parameters = w.controls().parameterList;
    std::vector<QByteArray> states{test::readBytes(h.path)};
    size_t at = 0;
    // The file is the snapshot, and the section list lists the file's sections.
    auto shows = [&](size_t state) {
        if (test::readBytes(h.path) != states[state])
            return false;
        SectionScan scan;
        return scanSections(h.path, scan).isOk() && rows(sections) == scan.sectionLines;
    };
    auto changed = [&] {
        states.resize(at + 1);
        states.push_back(test::readBytes(h.path));
        ++at;
        return states[at] != states[at - 1];
    };
    auto key = [&](bool redo) {
        sections->setFocus();
        QTest::keyClick(sections, Qt::Key_Z,
                        redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        at = redo ? at + 1 : at - 1;
        return shows(at);
    };
    auto select = [&](int section, int parameter) {
        test::clickRow(sections, section);
        if (parameter >= 0)
            test::clickRow(parameters, parameter);
    };

    // A post, typed into the value field.
    select(1, 0);
    QLineEdit* field = w.controls().valueField;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, u"  14  "_s);
    h.prompts.answer(Answer::Yes);
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(changed());
    // A parameter inserted, and one deleted.
    select(2, -1);
    h.prompts.input(InputReply{u"Face"_s, u"caf\u00e9"_s}).answer(Answer::Yes);
    w.actions().parametersInsert->trigger();
    QVERIFY(changed());
    QVERIFY(key(false));
    QVERIFY(key(true));
    select(1, 1);
    h.prompts.answer(Answer::Yes);
    w.actions().parametersDelete->trigger();
    QVERIFY(changed());
    // A section erased, then one added.
    select(2, -1);
    h.prompts.answer(Answer::Yes);
    w.actions().sectionsErase->trigger();
    QVERIFY(changed());
    QVERIFY(key(false));
    QVERIFY(key(false));
    QVERIFY(key(true));
    h.prompts.input(InputReply{u"Added"_s, QString()}).answer(Answer::Yes);
    w.actions().sectionsAdd->trigger();
    QVERIFY(changed());
    // A repair (blank lines go, the empty value is filled), then a restore from the log.
    h.prompts.answer(Answer::Yes);
    w.actions().repairFile->trigger();
    QVERIFY(changed());
    h.commands.logViewer.listLines();
    h.commands.logViewer.lines.setCurrent(0); // the first post's prior value
    h.prompts.answer(Answer::Yes);
    h.commands.logViewer.restore();
    QVERIFY(changed());
    QCOMPARE(h.prompts.problems(), QStringList());
    h.prompts.clear();

    // All the way back and forward again, from the keys and from the menu.
    while (at > 0)
        QVERIFY2(key(false), qPrintable(QString::number(at)));
    QCOMPARE(h.status(), u"Undone: [Fonts] Title"_s);
    while (at + 1 < states.size())
        QVERIFY2(key(true), qPrintable(QString::number(at)));
    w.actions().undo->trigger();
    QVERIFY(shows(--at));
    w.actions().redo->trigger();
    QVERIFY(shows(++at));
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindowChanges::inTheValueFieldTheKeysUndoItsText()
{
    FileHarness h;
    QVERIFY(h.start());
    h.prompts.answer(Answer::Yes).comment(CommentReply{});
    h.commands.state.view.pendingValue = u"30"_s;
    h.window.run([&] { h.commands.edit.post(); });
    test::clickRow(h.window.controls().parameterList, 1);

    QLineEdit* field = h.window.controls().valueField;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, u"5"_s);
    QCOMPARE(field->text(), u"305"_s);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), u"30"_s);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field->text(), u"305"_s);
    // The file kept its value: the keys went to the field, not to the file's undo.
    QCOMPARE(ProfileFile(h.path).readString(u"Fonts"_s, u"Size"_s, {}), u"30"_s);
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindowChanges::aHundredKilobyteValueIsPostedWhole()
{
    FileHarness h;
    QVERIFY(h.start());
    const QString value = QString(100 * 1024, u'v') + u"-end"_s;
    QGuiApplication::clipboard()->setText(value);
    QLineEdit* field = h.window.controls().valueField;
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text().size(), value.size());

    h.prompts.answer(Answer::Yes).comment(CommentReply{});
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(h.prompts.texts().value(0),
             u"Post Changes to Section:[Fonts]  Param: (Size) New Value = <"_s +
                 QString(500, u'v') + u"... (102404 characters)>?"_s);
    QCOMPARE(ProfileFile(h.path).readString(u"Fonts"_s, u"Size"_s, {}), value);
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindowChanges::theHintLineFollowsAnEraseAtOnce()
{
    FileHarness h;
    QVERIFY(h.start());
    KarvenListBox* sections = h.window.controls().sectionList;
    // The mouse rests on the section list: its hint is in the status line.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(sections, &enter);
    QCOMPARE(h.status(), u"There are [ 2 ] sections"_s);
    h.prompts.answer(Answer::Yes).comment(CommentReply{});
    h.window.actions().sectionsErase->trigger();
    QCOMPARE(h.status(), u"There are [ 1 ] sections"_s);
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestMainWindowChanges::boxesAndDialogsTakeTheMainWindowsFont()
{
    QWidget main;
    QFont font(u"DejaVu Sans Mono"_s);
    font.setPixelSize(23);
    main.setFont(font);
    QtPrompts prompts;
    InputDialog input(&main);
    CommentPrompt comment(&main);
    prompts.setMainWindow(&main);
    prompts.setInputDialog(&input);
    prompts.setCommentPrompt(&comment);
    const std::function<void()> opens[] = {
        [&] { prompts.show(Message{u"Hello"_s}); },
        [&] {
            prompts.input(InputRequest{u"Name?"_s, true});
        },
        [&] { prompts.comment(); },
    };
    for (const auto& open : opens) {
        int pixelSize = 0;
        // Closes the dialog as soon as it is up, and notes the font of its first label or field.
        QTimer::singleShot(0, &main, [&] {
            QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
            auto* dialog = static_cast<QDialog*>(QApplication::activeModalWidget());
            QWidget* text = dialog->findChild<QLabel*>();
            if (!text)
                text = dialog->findChild<QLineEdit*>();
            pixelSize = QFontInfo(text->font()).pixelSize();
            dialog->reject();
        });
        open();
        QCOMPARE(pixelSize, 23);
    }
}

QTEST_MAIN(TestMainWindowChanges)
#include "tst_mainwindowchanges.moc"
