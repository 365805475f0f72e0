#pragma once

#include "core/settings.h"

#include <QFont>

namespace karven {

// The settings' font description and Qt's font. Unset parts (empty family, size or height
// below 1) keep those of the base; a height is applied after a size, so it wins.
QFont toQFont(const FontSpec& wanted, const QFont& base);
// A complete description of the font as it resolves: family, points and pixels.
FontSpec fromQFont(const QFont& font);

} // namespace karven
