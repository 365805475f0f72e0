/*
 * Watches one file and its folder, and turns a notification from either into changed(), after
 * renewing the watches so that the next change is covered before a listener acts.
 */
#include "filewatch.h"

#include <QFileInfo>

namespace karven {

ActiveFileWatcher::ActiveFileWatcher(QObject* parent) : QObject(parent)
{
    auto report = [this] {
        rearm();
        Q_EMIT changed();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, report);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, report);
}

void ActiveFileWatcher::watch(const QString& path)
{
    // Asking for the same path again keeps the present watches.
    if (path == m_path)
        return;
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_path = path;
    rearm();
}

void ActiveFileWatcher::rearm()
{
    if (m_path.isEmpty())
        return;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher.directories().contains(folder) && QFileInfo(folder).isDir())
        m_watcher.addPath(folder);
    // A file renamed over the path is another file: the watch on the old one is gone.
    if (m_watcher.files().contains(m_path))
        m_watcher.removePath(m_path);
    // A missing file gets no watch of its own; when it returns, the folder's notification leads
    // back here and adds it.
    if (QFileInfo(m_path).isFile())
        m_watcher.addPath(m_path);
}

} // namespace karven
