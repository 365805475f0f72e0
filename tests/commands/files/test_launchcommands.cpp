/*
 * Checks how an outside program is started on a file by three routes and what the user then sees.
 * The tests put the program, its parameters and its waiting mode into the shared editor settings
 * first, then start it through launch() or by opening a file, and afterwards compare the prompts
 * and the status text. Starts that must fail use the default program name; real starts use a
 * recorder that leaves its working folder and arguments in a file beside it. The last test makes
 * further calls from the event loop while a waiting start is still in progress.
 */
#include "commandsfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

using namespace karven;
using namespace karven::test;

namespace {

enum class Caller
{
    RunOnActiveFile, // the tool bar's "Custom Program" button, on the active file
    RunOnLoadedFile, // a file that is not an INI file, opened by path, answered Yes
    RunOnChosenFile, // the same, picked with the Open command
};

// Serves both the failure printouts and the generated test names, so each result has to be a plain
// word that GoogleTest accepts as part of a name.
const char* callerName(Caller c)
{
    switch (c) {
    case Caller::RunOnActiveFile:
        return "RunOnActiveFile";
    case Caller::RunOnLoadedFile:
        return "RunOnLoadedFile";
    case Caller::RunOnChosenFile:
        return "RunOnChosenFile";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new caller is not handled.
    return "?";
}

class LaunchTest : public CommandsTest
{
protected:
    void SetUp() override { start(); }

    // The active-file route takes no argument, so the file goes into the document state first; an
    // empty string there means no file is active. The other two routes get the path directly.
    void launch(Caller caller, const QString& file)
    {
        switch (caller) {
        case Caller::RunOnActiveFile:
            state().document.activeFilePath = file;
            c().launch.runOnActiveFile();
            break;
        case Caller::RunOnLoadedFile:
            c().launch.runOnLoadedFile(file);
            break;
        case Caller::RunOnChosenFile:
            c().launch.runOnChosenFile(file);
            break;
        }
    }
};

// ---- A program that cannot be started -----------------------------------------------------

struct FailureCase
{
    Caller caller;
    bool wait;
    // The text differs by route, and for the chosen file also by waiting, so it is spelled out for
    // each case.
    const char* message;
    friend void PrintTo(const FailureCase& c, std::ostream* os)
    {
        *os << callerName(c.caller) << (c.wait ? " waiting" : "");
    }
};

class LaunchFailure : public LaunchTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(LaunchFailure, NamesTheProgram)
{
    const FailureCase& t = GetParam();
    // Makes it visible which message carries the parameters: only the by-path one joins them to
    // the program, giving "UNDEFINED-x".
    state().settings.editor.programParameters = QStringLiteral("-x");
    state().settings.editor.waitForProgram = t.wait;
    // The expected messages contain this default name, so the test stops here if the program is
    // set to something else.
    ASSERT_EQ(state().settings.editor.customProgram, QStringLiteral("UNDEFINED"));

    launch(t.caller, copyFixture(QStringLiteral("lf.ini"), QStringLiteral("notes.txt")));

    EXPECT_EQ(prompts.messages(), (QList<Message>{Message{QString::fromUtf8(t.message)}}));
    // A failed start must leave no "Success" behind.
    EXPECT_TRUE(state().view.statusText.isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Callers, LaunchFailure, ::testing::Values(
    FailureCase{Caller::RunOnActiveFile, false, "An Error occured while trying to run UNDEFINED!"},
    FailureCase{Caller::RunOnActiveFile, true, "An Error occured while trying to run UNDEFINED!"},
    FailureCase{Caller::RunOnLoadedFile, false, "An Error occured! Check path for UNDEFINED-x!"},
    FailureCase{Caller::RunOnLoadedFile, true, "An Error occured! Check path for UNDEFINED-x!"},
    FailureCase{Caller::RunOnChosenFile, false, "An Error occured! Check UNDEFINED path!"},
    FailureCase{Caller::RunOnChosenFile, true,
                "ERROR: An instance of <UNDEFINED> \nis probably already running!"}),
    [](const auto& testInfo) {
        // Names must be unique within the suite, so the waiting variant gets a suffix, as in
        // "RunOnActiveFileWaiting".
        return std::string(callerName(testInfo.param.caller)) + (testInfo.param.wait ? "Waiting" : "");
    });
// clang-format on

TEST_F(LaunchTest, FailedStartWhileLoadingStillLoadsTheFile)
{
    const QString path = copyFixture(QStringLiteral("lf.ini"), QStringLiteral("notes.txt"));
    // The question comes up inside open(), so the answer has to be queued before it.
    prompts.answer(Answer::Yes);

    open(path);

    // No parameters are set here, so the second text ends in the bare program name.
    EXPECT_EQ(prompts.texts(),
              (QStringList{path + QStringLiteral(" not INI file process using \nUNDEFINED?"),
                           QStringLiteral("An Error occured! Check path for UNDEFINED!")}));
    EXPECT_EQ(state().view.sections.count(), 3);
}

// ---- Real starts --------------------------------------------------------------------------

struct ArgumentsCase
{
    Caller caller;
    bool paramsAfterFile;
    // The expected order is kept apart from the setting because the by-path route ignores
    // paramsAfterFile.
    bool fileFirst;
    friend void PrintTo(const ArgumentsCase& c, std::ostream* os)
    {
        *os << callerName(c.caller) << (c.paramsAfterFile ? " params after" : "");
    }
};

class LaunchArguments : public LaunchTest, public ::testing::WithParamInterface<ArgumentsCase>
{
};

TEST_P(LaunchArguments, PassTheFileAsOneWord)
{
    const ArgumentsCase& t = GetParam();
    const QString recorder = writeRecorder(dir, QStringLiteral("tools/recorder"));
    const QString work = dir.file(QStringLiteral("start here"));
    // The folder must exist before the program can be started in it; the blank in its name checks
    // that it is not split.
    QDir().mkpath(work);
    // Blanks, quotes of both kinds and characters a shell would act on.
    const QString file = dir.write(QStringLiteral("it's a \"file\" $HOME [1].txt"), "k=v\n");
    EditorSettings& e = state().settings.editor;
    e.customProgram = recorder;
    e.programPath = work;
    // The quotes hold the blank together: the program must get the two words "-a" and "b c",
    // without the quotes.
    e.programParameters = QStringLiteral("-a 'b c'");
    e.paramsAfterFile = t.paramsAfterFile;
    e.waitForProgram = true; // the record is there when the start returns
    e.startModeText = QStringLiteral("HIDDEN");

    launch(t.caller, file);

    const QStringList parameters{QStringLiteral("-a"), QStringLiteral("b c")};
    // With the file first the program gets file, "-a", "b c"; otherwise "-a", "b c", file.
    const QStringList arguments =
        t.fileFirst ? QStringList{file} + parameters : parameters + QStringList{file};
    // The first recorded entry is the working folder. The canonical path is used so that a
    // symbolic link on the way to the temporary folder makes no difference.
    EXPECT_EQ(recorded(recorder), QStringList{QFileInfo(work).canonicalFilePath()} + arguments);
    EXPECT_EQ(state().view.statusText, QStringLiteral("Success"));
    EXPECT_EQ(c().execFile.windowStyle(), ExecFile::Hide);
    EXPECT_TRUE(prompts.events().isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Callers, LaunchArguments, ::testing::Values(
    ArgumentsCase{Caller::RunOnActiveFile, false, false},
    ArgumentsCase{Caller::RunOnActiveFile, true, true},
    // Opening by path always puts the parameters first.
    ArgumentsCase{Caller::RunOnLoadedFile, false, false},
    ArgumentsCase{Caller::RunOnLoadedFile, true, false},
    ArgumentsCase{Caller::RunOnChosenFile, false, false},
    ArgumentsCase{Caller::RunOnChosenFile, true, true}),
    [](const auto& testInfo) {
        return std::string(callerName(testInfo.param.caller)) +
               (testInfo.param.paramsAfterFile ? "ParamsAfter" : "");
    });
// clang-format on

TEST_F(LaunchTest, StartWithoutWaitingReportsSuccessAtOnce)
{
    const QString recorder = writeRecorder(dir, QStringLiteral("tools/recorder"));
    state().settings.editor.customProgram = recorder;
    const QString file = copyFixture(QStringLiteral("lf.ini"));

    launch(Caller::RunOnActiveFile, file);

    EXPECT_EQ(state().view.statusText, QStringLiteral("Success"));
    // Nothing waited for the program, so its record may come later than the status text; reading
    // it before it exists would prove nothing.
    ASSERT_TRUE(waitForFile(recorder + QStringLiteral(".record")));
    EXPECT_EQ(recorded(recorder).mid(1), QStringList{file});
}

// An absent file must not turn into an empty argument, whichever side of the parameters it would
// stand on.
TEST_F(LaunchTest, WithoutAnActiveFileOnlyTheParametersArePassed)
{
    const QString recorder = writeRecorder(dir, QStringLiteral("tools/recorder"));
    state().settings.editor.customProgram = recorder;
    state().settings.editor.programParameters = QStringLiteral("-a");
    state().settings.editor.waitForProgram = true;
    for (const bool after : {false, true}) {
        SCOPED_TRACE(after ? "params after" : "params first");
        state().settings.editor.paramsAfterFile = after;
        // Without this the second round could pass on the record left by the first.
        QFile::remove(recorder + QStringLiteral(".record"));

        launch(Caller::RunOnActiveFile, QString());

        EXPECT_EQ(recorded(recorder).mid(1), QStringList{QStringLiteral("-a")});
        EXPECT_EQ(state().view.statusText, QStringLiteral("Success"));
    }
}

TEST_F(LaunchTest, WhileTheProgramIsWaitedForOnlyOpeningByPathSaysSo)
{
    // Runs until the test lets it go (or, should the test never do so, gives up by itself).
    const QString holder = dir.write(QStringLiteral("tools/holder"),
                                     "#!/bin/sh\n"
                                     "n=0\n"
                                     "while [ ! -e \"$0.go\" ] && [ $n -lt 1200 ]; do\n"
                                     "  sleep 0.05; n=$((n + 1))\n"
                                     "done\n");
    // The script is written as a plain file and needs the execute bit to be started. Its limit of
    // 1200 rounds of 0.05 seconds comes to about a minute.
    QFile::setPermissions(holder, QFile::permissions(holder) | QFile::ExeOwner);
    state().settings.editor.customProgram = holder;
    state().settings.editor.waitForProgram = true;
    const QString file = copyFixture(QStringLiteral("lf.ini"));

    bool ran = false;
    QStringList shownMeanwhile;
    // A start value that is not empty, so the later check for emptiness holds only if the callback
    // stored the real status.
    QString statusMeanwhile = QStringLiteral("unset");
    // Queued before the start because launch() does not return until the holder ends; the callback
    // runs from the event loop during that wait, while the captured locals still exist.
    QTimer::singleShot(0, [&] {
        ran = true;
        EXPECT_TRUE(c().execFile.isRunning());
        c().launch.runOnActiveFile();
        c().launch.runOnChosenFile(file);
        c().launch.runOnLoadedFile(file);
        shownMeanwhile = prompts.texts();
        statusMeanwhile = state().view.statusText;
        // Creating this file ends the script's loop and lets launch() return, so the prompts and
        // status have to be copied before it.
        writeBytes(holder + QStringLiteral(".go"), "");
    });
    launch(Caller::RunOnActiveFile, file);

    EXPECT_TRUE(ran);
    // Three further starts were tried, yet only one message appears.
    EXPECT_EQ(shownMeanwhile,
              QStringList{holder + QStringLiteral("is already running ... try again!")});
    EXPECT_TRUE(statusMeanwhile.isEmpty());
    EXPECT_EQ(state().view.statusText, QStringLiteral("Success"));
    EXPECT_FALSE(c().execFile.isRunning());
}

} // namespace
