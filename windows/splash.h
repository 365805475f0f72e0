#pragma once

#include <QWidget>

namespace karven {

// The start-up window: borderless, on top, centred, shown for a moment before the main
// window appears.
class TfrmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    // Shows the window for the given time, keeping it painted, then hides it.
    void showFor(int milliseconds);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace karven
