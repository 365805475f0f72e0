#pragma once

#include <QtGlobal>

namespace karven {

// The match totals of the whole-file scan: one pair for the whole program, kept between runs
// and set back by each "&Search".
struct ScanTotals
{
    qint64 sectionMatches = 0;
    qint64 parameterMatches = 0;
};

} // namespace karven
