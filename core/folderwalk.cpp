#include "folderwalk.h"

#include "fileio.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace karven {

namespace {

// Walks the folder open at fd, whose path is prefix (ending with "/"), adding the paths of its
// regular files to out in the byte order of the paths: a folder's entries sorted with "/" after
// each subfolder's name, which is where the paths of its files sort.
void walk(int fd, const QByteArray& prefix, std::vector<QByteArray>& out,
          const std::function<void(const QString&, const QString&)>& onUnreadable)
{
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        if (onUnreadable)
            onUnreadable(QFile::decodeName(prefix.chopped(1)), systemErrorText(error));
        return;
    }
    std::vector<QByteArray> entries; // file names, and folder names followed by "/"
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st
            {
            };
            if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
        }
        if (type == DT_REG)
            entries.emplace_back(name);
        else if (type == DT_DIR)
            entries.push_back(QByteArray(name) + '/');
        errno = 0;
    }
    if (errno != 0 && onUnreadable)
        onUnreadable(QFile::decodeName(prefix.chopped(1)), systemErrorText(errno));
    std::sort(entries.begin(), entries.end());
    for (const QByteArray& entry : entries) {
        if (!entry.endsWith('/')) {
            out.push_back(prefix + entry);
            continue;
        }
        const QByteArray name = entry.chopped(1);
        const int sub = ::openat(::dirfd(dir), name.constData(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) {
            if (onUnreadable)
                onUnreadable(QFile::decodeName(prefix + name), systemErrorText(errno));
            continue;
        }
        walk(sub, prefix + entry, out, onUnreadable);
    }
    ::closedir(dir);
}

} // namespace

QStringList filesUnder(const QStringList& paths,
                       const std::function<void(const QString&, const QString&)>& onUnreadable)
{
    QStringList files;
    for (const QString& path : paths) {
        const QByteArray encoded = QFile::encodeName(path);
        struct stat st
        {
        };
        if (encoded.isEmpty() || ::stat(encoded.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            files.append(path);
            continue;
        }
        const int fd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            if (onUnreadable)
                onUnreadable(path, systemErrorText(errno));
            continue;
        }
        QByteArray prefix = encoded;
        if (!prefix.endsWith('/'))
            prefix += '/';
        std::vector<QByteArray> found;
        walk(fd, prefix, found, onUnreadable);
        files.reserve(files.size() + qsizetype(found.size()));
        for (const QByteArray& file : found)
            files.append(QFile::decodeName(file));
    }
    return files;
}

} // namespace karven
