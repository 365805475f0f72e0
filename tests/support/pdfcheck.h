#pragma once

// Reads PDF files back with poppler's tools: the words with their boxes, the text of pages,
// the page count and the images placed.

#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace karven::test {

struct PdfWord
{
    int page = 0; // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

// What a tool printed on its standard output; empty when it failed.
inline QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every word of the file, page by page, row by row from the top, left to right.
inline QList<PdfWord> pdfWords(const QString& pdf)
{
    const QString html =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (const QRegularExpressionMatch& m : item.globalMatch(html)) {
        if (m.captured(0).startsWith(u"<page")) {
            ++page;
            continue;
        }
        words.append(PdfWord{page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                             m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        if (a.page != b.page)
            return a.page < b.page;
        if (std::abs(a.yMin - b.yMin) > 0.5)
            return a.yMin < b.yMin;
        return a.xMin < b.xMin;
    });
    return words;
}

// The words' texts, in order.
inline QStringList wordTexts(const QList<PdfWord>& words)
{
    QStringList texts;
    for (const PdfWord& w : words)
        texts.append(w.text);
    return texts;
}

// The text of the pages, laid out as printed (pdftotext -layout).
inline QString pdfLayoutText(const QString& pdf)
{
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The page count from pdfinfo; 0 when it cannot read the file.
inline int pdfPages(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    return pages.match(runTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

struct PdfImage
{
    int page = 0;
    int width = 0, height = 0; // pixels
    int xPpi = 0, yPpi = 0;    // pixels per inch as placed on the page
};

// The images placed in the file (pdfimages -list).
inline QList<PdfImage> pdfImages(const QString& pdf)
{
    const QStringList lines =
        runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n');
    QList<PdfImage> images;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].simplified().split(u' ');
        if (f.size() < 14 || f[2] != u"image")
            continue;
        images.append(
            PdfImage{f[0].toInt(), f[3].toInt(), f[4].toInt(), f[12].toInt(), f[13].toInt()});
    }
    return images;
}

} // namespace karven::test
