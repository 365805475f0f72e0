/*
 * Tests printing of the file, the log, the screen, the memo and the section listings with a
 * scripted printer that keeps its jobs as lists of lines. A test queues the answers in the order
 * the prompts appear, calls the command, and compares the boxes and the lines printed. The status
 * text and the busy state are sampled when a job opens, as they are reset by the time the command
 * returns. Listings can also be appended to a file, where line breaks, encoding and the old
 * content must survive.
 */
#include "core/profilefile.h"
#include "editfixture.h"
#include "support/restrictions.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using namespace karven::edittest;

namespace {

const QString Now = u"3/14/96 10:40:00 AM UTC"_s;

class PrintCommandsTest : public EditTest
{
protected:
    // The callback runs inside the print command. Checking after its return would be too late,
    // since the status text is cleared and the busy state has ended by then.
    void SetUp() override
    {
        // What the window shows while a job is open.
        printer.onOpen = [this] {
            statusWhilePrinting = state.view.statusText;
            busyWhilePrinting = prompts.busy();
        };
    }
    QString question(const QString& text) const
    {
        return u"Information OkCancel DialogAnchor: "_s + text;
    }

    // Keeps the value of the last opened job, so it tells nothing about a command that opened
    // none.
    QString statusWhilePrinting;
    bool busyWhilePrinting = false;
};

TEST_F(PrintCommandsTest, PrintFilePrintsEveryLineWholeUnderItsHeader)
{
    const QString longLine = u"long="_s + QString(300, u'x');
    open("[A]\r\n" + longLine.toUtf8() + "\r\n\r\n;caf\xE9\r\n");
    // A text set beforehand shows that printing clears the status and does not put the old text
    // back.
    state.view.statusText = u"before"_s;
    prompts.answer(Answer::Ok);
    k.print.printFile();
    EXPECT_EQ(boxes(), QStringList{question(u"Print "_s + filePath + u'?')});
    // Two empty lines follow the file name, then the four lines of the file. The 305 characters of
    // the long one are not wrapped, the byte E9 arrives as a letter, and the final line break adds
    // no extra line.
    EXPECT_EQ(printer.printed(), (QStringList{u"   FileName = "_s + filePath, QString(), QString(),
                                              u"[A]"_s, longLine, QString(), u";caf\u00e9"_s}));
    EXPECT_EQ(statusWhilePrinting, u"Printing "_s + filePath);
    EXPECT_TRUE(busyWhilePrinting);
    EXPECT_EQ(state.view.statusText, QString());
    EXPECT_FALSE(prompts.busy());

    // An empty file: the header and two empty lines.
    writeBytes(filePath, "");
    prompts.answer(Answer::Ok);
    k.print.printFile();
    EXPECT_EQ(printer.jobs().back().lines,
              (QStringList{u"   FileName = "_s + filePath, QString(), QString()}));
}

TEST_F(PrintCommandsTest, PrintFileWithoutFileOrCancelled)
{
    open(DemoIni);
    QFile::remove(filePath);
    // A missing file is reported before the question, so no answer is queued.
    k.print.printFile();
    EXPECT_EQ(boxes(), QStringList{u"None Ok Centred: No file to print!"_s});

    // Cancel still clears the status text.
    writeBytes(filePath, DemoIni);
    prompts.clear();
    state.view.statusText = u"before"_s;
    prompts.answer(Answer::Cancel);
    k.print.printFile();
    EXPECT_EQ(boxes(), QStringList{question(u"Print "_s + filePath + u'?')});
    EXPECT_TRUE(printer.jobs().isEmpty());
    EXPECT_EQ(state.view.statusText, QString());
}

TEST_F(PrintCommandsTest, PrintLogPrintsItAsStored)
{
    open(DemoIni);
    writeBytes(logPath, "New Logfile created: x\r\n*( s < /other.ini > Prior value )[A]k=1\r\n");
    prompts.answer(Answer::Ok);
    k.print.printLog();
    EXPECT_EQ(boxes(), QStringList{question(u"Print KARVEN Logfile?"_s)});
    // One empty line after the header here, against two for a printed file.
    EXPECT_EQ(printer.printed(),
              (QStringList{u"Logfile = "_s + logPath, QString(), u"New Logfile created: x"_s,
                           u"*( s < /other.ini > Prior value )[A]k=1"_s}));
    EXPECT_EQ(statusWhilePrinting, u"Printing KARVEN Logfile"_s);
    EXPECT_EQ(state.view.statusText, QString());

    // An empty log: the header and one empty line.
    writeBytes(logPath, "");
    prompts.answer(Answer::Ok);
    k.print.printLog();
    EXPECT_EQ(printer.jobs().back().lines, (QStringList{u"Logfile = "_s + logPath, QString()}));
}

TEST_F(PrintCommandsTest, PrintLogCancelledOrMissingLeavesTheStatus)
{
    open(DemoIni);
    state.view.statusText = u"before"_s;
    prompts.answer(Answer::Cancel);
    k.print.printLog();
    // The log differs from the file in two ways: the question comes before the test for existence,
    // so a missing log needs an Ok too, and neither a Cancel nor the missing log clears the status
    // text.
    prompts.answer(Answer::Ok);
    k.print.printLog(); // no log yet: reported after the question
    EXPECT_EQ(
        boxes(),
        (QStringList{question(u"Print KARVEN Logfile?"_s), question(u"Print KARVEN Logfile?"_s),
                     u"None Ok Centred: Logfile "_s + logPath + u" does not exist!"_s}));
    EXPECT_TRUE(printer.jobs().isEmpty());
    EXPECT_EQ(state.view.statusText, u"before"_s);
}

TEST_F(PrintCommandsTest, PrintScreenAsksThenHandsTheSessionsPrinterToTheWindow)
{
    open(DemoIni);
    QList<PrinterChoice> asked;
    QString status;
    auto printWindow = [&](const PrinterChoice& p) {
        asked.append(p);
        status = state.view.statusText;
        return Status::success();
    };
    prompts.answer(Answer::Cancel);
    k.print.printScreen(printWindow);
    EXPECT_TRUE(asked.isEmpty());

    // Setting up comes first and asks for nothing but the printer. The choice is kept, so the next
    // screen print receives it without another dialog.
    prompts.printer(PrinterChoice{QString(), u"/tmp/screen.pdf"_s});
    k.print.setUpPrinter();
    prompts.answer(Answer::Ok);
    k.print.printScreen(printWindow);
    // The parentheses around the inner value are needed: the preprocessor does not respect braces
    // and would split the macro's arguments at the comma between them.
    EXPECT_EQ(asked, QList<PrinterChoice>{(PrinterChoice{QString(), u"/tmp/screen.pdf"_s})});
    EXPECT_EQ(status, u"Generating active screen print..."_s);
    EXPECT_EQ(state.view.statusText, QString());
    EXPECT_EQ(boxes(), (QStringList{question(u"Print  Active KARVEN Screen?"_s),
                                    question(u"Print  Active KARVEN Screen?"_s)}));

    prompts.clear();
    prompts.answer(Answer::Ok);
    // The reason is given without a full stop; the box adds one.
    k.print.printScreen([](const PrinterChoice&) { return Status::failure(u"No room"_s); });
    EXPECT_EQ(boxes().back(), u"Error Ok Centred: Unable to print the screen: No room."_s);
}

TEST_F(PrintCommandsTest, AFailedPrintIsShownAndLogged)
{
    open(DemoIni);
    // Stops the job at its fourth line, just behind the header and its two empty lines. What was
    // sent before the failure does not count as printed, and the status and busy state are reset
    // as after a success.
    printer.failAtLine = 4;
    prompts.answer(Answer::Ok);
    k.print.printFile();
    EXPECT_EQ(boxes().back(), u"Error Ok Centred: Unable to print "_s + filePath +
                                  u": The printer is out of paper."_s);
    EXPECT_TRUE(QString::fromUtf8(readBytes(errorLogPath)).contains(u"out of paper"_s));
    EXPECT_EQ(printer.printed(), QStringList());
    EXPECT_EQ(state.view.statusText, QString());
    EXPECT_FALSE(prompts.busy());
}

TEST_F(PrintCommandsTest, WithoutAnyPrinterSetupComesAfterTheQuestion)
{
    open(DemoIni);
    printer.installed.clear();
    // Ok answers the print question, and the empty value is a printer setup closed without a
    // choice. That ends the command without a job and without an error.
    prompts.answer(Answer::Ok).printer(std::nullopt);
    k.print.printFile();
    ASSERT_EQ(prompts.events().size(), 2);
    EXPECT_EQ(prompts.events()[1].kind, test::ScriptedPrompts::Event::PrinterSetup);
    EXPECT_TRUE(printer.jobs().isEmpty());
    EXPECT_EQ(state.view.statusText, QString());
}

TEST_F(PrintCommandsTest, ReportPrintsTheMemoLines)
{
    state.view.report = {u"one"_s, QString(), u"three"_s};
    // Needs no loaded file and no queued answer: the lines come straight from the memo.
    k.print.printReport();
    EXPECT_EQ(printer.printed(), state.view.report);
}

// ---- section listings ---------------------------------------------------------------------

class Listings : public PrintCommandsTest
{
protected:
    QString outputQuestion() const
    {
        return u"Information YesNo DialogAnchor: Output to a File?"_s;
    }
    QStringList colorsListing() const
    {
        return {u";File = "_s + filePath + u" Section = [Colors] - "_s + Now, QString(),
                u"[Colors]"_s, u"Border=12"_s, u"Shadow=8"_s};
    }
    // Three prompts in their order: Yes to writing a file, the name from the dialog, and Ok to the
    // listing itself. With No to the first, the dialog is left out and the listing goes to the
    // printer.
    void listColorsTo(const QString& file)
    {
        prompts.answer(Answer::Yes).fileName(file).answer(Answer::Ok);
        k.listings.printSectionContents();
    }
};

TEST_F(Listings, SectionContentsToThePrinter)
{
    open(DemoIni);
    selectSection(u"[Colors]"_s);
    // Starts on the first of the two parameters so that the move to index 1 can be seen.
    state.view.parameters.setCurrent(0);
    prompts.answer(Answer::No).answer(Answer::Ok);
    k.listings.printSectionContents();
    EXPECT_EQ(boxes(),
              (QStringList{outputQuestion(), question(u"Print/Write Section [Colors]?"_s)}));
    EXPECT_EQ(printer.printed(), colorsListing());
    EXPECT_EQ(statusWhilePrinting, u"Printing Section [Colors]"_s);
    EXPECT_EQ(state.view.statusText, QString());
    // The selection walked down to the last line.
    EXPECT_EQ(state.view.parameters.current(), 1);

    // A section without parameters.
    selectSection(u"[Empty]"_s);
    prompts.answer(Answer::No).answer(Answer::Ok);
    k.listings.printSectionContents();
    EXPECT_EQ(printer.jobs().back().lines,
              (QStringList{u";File = "_s + filePath + u" Section = [Empty] - "_s + Now, QString(),
                           u"[Empty]"_s}));
}

TEST_F(Listings, SectionContentsAppendedToAFileChosenTwice)
{
    open(DemoIni);
    selectSection(u"[Colors]"_s);
    const QString out = dir.file(u"export.ini"_s);
    listColorsTo(out);
    // The dialog is the middle one of three events. Stop here if the number is wrong, as the next
    // line reads by index.
    ASSERT_EQ(prompts.events().size(), 3);
    const FileDialogRequest& dialog = prompts.events()[1].dialog;
    EXPECT_EQ(dialog.title, u"Output to File..."_s);
    EXPECT_EQ(dialog.filter, u"Windows INI Files (*.ini)|*.ini|All Files (*.*)|*.*"_s);
    EXPECT_EQ(dialog.defaultSuffix, u"ini"_s);
    EXPECT_TRUE(dialog.confirmCreate);
    const QByteArray once = (colorsListing().join(u'\n') + u'\n').toUtf8();
    EXPECT_EQ(readBytes(out), once);
    EXPECT_TRUE(printer.jobs().isEmpty());

    listColorsTo(out);
    EXPECT_EQ(readBytes(out), once + once);
}

TEST_F(Listings, AppendingKeepsTheFilesLineBreaksAndEncoding)
{
    open(DemoIni);
    selectSection(u"[Colors]"_s);
    // Three things the listing must adapt to: CRLF breaks, a byte that is Latin-1 and not UTF-8,
    // and the missing last break. A break has to be put in first, or the listing's header would
    // run on behind the old value.
    const QByteArray before = "[Old]\r\nk=caf\xE9"; // no break after its last line
    const QString out = dir.write(u"old.ini"_s, before);
    listColorsTo(out);
    EXPECT_EQ(readBytes(out),
              before + "\r\n" + colorsListing().join(u"\r\n"_s).toLatin1() + "\r\n");
}

TEST_F(Listings, FailuresLeaveTheFileAsItWas)
{
    open(DemoIni);
    selectSection(u"[Colors]"_s);
    const QString error = u"None Ok Centred: Error printing parameter list for Section [Colors]"
                          u"\n\n"_s;
    // A cancelled dialog: nothing is printed, no file is touched.
    prompts.answer(Answer::Yes).fileName(std::nullopt).answer(Answer::Ok);
    // Cancelling the dialog does not end the command: the print question still follows, and the
    // write then fails for want of a file name.
    k.listings.printSectionContents();
    EXPECT_EQ(boxes(), (QStringList{outputQuestion(),
                                    u"None Ok Centred: Error in opendialog "
                                    u"startup!"_s,
                                    question(u"Print/Write Section [Colors]?"_s),
                                    error + u"No such file or directory"_s}));
    EXPECT_TRUE(printer.jobs().isEmpty());

    // A disk full in the middle of the write.
    const QByteArray before = QByteArray(100, 'x') + '\n';
    const QString out = dir.write(u"full.ini"_s, before);
    prompts.clear();
    {
        // The old content has 101 bytes, so the limit of 111 leaves room for 10, less than the
        // listing's first line needs.
        const test::FileSizeLimit limit(before.size() + 10);
        listColorsTo(out);
    }
    EXPECT_EQ(boxes().back(), error + u"File too large"_s);
    EXPECT_EQ(readBytes(out), before);
    // No partly written hidden file may stay beside the target. QDir leaves out names with a
    // leading dot unless Hidden is given.
    EXPECT_EQ(QDir(dir.path()).entryList({u".full*"_s}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(state.view.statusText, QString());
    EXPECT_FALSE(prompts.busy());
}

TEST_F(Listings, SectionContentsWithoutASelection)
{
    // A parameter without a section header, so there is no section to select. The notice comes
    // before the output question.
    open("k=1\n");
    k.listings.printSectionContents();
    EXPECT_EQ(boxes(), QStringList{u"None Ok Centred: Nothing selected!"_s});
    EXPECT_EQ(prompts.beeps(), 1);
}

TEST_F(Listings, AllSectionsInTheOrderOfTheScan)
{
    open("[Zeta]\nk=1\n[Alpha]\n[Mid] ; note\n");
    setSorting(true, false); // the list shows them sorted; the listing does not
    prompts.answer(Answer::No).answer(Answer::Ok);
    k.listings.printAllSections();
    EXPECT_EQ(boxes(),
              (QStringList{outputQuestion(), question(u"Print/Write Section Headers?"_s)}));
    // Section lines are printed whole, so the note behind [Mid] stays, and they keep the file's
    // order although the list would begin with [Alpha].
    EXPECT_EQ(printer.printed(),
              (QStringList{u";File = "_s + filePath + u" Section Headers "_s + Now, QString(),
                           u"[Zeta]"_s, u"[Alpha]"_s, u"[Mid] ; note"_s, u";Total Sections = 3"_s,
                           QString()}));
    EXPECT_EQ(statusWhilePrinting, u"Printing Section Headers for"_s + filePath);
    EXPECT_EQ(state.view.statusText, QString());
}

TEST_F(Listings, AllSectionsOfAFileWithoutOrWithManySections)
{
    open("k=1\n", u"plain.ini"_s);
    prompts.clear();
    prompts.answer(Answer::No).answer(Answer::Ok);
    k.listings.printAllSections();
    EXPECT_EQ(printer.jobs().back().lines,
              (QStringList{u";File = "_s + filePath + u" Section Headers "_s + Now, QString(),
                           u";Total Sections = 0"_s, QString()}));

    QByteArray many;
    QStringList headers;
    for (int n = 1; n <= 150; ++n) {
        many += "[S" + QByteArray::number(n) + "]\n";
        headers.append(u"[S%1]"_s.arg(n));
    }
    open(many);
    prompts.answer(Answer::No).answer(Answer::Ok);
    k.listings.printAllSections();
    const QStringList lines = printer.jobs().back().lines;
    EXPECT_EQ(lines.mid(2, 150), headers);
    EXPECT_EQ(lines.mid(152), (QStringList{u";Total Sections = 150"_s, QString()}));
}

} // namespace
