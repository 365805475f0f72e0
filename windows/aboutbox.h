#pragma once

#include <QDialog>

class QLabel;

namespace karven {

// The about box: the product line and the date and time of the program file. It takes the
// main window's font; the product line stays half as large again and bold.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(const QString& programFile, QWidget* parent = nullptr);

    QLabel* productLine() const { return m_product; }
    QLabel* timeStamp() const { return m_timeStamp; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyProductFont();

    QLabel* m_product = nullptr;   // ProductName
    QLabel* m_timeStamp = nullptr; // TimeStamp
};

} // namespace karven
