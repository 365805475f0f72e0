#pragma once

#include <QString>

namespace karven {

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

// The program's own text input windows: the name/value input dialog and the comment prompt.
class InputPrompts
{
public:
    virtual ~InputPrompts() = default;

    virtual InputReply input(const InputRequest& request) = 0;
    virtual CommentReply comment() = 0;
};

} // namespace karven
