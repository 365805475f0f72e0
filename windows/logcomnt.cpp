/*
 * Asks for a one-line comment in a modal dialog and reports how the dialog was closed. The
 * constructor builds the field and buttons once; each run() empties the field, presets the outcome
 * to Cancel and waits in exec(), while the OK handler or closeEvent() may overwrite that outcome.
 */
#include "logcomnt.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace karven {

TfrmLogComment::TfrmLogComment(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmLogComment"));
    setWindowTitle(QStringLiteral("Log comment "));
    setProperty("helpContext", 1026);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    Edit1 = new QLineEdit(bevel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(255);
    auto* inner = new QVBoxLayout(bevel);
    inner->addWidget(Edit1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // The outcome is stored before accept() ends the exec() in run(), which reads it right
        // afterwards.
        m_close = CommentClose::Ok;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bevel);
    layout->addWidget(buttons);
    setFixedSize(420, 130);
}

CommentReply TfrmLogComment::run()
{
    Edit1->clear();
    Edit1->setFocus();
    // Cancel and Escape reject; the frame's close box goes through closeEvent first.
    m_close = CommentClose::Cancel;
    exec();
    // The text comes back with each outcome, so a cancelled prompt still carries what was typed.
    return CommentReply{m_close, Edit1->text()};
}

void TfrmLogComment::closeEvent(QCloseEvent* event)
{
    m_close = CommentClose::Frame;
    QDialog::closeEvent(event);
}

} // namespace karven
