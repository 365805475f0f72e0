/*
 * Fills the list and its caption together from a finished search, and opens the file on the
 * current line by putting its path into the shared document state before the file commands load
 * it.
 */
#include "resultlist.h"

#include "commands/files/filecommands.h"

namespace karven {

ResultList::ResultList(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                       FileCommands& files)
    : m_state(state), m_messages(messages), m_busy(busy), m_files(files)
{
}

void ResultList::replace(const QStringList& files, const QString& searched)
{
    lines.setLines(files);
    // The count in the language's number forms; the English keeps one text for every count.
    caption = tr("%n Files contain *%1*", nullptr, int(files.size())).arg(searched);
}

void ResultList::openFile()
{
    BusyScope busy(m_busy);
    if (!lines.hasCurrent()) {
        // Ended here because the message box would otherwise come up under the busy cursor.
        busy.end();
        m_messages.showMessage(tr("No File Selected!"));
        return;
    }
    const QString path = lines.currentLine();
    m_state.document.activeFilePath = path;
    m_files.openActiveFile();
    m_files.addRecentFile(path);
}

void ResultList::openFileClearingHeader()
{
    m_state.view.header.clear();
    openFile();
}

} // namespace karven
