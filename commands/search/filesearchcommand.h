#pragma once

#include "commands/prompts/messageprompts.h"
#include "core/filesearch.h"

#include <QString>

namespace karven {

// Searches a file for a text the way the single-file scan and the multi-file search need
// it: the offset of the first occurrence, or -1 when the text does not occur, the file
// cannot be read or no buffer could be obtained. A failure has already been shown through
// prompts when this returns, so callers only compare the result with -1. The pattern is
// encoded as UTF-8 and searched for as bytes (see findTextInFile()).
qint64 findTextShowingFailures(MessagePrompts& prompts, const QString& pattern,
                               const QString& fileName, bool ignoreCase);

// Shows the box for a failed search: the warning "Not enough memory to perform search." or
// the error "Cannot scan NAME.<line break>TEXT.", each with an OK button. Nothing for a
// result that is no failure.
void showFindFailure(MessagePrompts& prompts, const QString& fileName, const FindResult& result);

} // namespace karven
