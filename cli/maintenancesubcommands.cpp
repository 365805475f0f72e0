#include "maintenancesubcommands.h"

#include "commands/maintenance/checkrepair.h"
#include "commands/prompts/progress.h"
#include "core/clock.h"
#include "core/filecheck.h"
#include "core/fileio.h"
#include "core/sectionscan.h"

#include <QFileInfo>
#include <cerrno>

namespace karven::cli {

namespace {

// The check's or the repair's report lines on out, its messages on err, as the editor shows
// them; 1 when a repair could not be made.
int checkOrRepair(Invocation& c, bool repair)
{
    const QString path = activePath(c.args[0]);
    if (!QFileInfo(path).isFile())
        return c.readFailure(c.args[0], Status::failure(systemErrorText(ENOENT)));
    SectionScan scan;
    if (Status s = scanSections(path, scan); !s)
        return c.readFailure(c.args[0], s);
    CheckRequest request;
    request.path = path;
    request.repair = repair;
    request.logPath = repair ? c.logTarget() : QString();
    if (repair && c.log.comment)
        request.comment = c.log.commentText();
    request.now = SystemClock().now();
    request.sectionEntries = scan.sectionLines.size();
    request.backupMade = [&c](const QString& backup) {
        c.err << "Backup file copy " << backup << " Created!\n";
    };
    request.backupFailed = [&c](const QString& backup, const QString& reason) {
        c.err << "Error copying file! " << backup << ": " << reason << "\nRepair aborted!\n";
    };
    NoProgress progress;
    const CheckResult result = runCheckPass(request, progress);
    for (const QString& line : result.report)
        c.out << line << '\n';
    if (!result.failure.isOk())
        return c.fail(result.failure.message());
    return repair && !result.repaired() ? 1 : 0;
}

} // namespace

int check(Invocation& c)
{
    return checkOrRepair(c, false);
}

int repair(Invocation& c)
{
    return checkOrRepair(c, true);
}

int info(Invocation& c)
{
    const QString path = activePath(c.args[0]);
    const QFileInfo file(path);
    if (!file.isFile())
        return c.readFailure(c.args[0], Status::failure(systemErrorText(ENOENT)));
    SectionScan scan;
    if (Status s = scanSections(path, scan); !s)
        return c.readFailure(c.args[0], s);
    for (const QString& line : fileInfoLines(path, file.size(), file.lastModified(), scan.counts))
        c.out << line << '\n';
    return 0;
}

} // namespace karven::cli
