#include "secondarywindow.h"

#include "hints.h"
#include "sdimain.h"

#include <QEvent>
#include <QWidget>

namespace karven {

SecondaryWindowLink::SecondaryWindowLink(QWidget* window, TKarven& main)
    : QObject(window), m_window(window), m_main(main)
{
    window->installEventFilter(this);
    // The option may change while the window is open.
    connect(&main, &TKarven::refreshed, this, &SecondaryWindowLink::applyHints);
    follow();
}

void SecondaryWindowLink::addHint(QWidget* control, const QString& hint)
{
    m_hints.push_back(Hint{control, hint});
    setHint(control, hint, m_main.commands().state.view.hintsOn);
}

void SecondaryWindowLink::follow()
{
    m_window->setFont(m_main.font());
    applyHints();
}

void SecondaryWindowLink::applyHints()
{
    const bool balloons = m_main.commands().state.view.hintsOn;
    for (const Hint& hint : m_hints) {
        if (hint.control)
            setHint(hint.control, hint.text, balloons);
    }
}

bool SecondaryWindowLink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window &&
        (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate))
        follow();
    return QObject::eventFilter(watched, event);
}

} // namespace karven
