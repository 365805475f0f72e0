#pragma once

#include "changelogwriter.h"
#include "commands/editing/browsecommands.h"
#include "commands/errorreporter.h"
#include "commands/liststate.h"
#include "commands/mainstate.h"
#include "commands/prompts/busycursor.h"
#include "commands/prompts/messageprompts.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/fileio.h"
#include "core/undojournal.h"

#include <QCoreApplication>
#include <optional>
#include <vector>

namespace karven {

// The log viewer: the change log lines of the active file, and applying one of them to the
// file again. A prior value ("*") is written back, a removal ("-") is undone by adding the
// data again, an addition ("+") is undone by taking it away; each re-application is
// confirmed and logged itself.
class LogViewerCommands
{
    Q_DECLARE_TR_FUNCTIONS(karven::LogViewerCommands)

public:
    LogViewerCommands(MainState& state, MessagePrompts& messages, BusyCursor& busy,
                      ErrorReporter& errors, const AppPaths& paths, const Clock& clock,
                      BrowseCommands& browse, ChangeLogWriter& log);

    // The viewer's list: whole log lines of the active file, in log order.
    ListState lines;
    bool listEnabled = true;
    QString listHint = tr("Select line|Click on line you want ro reapply to active INI file");
    bool addUpdateEnabled = false;
    bool deleteEnabled = false;
    // Set by a restore that hides the window; the window clears it when it has hidden.
    bool hideRequested = false;

    // When the window is made: the default log path when none is set yet.
    void useDefaultLogIfUnset();
    // Each time the window becomes active: creates a missing log with its header line and
    // lists the active file's lines (and notes those of changes the undo journal says were
    // never made).
    void listLines();
    // Whether listing again could show something else: nothing was listed yet, or the log,
    // the active file or either's contents changed since. A listing that failed counts as
    // done, so that its own box coming back is no reason to fail again.
    bool listingIsStale() const;
    // When the window shows its lines: the hint, the enabling, the first line selected.
    void selectFirstLine();
    QString title() const;
    // The popup opening: which of "Add / Update" and "Delete" can run on the selected line.
    void enableRestoreEntries();
    // "Add / Update" and "Delete": applies the selected line to the active file again (not a
    // line of a change that was never made).
    void restore();

private:
    // What a listing was made from.
    struct ListingSource
    {
        QString logPath;
        QString file;
        FileStamp logStamp;
        FileStamp fileStamp;
        friend bool operator==(const ListingSource&, const ListingSource&) = default;
    };
    ListingSource listingSource() const;

    bool apply(const QString& line, QString* section, QString* key, bool* answeredYes);
    // Whether the line at row belongs to a change that was never made (its writer failed or
    // was killed after logging it): such a line is listed, but never applied.
    bool isOfChangeNotMade(int row) const;

    MainState& m_state;
    MessagePrompts& m_messages;
    BusyCursor& m_busy;
    ErrorReporter& m_errors;
    const AppPaths& m_paths;
    const Clock& m_clock;
    BrowseCommands& m_browse;
    ChangeLogWriter& m_log;
    QList<qint64> m_offsets; // where each listed line begins in the log
    std::vector<UndoJournal::LogRange> m_notMade;
    std::optional<ListingSource> m_listedFrom;
};

} // namespace karven
