#pragma once

#include "core/changelog.h"
#include "windowharness.h"
#include "windows/aboutbox.h"
#include "windows/commentprompt.h"
#include "windows/helpviewer.h"
#include "windows/inputdialog.h"
#include "windows/logviewer.h"
#include "windows/search/multifilesearchwindow.h"
#include "windows/search/resultlistwindow.h"
#include "windows/search/searchchooser.h"
#include "windows/search/singlefilescanwindow.h"
#include "windows/search/stepsearchwindow.h"
#include "windows/search/wholefilescanwindow.h"
#include "windows/splashscreen.h"
#include "windows/tools/calendarwindow.h"
#include "windows/tools/preferencesdialog.h"
#include "windows/tools/systemstatisticswindow.h"

#include <memory>
#include <vector>

namespace karven::test {

// Every window of the program, made as the program makes it, over a harness's main window with
// a file loaded, so that tests can go through all of them with one table.
class EveryWindow
{
public:
    static QStringList names()
    {
        return {QStringLiteral("main window"),
                QStringLiteral("log viewer"),
                QStringLiteral("about box"),
                QStringLiteral("input dialog"),
                QStringLiteral("comment prompt"),
                QStringLiteral("result list"),
                QStringLiteral("search chooser"),
                QStringLiteral("step search"),
                QStringLiteral("whole-file scan"),
                QStringLiteral("single-file scan"),
                QStringLiteral("multi-file search"),
                QStringLiteral("preferences"),
                QStringLiteral("system statistics"),
                QStringLiteral("calendar"),
                QStringLiteral("help"),
                QStringLiteral("splash")};
    }

    // Makes the named window and shows it, in the main window's font as the program gives it;
    // nullptr for an unknown name. Windows owned by the main window free themselves with it; the
    // others belong to this object.
    QWidget* open(WindowHarness& h, const QString& name)
    {
        MainWindow& main = h.window;
        QWidget* w = nullptr;
        if (name == u"main window") {
            w = &main;
        } else if (name == u"log viewer") {
            // With a line of the active file to show.
            const QString file = h.commands.state.document.activeFilePath;
            writeBytes(h.commands.state.settings.logFilePath,
                       (priorValueLine(logStamp(h.clock.now()), file, QStringLiteral("Boot"),
                                       QStringLiteral("shell=old")) +
                        QStringLiteral("\r\n"))
                           .toUtf8());
            w = own(std::make_unique<LogViewer>(h.commands, main));
        } else if (name == u"about box") {
            w = own(std::make_unique<AboutBox>(h.paths.programFile, &main));
        } else if (name == u"input dialog") {
            auto dialog = std::make_unique<InputDialog>(&main);
            dialog->setSectionMode(false);
            w = own(std::move(dialog));
        } else if (name == u"comment prompt") {
            w = own(std::make_unique<CommentPrompt>(&main));
        } else if (name == u"result list") {
            auto list = std::make_unique<ResultListWindow>(main);
            main.setResultList(list.get());
            w = own(std::move(list));
        } else if (name == u"search chooser") {
            w = new SearchChooser(main);
        } else if (name == u"step search") {
            w = new StepSearchWindow(main, QStringLiteral("Scan for Section"));
        } else if (name == u"whole-file scan") {
            w = new WholeFileScanWindow(main, QStringLiteral("Search x"));
        } else if (name == u"single-file scan") {
            w = new SingleFileScanWindow(main);
        } else if (name == u"multi-file search") {
            w = new MultiFileSearchWindow(main);
        } else if (name == u"preferences") {
            w = new PreferencesDialog(h.commands, main);
        } else if (name == u"system statistics") {
            w = new SystemStatisticsWindow(h.commands, main);
        } else if (name == u"calendar") {
            w = new CalendarWindow(h.commands, main);
        } else if (name == u"help") {
            auto help = std::make_unique<HelpViewer>(h.paths.helpFile());
            help->setFont(main.font());
            help->showContext(0, &main);
            w = own(std::move(help));
        } else if (name == u"splash") {
            w = own(std::make_unique<SplashScreen>());
        }
        if (!w)
            return nullptr;
        // The long-lived dialogs take the main window's font when they open, as the prompts
        // give it to them.
        if (qobject_cast<InputDialog*>(w) || qobject_cast<CommentPrompt*>(w) ||
            qobject_cast<AboutBox*>(w))
            w->setFont(main.font());
        w->show();
        return w;
    }

private:
    QWidget* own(std::unique_ptr<QWidget> window)
    {
        m_owned.push_back(std::move(window));
        return m_owned.back().get();
    }

    std::vector<std::unique_ptr<QWidget>> m_owned;
};

} // namespace karven::test
