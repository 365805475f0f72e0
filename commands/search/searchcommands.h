#pragma once

#include "commands/appexception.h"
#include "commands/editing/browsecommands.h"
#include "commands/files/filecommands.h"
#include "commands/mainstate.h"
#include "commands/prompts/progress.h"
#include "commands/prompts/prompts.h"
#include "core/apppaths.h"
#include "multifilesearch.h"
#include "resultlist.h"
#include "singlefilescan.h"
#include "stepsearch.h"
#include "wholefilescan.h"

#include <memory>

namespace karven {

// The searches: the program-wide parts (the step search over the shared search position, the
// scan's match totals, the result list of the multi-file search), built once with the main
// window's commands, and the commands of each search window, made for it when it opens.
class SearchCommands
{
public:
    SearchCommands(MainState& state, Prompts& prompts, AppException& errors, BrowseCommands& browse,
                   FileCommands& files, const AppPaths& paths);

    StepSearch step;
    ScanTotals scanTotals;
    ResultList results;

    // A scan window's commands; progress and view are the window's own.
    std::unique_ptr<WholeFileScan> makeWholeFileScan(Progress& progress, ScanView& view);
    std::unique_ptr<SingleFileScan> makeSingleFileScan();
    // A search window's commands, starting among the given places; progress is the window's.
    std::unique_ptr<MultiFileSearch> makeMultiFileSearch(Progress& progress,
                                                         QList<StartPlace> places);

private:
    MainState& m_state;
    Prompts& m_prompts;
    AppException& m_errors;
    BrowseCommands& m_browse;
    FileCommands& m_files;
    const AppPaths& m_paths;
};

} // namespace karven
