#pragma once

#include "invocation.h"

namespace karven::cli {

// Keyed access to one INI file, as the editor's lists and commands have it. A FILE without a
// folder is one in the settings folder. Every change is one all-or-nothing edit, logged first.

// get FILE SECTION KEY [DEFAULT]: the value, DEFAULT (or empty) when absent.
int get(Invocation& c);
// set FILE SECTION KEY VALUE: logs the prior value, then writes.
int set(Invocation& c);
// erase FILE SECTION: logs every key of the section, then erases it.
int erase(Invocation& c);
// delete FILE SECTION KEY: logs the key, then leaves it with an empty value.
int remove(Invocation& c);
// section FILE SECTION: the key=value lines of the section.
int section(Invocation& c);
// sections FILE: the section header lines.
int sections(Invocation& c);

} // namespace karven::cli
