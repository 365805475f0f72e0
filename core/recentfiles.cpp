/*
 * Keeps the list at exactly Size entries by padding with empty strings, so every place number
 * stays usable however few files are known.
 */
#include "recentfiles.h"

namespace karven {

RecentFiles::RecentFiles() : RecentFiles(QStringList()) {}

RecentFiles::RecentFiles(const QStringList& entries) : m_entries(entries.mid(0, Size))
{
    while (m_entries.size() < Size)
        m_entries.append(QString());
}

void RecentFiles::update(const QString& path)
{
    m_entries.removeAll(path);
    // Cutting or padding to three entries first lets the prepend bring the list back to four.
    while (m_entries.size() > Size - 1)
        m_entries.removeLast();
    while (m_entries.size() < Size - 1)
        m_entries.append(QString());
    m_entries.prepend(path);
}

void RecentFiles::remove(const QString& path)
{
    m_entries.removeAll(path);
    while (m_entries.size() < Size)
        m_entries.append(QString());
}

} // namespace karven
