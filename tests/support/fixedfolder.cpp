/*
 * Blocks changes to a folder's entries on construction and lifts the block on destruction. m_fd
 * records which way was taken: it stays -1 after a mode change and holds the open folder when the
 * immutable flag was set, so the destructor knows what to undo.
 */
#include "fixedfolder.h"

#include <QFile>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karven::test {

FolderTakingNoFiles::FolderTakingNoFiles(const QString& folder) : m_folder(folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::geteuid() != 0) {
        if (::chmod(name.constData(), 0555) != 0)
            throw std::runtime_error("cannot make the folder read-only");
        return;
    }
    m_fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (m_fd < 0 || ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) != 0)
        throw std::runtime_error("cannot read the folder's flags");
    // FS_IOC_SETFLAGS replaces the whole set, so the bit is added to the flags just read.
    flags |= FS_IMMUTABLE_FL;
    if (::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) != 0)
        throw std::runtime_error("cannot make the folder immutable");
}

FolderTakingNoFiles::~FolderTakingNoFiles()
{
    if (m_fd < 0) {
        ::chmod(QFile::encodeName(m_folder).constData(), 0755);
        return;
    }
    int flags = 0;
    if (::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
        // Clearing only this bit keeps the folder's other flags.
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(m_fd);
}

} // namespace karven::test
