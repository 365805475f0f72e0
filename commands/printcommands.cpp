#include "printcommands.h"

#include "core/profilefile.h"

#include <QFileInfo>

namespace karven {

namespace {

const QString PrinterSection = QStringLiteral("Printer");
const QString NameKey = QStringLiteral("Name");
const QString FileKey = QStringLiteral("File");
const QString JobTitle = QStringLiteral("KARVEN");

} // namespace

PrinterChoice readPrinterChoice(const QString& settingsFile)
{
    if (!QFileInfo::exists(settingsFile))
        return {};
    const ProfileFile file(settingsFile);
    PrinterChoice choice;
    choice.pdfFile = file.readString(PrinterSection, FileKey, QString());
    // The name is read only without a PDF file, so a choice read here never carries both.
    if (choice.pdfFile.isEmpty())
        choice.name = file.readString(PrinterSection, NameKey, QString());
    return choice;
}

Status writePrinterChoice(const QString& settingsFile, const PrinterChoice& printer)
{
    const bool toFile = !printer.pdfFile.isEmpty();
    ProfileFile file(settingsFile);
    // The unused key has to be emptied, not skipped: after a change from a PDF file to a printer,
    // an old File= would still win at the next read.
    return file.writeStrings({{PrinterSection, NameKey, toFile ? QString() : printer.name},
                              {PrinterSection, FileKey, printer.pdfFile}});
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
                             BusyCursor& busy, AppException& errors, TextPrinter& printer,
                             const AppPaths& paths)
    : m_state(state), m_messages(messages), m_printPrompts(printPrompts), m_busy(busy),
      m_errors(errors), m_textPrinter(printer), m_paths(paths)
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

void PrintCommands::printerSetup()
{
    const std::optional<PrinterChoice> chosen = m_printPrompts.printerSetup(m_printer);
    if (!chosen)
        return;
    // The choice takes effect before it is saved, so a failed save is reported but the printer
    // stays in use for this session.
    m_printer = *chosen;
    if (Status saved = saveSettings(); !saved)
        m_errors.handleFailure(saved.message());
}

std::optional<PrinterChoice> PrintCommands::printerForJob()
{
    // An unset choice is returned when the system has printers, and it stands for the default one.
    if (m_printer.isSet() || !m_textPrinter.printerNames().isEmpty())
        return m_printer;
    printerSetup();
    // A cancelled setup leaves m_printer as it was, which at this point means unset.
    if (!m_printer.isSet())
        return std::nullopt;
    return m_printer;
}

Status PrintCommands::printJob(const PrinterChoice& printer,
                               const std::function<Status(PrintJob&)>& write)
{
    std::unique_ptr<PrintJob> job;
    if (Status s = m_textPrinter.open(printer, JobTitle, job); !s)
        return s;
    if (Status s = write(*job); !s)
        return s;
    return job->close();
}

void PrintCommands::printStrings(const QStringList& lines)
{
    const std::optional<PrinterChoice> printer = printerForJob();
    if (!printer)
        return;
    m_busy.setBusy(true);
    const Status printed =
        printJob(*printer, [&lines](PrintJob& job) { return writeLines(job, lines); });
    // The busy cursor ends before the error box opens.
    m_busy.setBusy(false);
    if (!printed)
        m_messages.show(Message{QStringLiteral("Error Printing text.\n\n") + printed.message(),
                                Icon::Error, Buttons::Ok});
}

} // namespace karven
