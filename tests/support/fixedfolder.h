#pragma once

#include <QString>

namespace karven::test {

// While it lives, the folder takes no new file and no file leaves it, for root too: the
// immutable flag for root (whom folder modes do not stop), mode 0555 for anyone else. Files
// in it stay writable.
class FolderTakingNoFiles
{
public:
    explicit FolderTakingNoFiles(const QString& folder);
    ~FolderTakingNoFiles();
    FolderTakingNoFiles(const FolderTakingNoFiles&) = delete;
    FolderTakingNoFiles& operator=(const FolderTakingNoFiles&) = delete;

private:
    QString m_folder;
    int m_fd = -1;
};

} // namespace karven::test
