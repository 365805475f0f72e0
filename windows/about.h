#pragma once

#include <QDialog>

class QLabel;

namespace karven {

// The about box: the product line and the date and time of the program file.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(const QString& programFile, QWidget* parent = nullptr);

    QLabel* TimeStamp = nullptr;
};

} // namespace karven
