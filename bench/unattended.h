#pragma once

// Prompts and a printer for benchmarks that run the commands unattended.
#include "commands/prompts.h"
#include "commands/textprinter.h"

namespace karven::bench {

// Every box is answered at once: questions with the answer given, the others with OK.
class AnsweringPrompts : public Prompts
{
public:
    explicit AnsweringPrompts(Answer question) : m_question(question) {}

    void beep() override {}
    void setBusy(bool) override {}
    Answer show(const Message& m) override
    {
        return m.buttons == Buttons::YesNo ? m_question : Answer::Ok;
    }
    std::optional<QString> openFileName(const FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFileName(const FileDialogRequest&) override { return {}; }
    std::optional<FontSpec> chooseFont(const FontSpec&) override { return {}; }
    InputReply input(const InputRequest&) override { return {}; }
    CommentReply comment() override { return {}; }
    std::optional<PrinterChoice> printerSetup(const PrinterChoice&) override { return {}; }

private:
    Answer m_question;
};

// Nothing here prints.
class NoPrinter : public TextPrinter
{
public:
    QStringList printerNames() const override { return {}; }
    Status open(const PrinterChoice&, const QString&, std::unique_ptr<PrintJob>&) override
    {
        return Status::failure(QStringLiteral("No printer"));
    }
};

} // namespace karven::bench
