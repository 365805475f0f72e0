#pragma once

class QKeyEvent;
class QWidget;

namespace karven {

// Enter and Return.
bool isEnterKey(const QKeyEvent* event);
// The keys that open the popup menu of the focused control: the Menu key and Shift+F10.
bool isPopupKey(const QKeyEvent* event);

// Enter on a focused push or tool button presses it, in every window, as on every desktop.
// Elsewhere Enter keeps its meaning (a field's own action, the default button). Takes the
// buttons the window holds now.
void enterPressesFocusedButtons(QWidget* window);

} // namespace karven
