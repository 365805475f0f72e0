#pragma once

#include "invocation.h"

namespace karven::cli {

// The editor's listings and its printing of a file.

// listing FILE [SECTION] [--to OUTFILE]: a section's listing (its header line as it stands,
// then its lines with a value), or every section header; on out, or appended to OUTFILE.
int listing(Invocation& c);
// print FILE [--pdf OUT.pdf]: the file as the editor's "Print INI file" prints it, on the
// printer of the settings (or the system's default), or into a PDF file. Needs the printer
// text device (karven-ini-print runs it).
int print(Invocation& c);

} // namespace karven::cli
