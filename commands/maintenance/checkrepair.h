#pragma once

#include "commands/prompts/progress.h"
#include "core/filecheck.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace karven {

// One check or repair of a file, as the main window and karven-ini run it: for a repair the
// backup first (a failed backup turns the repair into a check), the pass over the file line by
// line through the progress seam, and the repaired file in place of the old one with its
// change log comment, all or nothing. A repair that leaves the bytes as they were writes and
// logs nothing.
struct CheckRequest
{
    QString path;
    bool repair = false;
    // A repair worked out whole and reported, without the backup, the write or the log.
    bool dryRun = false;
    // The bytes to check instead of the file's (standard input); path is then only shown.
    std::optional<QByteArray> content;
    QString logPath;           // where a repair is logged; empty: not logged
    QDateTime now;             // the time of the check, and of the log entry
    qint64 sectionEntries = 0; // the sections the load before listed, for the summary
    QString comment;           // logged before the repair's own comment line, if not empty
    // Told once the backup is made or has failed, before the pass begins.
    std::function<void(const QString& backupPath)> backupMade;
    std::function<void(const QString& backupPath, const QString& reason)> backupFailed;
};

struct CheckResult
{
    bool repairing = false;             // a repair whose backup was made
    bool stopped = false;               // asked to stop: nothing was written
    Status failure = Status::success(); // the pass or the write failed: nothing was written
    QStringList report; // the lines for the report text: the summary only after a check
    CheckCounts counts;
    QString backupPath;
    // A repair's bytes as read and as the pass repaired them, once it got that far.
    QByteArray before, after;

    // True when a repair wrote the file, or found it needed no change (or, in a dry run,
    // worked it out).
    bool repaired() const { return repairing && !stopped && failure.isOk(); }
    bool changed() const { return repaired() && before != after; }
};

CheckResult runCheckPass(const CheckRequest& request, Progress& progress);

} // namespace karven
