/*
 * Works out positions from the available area of a window's screen, which leaves out task bars and
 * docks; sizes stay as they are.
 */
#include "screenplacement.h"

#include <QScreen>
#include <QWidget>

namespace karven {

QPoint screenCentre(const QWidget* window, QPoint fallback)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry().center() : fallback;
}

void centreOnScreen(QWidget* window)
{
    // geometry() and setGeometry() both leave out the title bar and borders, so it is the inner
    // area that gets centred.
    QRect frame = window->geometry();
    frame.moveCenter(screenCentre(window, frame.center()));
    window->setGeometry(frame);
}

} // namespace karven
