#pragma once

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
// reason and left out, and the walk goes on.
QStringList filesUnder(
    const QStringList& paths,
    const std::function<void(const QString& folder, const QString& reason)>& onUnreadable = {});

} // namespace karven
