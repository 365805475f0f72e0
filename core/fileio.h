#pragma once

#include "status.h"

#include <QByteArrayView>
#include <QString>

class QFileDevice;

namespace karven {

// Writes all of data, continuing a short write, so that a failure is reported by the call
// that gets no byte through: only that one carries the platform's reason. The device must
// be unbuffered for the reason to be the write's own.
[[nodiscard]] bool writeAll(QFileDevice& file, QByteArrayView data);

// Replaces the file at path with data atomically: a temp file in the same folder, flushed
// to disk, renamed over the target. Permissions are kept; a symbolic link is followed, so
// its target is replaced. On failure the file is left as it was.
Status writeFileAtomically(const QString& path, QByteArrayView data);

// The platform's text for an errno value, for messages.
QString systemErrorText(int errnoValue);

} // namespace karven
