#include "qtprinter.h"

#include "core/profilefile.h"
#include "core/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

namespace karven {

using namespace Qt::Literals::StringLiterals;

namespace {

// Screen pixels per inch that a font given in pixels is meant for, when no screen says.
constexpr qreal DefaultScreenDpi = 96.0;

QString targetName(const PrinterChoice& choice, const QPrinter& printer)
{
    return choice.pdfFile.isEmpty() ? printer.printerName() : choice.pdfFile;
}

// A PDF file that cannot be written, with the file system's reason: QPrinter gives none.
Status checkPdfFile(const PrinterChoice& choice)
{
    if (choice.pdfFile.isEmpty())
        return Status::success();
    QFile probe(choice.pdfFile);
    const bool existed = probe.exists();
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
        return Status::failure(u"Cannot print to "_s + choice.pdfFile + u": "_s +
                               probe.errorString());
    probe.close();
    if (!existed)
        probe.remove();
    return Status::success();
}

// Sets the printer up for a job of that title and starts the painter on it.
Status startJob(const PrinterChoice& choice, const QString& title, QPrinter& printer,
                QPainter& painter)
{
    if (Status s = configurePrinter(choice, printer); !s)
        return s;
    printer.setDocName(title);
    printer.setCreator(u"Karven"_s);
    if (Status s = checkPdfFile(choice); !s)
        return s;
    if (!painter.begin(&printer))
        return Status::failure(u"Cannot start a print job on "_s + targetName(choice, printer));
    return Status::success();
}

class QtPrintJob final : public PrintJob
{
public:
    ~QtPrintJob() override
    {
        if (m_painter.isActive()) {
            m_printer.abort();
            m_painter.end();
        }
    }

    Status begin(const PrinterChoice& choice, const QString& title, const QFont& font)
    {
        m_choice = choice;
        if (Status s = startJob(choice, title, m_printer, m_painter); !s)
            return s;
        m_font = QFont(font, &m_printer);
        m_painter.setFont(m_font);
        m_painter.setPen(Qt::black);
        const QFontMetricsF metrics(m_font, &m_printer);
        m_lineHeight = metrics.lineSpacing();
        m_option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_option.setTabStopDistance(tabStopDistance(8 * metrics.averageCharWidth()));
        const QRectF area = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
        m_width = area.width();
        m_height = area.height();
        return Status::success();
    }

    // The tab stop distance that gives tabs of the wanted width on the printer: a layout
    // scales its tab stops by the device's resolution over the screen's, which is not ours
    // to know, so a tab is measured.
    qreal tabStopDistance(qreal wanted) const
    {
        QTextLayout probe(u"\t"_s, m_font, &m_printer);
        QTextOption option;
        option.setTabStopDistance(wanted);
        probe.setTextOption(option);
        probe.beginLayout();
        probe.createLine();
        probe.endLayout();
        const qreal measured = probe.lineAt(0).cursorToX(1);
        return measured > 0 ? wanted * wanted / measured : wanted;
    }

    Status writeLine(const QString& line) override
    {
        QTextLayout layout(line, m_font, &m_printer);
        layout.setTextOption(m_option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(m_width);
            row.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        if (layout.lineCount() == 0)
            return advance();
        for (int i = 0; i < layout.lineCount(); ++i) {
            if (Status s = makeRoom(); !s)
                return s;
            layout.lineAt(i).draw(&m_painter, QPointF(0, m_y));
            m_y += m_lineHeight;
        }
        return Status::success();
    }

    Status close() override
    {
        if (!m_painter.end() || m_printer.printerState() == QPrinter::Error)
            return Status::failure(u"The print job on "_s + targetName(m_choice, m_printer) +
                                   u" failed"_s);
        return Status::success();
    }

private:
    // A new page when the next line would pass the bottom; a page always takes one line.
    Status makeRoom()
    {
        if (m_y > 0 && m_y + m_lineHeight > m_height) {
            if (!m_printer.newPage())
                return Status::failure(u"The printer "_s + targetName(m_choice, m_printer) +
                                       u" could not start a new page"_s);
            m_y = 0;
        }
        return Status::success();
    }

    Status advance()
    {
        if (Status s = makeRoom(); !s)
            return s;
        m_y += m_lineHeight;
        return Status::success();
    }

    PrinterChoice m_choice;
    QPrinter m_printer{QPrinter::HighResolution};
    QPainter m_painter;
    QFont m_font;
    QTextOption m_option;
    qreal m_lineHeight = 0;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_y = 0;
};

} // namespace

QFont designedPrintFont()
{
    QFont font(u"Arial"_s);
    font.setPixelSize(17);
    return pointSizedFont(font, DefaultScreenDpi);
}

QFont settingsPrintFont(const QString& settingsFile)
{
    QFont font = designedPrintFont();
    if (!QFileInfo::exists(settingsFile))
        return font;
    const StoredSettings s = readSettings(ProfileFile(settingsFile));
    if (s.fontName != AbsentText)
        font.setFamily(s.fontName);
    if (s.fontSize > 0)
        font.setPointSize(s.fontSize);
    if (s.fontHeight > 0) {
        font.setPixelSize(s.fontHeight);
        font = pointSizedFont(font, 96);
    }
    return font;
}

QFont pointSizedFont(const QFont& font, qreal screenDpi)
{
    QFont sized = font;
    if (font.pixelSize() > 0)
        sized.setPointSizeF(font.pixelSize() * 72.0 /
                            (screenDpi > 0 ? screenDpi : DefaultScreenDpi));
    return sized;
}

Status configurePrinter(const PrinterChoice& choice, QPrinter& printer)
{
    if (!choice.pdfFile.isEmpty()) {
        printer.setOutputFileName(choice.pdfFile);
        printer.setOutputFormat(QPrinter::PdfFormat);
        return Status::success();
    }
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    QString name = choice.name;
    if (name.isEmpty()) {
        name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty() && !installed.isEmpty())
            name = installed.front();
        if (name.isEmpty())
            return Status::failure(u"No printer is installed"_s);
    } else if (!installed.contains(name)) {
        return Status::failure(u"The printer "_s + name + u" is not installed"_s);
    }
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
    return Status::success();
}

PrinterChoice choiceOf(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return PrinterChoice{QString(), printer.outputFileName()};
    return PrinterChoice{printer.printerName(), QString()};
}

QtTextPrinter::QtTextPrinter(FontSource font) : m_font(std::move(font)) {}

QStringList QtTextPrinter::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

Status QtTextPrinter::open(const PrinterChoice& printer, const QString& title,
                           std::unique_ptr<PrintJob>& job)
{
    job.reset();
    const QFont font = m_font ? pointSizedFont(m_font(), DefaultScreenDpi) : designedPrintFont();
    auto opened = std::make_unique<QtPrintJob>();
    if (Status s = opened->begin(printer, title, font); !s)
        return s;
    job = std::move(opened);
    return Status::success();
}

Status printImage(const PrinterChoice& choice, const QString& title, const QImage& image,
                  qreal dotsPerInch)
{
    QPrinter printer(QPrinter::HighResolution);
    QPainter painter;
    if (Status s = startJob(choice, title, printer, painter); !s)
        return s;
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal scale = printer.resolution() / (dotsPerInch > 0 ? dotsPerInch : DefaultScreenDpi);
    QSizeF size = QSizeF(image.size()) * scale;
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return Status::failure(u"The print job on "_s + targetName(choice, printer) + u" failed"_s);
    return Status::success();
}

} // namespace karven
