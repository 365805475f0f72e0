#pragma once

#include <QString>

class QWidget;

namespace karven {

// The two parts of a hint "short|long"; a hint without "|" is both.
QString shortHint(const QString& hint);
QString longHint(const QString& hint);

// Gives a control its hint: the long part goes to the status bar, the short part shows as
// a balloon while balloons are on.
void setHint(QWidget* widget, const QString& hint, bool balloons);

} // namespace karven
