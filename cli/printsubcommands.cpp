/*
 * Lists and prints a file from the command line, each function returning the exit code of its
 * subcommand. Both make the path absolute and refuse anything but a regular file before they
 * produce output. A listing is built completely in memory from one load of the file and only then
 * goes to standard output or to the end of another file. Printing first settles where the pages
 * go, then hands the file to the printer device.
 */
#include "printsubcommands.h"

#include "commands/printing/printcommands.h"
#include "commands/prompts/progress.h"
#include "core/clock.h"
#include "core/fileio.h"
#include "core/inidocument.h"
#include "core/listingfile.h"
#include "core/sectionscan.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace karven::cli {

namespace {

// The texts' context in the catalogs.
struct PrintText
{
    Q_DECLARE_TR_FUNCTIONS(karven::cli::PrintSubcommands)
};

} // namespace

int listing(Invocation& c)
{
    const QStringList& args = c.args;
    const std::optional<QString> to = c.value(u"--to"_s);
    const QString path = absolutePath(args[0]);
    if (Status s = Invocation::checkRegularFile(path); !s)
        return c.readFailure(args[0], s);
    IniDocument document;
    if (Status s = IniDocument::load(path, document); !s)
        return c.readFailure(args[0], s);
    // The headers from the same read as the keys: one state of the file.
    const SectionScan scan = scanSections(document.buffer());
    const QString now = dateTimeText(SystemClock().now());
    QStringList lines;
    if (args.size() == 2) {
        QString name;
        // An argument that cannot be turned into text for this file's buffer cannot name one of
        // its sections, so the failure is reported as a missing section, with the argument in its
        // displayable form.
        if (Status s = c.givenText(1, document.buffer(), name); !s)
            return c.fail(
                PrintText::tr("%1: no section [%2]").arg(args[0], shownArgument(args[1])));
        // Case and outer spaces do not count: the argument "fonts" finds a header whose name is "
        // Fonts ". When several headers match, the first one heads the listing.
        const auto header = std::find_if(scan.sectionLines.cbegin(), scan.sectionLines.cend(),
                                         [&name](const QString& line) {
                                             return sectionNameOfLine(line).trimmed().compare(
                                                        name.trimmed(), Qt::CaseInsensitive) == 0;
                                         });
        // The header line comes from the scan and the values from the document, so both must know
        // the section before a listing is built.
        if (header == scan.sectionLines.cend() || !document.hasSection(name))
            return c.fail(PrintText::tr("%1: no section [%2]").arg(args[0], name));
        lines =
            sectionListingLines(path, *header, sectionValueLines(document.readSection(name)), now);
    } else {
        lines = allSectionsListingLines(path, scan.sectionLines, scan.sectionLines.size(), now);
    }
    if (to) {
        if (Status s = appendLinesToFile(QFileInfo(*to).absoluteFilePath(), lines); !s)
            return c.fail(PrintText::tr("Unable to write to %1: %2").arg(*to, s.message()));
        return 0;
    }
    // as_const keeps the range loop from detaching the Qt list, which would copy it.
    for (const QString& line : std::as_const(lines))
        c.out << line << '\n';
    return 0;
}

int print(Invocation& c)
{
    const QStringList& args = c.args;
    const std::optional<QString> pdf = c.value(u"--pdf"_s);
    // The device pointer is dereferenced further down, so a run without one has to end here.
    if (!c.printer)
        return c.fail(PrintText::tr("Printing is not available"));
    const QString path = absolutePath(args[0]);
    if (Status s = Invocation::checkRegularFile(path); !s) {
        // The check fails for a missing file and also for one that exists but is not regular, such
        // as a folder; the two get different messages.
        if (QFileInfo::exists(path))
            return c.fail(PrintText::tr("Unable to print %1: %2").arg(path, s.message()));
        return c.fail(PrintText::tr("No file to print! %1").arg(path));
    }
    PrinterChoice printer;
    // With --pdf the settings are not read at all, so a printer choice that fails to load cannot
    // stop a PDF.
    if (pdf) {
        printer.pdfFile = QFileInfo(*pdf).absoluteFilePath();
    } else if (Status s = loadPrinterChoice(c.paths.settingsFile(), printer); !s) {
        return c.fail(PrintText::tr("%1; the printer it names is not known").arg(s.message()));
    }
    // An unset choice is acceptable while the system has at least one printer, since the default
    // can then be used.
    if (!printer.isSet() && c.printer->printerNames().isEmpty())
        return c.fail(PrintText::tr("No printer is installed or configured: give --pdf OUT.pdf, "
                                    "or choose one with the editor's Printer Setup"));
    NoProgress progress;
    if (Status s = printTextFile(*c.printer, printer, path, printFileHeader(path), progress); !s)
        return c.fail(PrintText::tr("Unable to print %1: %2").arg(path, s.message()));
    return 0;
}

} // namespace karven::cli
