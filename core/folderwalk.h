#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace karven {

// The files a search of the given paths covers, as `grep -r` finds them. A path that names a
// folder (a symbolic link to one included) stands for the regular files under it, found
// recursively; symbolic links met inside a folder are not followed, and FIFOs, devices and
// sockets there are left out. Any other path stands for itself, missing or not, so that the
// search reports it. The files found under one path come in the byte order of their paths; the
// paths keep their order. A folder that cannot be read is passed to onUnreadable with the
// reason and left out, and the walk goes on; those of one path in the order of their paths.
// Names found are text as textFromArgument (fileio.h) makes it, so that one that is not UTF-8
// keeps its bytes (argumentBytes gives them back) and is never taken for another.
QStringList filesUnder(
    const QStringList& paths,
    const std::function<void(const QString& folder, const QString& reason)>& onUnreadable = {});

// The walk of one folder (encoded) by the same rules, handing each file and each folder below
// that cannot be read over as it is met, in no particular order, as encoded paths: for a
// search that begins before the walk ends. A path is the folder as given, "/" (not a second
// one after a folder given with one), and the path below it. Returns errno when the folder
// itself cannot be read, else 0.
int walkFolder(const QByteArray& folder, const std::function<void(QByteArray path)>& onFile,
               const std::function<void(QByteArray path, int error)>& onUnreadable);

} // namespace karven
