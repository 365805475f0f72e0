#pragma once

#include <QDir>
#include <QFileInfo>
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

// Where a dialog that opens a file starts: the folder of the file the user works on, else the
// current folder, as in every desktop program; the settings folder holds none of the user's
// files.
inline QString openingFolder(const QString& file)
{
    return file.isEmpty() ? QDir::currentPath() : QFileInfo(file).absolutePath();
}

// The file choosers. Each returns the chosen path, or nothing when the user cancelled.
class FilePrompts
{
public:
    virtual ~FilePrompts() = default;

    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
};

} // namespace karven
