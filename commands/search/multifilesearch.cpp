/*
 * Keeps a current folder with its filtered listing, moves between folders, and searches the
 * selected files for a text. Moves go through setFolder(), which changes folder and listing
 * together; the rows given to openFolder() and search() index the listing held at that moment. A
 * search collects the matching files and hands them to the result list only when it was not
 * stopped.
 */
#include "multifilesearch.h"

#include "core/parallelfilesearch.h"
#include "filesearchcommand.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <exception>

namespace karven {

QList<MultiFileSearch::Filter> MultiFileSearch::filters()
{
    return {
        {tr("INI Files (*.ini)"), QStringLiteral("*.ini")},
        {tr("Text Files (*.txt)"), QStringLiteral("*.txt")},
        {tr("All Files (*.*)"), QStringLiteral("*.*")},
    };
}

MultiFileSearch::MultiFileSearch(MessagePrompts& messages, BusyCursor& busy, Progress& progress,
                                 ResultList& results, const QString& settingsFolder,
                                 QList<StartPlace> places)
    : m_messages(messages), m_busy(busy), m_progress(progress), m_results(results),
      m_places(std::move(places))
{
    const QString start = QFileInfo(settingsFolder).isDir() ? settingsFolder : QDir::currentPath();
    m_folder = QDir::cleanPath(QFileInfo(start).absoluteFilePath());
    refreshFolder();
}

int MultiFileSearch::place() const
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < m_places.size(); ++i) {
        const QString& path = m_places[i].path;
        // The added slash keeps /data2 from counting as inside /data. The root is tested apart
        // because it already ends in a slash.
        const bool inside = m_folder == path || path == u"/" || m_folder.startsWith(path + u'/');
        // The deepest place wins: with / and /data, the folder /data/ini gives /data. Of equal
        // paths the first stays.
        if (inside && path.size() > bestLength) {
            best = i;
            bestLength = path.size();
        }
    }
    return best;
}

void MultiFileSearch::choosePlace(int index)
{
    if (index >= 0 && index < m_places.size())
        setFolder(m_places[index].path);
}

void MultiFileSearch::setFolder(const QString& folder)
{
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    FolderListing listing;
    // Listed into a local first, so a folder that cannot be listed leaves the old folder and
    // listing in use.
    if (Status listed = listFolder(target, filters()[m_filter].mask, listing); !listed) {
        m_messages.showError(listed.message());
        return;
    }
    m_folder = target;
    m_listing = listing;
}

void MultiFileSearch::openFolder(int row)
{
    if (row < 0 || row >= m_listing.folders.size())
        return;
    const QString name = m_listing.folders[row];
    setFolder(name == u".." ? QFileInfo(m_folder).path() : QDir(m_folder).filePath(name));
}

void MultiFileSearch::refreshFolder()
{
    const QString mask = filters()[m_filter].mask;
    if (Status listed = listFolder(m_folder, mask, m_listing); !listed)
        m_messages.showError(listed.message());
}

void MultiFileSearch::chooseFilter(int index)
{
    if (index < 0 || index >= filters().size())
        return;
    // Set before the refresh, which takes its mask from m_filter.
    m_filter = index;
    refreshFolder();
}

void MultiFileSearch::search(const QString& text, QList<int> selectedRows)
{
    BusyScope busy(m_busy);
    // In file-list order, each once.
    std::sort(selectedRows.begin(), selectedRows.end());
    // unique() drops only neighbouring duplicates, hence the sort: rows 4, 1, 4 become 1, 4.
    selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
    // Full paths are copied out before the search, since events run during it may change the
    // folder or listing.
    QStringList files;
    for (int row : std::as_const(selectedRows)) {
        if (row >= 0 && row < m_listing.files.size())
            files.append(QDir(m_folder).filePath(m_listing.files[row]));
    }
    QStringList found;
    // Stays true when there is nothing to search, so an empty text still replaces the results with
    // an empty list.
    bool completed = true;
    if (!text.isEmpty() && !files.isEmpty()) {
        try {
            ProgressRun run(m_progress, files.size());
            qint64 done = 0;
            completed = findTextInFiles(
                text.toUtf8(), files, true,
                [&](qsizetype index, const FindResult& result) {
                    // Counts failed and unmatched files too, so the position reaches files.size().
                    ++done;
                    if (result.found())
                        found.append(files[index]);
                    else
                        showFindFailure(m_messages, files[index], result);
                    return run.step(done);
                },
                // The window stays alive while the files are searched.
                [&] { return run.step(done); }, std::chrono::milliseconds(10));
        } catch (const std::exception& error) {
            // Unwinding has already ended the progress run; the busy state must end here, before
            // the box waits for an answer.
            busy.end();
            m_closeRequested = true;
            m_messages.showError(QString::fromLocal8Bit(error.what()));
            return;
        }
    }
    // A stopped search asks to close as well, but leaves the earlier results alone.
    m_closeRequested = true;
    if (completed) {
        m_results.replace(found, text);
        m_showResults = true;
    }
}

} // namespace karven
