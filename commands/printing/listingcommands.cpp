/*
 * Lists sections of the active file and sends the lines to a printer or onto the end of a text
 * file. Both commands take the same path: choose the output, confirm, settle on a printer, then
 * build and write the lines under the busy cursor and a status text. The two line builders only
 * read the shared state and stamp the listing with the clock's time. A failure travels back as a
 * Status and is shown once the cursor is normal again.
 */
#include "listingcommands.h"

#include "core/listingfile.h"
#include "core/sectionscan.h"

#include <QFile>
#include <QFileInfo>

namespace karven {

ListingCommands::ListingCommands(MainState& state, MessagePrompts& messages, FilePrompts& files,
                                 BusyCursor& busy, const Clock& clock, PrintCommands& print)
    : m_state(state), m_messages(messages), m_files(files), m_busy(busy), m_clock(clock),
      m_print(print)
{
}

bool ListingCommands::confirmed(const QString& question)
{
    return m_messages.show(Message{question, Icon::Information, Buttons::OkCancel,
                                   Placement::DialogAnchor}) == Answer::Ok;
}

ListingCommands::Output ListingCommands::chooseOutput()
{
    Output output;
    // Any answer but Yes keeps the default Output, whose toFile is false, so the listing goes to
    // the printer.
    if (m_messages.show(Message{tr("Output to a File?"), Icon::Information, Buttons::YesNo,
                                Placement::DialogAnchor}) != Answer::Yes)
        return output;
    output.toFile = true;
    FileDialogRequest request;
    request.title = tr("Output to File...");
    request.filter = tr("Windows INI Files (*.ini)|*.ini|All Files (*.*)|*.*");
    request.defaultSuffix = QStringLiteral("ini");
    request.folder = QFileInfo(m_state.document.activeFilePath).absolutePath();
    request.confirmCreate = true;
    const std::optional<QString> chosen = m_files.openFileName(request);
    if (!chosen) {
        m_messages.showMessage(tr("Error in opendialog startup!"));
        return output;
    }
    output.fileName = QFileInfo(*chosen).absoluteFilePath();
    // Made at once, as the dialog promised; a file that cannot be made fails the write.
    if (!QFileInfo::exists(output.fileName))
        QFile(output.fileName).open(QIODevice::WriteOnly);
    return output;
}

std::optional<PrinterChoice> ListingCommands::printerFor(const Output& output)
{
    // File output gets an unset placeholder, so an empty optional means just one thing to the
    // callers: printer setup gave no printer, and they stop. write() ignores the placeholder when
    // toFile is set.
    if (output.toFile)
        return PrinterChoice{};
    return m_print.printerForJob();
}

Status ListingCommands::write(const Output& output, const PrinterChoice& printer,
                              const QStringList& lines)
{
    if (output.toFile)
        return appendLinesToFile(output.fileName, lines);
    return m_print.printJob(printer, [&lines](PrintJob& job) { return writeLines(job, lines); });
}

QStringList ListingCommands::sectionContentsLines(const QString& section) const
{
    return sectionListingLines(m_state.document.activeFilePath, section,
                               m_state.view.parameters.lines(), dateTimeText(m_clock.now()));
}

QStringList ListingCommands::allSectionsLines() const
{
    const DocumentState& document = m_state.document;
    QStringList lines;
    const qint64 count = document.sectionCount;
    // Slots count from 1 but the scanned lines from 0, so the two parts join without gap or
    // overlap. If the table had 100 slots and the count were 103, the loop would take slots 1 to
    // 100 and mid(100, 3) the last three lines.
    for (qint64 slot = 1; slot <= qMin<qint64>(count, SectionTable::Slots); ++slot)
        lines.append(document.sectionTable.slot(slot));
    // The table holds the first sections only; the others come from the file as the lists
    // show it, without reading it again.
    if (count > SectionTable::Slots && document.shown)
        lines += scanSections(document.shown->buffer())
                     .sectionLines.mid(SectionTable::Slots, count - SectionTable::Slots);
    // The full count is passed beside the lines because they can be fewer: with no document shown,
    // sections beyond the table are left out.
    return allSectionsListingLines(document.activeFilePath, lines, count,
                                   dateTimeText(m_clock.now()));
}

void ListingCommands::printSectionContents()
{
    const ListState& sections = m_state.view.sections;
    if (!sections.hasCurrent()) {
        m_messages.beep();
        m_messages.showMessage(tr("Nothing selected!"));
        return;
    }
    const QString section = sections.currentLine();
    const Output output = chooseOutput();
    if (!confirmed(tr("Print/Write Section %1?").arg(section)))
        return;
    const std::optional<PrinterChoice> printer = printerFor(output);
    if (!printer)
        return;
    // Starts after the last question and a possible printer setup, so the busy state covers just
    // the building and writing of the lines.
    BusyScope busy(m_busy);
    m_state.view.statusText = tr("Printing Section %1").arg(section);
    const Status written = write(output, *printer, sectionContentsLines(section));
    // The selection walks down the list as the lines go out and stays on the last one.
    ListState& parameters = m_state.view.parameters;
    // Moves on success only; a failed listing leaves the selection where it was. Indexes start at
    // 0, so five parameter lines select index 4, and the isEmpty() test keeps an empty list from
    // being given -1.
    if (written && !parameters.isEmpty())
        parameters.setCurrent(parameters.count() - 1);
    // Ended by hand so that the error box below opens under the normal cursor; the destructor's
    // second end() then does nothing.
    busy.end();
    m_state.view.statusText.clear();
    if (!written)
        m_messages.showMessage(tr("Error printing parameter list for Section %1\n\n%2")
                                   .arg(section, written.message()));
}

void ListingCommands::printAllSections()
{
    const Output output = chooseOutput();
    if (!confirmed(tr("Print/Write Section Headers?")))
        return;
    const std::optional<PrinterChoice> printer = printerFor(output);
    if (!printer)
        return;
    const QString path = m_state.document.activeFilePath;
    BusyScope busy(m_busy);
    m_state.view.statusText = tr("Printing Section Headers for%1").arg(path);
    const Status written = write(output, *printer, allSectionsLines());
    busy.end();
    m_state.view.statusText.clear();
    if (!written)
        m_messages.showMessage(
            tr("Error printing Section Header list for %1\n\n%2").arg(path, written.message()));
}

} // namespace karven
