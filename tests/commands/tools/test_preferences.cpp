/*
 * Tests the preferences dialog's logic through its form, the set of control values, without
 * showing a window. currentForm fills the form from the settings, the view and the settings file,
 * and apply carries it back as OK does. A click on one of the settings boxes changes its option at
 * once, while the window waits for OK. Other tests cover the list of program names, the checks on
 * a new log path and what a saving close writes.
 */
#include "core/picklist.h"
#include "editfixture.h"
#include "support/restrictions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

class Preferences : public EditTest
{
protected:
    // Starts from a settings file with no keys, so a test can compare the whole file after a write
    // and fall back on designed values before it.
    Preferences() { writeBytes(paths.settingsFile(), "[Session]\n"); }

    PreferencesCommands& prefs() { return k.preferences; }
    QByteArray settings() const { return readBytes(paths.settingsFile()); }
    // Saving at exit is a setting of its own, so it is switched on here; the window bounds and the
    // font are arbitrary values.
    void closeSaving()
    {
        state.settings.saveSettingsOnExit = true;
        k.startup.finish(WindowBounds{400, 600, 10, 20, 200}, FontSpec{u"Sans"_s, 10, -1});
    }
    QString savedSetting(const QString& section, const QString& key) const
    {
        // Opens the file anew, so the answer comes from disk and not from memory. The fallback
        // tells a key that was never written from one with an empty value.
        return ProfileFile(paths.settingsFile()).readString(section, key, u"absent"_s);
    }
};

TEST_F(Preferences, TheControlsShowTheSettings)
{
    SettingsState& s = state.settings;
    s.editor.customProgram = u"gedit"_s;
    s.editor.programParameters = u"--new-window"_s;
    s.editor.startModeText = u"MAXIMIZED"_s;
    s.editor.programPath = u"/usr/bin/"_s;
    s.editor.paramsAfterFile = true;
    s.options.scrollAdjust = true;
    s.options.backups = true;
    s.options.statusBar = true;
    s.options.logComments = false;
    // The list ends with a comma, and the expected programs show that no empty entry comes of it.
    writeBytes(paths.settingsFile(), "[Tools]\nEditor=vim,emacs,\n");

    // Several fields change their names on the way: scrollAdjust becomes adjustScrolling, backups
    // becomes makeBackup and logComments becomes promptForLogComments.
    PreferencesForm expected;
    expected.logFile = logPath;
    expected.customProgram = u"gedit"_s;
    expected.programs = QStringList{u"vim"_s, u"emacs"_s};
    expected.parameters = u"--new-window"_s;
    expected.startMode = u"MAXIMIZED"_s;
    expected.programPath = u"/usr/bin/"_s;
    expected.adjustScrolling = true;
    expected.makeBackup = true;
    expected.promptForLogComments = false;
    expected.statusBar = true;
    expected.speedButtons = true; // shown, as designed
    expected.paramsAfterFile = true;
    EXPECT_EQ(prefs().currentForm(), expected);
    EXPECT_EQ(PreferencesCommands::startModes(),
              (QStringList{u"HIDDEN"_s, u"MAXIMIZED"_s, u"MINIMIZED"_s, u"MINNOACTIVATE"_s,
                           u"NORMAL"_s, u"SHOWNOACTIVATE"_s}));
}

TEST_F(Preferences, ANewProgramNameIsStoredWholeAndOfferedLast)
{
    const QStringList designed = PickList::designedItems();
    // The settings file has no list of programs yet, so the designed one is offered.
    ASSERT_EQ(prefs().currentForm().programs, designed);
    // Offered already, in other letter case; blank: nothing is added or written.
    EXPECT_EQ(prefs().offerProgramName(designed, u"GEdit"_s), std::nullopt);
    EXPECT_EQ(prefs().offerProgramName(designed, u"  "_s), std::nullopt);
    EXPECT_EQ(settings(), QByteArray("[Session]\n"));

    // The comma is the separator in the stored list, so a path with a blank stays one entry.
    const QString name = u"/opt/My Editor/run"_s;
    const std::optional<QStringList> stored = prefs().offerProgramName(designed, name);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, designed + QStringList{name});
    // The section is created on demand, and the complete list is written, designed names included,
    // not just the new one.
    EXPECT_EQ(settings(),
              QByteArray("[Session]\n[Tools]\n"
                         "Editor=libreoffice,gedit,kate,zip,unzip,/opt/My Editor/run,\n"));
    EXPECT_EQ(state.settings.editor.pickList,
              u"libreoffice,gedit,kate,zip,unzip,/opt/My Editor/run,"_s);
    EXPECT_EQ(prefs().currentForm().programs.back(), name);
    // The comparison ignores letter case for added names as well, even though file systems may
    // tell such paths apart.
    EXPECT_EQ(prefs().offerProgramName(*stored, u"/OPT/my editor/RUN"_s), std::nullopt);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Preferences, AListThatCannotBeSavedIsReportedAndStaysAsItWas)
{
    QFile::remove(paths.settingsFile());
    // A directory in place of the settings file makes the write fail. The file has to go first,
    // because mkdir cannot take a name already in use.
    ASSERT_TRUE(QDir().mkdir(paths.settingsFile()));
    const QStringList designed = PickList::designedItems();
    // nullopt also stands for a failed save, so a caller can tell it from a name already offered
    // only by the error box.
    EXPECT_EQ(prefs().offerProgramName(designed, u"vim"_s), std::nullopt);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].icon, Icon::Error);
    EXPECT_TRUE(
        prompts.messages()[0].text.startsWith(u"Unable to write to "_s + paths.settingsFile()))
        << prompts.messages()[0].text.toStdString();
    // The list in memory is not changed ahead of the file, so the two still agree after the
    // failure.
    EXPECT_EQ(state.settings.editor.pickList, QString());
    EXPECT_TRUE(QFileInfo(errorLogPath).size() > 0);
}

TEST_F(Preferences, EachSettingsBoxSetsItsOwnOptionAtOnce)
{
    // Pairs each box with the option it must set, as a pointer to member, so one loop can check
    // them all.
    const struct
    {
        SettingsBox box;
        bool SessionOptions::*option;
    } cases[] = {
        {SettingsBox::AdjustScrolling, &SessionOptions::scrollAdjust},
        {SettingsBox::MakeBackup, &SessionOptions::backups},
        {SettingsBox::PromptForLogComments, &SessionOptions::logComments},
        {SettingsBox::ShowHints, &SessionOptions::baloon},
        {SettingsBox::StatusBar, &SessionOptions::statusBar},
        {SettingsBox::SpeedButtons, &SessionOptions::toolBar},
    };
    const ViewState& view = state.view;
    // Gathers what the main window shows, to be compared before and after the clicks.
    const auto shown = [&] {
        return std::tuple(view.statusBarVisible, view.toolBarVisible, view.hintsOn,
                          view.integralHeight);
    };
    const auto before = shown();
    for (const auto& c : cases) {
        SessionOptions& o = state.settings.options;
        // With the others off, a click that also set a neighbouring option would show up in the
        // comparison.
        o = SessionOptions{false, false, false, false, false, false};
        prefs().setSettingsBox(c.box, true);
        SessionOptions expected{false, false, false, false, false, false};
        expected.*c.option = true;
        // Compares the six options together, so the test fails both when the right one stays off
        // and when a wrong one goes on.
        EXPECT_EQ(
            std::tie(o.scrollAdjust, o.toolBar, o.backups, o.statusBar, o.baloon, o.logComments),
            std::tie(expected.scrollAdjust, expected.toolBar, expected.backups, expected.statusBar,
                     expected.baloon, expected.logComments))
            << int(c.box);
        prefs().setSettingsBox(c.box, false);
        EXPECT_FALSE(o.*c.option) << int(c.box);
    }
    // What the main window shows waits for OK.
    EXPECT_EQ(shown(), before);
}

TEST_F(Preferences, CommentPromptClickedOnAsksAtTheNextChange)
{
    open(DemoIni);
    prefs().setSettingsBox(SettingsBox::PromptForLogComments, true);
    typeValue(u"14"_s);
    // The replies are queued in the order they are needed: Yes to the change, then the comment
    // box, which is cancelled. The test checks that the box is asked for, not what cancelling
    // does.
    prompts.answer(Answer::Yes).comment(CommentReply{CommentClose::Cancel, QString()});
    k.edit.post();
    ASSERT_EQ(prompts.events().size(), 2);
    EXPECT_EQ(prompts.events()[1].kind, test::ScriptedPrompts::Event::Comment);
}

TEST_F(Preferences, CancelKeepsTheClickedOptionsButNotWhatTheWindowShows)
{
    state.settings.options.statusBar = true;
    state.view.statusBarVisible = true;
    prefs().setSettingsBox(SettingsBox::StatusBar, false);
    // Cancel: the dialog only puts the settings back into its controls, and its box shows the
    // bar as it is.
    EXPECT_FALSE(state.settings.options.statusBar);
    // The option is off but the bar is still visible, and the form follows the bar.
    EXPECT_TRUE(prefs().currentForm().statusBar);
    EXPECT_TRUE(state.view.statusBarVisible);
    // A saving close writes the bar as the user sees it.
    closeSaving();
    // The option is still false at this point, so True has to come from the visible bar.
    EXPECT_EQ(savedSetting(u"Session"_s, u"StatusBar"_s), u"True"_s);
}

TEST_F(Preferences, BarsShowAsTheyAreAndOkKeepsThem)
{
    // A fresh settings file names neither bar: both show, their flags are off.
    struct Case
    {
        bool toolBar;
        bool statusBar;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "tool bar " << c.toolBar << ", status bar " << c.statusBar);
        // Both flags are off while at least one bar shows, so a form filled from the flags would
        // differ from the view in each case.
        state.settings.options.toolBar = false;
        state.settings.options.statusBar = false;
        state.view.toolBarVisible = c.toolBar;
        state.view.statusBarVisible = c.statusBar;
        const PreferencesForm form = prefs().currentForm();
        EXPECT_EQ(form.speedButtons, c.toolBar);
        EXPECT_EQ(form.statusBar, c.statusBar);
        // OK without a change must leave the bars alone; had the form taken the flags, this call
        // would hide them.
        prefs().apply(form);
        EXPECT_EQ(state.view.toolBarVisible, c.toolBar);
        EXPECT_EQ(state.view.statusBarVisible, c.statusBar);
    }
}

TEST_F(Preferences, OkMakesTheControlsTheSettingsAndTheWindowShowsThem)
{
    // The view starts opposite to what the form will ask for, so each of these three checks needs
    // a real change.
    state.view.integralHeight = true;
    state.view.toolBarVisible = true;
    state.view.statusBarVisible = false;
    PreferencesForm form = prefs().currentForm();
    form.customProgram = u"kate"_s;
    form.parameters = u"-n"_s;
    form.startMode = u"MINIMIZED"_s;
    form.programPath = u"/srv/"_s;
    form.adjustScrolling = false;
    form.makeBackup = true;
    form.promptForLogComments = true;
    form.showHints = true;
    form.statusBar = true;
    form.speedButtons = false;
    form.paramsAfterFile = true;
    form.waitForProgram = true;
    prefs().apply(form);

    const EditorSettings& e = state.settings.editor;
    EXPECT_EQ(e.customProgram, u"kate"_s);
    EXPECT_EQ(e.programParameters, u"-n"_s);
    EXPECT_EQ(e.startModeText, u"MINIMIZED"_s);
    EXPECT_EQ(e.programPath, u"/srv/"_s);
    EXPECT_TRUE(e.paramsAfterFile);
    EXPECT_TRUE(e.waitForProgram);
    const SessionOptions& o = state.settings.options;
    EXPECT_FALSE(o.scrollAdjust);
    EXPECT_TRUE(o.backups);
    EXPECT_TRUE(o.logComments);
    EXPECT_TRUE(o.baloon);
    EXPECT_TRUE(o.statusBar);
    EXPECT_FALSE(o.toolBar);
    // Follows adjustScrolling, which was turned off in the form.
    EXPECT_FALSE(state.view.integralHeight);
    EXPECT_TRUE(state.view.hintsOn);
    EXPECT_TRUE(state.view.statusBarVisible);
    EXPECT_FALSE(state.view.toolBarVisible);
    // The log path in the form was not edited, so applying it keeps the log in use.
    EXPECT_EQ(state.settings.logFilePath, logPath);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Preferences, AnEditedLogPathIsTheLogInUseAtOnceAndSavedAtClose)
{
    open(DemoIni);
    // The folder must exist, since a new log is accepted only where it can be written.
    ASSERT_TRUE(QDir().mkdir(dir.file(u"logs"_s)));
    const QString other = dir.file(u"logs/other.log"_s);
    PreferencesForm form = prefs().currentForm();
    ASSERT_EQ(form.logFile, logPath);
    form.logFile = other;
    prefs().apply(form);
    EXPECT_EQ(state.settings.logFilePath, other);
    EXPECT_TRUE(boxes().isEmpty());
    // Tried, not made: the first change or the log viewer makes it.
    EXPECT_FALSE(QFileInfo::exists(other));

    typeValue(u"14"_s);
    prompts.answer(Answer::Yes);
    k.edit.post();
    // The change after OK goes to the new log alone; the old one is not even created.
    EXPECT_FALSE(QFileInfo::exists(logPath));
    // The entry records the value that was replaced, 12, and not the new 14.
    const QString entry = logLine(u"*( %1 < %2 > Prior value )[Colors]Border=12"_s, Stamp1040);
    EXPECT_EQ(QString::fromUtf8(readBytes(other)), entry + u"\r\n"_s);
    // The viewer takes its lines and its title from the new path too, without reopening the INI
    // file.
    k.logViewer.listLines();
    EXPECT_EQ(k.logViewer.lines.lines(), QStringList{entry});
    EXPECT_EQ(k.logViewer.title(), other + u" entries for "_s + filePath);

    closeSaving();
    EXPECT_EQ(savedSetting(u"Files"_s, u"LogFileSpec"_s), other);
}

TEST_F(Preferences, AnEmptyOrRelativeLogPathIsMadeWhole)
{
    PreferencesForm form = prefs().currentForm();
    // An empty field stands for the default log and does not turn logging off.
    form.logFile = QString();
    prefs().apply(form);
    EXPECT_EQ(state.settings.logFilePath, paths.defaultLogFile());

    const QString cwd = QDir::currentPath();
    // A relative path is resolved against the current directory, so the test moves there, and it
    // moves back right after apply so that later tests keep their own.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    form.logFile = u"relative.log"_s;
    prefs().apply(form);
    EXPECT_TRUE(QDir::setCurrent(cwd));
    // The path is stored in full, so a later change of directory does not move the log.
    EXPECT_EQ(state.settings.logFilePath, dir.file(u"relative.log"_s));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Preferences, ALogThatCannotBeWrittenIsRefusedAndTheOldOneStays)
{
    // Gives a name that exists but cannot be opened as a file, next to the case whose folder is
    // absent.
    ASSERT_TRUE(QDir().mkdir(dir.file(u"folder.log"_s)));
    const struct
    {
        QString path;
        const char* reason;
    } cases[] = {
        {dir.file(u"missing/new.log"_s), "No such file or directory"},
        {dir.file(u"folder.log"_s), "Is a directory"},
    };
    for (const auto& c : cases) {
        // Boxes gather over the passes, so the second would otherwise also see the first one's
        // error.
        prompts.clear();
        PreferencesForm form = prefs().currentForm();
        form.logFile = c.path;
        form.customProgram = u"kate"_s;
        prefs().apply(form);
        EXPECT_EQ(boxes(), QStringList{u"Error Ok Centred: Unable to write to "_s + c.path +
                                       u": "_s + QString::fromLatin1(c.reason) + u"."_s});
        // Both passes must find the old path here, since a refused one is never stored.
        EXPECT_EQ(state.settings.logFilePath, logPath);
        // The rest of the dialog still counts.
        EXPECT_EQ(state.settings.editor.customProgram, u"kate"_s);
    }
    // Trying the path must not create its parent folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"missing"_s)));
}

TEST_F(Preferences, AReadOnlyLogIsRefusedForAPlainUserToo)
{
    const QString readOnly = dir.write(u"readonly.log"_s, "old\r\n");
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup));
    {
        // Root can write a file in spite of its permission bits, so the check runs as an ordinary
        // user. The block limits this to the call to apply; the results are read after it ends.
        test::PlainUser plain(dir.path());
        PreferencesForm form = prefs().currentForm();
        form.logFile = readOnly;
        prefs().apply(form);
    }
    EXPECT_EQ(boxes(), QStringList{u"Error Ok Centred: Unable to write to "_s + readOnly +
                                   u": Permission denied."_s});
    EXPECT_EQ(state.settings.logFilePath, logPath);
    // The refused attempt neither empties the log nor adds to it.
    EXPECT_EQ(readBytes(readOnly), QByteArray("old\r\n"));
}

} // namespace
