#pragma once

#include "commands/prompts/inputprompts.h"

#include <QDialog>

class QLineEdit;

namespace karven {

// The comment prompt shown before a change is logged, when comments are asked for.
class CommentPrompt : public QDialog
{
    Q_OBJECT

public:
    explicit CommentPrompt(QWidget* parent = nullptr);

    // Shows the prompt modally with an empty field.
    CommentReply run();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* m_commentField = nullptr; // Edit1
    CommentClose m_close = CommentClose::Frame;
};

} // namespace karven
