#pragma once

#include "commands/mainstate.h"
#include "commands/prompts/messageprompts.h"

#include <QCoreApplication>
#include <QString>

namespace karven {

class BrowseCommands;
class ListState;

// The step search through the main window's lists: every search window steps with the
// program-wide search mode and position, so the latest entry point decides what all of them
// search, and a step begins where the last one, in any window, left off.
class StepSearch
{
    Q_DECLARE_TR_FUNCTIONS(karven::StepSearch)

public:
    StepSearch(MainState& state, MessagePrompts& messages, BrowseCommands& browse);

    // The entry points: the windows they open search sections or parameters.
    void forSection();
    void forParameter();
    // The whole-file scan's entry point.
    void entireFile();

    // "&Search": from the top of the list.
    void search(const QString& typed, bool caseSensitive);
    // "&Next": one step from the program-wide position to the next hit, which is selected
    // and made current as a click would; at the end of the list without a hit, the
    // not-found message, and the next step begins at the top.
    void next(const QString& typed, bool caseSensitive);
    // "&Cancel": the next step begins at the top.
    void cancel();

private:
    // The first hit from the position on, or -1; moves the position past it (or to 0).
    qint64 findFrom(const ListState& list, const QString& pattern, bool caseSensitive);

    MainState& m_state;
    MessagePrompts& m_messages;
    BrowseCommands& m_browse;
};

} // namespace karven
