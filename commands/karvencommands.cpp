#include "karvencommands.h"

#include "commands/changelog/changelogwriter.h"
#include "commands/changelog/logviewercommands.h"
#include "commands/changelog/purgecommands.h"
#include "commands/changelog/undocommands.h"
#include "commands/editing/browsecommands.h"
#include "commands/editing/editcommands.h"
#include "commands/files/filecommands.h"
#include "commands/files/launchcommands.h"
#include "commands/files/startup.h"
#include "commands/maintenance/maintenancecommands.h"
#include "commands/printing/listingcommands.h"
#include "commands/printing/printcommands.h"
#include "commands/prompts/progress.h"
#include "commands/prompts/prompts.h"
#include "commands/search/searchcommands.h"
#include "commands/tools/mailcommands.h"
#include "commands/tools/preferencescommands.h"
#include "commands/view/viewcommands.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/execfile.h"
#include "errorreporter.h"

namespace karven {

struct KarvenCommands::Parts
{
    Parts(MainState& state, Prompts& prompts, Progress& loops, TextPrinter& printer,
          const AppPaths& paths, const Clock& clock)
        : errors(prompts, clock), browse(state, prompts, prompts, errors),
          launch(state, prompts, execFile),
          files(state, prompts, prompts, prompts, loops, paths, browse, launch),
          startup(state, prompts, errors, paths, clock, files), view(state, prompts, errors),
          changeLog(state, prompts, prompts, errors, paths, clock),
          edit(state, prompts, prompts, prompts, errors, paths, clock, browse, changeLog),
          logViewer(state, prompts, prompts, errors, paths, clock, browse, changeLog),
          purge(state, prompts, errors), undo(state, prompts, prompts, errors, browse, changeLog),
          print(state, prompts, prompts, prompts, loops, errors, printer, paths),
          maintenance(state, prompts, prompts, loops, errors, paths, clock, files, browse),
          listings(state, prompts, prompts, prompts, clock, print),
          preferences(state, prompts, errors, paths), mail(state, prompts),
          searches(state, prompts, errors, browse, files, paths)
    {
    }

    ErrorReporter errors;
    ExecFile execFile;
    BrowseCommands browse;
    LaunchCommands launch;
    FileCommands files;
    Startup startup;
    ViewCommands view;
    ChangeLogWriter changeLog;
    EditCommands edit;
    LogViewerCommands logViewer;
    PurgeCommands purge;
    UndoCommands undo;
    PrintCommands print;
    MaintenanceCommands maintenance;
    ListingCommands listings;
    PreferencesCommands preferences;
    MailCommands mail;
    SearchCommands searches;
};

KarvenCommands::KarvenCommands(Prompts& prompts, Progress& loops, TextPrinter& printer,
                               const AppPaths& paths, const Clock& clock)
    : progress(loops),
      m_parts(std::make_unique<Parts>(state, prompts, loops, printer, paths, clock)),
      errors(m_parts->errors), execFile(m_parts->execFile), browse(m_parts->browse),
      launch(m_parts->launch), files(m_parts->files), startup(m_parts->startup),
      view(m_parts->view), changeLog(m_parts->changeLog), edit(m_parts->edit),
      logViewer(m_parts->logViewer), purge(m_parts->purge), undo(m_parts->undo),
      print(m_parts->print), maintenance(m_parts->maintenance), listings(m_parts->listings),
      appPaths(paths), appClock(clock), preferences(m_parts->preferences), mail(m_parts->mail),
      searches(m_parts->searches)
{
}

KarvenCommands::~KarvenCommands() = default;

} // namespace karven
