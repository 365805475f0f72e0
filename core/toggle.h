#pragma once

#include <QString>
#include <optional>

namespace karven {

// True when the text, upper-cased, is one of ON OFF TRUE FALSE YES NO 1 0 T F Y N.
bool isSwitchWord(const QString& value);

// The opposite of a two-state value, or nothing when no rule applies. Letter case is
// ignored; a value starting with T/F/Y/N counts as that word, and a one-letter value gets
// a one-letter answer.
std::optional<QString> toggledValue(const QString& value);

} // namespace karven
