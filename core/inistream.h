#pragma once

#include "status.h"

#include <QString>
#include <functional>
#include <optional>

namespace karven {

// Reads of one INI file straight from disk, block by block, for a caller that asks one thing
// of a file once (karven-ini's get, section and sections): memory stays at a block or two
// whatever the file's size (plus the longest line read, and for a section's keys each key's
// name once), and a read ends as soon as the answer is known. The answers are those of
// IniDocument and of the load scan over the same bytes, encodings included (a file is Latin-1
// unless all of it is UTF-8: a text that is not ASCII is decoded once that is known). Paths
// are opened by readFileWhole's rules: a missing file reads as empty, one that cannot be read
// gives the reason.
struct IniStreamOptions
{
    // Bytes asked for by each read; for tests of lines across reads.
    qsizetype blockSize = DefaultBlockSize;

    static constexpr qsizetype DefaultBlockSize = qsizetype(256) << 10;
};

// The key's value as IniDocument::value reads it; nothing when the section or the key is not
// there. A file rewritten while it was read is read again, as readFileWhole does.
[[nodiscard]] Status streamValue(const QString& path, const QString& section, const QString& key,
                                 std::optional<QString>& value,
                                 const IniStreamOptions& options = {});

// The section's keys in file order, each once with its first value, as IniDocument::forEachKey
// gives them, each as soon as it is read; found (may be null) tells whether the section is
// there. A failure may come after some keys were given.
[[nodiscard]] Status
streamSectionKeys(const QString& path, const QString& section,
                  const std::function<void(const QString& key, const QString& value)>& f,
                  bool* found = nullptr, const IniStreamOptions& options = {});

// The load scan's section lines (first character "["), decoded, in file order, each as soon as
// it is read.
[[nodiscard]] Status streamSectionLines(const QString& path,
                                        const std::function<void(const QString& line)>& f,
                                        const IniStreamOptions& options = {});

} // namespace karven
