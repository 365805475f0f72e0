#pragma once

#include "status.h"

#include <QString>

namespace karven {

// Deletes a file so that it can be restored: it goes to the desktop's trash (the home trash,
// or the trash at the top of the file's own mount); where no trash can be made, it is removed.
// On failure the file is where it was and the reason is given. trashed (may be null) tells
// whether it went to the trash.
Status deleteToTrash(const QString& path, bool* trashed = nullptr);

} // namespace karven
