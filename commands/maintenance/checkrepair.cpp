#include "checkrepair.h"

#include "core/changelog.h"
#include "core/textbuffer.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct CheckRepairText
{
    Q_DECLARE_TR_FUNCTIONS(karven::CheckRepair)
};

} // namespace

CheckResult runCheckPass(const CheckRequest& request, Progress& progress)
{
    CheckResult result;
    const QString& path = request.path;
    QByteArray bytes;
    FileStamp stamp;
    if (request.repair && request.dryRun) {
        result.backupPath = repairBackupPath(path);
        result.repairing = true;
    } else if (request.repair) {
        result.backupPath = repairBackupPath(path);
        if (Status copied = copyToBackup(path, result.backupPath, &bytes, &stamp); copied) {
            result.repairing = true;
            if (request.backupMade)
                request.backupMade(result.backupPath);
        } else if (request.backupFailed) {
            request.backupFailed(result.backupPath, copied.message());
        }
    }
    if (request.content) {
        bytes = *request.content;
        stamp.exists = true;
    } else if (!result.repairing || request.dryRun) {
        if (Status read = readFileWhole(path, bytes, &stamp); !read) {
            result.failure = Status::failure(
                CheckRepairText::tr("Unable to read %1: %2").arg(path, read.message()));
            return result;
        }
    }
    const TextBuffer text(std::move(bytes), stamp);
    if (result.repairing && !text.isWritableEncoding()) {
        result.failure = Status::failure(
            CheckRepairText::tr("Unable to write to %1: %2").arg(path, text.readOnlyReason()));
        return result;
    }

    const QDateTime modified = request.content ? request.now : QFileInfo(path).lastModified();
    result.report = checkHeaderLines(path, modified, request.now);
    CheckPass pass(text, result.repairing);
    {
        ProgressRun run(progress, pass.size());
        while (!pass.atEnd() && !result.stopped) {
            pass.checkLine();
            result.stopped = !run.step(pass.position());
        }
    }
    result.report += pass.report();
    result.counts = pass.counts();
    if (result.stopped)
        return result;
    if (!result.repairing) {
        result.report += checkSummaryLines(result.counts, request.sectionEntries);
        return result;
    }
    result.before = text.data();
    result.after = pass.repaired();
    if (request.dryRun || result.before == result.after)
        return result;
    QStringList logLines;
    if (!request.logPath.isEmpty()) {
        const QString logTime = logStamp(request.now);
        const QString file = QFileInfo(path).absoluteFilePath();
        if (!request.comment.isEmpty())
            logLines.append(commentLine(logTime, file, request.comment));
        logLines.append(
            commentLine(logTime, file, repairComment(result.counts, result.backupPath)));
    }
    result.failure = replaceRepairedFile(path, stamp, result.after, request.logPath, logLines);
    return result;
}

} // namespace karven
