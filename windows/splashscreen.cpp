/*
 * Paints the start-up window and keeps it up for a minimum time while the program loads. begin()
 * notes the time, paints the window and starts the clock; finish() waits out the rest and hides
 * it. Both share m_milliseconds, where zero or less means that nothing is shown.
 */
#include "splashscreen.h"

#include "core/version.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QThread>

namespace karven {

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(516, 250);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(0, 0, 160));
    fill.setColorAt(1, QColor(0, 0, 40));
    p.fillRect(rect(), fill);

    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(44);
    title.setBold(true);
    p.setFont(title);
    const QRect top(0, 30, width(), 80);
    const QString product = tr("   KARVEN V%1 ").arg(versionText());
    p.setPen(QColor(0, 0, 0, 160)); // a shadow under the label
    p.drawText(top.translated(3, 3), Qt::AlignCenter, product);
    p.setPen(Qt::yellow);
    p.drawText(top, Qt::AlignCenter, product);

    QFont line(QStringLiteral("Arial"));
    line.setPixelSize(18);
    p.setFont(line);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 130, width(), 40), Qt::AlignCenter, tr("INI file editor"));
}

void SplashScreen::begin(int milliseconds)
{
    m_milliseconds = milliseconds;
    if (milliseconds <= 0)
        return;
    show();
    // Paints at once, as the event loop may not run again before finish().
    repaint();
    m_shown.start();
}

void SplashScreen::finish()
{
    if (m_milliseconds <= 0)
        return;
    // The clock runs from begin(), so loading time counts: of 2000 ms asked, 1500 spent loading
    // leave about 500 to wait.
    while (isVisible() && m_shown.elapsed() < m_milliseconds) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(10);
    }
    hide();
    // A second finish() now returns at its first test.
    m_milliseconds = 0;
}

} // namespace karven
