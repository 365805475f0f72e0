#include "print/qtprinter.h"
#include "support/pdfcheck.h"
#include "support/restrictions.h"
#include "support/testing.h"
#include "windowharness.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QtTest>
#include <cmath>
#include <sys/stat.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;
using karven::test::PdfWord;

namespace {

// Prints the lines as one job into a PDF file; the job's failure fails the test.
bool printToPdf(const QString& pdf, const QStringList& lines)
{
    // Declared before the job, so that the job is destroyed first, also on the early returns.
    QtTextPrinter printer;
    std::unique_ptr<PrintJob> job;
    if (Status s = printer.open(PrinterChoice{QString(), pdf}, u"test"_s, job); !s) {
        qWarning("open: %s", qPrintable(s.message()));
        return false;
    }
    if (Status s = writeLines(*job, lines); !s) {
        qWarning("write: %s", qPrintable(s.message()));
        return false;
    }
    // Checked like the other two steps: the PDF is read back after this, so a job that fails on
    // closing must not count as printed.
    if (Status s = job->close(); !s) {
        qWarning("close: %s", qPrintable(s.message()));
        return false;
    }
    return true;
}

// The distinct tops of the printed rows of a page, top first.
QList<double> rowTops(const QList<PdfWord>& words, int page)
{
    // A word starts a new row when its top is more than 0.5 points from the last one kept: tops of
    // 72.0, 72.1 and 84.0 give 72.0 and 84.0. The comparison is with the last row alone, so the
    // words have to arrive row by row.
    QList<double> tops;
    for (const PdfWord& w : words) {
        if (w.page == page && (tops.isEmpty() || std::abs(tops.back() - w.yMin) > 0.5))
            tops.append(w.yMin);
    }
    return tops;
}

// Pages count from 1, as in PdfWord::page, and the words keep their order.
QList<PdfWord> wordsOfPage(const QList<PdfWord>& words, int page)
{
    QList<PdfWord> result;
    for (const PdfWord& w : words) {
        if (w.page == page)
            result.append(w);
    }
    return result;
}

// The printable area of a PDF page, in points.
QRectF paintRectPoints()
{
    // Uses the default page of a PDF printer, so it matches a printed file as long as the print
    // code keeps that default too.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return printer.pageLayout().paintRect(QPageLayout::Point);
}

// The print font's metrics on a PDF printer, in points.
struct PrintMetrics
{
    // In points already, while advance() scales on each call. m_metrics measures for the device in
    // m_printer, so the printer is declared first and destroyed last.
    double lineSpacing;
    double averageCharWidth;
    double advance(const QString& text) const
    {
        return m_scale * m_metrics->horizontalAdvance(text);
    }
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QFontMetricsF> m_metrics;
    double m_scale;
};

PrintMetrics printMetrics()
{
    PrintMetrics m;
    m.m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m.m_printer->setOutputFormat(QPrinter::PdfFormat);
    m.m_metrics = std::make_unique<QFontMetricsF>(designedPrintFont(), m.m_printer.get());
    // A point is 1/72 inch, so at 1200 dots an inch one dot is 72 / 1200 = 0.06 points.
    m.m_scale = 72.0 / m.m_printer->resolution();
    m.lineSpacing = m.m_scale * m.m_metrics->lineSpacing();
    m.averageCharWidth = m.m_scale * m.m_metrics->averageCharWidth();
    return m;
}

} // namespace

// The printer text device on QPrinter, read back from real PDF files.
class TestQtPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(test::fontSetupTookEffect()); }
    void linesStartTopLeftOneBelowTheOther();
    void fullPagesGoOnOnTheNextPage();
    void longLinesWrapWhole_data();
    void longLinesWrapWhole();
    void tabsAdvanceToMultiplesOfEightAverageWidths();
    void anEmptyJobIsOneEmptyPage();
    void failuresNameThePrinterAndTheReason();
    void aPdfThatCannotBeWrittenFailsWithTheReason();
    void aPdfChoiceRoundTripsThroughThePrinter();
    void anImagePrintsAsOnePageAtItsSize_data();
    void anImagePrintsAsOnePageAtItsSize();

private:
    // Shared by the tests, so each one prints to a file name of its own; the data rows of one test
    // overwrite the same file in turn.
    test::TempDir m_dir;
};

void TestQtPrinter::linesStartTopLeftOneBelowTheOther()
{
    const QString pdf = m_dir.file(u"lines.pdf"_s);
    QVERIFY(printToPdf(pdf, {u"   FileName = /etc/x.ini"_s, QString(), QString(), u"[Colors]"_s,
                             u"Border=12"_s, QString(), u"last"_s}));
    QCOMPARE(test::pdfPages(pdf), 1);
    const QList<PdfWord> words = test::pdfWords(pdf);
    QCOMPARE(test::wordTexts(words), (QStringList{u"FileName"_s, u"="_s, u"/etc/x.ini"_s,
                                                  u"[Colors]"_s, u"Border=12"_s, u"last"_s}));
    // Rows at 0, 3, 4 and 6 line spacings: each empty line takes one line's room.
    const QList<double> tops = rowTops(words, 1);
    QCOMPARE(tops.size(), 4);
    const double spacing = printMetrics().lineSpacing;
    const double lineOffsets[] = {0, 3, 4, 6};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(tops[i] - tops[0] - lineOffsets[i] * spacing) < 0.5,
                 qPrintable(u"row %1 at %2"_s.arg(i).arg(tops[i])));
    // Top left of the printable area: rows start at its left edge, the first at its top.
    const QRectF area = paintRectPoints();
    // yMin is the top of the word, not of the row, so the first row may lie a little below the
    // edge, but by less than one line.
    QVERIFY(tops[0] >= area.top() && tops[0] < area.top() + spacing);
    // Words 0 to 2 belong to the indented first line; from word 3 on, each word is a whole line
    // and starts at the left edge.
    for (qsizetype i = 3; i < words.size(); ++i)
        QVERIFY2(std::abs(words[i].xMin - area.left()) < 1.0, qPrintable(words[i].text));
    // The three blanks before "FileName" are printed too.
    QVERIFY(words[0].xMin > area.left() + 1.0);
}

// Numbers padded to three digits make each line one distinct word, "line001" to "line250", so a
// line lost, doubled or moved at a page break shows in the comparison.
void TestQtPrinter::fullPagesGoOnOnTheNextPage()
{
    QStringList lines;
    for (int n = 1; n <= 250; ++n)
        lines.append(u"line%1"_s.arg(n, 3, 10, QChar(u'0')));
    const QString pdf = m_dir.file(u"pages.pdf"_s);
    QVERIFY(printToPdf(pdf, lines));
    const QList<PdfWord> words = test::pdfWords(pdf);
    // Every line once, in order, over the pages.
    QCOMPARE(test::wordTexts(words), lines);
    const int pages = test::pdfPages(pdf);
    QVERIFY(pages >= 2);
    // The last page carries the last line, so no blank page follows it.
    QCOMPARE(words.back().page, pages);
    // A page holds as many lines as fit in the printable area, and its first line is at
    // the top again.
    const int perPage = int(paintRectPoints().height() / printMetrics().lineSpacing);
    // int() rounds down: room for 60.7 lines means 60, and a row that would be cut at the bottom
    // goes to the next page.
    QCOMPARE(wordsOfPage(words, 1).size(), perPage);
    // The index counts from 0: with 60 lines to a page, lines[60] is "line061", the first one that
    // did not fit.
    QCOMPARE(wordsOfPage(words, 2).front().text, lines[perPage]);
    QVERIFY(std::abs(wordsOfPage(words, 2).front().yMin - words.front().yMin) < 0.5);
}

void TestQtPrinter::longLinesWrapWhole_data()
{
    QTest::addColumn<QString>("line");
    QStringList words;
    for (int n = 1; n <= 120; ++n)
        words.append(u"w%1"_s.arg(n, 3, 10, QChar(u'0')));
    QTest::newRow("words") << words.join(u' ');
    // No blank to break at, so the line has to be split inside the token; END shows that the tail
    // is not lost.
    QTest::newRow("one long token") << QString(400, u'x') + u"END"_s;
}

void TestQtPrinter::longLinesWrapWhole()
{
    QFETCH(QString, line);
    const QString pdf = m_dir.file(u"long.pdf"_s);
    QVERIFY(printToPdf(pdf, {line, u"after"_s}));
    const QList<PdfWord> words = test::pdfWords(pdf);
    QStringList texts = test::wordTexts(words);
    // Taken off first, so that the rest is the wrapped line alone. It also shows that the next
    // line follows the whole of the wrapped one.
    QCOMPARE(texts.takeLast(), u"after"_s);
    // Nothing is cut: every character, in order, over several rows within the page.
    QCOMPARE(texts.join(QString()), QString(line).remove(u' '));
    const QList<double> tops = rowTops(words, 1);
    // Two rows or more for the long line and one for "after"; fewer would mean that nothing was
    // wrapped.
    QVERIFY(tops.size() >= 3);
    const double spacing = printMetrics().lineSpacing;
    // Wrapped rows lie as far apart as separate lines do, and so does "after" from the last of
    // them.
    for (qsizetype i = 1; i < tops.size(); ++i)
        QVERIFY(std::abs(tops[i] - tops[i - 1] - spacing) < 0.5);
    const QRectF area = paintRectPoints();
    for (const PdfWord& w : words)
        QVERIFY2(w.xMax <= area.right() + 0.5, qPrintable(w.text));
}

void TestQtPrinter::tabsAdvanceToMultiplesOfEightAverageWidths()
{
    const QString pdf = m_dir.file(u"tabs.pdf"_s);
    QVERIFY(printToPdf(pdf, {u"a\tb"_s, u"abcdefghijklm\tc"_s, u"\td"_s}));
    const QList<PdfWord> words = test::pdfWords(pdf);
    QCOMPARE(test::wordTexts(words),
             (QStringList{u"a"_s, u"b"_s, u"abcdefghijklm"_s, u"c"_s, u"d"_s}));
    const PrintMetrics m = printMetrics();
    const double tab = 8 * m.averageCharWidth;
    const double left = words[0].xMin;
    // The next multiple of the tab width past the text: with a tab of 40 points and a text of 65,
    // ceil(1.625) * 40 = 80.
    const double afterLong = std::ceil(m.advance(u"abcdefghijklm"_s) / tab) * tab;
    QVERIFY2(std::abs(words[1].xMin - left - tab) < 0.5,
             qPrintable(u"%1 %2 %3"_s.arg(words[1].xMin).arg(left).arg(tab)));
    QVERIFY(std::abs(words[3].xMin - left - afterLong) < 0.5);
    // A tab at the start of a line goes to the first stop, one whole tab from the left edge.
    QVERIFY(std::abs(words[4].xMin - left - tab) < 0.5);
}

void TestQtPrinter::anEmptyJobIsOneEmptyPage()
{
    const QString pdf = m_dir.file(u"empty.pdf"_s);
    QVERIFY(printToPdf(pdf, {}));
    QCOMPARE(test::pdfPages(pdf), 1);
    QVERIFY(test::pdfWords(pdf).isEmpty());
}

void TestQtPrinter::failuresNameThePrinterAndTheReason()
{
    QtTextPrinter printer;
    std::unique_ptr<PrintJob> job;
    const QString pdf = m_dir.file(u"missing/folder/x.pdf"_s);
    const Status toFile = printer.open(PrinterChoice{QString(), pdf}, u"test"_s, job);
    QVERIFY(!toFile);
    QCOMPARE(toFile.message(), u"Cannot print to "_s + pdf + u": No such file or directory"_s);
    // A failed open leaves the caller without a job.
    QVERIFY(!job);
    // The missing folder is reported, not created.
    QVERIFY(!QFileInfo::exists(m_dir.file(u"missing"_s)));

    const Status named = printer.open(PrinterChoice{u"No Such Printer"_s, QString()}, u"t"_s, job);
    QCOMPARE(named.message(), u"The printer No Such Printer is not installed"_s);

    // An image too.
    const Status image =
        printImage(PrinterChoice{QString(), pdf}, u"t"_s, QImage(10, 10, QImage::Format_RGB32), 96);
    // Images and text report the same failure in the same words.
    QCOMPARE(image.message(), toFile.message());
}

// A PDF whose bytes cannot be written fails the job with the reason; nothing is left of it and
// an earlier file of that name is as it was. Before, a full disk left a PDF of 0 bytes and the
// job reported success, and a FIFO was waited on for good.
void TestQtPrinter::aPdfThatCannotBeWrittenFailsWithTheReason()
{
    const QString fifo = m_dir.file(u"pipe.pdf"_s);
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString folder = m_dir.file(u"full"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString earlier = m_dir.file(u"earlier.pdf"_s);
    test::writeBytes(earlier, "an earlier file");
    const test::FullFolder full(folder);
    const struct
    {
        QString pdf;
        QString reason;
        bool limited; // written under the file size limit that stands for a full disk
    } cases[] = {
        {u"/dev/full"_s, u"Not a regular file (a character device)"_s, false},
        {fifo, u"Not a regular file (a FIFO)"_s, false},
        {folder + u"/out.pdf"_s, full.reason(), true},
        {earlier, u"File too large"_s, true},
    };
    const QImage image(64, 64, QImage::Format_RGB32);
    for (const auto& c : cases) {
        const QByteArray before = QFileInfo(c.pdf).isFile() ? test::readBytes(c.pdf) : QByteArray();
        const QString expected = u"Cannot print to "_s + c.pdf + u": "_s + c.reason;
        for (const bool asImage : {false, true}) {
            Status s = Status::success();
            {
                std::unique_ptr<test::FileSizeLimit> limit;
                if (c.limited)
                    limit =
                        c.pdf == earlier
                            ? std::make_unique<test::FileSizeLimit>(test::FullFolder::LimitBytes)
                            : full.limitThisProcess();
                if (asImage) {
                    s = printImage(PrinterChoice{QString(), c.pdf}, u"t"_s, image, 96);
                } else {
                    QtTextPrinter printer;
                    std::unique_ptr<PrintJob> job;
                    s = printer.open(PrinterChoice{QString(), c.pdf}, u"t"_s, job);
                    if (s)
                        s = writeLines(*job, QStringList(200, u"a line of text"_s));
                    if (s)
                        s = job->close();
                }
            }
            QCOMPARE(s.message(), expected);
            QCOMPARE(QFileInfo(c.pdf).isFile() ? test::readBytes(c.pdf) : QByteArray(), before);
        }
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             full.isFullFileSystem() ? QStringList{u"filler"_s} : QStringList());
}

void TestQtPrinter::aPdfChoiceRoundTripsThroughThePrinter()
{
    // What Printer Setup hands the dialog and reads back from it.
    const PrinterChoice pdf{QString(), m_dir.file(u"chosen.pdf"_s)};
    QPrinter printer(QPrinter::HighResolution);
    // configurePrinter() and choiceOf() have to be each other's inverse, or the choice would
    // change each time the dialog is opened and accepted.
    QVERIFY(configurePrinter(pdf, printer));
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(choiceOf(printer), pdf);
}

void TestQtPrinter::anImagePrintsAsOnePageAtItsSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fits");
    // At 96 pixels an inch this is about 6.7 by 4.5 inches and fits a page; the next row would
    // need about 42 by 62.5 inches.
    QTest::newRow("a window") << QSize(640, 432) << true;
    QTest::newRow("larger than the page") << QSize(4000, 6000) << false;
}

void TestQtPrinter::anImagePrintsAsOnePageAtItsSize()
{
    QFETCH(QSize, size);
    QFETCH(bool, fits);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString pdf = m_dir.file(u"image.pdf"_s);
    QVERIFY(printImage(PrinterChoice{QString(), pdf}, u"screen"_s, image, 96));
    QCOMPARE(test::pdfPages(pdf), 1);
    const QList<test::PdfImage> images = test::pdfImages(pdf);
    QCOMPARE(images.size(), 1);
    // The pixel count stays the same in both cases; fitting the page changes the pixels per inch,
    // not the image data.
    QCOMPARE(images[0].width, size.width());
    if (fits) {
        QCOMPARE(images[0].xPpi, 96); // its size in inches on the screen
    } else {
        // Made smaller to fit, keeping its shape: the height fills the printable area.
        const double inches = paintRectPoints().height() / 72.0;
        // 6000 pixels over a printable height of 10 inches would give 600 pixels an inch; the 1
        // allows for rounding to a whole number.
        QVERIFY(std::abs(images[0].yPpi - size.height() / inches) <= 1);
        QCOMPARE(images[0].xPpi, images[0].yPpi);
    }
}

QTEST_MAIN(TestQtPrinter)
#include "tst_qtprinter.moc"
