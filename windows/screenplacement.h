#pragma once

#include <QPoint>

class QWidget;

namespace karven {

// Where a window goes when it is centred on its screen; fallback when it has none.
QPoint screenCentre(const QWidget* window, QPoint fallback);
// Moves the window so that its centre is the centre of its screen's available area.
void centreOnScreen(QWidget* window);

} // namespace karven
