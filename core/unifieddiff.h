#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace karven {

// The hunks of the change from before to after as `diff -u` prints them after its two header
// lines ("--- a/NAME", "+++ b/NAME", which are the caller's): the changed lines with three
// lines of context, changes closer than twice that joined into one hunk. Lines are split at "\n"
// only and shown as the file holds them, a CR before the "\n" included; a last line without a break
// is followed by "\ No newline at end of file". Empty when the bytes are equal.
//
// The edit is a shortest one (Myers' algorithm in linear space), found between the first and
// the last line that differ, so a change of a few lines in a large file costs one pass over it.
QByteArray unifiedDiff(QByteArrayView before, QByteArrayView after);

} // namespace karven
