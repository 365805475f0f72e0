#include "commands/karvencommands.h"
#include "commands/search/searchcommands.h"
#include "mainwindow.h"
#include "search/multifilesearchwindow.h"
#include "search/resultlistwindow.h"
#include "search/searchchooser.h"
#include "search/singlefilescanwindow.h"
#include "search/stepsearchwindow.h"
#include "search/wholefilescanwindow.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

// The main window's entries of the searches: each opens a new search window, but for the
// result list, which lives for the whole session.

namespace karven {

using namespace Qt::Literals::StringLiterals;

void MainWindow::wireSearches()
{
    const MainActions& a = m_actions;
    SearchCommands& searches = m_commands.searches;

    connect(a.searchForSection, &QAction::triggered, this, [this, &searches] {
        run([&] { searches.step.forSection(); });
        (new StepSearchWindow(*this, u"Scan for Section"_s))->show();
    });
    connect(a.searchForParameter, &QAction::triggered, this, [this, &searches] {
        run([&] { searches.step.forParameter(); });
        (new StepSearchWindow(*this, u"Scan for Parameter string"_s))->show();
    });
    connect(a.searchEntireFile, &QAction::triggered, this, [this, &searches] {
        run([&] { searches.step.entireFile(); });
        (new WholeFileScanWindow(*this, u"Search "_s + m_state.document.activeFilePath))->show();
    });
    connect(a.openAndSearch, &QAction::triggered, this,
            [this] { (new SingleFileScanWindow(*this))->start(); });
    connect(a.fileStringSearch, &QAction::triggered, this,
            [this] { (new MultiFileSearchWindow(*this))->show(); });
    for (QAction* showList : {a.resultList, a.sectionsResultList, a.parametersResultList})
        connect(showList, &QAction::triggered, this, &MainWindow::showResultList);
    // "&Files..." shows only while the result list holds files.
    connect(a.windowsMenu->menu(), &QMenu::aboutToShow, this,
            [this] { m_actions.resultList->setVisible(m_commands.searches.results.hasFiles()); });
    auto choosePattern = [this] { (new SearchChooser(*this))->show(); };
    connect(m_buttons.stringSearch, &QToolButton::clicked, this, choosePattern);
    connect(a.sectionsStringSearch, &QAction::triggered, this, choosePattern);
    connect(a.parametersStringSearch, &QAction::triggered, this, choosePattern);
}

void MainWindow::showResultList()
{
    if (m_resultList)
        m_resultList->showList();
}

} // namespace karven
