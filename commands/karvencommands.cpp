/*
 * Builds the main window's command objects over one shared state, handing them the same prompts,
 * progress seam, paths and clock. Commands that depend on others receive references to siblings
 * built earlier, so that work such as browsing or printing is reached through a single object.
 */
#include "karvencommands.h"

namespace karven {

// The list follows the declaration order, which is the order C++ builds members in; state, not
// listed, is default-built first. The arguments are kept by reference in places, so they must
// outlive this object.
KarvenCommands::KarvenCommands(Prompts& prompts, Progress& loops, TextPrinter& printer,
                               const AppPaths& paths, const Clock& clock)
    : progress(loops), errors(prompts, clock), browse(state, prompts, prompts, errors),
      launch(state, prompts, execFile),
      files(state, prompts, prompts, prompts, loops, paths, browse, launch),
      startup(state, prompts, errors, paths, clock, files), view(state, prompts, errors),
      changeLog(state, prompts, prompts, errors, clock),
      edit(state, prompts, prompts, prompts, errors, paths, clock, browse, changeLog),
      logViewer(state, prompts, prompts, errors, paths, clock, browse, changeLog),
      purge(state, prompts, errors), undo(state, prompts, prompts, errors, browse, changeLog),
      print(state, prompts, prompts, prompts, loops, errors, printer, paths),
      maintenance(state, prompts, prompts, loops, errors, paths, clock, files, browse),
      listings(state, prompts, prompts, prompts, clock, print), appPaths(paths), appClock(clock),
      preferences(state, prompts, errors, paths), mail(state, prompts),
      searches(state, prompts, errors, browse, files, paths)
{
}

} // namespace karven
