#pragma once

#include "core/status.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>

namespace karven {

// The session's printer: a printer of the system by name, or a PDF file to print into. With
// neither, none was chosen: the system's default printer is used.
struct PrinterChoice
{
    QString name;
    QString pdfFile; // wins over name
    bool isSet() const { return !name.isEmpty() || !pdfFile.isEmpty(); }
    friend bool operator==(const PrinterChoice&, const PrinterChoice&) = default;
};

// One print job on the printer text device. Each line is drawn in the main window's font at
// the left edge of the printable area, below the line before it, the first at its top; a line
// wider than the page goes on on the next printed line (nothing is ever cut), a new page
// begins when the next line would not fit, and a tab advances to the next multiple of eight
// average character widths. An empty line is one line of space.
//
// The job is sent when close() succeeds; a job destroyed without close() is thrown away.
// After a failure the job prints nothing more: destroy it.
class PrintJob
{
public:
    virtual ~PrintJob() = default;

    [[nodiscard]] virtual Status writeLine(const QString& line) = 0;
    [[nodiscard]] virtual Status close() = 0;
};

// The printer text device: opens print jobs. Commands print through this interface only, so
// that they stay free of Qt Gui; the program's implementation is QtTextPrinter (print/), on
// QPrinter, and the tests' RecordingPrinter (tests/support) keeps every line.
//
// Windows do not call this directly: a list of lines is printed as one job with
// PrintCommands::printStrings (commands/printcommands.h), which picks the session's printer,
// shows the busy cursor and reports failures:
//
//     commands.print.printStrings(memoLines);   // KarvenCommands& commands
//
// A command class takes a PrintCommands& and calls printStrings() the same way.
class TextPrinter
{
public:
    virtual ~TextPrinter() = default;

    // The printers installed on the system, by name; empty when there are none.
    virtual QStringList printerNames() const = 0;
    // Opens a job on the printer (unset: the system's default printer). The title names the
    // job in the printer's queue. On failure job stays empty and the reason is given.
    virtual Status open(const PrinterChoice& printer, const QString& title,
                        std::unique_ptr<PrintJob>& job) = 0;
};

// No printer at all, for runs that print nothing (a script's scan, benchmarks).
class NoPrinter final : public TextPrinter
{
public:
    QStringList printerNames() const override { return {}; }
    Status open(const PrinterChoice&, const QString&, std::unique_ptr<PrintJob>&) override
    {
        return Status::failure(QCoreApplication::translate("karven::NoPrinter", "No printer"));
    }
};

} // namespace karven
