#pragma once

#include <QElapsedTimer>
#include <QWidget>

namespace karven {

// The start-up window: borderless, on top, centred, shown for a moment before the main
// window appears.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget* parent = nullptr);

    // Shows the window for the given time in two halves, so that the program starts (and
    // loads a file) while it shows: begin() shows it painted, finish() keeps it painted for
    // the rest of the time, then hides it. Hidden earlier (a question asked meanwhile), it
    // stays so.
    void begin(int milliseconds);
    void finish();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QElapsedTimer m_shown;
    int m_milliseconds = 0;
};

} // namespace karven
