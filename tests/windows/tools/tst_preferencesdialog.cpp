/*
 * Follows the preferences dialog from its menu item to its effects on the settings state, the
 * settings file and the main window. These take hold at different times: a settings box writes to
 * the state when clicked and a cancel does not undo it, edited fields reach the state with OK, and
 * OK also makes the main window show the options. A new program name goes to the settings file as
 * soon as its field loses focus. The dialog is modeless and deletes itself after closing, so tests
 * that check its end hold it in a QPointer and wait.
 */
#include "core/picklist.h"
#include "core/profilefile.h"
#include "windowharness.h"
#include "windows/tools/preferencesdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QtTest>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::WindowHarness;

namespace {

// The main window and the dialog that its menu item opens.
struct PreferencesHarness : WindowHarness
{
    // The base part of the harness is complete before this body runs, so the file serves what
    // reads it later. It has no Tools entry, and the program list therefore starts with the
    // designed items.
    PreferencesHarness() { test::writeBytes(paths.settingsFile(), "[Session]\n"); }

    [[nodiscard]] PreferencesDialog* open()
    {
        window.actions().preferences->trigger();
        // Takes the newest dialog, since an earlier one may still be open, or closed and waiting
        // for its deletion.
        const QList<PreferencesDialog*> open = window.findChildren<PreferencesDialog*>();
        return open.isEmpty() ? nullptr : open.back();
    }
    [[nodiscard]] static bool showAndActivate(QWidget* dialog)
    {
        // Only activates; the menu action has already made the dialog visible.
        dialog->activateWindow();
        return QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
    }
    // Gone once its deferred deletion has run.
    [[nodiscard]] static bool destroyed(const QPointer<PreferencesDialog>& dialog)
    {
        return QTest::qWaitFor([&] { return dialog.isNull(); });
    }
    QStringList offered(const PreferencesDialog* dialog) const
    {
        QStringList names;
        const QComboBox* program = dialog->controls().program;
        for (int i = 0; i < program->count(); ++i)
            names.append(program->itemText(i));
        return names;
    }
};

} // namespace

class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::dropPlatformWarnings();
        QVERIFY(test::fontSetupTookEffect());
    }
    void opensWithTheSettings();
    void controlsCarryTheirTextsHintsAndHelp();
    void eachUseOpensANewDialog();
    void aSettingsBoxIsInForceAtOnceAndCancelKeepsIt();
    void okShowsTheOptionsInTheMainWindow();
    void theBarsShowAsTheyAre();
    void itsHintLeavesTheStatusBarWhenItCloses_data();
    void itsHintLeavesTheStatusBarWhenItCloses();
    void aTypedNameIsAddedWhenTheFieldIsLeft();
    void aPickedNameEmptiesThePath();
    void anEditedLogIsInUseAfterOk();
    void aLogThatCannotBeWrittenIsRefused();
};

// The settings are changed before open(), because the dialog fills its controls from the state as
// it opens. Each value is chosen to show up in one control, so a mixed-up pairing fails.
void TestPreferencesDialog::opensWithTheSettings()
{
    PreferencesHarness h;
    SettingsState& s = h.commands.state.settings;
    s.editor.customProgram = u"gedit"_s;
    s.editor.programPath = u"/usr/bin/"_s;
    s.editor.programParameters = u"-s"_s;
    s.editor.startModeText = u"HIDDEN"_s;
    s.editor.waitForProgram = true;
    s.options.backups = true;
    s.options.logComments = false;
    PreferencesDialog* dialog = h.open();
    QVERIFY(dialog);
    const PreferencesControls& c = dialog->controls();
    QCOMPARE(dialog->windowTitle(), u"Karven Preferences"_s);
    QVERIFY(!dialog->isModal());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->font(), h.window.font());
    QCOMPARE(c.logFile->text(), h.commands.state.settings.logFilePath);
    QCOMPARE(c.program->currentText(), u"gedit"_s);
    // "gedit" is one of the designed items, so showing it as the current program adds nothing to
    // the list.
    QCOMPARE(h.offered(dialog), PickList::designedItems());
    QCOMPARE(c.programPath->text(), u"/usr/bin/"_s);
    QCOMPARE(c.parameters->text(), u"-s"_s);
    QCOMPARE(c.startMode->currentText(), u"HIDDEN"_s);
    QVERIFY(c.makeBackup->isChecked());
    QVERIFY(!c.logComments->isChecked());
    // The box named waitState shows the waitForProgram setting.
    QVERIFY(c.waitState->isChecked());
    QVERIFY(!c.paramsAfterFile->isChecked());
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestPreferencesDialog::controlsCarryTheirTextsHintsAndHelp()
{
    PreferencesHarness h;
    h.commands.state.settings.options.baloon = true;
    PreferencesDialog* dialog = h.open();
    QVERIFY(dialog);
    const PreferencesControls& c = dialog->controls();
    const std::pair<QCheckBox*, QString> boxes[] = {
        {c.adjustScrolling, u"&Adjust Listbox Bottom"_s},
        {c.makeBackup, u"Prompt for &Backup"_s},
        {c.logComments, u"Prompt for &Comments"_s},
        {c.showHints, u"Show &Hints"_s},
        {c.statusBar, u"Show Status &Bar"_s},
        {c.speedButtons, u"Show &Speed Buttons"_s},
        {c.paramsAfterFile, u"Params &Follow"_s},
        {c.waitState, u"Conflict Chec&king"_s},
    };
    for (const auto& [box, caption] : boxes)
        QCOMPARE(box->text(), caption);
    // Only the first six entries of the array sit in the Settings group, so their order matters
    // here: another box of that group belongs before paramsAfterFile, with this bound raised to
    // match.
    for (int n = 0; n < 6; ++n)
        QCOMPARE(boxes[n].first->parentWidget(), c.settingsGroup);
    QCOMPARE(c.settingsGroup->title(), u"Settings"_s);
    QCOMPARE(c.logGroup->title(), u"Master Logfile"_s);
    const std::tuple<QWidget*, QString, QString> hints[] = {
        {c.program, u"Pick/Enter"_s, u"Select or type in name of executable"_s},
        {c.startMode, u"Editor Startup"_s, u"Startup condition of editor"_s},
        {c.programPath, u"Program Path"_s, u"Full path including drive for custom command"_s},
        {c.parameters, u"Parameters"_s, u"Filename or other command line arguments and options"_s},
        {c.paramsAfterFile, u"Follow/Precede"_s,
         u"Parameters follow or precede the filename in command"_s},
        {c.waitState, u"Check Instances"_s, u"Check to see if previous instance already running"_s},
    };
    for (const auto& [control, tip, status] : hints) {
        QCOMPARE(control->toolTip(), tip);
        QCOMPARE(control->statusTip(), status);
    }
    QStringList modes;
    for (int i = 0; i < c.startMode->count(); ++i)
        modes.append(c.startMode->itemText(i));
    // Compared in order. The same texts are what startModeText holds, as "HIDDEN" in the first
    // test shows.
    QCOMPARE(modes, (QStringList{u"HIDDEN"_s, u"MAXIMIZED"_s, u"MINIMIZED"_s, u"MINNOACTIVATE"_s,
                                 u"NORMAL"_s, u"SHOWNOACTIVATE"_s}));
    QCOMPARE(dialog->property("helpContext").toInt(), 1032);
    QCOMPARE(c.logGroup->property("helpContext").toInt(), 1006);
    QCOMPARE(c.program->property("helpContext").toInt(), 1019);
    QCOMPARE(c.ok->text(), u"OK"_s);
    QCOMPARE(c.cancel->text(), u"Cancel"_s);
}

void TestPreferencesDialog::eachUseOpensANewDialog()
{
    PreferencesHarness h;
    QPointer<PreferencesDialog> first = h.open();
    QPointer<PreferencesDialog> second = h.open();
    QVERIFY(first && second && first != second);
    // Cancelling one dialog must leave the other open, so the two cannot share a window.
    first->controls().cancel->click();
    QVERIFY(PreferencesHarness::destroyed(first));
    QVERIFY(second->isVisible());
    second->close();
    QVERIFY(PreferencesHarness::destroyed(second));
}

void TestPreferencesDialog::aSettingsBoxIsInForceAtOnceAndCancelKeepsIt()
{
    PreferencesHarness h;
    QVERIFY(h.show());
    MainState& state = h.commands.state;
    // Both flags start opposite to what the clicks will make them: statusBar goes from true to
    // false, backups from false to true. With other starting values the checks could pass without
    // a click having any effect.
    state.settings.options.statusBar = true;
    state.settings.options.backups = false;
    QPointer<PreferencesDialog> dialog = h.open();
    QVERIFY(dialog);
    dialog->controls().statusBar->click();
    dialog->controls().makeBackup->click();
    QVERIFY(!state.settings.options.statusBar);
    QVERIFY(state.settings.options.backups);
    dialog->controls().cancel->click();
    QVERIFY(PreferencesHarness::destroyed(dialog));
    QVERIFY(!state.settings.options.statusBar);
    QVERIFY(state.settings.options.backups);
    // What the main window shows waits for an OK.
    QVERIFY(h.window.controls().statusBar->isVisible());
}

void TestPreferencesDialog::okShowsTheOptionsInTheMainWindow()
{
    PreferencesHarness h;
    QVERIFY(h.show());
    // The list heights are brought to the adjusted state first and verified, so that their change
    // after OK can be put down to the dialog.
    h.commands.state.view.integralHeight = true;
    h.commands.state.settings.options.scrollAdjust = true;
    h.window.refresh();
    QVERIFY(h.window.controls().sectionList->integralHeight());
    QPointer<PreferencesDialog> dialog = h.open();
    QVERIFY(dialog);
    const PreferencesControls& c = dialog->controls();
    // click() toggles, so this relies on the box having opened checked from scrollAdjust = true.
    // The boxes below are given a fixed state instead; setChecked() emits toggled() but not
    // clicked().
    c.adjustScrolling->click();
    c.speedButtons->setChecked(false);
    c.statusBar->setChecked(false);
    c.showHints->setChecked(true);
    c.parameters->setText(u"--wait"_s);
    c.ok->click();
    QVERIFY(PreferencesHarness::destroyed(dialog));
    QVERIFY(!h.window.controls().sectionList->integralHeight());
    QVERIFY(!h.window.controls().parameterList->integralHeight());
    QVERIFY(!h.window.controls().toolBar->isVisible());
    QVERIFY(!h.window.controls().statusBar->isVisible());
    QCOMPARE(h.window.controls().parameterList->toolTip(), u"Click to select parameter"_s);
    QCOMPARE(h.commands.state.settings.editor.programParameters, u"--wait"_s);
}

void TestPreferencesDialog::theBarsShowAsTheyAre()
{
    // A fresh settings file names neither bar: both show while their flags are off.
    PreferencesHarness h;
    // Child widgets count as visible only while their window is shown, so the visibility checks
    // need this.
    QVERIFY(h.show());
    QVERIFY(!h.commands.state.settings.options.toolBar);
    QVERIFY(!h.commands.state.settings.options.statusBar);
    QVERIFY(h.window.controls().toolBar->isVisible());
    QVERIFY(h.window.controls().statusBar->isVisible());
    QPointer<PreferencesDialog> dialog = h.open();
    QVERIFY(dialog && PreferencesHarness::showAndActivate(dialog));
    // The boxes follow the bars on the screen and not the flags. Filled from the flags, both would
    // open unchecked, and the OK below would hide two bars the user never switched off.
    QVERIFY(dialog->controls().speedButtons->isChecked());
    QVERIFY(dialog->controls().statusBar->isChecked());
    // OK with the boxes as they were keeps both bars.
    QTest::keyClick(dialog->controls().ok, Qt::Key_Return);
    QVERIFY(PreferencesHarness::destroyed(dialog));
    QVERIFY(h.window.controls().toolBar->isVisible());
    QVERIFY(h.window.controls().statusBar->isVisible());
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestPreferencesDialog::itsHintLeavesTheStatusBarWhenItCloses_data()
{
    QTest::addColumn<bool>("ok"); // else Escape
    QTest::newRow("OK") << true;
    QTest::newRow("Escape") << false;
}

void TestPreferencesDialog::itsHintLeavesTheStatusBarWhenItCloses()
{
    QFETCH(bool, ok);
    PreferencesHarness h;
    QVERIFY(h.show());
    QPointer<PreferencesDialog> dialog = h.open();
    QVERIFY(dialog && PreferencesHarness::showAndActivate(dialog));
    // The mouse rests on the program's field: its long hint is in the main window's status bar.
    const PreferencesControls& c = dialog->controls();
    // Sent by hand in place of a real hover, so no leave event follows. The dialog's closing has
    // to clear the text itself, or the hint would stay in the status bar with nothing to remove
    // it.
    QStatusTipEvent hover(c.program->statusTip());
    QApplication::sendEvent(c.program, &hover);
    QCOMPARE(h.window.controls().statusText->text(), u"Select or type in name of executable"_s);
    // The keyboard closes the dialog, the mouse never left the field.
    QTest::keyClick(ok ? static_cast<QWidget*>(c.ok) : c.parameters,
                    ok ? Qt::Key_Return : Qt::Key_Escape);
    QVERIFY(PreferencesHarness::destroyed(dialog));
    QCOMPARE(h.window.controls().statusText->text(), QString());
}

void TestPreferencesDialog::aTypedNameIsAddedWhenTheFieldIsLeft()
{
    PreferencesHarness h;
    PreferencesDialog* dialog = h.open();
    QVERIFY(dialog);
    QVERIFY(PreferencesHarness::showAndActivate(dialog));
    const PreferencesControls& c = dialog->controls();
    // Kept to show that entering a name already on the list does not write the settings file.
    const QByteArray untouched = test::readBytes(h.paths.settingsFile());
    // The name is taken up when focus leaves the field, so the dialog must be active for the focus
    // changes to count. Selecting the old text first makes the typing replace it.
    auto typeAndLeave = [&](const QString& name) {
        c.program->setFocus(Qt::TabFocusReason);
        c.program->lineEdit()->selectAll();
        QTest::keyClicks(c.program->lineEdit(), name);
        c.parameters->setFocus(Qt::TabFocusReason);
    };
    c.programPath->setText(u"/somewhere/"_s);
    // "KATE" matches the listed "kate" without regard to case, so neither the list nor the file
    // changes. The path is emptied all the same, as it belonged to the program named before.
    typeAndLeave(u"KATE"_s);
    QCOMPARE(c.programPath->text(), QString()); // typing emptied it
    QCOMPARE(h.offered(dialog), PickList::designedItems());
    QCOMPARE(test::readBytes(h.paths.settingsFile()), untouched);

    typeAndLeave(u"my editor"_s);
    QCOMPARE(h.offered(dialog), PickList::designedItems() + QStringList{u"my editor"_s});
    QCOMPARE(c.program->currentText(), u"my editor"_s);
    // The list is stored as one comma-separated value that ends in a comma, with the new name
    // last.
    QCOMPARE(ProfileFile(h.paths.settingsFile()).readString(u"Tools"_s, u"Editor"_s, QString()),
             u"libreoffice,gedit,kate,zip,unzip,my editor,"_s);
    // A path typed after the name stays when the field is left without typing in it.
    c.programPath->setText(u"/opt/"_s);
    c.program->setFocus(Qt::TabFocusReason);
    c.parameters->setFocus(Qt::TabFocusReason);
    QCOMPARE(c.programPath->text(), u"/opt/"_s);
    // Leaving the field again does not add the name twice: five designed items and one typed make
    // six.
    QCOMPARE(h.offered(dialog).size(), 6);

    dialog->close();
    // The typed name has to outlive the dialog it was entered in.
    PreferencesDialog* again = h.open();
    QVERIFY(again);
    QCOMPARE(h.offered(again).back(), u"my editor"_s);
    QCOMPARE(h.prompts.problems(), QStringList());
}

void TestPreferencesDialog::aPickedNameEmptiesThePath()
{
    PreferencesHarness h;
    h.commands.state.settings.editor.customProgram = u"gedit"_s;
    h.commands.state.settings.editor.programPath = u"/usr/bin/"_s;
    PreferencesDialog* dialog = h.open();
    QVERIFY(dialog);
    const PreferencesControls& c = dialog->controls();
    QCOMPARE(c.programPath->text(), u"/usr/bin/"_s);
    // The index is looked up by name, so the test does not depend on the order of the designed
    // items. Going from "gedit" to "zip" is a real change; setting the current index again would
    // emit nothing.
    c.program->setCurrentIndex(int(PickList::designedItems().indexOf(u"zip"_s)));
    QCOMPARE(c.program->currentText(), u"zip"_s);
    QCOMPARE(c.programPath->text(), QString());
    c.ok->click();
    QCOMPARE(h.commands.state.settings.editor.customProgram, u"zip"_s);
    // The emptied path is stored too, so zip is not looked for in the directory that was set for
    // gedit.
    QCOMPARE(h.commands.state.settings.editor.programPath, QString());
}

void TestPreferencesDialog::anEditedLogIsInUseAfterOk()
{
    PreferencesHarness h;
    const QString other = h.dir.file(u"other.log"_s);
    PreferencesDialog* dialog = h.open();
    QVERIFY(dialog);
    dialog->controls().logFile->setText(other);
    dialog->controls().ok->click();
    QCOMPARE(h.commands.state.settings.logFilePath, other);
    // A log that can be written is accepted without a prompt of any kind.
    QCOMPARE(h.prompts.events().size(), 0);
    // The first dialog may not be deleted yet at this point; open() returns the later one, which
    // must show the new path.
    PreferencesDialog* again = h.open();
    QVERIFY(again);
    QCOMPARE(again->controls().logFile->text(), other);
}

void TestPreferencesDialog::aLogThatCannotBeWrittenIsRefused()
{
    PreferencesHarness h;
    const QString before = h.commands.state.settings.logFilePath;
    // The directory "missing" is never created, so no file can be opened under it.
    const QString missing = h.dir.file(u"missing/other.log"_s);
    QPointer<PreferencesDialog> dialog = h.open();
    QVERIFY(dialog);
    dialog->controls().logFile->setText(missing);
    dialog->controls().ok->click();
    QCOMPARE(h.prompts.texts(),
             QStringList{u"Unable to write to "_s + missing + u": No such file or directory."_s});
    QCOMPARE(h.prompts.messages().at(0).icon, Icon::Error);
    // The old log stays in use after the error message. The refusal concerns the log alone: the
    // dialog still closes, as the next check shows.
    QCOMPARE(h.commands.state.settings.logFilePath, before);
    QVERIFY(PreferencesHarness::destroyed(dialog));
}

QTEST_MAIN(TestPreferencesDialog)
#include "tst_preferencesdialog.moc"
