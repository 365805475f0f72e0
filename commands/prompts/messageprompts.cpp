/*
 * Words the standard error box and computes where anchored boxes go.
 */
#include "messageprompts.h"

namespace karven {

QString errorBoxText(const QString& message)
{
    return message.endsWith(u'.') ? message : message + u'.';
}

QPoint dialogAnchor(const QRect& mainWindow, const QSize& inputDialog)
{
    // A window at left 100, sized 800 by 600, and a 300 by 200 dialog give (350, 400).
    return QPoint(mainWindow.left() + mainWindow.width() / 2 - inputDialog.width() / 2,
                  mainWindow.height() / 2 + inputDialog.height() / 2);
}

void MessagePrompts::showError(const QString& text)
{
    show(Message{errorBoxText(text), Icon::Error, Buttons::Ok});
}

} // namespace karven
