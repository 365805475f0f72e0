/*
 * Asks for a section name, or for a parameter's name and value, in one reusable modal dialog. The
 * section mode, read at each showing, picks the label and hides the second field. run() empties
 * the results and blocks in exec(); only OK fills them, so an empty name means a cancel or an OK
 * with nothing typed.
 */
#include "dialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace karven {

TdlgInput::TdlgInput(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("dlgInput"));
    setProperty("helpContext", 1101);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    Label1 = new QLabel(bevel);
    Edit1 = new QLineEdit(bevel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = new QLabel(QStringLiteral("Enter parameter value"), bevel);
    Edit2 = new QLineEdit(bevel);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    auto* fields = new QVBoxLayout(bevel);
    fields->addWidget(Label1);
    fields->addWidget(Edit1);
    fields->addWidget(Label2);
    fields->addWidget(Edit2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TdlgInput::okClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &TdlgInput::cancelClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bevel);
    layout->addWidget(buttons);
    setFixedSize(360, 200);
}

void TdlgInput::showEvent(QShowEvent* event)
{
    // Set here and not in the constructor, as the mode can change between runs.
    Label1->setText(m_sectionMode ? QStringLiteral("Enter Section")
                                  : QStringLiteral("Enter Parameter"));
    Label2->setVisible(!m_sectionMode);
    Edit2->setVisible(!m_sectionMode);
    QDialog::showEvent(event);
    Edit1->setFocus();
}

void TdlgInput::run()
{
    // Cleared before showing, because Escape rejects the dialog without passing through
    // cancelClicked().
    m_name.clear();
    m_value.clear();
    exec();
}

void TdlgInput::okClicked()
{
    m_name = Edit1->text();
    m_value = Edit2->text();
    accept();
}

void TdlgInput::cancelClicked()
{
    m_name.clear();
    m_value.clear();
    // Cancel goes back to parameter mode while OK keeps the mode, so callers set it before each
    // run().
    m_sectionMode = false;
    reject();
}

} // namespace karven
