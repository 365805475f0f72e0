#include "trash.h"

#include "fileio.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace karven {

Status deleteToTrash(const QString& path, bool* trashed)
{
    if (trashed)
        *trashed = false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Status::failure(systemErrorText(ENOENT));
    if (info.isDir())
        return Status::failure(systemErrorText(EISDIR));
    if (QFile::moveToTrash(path)) {
        if (trashed)
            *trashed = true;
        return Status::success();
    }
    // No trash for this file's mount, or no right to move it: removing tells which.
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        return Status::failure(systemErrorText(errno));
    return Status::success();
}

} // namespace karven
