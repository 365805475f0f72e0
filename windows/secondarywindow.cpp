#include "secondarywindow.h"

#include "commands/karvencommands.h"
#include "hints.h"
#include "keyboard.h"
#include "mainwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusTipEvent>
#include <QWidget>

namespace karven {

SecondaryWindowLink::SecondaryWindowLink(QWidget* window, MainWindow& main,
                                         SecondaryWindowFollow follow)
    : QObject(window), m_window(window), m_main(main), m_follow(follow),
      m_statusLabel(main.controls().statusText)
{
    window->installEventFilter(this);
    // The option may change while the window is open.
    connect(&main, &MainWindow::refreshed, this, &SecondaryWindowLink::applyHints);
    this->follow();
}

bool SecondaryWindowLink::balloons() const
{
    const MainState& state = m_main.commands().state;
    return m_follow.hintsFromSettingsBox ? state.settings.options.baloon : state.view.hintsOn;
}

void SecondaryWindowLink::addHint(QWidget* control, const QString& hint)
{
    m_hints.push_back(Hint{control, hint});
    setHint(control, hint, balloons());
}

void SecondaryWindowLink::follow()
{
    m_window->setFont(m_main.font());
    applyHints();
}

void SecondaryWindowLink::applyHints()
{
    const bool on = balloons();
    for (const Hint& hint : m_hints) {
        // The QPointer is null once its control has been deleted, and such an entry is skipped.
        if (hint.control)
            setHint(hint.control, hint.text, on);
    }
}

bool SecondaryWindowLink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            // The window's buttons are all there once it shows.
            enterPressesFocusedButtons(m_window);
            follow();
            break;
        case QEvent::WindowActivate:
            follow();
            break;
        case QEvent::StatusTip:
            m_statusTip = static_cast<QStatusTipEvent*>(event)->tip();
            QCoreApplication::sendEvent(&m_main, event);
            return true;
        case QEvent::Hide:
            // The mouse may rest on a control when the keyboard closes the window. The label,
            // not the main window: the main window may be going (its windows close with it).
            if (!m_statusTip.isEmpty() && m_statusLabel && m_statusLabel->text() == m_statusTip)
                m_statusLabel->clear();
            m_statusTip.clear();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace karven
