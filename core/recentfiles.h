#pragma once

#include <QString>
#include <QStringList>

namespace karven {

// The four most recently opened files, newest first; an empty entry is a free place.
// Paths are compared exactly, letter case included.
class RecentFiles
{
public:
    static constexpr int Size = 4;

    RecentFiles();
    explicit RecentFiles(const QStringList& entries);

    // Puts the path at the front; no other copy of it stays.
    void update(const QString& path);
    // Takes the path out and fills the end with free places.
    void remove(const QString& path);

    const QStringList& entries() const { return m_entries; }
    QString entry(int n) const { return m_entries.value(n); }

private:
    QStringList m_entries;
};

} // namespace karven
