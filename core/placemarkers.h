#pragma once

#include <QString>

namespace karven {

// QString::arg of one or two texts, made in one allocation when the only "%" of text are the
// markers they fill (one digit each, "%1" to "%9", different ones); any other text goes
// through QString::arg. The texts a step of a walk shows (a header entry, a total) are made
// for every entry.
QString withArgs(const QString& text, const QString& a);
QString withArgs(const QString& text, const QString& a, const QString& b);
QString withArgs(const QString& text, qint64 n);

} // namespace karven
