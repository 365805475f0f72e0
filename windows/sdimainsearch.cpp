/*
 * Ties the main window's search actions and its string search button to the windows they open. The
 * section, parameter and whole-file entries first run a command through run() that sets up the
 * shared searches, and only then create their window. The file scan, file string and pattern
 * entries create a window straight away.
 */
#include "filelist.h"
#include "filestr.h"
#include "frmscan.h"
#include "pattern.h"
#include "sdimain.h"
#include "search.h"
#include "searchal.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

// The main window's entries of the searches: each opens a new search window, but for the
// result list, which lives for the whole session.

namespace karven {

using namespace Qt::Literals::StringLiterals;

void TKarven::wireSearches()
{
    const MainActions& a = m_actions;
    SearchCommands& searches = m_commands.searches;

    // The captured reference names a member of m_commands, not a local, so it stays good after
    // wireSearches() has returned.
    connect(a.searchForSection, &QAction::triggered, this, [this, &searches] {
        run([&] { searches.step.forSection(); });
        (new TfrmSearch(*this, u"Scan for Section"_s))->show();
    });
    connect(a.searchForParameter, &QAction::triggered, this, [this, &searches] {
        run([&] { searches.step.forParameter(); });
        (new TfrmSearch(*this, u"Scan for Parameter string"_s))->show();
    });
    // The caption is put together at each trigger, after entireFile() has run, so it carries the
    // path active at that moment.
    connect(a.searchEntireFile, &QAction::triggered, this, [this, &searches] {
        run([&] { searches.step.entireFile(); });
        (new TfrmSearchal(*this, u"Search "_s + m_state.document.activeFilePath))->show();
    });
    connect(a.openAndSearch, &QAction::triggered, this,
            [this] { (new TfrmFileScan(*this))->start(); });
    connect(a.fileStringSearch, &QAction::triggered, this,
            [this] { (new TfrmFileString(*this))->show(); });
    for (QAction* showList : {a.resultList, a.sectionsResultList, a.parametersResultList})
        connect(showList, &QAction::triggered, this, &TKarven::showResultList);
    // "&Files..." shows only while the result list holds files.
    connect(a.windowsMenu->menu(), &QMenu::aboutToShow, this,
            [this] { m_actions.resultList->setVisible(m_commands.searches.results.hasFiles()); });
    auto choosePattern = [this] { (new TfrmPattern(*this))->show(); };
    connect(m_buttons.stringSearch, &QToolButton::clicked, this, choosePattern);
    connect(a.sectionsStringSearch, &QAction::triggered, this, choosePattern);
    connect(a.parametersStringSearch, &QAction::triggered, this, choosePattern);
}

void TKarven::showResultList()
{
    // Without a result list the three actions do nothing.
    if (m_resultList)
        m_resultList->showList();
}

} // namespace karven
