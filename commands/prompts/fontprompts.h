#pragma once

#include "core/settings.h"

#include <optional>

namespace karven {

// The font dialog: opens with the current font; nothing when cancelled.
class FontPrompts
{
public:
    virtual ~FontPrompts() = default;

    virtual std::optional<FontSpec> chooseFont(const FontSpec& current) = 0;
};

} // namespace karven
