#pragma once

#include "core/apppaths.h"

#include <QStringList>
#include <QTextStream>

namespace karven {

// karven-ini scan [-c] [--check-invalid] PATTERN FILE, its arguments parsed with the other
// subcommands': the whole-file scan of the scan window, over the same commands: the file is
// loaded as the editor loads it (sections listed as the settings' sort switch says), then
// walked; prints the memo's lines, then the text of the line check's warning (with
// --check-invalid) and of the statistics box, a line for each of their line breaks. Exit 0; 1
// when the file cannot be read (the reason on err).
struct ScanArguments
{
    bool caseSensitive = false;
    bool checkInvalid = false;
    QString pattern;
    QString file;
};

int runScan(const ScanArguments& args, QTextStream& out, QTextStream& err, const AppPaths& paths);

} // namespace karven
