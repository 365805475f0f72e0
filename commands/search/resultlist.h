#pragma once

#include "commands/liststate.h"
#include "commands/mainstate.h"
#include "commands/prompts/busycursor.h"
#include "commands/prompts/messageprompts.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace karven {

class FileCommands;

// The files the latest multi-file search found: one list for the whole session, replaced as
// a whole by each search, from which a file can be opened as the active file.
class ResultList
{
    Q_DECLARE_TR_FUNCTIONS(karven::ResultList)

public:
    ResultList(MainState& state, MessagePrompts& messages, BusyCursor& busy, FileCommands& files);

    static QString defaultCaption() { return tr("Files Containing Search String"); }

    // The result window's lines (absolute paths as on disk, in file-list order) and selection.
    ListState lines;
    QString caption = defaultCaption();

    // A finished search: its files and the caption naming their count and the string.
    void replace(const QStringList& files, const QString& searched);
    bool hasFiles() const { return !lines.isEmpty(); }

    // "Open File": the selected file becomes the active file and joins the recently used
    // files; without a selection, "No File Selected!".
    void openFile();
    // A double click on a line: the main window's header is emptied first.
    void openFileClearingHeader();

private:
    MainState& m_state;
    MessagePrompts& m_messages;
    BusyCursor& m_busy;
    FileCommands& m_files;
};

} // namespace karven
