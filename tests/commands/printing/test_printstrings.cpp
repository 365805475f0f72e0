/*
 * Checks text printing and the choice of printer by driving the print commands against scripted
 * prompts and a printer that records its jobs. A test queues the answer for the printer setup,
 * runs a command, then compares the recorded jobs, the message boxes and the settings file.
 * Queueing comes first because the setup takes its answer while the command runs. The chosen
 * printer is session state in k.print: readSettings loads it, an accepted setup replaces and saves
 * it, and later jobs use it.
 */
#include "core/profilefile.h"
#include "editfixture.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

// The first member is a printer's name and the second a PDF path. Each constant fills one and
// leaves the other empty, matching the Name and File keys of the settings file.
const PrinterChoice Pdf{QString(), u"/tmp/out.pdf"_s};
const PrinterChoice Laser{u"Laser"_s, QString()};

class PrintStrings : public EditTest
{
protected:
    // Reads the file again on each call, with ERROR as the default, so a key that was not written
    // is told apart from one saved as empty.
    QString printerSetting(const QString& key) const
    {
        return ProfileFile(paths.settingsFile()).readString(u"Printer"_s, key, u"ERROR"_s);
    }
    int setups() const
    {
        int n = 0;
        // The comparison adds 1 or 0. Cancelled setups count too, and the total runs over the
        // whole test.
        for (const auto& e : prompts.events())
            n += e.kind == test::ScriptedPrompts::Event::PrinterSetup;
        return n;
    }
};

TEST_F(PrintStrings, PrintsEveryLineWholeInOrderAsOneJob)
{
    // An empty line, a leading tab and a line of 300 characters are the cases where text could be
    // dropped, expanded or wrapped; each must come out as exactly one unchanged line.
    const QStringList lines = {u"first"_s, QString(), u"\tafter a tab"_s, QString(300, u'x'),
                               u"last"_s};
    k.print.printStrings(lines);
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(printer.printed(), lines);
    // Nothing chosen yet: the system's default printer.
    EXPECT_EQ(printer.jobs()[0].printer, PrinterChoice{});
    EXPECT_FALSE(prompts.busy());
    EXPECT_EQ(boxes(), QStringList());

    // An empty list still makes a job: it is opened and closed without lines, so the count goes to
    // 2.
    k.print.printStrings({});
    ASSERT_EQ(printer.jobs().size(), 2);
    EXPECT_TRUE(printer.jobs()[1].closed);
    EXPECT_EQ(printer.jobs()[1].lines, QStringList());
}

TEST_F(PrintStrings, WithoutAnyPrinterSetupOpensFirstAndItsChoiceStays)
{
    // With no installed printer and no choice made, there is no default to fall back on, so
    // printing has to ask first.
    printer.installed.clear();
    prompts.printer(std::nullopt);
    k.print.printStrings({u"a"_s});
    EXPECT_EQ(setups(), 1);
    EXPECT_TRUE(printer.jobs().isEmpty()); // cancelled: nothing printed
    EXPECT_EQ(boxes(), QStringList());

    // The cancelled setup left no choice behind, so this print asks again. That makes two setups
    // in all, and the count must stay at 2 for the third print.
    prompts.printer(Pdf);
    k.print.printStrings({u"a"_s});
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(printer.jobs()[0].printer, Pdf);
    EXPECT_EQ(printerSetting(u"File"_s), Pdf.pdfFile);

    // The session keeps it: no second setup.
    k.print.printStrings({u"b"_s});
    EXPECT_EQ(setups(), 2);
    EXPECT_EQ(printer.jobs().size(), 2);
}

TEST_F(PrintStrings, FailuresShowErrorPrintingTextWithTheReason)
{
    // Each case breaks one stage of a job: opening it, sending a line or closing it. The reason is
    // the text expected after the common heading.
    struct Case
    {
        const char* name;
        std::function<void(test::RecordingPrinter&)> breakIt;
        QString reason;
    } cases[] = {
        {"open", [](auto& p) { p.failOpen = u"No printer is installed"_s; },
         u"No printer is installed"_s},
        {"a line", [](auto& p) { p.failAtLine = 1; }, u"The printer is out of paper"_s},
        {"close", [](auto& p) { p.failClose = true; }, u"The printer went away"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new printer and new commands for each case keep one case's failure switch out of the
        // next.
        test::RecordingPrinter fresh;
        c.breakIt(fresh);
        KarvenCommands commands(prompts, progress, fresh, paths, clock);
        commands.print.printStrings({u"one"_s, u"two"_s, u"three"_s});
        EXPECT_EQ(boxes(), QStringList{u"Error Ok Centred: Error Printing text.\n\n"_s + c.reason});
        EXPECT_FALSE(prompts.busy());
        // This holds for the close case as well, so a job whose close fails does not count as
        // printed.
        EXPECT_EQ(fresh.printed(), QStringList()); // nothing was sent
        // The prompts are shared by the cases; without this the second case would see two boxes.
        prompts.clear();
    }
}

TEST_F(PrintStrings, PrinterSetupSavesTheChoiceAndStartUpReadsIt)
{
    struct Case
    {
        const char* name;
        QByteArray settings;
        PrinterChoice read;
    } cases[] = {
        {"none", "[Session]\n", {}},
        {"a printer", "[Printer]\nName=Laser\n", Laser},
        {"a PDF file", "[Printer]\nName=\nFile=/tmp/out.pdf\n", Pdf},
        {"the file wins", "[Printer]\nName=Laser\nFile=/tmp/out.pdf\n", Pdf},
    };
    // One session reads the four files in turn, so each read must also replace what the one before
    // left: Laser from the second case has to give way to Pdf in the third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(paths.settingsFile(), c.settings);
        k.print.readSettings();
        EXPECT_EQ(k.print.printer(), c.read);
    }

    // The dialog opens on the session's printer; OK replaces it, here and in the file.
    writeBytes(paths.settingsFile(), "[Printer]\nName=\nFile=/tmp/out.pdf\n");
    k.print.readSettings();
    prompts.printer(Laser);
    k.print.setUpPrinter();
    ASSERT_EQ(prompts.events().size(), 1);
    EXPECT_EQ(prompts.events()[0].printer, Pdf);
    EXPECT_EQ(k.print.printer(), Laser);
    EXPECT_EQ(printerSetting(u"Name"_s), u"Laser"_s);
    // The old PDF path must be emptied in the file, since a File entry wins over a Name and would
    // bring the PDF back at the next start.
    EXPECT_EQ(printerSetting(u"File"_s), QString());
    k.print.printStrings({u"x"_s});
    EXPECT_EQ(printer.jobs().back().printer, Laser);

    // Cancel keeps it.
    prompts.printer(std::nullopt);
    k.print.setUpPrinter();
    EXPECT_EQ(k.print.printer(), Laser);
}

TEST_F(PrintStrings, ASettingThatCannotBeSavedIsReportedAndStillUsed)
{
    // A folder where the settings file should be: it can be neither read nor written.
    QDir().mkpath(paths.settingsFile());
    prompts.printer(Pdf);
    k.print.setUpPrinter();
    EXPECT_EQ(k.print.printer(), Pdf);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].icon, Icon::Error);
    EXPECT_TRUE(prompts.messages()[0].text.startsWith(u"Unable to write to "_s))
        << prompts.messages()[0].text.toStdString();
}

} // namespace
