#pragma once

#include "commands/errorreporter.h"
#include "commands/mainstate.h"
#include "commands/prompts/busycursor.h"
#include "commands/prompts/messageprompts.h"
#include "commands/prompts/printprompts.h"
#include "commands/prompts/progress.h"
#include "core/apppaths.h"
#include "textprinter.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <optional>

namespace karven {

// The session's printer and everything printed as text. One printer configuration for the
// session: read from the settings file's [Printer] section at start-up, set by Printer Setup
// and saved there at once (Name= a printer, File= a PDF file).
class PrintCommands
{
    Q_DECLARE_TR_FUNCTIONS(karven::PrintCommands)

public:
    PrintCommands(MainState& state, MessagePrompts& messages, PrintPrompts& printPrompts,
                  BusyCursor& busy, Progress& progress, ErrorReporter& errors, TextPrinter& printer,
                  const AppPaths& paths);

    // Prints the lines in order, one printed line each, as one job on the session's printer;
    // an empty list prints no line. Shows the busy cursor meanwhile; a failure shows "Error
    // Printing text." with the reason. This is how every window prints a memo or a listing:
    //
    //     commands.print.printStrings(memo->toPlainText().split(u'\n'));
    //
    // When no printer is installed and none is configured, Printer Setup opens first;
    // cancelling it prints nothing.
    void printStrings(const QStringList& lines);

    // "Print INI file": the active file under a header line, after a question.
    void printFile();
    // "Print Logfile": the change log as stored, under a header line.
    void printLog();
    // "Print Main Screen": the active window's image as one page, through the window layer.
    using WindowImagePrinter = std::function<Status(const PrinterChoice& printer)>;
    void printScreen(const WindowImagePrinter& printActiveWindow);
    // The report text's "Print".
    void printReport() { printStrings(m_state.view.report); }

    // "Printer Setup": the dialog opens on the session's printer; OK makes the choice the
    // session's printer and saves it in the settings file.
    void setUpPrinter();

    // Reads the printer of the settings file, if it names one.
    void readSettings();
    const PrinterChoice& printer() const { return m_printer; }

    // The printer a print command prints on: the session's, or the system's default; when
    // there is neither, what Printer Setup chooses. Nothing when the setup was cancelled.
    std::optional<PrinterChoice> printerForJob();

    // One job: opens it on the printer, lets write() fill it and closes it; the first failure
    // ends the job and is returned.
    Status printJob(const PrinterChoice& printer, const std::function<Status(PrintJob&)>& write);

private:
    Status saveSettings() const;
    // Prints the file's lines after the header lines, a step of the progress seam per line.
    Status printTextFile(const PrinterChoice& printer, const QString& path,
                         const QStringList& header);
    // A print command past its question: on the job's printer, busy and with the status text
    // while print() runs, a failure reported as failure(its reason) makes it. False when no
    // printer was chosen, and then nothing is printed.
    bool printOnJobPrinter(const QString& status,
                           const std::function<QString(const QString&)>& failure,
                           const std::function<Status(const PrinterChoice&)>& print);
    // An OK/Cancel question at the dialog anchor; true on OK.
    bool confirmed(const QString& question);

    MainState& m_state;
    MessagePrompts& m_messages;
    PrintPrompts& m_printPrompts;
    BusyCursor& m_busy;
    Progress& m_progress;
    ErrorReporter& m_errors;
    TextPrinter& m_textPrinter;
    const AppPaths& m_paths;
    PrinterChoice m_printer;
};

// The printer that a settings file names in [Printer]: File= (a PDF file) wins over Name=;
// none for a missing file. A file that cannot be read gives "Unable to read FILE: REASON".
Status loadPrinterChoice(const QString& settingsFile, PrinterChoice& out);
// The same, a file that cannot be read naming no printer.
PrinterChoice readPrinterChoice(const QString& settingsFile);
// Writes both keys; the one not in use is left empty.
Status writePrinterChoice(const QString& settingsFile, const PrinterChoice& printer);

// Writes the lines to the job, in order.
Status writeLines(PrintJob& job, const QStringList& lines);
// One job on the printer: opened, filled by write(), closed; the first failure ends it.
Status printJob(TextPrinter& textPrinter, const PrinterChoice& printer,
                const std::function<Status(PrintJob&)>& write);
// The lines before a printed INI file.
QStringList printFileHeader(const QString& path);
// Prints the header, then the file's lines whole, as one job; a step of the progress seam per
// line (asked to stop, the job is thrown away).
Status printTextFile(TextPrinter& textPrinter, const PrinterChoice& printer, const QString& path,
                     const QStringList& header, Progress& progress);

} // namespace karven
