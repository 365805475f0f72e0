#include "checkrepair.h"

#include "core/changelog.h"
#include "core/textbuffer.h"

#include <QFileInfo>

namespace karven {

CheckResult runCheckPass(const CheckRequest& request, Progress& progress)
{
    CheckResult result;
    const QString& path = request.path;
    QByteArray bytes;
    FileStamp stamp;
    if (request.repair) {
        result.backupPath = repairBackupPath(path);
        if (Status copied = copyToBackup(path, result.backupPath, &bytes, &stamp); copied) {
            result.repairing = true;
            if (request.backupMade)
                request.backupMade(result.backupPath);
        } else if (request.backupFailed) {
            request.backupFailed(result.backupPath, copied.message());
        }
    }
    if (!result.repairing) {
        if (Status read = readFileWhole(path, bytes, &stamp); !read) {
            result.failure = Status::failure(QStringLiteral("Unable to read ") + path +
                                             QStringLiteral(": ") + read.message());
            return result;
        }
    }
    const TextBuffer text(std::move(bytes), stamp);
    if (result.repairing && !text.isWritableEncoding()) {
        result.failure = Status::failure(
            QStringLiteral("Unable to write to %1: The file is %2 text, which Karven reads but "
                           "does not write")
                .arg(path, encodingName(text.encoding())));
        return result;
    }

    const QDateTime modified = QFileInfo(path).lastModified();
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
    QStringList logLines;
    if (!request.logPath.isEmpty()) {
        const QString logTime = logStamp(request.now);
        const QString file = QFileInfo(path).absoluteFilePath();
        if (!request.comment.isEmpty())
            logLines.append(commentLine(logTime, file, request.comment));
        logLines.append(
            commentLine(logTime, file, repairComment(result.counts, result.backupPath)));
    }
    result.failure = replaceRepairedFile(path, stamp, pass.repaired(), request.logPath, logLines);
    return result;
}

} // namespace karven
