/*
 * Asks for a section name, or for a parameter's name and value, in a modal dialog that is kept
 * between uses. showEvent() arranges the fields for the current mode, and okClicked() copies them
 * into the results that callers read after run(). The results are separate from the fields, so a
 * cancel empties the results while the typed text stays for the next showing.
 */
#include "inputdialog.h"

#include "designname.h"
#include "fittedsize.h"
#include "keyboard.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace karven {

InputDialog::InputDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("dlgInput"));
    setProperty("helpContext", 1101);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    m_nameLabel = named(new QLabel(bevel), QStringLiteral("Label1"));
    m_nameField = named(new QLineEdit(bevel), QStringLiteral("Edit1"));
    m_valueLabel = named(new QLabel(tr("Enter parameter value"), bevel), QStringLiteral("Label2"));
    m_valueField = named(new QLineEdit(bevel), QStringLiteral("Edit2"));
    // Values of any length, as in the main window's value field.
    m_valueField->setMaxLength(std::numeric_limits<int>::max());
    auto* fields = new QVBoxLayout(bevel);
    fields->addWidget(m_nameLabel);
    fields->addWidget(m_nameField);
    fields->addWidget(m_valueLabel);
    fields->addWidget(m_valueField);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &InputDialog::okClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &InputDialog::cancelClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bevel);
    layout->addWidget(buttons);
    // Needs the finished layout to measure. Hiding the value row later cannot make the dialog
    // smaller than 360x200.
    keepFitted(this, QSize(360, 200));
    enterPressesFocusedButtons(this);
}

void InputDialog::showEvent(QShowEvent* event)
{
    m_nameLabel->setText(m_sectionMode ? tr("Enter Section") : tr("Enter Parameter"));
    m_valueLabel->setVisible(!m_sectionMode);
    m_valueField->setVisible(!m_sectionMode);
    QDialog::showEvent(event);
    // The dialog is reused, so the focus may still be on the button or field used last.
    m_nameField->setFocus();
}

void InputDialog::run()
{
    // Escape rejects without calling cancelClicked(), so the empty name after it comes from here.
    m_name.clear();
    m_value.clear();
    exec();
}

void InputDialog::okClicked()
{
    m_name = m_nameField->text();
    m_value = m_valueField->text();
    accept();
}

void InputDialog::cancelClicked()
{
    m_name.clear();
    m_value.clear();
    // Only this path resets the mode; after OK it stays, so callers choose the mode before each
    // run().
    m_sectionMode = false;
    reject();
}

} // namespace karven
