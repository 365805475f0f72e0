#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace karven {

enum class Icon
{
    None, // a plain message box: the application title and an OK button
    Information,
    Warning,
    Error,
    Question,
};

enum class Buttons
{
    Ok,
    OkCancel,
    YesNo,
};

enum class Answer
{
    Ok,
    Cancel,
    Yes,
    No,
};

// Where a box's top left corner goes.
enum class Placement
{
    Centred,      // the toolkit's own place
    MainTopLeft,  // the main window's top left corner
    DialogAnchor, // the anchor point computed from the main window and the input dialog
};

struct Message
{
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Placement placement = Placement::Centred;
    friend bool operator==(const Message&, const Message&) = default;
};

// Message boxes, questions and the beep: what nearly every command needs to tell or ask.
class MessagePrompts
{
public:
    virtual ~MessagePrompts() = default;

    virtual void beep() = 0;
    virtual Answer show(const Message& message) = 0;

    // A plain message box with the application title and an OK button.
    void showMessage(const QString& text) { show(Message{text}); }
    // The application's standard error box: error icon, the message and a full stop.
    void showError(const QString& text);
    // A question box; true on Yes.
    bool ask(const QString& text, Icon icon, Placement placement = Placement::Centred)
    {
        return show(Message{text, icon, Buttons::YesNo, placement}) == Answer::Yes;
    }
};

// Where a box placed at the dialog anchor goes: left = the main window's left + half its
// width - half the input dialog's width; top = half the main window's height + half the
// input dialog's height (the main window's top does not enter). Halves round toward zero.
QPoint dialogAnchor(const QRect& mainWindow, const QSize& inputDialog);

// The standard error box's text: the message followed by a full stop unless it has one.
QString errorBoxText(const QString& message);

} // namespace karven
