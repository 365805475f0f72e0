#include "trash.h"

#include "fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <unistd.h>

namespace karven {

namespace {

// Qt 6.4 reports success when it could make no trash at all, having moved the file into
// "files/" under the current folder (the path it gives is then relative): put it back, and
// take away what that made.
void undoStrayTrash(const QString& path, const QString& where)
{
    const QDir current = QDir::current();
    const QString stray = current.absoluteFilePath(where);
    if (::rename(QFile::encodeName(stray).constData(), QFile::encodeName(path).constData()) != 0)
        return;
    const QFileInfo moved(stray);
    const QString info = moved.dir().absoluteFilePath(QStringLiteral("../info/")) +
                         moved.fileName() + QStringLiteral(".trashinfo");
    QFile::remove(info);
    QDir().rmdir(moved.absolutePath());
    QDir().rmdir(QFileInfo(info).absolutePath());
}

} // namespace

Status deleteToTrash(const QString& path, bool* trashed)
{
    if (trashed)
        *trashed = false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Status::failure(systemErrorText(ENOENT));
    if (info.isDir())
        return Status::failure(systemErrorText(EISDIR));
    // The home trash lies in the data folder, which a new account may not have yet.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString where;
    if (QFile::moveToTrash(path, &where)) {
        if (QFileInfo(where).isAbsolute()) {
            if (trashed)
                *trashed = true;
            return Status::success();
        }
        undoStrayTrash(path, where);
    }
    // No trash for this file's mount, or no right to move it: removing tells which.
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        return Status::failure(systemErrorText(errno));
    return Status::success();
}

} // namespace karven
