#include "askingwindow.h"

#include <QWindow>

namespace karven {

namespace {

AskingWindow* innermost = nullptr;

} // namespace

AskingWindow::AskingWindow(QWidget* window)
    : m_window(window ? window->window() : nullptr), m_outer(innermost)
{
    innermost = this;
}

AskingWindow::~AskingWindow()
{
    innermost = m_outer;
}

QWidget* AskingWindow::current()
{
    // A window closed by its own command (a search that closes its window) asks no more.
    for (AskingWindow* scope = innermost; scope; scope = scope->m_outer) {
        if (scope->m_window && scope->m_window->isVisible())
            return scope->m_window;
    }
    return nullptr;
}

bool keepAbove(QWidget* dialog, QWidget* asker)
{
    if (!dialog || !asker)
        return false;
    QWidget* over = asker->window();
    if (over == dialog)
        return false;
    // The window handles exist once created; the transient parent is a weak link, which a
    // closed asker leaves empty.
    dialog->winId();
    over->winId();
    QWindow* const overHandle = over->windowHandle();
    if (dialog->windowHandle()->transientParent() == overHandle)
        return false;
    dialog->windowHandle()->setTransientParent(overHandle);
    return true;
}

} // namespace karven
