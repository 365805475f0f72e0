/*
 * Builds the data behind a folder browser: the places to start from, and the sorted contents of
 * one folder. The overload without arguments gathers the machine's mounts and hands them to the
 * one that takes a list, which does all the choosing and so gives the same answer for the same
 * input. Listing a folder probes it for an error first, then reads, splits, filters and sorts its
 * entries. Nothing is kept between calls but two constant tables of file system types.
 */
#include "folderlisting.h"

#include "fileio.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <dirent.h>

namespace karven {

using namespace Qt::Literals::StringLiterals;

namespace {

bool isPseudoFileSystem(const QByteArray& type)
{
    static const QSet<QByteArray> pseudo = {
        "proc",        "sysfs",      "devtmpfs",    "devpts",     "tmpfs",     "ramfs",
        "cgroup",      "cgroup2",    "securityfs",  "pstore",     "bpf",       "debugfs",
        "tracefs",     "configfs",   "fusectl",     "mqueue",     "hugetlbfs", "autofs",
        "binfmt_misc", "rpc_pipefs", "nsfs",        "efivarfs",   "selinuxfs", "squashfs",
        "overlay",     "nfsd",       "fuse.portal", "fuse.lxcfs", "devfs"};
    return pseudo.contains(type);
}

bool isNetworkFileSystem(const QByteArray& type)
{
    // Types are compared whole and in exact case, so "nfs" does not cover "nfs4".
    static const QSet<QByteArray> network = {"nfs", "nfs4",       "cifs",  "smb3",  "smbfs",
                                             "9p",  "fuse.sshfs", "sshfs", "davfs", "fuse.davfs2"};
    return network.contains(type);
}

// Folders of the system, not of the user's files.
bool isSystemFolder(const QString& path)
{
    if (path == u"/")
        return true;
    // This must come before the loop: /run/media/u/disk would otherwise be refused as a folder
    // under /run.
    if (path.startsWith(u"/run/media/") || path.startsWith(u"/media/") || path.startsWith(u"/mnt/"))
        return false;
    for (const QString& system : {u"/boot"_s, u"/efi"_s, u"/proc"_s, u"/sys"_s, u"/dev"_s,
                                  u"/run"_s, u"/snap"_s, u"/var/snap"_s, u"/var/lib"_s}) {
        // The added slash keeps the match to whole path parts: /dev/shm is under /dev, /devel is
        // not.
        if (path == system || path.startsWith(system + u'/'))
            return true;
    }
    return false;
}

bool nameLessThan(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    // Names equal but for case, such as "A.txt" and "a.txt", are ordered by exact comparison,
    // because std::sort may leave equal elements in either order.
    return folded != 0 ? folded < 0 : a < b;
}

} // namespace

QList<StartPlace> startPlaces(const QString& home, const QList<MountEntry>& mounts)
{
    QList<StartPlace> places{StartPlace{QStringLiteral("/"), QStringLiteral("/")}};
    QSet<QString> seen{QStringLiteral("/")};
    // A cleaned path has no trailing slash, so "/home/u/" and a mount at "/home/u" count as one
    // place in seen.
    const QString cleanHome = home.isEmpty() ? QString() : QDir::cleanPath(home);
    if (!cleanHome.isEmpty() && !seen.contains(cleanHome)) {
        places.append(StartPlace{cleanHome, cleanHome});
        seen.insert(cleanHome);
    }
    QList<StartPlace> mounted;
    for (const MountEntry& m : mounts) {
        const QString path = QDir::cleanPath(m.rootPath);
        // A squashfs on /dev/loop0 is refused by its type despite its device; an nfs share on
        // "host:/data" is accepted by its type.
        const bool userFileSystem =
            !isPseudoFileSystem(m.fileSystemType) &&
            (m.device.startsWith("/dev/") || isNetworkFileSystem(m.fileSystemType));
        // When several mounts share a path, the first accepted one gives the label.
        if (!userFileSystem || isSystemFolder(path) || seen.contains(path))
            continue;
        seen.insert(path);
        mounted.append(StartPlace{
            path, m.name.isEmpty() ? path : path + QStringLiteral(" [") + m.name + u']'});
    }
    // Only the mounts are sorted, so the root and the home folder stay in front.
    std::sort(mounted.begin(), mounted.end(),
              [](const StartPlace& a, const StartPlace& b) { return a.path < b.path; });
    return places + mounted;
}

QList<StartPlace> startPlaces()
{
    QList<MountEntry> mounts;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // A file bound over another (a container's /etc/hosts) is no place to start from.
        if (!QFileInfo(volume.rootPath()).isDir())
            continue;
        mounts.append(
            MountEntry{volume.rootPath(), volume.device(), volume.fileSystemType(), volume.name()});
    }
    return startPlaces(QDir::homePath(), mounts);
}

namespace {

// A mask made into patterns once, for the many names of a folder.
class FileMask
{
public:
    explicit FileMask(const QString& mask)
    {
        for (const QString& part : mask.split(u';', Qt::SkipEmptyParts)) {
            const QString pattern = part.trimmed();
            // As a wildcard "*.*" would need a dot and miss "Makefile". One such part makes the
            // other parts irrelevant.
            if (pattern == u"*.*" || pattern == u"*") {
                m_all = true;
                return;
            }
            m_patterns.append(
                QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption));
        }
    }

    bool matches(const QString& name) const
    {
        // An empty mask leaves no patterns and matches no name.
        return m_all ||
               std::any_of(m_patterns.begin(), m_patterns.end(),
                           [&](const QRegularExpression& p) { return p.match(name).hasMatch(); });
    }

private:
    bool m_all = false;
    QList<QRegularExpression> m_patterns;
};

} // namespace

bool fileMaskMatches(const QString& name, const QString& mask)
{
    // Prepares the mask anew on each call; a loop over many names should keep one FileMask, as
    // listFolder does.
    return FileMask(mask).matches(name);
}

Status listFolder(const QString& folder, const QString& mask, FolderListing& out)
{
    // Cleared before the first possible failure, so old entries never remain.
    out = FolderListing();
    const QByteArray encoded = QFile::encodeName(folder);
    // Opened here first: QDir says nothing about why a folder cannot be listed.
    DIR* opened = ::opendir(encoded.constData());
    if (!opened)
        return Status::failure(folder + QStringLiteral(": ") + systemErrorText(errno));
    ::closedir(opened);

    const QDir dir(folder);
    const FileMask matching(mask);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // The mask applies to files only, so every subfolder stays reachable. A link to a folder
        // counts as a folder.
        if (entry.isDir())
            out.folders.append(entry.fileName());
        else if (entry.isFile() && matching.matches(entry.fileName()))
            out.files.append(entry.fileName());
    }
    std::sort(out.folders.begin(), out.folders.end(), nameLessThan);
    std::sort(out.files.begin(), out.files.end(), nameLessThan);
    // Added after the sort, which would put a name such as "!a" ahead of "..".
    if (!dir.isRoot())
        out.folders.prepend(QStringLiteral(".."));
    return Status::success();
}

} // namespace karven
