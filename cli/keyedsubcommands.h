#pragma once

#include "invocation.h"

namespace karven::cli {

// Keyed access to one INI file, as the editor's lists and commands have it. FILE is taken as
// given, relative to the current folder. Every change is one all-or-nothing edit, logged first;
// one that leaves the bytes as they were is none. With --existing a missing file, section or
// key is exit 3, and nothing is printed or changed.

// get FILE SECTION KEY [DEFAULT]: the value, DEFAULT (or empty) when absent. --json:
// {"file", "section", "key", "found", "value"}, value null when not found.
int get(Invocation& c);
// set FILE SECTION KEY VALUE: logs the prior value, then writes.
int set(Invocation& c);
// erase FILE SECTION: logs every key of the section, then erases it.
int erase(Invocation& c);
// delete FILE SECTION KEY: logs the key, then leaves it with an empty value.
int emptyKey(Invocation& c);
// remove FILE SECTION KEY: logs the key with its value, then takes its line out.
int removeKey(Invocation& c);
// merge FILE OTHER: sets every key of OTHER ("-": standard input) that FILE does not read
// alike, as get reads OTHER, in one change with one stamp.
int merge(Invocation& c);
// section FILE SECTION: the key=value lines of the section. --json: {"file", "section",
// "found", "keys": [{"key", "value"}]}, keys with an empty value included.
int section(Invocation& c);
// sections FILE: the section header lines. --json: {"file", "sections": [names]}.
int sections(Invocation& c);

} // namespace karven::cli
