#pragma once

#include "commands/printing/textprinter.h"

#include <optional>

namespace karven {

// The printer setup dialog: opens on the current choice (a printer or a PDF file); gives
// the choice made, or nothing when it was cancelled.
class PrintPrompts
{
public:
    virtual ~PrintPrompts() = default;

    virtual std::optional<PrinterChoice> printerSetup(const PrinterChoice& current) = 0;
};

} // namespace karven
