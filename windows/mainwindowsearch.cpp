#include "commands/karvencommands.h"
#include "commands/search/searchcommands.h"
#include "mainwindow.h"
#include "search/multifilesearchwindow.h"
#include "search/resultlistwindow.h"
#include "search/searchchooser.h"
#include "search/singlefilescanwindow.h"
#include "search/stepsearchwindow.h"
#include "search/wholefilescanwindow.h"

// The main window's commands of the searches: each opens a new search window, but for the
// result list, which lives for the whole session.

namespace karven {

void MainWindow::searchForSection()
{
    run([this] { m_commands.searches.step.forSection(); });
    (new StepSearchWindow(*this, tr("Scan for Section")))->show();
}

void MainWindow::searchForParameter()
{
    run([this] { m_commands.searches.step.forParameter(); });
    (new StepSearchWindow(*this, tr("Scan for Parameter string")))->show();
}

void MainWindow::searchEntireFile()
{
    run([this] { m_commands.searches.step.entireFile(); });
    (new WholeFileScanWindow(*this, tr("Search %1").arg(m_state.document.activeFilePath)))->show();
}

void MainWindow::chooseSearch()
{
    (new SearchChooser(*this))->show();
}

void MainWindow::openSingleFileScan()
{
    (new SingleFileScanWindow(*this))->start();
}

void MainWindow::openMultiFileSearch()
{
    (new MultiFileSearchWindow(*this))->show();
}

void MainWindow::showResultList()
{
    if (m_resultList)
        m_resultList->showList();
}

} // namespace karven
