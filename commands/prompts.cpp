/*
 * Ends an error text with a full stop, then shows it with OK alone.
 */
#include "prompts.h"

namespace karven {

QString errorBoxText(const QString& message)
{
    return message.endsWith(u'.') ? message : message + u'.';
}

void Prompts::showError(const QString& text)
{
    show(Message{errorBoxText(text), Icon::Error, Buttons::Ok});
}

} // namespace karven
