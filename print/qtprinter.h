#pragma once

#include "commands/printing/textprinter.h"

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <functional>

class QPrinter;

namespace karven {

// The printer text device on QPrinter: a printer of the system (CUPS) or a PDF file. Lines
// are laid out as PrintJob promises, in the font that the font source gives when a job opens
// (the main window's); a font given in pixels is taken as screen pixels and printed at the
// same size in points. Needs a QGuiApplication (the offscreen platform will do).
class QtTextPrinter : public TextPrinter
{
public:
    using FontSource = std::function<QFont()>;

    explicit QtTextPrinter(FontSource font = {});
    void setFontSource(FontSource font) { m_font = std::move(font); }

    QStringList printerNames() const override;
    Status open(const PrinterChoice& printer, const QString& title,
                std::unique_ptr<PrintJob>& job) override;

private:
    FontSource m_font;
};

// The font the program prints in when no window gives one: the main window's designed font.
QFont designedPrintFont();
// The font a run without windows prints in (karven-ini print): the main window's font as the
// settings file gives it, else as designed.
QFont settingsPrintFont(const QString& settingsFile);
// The font at the size it has on a screen of the given dots per inch, given in points, so
// that a printer's resolution does not shrink a font given in pixels.
QFont pointSizedFont(const QFont& font, qreal screenDpi);

// Points the printer at the choice: the PDF file, the named printer, or the system's
// default. Fails, naming the printer, when the named one is not installed or there is none.
Status configurePrinter(const PrinterChoice& choice, QPrinter& printer);
// The choice that a configured printer (after a print dialog) stands for.
PrinterChoice choiceOf(const QPrinter& printer);

// Prints an image as one page, at the top left of the printable area, at its size in inches
// (pixels / dotsPerInch), made smaller to fit the page when it is larger.
Status printImage(const PrinterChoice& printer, const QString& title, const QImage& image,
                  qreal dotsPerInch);

} // namespace karven
