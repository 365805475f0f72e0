#pragma once

#include "commands/prompts/busycursor.h"
#include "commands/prompts/messageprompts.h"
#include "commands/prompts/progress.h"
#include "core/folderlisting.h"
#include "resultlist.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace karven {

// "&File String Search": files picked in a folder are searched for a text; the files that
// hold it replace the result list. One per search window, which browses the folders itself:
// the start places, the folders of the current folder and its files that match the filter.
class MultiFileSearch
{
    Q_DECLARE_TR_FUNCTIONS(karven::MultiFileSearch)

public:
    struct Filter
    {
        QString description;
        QString mask;
    };
    // "INI Files (*.ini)", "Text Files (*.txt)", "All Files (*.*)".
    static QList<Filter> filters();

    // Starts in the settings folder when it exists, else in the current folder.
    MultiFileSearch(MessagePrompts& messages, BusyCursor& busy, Progress& progress,
                    ResultList& results, const QString& settingsFolder, QList<StartPlace> places);

    const QList<StartPlace>& places() const { return m_places; }
    // The place the current folder lies in, or -1.
    int place() const;
    // The drive box: the folder list goes to the place.
    void choosePlace(int index);

    // The current folder (Label1), its folders (".." first) and its files that match the mask.
    const QString& folder() const { return m_folder; }
    const QStringList& folders() const { return m_listing.folders; }
    const QStringList& files() const { return m_listing.files; }
    // Opens a folder of the directory list (".." goes up). A folder that cannot be read is
    // reported and the list stays where it was.
    void openFolder(int row);
    void setFolder(const QString& folder);
    // Lists the current folder again.
    void refreshFolder();

    int filter() const { return m_filter; }
    void chooseFilter(int index);

    // "&Search" is enabled when the string field gets the focus or the mouse is released
    // over the file list.
    bool searchEnabled() const { return m_searchEnabled; }
    void enableSearch() { m_searchEnabled = true; }

    // Searches the selected files (rows of the file list) for the text on several threads,
    // ignoring the case of a to z; a file that cannot be read is reported, in file-list
    // order. Then the result list holds the files that hold the text, in file-list order,
    // and the window closes and shows it. An empty text or selection searches nothing: the
    // list is emptied. A search stopped through the progress seam (the window closes) leaves
    // the result list as it was.
    void search(const QString& text, QList<int> selectedRows);
    bool closeRequested() const { return m_closeRequested; }
    bool showResultsRequested() const { return m_showResults; }

private:
    MessagePrompts& m_messages;
    BusyCursor& m_busy;
    Progress& m_progress;
    ResultList& m_results;
    QList<StartPlace> m_places;
    QString m_folder;
    FolderListing m_listing;
    int m_filter = 0;
    bool m_searchEnabled = false;
    bool m_closeRequested = false;
    bool m_showResults = false;
};

} // namespace karven
