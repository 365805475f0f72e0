#pragma once

#include "core/apppaths.h"

#include <QStringList>
#include <QTextStream>
#include <optional>

namespace karven {

// karven-ini scan [-c] [--check-invalid] PATTERN FILE: the whole-file scan of the scan window,
// over the same commands: the file is loaded as the editor loads it (sections listed as the
// settings' sort switch says), then walked; prints the memo's lines, then the text of the
// line check's warning (with --check-invalid) and of the statistics box, a line for each of
// their line breaks. Exit 0; 1 when the file cannot be read (the reason on err).
struct ScanArguments
{
    bool caseSensitive = false;
    bool checkInvalid = false;
    QString pattern;
    QString file;
};

// Nothing when the arguments are not those of the subcommand.
std::optional<ScanArguments> parseScanArguments(const QStringList& args);

int runScan(const ScanArguments& args, QTextStream& out, QTextStream& err, const AppPaths& paths);

} // namespace karven
