#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace karven {

// Watches one file for changes by other programs: the file itself and its folder, since a
// save that renames a new file over the path (as Karven's own do) or a delete and a new
// file leave the watch on the old file behind. The watch is made again each time the file
// reappears. Reports every possible change; whoever listens compares the file with what it
// shows (its own writes included), so a stray report costs a stat.
class ActiveFileWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ActiveFileWatcher(QObject* parent = nullptr);

    // The file to watch; empty: none.
    void watch(const QString& path);
    const QString& path() const { return m_path; }

Q_SIGNALS:
    void changed();

private:
    void rearm();

    QFileSystemWatcher m_watcher;
    QString m_path;
};

} // namespace karven
