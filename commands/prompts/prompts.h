#pragma once

#include "busycursor.h"
#include "fileprompts.h"
#include "fontprompts.h"
#include "inputprompts.h"
#include "messageprompts.h"
#include "printprompts.h"

namespace karven {

// Everything a command may ask or tell the user, split by concern so that each command
// takes only the interfaces it uses. One object implements them all: QtPrompts with Qt
// dialogs in the program, ScriptedPrompts in the tests, which scripts the answers and reads
// back exactly what was shown.
class Prompts : public MessagePrompts,
                public FilePrompts,
                public FontPrompts,
                public InputPrompts,
                public BusyCursor,
                public PrintPrompts
{
};

// Prompts with nobody to answer them (scripts, benchmarks): a Yes/No question gets the answer
// given, any other box OK; no file, font, text or printer is ever chosen.
class UnattendedPrompts : public Prompts
{
public:
    explicit UnattendedPrompts(Answer yesNo = Answer::No) : m_yesNo(yesNo) {}

    void beep() override {}
    void setBusy(bool) override {}
    Answer show(const Message& message) override
    {
        return message.buttons == Buttons::YesNo ? m_yesNo : Answer::Ok;
    }
    std::optional<QString> openFileName(const FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFileName(const FileDialogRequest&) override { return {}; }
    std::optional<FontSpec> chooseFont(const FontSpec&) override { return {}; }
    InputReply input(const InputRequest&) override { return {}; }
    CommentReply comment() override { return {}; }
    std::optional<PrinterChoice> printerSetup(const PrinterChoice&) override { return {}; }

private:
    Answer m_yesNo;
};

} // namespace karven
