#pragma once

#include "invocation.h"

namespace karven::cli {

// The editor's searches on files named on the command line. Unlike the keyed subcommands,
// which look for a bare INI name in the settings folder, each FILE is used as given, so a
// bare name is a file in the current folder.

// find [-i] [--] PATTERN FILE...: "FILE:OFFSET" for each file that contains the pattern; a
// file that cannot be read gets the search engine's message on err and the search goes on.
// Exit 0 when any file matched, else 1.
int find(Invocation& c);

// scan [-c] [--check-invalid] [--] PATTERN FILE: the whole-file scan of the scan window, over
// the same commands: the file is loaded as the editor loads it (sections listed as the
// settings' sort switch says), then walked; prints the memo's lines, then the text of the line
// check's warning (with --check-invalid) and of the statistics box, a line for each of their
// line breaks. Exit 0; 1 when the file cannot be read (the reason on err).
int scan(Invocation& c);

} // namespace karven::cli
