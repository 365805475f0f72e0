#pragma once

#include "invocation.h"

namespace karven::cli {

// The editor's check, repair and file information, on a file named on the command line ("-":
// standard input for check and info).

// check FILE: the check's report with its summary on out.
int check(Invocation& c);
// repair FILE: backs the file up, repairs and logs it; the report on out (with --json the
// document of the change instead), 1 when no repair could be made. A file that needs no repair
// is not written and nothing is logged; --dry-run works the repair out without the backup.
int repair(Invocation& c);
// info FILE: the editor's File Info block.
int info(Invocation& c);

} // namespace karven::cli
