#pragma once

#include <QPointer>
#include <QWidget>

namespace karven {

// The window whose command is running, for as long as it runs: the boxes, dialogs and help
// that the command asks for belong to it, so they open above it (a search window stays on
// top of the main window, and would hide a box that belonged to the main window) and give
// the focus back to it when they close. Scopes nest as the commands do, in the event loops
// of the prompts and long loops.
class AskingWindow
{
public:
    explicit AskingWindow(QWidget* window);
    ~AskingWindow();
    AskingWindow(const AskingWindow&) = delete;
    AskingWindow& operator=(const AskingWindow&) = delete;

    // The innermost running command's window while it is still shown, else nullptr.
    static QWidget* current();

private:
    QPointer<QWidget> m_window;
    AskingWindow* m_outer;
};

// Makes the dialog stay above the window that asks for it, whoever owns it: its window
// manager transient, as a child dialog would be. The asker's window counts for a control.
// True when that changed what the dialog stays above (a shown window takes it at its next
// showing).
bool keepAbove(QWidget* dialog, QWidget* asker);

} // namespace karven
