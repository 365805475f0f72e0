/*
 * Recognises the Enter and popup keys, and makes Enter click the focused button of a window. A
 * single filter object per window watches the buttons; it swallows a plain Enter press and passes
 * other events on. Buttons added later are watched only after another call to
 * enterPressesFocusedButtons().
 */
#include "keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace karven {

namespace {

// One per window; it outlives none of the buttons it watches, which are the window's.
class EnterOnButton : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event))) {
            // The cast holds because the filter is installed on abstract buttons only.
            auto* button = static_cast<QAbstractButton*>(watched);
            if (button->isEnabled() && button->isVisible())
                button->click();
            // Taken either way: it must not press the window's default button instead.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool isEnterKey(const QKeyEvent* event)
{
    // The keypad's Enter arrives with KeypadModifier, so that bit is masked out: keypad Enter
    // passes, Ctrl+Return does not.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

bool isPopupKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

void enterPressesFocusedButtons(QWidget* window)
{
    static const char* const Watched = "karvenEnterPressesButton";
    const QString filterName = QStringLiteral("EnterOnButton");
    // Finds the filter of an earlier call by name, so a window keeps one filter however often this
    // runs.
    QObject* filter = window->findChild<QObject*>(filterName, Qt::FindDirectChildrenOnly);
    if (!filter) {
        filter = new EnterOnButton(window);
        filter->setObjectName(filterName);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Check boxes and radio buttons are abstract buttons too; they are left out, so Enter on
        // them can still reach the default button.
        const bool pressable =
            qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button);
        if (!pressable || button->property(Watched).toBool())
            continue;
        button->setProperty(Watched, true);
        button->installEventFilter(filter);
    }
}

} // namespace karven
