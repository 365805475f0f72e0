#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace karven {

// The modal input dialog for a new section's name, or a new parameter's name and value.
// Its fields keep the text of the previous use.
class TdlgInput : public QDialog
{
    Q_OBJECT

public:
    explicit TdlgInput(QWidget* parent = nullptr);

    void setSectionMode(bool sectionMode) { m_sectionMode = sectionMode; }
    bool isSectionMode() const { return m_sectionMode; }
    // Shows the dialog modally; the name is empty when it was cancelled.
    void run();
    const QString& name() const { return m_name; }
    const QString& value() const { return m_value; }

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void okClicked();
    void cancelClicked();

    bool m_sectionMode = false;
    QString m_name;
    QString m_value;
};

} // namespace karven
