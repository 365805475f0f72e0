/*
 * Runs the check, repair and info subcommands on one INI file or on standard input. Check and
 * repair share one path: the section lines are scanned first, a request is filled from that scan
 * and the options, and a single pass does the work and hands back a result to print. Info needs
 * only the scan's counts, with a size and a time. A failed read ends a subcommand before it prints
 * any report line.
 */
#include "maintenancesubcommands.h"

#include "commands/maintenance/checkrepair.h"
#include "commands/prompts/progress.h"
#include "core/clock.h"
#include "core/filecheck.h"
#include "core/fileio.h"
#include "core/sectionscan.h"
#include "core/textbuffer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>

namespace karven::cli {

namespace {

// The texts' context in the catalogs.
struct MaintenanceText
{
    Q_DECLARE_TR_FUNCTIONS(karven::cli::MaintenanceSubcommands)
};

// The check's or the repair's report lines on out, its messages on err, as the editor shows
// them; 1 when a repair could not be made.
int checkOrRepair(Invocation& c, bool repair)
{
    CheckRequest request;
    SectionScan scan;
    const QString path = absolutePath(c.args[0]);
    if (c.args[0] == u"-") {
        QByteArray bytes;
        if (Status s = readStandardInput(bytes); !s)
            return c.readFailure(c.args[0], s);
        // Standard input can be read only once, so the same bytes serve the scan and then the
        // pass. The scan has to come before the move, which gives them up.
        scan = scanSections(TextBuffer(bytes));
        request.content = std::move(bytes);
    } else {
        if (Status s = Invocation::checkRegularFile(path); !s)
            return c.readFailure(c.args[0], s);
        if (Status s = scanSections(path, scan); !s)
            return c.readFailure(c.args[0], s);
    }
    request.path = path;
    request.repair = repair;
    request.dryRun = c.options.dryRun;
    if (repair) {
        // Settled before the pass starts, so a repair without a usable change log ends with exit 1
        // and the pass never runs. A plain check asks for no log.
        const std::optional<QString> log = c.changeLog();
        if (!log)
            return ExitFailed;
        request.logPath = *log;
    }
    if (repair && c.options.comment)
        request.comment = c.options.commentText();
    request.now = SystemClock().now();
    request.sectionEntries = scan.sectionLines.size();
    request.backupMade = [&c](const QString& backup) {
        c.err << MaintenanceText::tr("Backup file copy %1 Created!").arg(backup) << '\n';
    };
    request.backupFailed = [&c](const QString& backup, const QString& reason) {
        c.err << "karven-ini: "
              << MaintenanceText::tr("Error copying file! %1: %2\nRepair aborted!")
                     .arg(backup, reason)
              << '\n';
    };
    NoProgress progress;
    const CheckResult result = runCheckPass(request, progress);
    // With --json the document is all that goes to out.
    if (!(repair && c.options.json)) {
        // Printed before the failure is looked at, so the lines reported up to a failure still
        // reach the user.
        for (const QString& line : result.report)
            c.out << line << '\n';
    }
    if (!result.failure.isOk())
        return c.fail(result.failure.message());
    // A check that ran to its end exits 0 whatever its report says; only a repair goes on to the
    // tests below.
    if (!repair)
        return ExitDone;
    if (!result.repaired())
        return ExitFailed;
    c.reportChange(c.args[0], result.changed(), result.before, result.after);
    return ExitDone;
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
    if (c.args[0] == u"-") {
        QByteArray bytes;
        if (Status s = readStandardInput(bytes); !s)
            return c.readFailure(c.args[0], s);
        // Taken before the bytes are moved into the buffer, since their size can't be relied on
        // afterwards.
        const qint64 size = bytes.size();
        const SectionScan scan = scanSections(TextBuffer(std::move(bytes)));
        // Piped input has no modification time, so the current time stands in for it.
        for (const QString& line : fileInfoLines(c.args[0], size, SystemClock().now(), scan.counts))
            c.out << line << '\n';
        return ExitDone;
    }
    const QString path = absolutePath(c.args[0]);
    if (Status s = Invocation::checkRegularFile(path); !s)
        return c.readFailure(c.args[0], s);
    const QFileInfo file(path);
    SectionScan scan;
    if (Status s = scanSections(path, scan); !s)
        return c.readFailure(c.args[0], s);
    for (const QString& line : fileInfoLines(path, file.size(), file.lastModified(), scan.counts))
        c.out << line << '\n';
    return ExitDone;
}

} // namespace karven::cli
