/*
 * Splits hints at their first bar and hands the parts to a widget.
 */
#include "hints.h"

#include <QWidget>

namespace karven {

QString shortHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void setHint(QWidget* widget, const QString& hint, bool balloons)
{
    widget->setStatusTip(longHint(hint));
    // An empty tool tip also removes a balloon set earlier.
    widget->setToolTip(balloons ? shortHint(hint) : QString());
}

} // namespace karven
