/*
 * Works out which optional popup entries appear from the view's section and parameter lists and
 * the caller's flag, without changing the state.
 */
#include "popuprules.h"

#include "core/sectionscan.h"
#include "core/toggle.h"

namespace karven {

SectionPopupRules sectionPopupRules(const MainState& state, bool fileListHasEntries)
{
    const bool lines = !state.view.sections.isEmpty();
    return SectionPopupRules{lines, lines, lines, fileListHasEntries};
}

ParameterPopupRules parameterPopupRules(const MainState& state, bool fileListHasEntries)
{
    ParameterPopupRules rules;
    rules.showListOfFiles = fileListHasEntries;
    if (state.view.parameters.isEmpty())
        return rules;
    rules.deleteParameter = true;
    rules.sortParameters = true;
    // The test for a current entry comes first, so currentLine() is read only when there is one.
    rules.toggleValue = state.view.parameters.hasCurrent() &&
                        isSwitchWord(valueOfEntry(state.view.parameters.currentLine()));
    return rules;
}

} // namespace karven
