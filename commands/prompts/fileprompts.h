#pragma once

#include <QString>
#include <optional>

namespace karven {

struct FileDialogRequest
{
    QString title;
    QString filter; // "Description (*.ext)|*.ext|..." pairs, as the commands state them
    QString defaultSuffix;
    QString folder;
    QString fileName;
    bool confirmCreate = false; // ask before a file that does not exist is created
    bool allowReadOnly = false; // an open dialog for reading only takes read-only files too
};

// The file choosers. Each returns the chosen path, or nothing when the user cancelled.
class FilePrompts
{
public:
    virtual ~FilePrompts() = default;

    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
};

} // namespace karven
