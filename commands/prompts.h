#pragma once

#include "core/settings.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace karven {

// Everything a command may ask or tell the user goes through this interface. Production
// code implements it with Qt dialogs (QtPrompts); tests script the answers and read back
// exactly what was shown.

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

struct FileDialogRequest
{
    QString title;
    QString filter; // "Description (*.ext)|*.ext|..." pairs, as the commands state them
    QString defaultSuffix;
    QString folder;
    QString fileName;
    bool confirmCreate = false; // ask before a file that does not exist is created
    bool folderMustExist = true;
    int maxFileNameLength = 0; // 0: no limit
};

// The input dialog: a name, and in parameter mode also a value.
struct InputRequest
{
    QString title;
    bool sectionMode = false;
};

struct InputReply
{
    QString name; // empty when cancelled
    QString value;
};

// The comment prompt: which way it was closed and what the field held.
enum class CommentClose
{
    Ok,
    Cancel,
    Frame, // closed through the window frame
};

struct CommentReply
{
    CommentClose close = CommentClose::Frame;
    QString text;
};

class Prompts
{
public:
    virtual ~Prompts() = default;

    virtual void beep() = 0;
    // The hourglass cursor of a long operation; off again at its end and on its error path.
    virtual void setBusy(bool busy) { (void)busy; }
    virtual Answer show(const Message& message) = 0;
    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<FontSpec> chooseFont(const FontSpec& current) = 0;
    virtual InputReply input(const InputRequest& request) = 0;
    virtual CommentReply comment() = 0;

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
