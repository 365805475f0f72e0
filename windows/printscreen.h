#pragma once

#include "commands/printing/textprinter.h"

class QWidget;

namespace karven {

// Prints the image of the active window (the one with the focus; fallback when there is
// none) as one page, at its size on the screen.
Status printActiveWindow(const PrinterChoice& printer, QWidget* fallback);

} // namespace karven
