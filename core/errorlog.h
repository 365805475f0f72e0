#pragma once

#include "status.h"

#include <QDateTime>
#include <QString>

namespace karven {

// Appends one entry to the error log, creating it when missing: "User: " + the user name
// (left out when empty), the date and time, the message as it stands, an empty line.
// Lines end with CRLF.
Status appendErrorEntry(const QString& path, const QString& userName, const QDateTime& at,
                        const QString& message);

} // namespace karven
