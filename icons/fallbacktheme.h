#pragma once

#include <QString>

namespace karven {

// The name of Karven's own icon theme in the resources.
QString fallbackIconThemeName();

// Makes Karven's own icons answer every theme name the desktop's icon theme lacks, and every
// name when there is no desktop theme (offscreen, a bare X server). Call once, after the
// application object exists and before the first icon is made.
void installFallbackIconTheme();

} // namespace karven
