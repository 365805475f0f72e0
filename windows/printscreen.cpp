/*
 * Grabs a window's pixels and passes them to printImage with the resolution that keeps their size.
 */
#include "printscreen.h"

#include "print/qtprinter.h"

#include <QApplication>
#include <QWidget>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct PrintScreenText
{
    Q_DECLARE_TR_FUNCTIONS(karven::PrintScreen)
};

} // namespace

Status printActiveWindow(const PrinterChoice& printer, QWidget* fallback)
{
    QWidget* window = QApplication::activeWindow();
    if (!window)
        window = fallback;
    if (!window)
        return Status::failure(PrintScreenText::tr("No window is active"));
    const QImage image = window->grab().toImage();
    // With 96 logical dots per inch and a pixel ratio of 2 this gives 192, matching the grab's
    // doubled pixels.
    return printImage(printer, QStringLiteral("KARVEN"), image,
                      window->logicalDpiX() * image.devicePixelRatio());
}

} // namespace karven
