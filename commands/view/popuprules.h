#pragma once

#include "commands/mainstate.h"

namespace karven {

// Which entries of the two list popups are shown when they open. Entries not named here
// ("Add New Section", "Insert Parameter", "Horiz Scroll", "Show Log") are always shown.
struct SectionPopupRules
{
    bool eraseSection = false;
    bool sortSections = false;
    bool stringSearch = false;
    bool showListOfFiles = false;
};

struct ParameterPopupRules
{
    bool toggleValue = false;
    bool deleteParameter = false;
    bool sortParameters = false;
    bool showListOfFiles = false;
};

// fileListHasEntries: the result list of the multi-file search holds files.
SectionPopupRules sectionPopupRules(const MainState& state, bool fileListHasEntries);
ParameterPopupRules parameterPopupRules(const MainState& state, bool fileListHasEntries);

} // namespace karven
