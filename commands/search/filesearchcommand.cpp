/*
 * Runs the core search on one file and turns a failed result into a message box, leaving the
 * caller an offset to test.
 */
#include "filesearchcommand.h"

namespace karven {

qint64 findTextShowingFailures(MessagePrompts& prompts, const QString& pattern,
                               const QString& fileName, bool ignoreCase)
{
    const FindResult result = findTextInFile(pattern.toUtf8(), fileName, ignoreCase);
    showFindFailure(prompts, fileName, result);
    return result.offset;
}

void showFindFailure(MessagePrompts& prompts, const QString& fileName, const FindResult& result)
{
    // A text that does not occur is no failure and shows no box.
    if (!result.failed())
        return;
    const Icon icon = result.failure == FindResult::Failure::NoMemory ? Icon::Warning : Icon::Error;
    prompts.show(Message{findFailureMessage(fileName, result), icon, Buttons::Ok});
}

} // namespace karven
