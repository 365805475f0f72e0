#pragma once

#include "commands/prompts/prompts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <variant>

namespace karven::test {

// Every prompt interface for tests: every prompt is recorded, and answers come from a
// script queued beforehand. A prompt without a scripted answer is recorded as unexpected
// and answered with Cancel/No/nothing, so a test never blocks. The busy cursor is only
// remembered.
class ScriptedPrompts : public Prompts
{
public:
    struct Event
    {
        enum Kind
        {
            Beep,
            Box,
            OpenDialog,
            SaveDialog,
            FontDialog,
            Input,
            Comment,
            PrinterSetup,
        } kind;
        Message message;          // Box
        FileDialogRequest dialog; // OpenDialog, SaveDialog
        InputRequest input;       // Input
        PrinterChoice printer{};  // PrinterSetup: the choice it opened on
    };

    using ScriptedAnswer = std::variant<Answer, std::optional<QString>, std::optional<FontSpec>,
                                        InputReply, CommentReply, std::optional<PrinterChoice>>;

    // Queue answers in the order the prompts will appear.
    ScriptedPrompts& answer(Answer a)
    {
        m_script.push_back(a);
        return *this;
    }
    ScriptedPrompts& fileName(std::optional<QString> name)
    {
        m_script.push_back(name);
        return *this;
    }
    ScriptedPrompts& font(std::optional<FontSpec> f)
    {
        m_script.push_back(f);
        return *this;
    }
    ScriptedPrompts& input(InputReply r)
    {
        m_script.push_back(r);
        return *this;
    }
    ScriptedPrompts& comment(CommentReply r)
    {
        m_script.push_back(r);
        return *this;
    }
    ScriptedPrompts& printer(std::optional<PrinterChoice> choice)
    {
        m_script.push_back(choice);
        return *this;
    }

    // Run as each message box closes, with its answer given: what a desktop does then (it
    // gives the activation back to the window that asked) can be played here.
    std::function<void()> afterBox;

    void beep() override;
    void setBusy(bool busy) override { m_busy = busy; }
    Answer show(const Message& message) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<FontSpec> chooseFont(const FontSpec& current) override;
    InputReply input(const InputRequest& request) override;
    CommentReply comment() override;
    std::optional<PrinterChoice> printerSetup(const PrinterChoice& current) override;

    const QList<Event>& events() const { return m_events; }
    // The texts of the message boxes shown, in order.
    QStringList texts() const;
    QList<Message> messages() const;
    int beeps() const;
    bool busy() const { return m_busy; }
    // Prompts that had no scripted answer, or answers of the wrong kind; a test ends with
    // this empty. Answers left unused are reported too.
    QStringList problems() const;
    void clear();

private:
    template <typename T> T next(const char* what, T fallback);

    std::deque<ScriptedAnswer> m_script;
    QList<Event> m_events;
    QStringList m_problems;
    bool m_busy = false;
};

} // namespace karven::test
