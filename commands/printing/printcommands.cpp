/*
 * Keeps the session's printer choice and runs print jobs on it. The free functions load and store
 * the choice in the settings file and drive a single job: open, write lines, close. The class adds
 * the user's side: each command gets a printer from printerForJob(), then works under the busy
 * cursor and reports a failure after the cursor is back. Text goes through printJob(), where an
 * early return drops the unclosed job, so a job is sent only when all its lines were accepted.
 */
#include "printcommands.h"

#include "core/fileio.h"
#include "core/inidocument.h"
#include "core/profilefile.h"
#include "core/textbuffer.h"

#include <QFileInfo>

namespace karven {

namespace {

const QString PrinterSection = QStringLiteral("Printer");
const QString NameKey = QStringLiteral("Name");
const QString FileKey = QStringLiteral("File");
const QString JobTitle = QStringLiteral("KARVEN");

} // namespace

Status loadPrinterChoice(const QString& settingsFile, PrinterChoice& out)
{
    // Reset first, so a failed load leaves an unset choice and not the caller's old one.
    out = PrinterChoice();
    IniDocument file;
    if (Status s = IniDocument::load(settingsFile, file); !s)
        return Status::failure(
            PrintCommands::tr("Unable to read %1: %2").arg(settingsFile, s.message()));
    out.pdfFile = file.readPath(PrinterSection, FileKey, QString());
    // Name is read only when File is empty, so a loaded choice never carries both.
    if (out.pdfFile.isEmpty())
        out.name = file.readString(PrinterSection, NameKey, QString());
    return Status::success();
}

PrinterChoice readPrinterChoice(const QString& settingsFile)
{
    PrinterChoice choice;
    (void)loadPrinterChoice(settingsFile, choice);
    return choice;
}

Status writePrinterChoice(const QString& settingsFile, const PrinterChoice& printer)
{
    // Blanking the unused key matters most for File: since it wins on loading, an old PDF path
    // left there would override a newly chosen printer name. When both fields are set, only the
    // PDF path is stored.
    const bool toFile = !printer.pdfFile.isEmpty();
    ProfileFile file(settingsFile);
    return file.writeStrings({{PrinterSection, NameKey, toFile ? QString() : printer.name},
                              {PrinterSection, FileKey, printer.pdfFile, true}});
}

Status printJob(TextPrinter& textPrinter, const PrinterChoice& printer,
                const std::function<Status(PrintJob&)>& write)
{
    std::unique_ptr<PrintJob> job;
    // A successful open() must have filled job, as it is dereferenced without a further test.
    // Returning before close() destroys the job unsent, which is how a failed write() discards
    // lines already written.
    if (Status s = textPrinter.open(printer, JobTitle, job); !s)
        return s;
    if (Status s = write(*job); !s)
        return s;
    return job->close();
}

QStringList printFileHeader(const QString& path)
{
    return {PrintCommands::tr("   FileName = %1").arg(path), QString(), QString()};
}

Status printTextFile(TextPrinter& textPrinter, const PrinterChoice& printer, const QString& path,
                     const QStringList& header, Progress& progress)
{
    TextBuffer text;
    if (Status s = TextBuffer::load(path, text); !s)
        return s;
    // Checked before printJob(), so a missing file fails with the system's ENOENT text and no job
    // is opened.
    if (!text.exists())
        return Status::failure(systemErrorText(ENOENT));
    return printJob(textPrinter, printer, [&](PrintJob& job) {
        if (Status s = writeLines(job, header); !s)
            return s;
        // Progress is measured in positions within the text, not in lines: each step reports where
        // the line just written ended. A text with nothing after its first line start skips the
        // loop and prints the header alone.
        const qsizetype size = text.text().size();
        ProgressRun run(progress, size);
        for (qsizetype start = text.firstLineStart(); start < size;) {
            const TextBuffer::Line line = text.lineAt(start);
            if (Status s = job.writeLine(text.decodedLine(line)); !s)
                return s;
            start = line.end();
            // Stopping is returned as a failure because that keeps printJob() from reaching
            // close(); success here would send the part printed so far.
            if (!run.step(start))
                return Status::failure(PrintCommands::tr("Printing was stopped"));
        }
        return Status::success();
    });
}

Status writeLines(PrintJob& job, const QStringList& lines)
{
    for (const QString& line : lines) {
        if (Status s = job.writeLine(line); !s)
            return s;
    }
    return Status::success();
}

PrintCommands::PrintCommands(MainState& state, MessagePrompts& messages, PrintPrompts& printPrompts,
                             BusyCursor& busy, Progress& progress, ErrorReporter& errors,
                             TextPrinter& printer, const AppPaths& paths)
    : m_state(state), m_messages(messages), m_printPrompts(printPrompts), m_busy(busy),
      m_progress(progress), m_errors(errors), m_textPrinter(printer), m_paths(paths)
{
}

void PrintCommands::readSettings()
{
    m_printer = readPrinterChoice(m_paths.settingsFile());
}

Status PrintCommands::saveSettings() const
{
    return writePrinterChoice(m_paths.settingsFile(), m_printer);
}

void PrintCommands::setUpPrinter()
{
    // Cancelling keeps the present choice and writes nothing. After OK the choice holds for the
    // session even if saving it fails; the failure is only reported.
    const std::optional<PrinterChoice> chosen = m_printPrompts.printerSetup(m_printer);
    if (!chosen)
        return;
    m_printer = *chosen;
    if (Status saved = saveSettings(); !saved)
        m_errors.reportFailure(saved.message());
}

std::optional<PrinterChoice> PrintCommands::printerForJob()
{
    // An unset choice is a valid result while the system has any printer, as open() takes it to
    // mean the default one. Setup opens only when both are lacking.
    if (m_printer.isSet() || !m_textPrinter.printerNames().isEmpty())
        return m_printer;
    setUpPrinter();
    // Tests the stored choice and not the dialog's answer, so a cancelled setup and an OK with
    // neither name nor file both end without a printer.
    if (!m_printer.isSet())
        return std::nullopt;
    return m_printer;
}

Status PrintCommands::printJob(const PrinterChoice& printer,
                               const std::function<Status(PrintJob&)>& write)
{
    // The qualified name is needed: inside the class a plain printJob would find this two-argument
    // member and hide the free function.
    return karven::printJob(m_textPrinter, printer, write);
}

void PrintCommands::printStrings(const QStringList& lines)
{
    const std::optional<PrinterChoice> printer = printerForJob();
    if (!printer)
        return;
    BusyScope busy(m_busy);
    const Status printed =
        printJob(*printer, [&lines](PrintJob& job) { return writeLines(job, lines); });
    busy.end();
    if (!printed)
        m_messages.show(Message{tr("Error Printing text.\n\n%1").arg(printed.message()),
                                Icon::Error, Buttons::Ok});
}

bool PrintCommands::confirmed(const QString& question)
{
    return m_messages.show(Message{question, Icon::Information, Buttons::OkCancel,
                                   Placement::DialogAnchor}) == Answer::Ok;
}

bool PrintCommands::printOnJobPrinter(const QString& status,
                                      const std::function<QString(const QString&)>& failure,
                                      const std::function<Status(const PrinterChoice&)>& print)
{
    // The printer comes first since this may open Printer Setup, which should appear before the
    // busy cursor and status text are set. The result tells only whether printing was attempted: a
    // failed print is reported here and still returns true.
    const std::optional<PrinterChoice> printer = printerForJob();
    if (!printer)
        return false;
    BusyScope busy(m_busy);
    m_state.view.statusText = status;
    const Status printed = print(*printer);
    busy.end();
    m_state.view.statusText.clear();
    if (!printed)
        m_errors.reportFailure(failure(printed.message()));
    return true;
}

Status PrintCommands::printTextFile(const PrinterChoice& printer, const QString& path,
                                    const QStringList& header)
{
    return karven::printTextFile(m_textPrinter, printer, path, header, m_progress);
}

void PrintCommands::printFile()
{
    const QString path = m_state.document.activeFilePath;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_messages.showMessage(tr("No file to print!"));
        return;
    }
    if (!confirmed(tr("Print %1?").arg(path))) {
        m_state.view.statusText.clear();
        return;
    }
    if (!printOnJobPrinter(
            tr("Printing %1").arg(path),
            [&](const QString& why) { return tr("Unable to print %1: %2").arg(path, why); },
            [&](const PrinterChoice& printer) {
                // The callbacks capture path by reference, which holds because printOnJobPrinter()
                // calls them before it returns and does not keep them.
                return printTextFile(printer, path, printFileHeader(path));
            }))
        m_state.view.statusText.clear();
}

void PrintCommands::printLog()
{
    if (!confirmed(tr("Print KARVEN Logfile?")))
        return;
    // Looked up after the question, so a missing log is reported only to a user who pressed OK;
    // printFile() tests its file before asking.
    const QString log = m_state.settings.logFilePath;
    if (log.isEmpty() || !QFileInfo(log).isFile()) {
        m_messages.showMessage(tr("Logfile %1 does not exist!").arg(log));
        return;
    }
    printOnJobPrinter(
        tr("Printing KARVEN Logfile"),
        [&](const QString& why) { return tr("Unable to print %1: %2").arg(log, why); },
        [&](const PrinterChoice& printer) {
            return printTextFile(printer, log, {tr("Logfile = %1").arg(log), QString()});
        });
}

void PrintCommands::printScreen(const WindowImagePrinter& printActiveWindow)
{
    if (!confirmed(tr("Print  Active KARVEN Screen?")))
        return;
    // The callback gets the chosen printer directly, with no text job opened here. It must hold a
    // callable, as calling an empty std::function throws.
    printOnJobPrinter(
        tr("Generating active screen print..."),
        [](const QString& why) { return tr("Unable to print the screen: %1").arg(why); },
        printActiveWindow);
}

} // namespace karven
