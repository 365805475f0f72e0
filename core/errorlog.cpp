/*
 * Builds the whole entry in memory, then appends it through an unbuffered file, and turns a
 * failure at opening, writing or closing into a Status with the file's error text.
 */
#include "errorlog.h"

#include "clock.h"
#include "fileio.h"

#include <QFile>

namespace karven {

Status appendErrorEntry(const QString& path, const QString& userName, const QDateTime& at,
                        const QString& message)
{
    QString entry;
    if (!userName.isEmpty())
        entry += QStringLiteral("User: ") + userName + QStringLiteral("\r\n");
    entry += dateTimeText(at) + QStringLiteral("\r\n") + message + QStringLiteral("\r\n\r\n");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return Status::failure(file.errorString());
    if (!writeAll(file, entry.toUtf8()))
        return Status::failure(file.errorString());
    file.close();
    // close() returns nothing, so a failure in it shows only in error().
    if (file.error() != QFileDevice::NoError)
        return Status::failure(file.errorString());
    return Status::success();
}

} // namespace karven
