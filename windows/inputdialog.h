#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace karven {

// The modal input dialog for a new section's name, or a new parameter's name and value.
// Its fields keep the text of the previous use.
class InputDialog : public QDialog
{
    Q_OBJECT

public:
    explicit InputDialog(QWidget* parent = nullptr);

    void setSectionMode(bool sectionMode) { m_sectionMode = sectionMode; }
    // Shows the dialog modally; the name is empty when it was cancelled.
    void run();
    const QString& name() const { return m_name; }
    const QString& value() const { return m_value; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void okClicked();
    void cancelClicked();

    QLabel* m_nameLabel = nullptr;     // Label1
    QLineEdit* m_nameField = nullptr;  // Edit1
    QLabel* m_valueLabel = nullptr;    // Label2
    QLineEdit* m_valueField = nullptr; // Edit2
    bool m_sectionMode = false;
    QString m_name;
    QString m_value;
};

} // namespace karven
