/*
 * Builds the search parts that last as long as this object and makes a new command object for each
 * search window; the whole-file scan and the multi-file search refer to scanTotals and results
 * here, so this object has to outlive them.
 */
#include "searchcommands.h"

#include "commands/prompts/prompts.h"
#include "core/apppaths.h"
#include "multifilesearch.h"
#include "singlefilescan.h"
#include "wholefilescan.h"

namespace karven {

// step and results are declared before the m_ references and so initialised first; they take the
// constructor's parameters because m_state and m_prompts are not bound yet.
SearchCommands::SearchCommands(MainState& state, Prompts& prompts, ErrorReporter& errors,
                               BrowseCommands& browse, FileCommands& files, const AppPaths& paths)
    : step(state, prompts, browse), results(state, prompts, prompts, files), m_state(state),
      m_prompts(prompts), m_errors(errors), m_browse(browse), m_files(files), m_paths(paths)
{
}

std::unique_ptr<WholeFileScan> SearchCommands::makeWholeFileScan(Progress& progress, ScanView& view)
{
    return std::make_unique<WholeFileScan>(m_state, m_prompts, m_prompts, m_errors, m_browse,
                                           scanTotals, progress, view);
}

std::unique_ptr<SingleFileScan> SearchCommands::makeSingleFileScan()
{
    // Prompts serves as messages, files and busy cursor at once.
    return std::make_unique<SingleFileScan>(m_state, m_prompts, m_prompts, m_prompts, m_files,
                                            m_paths);
}

std::unique_ptr<MultiFileSearch> SearchCommands::makeMultiFileSearch(Progress& progress,
                                                                     QList<StartPlace> places)
{
    return std::make_unique<MultiFileSearch>(m_prompts, m_prompts, progress, results,
                                             m_paths.settingsFolder, std::move(places));
}

} // namespace karven
