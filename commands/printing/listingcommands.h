#pragma once

#include "commands/mainstate.h"
#include "commands/prompts/busycursor.h"
#include "commands/prompts/fileprompts.h"
#include "commands/prompts/messageprompts.h"
#include "core/clock.h"
#include "printcommands.h"

#include <QCoreApplication>
#include <QStringList>

namespace karven {

// The section listings: the selected section with its parameter lines, or every section
// header line of the last scan, printed or appended to a text file of the user's choice.
// The lines not taken from the file begin with ";", so a listing appended to an INI file
// leaves it a well-formed INI file.
class ListingCommands
{
    Q_DECLARE_TR_FUNCTIONS(karven::ListingCommands)

public:
    ListingCommands(MainState& state, MessagePrompts& messages, FilePrompts& files,
                    BusyCursor& busy, const Clock& clock, PrintCommands& print);

    // "Print Section Contents".
    void printSectionContents();
    // "Print All Sections".
    void printAllSections();

    // The lines of the listings, as printed or written.
    QStringList sectionContentsLines(const QString& section) const;
    QStringList allSectionsLines() const;

private:
    struct Output
    {
        bool toFile = false;
        QString fileName; // empty when the file dialog was cancelled
    };
    Output chooseOutput();
    // Prints the lines or appends them to the file.
    Status write(const Output& output, const PrinterChoice& printer, const QStringList& lines);
    // The printer, when the output goes to it: nothing when printer setup was cancelled.
    std::optional<PrinterChoice> printerFor(const Output& output);
    bool confirmed(const QString& question);

    MainState& m_state;
    MessagePrompts& m_messages;
    FilePrompts& m_files;
    BusyCursor& m_busy;
    const Clock& m_clock;
    PrintCommands& m_print;
};

} // namespace karven
