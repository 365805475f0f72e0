#pragma once

#include "status.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace karven {

// What a folder browse shows: the places to start from, a folder's folders and the files
// that match a mask.

// A place to start from: the file system root, the home folder, a mounted file system.
struct StartPlace
{
    QString path;
    QString label; // what the drive box shows
    friend bool operator==(const StartPlace&, const StartPlace&) = default;
};

// One mounted file system, as the system reports it.
struct MountEntry
{
    QString rootPath;
    QByteArray device;
    QByteArray fileSystemType;
    QString name; // the volume's label, if any
};

// The root, the home folder, then the mounted file systems a user would pick: those on a
// device or a network share, without pseudo and system file systems (proc, tmpfs, snaps,
// /boot, ...), in path order, each once.
QList<StartPlace> startPlaces(const QString& home, const QList<MountEntry>& mounts);
// The same for this machine.
QList<StartPlace> startPlaces();

// A file name matches a mask ("*.ini", several joined by ";") without regard to letter case,
// as users expect on any file system; "*.*" matches every name, names without a dot too.
bool fileMaskMatches(const QString& name, const QString& mask);

// A folder's entries: its folders (".." first, but at the root) and the files that match the
// mask, hidden ones included, each list in name order without regard to letter case.
struct FolderListing
{
    QStringList folders;
    QStringList files;
};

// A folder that cannot be read is a failure with the reason.
Status listFolder(const QString& folder, const QString& mask, FolderListing& out);

} // namespace karven
