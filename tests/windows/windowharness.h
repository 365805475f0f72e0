#pragma once

#include "support/allcommands.h"
#include "support/recordingprinter.h"
#include "support/scriptedprompts.h"
#include "support/testing.h"
#include "windows/listbox.h"
#include "windows/mainwindow.h"
#include "windows/qtprogress.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QMouseEvent>
#include <QTest>

namespace karven::test {

// The main window over the real commands: scripted prompts (so no prompt can block), the
// program in a temp folder with the help files next to it, an isolated settings folder and
// a clock that stands still. The change log lies next to the program. With the program's
// own prompts (QtPrompts) a test sees the real boxes and dialogs, and closes each itself.
template <typename PromptsType> class BasicWindowHarness
{
public:
    BasicWindowHarness()
        : paths(makePaths(dir)), commands(prompts, progress, printer, paths, clock),
          window(commands)
    {
        commands.state.settings.logFilePath = paths.defaultLogFile();
    }

    // Copies a fixture into the temp folder, so the commands may write to it.
    QString copyFixture(const QString& name) const
    {
        return dir.write(name, readBytes(fixture(name)));
    }
    QString writeIni(const QString& name, const QByteArray& contents) const
    {
        return dir.write(name, contents);
    }
    // Makes the file the active file the way the Open command does, and shows the result.
    void load(const QString& path)
    {
        commands.state.document.activeFilePath = path;
        commands.files.openActiveFile();
        window.refresh();
    }
    // Shows the window and makes it the active one, so focus and shortcuts work.
    [[nodiscard]] bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    TempDir dir;
    AppPaths paths;
    PromptsType prompts;
    // The progress seam's clock stands still, so loops never pause for events, unless a test
    // sets msPerStep: then every step of a loop lets pending events run.
    qint64 elapsedMs = 0;
    qint64 msPerStep = 0;
    QtProgress progress{[this] { return elapsedMs += msPerStep; }};
    FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0))};
    RecordingPrinter printer;
    KarvenCommands commands;
    MainWindow window;

private:
    static AppPaths makePaths(const TempDir& dir)
    {
        const QString settings = isolateSettings();
        QDir().mkpath(settings);
        const QString program = dir.file(QStringLiteral("bin/karven"));
        for (const QString& name : {QStringLiteral("KARVENE.HLP"), QStringLiteral("KARVEN_de.HLP")})
            dir.write(QStringLiteral("bin/") + name,
                      readBytes(QStringLiteral(KARVEN_FIXTURES "/../../help/") + name));
        return AppPaths{program, settings};
    }
};

using WindowHarness = BasicWindowHarness<ScriptedPrompts>;

// The offscreen platform warns about every window feature it lacks (raise, size hints);
// those warnings say nothing about the windows under test and are dropped.
inline void dropPlatformWarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"))
                return;
            previous(type, context, message);
        });
}

// Under a pinned font setup (KARVEN_TEST_FONT names its family), the windows' font must
// resolve to it; otherwise the setup did not take effect and the run proves nothing.
inline bool fontSetupTookEffect()
{
    const QString wanted = qEnvironmentVariable("KARVEN_TEST_FONT");
    return wanted.isEmpty() || QFontInfo(QFont(QStringLiteral("Arial"))).family() == wanted;
}

// Runs the layout requests that a change of size hints posts, each layer's in turn, so a
// test sees the sizes the window settles at without waiting for them.
inline void settleLayouts()
{
    for (int pass = 0; pass < 8; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The centre of a list row, in the coordinates of the list's viewport.
inline QPoint rowCentre(const KarvenListBox* list, int row)
{
    return list->visualRect(list->model()->index(row, 0)).center();
}

// A mouse event sent straight to the widget; unlike QTest::mouseMove it can hold buttons.
inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Saves a picture of the window as NAME.png into $KARVEN_GRAB_DIR when it is set, for looking
// at a window under a real X server.
inline void grabIfAsked(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("KARVEN_GRAB_DIR");
    if (!folder.isEmpty())
        window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// A press and a release of one button on a list row.
inline void clickRow(KarvenListBox* list, int row, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = rowCentre(list, row);
    sendMouse(list->viewport(), QEvent::MouseButtonPress, at, button, button);
    sendMouse(list->viewport(), QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

} // namespace karven::test
