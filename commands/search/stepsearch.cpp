/*
 * Steps through the section or parameter list to the next entry that matches. The entry points
 * only set the shared mode; next() reads it, has findFrom() look from nextSearchIndex on, and
 * selects the hit through the browse commands. Both lists use that one index, so a position left
 * by one mode carries over to the other unless search() or cancel() resets it first.
 */
#include "stepsearch.h"

#include "commands/editing/browsecommands.h"
#include "core/searchrules.h"

namespace karven {

StepSearch::StepSearch(MainState& state, MessagePrompts& messages, BrowseCommands& browse)
    : m_state(state), m_messages(messages), m_browse(browse)
{
}

void StepSearch::forSection()
{
    m_state.search.mode = SearchMode::Section;
}

void StepSearch::forParameter()
{
    m_state.search.mode = SearchMode::Parameter;
}

void StepSearch::entireFile()
{
    m_state.search.mode = SearchMode::Text;
}

void StepSearch::search(const QString& typed, bool caseSensitive)
{
    m_state.search.nextSearchIndex = 0;
    m_state.search.nextParamIndex = 0;
    next(typed, caseSensitive);
}

void StepSearch::cancel()
{
    m_state.search.nextSearchIndex = 0;
}

qint64 StepSearch::findFrom(const ListState& list, const QString& pattern, bool caseSensitive)
{
    SearchState& search = m_state.search;
    const qint64 last = list.count() - 1;
    // A position past the end (the list became shorter) searches nothing.
    for (qint64 i = search.nextSearchIndex; i <= last; ++i) {
        if (entryMatches(list.line(int(i)), pattern, caseSensitive)) {
            // With 5 lines, a hit at 2 sets the position to 3, and a hit at 4, the last, sets it
            // to 0, so the next step wraps to the top.
            search.nextSearchIndex = i == last ? 0 : i + 1;
            return i;
        }
    }
    search.nextSearchIndex = 0;
    return -1;
}

void StepSearch::next(const QString& typed, bool caseSensitive)
{
    const QString pattern = searchPattern(typed, caseSensitive);
    ViewState& view = m_state.view;
    switch (m_state.search.mode) {
    case SearchMode::Section: {
        // An empty list ends the step without a message and leaves the position alone.
        if (view.sections.isEmpty())
            return;
        const qint64 hit = findFrom(view.sections, pattern, caseSensitive);
        if (hit < 0) {
            m_messages.showMessage(tr(" Section string %1 not found!").arg(typed));
            return;
        }
        // The row is set first because selectSection() is given none and works on the current one.
        view.sections.setCurrent(int(hit));
        m_browse.selectSection();
        return;
    }
    case SearchMode::Parameter: {
        if (view.parameters.isEmpty())
            return;
        const qint64 hit = findFrom(view.parameters, pattern, caseSensitive);
        if (hit < 0) {
            m_messages.showMessage(tr(" Parameter string {%1} not found!").arg(typed));
            return;
        }
        view.parameters.setCurrent(int(hit));
        m_browse.selectParameter(false);
        return;
    }
    case SearchMode::None:
    case SearchMode::Text:
        return;
    }
}

} // namespace karven
