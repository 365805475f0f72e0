#include "karvencommands.h"

namespace karven {

KarvenCommands::KarvenCommands(Prompts& prompts, const AppPaths& paths, const Clock& clock)
    : errors(prompts, clock), services{prompts, errors, paths, clock}, browse(state, services),
      launch(state, services, execFile1), files(state, services, browse, launch),
      startup(state, services, files), view(state, services), changeLog(state, services),
      edit(state, services, browse, changeLog), logViewer(state, services, browse, changeLog),
      purge(state, services)
{
}

} // namespace karven
