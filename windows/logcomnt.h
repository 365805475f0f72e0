#pragma once

#include "commands/prompts.h"

#include <QDialog>

class QLineEdit;

namespace karven {

// The comment prompt shown before a change is logged, when comments are asked for.
class TfrmLogComment : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmLogComment(QWidget* parent = nullptr);

    // Shows the prompt modally with an empty field.
    CommentReply run();

    QLineEdit* Edit1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CommentClose m_close = CommentClose::Frame;
};

} // namespace karven
