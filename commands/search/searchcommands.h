#pragma once

#include "core/folderlisting.h"
#include "resultlist.h"
#include "scantotals.h"
#include "stepsearch.h"

#include <memory>

namespace karven {

struct AppPaths;
class ErrorReporter;
class MultiFileSearch;
class Progress;
class Prompts;
class ScanView;
class SingleFileScan;
class WholeFileScan;

// The searches: the program-wide parts (the step search over the shared search position, the
// scan's match totals, the result list of the multi-file search), built once with the main
// window's commands, and the commands of each search window, made for it when it opens.
class SearchCommands
{
public:
    SearchCommands(MainState& state, Prompts& prompts, ErrorReporter& errors,
                   BrowseCommands& browse, FileCommands& files, const AppPaths& paths);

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
    ErrorReporter& m_errors;
    BrowseCommands& m_browse;
    FileCommands& m_files;
    const AppPaths& m_paths;
};

} // namespace karven
