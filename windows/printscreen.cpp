/*
 * Renders a window into an image and hands it to the printing code, with the fallback window used
 * when the program has no active one.
 */
#include "printscreen.h"

#include "print/qtprinter.h"

#include <QApplication>
#include <QWidget>

namespace karven {

Status printActiveWindow(const PrinterChoice& printer, QWidget* fallback)
{
    QWidget* window = QApplication::activeWindow();
    if (!window)
        window = fallback;
    if (!window)
        return Status::failure(QStringLiteral("No window is active"));
    const QImage image = window->grab().toImage();
    // On a dense screen the image holds more pixels than the window has units, so the resolution
    // is scaled alike: at 96 dpi and ratio 2, a 640 wide window gives 1280 pixels at 192 dpi, the
    // same width on paper.
    return printImage(printer, QStringLiteral("KARVEN"), image,
                      window->logicalDpiX() * image.devicePixelRatio());
}

} // namespace karven
