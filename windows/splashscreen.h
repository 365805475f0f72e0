#pragma once

#include <QWidget>

namespace karven {

// The start-up window: borderless, on top, centred, shown for a moment before the main
// window appears.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget* parent = nullptr);

    // Shows the window for the given time, keeping it painted, then hides it.
    void showFor(int milliseconds);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace karven
