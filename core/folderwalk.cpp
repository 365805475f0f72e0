#include "folderwalk.h"

#include "fileio.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace karven {

namespace {

// The path of a name in a folder, as it is shown.
QByteArray joined(const QByteArray& folder, const char* name)
{
    // One allocation a path: there is one for each file met.
    const qsizetype length = qsizetype(std::strlen(name));
    QByteArray path;
    path.reserve(folder.size() + 1 + length);
    path += folder;
    if (!path.endsWith('/'))
        path += '/';
    path.append(name, length);
    return path;
}

// Lists one folder: its regular files to onFile, its folders into folders. errno on failure.
int listOne(const QByteArray& folder, bool given,
            const std::function<void(QByteArray path)>& onFile, std::vector<QByteArray>& folders)
{
    // Below the folder given, a folder replaced by a link meanwhile is not followed.
    const int fd =
        ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (given ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return errno;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    int error = 0;
    for (;;) {
        errno = 0;
        const struct dirent* entry = ::readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            // Some file systems do not tell the kind in the listing.
            struct stat st
            {
            };
            if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_LNK;
        }
        if (type == DT_REG)
            onFile(joined(folder, name));
        else if (type == DT_DIR)
            folders.push_back(joined(folder, name));
    }
    ::closedir(dir);
    return error;
}

} // namespace

int walkFolder(const QByteArray& folder, const std::function<void(QByteArray path)>& onFile,
               const std::function<void(QByteArray path, int error)>& onUnreadable)
{
    std::vector<QByteArray> pending;
    if (const int e = listOne(folder, true, onFile, pending); e != 0)
        return e;
    // Each folder is read whole and closed before the ones below it: as deep as the tree
    // goes, one folder is open at a time.
    while (!pending.empty()) {
        const QByteArray next = std::move(pending.back());
        pending.pop_back();
        if (const int e = listOne(next, false, onFile, pending); e != 0 && e != ELOOP)
            onUnreadable(next, e);
    }
    return 0;
}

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
        std::vector<QByteArray> found;
        std::vector<std::pair<QByteArray, int>> unreadable;
        const int error = walkFolder(
            encoded, [&](QByteArray file) { found.push_back(std::move(file)); },
            [&](QByteArray folder, int why) { unreadable.emplace_back(std::move(folder), why); });
        if (error != 0)
            unreadable.emplace_back(encoded, error);
        std::sort(unreadable.begin(), unreadable.end());
        if (onUnreadable) {
            for (const auto& [folder, why] : unreadable)
                onUnreadable(textFromArgument(folder), systemErrorText(why));
        }
        // The byte order of the paths is where each folder's files sort among its names.
        std::sort(found.begin(), found.end());
        files.reserve(files.size() + qsizetype(found.size()));
        for (const QByteArray& file : found)
            files.append(textFromArgument(file));
    }
    return files;
}

} // namespace karven
