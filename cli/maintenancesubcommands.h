#pragma once

#include "invocation.h"

namespace karven::cli {

// The editor's check, repair and file information, on a file named on the command line.

// check FILE: the check's report with its summary on out.
int check(Invocation& c);
// repair FILE: backs the file up, repairs and logs it; the report on out, 1 when no repair
// could be made.
int repair(Invocation& c);
// info FILE: the editor's File Info block.
int info(Invocation& c);

} // namespace karven::cli
