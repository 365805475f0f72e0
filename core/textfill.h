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

// Sets target to a text that is not empty, in target's own characters when they are its
// alone (else in new ones): the steps of a walk set the same few fields at every entry, and
// nothing else holds them between two steps.
void setText(QString& target, QStringView text);
// The same with ASCII bytes.
void setAsciiText(QString& target, QByteArrayView ascii);
// The same with withArgs(text, a).
void setWithArgs(QString& target, const QString& text, const QString& a);
void setWithArgs(QString& target, const QString& text, const QString& a, const QString& b);

} // namespace karven
