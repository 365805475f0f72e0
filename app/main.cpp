#include "commands/errorreporter.h"
#include "commands/files/startup.h"
#include "commands/karvencommands.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/editorarguments.h"
#include "core/fileio.h"
#include "core/translations.h"
#include "print/qtprinter.h"
#include "windows/aboutbox.h"
#include "windows/commentprompt.h"
#include "windows/helpviewer.h"
#include "windows/icons.h"
#include "windows/inputdialog.h"
#include "windows/logviewer.h"
#include "windows/mainwindow.h"
#include "windows/qtprogress.h"
#include "windows/qtprompts.h"
#include "windows/search/resultlistwindow.h"
#include "windows/splashscreen.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Errors thrown out of an event handler end in the error log instead of ending the program.
class KarvenApplication : public QApplication
{
public:
    using QApplication::QApplication;
    karven::ErrorReporter* errors = nullptr;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            if (errors)
                errors->report(QString::fromLocal8Bit(error.what()));
        }
        return false;
    }
};

// KARVEN_QUIT_WHEN_SHOWN=1: the program ends as soon as its main window has been painted
// once, settings unsaved and nothing torn down, so a benchmark can time a start and a load to
// a shown window.
class QuitWhenShown : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Ends without taking the program down: what is timed is the way to a shown window.
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

int splashTime()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("KARVEN_SPLASH_MS", &ok);
    return ok ? ms : 600;
}

} // namespace

int main(int argc, char** argv)
{
    // A file size limit fails a write with "File too large" instead of ending the program.
    karven::catchFileSizeSignal();
    // From the bytes: Qt's own decoding turns those that are not UTF-8 into U+FFFD for good.
    auto argumentsOf = [](int count, char** values) {
        QStringList given;
        for (int i = 1; i < count; ++i)
            given.append(karven::textFromArgument(values[i]));
        return given;
    };
    // --help, --version and an unknown option are answered before any display is opened: they
    // need none, only the catalogs of the user's language.
    if (karven::parseEditorArguments(argumentsOf(argc, argv), true).action !=
        karven::EditorArguments::Action::Run) {
        QCoreApplication core(argc, argv);
        const auto translations =
            karven::installTranslations(QCoreApplication::applicationFilePath());
        const karven::EditorArguments early =
            karven::parseEditorArguments(argumentsOf(argc, argv), true);
        if (early.action == karven::EditorArguments::Action::Refused) {
            std::fputs(early.error.toLocal8Bit().constData(), stderr);
            return 2;
        }
        std::fputs((early.action == karven::EditorArguments::Action::Help
                        ? karven::editorHelpText()
                        : karven::editorVersionLine())
                       .toLocal8Bit()
                       .constData(),
                   stdout);
        return 0;
    }
    KarvenApplication app(argc, argv);
    // The toolkit has taken its own options out of argv; what is left is ours.
    const karven::EditorArguments arguments = karven::parseEditorArguments(argumentsOf(argc, argv));
    if (arguments.action == karven::EditorArguments::Action::Refused) {
        std::fputs(arguments.error.toLocal8Bit().constData(), stderr);
        return 2;
    }
    QApplication::setApplicationName(karven::applicationName());
    // The desktop matches the windows to their desktop entry and icon by this id.
    QGuiApplication::setDesktopFileName(karven::applicationId());
    karven::installIcons();
    // Before anything makes a text: every text is taken in the user's language as it is made.
    const auto translations = karven::installTranslations(QCoreApplication::applicationFilePath());
    const karven::AppPaths paths =
        karven::AppPaths::forProgram(QCoreApplication::applicationFilePath());
    try {
        // The program starts, and loads the file named, while the splash shows.
        karven::SplashScreen splash;
        splash.begin(splashTime());
        karven::SystemClock clock;
        karven::QtPrompts prompts;
        karven::QtProgress progress;
        karven::QtTextPrinter printer;
        karven::KarvenCommands commands(prompts, progress, printer, paths, clock);
        app.errors = &commands.errors;

        karven::MainWindow window(commands);
        // Text prints in the main window's font, at its size on the screen.
        printer.setFontSource(
            [&window] { return karven::pointSizedFont(window.font(), window.logicalDpiY()); });
        prompts.setMainWindow(&window);
        // A question asked meanwhile (a missing settings file, a backup to make) is not hidden
        // under the splash: it goes first.
        prompts.setBeforePrompt([&window, &splash] {
            splash.hide();
            window.refresh();
        });
        window.start(arguments.file.isEmpty() ? QStringList() : QStringList{arguments.file});

        karven::LogViewer log(commands, window);
        QObject::connect(&window, &karven::MainWindow::showLogRequested, &log,
                         &karven::LogViewer::showLog);
        karven::AboutBox about(paths.programFile, &window);
        karven::InputDialog input(&window);
        karven::CommentPrompt comment(&window);
        karven::HelpViewer help(paths.helpFile());
        karven::ResultListWindow fileList(window); // the multi-file search's results
        prompts.setInputDialog(&input);
        prompts.setCommentPrompt(&comment);
        window.setAboutBox(&about);
        window.setHelpViewer(&help);
        window.setResultList(&fileList);

        splash.finish();
        if (commands.startup.quitRequested()) {
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        } else {
            if (qEnvironmentVariableIntValue("KARVEN_QUIT_WHEN_SHOWN") == 1)
                window.installEventFilter(new QuitWhenShown(&window));
            window.show();
        }
        const int status = app.exec();
        app.errors = nullptr;
        return status;
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("KARVEN"),
                              QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
