/*
 * Asks for a one-line comment in a modal dialog and reports the text together with how the dialog
 * was closed. Each run starts from an empty field and assumes a cancel. OK or the frame's close
 * box replaces that assumption before exec() returns, and run() then reads the outcome.
 */
#include "commentprompt.h"

#include "designname.h"
#include "fittedsize.h"
#include "keyboard.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace karven {

CommentPrompt::CommentPrompt(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmLogComment"));
    setWindowTitle(tr("Log comment "));
    setProperty("helpContext", 1026);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    m_commentField = named(new QLineEdit(bevel), QStringLiteral("Edit1"));
    m_commentField->setMaxLength(255);
    auto* inner = new QVBoxLayout(bevel);
    inner->addWidget(m_commentField);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        m_close = CommentClose::Ok;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bevel);
    layout->addWidget(buttons);
    keepFitted(this, QSize(420, 130));
    // Comes after the button box, since only buttons that already exist are taken.
    enterPressesFocusedButtons(this);
}

CommentReply CommentPrompt::run()
{
    m_commentField->clear();
    m_commentField->setFocus();
    // Cancel and Escape reject; the frame's close box goes through closeEvent first.
    m_close = CommentClose::Cancel;
    exec();
    // The text is returned after a cancel too, so callers must look at the close kind first.
    return CommentReply{m_close, m_commentField->text()};
}

void CommentPrompt::closeEvent(QCloseEvent* event)
{
    // Replaces the Cancel set by run(); the base handler's reject leaves m_close alone.
    m_close = CommentClose::Frame;
    QDialog::closeEvent(event);
}

} // namespace karven
