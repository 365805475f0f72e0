#include "qtprinter.h"

#include "core/fileio.h"
#include "core/profilefile.h"
#include "core/settings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>
#include <cerrno>
#include <memory>
#include <unistd.h>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct PrinterText
{
    Q_DECLARE_TR_FUNCTIONS(karven::QtTextPrinter)
};

} // namespace

using namespace Qt::Literals::StringLiterals;

namespace {

// Screen pixels per inch that a font given in pixels is meant for, when no screen says.
constexpr qreal DefaultScreenDpi = 96.0;

QString targetName(const PrinterChoice& choice, const QPrinter& printer)
{
    return choice.pdfFile.isEmpty() ? printer.printerName() : choice.pdfFile;
}

Status cannotPrintTo(const QString& pdfFile, const QString& reason)
{
    return Status::failure(
        PrinterText::tr("Cannot print to %1: %2").arg(shownArgument(pdfFile), reason));
}

// A PDF file that could not be written, with the file system's reason, found before a page is
// drawn and without opening the file (opening a FIFO would wait for a reader).
Status checkPdfFile(const QString& pdfFile)
{
    if (Status s = checkFileKind(pdfFile); !s)
        return cannotPrintTo(pdfFile, s.message());
    const QFileInfo file(pdfFile);
    const QByteArray name = QFile::encodeName(file.exists() ? pdfFile : file.absolutePath());
    if (::access(name.constData(), file.exists() ? W_OK : W_OK | X_OK) != 0)
        return cannotPrintTo(pdfFile, systemErrorText(errno));
    return Status::success();
}

// Where a job's pages go: a printer of the system through QPrinter, or a PDF file. A PDF is
// drawn into memory and written whole when the job ends, as Karven writes every file: QPrinter
// writes its PDF file itself and tells nothing of a write that failed (a full disk, a file
// size limit), leaving a cut file; this way the job fails with the reason, and an earlier file
// of that name stays as it was. The page layout and the resolution are those QPrinter gives,
// so the pages are the same.
class PageDevice
{
public:
    Status open(const PrinterChoice& choice, const QString& title, QPainter& painter)
    {
        m_choice = choice;
        if (Status s = configurePrinter(choice, m_printer); !s)
            return s;
        m_printer.setDocName(title);
        m_printer.setCreator(u"Karven"_s);
        if (!choice.pdfFile.isEmpty()) {
            if (Status s = checkPdfFile(choice.pdfFile); !s)
                return s;
            m_buffer.open(QIODevice::WriteOnly);
            m_pdf = std::make_unique<QPdfWriter>(&m_buffer);
            m_pdf->setResolution(m_printer.resolution());
            m_pdf->setPageLayout(m_printer.pageLayout());
            m_pdf->setTitle(title);
            m_pdf->setCreator(u"Karven"_s);
        }
        if (!painter.begin(&device()))
            return Status::failure(PrinterText::tr("Cannot start a print job on %1")
                                       .arg(targetName(choice, m_printer)));
        return Status::success();
    }

    QPagedPaintDevice& device()
    {
        return m_pdf ? static_cast<QPagedPaintDevice&>(*m_pdf) : m_printer;
    }
    int resolution() const { return m_printer.resolution(); }
    QRectF paintRect() { return device().pageLayout().paintRectPixels(resolution()); }
    QString name() const { return targetName(m_choice, m_printer); }

    // Ends the painter and sends the job: the PDF file written, or the printer's job ended.
    Status finish(QPainter& painter)
    {
        const bool ended = painter.end();
        if (!m_pdf) {
            if (!ended || m_printer.printerState() == QPrinter::Error)
                return Status::failure(PrinterText::tr("The print job on %1 failed").arg(name()));
            return Status::success();
        }
        if (!ended)
            return Status::failure(PrinterText::tr("The print job on %1 failed").arg(name()));
        m_pdf.reset();
        if (Status s = writeFileAtomically(m_choice.pdfFile, m_buffer.data()); !s)
            return cannotPrintTo(m_choice.pdfFile, s.message());
        return Status::success();
    }

    // Ends a job that is not to be sent; nothing is written.
    void abort(QPainter& painter)
    {
        if (!m_pdf)
            m_printer.abort();
        painter.end();
        m_pdf.reset();
    }

private:
    PrinterChoice m_choice;
    QPrinter m_printer{QPrinter::HighResolution};
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_pdf;
};

class QtPrintJob final : public PrintJob
{
public:
    ~QtPrintJob() override
    {
        if (m_painter.isActive())
            m_pages.abort(m_painter);
    }

    Status begin(const PrinterChoice& choice, const QString& title, const QFont& font)
    {
        if (Status s = m_pages.open(choice, title, m_painter); !s)
            return s;
        m_font = QFont(font, &m_pages.device());
        m_painter.setFont(m_font);
        m_painter.setPen(Qt::black);
        const QFontMetricsF metrics(m_font, &m_pages.device());
        m_lineHeight = metrics.lineSpacing();
        m_option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_option.setTabStopDistance(tabStopDistance(8 * metrics.averageCharWidth()));
        const QRectF area = m_pages.paintRect();
        m_width = area.width();
        m_height = area.height();
        return Status::success();
    }

    // The tab stop distance that gives tabs of the wanted width on the printer: a layout
    // scales its tab stops by the device's resolution over the screen's, which is not ours
    // to know, so a tab is measured.
    qreal tabStopDistance(qreal wanted)
    {
        QTextLayout probe(u"\t"_s, m_font, &m_pages.device());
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
        QTextLayout layout(line, m_font, &m_pages.device());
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

    Status close() override { return m_pages.finish(m_painter); }

private:
    // A new page when the next line would pass the bottom; a page always takes one line.
    Status makeRoom()
    {
        if (m_y > 0 && m_y + m_lineHeight > m_height) {
            if (!m_pages.device().newPage())
                return Status::failure(PrinterText::tr("The printer %1 could not start a new page")
                                           .arg(m_pages.name()));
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

    PageDevice m_pages;
    QPainter m_painter;
    QFont m_font;
    QTextOption m_option;
    qreal m_lineHeight = 0;
    qreal m_width = 0;
    qreal m_height = 0;
    // Top of the next row, in printer pixels from the top of the printable area.
    qreal m_y = 0;
};

} // namespace

QFont designedPrintFont()
{
    // 17 pixels at 96 dots per inch become 17 * 72 / 96 = 12.75 points.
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
    // pixelSize() is -1 for a font given in points, which therefore passes unchanged.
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
            return Status::failure(PrinterText::tr("No printer is installed"));
    } else if (!installed.contains(name)) {
        return Status::failure(PrinterText::tr("The printer %1 is not installed").arg(name));
    }
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
    return Status::success();
}

PrinterChoice choiceOf(const QPrinter& printer)
{
    // The field left empty matters: configurePrinter() takes a non-empty pdfFile as the sign to
    // print to a file.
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
    // Drops the caller's earlier job before a new one starts, aborting it if it was not closed,
    // and leaves the pointer null on failure.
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
    PageDevice pages;
    QPainter painter;
    if (Status s = pages.open(choice, title, painter); !s)
        return s;
    const QRectF area = pages.paintRect();
    const qreal scale = pages.resolution() / (dotsPerInch > 0 ? dotsPerInch : DefaultScreenDpi);
    QSizeF size = QSizeF(image.size()) * scale;
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
    return pages.finish(painter);
}

} // namespace karven
